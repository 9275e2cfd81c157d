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
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>プロファイル「%1」は削除されました：その自動プロファイルのルールはオフになりました。</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>自動プロファイルの設定は保存されませんでした：%1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>ルール %1 はありません。</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>ルールはすでに %1 個あります。</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>ルールには一致させる対象が必要です。</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>ルールにはプロファイルが必要です。</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>ルール %1 はすでに %2 に一致します。</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>そのルールはありません。</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>戻るプロファイルを指定してください。</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>キーボードが受け付けませんでした。</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>自動プロファイルの切り替えを再開しました。</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>自動プロファイルは待機中です：キーボードの設定に、どのプロファイルにもない変更があります。プロファイルに保存するか破棄してください。</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>自動プロファイルを 1 分間一時停止しました：30 秒間にプロファイルが 5 回を超えて切り替わりました。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>プロファイル「%1」に切り替えませんでした：%2</translation>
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
    <name>Files</name>
    <message>
        <source>a keyboard state</source>
        <translation>キーボードの状態</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>ソケット</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>キャラクターデバイス</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>ブロックデバイス</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>シンボリックリンク</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊ファイル</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1 は置き換えません：通常のファイルではなく%2です</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>%1 を読み込めません：通常のファイルではなく%2です</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>%1 に書き込めません：ファイルは読み取り専用です</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1。何も変更していません</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1 は置き換えません：%2 は別のユーザーのシンボリックリンクです</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1 を調べられません：%2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>%1 をたどれません：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>%1 の一時ファイルを作成できません：%2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>%1 のアクセス権を設定できません：%2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1 をディスクに書き出せません：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1 を置き換えられません：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1 を開けません：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1 を読み込めません：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 を削除できません：%2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1 は置き換えません：このプログラムのファイルより大きいためです</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1。変更は次回の起動時に完了します</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1 を%2で置き換えません：ファイルが存在し、%2ではありません（%n バイト）。新しいファイルを指定するか、置き換えるよう指示してください</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>プロファイルフォルダー %1 は使いません：%2 は別のユーザーのシンボリックリンクです</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1 は保存しません。起動時に読み込めなかったためです：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 は %2 KiB より大きいため、このプログラムの設定ファイルではありません</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 は JSON オブジェクトではありません</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 は JSON オブジェクトではありません（%2）</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1 は変更しません。読み込めませんでした：%2。修復または削除されるまでそのままにします</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1 は置き換えません：保存中に別のファイルに変わりました</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>XDG_CONFIG_HOME も HOME も設定されていません。自動起動フォルダーがありません</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1 を作成できません：%2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell は拡張機能「Korvex focus」（focus@korvex.org）を認識していません：パッケージの拡張機能をインストールし、シェルが見つけられるよう一度ログアウトしてログインし直してください。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>GNOME Shell 拡張機能「Korvex focus」が失敗しました。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>GNOME Shell 拡張機能「Korvex focus」が失敗しました：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>GNOME Shell 拡張機能「Korvex focus」はこのバージョンの GNOME Shell に対応していません。</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell は拡張機能「Korvex focus」をまだインストール中です。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>GNOME Shell 拡張機能「Korvex focus」が有効になっていません：「有効にする」を押してください（または「拡張機能」でオンにしてください）。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>セッションバスに接続できません。GNOME は前面のウィンドウをセッションバス経由でしか知らせません。</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell がセッションバスにいません。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell がセッションバスで応答しません。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell がセッションバスで応答しません：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>GNOME Shell 拡張機能「Korvex focus」は有効ですが応答しません。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>セッションバスに接続できません。KWin は前面のウィンドウをセッションバス経由でしか知らせません。</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>フォーカスオブジェクトをセッションバスに登録できません。</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>KWin スクリプトを置くランタイムフォルダー（XDG_RUNTIME_DIR）がありません。</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>KWin スクリプト %1 を書き込めません。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin がフォーカススクリプトを読み込みませんでした。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin がフォーカススクリプトを読み込みませんでした：%1。</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin はフォーカススクリプトを読み込みましたが実行しませんでした。</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>この Wayland デスクトップ（名前なし）にはまだ対応していません：前面のウィンドウについて通常のプログラムに何も知らせず、X11 では X11 プログラムのウィンドウしか見えません。</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>この Wayland デスクトップ（%1）にはまだ対応していません：前面のウィンドウについて通常のプログラムに何も知らせず、X11 では X11 プログラムのウィンドウしか見えません。</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>デスクトップセッションが見つかりません（WAYLAND_DISPLAY も DISPLAY も設定されていません）。</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>GNOME では前面のウィンドウを見られるのは Korvex のウィンドウだけです（Shell 拡張機能を通じて）。korvexctl にはできません。</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>KDE Plasma では前面のウィンドウを見られるのは Korvex のウィンドウだけです（KWin は自身のスクリプトにしか知らせず、ウィンドウがその 1 つを読み込みます）。korvexctl にはできません。</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>フォーカスバックエンド「%1」にはまだ対応していません。</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE が設定されていません：Hyprland のセッションではないようです。</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Hyprland のイベントソケットに接続できません：%1。</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Hyprland の要求ソケットが %1 ms 以内に応答しませんでした：ウィンドウをプロセスなしで追跡するため、exe: ルールは一致しません。</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland がイベントソケットを閉じました。</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK が設定されていません：sway のセッションではないようです。</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>sway に接続できません：%1。</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>sway との接続が切れました：%1。</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Wayland コンポジター（%1）に接続できません：%2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>この Wayland コンポジターにはまだ対応していません：wlr-foreign-toplevel プロトコルがないため、前面のウィンドウについて通常のプログラムに何も知らせません。</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Wayland コンポジターとの接続が切れました：%1。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>X サーバーに接続できません（DISPLAY が設定されていません）。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>X サーバー %1 に接続できません。</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>X サーバーとの接続が切れました。</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Hyprland を追跡できません：%1。</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>GNOME Shell に拡張機能「Korvex focus」が有効かどうかを問い合わせています。</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>KWin にフォーカススクリプトの実行を依頼しています。</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>sway に前面のウィンドウを問い合わせています。</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell は拡張機能を有効にしませんでした：%1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell はまだ拡張機能「Korvex focus」を認識していません：一度ログアウトしてログインし直してから有効にしてください。</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>追跡できません：%1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway が要求を受け付けませんでした</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway がウィンドウツリーを送りませんでした</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway が購読を受け付けませんでした</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway が購読を拒否しました</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway が閉じました</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway が IPC ではないものを送ってきました</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway が大きすぎるメッセージを送ってきました</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway が %1 ms 以内に応答しませんでした</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>コンポジターが接続を閉じました</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>コンポジターがウィンドウを知らせなくなりました</translation>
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
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>キーボードが接続されていません。何も送信していません。</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>キーボードを読み込み中です。何も送信していません。少ししてからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>キーボードが書き込みを確認しなかったため、設定は適用されませんでした。ケーブルを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>キーボードが途中で応答しなくなったため、操作は完了しませんでした。ケーブルを確認してもう一度お試しください。</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>キーボードは別の適用または工場出荷時設定への復元を実行中です。何も送信していません。終わってからもう一度お試しください。</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>設定にキーボードが知らない値があります：%1。</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>キーボードは設定を受け取りましたが、保存できませんでした：%1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>キーボードは適用または工場出荷時設定への復元を実行中です。終わってからもう一度お試しください</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>起動時に keymap.bin を読み込めませんでした。ライティングは保存されていません：%1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>コマンドチャネル（%1）</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>イベントチャネル（%1）</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1は %2 で開きます</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1は開きます</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1：ゲーミングキーボードが見つかりません！</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1が見つかりません：キーボードはありますが、その名前のインターフェースがありません（korvexctl devices --report ファイル で内容を書き出せます）</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%2 の%1を開けません（アクセス拒否）：udev ルールをインストールしてください。korvexctl udev-rules を参照</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1を開けません（アクセス拒否）：udev ルールをインストールしてください。korvexctl udev-rules を参照</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%2 の%1は使用中です：別のプログラムが使っています</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1は使用中です：別のプログラムが使っています</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%2 の%1を開けませんでした</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1を開けませんでした</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>ゲーミングキーボードが見つかりません！</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>インデックス %1 のキーはありません。</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>選んだパスが長すぎます：1 つのキーに保存できるのは最大 %1 文字です。</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>キーボードに保存できるのは最初の %1 個のマクロだけです。その中から選んでください。</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>キーは変更されましたが、保存されていません：%1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>開くファイルがありません。</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>デスクトップのどのアプリケーションも %1 を開きませんでした。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 は存在しません。</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 はランチャーにしては大きすぎます。</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 はランチャーではありません：%2。</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 はアドレス（URL）のないリンクです。</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 は種類 %2 のランチャーで、何も起動しません。</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 を起動できません：必要なプログラム（TryExec=%2）がインストールされていません。</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 には Exec 行がありません：起動するものが指定されていません。</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1：その Exec 行 %2。</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 の Exec 行にプログラムがありません。</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 を起動できません：プログラム %2 が見つかりません。</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 は端末で実行します（Terminal=true）が、端末が見つかりません：TERMINAL に使っている端末を設定するか、xterm をインストールしてください。</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 を起動できません：フォルダー（Path=%2）が存在しません。</translation>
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
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>削除されたマクロを再生していたキーを既定に戻しました：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>キー割り当てを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>マクロを保存できませんでした：%1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>マクロは変更していません：起動時に %1 を読み込めず（%2）、まだあなたのマクロが入っています</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>マクロは変更していません：起動時に %1 を読み込めず（%2）、マクロに割り当てたキーを保てないためです</translation>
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
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>「%1」は IPv4 や IPv6 のアドレスではありません</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>ポート %1 は使用中です</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>ポート %1 から %2 まですべて使用中です</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>待ち受けできません：%1</translation>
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
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n 個のキー</numerusform>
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
            <numerusform>%n 個の設定（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1と%2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>まだ適用されておらず、リセットで失われます：%1。</translation>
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
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>残すものはありません</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>「%1」</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>プロファイル「%1」</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1は存在しません。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1はキーボードのプロファイルではありません：%n バイトですが、プロファイルは %2 バイトです（キー割り当てのない古いものは %3 バイト）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1はキーボードのプロファイルではありません：%n バイト以上ありますが、プロファイルは %2 バイトです（キー割り当てのない古いものは %3 バイト）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1は空です：ゼロだけで設定がありません（古いバージョンは新しいプロファイルをこのように作成しました）。何も読み込んでいません。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>プロファイルには名前が必要です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>「%1」はプロファイル名にできません。</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>プロファイル名に「/」は使えません。</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>プロファイル名に制御文字は使えません。</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>名前が長すぎます：プロファイル名は最大 %1 バイトですが、この名前は %2 バイトです。</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>プロファイルフォルダーにはほかに %n 個のプロファイルファイルがあります。名前順の最初の 6 個だけを表示しています。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>「%1」という名前のプロファイルはすでにあります。</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>プロファイルフォルダーには「%1」という名前のファイルがすでにあります。</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>プロファイルフォルダー %1 の場所に、フォルダーではないものがあります。</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>プロファイルフォルダー %1 を作成できません：%2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>プロファイル「%1」を作成できませんでした</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>プロファイルが選択されていません。</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>「%1」のコピーを作成できませんでした</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>「%1」という名前のファイルはすでにあります</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>「%1」を「%2」に名前変更できません：%3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>プロファイル「%1」を削除できませんでした</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>プロファイル「%1」は保存されませんでした</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>プロファイル「%1」は保存しましたが、エクスポートしていません</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>プロファイル「%1」は保存されませんでした。何もインポートしていません</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>プロファイル「%1」はエクスポートされませんでした</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>プロファイルキーは待機中です：キーボードの設定に、どのプロファイルにもない変更があります。プロファイルに保存するか破棄すると、切り替えが続きます。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>「%1」という名前のプロファイルはありません。</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>作業中の状態は変更しません：起動時に %1 を読み込めませんでした：%2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>プロファイルは変更していません：%1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>作業中の状態を保存できなかったため、何も変更していません：%1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>作業中の状態は保存されませんでした：%1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>読み込んだプロファイルは記録されませんでした：%1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>プロファイルの名前は変更していません：それを指している設定を保存できませんでした</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>プロファイルは削除していません：それを指している設定を保存できませんでした</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>切り替え先のプロファイルがありません。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>「%1」は唯一のプロファイルです。ほかに切り替え先はありません。</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 はプロファイルキーです：このプロファイルがそのキーに与える動作は、プロファイルキーをオフにするまでファイルの中で待機します。</translation>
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
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>ここにはトレイがなく、最小化したウィンドウを戻す手段もありません。「閉じる」と最小化ボタンでは Korvex は開いたままです。トレイアイコンを使うにはシステムトレイのあるパネルを実行してください。</translation>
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
