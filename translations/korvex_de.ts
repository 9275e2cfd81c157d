<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>keiner gefunden</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Desktop: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Desktop: %1 — beobachtet das Fenster im Vordergrund</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Desktop: %1 — beobachtet nichts (automatische Profile sind aus)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>Im Vordergrund: nichts</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>Im Vordergrund: %1 (übergangen: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>Im Vordergrund: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Beim aktuellen Profil bleiben</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Zum von Hand gewählten Profil zurückkehren</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Profil %1 nehmen</translation>
    </message>
    <message>
        <source>on</source>
        <translation>an</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>pausiert</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>von Hand festgehalten</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>wartet: Änderungen in keinem Profil gespeichert</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>pausiert für %1 s (mehr als fünf Wechsel in 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>pausiert für %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>beobachtet nichts: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Das Profil „%1“ wurde gelöscht: seine Regeln für automatische Profile sind ausgeschaltet.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Die Einstellungen der automatischen Profile wurden nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Es gibt keine Regel %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Es gibt schon %1 Regeln.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Eine Regel braucht etwas, das sie erkennt.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Eine Regel braucht ein Profil.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>Regel %1 erkennt %2 schon.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Diese Regel gibt es nicht.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Nennen Sie das Profil, auf das zurückgegriffen wird.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>die Tastatur hat es nicht übernommen.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Automatische Profile wechseln wieder.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Automatische Profile warten: Die Einstellungen der Tastatur haben Änderungen, die in keinem Profil sind. Speichern Sie sie in ein Profil oder verwerfen Sie sie.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Automatische Profile pausieren für eine Minute: Das Profil hat in 30 Sekunden mehr als fünfmal gewechselt.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Zum Profil „%1“ wurde nicht gewechselt: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Das Programm läuft bereits.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Statisch</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Atmen</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Welle</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reaktiv</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Seitenwind</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Kräuseln</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Regentropfen</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Wirbel</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Scheinwerfer</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Radar</translation>
    </message>
    <message>
        <source>DIY1</source>
        <translation>DIY1</translation>
    </message>
    <message>
        <source>DIY2</source>
        <translation>DIY2</translation>
    </message>
    <message>
        <source>DIY3</source>
        <translation>DIY3</translation>
    </message>
    <message>
        <source>DIY4</source>
        <translation>DIY4</translation>
    </message>
    <message>
        <source>DIY5</source>
        <translation>DIY5</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a keyboard state</source>
        <translation>einen Tastaturzustand</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>ein FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ein Socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>ein zeichenorientiertes Gerät</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ein blockorientiertes Gerät</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>eine symbolische Verknüpfung</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>eine Spezialdatei</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 wird nicht ersetzt: Es ist %2, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>%1 kann nicht gelesen werden: Es ist %2, keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>%1 kann nicht geschrieben werden: Die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; es wurde nichts geändert</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 wird nicht ersetzt: %2 ist eine symbolische Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 kann nicht geprüft werden: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>%1 kann nicht gefolgt werden: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>für %1 kann keine temporäre Datei angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>die Berechtigungen von %1 können nicht gesetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 kann nicht auf die Festplatte geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 kann nicht ersetzt werden: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 wird nicht ersetzt: Es ist größer als die Dateien dieses Programms</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; die Änderung wird beim nächsten Start abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 wird nicht durch %2 ersetzt: Die Datei existiert und ist keiner (%n Byte); nennen Sie eine neue Datei oder sagen Sie, dass sie ersetzt werden soll</numerusform>
            <numerusform>%1 wird nicht durch %2 ersetzt: Die Datei existiert und ist keiner (%n Bytes); nennen Sie eine neue Datei oder sagen Sie, dass sie ersetzt werden soll</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>der Profilordner %1 wird nicht benutzt: %2 ist eine symbolische Verknüpfung eines anderen Benutzers</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 wird nicht gespeichert, da es beim Start nicht gelesen werden konnte: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 ist größer als %2 KiB: Es ist nicht die Einstellungsdatei dieses Programms</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 ist kein JSON-Objekt</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 ist kein JSON-Objekt (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 wird nicht geändert, da es nicht gelesen werden konnte: %2; es bleibt, wie es ist, bis es repariert oder entfernt wird</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 wird nicht ersetzt: Während des Speicherns wurde daraus eine andere Datei</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>weder XDG_CONFIG_HOME noch HOME ist gesetzt; kein Autostart-Ordner</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell kennt die Erweiterung „Korvex focus“ (focus@korvex.org) nicht: Installieren Sie die Erweiterung des Pakets und melden Sie sich einmal ab und wieder an, damit die Shell sie findet.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>Die GNOME-Shell-Erweiterung „Korvex focus“ ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>Die GNOME-Shell-Erweiterung „Korvex focus“ ist fehlgeschlagen: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>Die GNOME-Shell-Erweiterung „Korvex focus“ unterstützt diese Version von GNOME Shell nicht.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell installiert die Erweiterung „Korvex focus“ noch.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>Die GNOME-Shell-Erweiterung „Korvex focus“ ist nicht aktiviert: Drücken Sie „Aktivieren“ (oder schalten Sie sie unter „Erweiterungen“ ein).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Der Sitzungsbus ist nicht erreichbar, und GNOME meldet das Fenster im Vordergrund nur über ihn.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell ist nicht auf dem Sitzungsbus.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell antwortet nicht auf dem Sitzungsbus.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell antwortet nicht auf dem Sitzungsbus: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>Die GNOME-Shell-Erweiterung „Korvex focus“ ist aktiviert, antwortet aber nicht.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Der Sitzungsbus ist nicht erreichbar, und KWin meldet das Fenster im Vordergrund nur über ihn.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Das Fokus-Objekt lässt sich nicht auf den Sitzungsbus legen.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Es gibt keinen Laufzeitordner (XDG_RUNTIME_DIR) für das KWin-Skript.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Das KWin-Skript %1 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin hat das Fokus-Skript nicht geladen.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin hat das Fokus-Skript nicht geladen: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin hat das Fokus-Skript geladen, aber nicht ausgeführt.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Dieser Wayland-Desktop (ohne Namen) wird noch nicht unterstützt: Er sagt gewöhnlichen Programmen nichts über das Fenster im Vordergrund, und X11 sähe nur die Fenster von X11-Programmen.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Dieser Wayland-Desktop (%1) wird noch nicht unterstützt: Er sagt gewöhnlichen Programmen nichts über das Fenster im Vordergrund, und X11 sähe nur die Fenster von X11-Programmen.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Es wurde keine Desktop-Sitzung gefunden (weder WAYLAND_DISPLAY noch DISPLAY ist gesetzt).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>Unter GNOME kann nur das Korvex-Fenster das Fenster im Vordergrund sehen (über seine Shell-Erweiterung); korvexctl kann es nicht.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>Unter KDE Plasma kann nur das Korvex-Fenster das Fenster im Vordergrund sehen (KWin sagt es nur seinen eigenen Skripten, und das Fenster lädt eines); korvexctl kann es nicht.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Das Fokus-Backend „%1“ wird noch nicht unterstützt.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE ist nicht gesetzt: Das sieht nicht nach einer Hyprland-Sitzung aus.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Der Ereignis-Socket von Hyprland ist nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Der Anfrage-Socket von Hyprland hat nicht innerhalb von %1 ms geantwortet: Fenster werden ohne ihren Prozess verfolgt, daher greifen exe:-Regeln nicht.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland hat seinen Ereignis-Socket geschlossen.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK ist nicht gesetzt: Das sieht nicht nach einer sway-Sitzung aus.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>sway ist nicht erreichbar: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Die Verbindung zu sway ist verloren: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Der Wayland-Compositor (%1) ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Dieser Wayland-Compositor wird noch nicht unterstützt: Er bietet kein wlr-foreign-toplevel-Protokoll und sagt gewöhnlichen Programmen daher nichts über das Fenster im Vordergrund.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Die Verbindung zum Wayland-Compositor ist verloren: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Keine Verbindung zum X-Server möglich (DISPLAY ist nicht gesetzt).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Keine Verbindung zum X-Server %1 möglich.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Die Verbindung zum X-Server ist verloren.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Hyprland lässt sich nicht beobachten: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>GNOME Shell wird gefragt, ob die Erweiterung „Korvex focus“ aktiviert ist.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>KWin wird gebeten, das Fokus-Skript auszuführen.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>sway wird nach dem Fenster im Vordergrund gefragt.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell hat die Erweiterung nicht aktiviert: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell kennt die Erweiterung „Korvex focus“ noch nicht: Melden Sie sich einmal ab und wieder an und aktivieren Sie sie dann.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>es lässt sich nicht beobachten: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway hat die Anfragen nicht angenommen</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway hat seinen Fensterbaum nicht gesendet</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway hat das Abonnement nicht angenommen</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway hat das Abonnement abgelehnt</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway hat sie geschlossen</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway hat etwas gesendet, das kein IPC ist</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway hat eine zu große Nachricht gesendet</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway hat nicht innerhalb von %1 ms geantwortet</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>der Compositor hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>der Compositor meldet seine Fenster nicht mehr</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Medien</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Mediaplayer</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Stopp/Wiedergabe</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Lauter</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Leiser</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Task-Manager</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>spielt Makro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>spielt ein Makro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>wie ab Werk</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>ausgeschaltet</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>sendet %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>spielt %1 ab</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>startet %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>öffnet %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Bitte einen Unterpunkt wählen</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Einzeln/Kombination</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton abspielen</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Die Tastatur ist nicht verbunden; es wurde nichts an sie gesendet.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Die Tastatur wird noch gelesen; es wurde nichts gesendet. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Die Tastatur hat einen Schreibvorgang nicht bestätigt, daher wurden die Einstellungen nicht angewendet. Prüfen Sie das Kabel und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Die Tastatur hat mittendrin aufgehört zu antworten, daher wurde der Vorgang nicht abgeschlossen. Prüfen Sie das Kabel und versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Die Tastatur ist mit einem anderen Anwenden oder dem Zurücksetzen auf Werkseinstellungen beschäftigt; es wurde nichts gesendet. Versuchen Sie es noch einmal, wenn es fertig ist.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Die Einstellungen enthalten einen Wert, den die Tastatur nicht kennt: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Die Tastatur hat die Einstellungen übernommen, aber sie konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>die Tastatur ist mit Anwenden oder dem Zurücksetzen auf Werkseinstellungen beschäftigt; versuchen Sie es noch einmal, wenn es fertig ist</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>keymap.bin konnte beim Start nicht gelesen werden; die Beleuchtung wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>der Befehlskanal (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>der Ereigniskanal (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 öffnet sich auf %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 öffnet sich</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Keine Gaming-Tastatur gefunden!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 wurde nicht gefunden: Die Tastatur ist da, aber keine ihrer Schnittstellen trägt diesen Namen (korvexctl devices --report DATEI schreibt auf, was sie hat)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 auf %2 darf nicht geöffnet werden (Zugriff verweigert): Installieren Sie die udev-Regel, siehe korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 darf nicht geöffnet werden (Zugriff verweigert): Installieren Sie die udev-Regel, siehe korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 auf %2 ist belegt: Ein anderes Programm hält ihn</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 ist belegt: Ein anderes Programm hält ihn</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 auf %2 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Keine Gaming-Tastatur gefunden!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Es gibt keine Taste mit dem Index %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Der gewählte Pfad ist zu lang: Für eine Taste lassen sich höchstens %1 Zeichen speichern.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Nur die ersten %1 Makros lassen sich in der Tastatur speichern; wählen Sie eines davon.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Die Taste wurde geändert, aber nicht gespeichert: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Es gibt keine Datei zu öffnen.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Keine Anwendung des Desktops hat %1 geöffnet.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 ist zu groß für einen Starter.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 ist kein Starter: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 ist eine Verknüpfung ohne Adresse (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 ist ein Starter vom Typ %2, der nichts startet.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 kann nicht starten: Das nötige Programm (TryExec=%2) ist nicht installiert.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 hat keine Exec-Zeile: Sie nennt nichts zum Starten.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: seine Exec-Zeile %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 hat kein Programm in seiner Exec-Zeile.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 kann nicht starten: Sein Programm %2 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 läuft in einem Terminal (Terminal=true), und keines wurde gefunden: Setzen Sie TERMINAL auf Ihres oder installieren Sie xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 kann nicht starten: Sein Ordner (Path=%2) existiert nicht.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Makroverwaltung</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Makro wählen</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Pausen
zwischen Tasten
aufnehmen</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Bitte ein Makro zum Aufnehmen wählen
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Bitte ein Makro zum Löschen wählen
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Bitte die aktuelle Verzögerung bearbeiten
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>Das Makro ist voll: Ereignisse, die nicht mehr passten, wurden weggelassen.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Es gibt bereits ein Makro mit diesem Namen.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Diese Taste spielte ein gelöschtes Makro und ist wieder auf ihrer Standardbelegung: %1</numerusform>
            <numerusform>Diese Tasten spielten ein gelöschtes Makro und sind wieder auf ihrer Standardbelegung: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Die Tastenbelegungen konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Die Makros konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Die Makros wurden nicht geändert: %1 konnte beim Start nicht gelesen werden (%2) und enthält noch Ihre Makros</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Die Makros wurden nicht geändert: %1 konnte beim Start nicht gelesen werden (%2), und Tasten mit Makros ließen sich nicht erhalten</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Richtung oben</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Richtung unten</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Richtung rechts</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Richtung links</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Makroverwaltung</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Farbe 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Farbe 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Farbe 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Farbe 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Farbe 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Farbe 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Farbe 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Mehrfarbig</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Spielmodus an</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>EIN</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Spielmodus aus</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AUS</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win-Sperre an</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win-Sperre aus</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Einstellungen der Reaktionszeit</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Firmware aktualisieren</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Hell</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Langsam</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Schnell</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Win-Sperre</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Klicken Sie auf eine Taste, um ihr eine neue Funktion zu geben.   DIY-Effekte: zu DIY wechseln und eine Taste anklicken, um sie einzufärben.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Neu belegte Taste oder die Taste unter der Maus</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: die Taste, die eingefärbt wird</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Änderungen erreichen die Tastatur, wenn Sie auf Anwenden klicken.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Wirklich auf die Werkseinstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Effekt wählen</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Spielmodus und Win-Sperre wählen</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Reaktionszeit wählen</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Abfragerate wählen</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Wird angewendet…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Werkseinstellungen werden wiederhergestellt…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Wird angewendet  ·  Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Werkseinstellungen werden wiederhergestellt  ·  Schritt %1 von %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Tastatur verbunden</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>Firmware %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>Profil %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>Änderungen noch nicht angewendet</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>automatische Profile %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Ein Teil der Tastatur konnte nicht gelesen werden — hier klicken, um ihn erneut zu lesen</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation>Beleuchtung von einem OpenRGB-Client</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Beleuchtung vom OpenRGB-Client %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>„%1“ ist keine IPv4- oder IPv6-Adresse</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>Port %1 ist belegt</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>alle Ports von %1 bis %2 sind belegt</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>Lauschen nicht möglich: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY-Farben</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win-Sperre</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>Makros</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>Richtung</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform>%n Tasten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings (%1)</source>
        <comment>%n setting (%1)</comment>
        <translation>
            <numerusform>%n Einstellung (%1)</numerusform>
            <numerusform>%n Einstellungen (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Noch nicht angewendet und beim Zurücksetzen verloren: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Leer, nichts zu laden: %1. Speichern füllt ein Profil.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Noch keine Profile. Klicken Sie auf Neu, um die aktuellen Einstellungen als Profil zu behalten.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Doppelklick auf einen Namen benennt ihn um.
Rechtsklick in die Liste für mehr.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Bitte ein Profil zum Kopieren wählen
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Bitte ein Profil zum Speichern wählen
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Bitte ein Profil zum Öffnen wählen
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Bitte ein Profil zum Löschen wählen
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Aktuelles Profil löschen?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Seine Tasten starten Programme oder öffnen Dateien:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Profil %1 laden?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Profil %1 durch %2 ersetzen?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin-Dateien (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Es sind höchstens sechs Profile möglich
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Ein Profil muss bleiben
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>ein neues Profil</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Das Laden von %1 ersetzt Änderungen, die kein Profil enthält.

Speichern legt sie zuerst in %2 ab; Verwerfen lädt %1 ohne sie.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>nichts zu behalten</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1“</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Das Profil „%1“</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 existiert nicht.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 ist kein Tastaturprofil: Es enthält %n Byte, ein Profil enthält %2 Bytes (%3 bei einem alten ohne Tastenbelegungen).</numerusform>
            <numerusform>%1 ist kein Tastaturprofil: Es enthält %n Bytes, ein Profil enthält %2 Bytes (%3 bei einem alten ohne Tastenbelegungen).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 ist kein Tastaturprofil: Es enthält %n Byte oder mehr, ein Profil enthält %2 Bytes (%3 bei einem alten ohne Tastenbelegungen).</numerusform>
            <numerusform>%1 ist kein Tastaturprofil: Es enthält %n Bytes oder mehr, ein Profil enthält %2 Bytes (%3 bei einem alten ohne Tastenbelegungen).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 ist leer: Es enthält nur Nullen, keine Einstellungen (ältere Versionen legten neue Profile so an). Es wurde nichts geladen.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Ein Profil braucht einen Namen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>„%1“ kann kein Profilname sein.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Ein Profilname kann kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Ein Profilname kann keine Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Dieser Name ist zu lang: Ein Profilname hat höchstens %1 Bytes, dieser hat %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>Der Profilordner enthält %n weitere Profildatei; nur die ersten sechs nach Namen werden aufgeführt.</numerusform>
            <numerusform>Der Profilordner enthält %n weitere Profildateien; nur die ersten sechs nach Namen werden aufgeführt.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Es gibt schon ein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>Der Profilordner enthält schon eine Datei namens „%1“.</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>Dem Profilordner %1 steht etwas im Weg, das kein Ordner ist.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Der Profilordner %1 lässt sich nicht anlegen: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Das Profil „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Es ist kein Profil ausgewählt.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Die Kopie von „%1“ konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>eine Datei namens „%1“ gibt es schon</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Das Profil „%1“ konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Das Profil „%1“ wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Das Profil „%1“ wurde gespeichert, aber nicht exportiert</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Das Profil „%1“ wurde nicht gespeichert; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Das Profil „%1“ wurde nicht exportiert</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Die Profiltaste wartet: Die Einstellungen der Tastatur haben Änderungen, die in keinem Profil sind. Speichern Sie sie in ein Profil oder verwerfen Sie sie, dann folgt der Wechsel.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Es gibt kein Profil namens „%1“.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>der Arbeitsstand wird nicht geändert: %1 konnte beim Start nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Die Profile wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Der Arbeitsstand konnte nicht gespeichert werden, daher wurde nichts geändert: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Der Arbeitsstand wurde nicht gespeichert: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Das geladene Profil wurde nicht vermerkt: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Das Profil wurde nicht umbenannt: Die Einstellungen, die es nennen, konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Das Profil wurde nicht gelöscht: Die Einstellungen, die es nennen, konnten nicht gespeichert werden</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Es gibt keine Profile, zu denen gewechselt werden kann.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>„%1“ ist das einzige Profil; es gibt kein anderes, zu dem gewechselt werden kann.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 ist die Profiltaste: Die Aktion, die dieses Profil ihr gibt, wartet in seiner Datei, bis die Profiltaste ausgeschaltet wird.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Über Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>Spielmodus</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>Abfragerate</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>Reaktionszeit</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>Tastenfreigaben</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>Makroplatz</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>DIY-Tabelle</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Kein Infobereich: Korvex minimiert, statt sich zu verstecken. Für ein Symbol im Infobereich die GNOME-Erweiterung AppIndicator einschalten.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Kein Infobereich: Korvex minimiert, statt sich zu verstecken. Für ein Symbol im Infobereich das Miniprogramm Systemabschnitt zu einer Leiste hinzufügen.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Kein Infobereich: Korvex minimiert, statt sich zu verstecken. Für ein Symbol im Infobereich eine Leiste mit Systemabschnitt starten.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Hier gibt es keinen Infobereich, und sway minimiert keine Fenster: Schließen und die Minimieren-Schaltfläche lassen Korvex offen. Für ein Symbol im Infobereich nutze den Infobereich von swaybar oder das Tray-Modul von waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Hier gibt es keinen Infobereich, und Hyprland minimiert keine Fenster: Schließen und die Minimieren-Schaltfläche lassen Korvex offen. Für ein Symbol im Infobereich starte eine Leiste mit Infobereich, etwa waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Hier gibt es keinen Infobereich, und nichts holt hier ein minimiertes Fenster zurück: Schließen und die Minimieren-Schaltfläche lassen Korvex offen. Für ein Symbol im Infobereich eine Leiste mit Systemabschnitt starten.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Automatische Profile...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Mit der Sitzung starten</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>Die Sprache wechselt beim nächsten Start von Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Wie der Desktop</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Über Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Noch keine Profile</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Automatische Profile: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB-SDK-Server (Port %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB-SDK-Server</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>Der OpenRGB-SDK-Server kann nicht laufen: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Profiltaste</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Jetzt wechselt keine Taste mehr die Profile.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>%1 wechselt jetzt in jedem Profil zum nächsten Profil.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>„Anwenden“ überträgt sie an die Tastatur.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Automatische Profile</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Der Anwendung im Vordergrund folgen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Regel für diese Anwendung hinzufügen</translation>
    </message>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Wenn keine Regel passt:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell hat die Erweiterung aktiviert.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (fehlt)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Profil %1 nehmen (fehlt)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (Ziffernblock)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (neben linker Umschalttaste)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Tastenbelegung</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Eine Taste aus der Liste wählen…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: wählen…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Sichern</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Wartet auf die zu belegende Taste</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Eingabetaste drücken, dann die zu belegende Taste</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Diese Taste lässt sich nicht belegen; bitte eine andere wählen.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Audiodateien (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3-Dateien (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt-Dateien (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Bitte einen Ordner wählen
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Der Pfad ist %1 Zeichen lang; eine Taste kann höchstens %2 behalten. Nichts wurde geändert.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Aktuelle Taste: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Einzeln</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombination</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Jetzt die Tasten zusammen drücken (bis zu drei).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Jetzt die Taste drücken.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Jede Taste wird genommen, auch Tab und Esc, bis Sie loslassen.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Ein Feld anklicken (oder darin die Eingabetaste drücken), dann die Taste oder Tasten. Tasten, die der Desktop für sich behält (Druck, Super, Alt+Tab), kommen eventuell nicht an: diese aus der Liste wählen.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Starter (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Ein Programm…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Nächstes Profil</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Vorheriges Profil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Wählen</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Davor aufnehmen</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Danach aufnehmen</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Maustaste einfügen</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Drücken</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Loslassen</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Klick</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Verzögerung einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Makro wählen</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Tastenfolge</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Wiederholungen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Pausen zwischen Tasten aufnehmen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Die einzufügende Taste drücken</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Aufnahme läuft</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pause beendet die Aufnahme. Tasten, die der Desktop behält (Super, Alt+Tab), kommen eventuell nicht an.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Tasten werden aufgenommen, solange dieses Fenster den Fokus hat. Tasten, die der Desktop behält (Super, Alt+Tab), kommen eventuell nicht an.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Rechtsklick (oder die Menütaste) für mehr. Doppelklick auf eine Verzögerung ändert sie.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Werkseinstellungen</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Geräte-Benachrichtigungen konnten nicht eingerichtet werden</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Ihre Makros konnten nicht aus %1 gelesen werden:
%2

Das Programm startet ohne Makros und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Ihre Einstellungen konnten nicht aus %1 gelesen werden:
%2

Das Programm zeigt stattdessen, was die Tastatur enthält, und lässt die Datei, wie sie ist.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden:
%2

Änderungen gehen verloren, wenn das Programm endet.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatisch)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Firmware-Aktualisierung</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Eine neuere Firmware-Version wurde gefunden. Firmware aktualisieren?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Keine Gaming-Tastatur gefunden!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Ihre Einstellungen konnten nicht in keymap.bin gespeichert werden; Änderungen gehen verloren, wenn das Programm endet.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n Taste</numerusform>
            <numerusform>%n Tasten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n Einstellung (%1)</numerusform>
            <numerusform>%n Einstellungen (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 ist noch nicht auf die Tastatur angewendet.

Anwenden sendet es, bevor das Programm endet; Verwerfen beendet es ohne.</numerusform>
            <numerusform>%1 sind noch nicht auf die Tastatur angewendet.

Anwenden sendet sie, bevor das Programm endet; Verwerfen beendet es ohne sie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Wird noch angewendet — bitte warten, bis es fertig ist</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Wird noch zurückgesetzt — bitte warten, bis es fertig ist</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Das Profil „%1“ ist nicht mehr in %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Das Firmware-Aktualisierungsprogramm %1 wurde neben dem Programm nicht gefunden.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Automatische Profile</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 ist noch nicht auf die Tastatur angewendet.

Anwenden sendet es, dann schließt sich das Fenster; Verwerfen schließt es und verwirft es.</numerusform>
            <numerusform>%1 sind noch nicht auf die Tastatur angewendet.

Anwenden sendet sie, dann schließt sich das Fenster; Verwerfen schließt es und verwirft sie.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>Die Tastatur hat jetzt das Profil %1.</translation>
    </message>
</context>
</TS>
