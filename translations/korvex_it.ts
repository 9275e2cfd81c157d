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
