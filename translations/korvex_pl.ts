<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>nie znaleziono</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Pulpit: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Pulpit: %1 — śledzi okno na pierwszym planie</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Pulpit: %1 — nic nie śledzi (profile automatyczne są wyłączone)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>Na pierwszym planie: nic</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>Na pierwszym planie: %1 (pominięte: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>Na pierwszym planie: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Zostać przy obecnym profilu</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Wrócić do profilu wybranego ręcznie</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Użyć profilu %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>włączone</translation>
    </message>
    <message>
        <source>off</source>
        <translation>wyłączone</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>wstrzymane</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>zatrzymane ręcznie</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>czekają: zmiany niezapisane w profilu</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>wstrzymane na %1 s (ponad pięć przełączeń w 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>wstrzymane na %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>nic nie śledzą: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Profil „%1” został usunięty: jego reguły profili automatycznych są wyłączone.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Ustawienia profili automatycznych nie zostały zapisane: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Nie ma reguły %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Jest już %1 reguł.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Reguła musi mieć coś do rozpoznania.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Reguła musi mieć profil.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>Reguła %1 już rozpoznaje %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Nie ma takiej reguły.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Wskaż profil zapasowy.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>klawiatura go nie przyjęła.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Profile automatyczne znów się przełączają.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Profile automatyczne czekają: ustawienia klawiatury mają zmiany, których nie ma w żadnym profilu. Zapisz je w profilu lub odrzuć.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Profile automatyczne wstrzymane na minutę: profil zmienił się więcej niż pięć razy w ciągu 30 sekund.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Nie przełączono na profil „%1”: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Program jest już uruchomiony.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Statyczny</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Oddychanie</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Fala</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reakcja</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Boczny wiatr</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Zmarszczki</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Widmo</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Krople deszczu</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Wir</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Reflektor</translation>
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
        <translation>stan klawiatury</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>folderem</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>kolejką FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>gniazdem</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>urządzeniem znakowym</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>urządzeniem blokowym</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>dowiązaniem symbolicznym</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>plikiem specjalnym</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 nie zostaje zastąpiony: jest %2, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>nie można odczytać %1: jest %2, a nie zwykłym plikiem</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>nie można zapisać %1: plik jest tylko do odczytu</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; nic nie zostało zmienione</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 nie zostaje zastąpiony: %2 jest dowiązaniem symbolicznym innego użytkownika</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>nie można sprawdzić %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>nie można podążyć za %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>nie można utworzyć pliku tymczasowego dla %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>nie można ustawić uprawnień %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>nie można zrzucić %1 na dysk: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>nie można zastąpić %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>nie można otworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 nie zostaje zastąpiony: jest większy niż pliki tego programu</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; zmiana zostanie dokończona przy następnym starcie</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 nie zostaje zastąpiony przez %2: istnieje i nim nie jest (%n bajt); podaj nowy plik albo zleć zastąpienie</numerusform>
            <numerusform>%1 nie zostaje zastąpiony przez %2: istnieje i nim nie jest (%n bajty); podaj nowy plik albo zleć zastąpienie</numerusform>
            <numerusform>%1 nie zostaje zastąpiony przez %2: istnieje i nim nie jest (%n bajtów); podaj nowy plik albo zleć zastąpienie</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>folder profili %1 nie jest używany: %2 jest dowiązaniem symbolicznym innego użytkownika</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 nie zostaje zapisany, bo nie udało się go odczytać przy starcie: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 jest większy niż %2 KiB: to nie jest plik ustawień tego programu</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 nie jest obiektem JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 nie jest obiektem JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 nie zostaje zmieniony, bo nie udało się go odczytać: %2; zostaje bez zmian, dopóki nie zostanie naprawiony lub usunięty</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 nie zostaje zastąpiony: w trakcie zapisu stał się innym plikiem</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>nie ustawiono ani XDG_CONFIG_HOME, ani HOME; brak folderu autostartu</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell nie zna rozszerzenia „Korvex focus” (focus@korvex.org): zainstaluj rozszerzenie z pakietu, a potem raz wyloguj się i zaloguj, aby powłoka je znalazła.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>Rozszerzenie GNOME Shell „Korvex focus” zawiodło.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>Rozszerzenie GNOME Shell „Korvex focus” zawiodło: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>Rozszerzenie GNOME Shell „Korvex focus” nie obsługuje tej wersji GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell wciąż instaluje rozszerzenie „Korvex focus”.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>Rozszerzenie GNOME Shell „Korvex focus” nie jest włączone: naciśnij Włącz (lub włącz je w Rozszerzeniach).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Magistrala sesji jest nieosiągalna, a GNOME podaje okno na pierwszym planie tylko przez nią.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell nie ma na magistrali sesji.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell nie odpowiada na magistrali sesji.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell nie odpowiada na magistrali sesji: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>Rozszerzenie GNOME Shell „Korvex focus” jest włączone, ale nie odpowiada.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Magistrala sesji jest nieosiągalna, a KWin podaje okno na pierwszym planie tylko przez nią.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Nie można umieścić obiektu fokusu na magistrali sesji.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Nie ma folderu uruchomieniowego (XDG_RUNTIME_DIR) na skrypt KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Nie można zapisać skryptu KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin nie załadował skryptu fokusu.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin nie załadował skryptu fokusu: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin załadował skrypt fokusu, ale go nie uruchomił.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ten pulpit Wayland (bez nazwy) nie jest jeszcze obsługiwany: nie mówi zwykłym programom nic o oknie na pierwszym planie, a X11 widziałby tylko okna programów X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ten pulpit Wayland (%1) nie jest jeszcze obsługiwany: nie mówi zwykłym programom nic o oknie na pierwszym planie, a X11 widziałby tylko okna programów X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Nie znaleziono sesji pulpitu (nie ustawiono ani WAYLAND_DISPLAY, ani DISPLAY).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>W GNOME tylko okno Korvex widzi okno na pierwszym planie (przez swoje rozszerzenie powłoki); korvexctl nie może.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>W KDE Plasma tylko okno Korvex widzi okno na pierwszym planie (KWin mówi o tym własnym skryptom, a okno ładuje jeden); korvexctl nie może.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Mechanizm fokusu „%1” nie jest jeszcze obsługiwany.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE nie jest ustawiony: to nie wygląda na sesję Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Nie można połączyć się z gniazdem zdarzeń Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Gniazdo żądań Hyprland nie odpowiedziało w ciągu %1 ms: okna są śledzone bez procesu, więc reguły exe: nie pasują.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland zamknął swoje gniazdo zdarzeń.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK nie jest ustawiony: to nie wygląda na sesję sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Nie można połączyć się ze sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Utracono połączenie ze sway: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Nie można połączyć się z kompozytorem Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Ten kompozytor Wayland nie jest jeszcze obsługiwany: nie oferuje protokołu wlr-foreign-toplevel, więc nie mówi zwykłym programom nic o oknie na pierwszym planie.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Utracono kompozytor Wayland: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Nie można połączyć się z serwerem X (DISPLAY nie jest ustawiony).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Nie można połączyć się z serwerem X %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Utracono połączenie z serwerem X.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Nie można śledzić Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Pytanie GNOME Shell, czy rozszerzenie „Korvex focus” jest włączone.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Prośba do KWin o uruchomienie skryptu fokusu.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Pytanie sway o okno na pierwszym planie.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell nie włączył rozszerzenia: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell nie zna jeszcze rozszerzenia „Korvex focus”: wyloguj się i zaloguj raz, a potem je włącz.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>nie można go śledzić: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway nie przyjął żądań</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway nie wysłał drzewa okien</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway nie przyjął subskrypcji</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway odrzucił subskrypcję</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway je zamknął</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway wysłał coś, co nie jest IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway wysłał zbyt dużą wiadomość</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway nie odpowiedział w ciągu %1 ms</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>kompozytor zamknął połączenie</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>kompozytor przestał zgłaszać swoje okna</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Uruchom</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Odtwarzacz</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Poprzedni</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następny</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Stop/Odtwórz</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Głośniej</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Ciszej</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Wycisz</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Skrót</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drukuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Okna</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maksymalizuj</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Komputer</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Menedżer zadań</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>odtwarza makro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>odtwarza makro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>jak fabrycznie</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>wyłączony</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>wysyła %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>odtwarza %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>uruchamia %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>otwiera %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Wybierz element podrzędny</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Pojedynczy/Kombinacja</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Podstawowe</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Zaawansowane</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Odtwórz dźwięk</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchom program</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Otwórz plik</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Otwórz folder</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Klawiatura nie jest podłączona; nic do niej nie wysłano.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Klawiatura jest jeszcze odczytywana; nic nie wysłano. Spróbuj ponownie za chwilę.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Klawiatura nie potwierdziła zapisu, więc ustawienia nie zostały zastosowane. Sprawdź kabel i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Klawiatura przestała odpowiadać w trakcie, więc operacja się nie zakończyła. Sprawdź kabel i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Klawiatura jest zajęta innym Zastosuj lub przywracaniem ustawień fabrycznych; nic nie wysłano. Spróbuj ponownie, gdy skończy.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Ustawienia zawierają wartość, której klawiatura nie zna: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Klawiatura przyjęła ustawienia, ale nie udało się ich zapisać: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>klawiatura jest zajęta operacją Zastosuj lub przywracaniem ustawień fabrycznych; spróbuj ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>Nie udało się odczytać keymap.bin przy starcie; podświetlenie nie zostało zapisane: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>kanał poleceń (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>kanał zdarzeń (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 otwiera się na %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 otwiera się</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Nie wykryto klawiatury do gier!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>nie znaleziono: %1; klawiatura jest, ale żaden z jej interfejsów nie ma tej nazwy (korvexctl devices --report PLIK zapisuje, co ma)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 na %2 nie może zostać otwarty (brak uprawnień): zainstaluj regułę udev, zobacz korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 nie może zostać otwarty (brak uprawnień): zainstaluj regułę udev, zobacz korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 na %2 jest zajęty: trzyma go inny program</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 jest zajęty: trzyma go inny program</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 na %2 nie dał się otworzyć</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 nie dał się otworzyć</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nie wykryto klawiatury do gier!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Nie ma klawisza o indeksie %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Wybrana ścieżka jest za długa: dla klawisza można zapisać najwyżej %1 znaków.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>W klawiaturze można zapisać tylko pierwsze %1 makr; wybierz jedno z nich.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Klawisz został zmieniony, ale nie zapisany: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Nie ma pliku do otwarcia.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Żadna aplikacja pulpitu nie otworzyła %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Nie udało się uruchomić %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 jest za duży, by był aktywatorem.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 nie jest aktywatorem: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 to odnośnik bez adresu (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 jest aktywatorem typu %2, który niczego nie uruchamia.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 nie może się uruchomić: potrzebny program (TryExec=%2) nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 nie ma wiersza Exec: nie wskazuje niczego do uruchomienia.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: jego wiersz Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 nie ma programu w wierszu Exec.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 nie może się uruchomić: nie znaleziono jego programu %2.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 działa w terminalu (Terminal=true), a żadnego nie znaleziono: ustaw TERMINAL na swój lub zainstaluj xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 nie może się uruchomić: jego folder (Path=%2) nie istnieje.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Menedżer makr</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Wybierz makro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Nagrywaj
odstępy między
klawiszami</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Wybierz makro do nagrania
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Wybierz makro do usunięcia
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Zmień zaznaczone opóźnienie
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>Makro jest pełne: zdarzenia, które się nie zmieściły, pominięto.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Makro o tej nazwie już istnieje.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Potwierdzić usunięcie?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Ten klawisz odtwarzał usunięte makro i wrócił do domyślnego działania: %1</numerusform>
            <numerusform>Te klawisze odtwarzały usunięte makro i wróciły do domyślnego działania: %1</numerusform>
            <numerusform>Te klawisze odtwarzały usunięte makro i wróciły do domyślnego działania: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Nie udało się zapisać przypisań klawiszy: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Nie udało się zapisać makr: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Makra nie zostały zmienione: nie udało się odczytać %1 przy starcie (%2), a plik wciąż zawiera Twoje makra</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Makra nie zostały zmienione: nie udało się odczytać %1 przy starcie (%2), a klawiszy przypisanych do makr nie dałoby się zachować</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Zminimalizuj do zasobnika</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Kierunek w górę</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Kierunek w dół</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Kierunek w prawo</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Kierunek w lewo</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Menedżer makr</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Kolor 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Kolor 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Kolor 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Kolor 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Kolor 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Kolor 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Kolor 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Wielokolorowy</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Tryb gry włączony</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Tryb gry wyłączony</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Tryb gry</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Blokada Win włączona</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Blokada Win wyłączona</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Czas reakcji</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Ustawienie czasu reakcji</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Częstotliwość raportowania</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Strona domowa</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Przywróć</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aktualizuj oprogramowanie</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Ciemno</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Jasno</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Szybkość</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Wolno</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Szybko</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Blokada Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Wersja 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Kliknij klawisz, aby nadać mu nową funkcję.   Efekty DIY: przełącz na DIY i kliknij klawisz, aby go pokolorować.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Klawisz o zmienionym przypisaniu lub klawisz pod myszą</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: klawisz, który jest kolorowany</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Zmiany trafiają do klawiatury po kliknięciu Zastosuj.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Przywrócić ustawienia fabryczne?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Wybierz efekt</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Wybierz tryb gry i blokadę Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Wybierz czas reakcji</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Wybierz częstotliwość raportowania</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Stosowanie…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Przywracanie ustawień fabrycznych…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Stosowanie  ·  krok %1 z %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Przywracanie ustawień fabrycznych  ·  krok %1 z %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Klawiatura podłączona</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>oprogramowanie %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>zmiany jeszcze niezastosowane</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>profile automatyczne %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Części klawiatury nie udało się odczytać — kliknij tutaj, aby odczytać ją ponownie</translation>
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
        <translation>Podświetlenie z klienta OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Podświetlenie z klienta OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>„%1” nie jest adresem IPv4 ani IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>port %1 jest zajęty</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>wszystkie porty od %1 do %2 są zajęte</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>nie można nasłuchiwać: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>efekt</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>kolory</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>kolory DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>tryb gry</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>blokada Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>czas reakcji</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>częstotliwość raportowania</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>makra</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>przypisania klawiszy</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>szybkość</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>jasność</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>kolor</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>kierunek</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n klawisz</numerusform>
            <numerusform>%n klawisze</numerusform>
            <numerusform>%n klawiszy</numerusform>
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
            <numerusform>%n ustawienie (%1)</numerusform>
            <numerusform>%n ustawienia (%1)</numerusform>
            <numerusform>%n ustawień (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 i %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Jeszcze niezastosowane i utracone przy przywracaniu: %1.</translation>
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
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Pusty, nie ma czego wczytać: %1. Zapisz wypełnia profil.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Nie ma jeszcze profili. Kliknij Nowy, aby zachować obecne ustawienia jako profil.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Kliknij dwukrotnie nazwę, aby ją zmienić.
Kliknij listę prawym przyciskiem, aby zobaczyć więcej.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Wybierz profil do skopiowania
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Wybierz profil do zapisania
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Wybierz profil do otwarcia
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Wybierz profil do usunięcia
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Usunąć zaznaczony profil?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Jego klawisze uruchamiają programy lub otwierają pliki:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Wczytać profil %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Zastąpić profil %1 plikiem %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Pliki bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Można utworzyć najwyżej sześć profili
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Musi zostać co najmniej jeden profil
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Niepowodzenie</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>nowym profilu</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Wczytanie %1 zastąpi zmiany, których nie ma w żadnym profilu.

Zapisz najpierw zachowa je w %2; Odrzuć wczyta %1 bez nich.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>nie ma czego zachować</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>„%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Profil „%1”</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 nie istnieje.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajt, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajty, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajtów, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajt lub więcej, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajty lub więcej, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
            <numerusform>%1 nie jest profilem klawiatury: zawiera %n bajtów lub więcej, a profil zawiera %2 bajtów (%3 w starym, bez przypisań klawiszy).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 jest pusty: zawiera same zera, żadnych ustawień (starsze wersje tak tworzyły nowe profile). Niczego nie wczytano.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Profil musi mieć nazwę.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>„%1” nie może być nazwą profilu.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Nazwa profilu nie może zawierać „/”.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Nazwa profilu nie może zawierać znaków sterujących.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Ta nazwa jest za długa: nazwa profilu ma najwyżej %1 bajtów, ta ma %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>Folder profili zawiera jeszcze %n plik profilu; wymienione są tylko pierwsze sześć według nazwy.</numerusform>
            <numerusform>Folder profili zawiera jeszcze %n pliki profili; wymienione są tylko pierwsze sześć według nazwy.</numerusform>
            <numerusform>Folder profili zawiera jeszcze %n plików profili; wymienione są tylko pierwsze sześć według nazwy.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Istnieje już profil o nazwie „%1”.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>Folder profili zawiera już plik o nazwie „%1”.</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>W miejscu folderu profili %1 jest coś, co nie jest folderem.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Nie można utworzyć folderu profili %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Nie udało się utworzyć profilu „%1”</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Nie wybrano profilu.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Nie udało się utworzyć kopii „%1”</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>plik o nazwie „%1” już istnieje</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>nie można zmienić nazwy „%1” na „%2”: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Nie udało się usunąć profilu „%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Profil „%1” nie został zapisany</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Profil „%1” został zapisany, ale nie wyeksportowany</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Profil „%1” nie został zapisany; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Profil „%1” nie został wyeksportowany</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Klawisz profilu czeka: ustawienia klawiatury mają zmiany, których nie ma w żadnym profilu. Zapisz je w profilu lub odrzuć, a przełączenie nastąpi potem.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Nie ma profilu o nazwie „%1”.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>stan roboczy nie zostaje zmieniony: nie udało się odczytać %1 przy starcie: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Profile nie zostały zmienione: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Nie udało się zapisać stanu roboczego, więc nic nie zostało zmienione: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Stan roboczy nie został zapisany: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Wczytany profil nie został odnotowany: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Nazwa profilu nie została zmieniona: nie udało się zapisać ustawień, które go wskazują</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Profil nie został usunięty: nie udało się zapisać ustawień, które go wskazują</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Nie ma profili, na które można przełączyć.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>„%1” to jedyny profil; nie ma innego, na który można przełączyć.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 to klawisz profilu: działanie, które nadaje mu ten profil, czeka w jego pliku, dopóki klawisz profilu nie zostanie wyłączony.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>O programie Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>efekt</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>kolor</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>tryb gry</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>częstotliwość raportowania</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>czas reakcji</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>przypisania klawiszy</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>aktywne klawisze</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>miejsce na makro</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>tabela DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Brak zasobnika systemowego: Korvex minimalizuje się zamiast się ukrywać. Aby mieć ikonę, włącz rozszerzenie AppIndicator w GNOME.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Brak zasobnika systemowego: Korvex minimalizuje się zamiast się ukrywać. Aby mieć ikonę, dodaj do panelu widżet Zasobnik systemowy.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Brak zasobnika systemowego: Korvex minimalizuje się zamiast się ukrywać. Aby mieć ikonę, uruchom panel z zasobnikiem systemowym.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Brak zasobnika, a sway nie minimalizuje okien: Zamknij i przycisk minimalizacji zostawiają Korvex otwarty. Aby mieć ikonę w zasobniku, użyj zasobnika swaybar lub modułu tray w waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Brak zasobnika, a Hyprland nie minimalizuje okien: Zamknij i przycisk minimalizacji zostawiają Korvex otwarty. Aby mieć ikonę w zasobniku, uruchom pasek z zasobnikiem, np. waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Brak zasobnika, a nic tu nie przywraca zminimalizowanego okna: Zamknij i przycisk minimalizacji zostawiają Korvex otwarty. Aby mieć ikonę, uruchom panel z zasobnikiem systemowym.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Profile automatyczne...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Uruchamiaj z sesją</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>Język zmieni się przy następnym uruchomieniu Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Jak pulpit</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>O programie Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Nie ma jeszcze profili</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Profile automatyczne: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Serwer SDK OpenRGB (port %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Serwer SDK OpenRGB</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>Serwer SDK OpenRGB nie może działać: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Klawisz profilu</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Teraz żaden klawisz nie przełącza profili.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Teraz %1 przełącza na następny profil z każdego profilu.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>„Zastosuj” wysyła go do klawiatury.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wyłączony</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Profile automatyczne</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Podążaj za aplikacją na pierwszym planie</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pauza</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Dodaj regułę dla tej aplikacji</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Aplikacja</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>W górę</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>W dół</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Gdy żadna reguła nie pasuje:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell włączył rozszerzenie.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (brak)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Użyć profilu %1 (brak)</translation>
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
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (klawiatura numeryczna)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (obok lewego Shift)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Przypisanie klawisza</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Wybierz klawisz z listy…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: wybierz…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyśl.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Czeka na klawisz do przypisania</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Naciśnij Enter, potem klawisz do przypisania</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Tego klawisza nie można przypisać; wybierz inny.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Pliki dźwiękowe (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Pliki mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Pliki txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Wybierz folder
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Ścieżka ma %1 znaków; klawisz może zachować najwyżej %2. Niczego nie zmieniono.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Bieżący klawisz: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Pojedynczy</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Kombinacja</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Naciśnij teraz klawisze razem (najwyżej trzy).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Naciśnij teraz klawisz.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Przechwytywany jest każdy klawisz, także Tab i Esc, dopóki go nie puścisz.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Kliknij pole (lub naciśnij w nim Enter), a potem klawisz lub klawisze. Klawisze, które pulpit zatrzymuje dla siebie (Print, Super, Alt+Tab), mogą nie dotrzeć: wybierz je z listy.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programy (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Aktywatory (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Program…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Następny profil</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Poprzedni profil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Nagraj przed</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Nagraj po</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Wstaw przycisk myszy</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Środkowy</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Wciśnij</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Puść</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Kliknięcie</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Wstaw opóźnienie</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Wybierz makro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sekwencja klawiszy</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Liczba powtórzeń</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowy</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Nagrywaj odstępy między klawiszami</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Naciśnij klawisz do wstawienia</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Nagrywanie</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pauza zatrzymuje nagrywanie. Klawisze, które pulpit zatrzymuje (Super, Alt+Tab), mogą nie dotrzeć.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Klawisze są nagrywane, dopóki to okno ma fokus. Klawisze, które pulpit zatrzymuje (Super, Alt+Tab), mogą nie dotrzeć.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Prawy przycisk (lub klawisz Menu) pokazuje więcej. Dwukrotne kliknięcie opóźnienia pozwala je zmienić.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Ustawienia fabryczne</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Nie można odbierać powiadomień o urządzeniach</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Nie udało się odczytać makr z %1:
%2

Program startuje bez makr i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Nie udało się odczytać ustawień z %1:
%2

Program pokazuje zamiast nich zawartość klawiatury i zostawia plik bez zmian.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Nie udało się zapisać ustawień w %1:
%2

Zmiany zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatycznie)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Uruchom program</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aktualizacja oprogramowania</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Znaleziono nowszą wersję oprogramowania klawiatury. Zaktualizować?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nie wykryto klawiatury do gier!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Nie udało się zapisać ustawień w keymap.bin; zmiany zostaną utracone po zamknięciu programu.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n klawisz</numerusform>
            <numerusform>%n klawisze</numerusform>
            <numerusform>%n klawiszy</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n ustawienie (%1)</numerusform>
            <numerusform>%n ustawienia (%1)</numerusform>
            <numerusform>%n ustawień (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 i %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je przed zamknięciem programu; Odrzuć zamyka go bez nich.</numerusform>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je przed zamknięciem programu; Odrzuć zamyka go bez nich.</numerusform>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je przed zamknięciem programu; Odrzuć zamyka go bez nich.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Trwa stosowanie — zaczekaj, aż się skończy</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Trwa przywracanie — zaczekaj, aż się skończy</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Profilu „%1” nie ma już w %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Nie znaleziono programu aktualizującego oprogramowanie %1 obok programu.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Profile automatyczne</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je, a potem zamyka okno; Odrzuć zamyka okno i porzuca je.</numerusform>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je, a potem zamyka okno; Odrzuć zamyka okno i porzuca je.</numerusform>
            <numerusform>Jeszcze nie zastosowano na klawiaturze: %1.

Zastosuj wysyła je, a potem zamyka okno; Odrzuć zamyka okno i porzuca je.</numerusform>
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
        <translation>Klawiatura ma teraz profil %1.</translation>
    </message>
</context>
</TS>
