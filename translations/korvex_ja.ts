<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>見つかりません</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>デスクトップ：%1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>デスクトップ：%1 — 前面のウィンドウを追跡中</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>デスクトップ：%1 — 追跡していません（自動プロファイルはオフ）</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>前面：なし</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>前面：%1（無視：%2）</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>前面：%1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>今のプロファイルのままにする</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>手動で選んだプロファイルに戻す</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>プロファイル %1 にする</translation>
    </message>
    <message>
        <source>on</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>一時停止中</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>手動で固定中</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>待機中：変更がプロファイルに保存されていません</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>%1 秒間一時停止中（30 秒間に 5 回を超える切り替え）</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>%1 秒間一時停止中</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>追跡していません：%1</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>プログラムはすでに実行中です。</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>サイドワインダー</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトラム</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>レインドロップ</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>ボルテックス</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>スポットライト</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>レーダー</translation>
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
        <translation>検索</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>ファイル名を指定して実行</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>前へ</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>停止/再生</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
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
        <translation>ミュート</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>ショートカット</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>ウィンドウ</translation>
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
        <translation>コンピューター</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>タスクマネージャー</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>マクロ %1 を再生</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>マクロを再生</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>工場出荷時のまま</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>%1 を送信</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>%1 を再生</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>%1 を起動</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>%1 を開く</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>サブ項目を選択してください</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>単一/組み合わせ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>詳細</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>サウンド再生</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>プログラム起動</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>ファイルを開く</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>フォルダーを開く</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>記録停止</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>マクロ管理</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>マクロを選択</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>キーシーケンス</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>キー間の
遅延を
記録</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>記録するマクロを選択してください
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>削除するマクロを選択してください
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>選択中の遅延を編集してください
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>マクロがいっぱいです：入りきらないイベントは省かれました。
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>同じ名前のマクロがすでにあります。</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>削除してよろしいですか？</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>トレイに最小化</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>エフェクト</translation>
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
        <translation>マクロ管理</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>カラー 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>カラー 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>カラー 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>カラー 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>カラー 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>カラー 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>カラー 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>マルチカラー</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>ゲームモード オン</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>ゲームモード オフ</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>ゲームモード</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win ロック オン</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win ロック オフ</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>応答時間の設定</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>暗い</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>明るい</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>遅い</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>速い</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Win ロック</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>バージョン 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>キーをクリックすると新しい機能を割り当てられます。   DIY エフェクト：DIY に切り替えてキーをクリックすると色を付けられます。</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>割り当てを変えたキー、またはマウスの下のキー</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY：色を付けているキー</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>変更は「適用」を押すとキーボードに送られます。</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>工場出荷時の設定に戻しますか？</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>エフェクトを選ぶ</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>ゲームモードと Win ロックを選ぶ</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>応答時間を選ぶ</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>レポートレートを選ぶ</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>適用中…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>工場出荷時の設定に戻しています…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>適用中  ·  ステップ %1/%2：%3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>工場出荷時の設定に戻しています  ·  ステップ %1/%2：%3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>キーボード接続中</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>ファームウェア %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>プロファイル %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>未適用の変更あり</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>自動プロファイル %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>キーボードの一部を読み取れませんでした — ここをクリックすると読み直します</translation>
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
        <translation>OpenRGB クライアントからのライティング</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>OpenRGB クライアント %1 からのライティング</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY カラー</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>ゲームモード</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win ロック</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>カラー</translation>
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
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>空のため読み込めません：%1。「保存」でプロファイルを埋められます。
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>まだプロファイルがありません。「新規」をクリックすると現在の設定をプロファイルとして残せます。</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>名前をダブルクリックすると名前を変更できます。
リストを右クリックするとほかの操作があります。</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>コピーするプロファイルを選択してください
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>保存するプロファイルを選択してください
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>開くプロファイルを選択してください
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>読み込み</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>削除するプロファイルを選択してください
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>選択したプロファイルを削除しますか？</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>このプロファイルのキーはプログラムを起動したりファイルを開いたりします：</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>プロファイル %1 を読み込みますか？</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>プロファイル %1 を %2 で置き換えますか？</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin ファイル (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>プロファイルは最大 6 個までです
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>プロファイルを 1 つは残してください
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失敗しました</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>新しいプロファイル</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>%1 を読み込むと、どのプロファイルにも保存されていない変更が置き換えられます。

「保存」で先に %2 に保存し、「変更を破棄」でそれらを捨てて %1 を読み込みます。</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Zerkal について</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>エフェクト</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>カラー</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>ゲームモード</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>レポートレート</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>応答時間</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>キー有効ビット</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>マクロスロット</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>DIY テーブル</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>トレイがありません：Korvex は隠れる代わりに最小化します。トレイアイコンを使うには GNOME の AppIndicator 拡張機能をオンにしてください。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>トレイがありません：Korvex は隠れる代わりに最小化します。トレイアイコンを使うにはパネルに「システムトレイ」ウィジェットを追加してください。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>トレイがありません：Korvex は隠れる代わりに最小化します。トレイアイコンを使うにはシステムトレイのあるパネルを実行してください。</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>ここにはトレイがなく、sway はウィンドウを最小化しません。「閉じる」と最小化ボタンでは Korvex は開いたままです。トレイアイコンには swaybar のトレイか waybar の tray モジュールを使ってください。</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>ここにはトレイがなく、Hyprland はウィンドウを最小化しません。「閉じる」と最小化ボタンでは Korvex は開いたままです。トレイアイコンには waybar などトレイのあるバーを起動してください。</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>自動プロファイル...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>セッションと一緒に起動</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>言語は Korvex の次回起動時に切り替わります。</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>デスクトップに合わせる</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Zerkal について(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>まだプロファイルがありません</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル：%1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>自動プロファイル：%1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB SDK サーバー（ポート %1）</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB SDK サーバー</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>OpenRGB SDK サーバーを実行できません：%1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>プロファイルキー</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>プロファイルを切り替えるキーはなくなりました。</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>%1 で、どのプロファイルからでも次のプロファイルに切り替わるようになりました。</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>「適用」でキーボードに送られます。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>自動プロファイル</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>前面のアプリケーションに合わせる</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効にする</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>このアプリケーションのルールを追加</translation>
    </message>
    <message>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>アプリケーション</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>どのルールにも合わないとき：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell が拡張機能を有効にしました。</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（見つかりません）</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>プロファイル %1 にする（見つかりません）</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1（テンキー）</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1（左 Shift の横）</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>リストからキーを選択…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1：選択…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>無効にする</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>割り当てるキーを待っています</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Enter を押してから、割り当てるキーを押します</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>このキーは割り当てられません。別のキーを選んでください。</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>サウンドファイル (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3 ファイル (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt ファイル (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>フォルダーを選択</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>フォルダーを選択してください
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>パスは %1 文字あります。キーに保存できるのは最大 %2 文字です。何も変更していません。</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>現在のキー：%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>単一</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>組み合わせ</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● キーを同時に押してください（3 つまで）。</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● キーを押してください。</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>離すまで、Tab や Esc も含めてすべてのキーを受け取ります。</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>欄をクリック（または欄の中で Enter を押す）してから、キーを押してください。デスクトップが自分で使うキー（Print、Super、Alt+Tab）は届かないことがあります：それらはリストから選んでください。</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>プログラム (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>ランチャー (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>プログラム…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>次のプロファイル</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>前のプロファイル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>前に記録</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>後に記録</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>マウスボタンを挿入</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>右</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>中央</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>押す</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>離す</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>クリック</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>遅延を挿入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>マクロを選択</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>キーシーケンス</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>ループ回数</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>記録開始</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>キー間の遅延を記録</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● 挿入するキーを押してください</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● 記録中</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>「一時停止」で記録を止めます。デスクトップが使うキー（Super、Alt+Tab）は届かないことがあります。</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>このウィンドウにフォーカスがある間、キーが記録されます。デスクトップが使うキー（Super、Alt+Tab）は届かないことがあります。</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>右クリック（またはメニューキー）でほかの操作。遅延をダブルクリックすると変更できます。</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>工場出荷時設定</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>デバイス通知を登録できません</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>%1 からマクロを読み込めませんでした：
%2

マクロなしで起動し、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>%1 から設定を読み込めませんでした：
%2

代わりにキーボードの内容を表示し、ファイルはそのまま残します。</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>設定を %1 に保存できませんでした：
%2

プログラムを終了すると変更は失われます。</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自動）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>プログラム起動</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>ファームウェア更新</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>新しいバージョンのファームウェアが見つかりました。ファームウェアを更新しますか？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>ゲーミングキーボードが見つかりません！</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>設定を keymap.bin に保存できませんでした。プログラムを終了すると変更は失われます。
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 個のキー</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 個の設定（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1と%2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1がまだキーボードに適用されていません。

「適用」で終了前に送信し、「変更を破棄」で送信せずに終了します。</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>適用中です — 終わるまでお待ちください</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>リセット中です — 終わるまでお待ちください</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>プロファイル「%1」はもう %2 にありません。</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>ファームウェア更新プログラム %1 がプログラムと同じ場所に見つかりません。</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>自動プロファイル</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1がまだキーボードに適用されていません。

「適用」で送信してからウィンドウを閉じ、「変更を破棄」で変更を捨ててウィンドウを閉じます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル：%1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>キーボードのプロファイルが %1 になりました。</translation>
    </message>
</context>
</TS>
