<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>nessuno trovato</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Desktop: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Desktop: %1 — segue la finestra in primo piano</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Desktop: %1 — non segue nulla (i profili automatici sono disattivati)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>In primo piano: niente</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>In primo piano: %1 (ignorata: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>In primo piano: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Restare sul profilo attuale</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Tornare al profilo scelto a mano</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Usare il profilo %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>attivi</translation>
    </message>
    <message>
        <source>off</source>
        <translation>non attivi</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>in pausa</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>fissati a mano</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>in attesa: modifiche non salvate in un profilo</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>in pausa per %1 s (più di cinque cambi in 30 s)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>in pausa per %1 s</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>non segue: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Il profilo «%1» è stato eliminato: le sue regole dei profili automatici sono disattivate.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Le impostazioni dei profili automatici non sono state salvate: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Non esiste la regola %1.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Ci sono già %1 regole.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Una regola ha bisogno di qualcosa da riconoscere.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Una regola ha bisogno di un profilo.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>La regola %1 riconosce già %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Questa regola non esiste.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Indica il profilo a cui tornare.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>la tastiera non l&apos;ha accettato.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>I profili automatici cambiano di nuovo.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>I profili automatici attendono: le impostazioni della tastiera hanno modifiche che non sono in alcun profilo. Salvale in un profilo o scartale.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Profili automatici in pausa per un minuto: il profilo è cambiato più di cinque volte in 30 secondi.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Non si è passati al profilo «%1»: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Il programma è già in esecuzione.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Statico</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Respiro</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Onda</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Reattivo</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Vento laterale</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Increspatura</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spettro</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Gocce di pioggia</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Vortice</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Riflettore</translation>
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
        <translation>uno stato della tastiera</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una cartella</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>una FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>un socket</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>un dispositivo a caratteri</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>un dispositivo a blocchi</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>un collegamento simbolico</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>un file speciale</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 non viene sostituito: è %2, non un file normale</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>impossibile leggere %1: è %2, non un file normale</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>impossibile scrivere %1: il file è di sola lettura</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; non è stato modificato nulla</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 non viene sostituito: %2 è un collegamento simbolico di un altro utente</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>impossibile esaminare %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>impossibile seguire %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>impossibile creare un file temporaneo per %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>impossibile impostare i permessi di %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>impossibile scrivere %1 sul disco: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>impossibile sostituire %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>impossibile aprire %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 non viene sostituito: è più grande dei file di questo programma</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; la modifica verrà completata al prossimo avvio</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 non viene sostituito con %2: esiste e non lo è (%n byte); indica un file nuovo o chiedi di sostituirlo</numerusform>
            <numerusform>%1 non viene sostituito con %2: esiste e non lo è (%n byte); indica un file nuovo o chiedi di sostituirlo</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>la cartella dei profili %1 non viene usata: %2 è un collegamento simbolico di un altro utente</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 non viene salvato, perché non è stato possibile leggerlo all&apos;avvio: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 supera %2 KiB: non è il file delle impostazioni di questo programma</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 non è un oggetto JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 non è un oggetto JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 non viene modificato, perché non è stato possibile leggerlo: %2; resta com&apos;è finché non viene riparato o rimosso</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 non viene sostituito: è diventato un altro file durante il salvataggio</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>né XDG_CONFIG_HOME né HOME è impostato; nessuna cartella di avvio automatico</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell non conosce l&apos;estensione «Korvex focus» (focus@korvex.org): installa l&apos;estensione del pacchetto, poi esci e rientra una volta perché la shell la trovi.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>L&apos;estensione di GNOME Shell «Korvex focus» non è riuscita.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>L&apos;estensione di GNOME Shell «Korvex focus» non è riuscita: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>L&apos;estensione di GNOME Shell «Korvex focus» non supporta questa versione di GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell sta ancora installando l&apos;estensione «Korvex focus».</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>L&apos;estensione di GNOME Shell «Korvex focus» non è attivata: premi Attiva (o attivala in Estensioni).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Il bus di sessione non è raggiungibile, e GNOME comunica la finestra in primo piano solo attraverso di esso.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell non è sul bus di sessione.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell non risponde sul bus di sessione.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell non risponde sul bus di sessione: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>L&apos;estensione di GNOME Shell «Korvex focus» è attivata ma non risponde.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Il bus di sessione non è raggiungibile, e KWin comunica la finestra in primo piano solo attraverso di esso.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Impossibile mettere l&apos;oggetto del focus sul bus di sessione.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Non c&apos;è una cartella di runtime (XDG_RUNTIME_DIR) in cui mettere lo script di KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Impossibile scrivere lo script di KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin non ha caricato lo script del focus.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin non ha caricato lo script del focus: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin ha caricato lo script del focus ma non l&apos;ha eseguito.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Questo desktop Wayland (senza nome) non è ancora supportato: non dice nulla ai programmi comuni sulla finestra in primo piano, e X11 vedrebbe solo le finestre dei programmi X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Questo desktop Wayland (%1) non è ancora supportato: non dice nulla ai programmi comuni sulla finestra in primo piano, e X11 vedrebbe solo le finestre dei programmi X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Non è stata trovata alcuna sessione desktop (né WAYLAND_DISPLAY né DISPLAY è impostato).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>Su GNOME solo la finestra di Korvex vede la finestra in primo piano (tramite la sua estensione della Shell); korvexctl non può.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>Su KDE Plasma solo la finestra di Korvex vede la finestra in primo piano (KWin lo dice ai propri script, e la finestra ne carica uno); korvexctl non può.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Il backend del focus «%1» non è ancora supportato.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE non è impostato: non sembra una sessione Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Impossibile raggiungere il socket degli eventi di Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Il socket delle richieste di Hyprland non ha risposto entro %1 ms: le finestre vengono seguite senza il loro processo, quindi le regole exe: non corrispondono.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland ha chiuso il suo socket degli eventi.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK non è impostato: non sembra una sessione sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Impossibile raggiungere sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Connessione a sway persa: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Impossibile raggiungere il compositor Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Questo compositor Wayland non è ancora supportato: non offre il protocollo wlr-foreign-toplevel, quindi non dice nulla ai programmi comuni sulla finestra in primo piano.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Compositor Wayland perso: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Impossibile connettersi al server X (DISPLAY non è impostato).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Impossibile connettersi al server X %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>La connessione al server X è andata persa.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Impossibile seguire Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Si chiede a GNOME Shell se l&apos;estensione «Korvex focus» è attivata.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Si chiede a KWin di eseguire lo script del focus.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Si chiede a sway quale finestra è in primo piano.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell non ha attivato l&apos;estensione: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell non conosce ancora l&apos;estensione «Korvex focus»: esci e rientra una volta, poi attivala.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>impossibile seguirlo: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway non ha accettato le richieste</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway non ha inviato il suo albero delle finestre</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway non ha accettato l&apos;iscrizione</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway ha rifiutato l&apos;iscrizione</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway l&apos;ha chiusa</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway ha inviato qualcosa che non è IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway ha inviato un messaggio troppo grande</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway non ha risposto entro %1 ms</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>il compositor ha chiuso la connessione</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>il compositor ha smesso di comunicare le sue finestre</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Esegui</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Multimedia</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Lettore multimediale</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Precedente</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Successivo</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Stop/Riproduci</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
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
        <translation>Muto</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Scorciatoia</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Finestre</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Gestione attività</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>riproduce la macro %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>riproduce una macro</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>come di fabbrica</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>disattivato</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>invia %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>riproduce %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>avvia %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>apre %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Scegliere una voce secondaria</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Singolo/Combinato</translation>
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
        <translation>Avanzate</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Riproduci suono</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvia programma</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Apri file</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Apri cartella</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>La tastiera non è collegata; non le è stato inviato nulla.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>La tastiera è ancora in lettura; non è stato inviato nulla. Riprova tra un momento.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>La tastiera non ha confermato una scrittura, quindi le impostazioni non sono state applicate. Controlla il cavo e riprova.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>La tastiera ha smesso di rispondere a metà, quindi l&apos;operazione non è stata completata. Controlla il cavo e riprova.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>La tastiera è occupata con un altro Applica o con il ripristino delle impostazioni di fabbrica; non è stato inviato nulla. Riprova quando ha finito.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>Le impostazioni contengono un valore che la tastiera non conosce: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>La tastiera ha accettato le impostazioni, ma non è stato possibile salvarle: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>la tastiera è occupata con Applica o con il ripristino delle impostazioni di fabbrica; riprova quando ha finito</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>Non è stato possibile leggere keymap.bin all&apos;avvio; l&apos;illuminazione non è stata salvata: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>il canale dei comandi (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>il canale degli eventi (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 si apre su %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 si apre</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Nessuna tastiera gaming rilevata!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 non è stato trovato: la tastiera c&apos;è, ma nessuna delle sue interfacce ha quel nome (korvexctl devices --report FILE scrive quello che ha)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 su %2 non può essere aperto (permesso negato): installa la regola udev, vedi korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 non può essere aperto (permesso negato): installa la regola udev, vedi korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 su %2 è occupato: un altro programma lo tiene</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 è occupato: un altro programma lo tiene</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>non è stato possibile aprire %1 su %2</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>non è stato possibile aprire %1</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nessuna tastiera gaming rilevata!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Non esiste un tasto con indice %1.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Il percorso scelto è troppo lungo: per un tasto si possono memorizzare al massimo %1 caratteri.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>Solo le prime %1 macro possono essere memorizzate nella tastiera; scegline una.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Il tasto è stato modificato ma non salvato: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Non c&apos;è alcun file da aprire.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Nessuna applicazione del desktop ha aperto %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Non è stato possibile avviare %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 è troppo grande per essere un avviatore.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 non è un avviatore: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 è un collegamento senza indirizzo (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 è un avviatore di tipo %2, che non avvia nulla.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 non può avviarsi: il programma necessario (TryExec=%2) non è installato.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 non ha una riga Exec: non indica nulla da avviare.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: la sua riga Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 non ha alcun programma nella sua riga Exec.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 non può avviarsi: il suo programma %2 non è stato trovato.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 viene eseguito in un terminale (Terminal=true) e non ne è stato trovato nessuno: imposta TERMINAL sul tuo o installa xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 non può avviarsi: la sua cartella (Path=%2) non esiste.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Ferma registrazione</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestione macro</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Scegli macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sequenza di tasti</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Registra
ritardi tra
i tasti</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Scegliere una macro da registrare
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Scegliere una macro da eliminare
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Modificare il ritardo selezionato
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>La macro è piena: gli eventi che non entravano sono stati esclusi.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Esiste già una macro con questo nome.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Confermare l&apos;eliminazione?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Questo tasto riproduceva una macro eliminata ed è tornato al predefinito: %1</numerusform>
            <numerusform>Questi tasti riproducevano una macro eliminata e sono tornati al predefinito: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Non è stato possibile salvare le assegnazioni dei tasti: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Non è stato possibile salvare le macro: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Le macro non sono state modificate: non è stato possibile leggere %1 all&apos;avvio (%2) e contiene ancora le tue macro</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Le macro non sono state modificate: non è stato possibile leggere %1 all&apos;avvio (%2) e i tasti legati a macro non si potrebbero conservare</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Riduci nell&apos;area di notifica</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Illuminazione</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Direzione su</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Direzione giù</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Direzione destra</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Direzione sinistra</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Gestione macro</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Colore 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Colore 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Colore 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Colore 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Colore 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Colore 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Colore 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Multicolore</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Modalità gioco attiva</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Modalità gioco non attiva</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Modalità gioco</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Blocco Win attivo</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Blocco Win non attivo</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Tempo di risposta</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Impostazione del tempo di risposta</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Frequenza di polling</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Aggiorna firmware</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direzione</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Chiaro</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocità</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Lento</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Veloce</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Blocco Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Versione 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Fare clic su un tasto per dargli una nuova funzione.   Effetti DIY: passare a DIY e fare clic su un tasto per colorarlo.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Tasto riassegnato, o il tasto sotto il mouse</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: il tasto che si sta colorando</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Le modifiche arrivano alla tastiera quando si preme Applica.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Tornare alle impostazioni di fabbrica?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Scegli l&apos;effetto</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Scegli modalità gioco e blocco Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Scegli il tempo di risposta</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Scegli la frequenza di polling</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Applicazione in corso…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Ripristino delle impostazioni di fabbrica…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Applicazione  ·  passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Ripristino delle impostazioni di fabbrica  ·  passo %1 di %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Tastiera collegata</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>firmware %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>profilo %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>modifiche non ancora applicate</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>profili automatici %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Non è stato possibile leggere una parte della tastiera — fare clic qui per rileggerla</translation>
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
        <translation>Illuminazione da un client OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Illuminazione dal client OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>«%1» non è un indirizzo IPv4 o IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>la porta %1 è occupata</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>tutte le porte da %1 a %2 sono occupate</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>impossibile mettersi in ascolto: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>effetto</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>colori</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>colori DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>modalità gioco</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>blocco Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>tempo di risposta</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>frequenza di polling</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>macro</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>assegnazione dei tasti</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>velocità</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>luminosità</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>colore</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direzione</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n tasto</numerusform>
            <numerusform>%n tasti</numerusform>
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
            <numerusform>%n impostazione (%1)</numerusform>
            <numerusform>%n impostazioni (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 e %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Non ancora applicato e perso con il ripristino: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Vuoto, niente da caricare: %1. Salva riempie un profilo.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Ancora nessun profilo. Fare clic su Nuovo per tenere le impostazioni attuali come profilo.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Doppio clic su un nome per rinominarlo.
Clic destro sull&apos;elenco per altre opzioni.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Scegliere un profilo da copiare
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Scegliere un profilo da salvare
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Scegliere un profilo da aprire
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Scegliere un profilo da eliminare
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Eliminare il profilo selezionato?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>I suoi tasti avviano programmi o aprono file:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Caricare il profilo %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Sostituire il profilo %1 con %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>File bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Si possono creare al massimo sei profili
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Deve restare almeno un profilo
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>un nuovo profilo</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Caricare %1 sostituisce modifiche che nessun profilo conserva.

Salva le conserva prima in %2; Scarta carica %1 senza di esse.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>niente da conservare</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Il profilo «%1»</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 non esiste.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 non è un profilo della tastiera: contiene %n byte, mentre un profilo ne contiene %2 (%3 in uno vecchio senza assegnazioni dei tasti).</numerusform>
            <numerusform>%1 non è un profilo della tastiera: contiene %n byte, mentre un profilo ne contiene %2 (%3 in uno vecchio senza assegnazioni dei tasti).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 non è un profilo della tastiera: contiene %n byte o più, mentre un profilo ne contiene %2 (%3 in uno vecchio senza assegnazioni dei tasti).</numerusform>
            <numerusform>%1 non è un profilo della tastiera: contiene %n byte o più, mentre un profilo ne contiene %2 (%3 in uno vecchio senza assegnazioni dei tasti).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 è vuoto: contiene solo zeri, nessuna impostazione (le versioni precedenti creavano così i nuovi profili). Non è stato caricato nulla.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Un profilo ha bisogno di un nome.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>«%1» non può essere un nome di profilo.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Un nome di profilo non può contenere «/».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Un nome di profilo non può contenere caratteri di controllo.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Questo nome è troppo lungo: un nome di profilo ha al massimo %1 byte, questo ne ha %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>La cartella dei profili contiene %n altro file di profilo; sono elencati solo i primi sei per nome.</numerusform>
            <numerusform>La cartella dei profili contiene altri %n file di profilo; sono elencati solo i primi sei per nome.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Esiste già un profilo chiamato «%1».</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>La cartella dei profili contiene già un file chiamato «%1».</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>Al posto della cartella dei profili %1 c&apos;è qualcosa che non è una cartella.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Impossibile creare la cartella dei profili %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Non è stato possibile creare il profilo «%1»</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Nessun profilo selezionato.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Non è stato possibile creare la copia di «%1»</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>esiste già un file chiamato «%1»</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>impossibile rinominare «%1» in «%2»: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Non è stato possibile eliminare il profilo «%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Il profilo «%1» non è stato salvato</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Il profilo «%1» è stato salvato, ma non esportato</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Il profilo «%1» non è stato salvato; non è stato importato nulla</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Il profilo «%1» non è stato esportato</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Il tasto profilo attende: le impostazioni della tastiera hanno modifiche che non sono in alcun profilo. Salvale in un profilo o scartale, e il cambio seguirà.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Non esiste un profilo chiamato «%1».</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>lo stato di lavoro non viene modificato: non è stato possibile leggere %1 all&apos;avvio: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>I profili non sono stati modificati: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Non è stato possibile salvare lo stato di lavoro, quindi non è stato modificato nulla: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Lo stato di lavoro non è stato salvato: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Il profilo caricato non è stato registrato: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Il profilo non è stato rinominato: non è stato possibile salvare le impostazioni che lo nominano</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Il profilo non è stato eliminato: non è stato possibile salvare le impostazioni che lo nominano</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Non ci sono profili a cui passare.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>«%1» è l&apos;unico profilo; non ce n&apos;è un altro a cui passare.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 è il tasto profilo: l&apos;azione che questo profilo gli assegna attende nel suo file finché il tasto profilo non viene disattivato.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Informazioni su Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>effetto</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>colore</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>modalità gioco</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>frequenza di polling</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>tempo di risposta</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>assegnazione dei tasti</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>tasti attivi</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>slot macro</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>tabella DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Nessuna area di notifica: Korvex si riduce a icona invece di nascondersi. Per un&apos;icona, attivare l&apos;estensione AppIndicator di GNOME.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Nessuna area di notifica: Korvex si riduce a icona invece di nascondersi. Per un&apos;icona, aggiungere il widget Vassoio di sistema a un pannello.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Nessuna area di notifica: Korvex si riduce a icona invece di nascondersi. Per un&apos;icona, avviare un pannello con area di notifica.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Qui non c&apos;è un vassoio e sway non riduce a icona nessuna finestra: Chiudi e il pulsante di riduzione lasciano Korvex aperto. Per un&apos;icona nel vassoio, usa il vassoio di swaybar o il modulo tray di waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Qui non c&apos;è un vassoio e Hyprland non riduce a icona nessuna finestra: Chiudi e il pulsante di riduzione lasciano Korvex aperto. Per un&apos;icona nel vassoio, avvia una barra con vassoio, come waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Qui non c&apos;è un vassoio e niente qui riporta indietro una finestra ridotta a icona: Chiudi e il pulsante di riduzione lasciano Korvex aperto. Per un&apos;icona, avviare un pannello con area di notifica.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Profili automatici...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Avvia con la sessione</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>La lingua cambia al prossimo avvio di Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Come il desktop</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Informazioni su Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Ancora nessun profilo</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Profili automatici: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Server SDK OpenRGB (porta %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Server SDK OpenRGB</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>Il server SDK OpenRGB non può funzionare: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Tasto profilo</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Ora nessun tasto cambia profilo.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Ora %1 passa al profilo successivo, da qualsiasi profilo.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>«Applica» lo invia alla tastiera.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivato</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Profili automatici</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Seguire l&apos;applicazione in primo piano</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Aggiungi una regola per questa applicazione</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Applicazione</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Su</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Giù</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Se nessuna regola corrisponde:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell ha attivato l&apos;estensione.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (mancante)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Usare il profilo %1 (mancante)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (tastierino numerico)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (accanto a Maiusc sinistro)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Assegnazione del tasto</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Scegli un tasto dall&apos;elenco…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: scegli…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>In attesa del tasto da assegnare</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Premere Invio, poi il tasto da assegnare</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Questo tasto non si può assegnare; sceglierne un altro.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>File audio (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>File mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tutti i file (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>File txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Scegliere una cartella
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Il percorso è lungo %1 caratteri; un tasto ne può tenere al massimo %2. Non è stato cambiato nulla.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Tasto attuale: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Singolo</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Combinato</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Premere ora i tasti insieme (fino a tre).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Premere ora il tasto.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Ogni tasto viene preso, anche Tab ed Esc, finché non si rilascia.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Fare clic su un campo (o premere Invio al suo interno), poi il tasto o i tasti. I tasti che il desktop tiene per sé (Stamp, Super, Alt+Tab) potrebbero non arrivare: sceglierli dall&apos;elenco.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmi (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Avviatori (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Un programma…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Profilo successivo</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Profilo precedente</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Registra prima</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Registra dopo</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Inserisci tasto del mouse</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Sinistro</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Destro</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Centrale</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Pressione</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Rilascio</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Clic</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Inserisci ritardo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Scegli macro</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Sequenza di tasti</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Numero di ripetizioni</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Registra i ritardi tra i tasti</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Premere il tasto da inserire</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Registrazione</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Pausa ferma la registrazione. I tasti che il desktop tiene per sé (Super, Alt+Tab) potrebbero non arrivare.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>I tasti vengono registrati finché questa finestra ha il focus. I tasti che il desktop tiene per sé (Super, Alt+Tab) potrebbero non arrivare.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Clic destro (o il tasto Menu) per altre opzioni. Doppio clic su un ritardo per cambiarlo.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Impostazioni di fabbrica</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profilo</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Impossibile ricevere le notifiche dei dispositivi</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Non è stato possibile leggere le macro da %1:
%2

Il programma parte senza macro e lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Non è stato possibile leggere le impostazioni da %1:
%2

Il programma mostra invece ciò che contiene la tastiera e lascia il file com&apos;è.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Non è stato possibile salvare le impostazioni in %1:
%2

Le modifiche andranno perse alla chiusura del programma.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (automatico)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Avvia programma</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>È stata trovata una versione più recente del firmware. Aggiornare il firmware?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Attenzione</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Nessuna tastiera gaming rilevata!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Non è stato possibile salvare le impostazioni in keymap.bin; le modifiche andranno perse alla chiusura del programma.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n tasto</numerusform>
            <numerusform>%n tasti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n impostazione (%1)</numerusform>
            <numerusform>%n impostazioni (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 e %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ancora da applicare alla tastiera: %1.

Applica lo invia prima che il programma si chiuda; Scarta chiude senza inviarlo.</numerusform>
            <numerusform>Ancora da applicare alla tastiera: %1.

Applica li invia prima che il programma si chiuda; Scarta chiude senza inviarli.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Applicazione ancora in corso — attendere che finisca</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Ripristino ancora in corso — attendere che finisca</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Il profilo «%1» non è più in %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Il programma di aggiornamento del firmware %1 non è stato trovato accanto al programma.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Profili automatici</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ancora da applicare alla tastiera: %1.

Applica lo invia, poi chiude la finestra; Scarta chiude la finestra e lo elimina.</numerusform>
            <numerusform>Ancora da applicare alla tastiera: %1.

Applica li invia, poi chiude la finestra; Scarta chiude la finestra e li elimina.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Profilo: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>La tastiera ha ora il profilo %1.</translation>
    </message>
</context>
</TS>
