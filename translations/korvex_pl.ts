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
