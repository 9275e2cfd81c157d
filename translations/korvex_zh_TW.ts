<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>找不到</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>桌面：%1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>桌面：%1 — 正在跟隨前景視窗</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>桌面：%1 — 未在跟隨（自動設定檔已關閉）</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>目前前景：無</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>目前前景：%1（已略過：%2）</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>目前前景：%1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>維持目前的設定檔</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>回到手動選擇的設定檔</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>使用設定檔 %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>開</translation>
    </message>
    <message>
        <source>off</source>
        <translation>關</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暫停</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>已手動保持</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>等待中：有變更未儲存到設定檔</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>已暫停 %1 秒（30 秒內切換超過五次）</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>已暫停 %1 秒</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>未在跟隨：%1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>設定檔「%1」已刪除：它的自動設定檔規則已關閉。</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>自動設定檔的設定未儲存：%1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>沒有規則 %1。</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>已有 %1 條規則。</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>規則需要一個比對對象。</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>規則需要一個設定檔。</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>規則 %1 已比對 %2。</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>沒有這條規則。</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>請指定要退回的設定檔。</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>鍵盤未接受。</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>自動設定檔已恢復切換。</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>自動設定檔正在等待：鍵盤設定中有不在任何設定檔中的變更。請將其儲存到設定檔或捨棄。</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>自動設定檔暫停一分鐘：設定檔在 30 秒內切換了五次以上。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>未切換到設定檔「%1」：%2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>程式已在執行。</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>靜態</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>觸發</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>側風</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>漩渦</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光燈</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>雷達</translation>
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
        <translation>鍵盤狀態</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>資料夾</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>通訊端</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字元裝置</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>區塊裝置</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>符號連結</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊檔案</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>不取代 %1：它是%2，不是一般檔案</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>無法讀取 %1：它是%2，不是一般檔案</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>無法寫入 %1：檔案為唯讀</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1；未做任何變更</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>不取代 %1：%2 是其他使用者的符號連結</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>無法檢查 %1：%2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>無法跟隨 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>無法寫入 %1：%2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>無法為 %1 建立暫存檔：%2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>無法設定 %1 的權限：%2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>無法將 %1 寫入磁碟：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>無法取代 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>無法開啟 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>無法移除 %1：%2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>不取代 %1：它比本程式的檔案大</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1；變更將在下次啟動時完成</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>不以%2取代 %1：該檔案已存在且不是%2（%n 位元組）；請指定新檔案，或說明要取代它</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>不使用設定檔資料夾 %1：%2 是其他使用者的符號連結</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>不儲存 %1，啟動時無法讀取它：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 大於 %2 KiB：它不是本程式的設定檔</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 不是 JSON 物件</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 不是 JSON 物件（%2）</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>不變更 %1，無法讀取它：%2；在修復或移除之前保持原樣</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>不取代 %1：儲存期間它變成了另一個檔案</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>XDG_CONFIG_HOME 和 HOME 皆未設定；沒有自動啟動資料夾</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>無法建立 %1：%2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell 不認得擴充功能「Korvex focus」（focus@korvex.org）：請安裝套件中的擴充功能，然後登出並重新登入一次，讓 Shell 找到它。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>GNOME Shell 擴充功能「Korvex focus」發生錯誤。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>GNOME Shell 擴充功能「Korvex focus」發生錯誤：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>GNOME Shell 擴充功能「Korvex focus」不支援此版本的 GNOME Shell。</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell 仍在安裝擴充功能「Korvex focus」。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>GNOME Shell 擴充功能「Korvex focus」未啟用：請按「啟用」（或在「擴充功能」中開啟它）。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>無法連上工作階段匯流排，而 GNOME 只透過它回報前景視窗。</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell 不在工作階段匯流排上。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell 在工作階段匯流排上沒有回應。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell 在工作階段匯流排上沒有回應：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>GNOME Shell 擴充功能「Korvex focus」已啟用，但沒有回應。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>無法連上工作階段匯流排，而 KWin 只透過它回報前景視窗。</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>無法將焦點物件放到工作階段匯流排上。</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>沒有可放置 KWin 指令碼的執行期資料夾（XDG_RUNTIME_DIR）。</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>無法寫入 KWin 指令碼 %1。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin 沒有載入焦點指令碼。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin 沒有載入焦點指令碼：%1。</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin 載入了焦點指令碼，但沒有執行它。</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>尚不支援此 Wayland 桌面（未命名）：它不向一般程式提供前景視窗的任何資訊，而 X11 只能看到 X11 程式的視窗。</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>尚不支援此 Wayland 桌面（%1）：它不向一般程式提供前景視窗的任何資訊，而 X11 只能看到 X11 程式的視窗。</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>找不到桌面工作階段（WAYLAND_DISPLAY 和 DISPLAY 皆未設定）。</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>在 GNOME 上，只有 Korvex 視窗能看到前景視窗（透過它的 Shell 擴充功能）；korvexctl 不能。</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>在 KDE Plasma 上，只有 Korvex 視窗能看到前景視窗（KWin 只告訴它自己的指令碼，而視窗會載入一個）；korvexctl 不能。</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>尚不支援焦點後端「%1」。</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>未設定 HYPRLAND_INSTANCE_SIGNATURE：這不像是 Hyprland 工作階段。</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>無法連上 Hyprland 的事件通訊端：%1。</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Hyprland 的請求通訊端在 %1 毫秒內沒有回應：視窗在沒有程序資訊的情況下被跟隨，因此 exe: 規則無法比對。</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland 關閉了它的事件通訊端。</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>未設定 SWAYSOCK：這不像是 sway 工作階段。</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>無法連上 sway：%1。</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>與 sway 的連線已中斷：%1。</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>無法連上 Wayland 合成器（%1）：%2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>尚不支援此 Wayland 合成器：它不提供 wlr-foreign-toplevel 協定，因此不向一般程式提供前景視窗的任何資訊。</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>與 Wayland 合成器的連線已中斷：%1。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>無法連線到 X 伺服器（未設定 DISPLAY）。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>無法連線到 X 伺服器 %1。</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>與 X 伺服器的連線已中斷。</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>無法跟隨 Hyprland：%1。</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>正在詢問 GNOME Shell 擴充功能「Korvex focus」是否已啟用。</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>正在請求 KWin 執行焦點指令碼。</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>正在向 sway 詢問前景視窗。</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell 沒有啟用該擴充功能：%1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell 還不認得擴充功能「Korvex focus」：請登出並重新登入一次，然後啟用它。</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>無法跟隨：%1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway 沒有接受請求</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway 沒有傳送視窗樹</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway 沒有接受訂閱</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway 拒絕了訂閱</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway 關閉了它</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway 傳送了不是 IPC 的內容</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway 傳送的訊息太大</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway 在 %1 毫秒內沒有回應</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>合成器關閉了連線</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>合成器不再回報它的視窗</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>媒體播放器</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一首</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一首</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>停止/播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>音量+</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>音量-</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>靜音</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快速鍵</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全選</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>視窗</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>電腦</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>工作管理員</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>播放巨集 %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>播放巨集</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>原廠預設</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>已關閉</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>傳送 %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>播放 %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>啟動 %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>開啟 %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>請選擇子項目</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>單鍵/組合鍵</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>進階</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放音效</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>開啟檔案</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>開啟資料夾</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>鍵盤未連接；沒有向它傳送任何內容。</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>仍在讀取鍵盤；沒有傳送任何內容。請稍後再試。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>鍵盤未確認寫入，因此設定未套用。請檢查傳輸線後重試。</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>鍵盤中途停止回應，因此操作未完成。請檢查傳輸線後重試。</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>鍵盤正忙於另一次套用或恢復原廠設定；沒有傳送任何內容。請在完成後重試。</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>設定中有鍵盤不認得的值：%1。</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>鍵盤已接受設定，但無法儲存：%1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>鍵盤正忙於套用或恢復原廠設定；請在完成後重試</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>啟動時無法讀取 keymap.bin；燈光未儲存：%1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>命令通道（%1）</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>事件通道（%1）</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1在 %2 上開啟</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1可以開啟</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1：偵測不到電競鍵盤！</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>找不到%1：鍵盤存在，但它的介面都不叫這個名字（korvexctl devices --report 檔案 會寫出它有哪些介面）</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%2 上的%1無法開啟（權限遭拒）：請安裝 udev 規則，見 korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1無法開啟（權限遭拒）：請安裝 udev 規則，見 korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%2 上的%1正忙：另一個程式佔用著它</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1正忙：另一個程式佔用著它</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%2 上的%1無法開啟</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1無法開啟</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>偵測不到電競鍵盤！</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>沒有索引為 %1 的按鍵。</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>所選路徑太長：一個按鍵最多只能儲存 %1 個字元。</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>鍵盤中只能儲存前 %1 個巨集；請從中選擇一個。</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>按鍵已變更，但未儲存：%1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>沒有要開啟的檔案。</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>桌面上沒有應用程式開啟 %1。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>無法啟動 %1。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 太大，不可能是啟動器。</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 不是啟動器：%2。</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 是沒有位址（URL）的連結。</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 是 %2 類型的啟動器，不會啟動任何程式。</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 無法啟動：它需要的程式（TryExec=%2）未安裝。</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 沒有 Exec 行：沒有指定要啟動的內容。</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1：它的 Exec 行 %2。</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 的 Exec 行中沒有程式。</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 無法啟動：找不到它的程式 %2。</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 需要在終端機中執行（Terminal=true），但找不到終端機：請將 TERMINAL 設為您的終端機，或安裝 xterm。</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 無法啟動：它的資料夾（Path=%2）不存在。</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>巨集管理</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>選擇巨集</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>按鍵序列</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選項</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>錄製按鍵
之間的
延遲</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>請選擇要錄製的巨集
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>請選擇要刪除的巨集
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>請編輯目前的延遲
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>巨集已滿：放不下的事件已略去。
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>已有同名的巨集。</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>確定要刪除嗎？</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>以下按鍵播放的巨集已刪除，已恢復預設：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>無法儲存按鍵指定：%1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>無法儲存巨集：%1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>巨集未變更：啟動時無法讀取 %1（%2），其中仍保存著您的巨集</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>巨集未變更：啟動時無法讀取 %1（%2），綁定到巨集的按鍵將無法保留</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>說明</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>最小化至系統匣</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>燈光</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>方向：上</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>方向：下</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>方向：右</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>方向：左</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>巨集管理</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>顏色 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>顏色 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>顏色 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>顏色 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>顏色 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>顏色 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>顏色 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>多彩</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>遊戲模式開</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>遊戲模式關</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>關</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>遊戲模式</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win 鎖定開</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win 鎖定關</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>回應時間</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>回應時間設定</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新韌體</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>亮</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>慢</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>快</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Win 鎖定</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>版本 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>按一下按鍵，為它指定新功能。   DIY 效果：切換到 DIY 後按一下按鍵即可為它上色。</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>已重新指定的按鍵，或滑鼠下方的按鍵</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY：正在上色的按鍵</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>按下「套用」後，變更才會寫入鍵盤。</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>確定要恢復原廠設定嗎？</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>原廠設定</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>選擇效果</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>選擇遊戲模式與 Win 鎖定</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>選擇回應時間</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>選擇回報率</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>正在套用…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>正在恢復原廠設定…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>正在套用  ·  第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>正在恢復原廠設定  ·  第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>鍵盤已連接</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>韌體 %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>設定檔 %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>變更尚未套用</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>自動設定檔 %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>鍵盤有一部分無法讀取 — 按一下這裡重新讀取</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation>燈光來自 OpenRGB 用戶端</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>燈光來自 OpenRGB 用戶端 %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>「%1」不是 IPv4 或 IPv6 位址</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>連接埠 %1 已被佔用</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>從 %1 到 %2 的連接埠都已被佔用</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>無法監聽：%1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY 顏色</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>遊戲模式</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 鎖定</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>回應時間</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>巨集</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>按鍵指定</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>方向</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n 個按鍵</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1、%2</translation>
    </message>
    <message numerus="yes">
        <source>%n settings (%1)</source>
        <comment>%n setting (%1)</comment>
        <translation>
            <numerusform>%n 項設定（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>尚未套用、還原時將遺失：%1。</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>空白，沒有可載入的內容：%1。「儲存」可填入設定檔。
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>還沒有設定檔。按「新增」即可把目前的設定保留為設定檔。</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>按兩下名稱即可重新命名。
在清單上按右鍵可查看更多動作。</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>請選擇要複製的設定檔
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>請選擇要儲存的設定檔
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>請選擇要開啟的設定檔
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>載入</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>請選擇要刪除的設定檔
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>要刪除所選的設定檔嗎？</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>它的按鍵會啟動程式或開啟檔案：</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>要載入設定檔 %1 嗎？</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>要以 %2 取代設定檔 %1 嗎？</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin 檔案 (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>最多只能建立六個設定檔
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>請至少保留一個設定檔
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>新設定檔</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>載入 %1 會取代任何設定檔都未保存的變更。

「儲存」會先把它們存到%2；「丟棄」則不保留它們直接載入 %1。</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>沒有可保留的內容</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>設定檔「%1」</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1不存在。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1不是鍵盤設定檔：它有 %n 位元組，而設定檔有 %2 位元組（不含按鍵指定的舊設定檔為 %3 位元組）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1不是鍵盤設定檔：它有 %n 位元組或更多，而設定檔有 %2 位元組（不含按鍵指定的舊設定檔為 %3 位元組）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1是空的：只有零，沒有任何設定（舊版本就是這樣建立新設定檔的）。未載入任何內容。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>設定檔需要名稱。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>「%1」不能作為設定檔名稱。</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>設定檔名稱不能包含「/」。</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>設定檔名稱不能包含控制字元。</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>該名稱太長：設定檔名稱最多 %1 位元組，此名稱有 %2 位元組。</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>設定檔資料夾中還有 %n 個設定檔；只依名稱列出前六個。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>已有名為「%1」的設定檔。</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>設定檔資料夾中已有名為「%1」的檔案。</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>設定檔資料夾 %1 的位置上有一個不是資料夾的東西。</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>無法建立設定檔資料夾 %1：%2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>無法建立設定檔「%1」</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>未選取設定檔。</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>無法建立「%1」的副本</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>名為「%1」的檔案已存在</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>無法將「%1」重新命名為「%2」：%3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>無法刪除設定檔「%1」</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>設定檔「%1」未儲存</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>設定檔「%1」已儲存，但未匯出</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>設定檔「%1」未儲存；未匯入任何內容</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>設定檔「%1」未匯出</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>設定檔鍵正在等待：鍵盤設定中有不在任何設定檔中的變更。請將其儲存到設定檔或捨棄，隨後即會切換。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>沒有名為「%1」的設定檔。</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>不變更工作狀態：啟動時無法讀取 %1：%2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>設定檔未變更：%1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>無法儲存工作狀態，因此未做任何變更：%1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>工作狀態未儲存：%1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>未記錄已載入的設定檔：%1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>設定檔未重新命名：無法儲存引用它的設定</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>設定檔未刪除：無法儲存引用它的設定</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>沒有可切換的設定檔。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>「%1」是唯一的設定檔；沒有其他可切換的。</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 是設定檔鍵：此設定檔為它設定的動作保留在檔案中，直到關閉設定檔鍵。</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>關於 Zerkal</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>效果</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>顏色</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>遊戲模式</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>回應時間</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>按鍵指定</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>按鍵啟用位元</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>巨集槽位</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>DIY 表</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>沒有系統匣：Korvex 會最小化而不是隱藏。若要顯示系統匣圖示，請開啟 GNOME 的 AppIndicator 擴充功能。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>沒有系統匣：Korvex 會最小化而不是隱藏。若要顯示系統匣圖示，請在面板加入「系統匣」小工具。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>沒有系統匣：Korvex 會最小化而不是隱藏。若要顯示系統匣圖示，請執行有系統匣的面板。</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>這裡沒有系統匣，而且 sway 不會最小化視窗：「關閉」和最小化按鈕都會讓 Korvex 保持開啟。要顯示系統匣圖示，請使用 swaybar 的系統匣或 waybar 的 tray 模組。</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>這裡沒有系統匣，而且 Hyprland 不會最小化視窗：「關閉」和最小化按鈕都會讓 Korvex 保持開啟。要顯示系統匣圖示，請執行帶系統匣的列，例如 waybar。</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>這裡沒有系統匣，也沒有辦法還原最小化的視窗：「關閉」和最小化按鈕都會讓 Korvex 保持開啟。若要顯示系統匣圖示，請執行有系統匣的面板。</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>自動設定檔...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>隨工作階段啟動</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>語言會在 Korvex 下次啟動時變更。</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>跟隨桌面</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>關於 Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>結束</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>還沒有設定檔</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>設定檔：%1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>自動設定檔：%1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB SDK 伺服器（連接埠 %1）</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB SDK 伺服器</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>OpenRGB SDK 伺服器無法執行：%1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>設定檔按鍵</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>現在沒有按鍵切換設定檔。</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>現在在任何設定檔中按 %1 都會切換到下一個設定檔。</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>「套用」會將其傳送到鍵盤。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>自動設定檔</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>跟隨前景應用程式</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暫停</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>啟用</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>為此應用程式新增規則</translation>
    </message>
    <message>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>應用程式</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>沒有規則符合時：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell 已啟用此擴充功能。</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（不存在）</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>使用設定檔 %1（不存在）</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1（數字鍵台）</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1（左 Shift 旁）</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>按鍵指定</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>從清單選擇按鍵…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1：選擇…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>停用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>正在等待要指定的按鍵</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>按 Enter，然後按要指定的按鍵</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>無法指定此按鍵，請選擇其他按鍵。</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>音效檔案 (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3 檔案 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有檔案 (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt 檔案 (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>選擇資料夾</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>請選擇一個資料夾
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>此路徑長 %1 個字元，一個按鍵最多只能保存 %2 個。未做任何變更。</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>目前按鍵：%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>單鍵</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● 現在同時按下這些按鍵（最多三個）。</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● 現在按下該按鍵。</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>在您放開之前，所有按鍵都會被攔截，包括 Tab 和 Esc。</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>按一下欄位（或在欄位中按 Enter），然後按下按鍵。桌面自己保留的按鍵（Print、Super、Alt+Tab）可能收不到：請從清單中選擇。</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>程式 (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>啟動器 (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>程式…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>下一個設定檔</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>上一個設定檔</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>瀏覽</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>在前面錄製</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>在後面錄製</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>插入滑鼠按鍵</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>左鍵</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>右鍵</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>中鍵</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>按下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>放開</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>按一下</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>插入延遲</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>選擇巨集</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>按鍵序列</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>錄製按鍵之間的延遲</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● 請按下要插入的按鍵</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● 正在錄製</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>「暫停」會停止錄製。桌面保留的按鍵（Super、Alt+Tab）可能收不到。</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>此視窗取得焦點時才會錄製按鍵。桌面保留的按鍵（Super、Alt+Tab）可能收不到。</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>按右鍵（或選單鍵）查看更多動作。按兩下延遲即可修改。</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>原廠設定</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>無法註冊裝置通知</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>無法從 %1 讀取您的巨集：
%2

程式會在沒有巨集的情況下啟動，並保留該檔案原狀。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>無法從 %1 讀取您的設定：
%2

程式會改為顯示鍵盤中的內容，並保留該檔案原狀。</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>無法將您的設定儲存到 %1：
%2

程式結束時變更將會遺失。</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自動）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>啟動程式</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>偵測到較新版本的韌體，要更新韌體嗎？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>偵測不到電競鍵盤！</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>無法將您的設定儲存到 keymap.bin，程式結束時變更將會遺失。
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 個按鍵</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 項設定（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1和%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1尚未套用到鍵盤。

「套用」會在程式結束前傳送；「丟棄」則不傳送就結束程式。</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>仍在套用 — 請等待完成</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>仍在重設 — 請等待完成</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>設定檔「%1」已不在 %2 中。</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>在程式旁邊找不到韌體更新程式 %1。</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>自動設定檔</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1尚未套用到鍵盤。

「套用」會先傳送再關閉視窗；「丟棄」則關閉視窗並捨棄這些變更。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>設定檔：%1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>鍵盤現在使用設定檔 %1。</translation>
    </message>
</context>
</TS>
