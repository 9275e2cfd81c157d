<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>aucun trouvé</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Bureau : %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Bureau : %1 — suit la fenêtre au premier plan</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Bureau : %1 — ne suit rien (les profils automatiques sont désactivés)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>Au premier plan : rien</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>Au premier plan : %1 (ignorée : %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>Au premier plan : %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Garder le profil actuel</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Revenir au profil choisi à la main</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Prendre le profil %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activés</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivés</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>en pause</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>tenus à la main</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>en attente : modifications non enregistrées dans un profil</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>en pause pour %1 s (plus de cinq changements en 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>en pause pour %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>ne suit rien : %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Le profil « %1 » a été supprimé : ses règles de profils automatiques sont désactivées.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Les réglages des profils automatiques n&apos;ont pas été enregistrés : %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Il n&apos;y a pas de règle %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Il y a déjà %1 règles.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Une règle a besoin de quelque chose à reconnaître.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Une règle a besoin d&apos;un profil.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>La règle %1 reconnaît déjà %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Cette règle n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Indiquez le profil de repli.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>le clavier ne l&apos;a pas accepté.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Les profils automatiques changent de nouveau.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Les profils automatiques attendent : les réglages du clavier ont des modifications qui ne sont dans aucun profil. Enregistrez-les dans un profil ou abandonnez-les.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Profils automatiques en pause pour une minute : le profil a changé plus de cinq fois en 30 secondes.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Le profil « %1 » n&apos;a pas été activé : %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Le programme est déjà lancé.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Statique</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiration</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Vague</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Réactif</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Vent latéral</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Ondulation</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Gouttes de pluie</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Tourbillon</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Projecteur</translation>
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
        <translation>un état du clavier</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>un FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un périphérique caractère</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un périphérique bloc</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un lien symbolique</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un fichier spécial</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 n&apos;est pas remplacé : c&apos;est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>impossible de lire %1 : c&apos;est %2, pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>impossible d&apos;écrire %1 : le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1 ; rien n&apos;a été modifié</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 n&apos;est pas remplacé : %2 est un lien symbolique appartenant à un autre utilisateur</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossible d&apos;examiner %1 : %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>impossible de suivre %1 : %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>impossible de créer un fichier temporaire pour %1 : %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>impossible de régler les droits de %1 : %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>impossible de vider %1 sur le disque : %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossible de remplacer %1 : %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossible d&apos;ouvrir %1 : %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1 : %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 n&apos;est pas remplacé : il est plus grand que les fichiers de ce programme</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1 ; la modification sera terminée au prochain démarrage</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 n&apos;est pas remplacé par %2 : il existe et n&apos;en est pas un (%n octet) ; nommez un nouveau fichier ou demandez à le remplacer</numerusform>
            <numerusform>%1 n&apos;est pas remplacé par %2 : il existe et n&apos;en est pas un (%n octets) ; nommez un nouveau fichier ou demandez à le remplacer</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>le dossier des profils %1 n&apos;est pas utilisé : %2 est un lien symbolique appartenant à un autre utilisateur</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 n&apos;est pas enregistré : il n&apos;a pas pu être lu au démarrage : %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 dépasse %2 Kio : ce n&apos;est pas le fichier de réglages de ce programme</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 n&apos;est pas un objet JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 n&apos;est pas un objet JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 n&apos;est pas modifié, car il n&apos;a pas pu être lu : %2 ; il reste tel quel jusqu&apos;à ce qu&apos;il soit réparé ou supprimé</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 n&apos;est pas remplacé : c&apos;est devenu un autre fichier pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>ni XDG_CONFIG_HOME ni HOME n&apos;est défini ; pas de dossier de démarrage automatique</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell ne connaît pas l&apos;extension « Korvex focus » (focus@korvex.org) : installez l&apos;extension du paquet, puis fermez et rouvrez la session une fois pour que le shell la trouve.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>L&apos;extension GNOME Shell « Korvex focus » a échoué.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>L&apos;extension GNOME Shell « Korvex focus » a échoué : %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>L&apos;extension GNOME Shell « Korvex focus » ne prend pas en charge cette version de GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell installe encore l&apos;extension « Korvex focus ».</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>L&apos;extension GNOME Shell « Korvex focus » n&apos;est pas activée : cliquez sur Activer (ou activez-la dans Extensions).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Le bus de session est injoignable, et GNOME n&apos;indique la fenêtre au premier plan que par lui.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell n&apos;est pas sur le bus de session.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell ne répond pas sur le bus de session.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell ne répond pas sur le bus de session : %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>L&apos;extension GNOME Shell « Korvex focus » est activée mais ne répond pas.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Le bus de session est injoignable, et KWin n&apos;indique la fenêtre au premier plan que par lui.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Impossible de placer l&apos;objet de focus sur le bus de session.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Il n&apos;y a pas de dossier d&apos;exécution (XDG_RUNTIME_DIR) où placer le script KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Impossible d&apos;écrire le script KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin n&apos;a pas chargé le script de focus.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin n&apos;a pas chargé le script de focus : %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin a chargé le script de focus mais ne l&apos;a pas exécuté.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ce bureau Wayland (sans nom) n&apos;est pas encore pris en charge : il ne dit rien aux programmes ordinaires de la fenêtre au premier plan, et X11 ne verrait que les fenêtres des programmes X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ce bureau Wayland (%1) n&apos;est pas encore pris en charge : il ne dit rien aux programmes ordinaires de la fenêtre au premier plan, et X11 ne verrait que les fenêtres des programmes X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Aucune session de bureau n&apos;a été trouvée (ni WAYLAND_DISPLAY ni DISPLAY n&apos;est défini).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>Sous GNOME, seule la fenêtre de Korvex voit la fenêtre au premier plan (grâce à son extension Shell) ; korvexctl ne le peut pas.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>Sous KDE Plasma, seule la fenêtre de Korvex voit la fenêtre au premier plan (KWin ne l&apos;indique qu&apos;à ses propres scripts, et la fenêtre en charge un) ; korvexctl ne le peut pas.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Le moteur de focus « %1 » n&apos;est pas encore pris en charge.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE n&apos;est pas défini : cela ne ressemble pas à une session Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Impossible de joindre le socket d&apos;événements de Hyprland : %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Le socket de requêtes de Hyprland n&apos;a pas répondu en %1 ms : les fenêtres sont suivies sans leur processus, donc les règles exe: ne s&apos;appliquent pas.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland a fermé son socket d&apos;événements.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK n&apos;est pas défini : cela ne ressemble pas à une session sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Impossible de joindre sway : %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Connexion à sway perdue : %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Impossible de joindre le compositeur Wayland (%1) : %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Ce compositeur Wayland n&apos;est pas encore pris en charge : il n&apos;offre pas le protocole wlr-foreign-toplevel et ne dit donc rien aux programmes ordinaires de la fenêtre au premier plan.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Compositeur Wayland perdu : %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Impossible de se connecter au serveur X (DISPLAY n&apos;est pas défini).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Impossible de se connecter au serveur X %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>La connexion au serveur X a été perdue.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Impossible de suivre Hyprland : %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Demande à GNOME Shell si l&apos;extension « Korvex focus » est activée.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Demande à KWin d&apos;exécuter le script de focus.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Demande à sway quelle fenêtre est au premier plan.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell n&apos;a pas activé l&apos;extension : %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell ne connaît pas encore l&apos;extension « Korvex focus » : fermez et rouvrez la session une fois, puis activez-la.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>impossible de le suivre : %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway n&apos;a pas pris les requêtes</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway n&apos;a pas envoyé son arbre de fenêtres</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway n&apos;a pas pris l&apos;abonnement</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway a refusé l&apos;abonnement</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway l&apos;a fermée</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway a envoyé quelque chose qui n&apos;est pas de l&apos;IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway a envoyé un message trop grand</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway n&apos;a pas répondu en %1 ms</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>le compositeur a fermé la connexion</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>le compositeur a cessé de signaler ses fenêtres</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimédia</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Lecteur multimédia</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Arrêt/Lecture</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Volume +</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Volume −</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Muet</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Raccourci</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Fenêtres</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Ordinateur</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Gestionnaire des tâches</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>joue la macro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>joue une macro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>comme d&apos;origine</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>envoie %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>joue %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>lance %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>ouvre %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Veuillez choisir un sous-élément</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Simple/Combinaison</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Jouer un son</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir un dossier</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Le clavier n&apos;est pas connecté ; rien ne lui a été envoyé.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Le clavier est encore en cours de lecture ; rien n&apos;a été envoyé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Le clavier n&apos;a pas confirmé une écriture : les réglages n&apos;ont pas été appliqués. Vérifiez le câble et réessayez.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Le clavier a cessé de répondre en cours de route : l&apos;opération n&apos;a pas abouti. Vérifiez le câble et réessayez.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Le clavier est occupé par un autre Appliquer ou un retour aux réglages d&apos;usine ; rien n&apos;a été envoyé. Réessayez quand il aura terminé.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Les réglages contiennent une valeur que le clavier ne connaît pas : %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Le clavier a pris les réglages, mais ils n&apos;ont pas pu être enregistrés : %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>le clavier est occupé par Appliquer ou un retour aux réglages d&apos;usine ; réessayez quand il aura terminé</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>keymap.bin n&apos;a pas pu être lu au démarrage ; l&apos;éclairage n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>le canal de commandes (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>le canal d&apos;événements (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 s&apos;ouvre sur %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 s&apos;ouvre</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1 : Aucun clavier gaming détecté !</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 est introuvable : le clavier est là, mais aucune de ses interfaces ne porte ce nom (korvexctl devices --report FICHIER écrit ce qu&apos;il a)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 sur %2 ne peut pas être ouvert (permission refusée) : installez la règle udev, voir korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 ne peut pas être ouvert (permission refusée) : installez la règle udev, voir korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 sur %2 est occupé : un autre programme le tient</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 est occupé : un autre programme le tient</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 sur %2 n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Aucun clavier gaming détecté !</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Il n&apos;y a pas de touche d&apos;indice %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Le chemin choisi est trop long : une touche peut garder au plus %1 caractères.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Seules les %1 premières macros peuvent être gardées dans le clavier ; choisissez-en une.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>La touche a été modifiée mais pas enregistrée : %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Il n&apos;y a pas de fichier à ouvrir.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Aucune application du bureau n&apos;a ouvert %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 est trop grand pour être un lanceur.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 n&apos;est pas un lanceur : %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 est un lien sans adresse (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 est un lanceur de type %2, qui ne lance rien.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 ne peut pas démarrer : le programme nécessaire (TryExec=%2) n&apos;est pas installé.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 n&apos;a pas de ligne Exec : il ne nomme rien à lancer.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1 : sa ligne Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 n&apos;a pas de programme dans sa ligne Exec.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 ne peut pas démarrer : son programme %2 est introuvable.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 s&apos;exécute dans un terminal (Terminal=true), et aucun n&apos;a été trouvé : réglez TERMINAL sur le vôtre ou installez xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 ne peut pas démarrer : son dossier (Path=%2) n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Enregistrer la macro</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Arrêter l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestionnaire de macros</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Choisir une macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Suite de touches</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Enregistrer
les délais entre
les touches</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Veuillez choisir une macro à enregistrer
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Veuillez choisir une macro à supprimer
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Veuillez modifier le délai sélectionné
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>La macro est pleine : les événements en trop ont été laissés de côté.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Une macro porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Confirmer la suppression ?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Cette touche jouait une macro supprimée et revient à son réglage par défaut : %1</numerusform>
            <numerusform>Ces touches jouaient une macro supprimée et reviennent à leur réglage par défaut : %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Les affectations de touche n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Les macros n&apos;ont pas pu être enregistrées : %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Les macros n&apos;ont pas été modifiées : %1 n&apos;a pas pu être lu au démarrage (%2) et contient encore vos macros</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Les macros n&apos;ont pas été modifiées : %1 n&apos;a pas pu être lu au démarrage (%2) et les touches liées à des macros n&apos;auraient pas pu être gardées</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Direction haut</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Direction bas</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Direction droite</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direction gauche</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestionnaire de macros</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Couleur 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Couleur 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Couleur 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Couleur 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Couleur 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Couleur 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Couleur 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Mode jeu activé</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Mode jeu désactivé</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Mode jeu</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Verrou Win activé</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Verrou Win désactivé</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Temps de réponse</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Réglage du temps de réponse</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Taux de rapport</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Mettre à jour le firmware</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lent</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Rapide</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Verrou Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Version 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Cliquez sur une touche pour lui donner une nouvelle fonction.   Effets DIY : passez en DIY et cliquez sur une touche pour la colorer.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Touche réaffectée, ou la touche sous la souris</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY : la touche en cours de coloration</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Les modifications parviennent au clavier quand vous cliquez sur Appliquer.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Revenir aux réglages d&apos;usine ?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Choisir l&apos;effet</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Choisir mode jeu et verrou Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Choisir le temps de réponse</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Choisir le taux de rapport</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Application…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Restauration des réglages d&apos;usine…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Application  ·  étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Restauration des réglages d&apos;usine  ·  étape %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Clavier connecté</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profil %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>modifications pas encore appliquées</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>profils automatiques %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Une partie du clavier n&apos;a pas pu être lue — cliquez ici pour la relire</translation>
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
        <translation>Éclairage piloté par un client OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Éclairage piloté par le client OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>« %1 » n&apos;est pas une adresse IPv4 ou IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>le port %1 est occupé</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>tous les ports de %1 à %2 sont occupés</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>impossible d&apos;écouter : %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>effet</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>couleurs</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>couleurs DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>mode jeu</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>verrou Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>temps de réponse</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>taux de rapport</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>macros</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>affectation des touches</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>vitesse</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>luminosité</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n touche</numerusform>
            <numerusform>%n touches</numerusform>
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
            <numerusform>%n réglage (%1)</numerusform>
            <numerusform>%n réglages (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Pas encore appliqué et perdu par la réinitialisation : %1.</translation>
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
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Vide, rien à charger : %1. Enregistrer remplit un profil.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Aucun profil pour l&apos;instant. Cliquez sur Nouveau pour garder les réglages actuels comme profil.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Double-cliquez sur un nom pour le renommer.
Clic droit dans la liste pour plus d&apos;options.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Veuillez choisir un profil à copier
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Veuillez choisir un profil à enregistrer
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Veuillez choisir un profil à ouvrir
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Veuillez choisir un profil à supprimer
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Supprimer le profil sélectionné ?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Ses touches lancent des programmes ou ouvrent des fichiers :</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Charger le profil %1 ?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Remplacer le profil %1 par %2 ?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Fichiers bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Six profils au plus
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Il faut garder au moins un profil
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>un nouveau profil</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Charger %1 remplace des modifications qu&apos;aucun profil ne garde.

Enregistrer les garde d&apos;abord dans %2 ; Ne pas tenir compte charge %1 sans elles.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>rien à garder</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>« %1 »</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Le profil « %1 »</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 n&apos;est pas un profil de clavier : il contient %n octet, alors qu&apos;un profil en contient %2 (%3 pour un ancien sans affectations de touche).</numerusform>
            <numerusform>%1 n&apos;est pas un profil de clavier : il contient %n octets, alors qu&apos;un profil en contient %2 (%3 pour un ancien sans affectations de touche).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 n&apos;est pas un profil de clavier : il contient %n octet ou plus, alors qu&apos;un profil en contient %2 (%3 pour un ancien sans affectations de touche).</numerusform>
            <numerusform>%1 n&apos;est pas un profil de clavier : il contient %n octets ou plus, alors qu&apos;un profil en contient %2 (%3 pour un ancien sans affectations de touche).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 est vide : il ne contient que des zéros, aucun réglage (les anciennes versions créaient ainsi les nouveaux profils). Rien n&apos;a été chargé.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profil a besoin d&apos;un nom.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>« %1 » ne peut pas être un nom de profil.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Un nom de profil ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Un nom de profil ne peut pas contenir de caractères de contrôle.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Ce nom est trop long : un nom de profil a au plus %1 octets, celui-ci en a %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>Le dossier des profils contient %n autre fichier de profil ; seuls les six premiers par nom sont listés.</numerusform>
            <numerusform>Le dossier des profils contient %n autres fichiers de profil ; seuls les six premiers par nom sont listés.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Il existe déjà un profil nommé « %1 ».</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>Le dossier des profils contient déjà un fichier nommé « %1 ».</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>Le dossier des profils %1 est occupé par quelque chose qui n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Impossible de créer le dossier des profils %1 : %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Le profil « %1 » n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Aucun profil n&apos;est sélectionné.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>La copie de « %1 » n&apos;a pas pu être créée</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>un fichier nommé « %1 » existe déjà</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>impossible de renommer « %1 » en « %2 » : %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Le profil « %1 » n&apos;a pas pu être supprimé</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Le profil « %1 » n&apos;a pas été enregistré</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Le profil « %1 » a été enregistré, mais pas exporté</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Le profil « %1 » n&apos;a pas été enregistré ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Le profil « %1 » n&apos;a pas été exporté</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>La touche de profil attend : les réglages du clavier ont des modifications qui ne sont dans aucun profil. Enregistrez-les dans un profil ou abandonnez-les, et le changement suivra.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Il n&apos;y a pas de profil nommé « %1 ».</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>l&apos;état de travail n&apos;est pas modifié : %1 n&apos;a pas pu être lu au démarrage : %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Les profils n&apos;ont pas été modifiés : %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>L&apos;état de travail n&apos;a pas pu être enregistré, donc rien n&apos;a été modifié : %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>L&apos;état de travail n&apos;a pas été enregistré : %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Le profil chargé n&apos;a pas été noté : %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Le profil n&apos;a pas été renommé : les réglages qui le nomment n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Le profil n&apos;a pas été supprimé : les réglages qui le nomment n&apos;ont pas pu être enregistrés</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Il n&apos;y a aucun profil vers lequel passer.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>« %1 » est le seul profil ; il n&apos;y en a pas d&apos;autre vers lequel passer.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 est la touche de profil : l&apos;action que ce profil lui donne attend dans son fichier jusqu&apos;à ce que la touche de profil soit désactivée.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>À propos de Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>effet</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>couleur</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>mode jeu</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>taux de rapport</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>temps de réponse</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>affectation des touches</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>touches actives</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>emplacement de macro</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>table DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Pas de zone de notification : Korvex se réduit au lieu de se cacher. Pour une icône, activez l&apos;extension AppIndicator de GNOME.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Pas de zone de notification : Korvex se réduit au lieu de se cacher. Pour une icône, ajoutez le widget Zone de notification à un tableau de bord.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Pas de zone de notification : Korvex se réduit au lieu de se cacher. Pour une icône, lancez un panneau avec zone de notification.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Pas de zone de notification ici, et sway ne réduit aucune fenêtre : Fermer et le bouton de réduction laissent Korvex ouvert. Pour une icône, utilisez la zone de notification de swaybar ou le module tray de waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Pas de zone de notification ici, et Hyprland ne réduit aucune fenêtre : Fermer et le bouton de réduction laissent Korvex ouvert. Pour une icône, lancez une barre avec une zone de notification, comme waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Pas de zone de notification ici, et rien ici ne rétablit une fenêtre réduite : Fermer et le bouton de réduction laissent Korvex ouvert. Pour une icône, lancez un panneau avec zone de notification.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Profils automatiques...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Démarrer avec la session</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>La langue change au prochain démarrage de Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Comme le bureau</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>À propos de Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Aucun profil pour l&apos;instant</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Profils automatiques : %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Serveur SDK OpenRGB (port %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Serveur SDK OpenRGB</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>Le serveur SDK OpenRGB ne peut pas fonctionner : %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Touche de profil</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Désormais, aucune touche ne change de profil.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>%1 passe désormais au profil suivant, depuis n’importe quel profil.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>« Appliquer » l’envoie au clavier.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivée</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Profils automatiques</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Suivre l&apos;application au premier plan</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Ajouter une règle pour cette application</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Application</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Si aucune règle ne correspond :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell a activé l&apos;extension.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (manquant)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Prendre le profil %1 (manquant)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (pavé numérique)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (à côté de Maj gauche)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Affectation de touche</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Choisir une touche dans la liste…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1 : choisir…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>En attente de la touche à affecter</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Appuyez sur Entrée, puis sur la touche à affecter</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Cette touche ne peut pas être affectée ; choisissez-en une autre.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Fichiers audio (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Fichiers mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Fichiers txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Choisir le dossier</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Veuillez choisir un dossier
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Le chemin fait %1 caractères ; une touche en garde au plus %2. Rien n&apos;a été changé.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Touche actuelle : %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Simple</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinaison</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Appuyez maintenant sur les touches ensemble (trois au plus).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Appuyez maintenant sur la touche.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Toutes les touches sont prises, Tab et Échap aussi, jusqu&apos;à ce que vous relâchiez.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Cliquez sur un champ (ou appuyez sur Entrée dedans), puis sur la ou les touches. Les touches que le bureau garde pour lui (Impr, Super, Alt+Tab) peuvent ne pas arriver : choisissez-les dans la liste.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Lanceurs (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Un programme…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Profil suivant</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Profil précédent</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Enregistrer avant</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Enregistrer après</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Insérer un bouton de souris</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Droit</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Milieu</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Appuyer</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Relâcher</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Insérer un délai</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Choisir une macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Suite de touches</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Nombre de boucles</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Enregistrer la macro</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Enregistrer les délais entre les touches</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Appuyez sur la touche à insérer</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Enregistrement</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pause arrête l&apos;enregistrement. Les touches que le bureau garde (Super, Alt+Tab) peuvent ne pas arriver.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Les touches sont enregistrées tant que cette fenêtre a le focus. Les touches que le bureau garde (Super, Alt+Tab) peuvent ne pas arriver.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Clic droit (ou la touche Menu) pour plus d&apos;options. Double-cliquez sur un délai pour le modifier.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Réglages d&apos;usine</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Impossible de s&apos;abonner aux notifications de périphériques</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Vos macros n&apos;ont pas pu être lues depuis %1 :
%2

Le programme démarre sans macros et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Vos réglages n&apos;ont pas pu être lus depuis %1 :
%2

Le programme montre à la place ce que contient le clavier et laisse le fichier tel quel.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans %1 :
%2

Les modifications seront perdues à la fermeture du programme.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatique)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Lancer</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Mise à jour du firmware</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Une version plus récente du firmware a été trouvée. Mettre à jour le firmware ?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Aucun clavier gaming détecté !</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans keymap.bin ; les modifications seront perdues à la fermeture du programme.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n touche</numerusform>
            <numerusform>%n touches</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n réglage (%1)</numerusform>
            <numerusform>%n réglages (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Reste à appliquer au clavier : %1.

Appliquer l&apos;envoie avant la fermeture du programme ; Ne pas tenir compte ferme le programme sans.</numerusform>
            <numerusform>Reste à appliquer au clavier : %1.

Appliquer les envoie avant la fermeture du programme ; Ne pas tenir compte ferme le programme sans eux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Application en cours — attendez qu&apos;elle soit terminée</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Réinitialisation en cours — attendez qu&apos;elle soit terminée</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Le profil « %1 » n&apos;est plus dans %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Le programme de mise à jour du firmware %1 est introuvable à côté du programme.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Profils automatiques</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Reste à appliquer au clavier : %1.

Appliquer l&apos;envoie, puis ferme la fenêtre ; Ne pas tenir compte ferme la fenêtre et l&apos;abandonne.</numerusform>
            <numerusform>Reste à appliquer au clavier : %1.

Appliquer les envoie, puis ferme la fenêtre ; Ne pas tenir compte ferme la fenêtre et les abandonne.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profil : %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>Le clavier a maintenant le profil %1.</translation>
    </message>
</context>
</TS>
