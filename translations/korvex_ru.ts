<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>не найдено</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Рабочий стол: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Рабочий стол: %1 — следит за окном на переднем плане</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Рабочий стол: %1 — не следит (автоматические профили выключены)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>На переднем плане: ничего</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>На переднем плане: %1 (пропущено: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>На переднем плане: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Оставаться на текущем профиле</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Вернуться к профилю, выбранному вручную</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Взять профиль %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>включены</translation>
    </message>
    <message>
        <source>off</source>
        <translation>выключены</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>на паузе</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>удержаны вручную</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>ожидание: изменения не сохранены в профиле</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>на паузе %1 с (больше пяти переключений за 30 с)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>на паузе %1 с</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>не следят: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Профиль «%1» удалён: его правила автоматических профилей отключены.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Настройки автоматических профилей не сохранены: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Правила %1 нет.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Правил уже %1.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Правилу нужно то, что оно узнаёт.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Правилу нужен профиль.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>Правило %1 уже узнаёт %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Такого правила нет.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Укажите профиль, к которому возвращаться.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>клавиатура его не приняла.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Автоматические профили снова переключаются.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Автоматические профили ждут: в настройках клавиатуры есть изменения, которых нет ни в одном профиле. Сохраните их в профиль или отмените.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Автоматические профили приостановлены на минуту: профиль сменился более пяти раз за 30 секунд.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Переключения на профиль «%1» не было: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Программа уже запущена.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Статичный</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дыхание</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Волна</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакция</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Боковой ветер</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Рябь</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Капли дождя</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Вихрь</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Прожектор</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>Радар</translation>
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
        <translation>состояние клавиатуры</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>папка</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>сокет</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>символьное устройство</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блочное устройство</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символическая ссылка</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>специальный файл</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 не заменяется: это %2, а не обычный файл</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>не удаётся прочитать %1: это %2, а не обычный файл</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>не удаётся записать %1: файл только для чтения</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; ничего не изменено</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 не заменяется: %2 — символическая ссылка другого пользователя</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не удаётся проверить %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>не удаётся перейти по %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удаётся записать %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>не удаётся создать временный файл для %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>не удаётся задать права доступа %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>не удаётся сбросить %1 на диск: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не удаётся заменить %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не удаётся открыть %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не удаётся прочитать %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>не удаётся удалить %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 не заменяется: он больше файлов этой программы</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; изменение будет завершено при следующем запуске</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 не заменяется на %2: файл существует и им не является (%n байт); укажите новый файл или разрешите замену</numerusform>
            <numerusform>%1 не заменяется на %2: файл существует и им не является (%n байта); укажите новый файл или разрешите замену</numerusform>
            <numerusform>%1 не заменяется на %2: файл существует и им не является (%n байт); укажите новый файл или разрешите замену</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>папка профилей %1 не используется: %2 — символическая ссылка другого пользователя</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 не сохраняется: его не удалось прочитать при запуске: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 больше %2 КиБ: это не файл настроек этой программы</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 — не объект JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 — не объект JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 не изменяется: его не удалось прочитать: %2; он остаётся как есть, пока его не исправят или не удалят</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 не заменяется: во время сохранения он стал другим файлом</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>не задан ни XDG_CONFIG_HOME, ни HOME; нет папки автозапуска</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не удаётся создать %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell не знает расширение «Korvex focus» (focus@korvex.org): установите расширение из пакета, затем один раз выйдите из сеанса и войдите снова, чтобы оболочка его нашла.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>Расширение GNOME Shell «Korvex focus» дало сбой.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>Расширение GNOME Shell «Korvex focus» дало сбой: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>Расширение GNOME Shell «Korvex focus» не поддерживает эту версию GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell ещё устанавливает расширение «Korvex focus».</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>Расширение GNOME Shell «Korvex focus» не включено: нажмите «Включить» (или включите его в «Расширениях»).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Сеансовая шина недоступна, а GNOME сообщает об окне на переднем плане только через неё.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell нет на сеансовой шине.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell не отвечает на сеансовой шине.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell не отвечает на сеансовой шине: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>Расширение GNOME Shell «Korvex focus» включено, но не отвечает.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Сеансовая шина недоступна, а KWin сообщает об окне на переднем плане только через неё.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Не удаётся разместить объект фокуса на сеансовой шине.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Нет папки времени выполнения (XDG_RUNTIME_DIR) для скрипта KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Не удаётся записать скрипт KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin не загрузил скрипт фокуса.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin не загрузил скрипт фокуса: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin загрузил скрипт фокуса, но не запустил его.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Этот рабочий стол Wayland (без имени) пока не поддерживается: он ничего не сообщает обычным программам об окне на переднем плане, а X11 видел бы только окна программ X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Этот рабочий стол Wayland (%1) пока не поддерживается: он ничего не сообщает обычным программам об окне на переднем плане, а X11 видел бы только окна программ X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Сеанс рабочего стола не найден (не задан ни WAYLAND_DISPLAY, ни DISPLAY).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>В GNOME окно на переднем плане видит только окно Korvex (через своё расширение оболочки); korvexctl не может.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>В KDE Plasma окно на переднем плане видит только окно Korvex (KWin сообщает его своим скриптам, а окно загружает один); korvexctl не может.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Механизм фокуса «%1» пока не поддерживается.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE не задан: это не похоже на сеанс Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Не удаётся подключиться к сокету событий Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Сокет запросов Hyprland не ответил за %1 мс: окна отслеживаются без их процесса, поэтому правила exe: не срабатывают.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland закрыл свой сокет событий.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK не задан: это не похоже на сеанс sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Не удаётся подключиться к sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>Соединение с sway потеряно: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Не удаётся подключиться к композитору Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Этот композитор Wayland пока не поддерживается: он не предлагает протокол wlr-foreign-toplevel и поэтому ничего не сообщает обычным программам об окне на переднем плане.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Композитор Wayland потерян: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Не удаётся подключиться к X-серверу (DISPLAY не задан).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Не удаётся подключиться к X-серверу %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>Соединение с X-сервером потеряно.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Не удаётся следить за Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Запрос к GNOME Shell: включено ли расширение «Korvex focus».</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Запрос к KWin на запуск скрипта фокуса.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Запрос к sway: какое окно на переднем плане.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell не включил расширение: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell ещё не знает расширение «Korvex focus»: выйдите из сеанса и войдите снова, затем включите его.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>не удаётся следить: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway не принял запросы</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway не прислал дерево окон</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway не принял подписку</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway отклонил подписку</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway закрыл его</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway прислал что-то, что не является IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway прислал слишком большое сообщение</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway не ответил за %1 мс</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>композитор закрыл соединение</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>композитор перестал сообщать о своих окнах</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Выполнить</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медиа</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Медиаплеер</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Вперёд</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Стоп/Воспр.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Громче</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Тише</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звука</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Сочетание</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Окна</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Развернуть</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Свернуть</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Компьютер</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Диспетчер задач</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>воспроизводит макрос %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>воспроизводит макрос</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>как с завода</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>отключена</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>отправляет %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>воспроизводит %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>запускает %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>открывает %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Выберите подпункт</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Одна/Сочетание</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основное</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Дополнительно</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Открыть файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Клавиатура не подключена; ей ничего не отправлено.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Клавиатура ещё читается; ничего не отправлено. Попробуйте снова через мгновение.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Клавиатура не подтвердила запись, поэтому настройки не применены. Проверьте кабель и попробуйте снова.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Клавиатура перестала отвечать на полпути, поэтому операция не завершена. Проверьте кабель и попробуйте снова.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Клавиатура занята другим применением (Применить) или сбросом к заводским настройкам; ничего не отправлено. Попробуйте снова, когда это закончится.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>В настройках есть значение, которого клавиатура не знает: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Клавиатура приняла настройки, но сохранить их не удалось: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>клавиатура занята применением (Применить) или сбросом к заводским настройкам; попробуйте снова, когда это закончится</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>Не удалось прочитать keymap.bin при запуске; подсветка не сохранена: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>командный канал (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>канал событий (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 открывается на %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 открывается</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Игровая клавиатура не найдена!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 не найден: клавиатура есть, но ни один из её интерфейсов не носит это имя (korvexctl devices --report ФАЙЛ записывает, что у неё есть)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 на %2 нельзя открыть (доступ запрещён): установите правило udev, см. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 нельзя открыть (доступ запрещён): установите правило udev, см. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 на %2 занят: его держит другая программа</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 занят: его держит другая программа</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 на %2 не удалось открыть</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 не удалось открыть</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Игровая клавиатура не найдена!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Клавиши с индексом %1 нет.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Выбранный путь слишком длинный: для клавиши можно сохранить не более %1 символов.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>В клавиатуре можно сохранить только первые %1 макросов; выберите один из них.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Клавиша изменена, но не сохранена: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Нет файла для открытия.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Ни одно приложение рабочего стола не открыло %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Не удалось запустить %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 слишком велик для ярлыка запуска.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 — не ярлык запуска: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 — ссылка без адреса (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 — ярлык типа %2, который ничего не запускает.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 не может запуститься: нужная программа (TryExec=%2) не установлена.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>У %1 нет строки Exec: запускать нечего.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: его строка Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>В строке Exec у %1 нет программы.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 не может запуститься: его программа %2 не найдена.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 запускается в терминале (Terminal=true), а терминал не найден: укажите свой в TERMINAL или установите xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 не может запуститься: его папка (Path=%2) не существует.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Менеджер макросов</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Выбор макроса</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Последовательность клавиш</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Записывать
паузы между
клавишами</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Выберите макрос для записи
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Выберите макрос для удаления
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Измените выбранную задержку
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>Макрос заполнен: не поместившиеся события пропущены.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Макрос с таким именем уже есть.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Подтвердить удаление?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Эта клавиша воспроизводила удалённый макрос и вернулась к назначению по умолчанию: %1</numerusform>
            <numerusform>Эти клавиши воспроизводили удалённый макрос и вернулись к назначению по умолчанию: %1</numerusform>
            <numerusform>Эти клавиши воспроизводили удалённый макрос и вернулись к назначению по умолчанию: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Не удалось сохранить назначения клавиш: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Не удалось сохранить макросы: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Макросы не изменены: %1 не удалось прочитать при запуске (%2), и в нём всё ещё ваши макросы</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Макросы не изменены: %1 не удалось прочитать при запуске (%2), и клавиши, назначенные макросам, не удалось бы сохранить</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Свернуть в трей</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Направление вверх</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Направление вниз</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Направление вправо</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Направление влево</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Менеджер макросов</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Цвет 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Цвет 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Цвет 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Цвет 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Цвет 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Цвет 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Цвет 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Многоцветный</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Игровой режим включён</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Игровой режим выключен</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Выкл</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Игровой режим</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Блокировка Win включена</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Блокировка Win выключена</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Время отклика</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Настройка времени отклика</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Частота опроса</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сброс</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Обновить прошивку</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Направление</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темнее</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Ярче</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Медленно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Быстро</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Блок. Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Версия 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Нажмите на клавишу, чтобы назначить ей новую функцию.   Эффекты DIY: переключитесь на DIY и нажмите на клавишу, чтобы её раскрасить.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Переназначенная клавиша или клавиша под мышью</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: раскрашиваемая клавиша</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Изменения попадают в клавиатуру, когда вы нажимаете «Применить».</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Вернуть заводские настройки?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Выбрать эффект</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Выбрать игровой режим и блокировку Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Выбрать время отклика</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Выбрать частоту опроса</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Применение…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Восстановление заводских настроек…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Применение  ·  шаг %1 из %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Восстановление заводских настроек  ·  шаг %1 из %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Клавиатура подключена</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>прошивка %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>профиль %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>изменения ещё не применены</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>автоматические профили %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Часть клавиатуры не удалось прочитать — нажмите здесь, чтобы прочитать снова</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 мс</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Гц</translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation>Подсветка от клиента OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Подсветка от клиента OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>«%1» — не адрес IPv4 или IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>порт %1 занят</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>все порты с %1 по %2 заняты</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>не удаётся слушать: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>эффект</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>цвета</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>цвета DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>игровой режим</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>блокировка Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>время отклика</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>частота опроса</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>макросы</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>назначения клавиш</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>скорость</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>яркость</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>направление</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n клавиша</numerusform>
            <numerusform>%n клавиши</numerusform>
            <numerusform>%n клавиш</numerusform>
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
            <numerusform>%n настройка (%1)</numerusform>
            <numerusform>%n настройки (%1)</numerusform>
            <numerusform>%n настроек (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 и %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Ещё не применено и будет потеряно при сбросе: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Пустой, загружать нечего: %1. «Сохранить» заполняет профиль.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Профилей пока нет. Нажмите «Создать», чтобы сохранить текущие настройки как профиль.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Двойной щелчок по имени — переименовать.
Правый щелчок по списку — другие действия.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Выберите профиль для копирования
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Выберите профиль для сохранения
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Выберите профиль для открытия
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Выберите профиль для удаления
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Удалить выбранный профиль?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Его клавиши запускают программы или открывают файлы:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Загрузить профиль %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Заменить профиль %1 файлом %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Файлы bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Можно создать не больше шести профилей
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Должен остаться хотя бы один профиль
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>новом профиле</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Загрузка %1 заменит изменения, которых нет ни в одном профиле.

«Сохранить» сначала сохранит их в %2; «Отклонить» загрузит %1 без них.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>нечего сохранять</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Профиль «%1»</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не существует.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байт, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байта, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байт, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байт или больше, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байта или больше, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
            <numerusform>%1 — не профиль клавиатуры: в нём %n байт или больше, а в профиле %2 байт (%3 в старом, без назначений клавиш).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 пуст: в нём только нули, никаких настроек (старые версии так создавали новые профили). Ничего не загружено.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Профилю нужно имя.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>«%1» не может быть именем профиля.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Имя профиля не может содержать «/».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Имя профиля не может содержать управляющие символы.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Это имя слишком длинное: в имени профиля не больше %1 байт, а в этом %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>В папке профилей есть ещё %n файл профиля; показаны только первые шесть по имени.</numerusform>
            <numerusform>В папке профилей есть ещё %n файла профилей; показаны только первые шесть по имени.</numerusform>
            <numerusform>В папке профилей есть ещё %n файлов профилей; показаны только первые шесть по имени.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Профиль с именем «%1» уже есть.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>В папке профилей уже есть файл с именем «%1».</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>На месте папки профилей %1 находится что-то, что не является папкой.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Не удаётся создать папку профилей %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Не удалось создать профиль «%1»</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Профиль не выбран.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Не удалось создать копию «%1»</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>файл с именем «%1» уже существует</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>не удаётся переименовать «%1» в «%2»: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Не удалось удалить профиль «%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Профиль «%1» не сохранён</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Профиль «%1» сохранён, но не экспортирован</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Профиль «%1» не сохранён; ничего не импортировано</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Профиль «%1» не экспортирован</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Клавиша профиля ждёт: в настройках клавиатуры есть изменения, которых нет ни в одном профиле. Сохраните их в профиль или отмените, и переключение последует.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Профиля с именем «%1» нет.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>рабочее состояние не изменяется: %1 не удалось прочитать при запуске: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Профили не изменены: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Не удалось сохранить рабочее состояние, поэтому ничего не изменено: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Рабочее состояние не сохранено: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Загруженный профиль не записан: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Профиль не переименован: не удалось сохранить настройки, в которых он указан</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Профиль не удалён: не удалось сохранить настройки, в которых он указан</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Нет профилей, на которые можно переключиться.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>«%1» — единственный профиль; переключиться больше не на что.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 — клавиша профиля: действие, которое ей даёт этот профиль, ждёт в его файле, пока клавиша профиля не будет отключена.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>О программе Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>эффект</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>цвет</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>игровой режим</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>частота опроса</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>время отклика</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>назначения клавиш</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>включённые клавиши</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>ячейка макроса</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>таблица DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Нет системного трея: Korvex сворачивается, а не прячется. Чтобы был значок, включите расширение GNOME AppIndicator.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Нет системного трея: Korvex сворачивается, а не прячется. Чтобы был значок, добавьте на панель виджет «Системный лоток».</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Нет системного трея: Korvex сворачивается, а не прячется. Чтобы был значок, запустите панель с системным треем.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Здесь нет области уведомлений, а sway не сворачивает окна: «Закрыть» и кнопка сворачивания оставляют Korvex открытым. Для значка в трее используйте трей swaybar или модуль tray в waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Здесь нет области уведомлений, а Hyprland не сворачивает окна: «Закрыть» и кнопка сворачивания оставляют Korvex открытым. Для значка в трее запустите панель с треем, например waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Здесь нет области уведомлений, и ничто здесь не вернёт свёрнутое окно: «Закрыть» и кнопка сворачивания оставляют Korvex открытым. Чтобы был значок, запустите панель с системным треем.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Автоматические профили...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Запускать вместе с сеансом</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>Язык сменится при следующем запуске Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>О программе Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Профилей пока нет</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Автоматические профили: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>Сервер OpenRGB SDK (порт %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>Сервер OpenRGB SDK</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>Сервер OpenRGB SDK не может работать: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Клавиша профиля</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Теперь ни одна клавиша не переключает профили.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Теперь %1 переключает на следующий профиль из любого профиля.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>«Применить» отправляет её на клавиатуру.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выключена</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Автоматические профили</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Следовать за приложением на переднем плане</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Добавить правило для этого приложения</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Приложение</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Если ни одно правило не подходит:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell включил расширение.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (нет)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Взять профиль %1 (нет)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Профили</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (цифровой блок)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (рядом с левым Shift)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Назначение клавиши</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Выберите клавишу из списка…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: выбрать…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Исходно</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Ожидание клавиши для назначения</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Нажмите Enter, затем клавишу для назначения</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Эту клавишу назначить нельзя; выберите другую.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Звуковые файлы (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Файлы mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Все файлы (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Файлы txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Выбор папки</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Выберите папку
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Путь длиной %1 символов; клавиша может хранить не больше %2. Ничего не изменено.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Текущая клавиша: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одна</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Сочетание</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Нажмите клавиши сейчас, вместе (до трёх).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Нажмите клавишу сейчас.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Перехватывается любая клавиша, и Tab, и Esc, пока вы её не отпустите.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Щёлкните по полю (или нажмите в нём Enter), затем нажмите клавишу или клавиши. Клавиши, которые рабочий стол оставляет себе (Print, Super, Alt+Tab), могут не дойти: выберите их из списка.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Программы (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Ярлыки запуска (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Программа…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Следующий профиль</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Предыдущий профиль</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Обзор</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Записать до</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Записать после</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Вставить кнопку мыши</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Левая</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Правая</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Нажать</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Отпустить</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Щелчок</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Вставить задержку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Выбор макроса</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Последовательность клавиш</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Число повторов</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Записывать паузы между клавишами</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Нажмите клавишу для вставки</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Идёт запись</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Пауза останавливает запись. Клавиши, которые рабочий стол оставляет себе (Super, Alt+Tab), могут не дойти.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Клавиши записываются, пока это окно в фокусе. Клавиши, которые рабочий стол оставляет себе (Super, Alt+Tab), могут не дойти.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Правый щелчок (или клавиша Menu) — другие действия. Двойной щелчок по задержке — изменить её.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Заводские настройки</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профиль</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Не удалось подписаться на уведомления об устройствах</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Не удалось прочитать макросы из %1:
%2

Программа запускается без макросов и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Не удалось прочитать настройки из %1:
%2

Программа показывает вместо них содержимое клавиатуры и оставляет файл как есть.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Не удалось сохранить настройки в %1:
%2

Изменения пропадут при закрытии программы.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (автоматически)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Обновление прошивки</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Найдена более новая версия прошивки. Обновить прошивку?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Игровая клавиатура не найдена!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Не удалось сохранить настройки в keymap.bin; изменения пропадут при закрытии программы.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n клавиша</numerusform>
            <numerusform>%n клавиши</numerusform>
            <numerusform>%n клавиш</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n настройка (%1)</numerusform>
            <numerusform>%n настройки (%1)</numerusform>
            <numerusform>%n настроек (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 и %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это до закрытия программы; «Отклонить» закроет её без этого.</numerusform>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это до закрытия программы; «Отклонить» закроет её без этого.</numerusform>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это до закрытия программы; «Отклонить» закроет её без этого.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Ещё идёт применение — дождитесь окончания</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Ещё идёт сброс — дождитесь окончания</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Профиля «%1» больше нет в %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Программа обновления прошивки %1 не найдена рядом с программой.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Автоматические профили</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это, затем окно закроется; «Отклонить» закроет окно и отбросит это.</numerusform>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это, затем окно закроется; «Отклонить» закроет окно и отбросит это.</numerusform>
            <numerusform>Ещё не применено к клавиатуре: %1.

«Применить» отправит это, затем окно закроется; «Отклонить» закроет окно и отбросит это.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Профиль: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>Теперь в клавиатуре профиль %1.</translation>
    </message>
</context>
</TS>
