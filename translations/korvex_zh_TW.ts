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
