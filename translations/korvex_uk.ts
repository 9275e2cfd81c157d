<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>не знайдено</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>Стільниця: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>Стільниця: %1 — стежить за вікном на передньому плані</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>Стільниця: %1 — не стежить (автоматичні профілі вимкнено)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>На передньому плані: нічого</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>На передньому плані: %1 (пропущено: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>На передньому плані: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>Лишатися на поточному профілі</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>Повернутися до профілю, вибраного вручну</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>Узяти профіль %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>увімкнено</translation>
    </message>
    <message>
        <source>off</source>
        <translation>вимкнено</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>призупинено</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>утримано вручну</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>очікування: зміни не збережено в профілі</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>призупинено на %1 с (понад п&apos;ять перемикань за 30 с)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>призупинено на %1 с</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>не стежать: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>Профіль «%1» видалено: його правила автоматичних профілів вимкнено.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>Налаштування автоматичних профілів не збережено: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>Правила %1 немає.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>Правил уже %1.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>Правилу потрібне те, що воно розпізнає.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>Правилу потрібен профіль.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>Правило %1 вже розпізнає %2.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>Такого правила немає.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>Укажіть профіль, до якого повертатися.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>клавіатура його не прийняла.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>Автоматичні профілі знову перемикаються.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>Автоматичні профілі чекають: у налаштуваннях клавіатури є зміни, яких немає в жодному профілі. Збережіть їх у профіль або скасуйте.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>Автоматичні профілі призупинено на хвилину: профіль змінився понад п&apos;ять разів за 30 секунд.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>Перемикання на профіль «%1» не відбулося: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>Програма вже працює.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>Статичний</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Дихання</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>Хвиля</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>Реакція</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>Бічний вітер</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>Брижі</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Спектр</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>Краплі дощу</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>Вихор</translation>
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
        <translation>стан клавіатури</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>тека</translation>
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
        <translation>символьний пристрій</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>блоковий пристрій</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>символьне посилання</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>спеціальний файл</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 не замінюється: це %2, а не звичайний файл</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>не вдається прочитати %1: це %2, а не звичайний файл</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>не вдається записати %1: файл лише для читання</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1; нічого не змінено</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 не замінюється: %2 — символьне посилання іншого користувача</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>не вдається перевірити %1: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>не вдається перейти за %1: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдається записати %1: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>не вдається створити тимчасовий файл для %1: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>не вдається встановити права доступу %1: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>не вдається скинути %1 на диск: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>не вдається замінити %1: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>не вдається відкрити %1: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>не вдається прочитати %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>не вдається видалити %1: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 не замінюється: він більший за файли цієї програми</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1; зміну буде завершено під час наступного запуску</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 не замінюється на %2: файл існує і ним не є (%n байт); укажіть новий файл або дозвольте заміну</numerusform>
            <numerusform>%1 не замінюється на %2: файл існує і ним не є (%n байти); укажіть новий файл або дозвольте заміну</numerusform>
            <numerusform>%1 не замінюється на %2: файл існує і ним не є (%n байтів); укажіть новий файл або дозвольте заміну</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>тека профілів %1 не використовується: %2 — символьне посилання іншого користувача</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 не зберігається: його не вдалося прочитати під час запуску: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 більший за %2 КіБ: це не файл налаштувань цієї програми</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 — не об&apos;єкт JSON</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 — не об&apos;єкт JSON (%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 не змінюється: його не вдалося прочитати: %2; він лишається як є, доки його не виправлять або не видалять</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 не замінюється: під час збереження він став іншим файлом</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>не задано ні XDG_CONFIG_HOME, ні HOME; немає теки автозапуску</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>не вдається створити %1: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell не знає розширення «Korvex focus» (focus@korvex.org): установіть розширення з пакунка, потім один раз вийдіть із сеансу й увійдіть знову, щоб оболонка його знайшла.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>Розширення GNOME Shell «Korvex focus» дало збій.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>Розширення GNOME Shell «Korvex focus» дало збій: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>Розширення GNOME Shell «Korvex focus» не підтримує цю версію GNOME Shell.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell ще встановлює розширення «Korvex focus».</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>Розширення GNOME Shell «Korvex focus» не ввімкнено: натисніть «Увімкнути» (або ввімкніть його в «Розширеннях»).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>Сеансова шина недоступна, а GNOME повідомляє про вікно на передньому плані лише через неї.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell немає на сеансовій шині.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell не відповідає на сеансовій шині.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell не відповідає на сеансовій шині: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>Розширення GNOME Shell «Korvex focus» увімкнено, але воно не відповідає.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>Сеансова шина недоступна, а KWin повідомляє про вікно на передньому плані лише через неї.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>Не вдається розмістити об&apos;єкт фокуса на сеансовій шині.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>Немає теки часу виконання (XDG_RUNTIME_DIR) для скрипту KWin.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>Не вдається записати скрипт KWin %1.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin не завантажив скрипт фокуса.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin не завантажив скрипт фокуса: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin завантажив скрипт фокуса, але не запустив його.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ця стільниця Wayland (без назви) поки не підтримується: вона нічого не повідомляє звичайним програмам про вікно на передньому плані, а X11 бачив би лише вікна програм X11.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>Ця стільниця Wayland (%1) поки не підтримується: вона нічого не повідомляє звичайним програмам про вікно на передньому плані, а X11 бачив би лише вікна програм X11.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>Сеанс стільниці не знайдено (не задано ні WAYLAND_DISPLAY, ні DISPLAY).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>У GNOME вікно на передньому плані бачить лише вікно Korvex (через своє розширення оболонки); korvexctl не може.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>У KDE Plasma вікно на передньому плані бачить лише вікно Korvex (KWin повідомляє його своїм скриптам, а вікно завантажує один); korvexctl не може.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>Механізм фокуса «%1» поки не підтримується.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE не задано: це не схоже на сеанс Hyprland.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Не вдається під&apos;єднатися до сокета подій Hyprland: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Сокет запитів Hyprland не відповів за %1 мс: вікна відстежуються без їхнього процесу, тому правила exe: не спрацьовують.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland закрив свій сокет подій.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK не задано: це не схоже на сеанс sway.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>Не вдається під&apos;єднатися до sway: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>З&apos;єднання зі sway втрачено: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Не вдається під&apos;єднатися до композитора Wayland (%1): %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>Цей композитор Wayland поки не підтримується: він не пропонує протоколу wlr-foreign-toplevel, тому нічого не повідомляє звичайним програмам про вікно на передньому плані.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Композитор Wayland втрачено: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>Не вдається під&apos;єднатися до X-сервера (DISPLAY не задано).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>Не вдається під&apos;єднатися до X-сервера %1.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>З&apos;єднання з X-сервером втрачено.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Не вдається стежити за Hyprland: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>Запит до GNOME Shell: чи увімкнено розширення «Korvex focus».</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>Запит до KWin на запуск скрипта фокуса.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>Запит до sway: яке вікно на передньому плані.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell не ввімкнув розширення: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell ще не знає розширення «Korvex focus»: вийдіть із сеансу й увійдіть знову, потім увімкніть його.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>не вдається стежити: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway не прийняв запити</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway не надіслав дерево вікон</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway не прийняв підписку</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway відхилив підписку</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway закрив його</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway надіслав щось, що не є IPC</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway надіслав завелике повідомлення</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway не відповів за %1 мс</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>композитор закрив з&apos;єднання</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>композитор перестав повідомляти про свої вікна</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Виконати</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Медіа</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>Медіапрогравач</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>Стоп/Відтв.</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Гучніше</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>Тихіше</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Без звуку</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Друк</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>Вікна</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Розгорнути</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Згорнути</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>Комп&apos;ютер</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>Диспетчер завдань</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>відтворює макрос %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>відтворює макрос</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>як із заводу</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>вимкнена</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>надсилає %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>відтворює %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>запускає %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>відкриває %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>Виберіть підпункт</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>Одна/Комбінація</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Макрос</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>Основне</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>Додатково</translation>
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
        <translation>Відкрити файл</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Відкрити теку</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>Клавіатуру не під&apos;єднано; їй нічого не надіслано.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>Клавіатура ще зчитується; нічого не надіслано. Спробуйте ще раз за мить.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>Клавіатура не підтвердила запис, тому налаштування не застосовано. Перевірте кабель і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>Клавіатура перестала відповідати посеред дії, тому операцію не завершено. Перевірте кабель і спробуйте ще раз.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>Клавіатура зайнята іншим застосуванням (Застосувати) або скиданням до заводських налаштувань; нічого не надіслано. Спробуйте ще раз, коли це завершиться.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>У налаштуваннях є значення, якого клавіатура не знає: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>Клавіатура прийняла налаштування, але зберегти їх не вдалося: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>клавіатура зайнята застосуванням (Застосувати) або скиданням до заводських налаштувань; спробуйте ще раз, коли це завершиться</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>Не вдалося прочитати keymap.bin під час запуску; підсвічування не збережено: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>командний канал (%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>канал подій (%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1 відкривається на %2</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1 відкривається</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: Ігрову клавіатуру не виявлено!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1 не знайдено: клавіатура є, але жоден з її інтерфейсів не має цієї назви (korvexctl devices --report ФАЙЛ записує, що в неї є)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 на %2 не можна відкрити (доступ заборонено): установіть правило udev, див. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1 не можна відкрити (доступ заборонено): установіть правило udev, див. korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%1 на %2 зайнятий: його тримає інша програма</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1 зайнятий: його тримає інша програма</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%1 на %2 не вдалося відкрити</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1 не вдалося відкрити</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Ігрову клавіатуру не виявлено!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>Клавіші з індексом %1 немає.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>Вибраний шлях задовгий: для клавіші можна зберегти щонайбільше %1 символів.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>У клавіатурі можна зберегти лише перші %1 макросів; виберіть один із них.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>Клавішу змінено, але не збережено: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>Немає файлу для відкриття.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>Жодна програма стільниці не відкрила %1.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>Не вдалося запустити %1.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не існує.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 завеликий для ярлика запуску.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 — не ярлик запуску: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 — посилання без адреси (URL).</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 — ярлик типу %2, який нічого не запускає.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 не може запуститися: потрібну програму (TryExec=%2) не встановлено.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>У %1 немає рядка Exec: запускати нічого.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: його рядок Exec %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>У рядку Exec у %1 немає програми.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 не може запуститися: його програму %2 не знайдено.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 запускається в терміналі (Terminal=true), а термінал не знайдено: укажіть свій у TERMINAL або встановіть xterm.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 не може запуститися: його тека (Path=%2) не існує.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>Зупинити запис</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Керування макросами</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Вибір макросу</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Послідовність клавіш</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>Записувати
паузи між
клавішами</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>Виберіть макрос для запису
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>Виберіть макрос для вилучення
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>Змініть вибрану затримку
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>Макрос заповнено: події, які не вмістилися, пропущено.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>Макрос із такою назвою вже є.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>Підтвердити вилучення?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>Ця клавіша відтворювала видалений макрос і повернулася до типового призначення: %1</numerusform>
            <numerusform>Ці клавіші відтворювали видалений макрос і повернулися до типового призначення: %1</numerusform>
            <numerusform>Ці клавіші відтворювали видалений макрос і повернулися до типового призначення: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>Не вдалося зберегти призначення клавіш: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>Не вдалося зберегти макроси: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>Макроси не змінено: %1 не вдалося прочитати під час запуску (%2), і в ньому досі ваші макроси</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>Макроси не змінено: %1 не вдалося прочитати під час запуску (%2), і клавіші, призначені макросам, не вдалося б зберегти</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>Згорнути до лотка</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Підсвічування</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Ефект</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>Напрямок угору</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>Напрямок униз</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>Напрямок праворуч</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>Напрямок ліворуч</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>Керування макросами</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>Колір 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>Колір 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>Колір 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>Колір 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>Колір 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>Колір 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>Колір 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>Багатобарвний</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>Ігровий режим увімкнено</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>Ігровий режим вимкнено</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>Ігровий режим</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Блокування Win увімкнено</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Блокування Win вимкнено</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>Час відгуку</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>Налаштування часу відгуку</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>Частота опитування</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашня сторінка</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>Оновити мікропрограму</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Напрямок</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Яскравість</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Темніше</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Яскравіше</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Швидкість</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Повільно</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>Швидко</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Блок. Win</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>Версія 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>Клацніть клавішу, щоб дати їй нову функцію.   Ефекти DIY: перейдіть на DIY і клацніть клавішу, щоб розфарбувати її.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>Перепризначена клавіша або клавіша під мишею</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: клавіша, яку розфарбовують</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>Зміни потрапляють до клавіатури, коли ви натискаєте «Застосувати».</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>Повернути заводські налаштування?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Заводські налаштування</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>Вибрати ефект</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>Вибрати ігровий режим і блокування Win</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>Вибрати час відгуку</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>Вибрати частоту опитування</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>Застосування…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>Відновлення заводських налаштувань…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>Застосування  ·  крок %1 з %2: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>Відновлення заводських налаштувань  ·  крок %1 з %2: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>Клавіатуру під&apos;єднано</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>мікропрограма %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>профіль %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>зміни ще не застосовано</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>автоматичні профілі %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>Частину клавіатури не вдалося прочитати — клацніть тут, щоб прочитати ще раз</translation>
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
        <translation>Підсвічування від клієнта OpenRGB</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>Підсвічування від клієнта OpenRGB %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>«%1» — не адреса IPv4 чи IPv6</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>порт %1 зайнятий</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>усі порти від %1 до %2 зайняті</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>не вдається слухати: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>ефект</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>кольори</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>кольори DIY</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>ігровий режим</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>блокування Win</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>час відгуку</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>частота опитування</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>макроси</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>призначення клавіш</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>швидкість</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>яскравість</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>колір</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>напрямок</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n клавіша</numerusform>
            <numerusform>%n клавіші</numerusform>
            <numerusform>%n клавіш</numerusform>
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
            <numerusform>%n налаштування (%1)</numerusform>
            <numerusform>%n налаштування (%1)</numerusform>
            <numerusform>%n налаштувань (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 і %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>Ще не застосовано й буде втрачено під час скидання: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>Порожній, нічого завантажувати: %1. «Зберегти» заповнює профіль.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>Профілів ще немає. Натисніть «Створити», щоб зберегти поточні налаштування як профіль.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>Подвійне клацання на назві — перейменувати.
Праве клацання по списку — інші дії.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>Виберіть профіль для копіювання
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>Виберіть профіль для збереження
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>Виберіть профіль для відкриття
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>Виберіть профіль для вилучення
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>Вилучити вибраний профіль?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>Його клавіші запускають програми або відкривають файли:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>Завантажити профіль %1?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>Замінити профіль %1 файлом %2?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>Файли bin (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>Можна створити не більше шести профілів
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>Має лишитися хоча б один профіль
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>новому профілі</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>Завантаження %1 замінить зміни, яких немає в жодному профілі.

«Зберегти» спершу збереже їх у %2; «Відхилити» завантажить %1 без них.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>нічого зберігати</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>«%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>Профіль «%1»</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 не існує.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байт, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байти, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байтів, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байт або більше, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байти або більше, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
            <numerusform>%1 — не профіль клавіатури: у ньому %n байтів або більше, а в профілі %2 байтів (%3 у старому, без призначень клавіш).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1 порожній: у ньому лише нулі, жодних налаштувань (старі версії так створювали нові профілі). Нічого не завантажено.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>Профілю потрібна назва.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>«%1» не може бути назвою профілю.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>Назва профілю не може містити «/».</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>Назва профілю не може містити керівні символи.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>Ця назва задовга: у назві профілю щонайбільше %1 байтів, а в цій %2.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>У теці профілів є ще %n файл профілю; показано лише перші шість за назвою.</numerusform>
            <numerusform>У теці профілів є ще %n файли профілів; показано лише перші шість за назвою.</numerusform>
            <numerusform>У теці профілів є ще %n файлів профілів; показано лише перші шість за назвою.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>Профіль із назвою «%1» уже є.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>У теці профілів уже є файл із назвою «%1».</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>На місці теки профілів %1 є щось, що не є текою.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>Не вдається створити теку профілів %1: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>Не вдалося створити профіль «%1»</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>Профіль не вибрано.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>Не вдалося створити копію «%1»</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>файл із назвою «%1» уже існує</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>не вдається перейменувати «%1» на «%2»: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>Не вдалося видалити профіль «%1»</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>Профіль «%1» не збережено</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>Профіль «%1» збережено, але не експортовано</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>Профіль «%1» не збережено; нічого не імпортовано</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>Профіль «%1» не експортовано</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>Клавіша профілю чекає: у налаштуваннях клавіатури є зміни, яких немає в жодному профілі. Збережіть їх у профіль або скасуйте, і перемикання відбудеться.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>Профілю з назвою «%1» немає.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>робочий стан не змінюється: %1 не вдалося прочитати під час запуску: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>Профілі не змінено: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>Не вдалося зберегти робочий стан, тому нічого не змінено: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>Робочий стан не збережено: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>Завантажений профіль не записано: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>Профіль не перейменовано: не вдалося зберегти налаштування, у яких його вказано</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>Профіль не видалено: не вдалося зберегти налаштування, у яких його вказано</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>Немає профілів, на які можна перемкнутися.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>«%1» — єдиний профіль; більше немає на що перемкнутися.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 — клавіша профілю: дія, яку їй дає цей профіль, чекає в його файлі, доки клавішу профілю не буде вимкнено.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Про Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>ефект</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>колір</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>ігровий режим</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>частота опитування</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>час відгуку</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>призначення клавіш</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>увімкнені клавіші</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>комірка макросу</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>таблиця DIY</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>Немає системного лотка: Korvex згортається, а не ховається. Щоб мати піктограму, увімкніть розширення GNOME AppIndicator.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>Немає системного лотка: Korvex згортається, а не ховається. Щоб мати піктограму, додайте на панель віджет «Системний лоток».</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>Немає системного лотка: Korvex згортається, а не ховається. Щоб мати піктограму, запустіть панель із системним лотком.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>Тут немає області сповіщень, а sway не згортає вікна: «Закрити» й кнопка згортання залишають Korvex відкритим. Для значка в треї використовуйте трей swaybar або модуль tray у waybar.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>Тут немає області сповіщень, а Hyprland не згортає вікна: «Закрити» й кнопка згортання залишають Korvex відкритим. Для значка в треї запустіть панель із треєм, наприклад waybar.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>Тут немає області сповіщень, і ніщо тут не поверне згорнуте вікно: «Закрити» й кнопка згортання залишають Korvex відкритим. Щоб мати піктограму, запустіть панель із системним лотком.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>Автоматичні профілі...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>Запускати разом із сеансом</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>Мова зміниться під час наступного запуску Korvex.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Про Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Вихід</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>Профілів ще немає</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Профіль: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>Автоматичні профілі: %1</translation>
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
        <translation>Сервер OpenRGB SDK не може працювати: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>Клавіша профілю</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>Тепер жодна клавіша не перемикає профілі.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>Тепер %1 перемикає на наступний профіль з будь-якого профілю.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>«Застосувати» надсилає її на клавіатуру.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>Автоматичні профілі</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>Стежити за програмою на передньому плані</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Увімкнути</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>Додати правило для цієї програми</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Програма</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Вище</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Нижче</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>Якщо жодне правило не підходить:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell увімкнув розширення.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (немає)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>Узяти профіль %1 (немає)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>Профілі</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (цифровий блок)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (біля лівого Shift)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>Призначення клавіші</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>Виберіть клавішу зі списку…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: вибрати…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Вимкнути</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Типово</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Відміна</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>Очікування клавіші для призначення</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Натисніть Enter, потім клавішу для призначення</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>Цю клавішу не можна призначити; виберіть іншу.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>Звукові файли (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>Файли mp3 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Усі файли (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>Файли txt (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>Вибір теки</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>Виберіть теку
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>Шлях має %1 символів; клавіша може зберігати не більше %2. Нічого не змінено.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>Поточна клавіша: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>Одна</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>Комбінація</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● Натисніть клавіші зараз, разом (до трьох).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● Натисніть клавішу зараз.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>Перехоплюється будь-яка клавіша, і Tab, і Esc, доки ви її не відпустите.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>Клацніть поле (або натисніть у ньому Enter), потім клавішу чи клавіші. Клавіші, які стільниця лишає собі (Print, Super, Alt+Tab), можуть не дійти: виберіть їх зі списку.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Програми (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>Засоби запуску (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>Програма…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>Наступний профіль</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>Попередній профіль</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Огляд</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>Записати перед</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>Записати після</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>Вставити кнопку миші</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>Ліва</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>Права</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>Середня</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>Натиснути</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>Відпустити</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>Клацання</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>Вставити затримку</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Вилучити</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>Вибір макросу</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>Послідовність клавіш</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>Кількість повторів</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>Почати запис</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>Записувати паузи між клавішами</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● Натисніть клавішу для вставлення</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● Триває запис</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Пауза зупиняє запис. Клавіші, які стільниця лишає собі (Super, Alt+Tab), можуть не дійти.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>Клавіші записуються, поки це вікно у фокусі. Клавіші, які стільниця лишає собі (Super, Alt+Tab), можуть не дійти.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>Праве клацання (або клавіша Menu) — інші дії. Подвійне клацання на затримці — змінити її.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>Заводські налаштування</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Профіль</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>Не вдалося підписатися на сповіщення про пристрої</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>Не вдалося прочитати макроси з %1:
%2

Програма запускається без макросів і лишає файл як є.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>Не вдалося прочитати налаштування з %1:
%2

Програма показує натомість вміст клавіатури і лишає файл як є.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>Не вдалося зберегти налаштування до %1:
%2

Зміни буде втрачено, коли програма завершить роботу.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (автоматично)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>Запуск</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>Оновлення мікропрограми</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>Знайдено новішу версію мікропрограми. Оновити мікропрограму?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Попередження</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>Ігрову клавіатуру не виявлено!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>Не вдалося зберегти налаштування до keymap.bin; зміни буде втрачено, коли програма завершить роботу.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n клавіша</numerusform>
            <numerusform>%n клавіші</numerusform>
            <numerusform>%n клавіш</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n налаштування (%1)</numerusform>
            <numerusform>%n налаштування (%1)</numerusform>
            <numerusform>%n налаштувань (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 і %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це до завершення програми; «Відхилити» завершить її без цього.</numerusform>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це до завершення програми; «Відхилити» завершить її без цього.</numerusform>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це до завершення програми; «Відхилити» завершить її без цього.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>Ще триває застосування — дочекайтеся завершення</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>Ще триває скидання — дочекайтеся завершення</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>Профілю «%1» більше немає в %2.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>Програму оновлення мікропрограми %1 не знайдено поруч із програмою.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>Автоматичні профілі</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це, потім вікно закриється; «Відхилити» закриє вікно й відкине це.</numerusform>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це, потім вікно закриється; «Відхилити» закриє вікно й відкине це.</numerusform>
            <numerusform>Ще не застосовано до клавіатури: %1.

«Застосувати» надішле це, потім вікно закриється; «Відхилити» закриє вікно й відкине це.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>Профіль: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>Тепер у клавіатурі профіль %1.</translation>
    </message>
</context>
</TS>
