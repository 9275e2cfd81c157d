<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>未找到</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>桌面：%1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>桌面：%1 — 正在跟随前台窗口</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>桌面：%1 — 未在跟随（自动配置文件已关闭）</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>当前前台：无</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>当前前台：%1（已忽略：%2）</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>当前前台：%1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>保持当前配置文件</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>回到手动选择的配置文件</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>使用配置文件 %1</translation>
    </message>
    <message>
        <source>on</source>
        <translation>开</translation>
    </message>
    <message>
        <source>off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>已手动保持</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>等待中：有更改未保存到配置文件</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>已暂停 %1 秒（30 秒内切换超过五次）</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>已暂停 %1 秒</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>未在跟随：%1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>配置文件“%1”已删除：它的自动配置文件规则已关闭。</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>自动配置文件的设置未保存：%1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>没有规则 %1。</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>已有 %1 条规则。</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>规则需要一个匹配对象。</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>规则需要一个配置文件。</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>规则 %1 已匹配 %2。</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>没有这条规则。</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>请指定要退回的配置文件。</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>键盘未接受。</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>自动配置文件已恢复切换。</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>自动配置文件正在等待：键盘设置中有不在任何配置文件中的更改。请将其保存到配置文件或放弃。</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>自动配置文件暂停一分钟：配置文件在 30 秒内切换了五次以上。</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>未切换到配置文件“%1”：%2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>程序已在运行。</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>静态</translation>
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
        <translation>触发</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>侧风</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>雨滴</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>漩涡</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>聚光灯</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>雷达</translation>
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
        <translation>键盘状态</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>套接字</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>字符设备</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>块设备</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>符号链接</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>特殊文件</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>不替换 %1：它是%2，不是普通文件</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>无法读取 %1：它是%2，不是普通文件</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>无法写入 %1：文件为只读</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1；未做任何更改</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>不替换 %1：%2 是其他用户的符号链接</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>无法查看 %1：%2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>无法跟随 %1：%2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>无法为 %1 创建临时文件：%2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>无法设置 %1 的权限：%2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>无法将 %1 写入磁盘：%2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>无法替换 %1：%2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>无法打开 %1：%2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>无法读取 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>不替换 %1：它比本程序的文件大</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1；更改将在下次启动时完成</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>不以%2替换 %1：该文件已存在且不是%2（%n 字节）；请指定新文件，或说明要替换它</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>不使用配置文件文件夹 %1：%2 是其他用户的符号链接</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>不保存 %1，启动时无法读取它：%2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1 大于 %2 KiB：它不是本程序的设置文件</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1 不是 JSON 对象</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1 不是 JSON 对象（%2）</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>不更改 %1，无法读取它：%2；在修复或删除之前保持原样</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>不替换 %1：保存期间它变成了另一个文件</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>XDG_CONFIG_HOME 和 HOME 均未设置；没有自动启动文件夹</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell 不认识扩展“Korvex focus”（focus@korvex.org）：请安装软件包中的扩展，然后注销并重新登录一次，让 Shell 找到它。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>GNOME Shell 扩展“Korvex focus”出错。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>GNOME Shell 扩展“Korvex focus”出错：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>GNOME Shell 扩展“Korvex focus”不支持此版本的 GNOME Shell。</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell 仍在安装扩展“Korvex focus”。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>GNOME Shell 扩展“Korvex focus”未启用：请按“启用”（或在“扩展”中打开它）。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>无法访问会话总线，而 GNOME 只通过它报告前台窗口。</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell 不在会话总线上。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell 在会话总线上没有响应。</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell 在会话总线上没有响应：%1。</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>GNOME Shell 扩展“Korvex focus”已启用，但没有响应。</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>无法访问会话总线，而 KWin 只通过它报告前台窗口。</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>无法将焦点对象放到会话总线上。</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>没有可放置 KWin 脚本的运行时文件夹（XDG_RUNTIME_DIR）。</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>无法写入 KWin 脚本 %1。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin 没有加载焦点脚本。</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin 没有加载焦点脚本：%1。</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin 加载了焦点脚本，但没有运行它。</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>尚不支持此 Wayland 桌面（未命名）：它不向普通程序提供前台窗口的任何信息，而 X11 只能看到 X11 程序的窗口。</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>尚不支持此 Wayland 桌面（%1）：它不向普通程序提供前台窗口的任何信息，而 X11 只能看到 X11 程序的窗口。</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>未找到桌面会话（WAYLAND_DISPLAY 和 DISPLAY 均未设置）。</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>在 GNOME 上，只有 Korvex 窗口能看到前台窗口（通过它的 Shell 扩展）；korvexctl 不能。</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>在 KDE Plasma 上，只有 Korvex 窗口能看到前台窗口（KWin 只告诉它自己的脚本，而窗口会加载一个）；korvexctl 不能。</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>尚不支持焦点后端“%1”。</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>未设置 HYPRLAND_INSTANCE_SIGNATURE：这不像是 Hyprland 会话。</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>无法连接 Hyprland 的事件套接字：%1。</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Hyprland 的请求套接字在 %1 毫秒内没有响应：窗口在没有进程信息的情况下被跟随，因此 exe: 规则无法匹配。</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland 关闭了它的事件套接字。</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>未设置 SWAYSOCK：这不像是 sway 会话。</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>无法连接 sway：%1。</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>与 sway 的连接已断开：%1。</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>无法连接 Wayland 合成器（%1）：%2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>尚不支持此 Wayland 合成器：它不提供 wlr-foreign-toplevel 协议，因此不向普通程序提供前台窗口的任何信息。</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>与 Wayland 合成器的连接已断开：%1。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>无法连接 X 服务器（未设置 DISPLAY）。</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>无法连接 X 服务器 %1。</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>与 X 服务器的连接已断开。</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>无法跟随 Hyprland：%1。</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>正在询问 GNOME Shell 扩展“Korvex focus”是否已启用。</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>正在请求 KWin 运行焦点脚本。</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>正在向 sway 询问前台窗口。</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell 没有启用该扩展：%1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell 还不认识扩展“Korvex focus”：请注销并重新登录一次，然后启用它。</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>无法跟随：%1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway 没有接受请求</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway 没有发送窗口树</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway 没有接受订阅</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway 拒绝了订阅</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway 关闭了它</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway 发送了不是 IPC 的内容</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway 发送的消息太大</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway 在 %1 毫秒内没有响应</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>合成器关闭了连接</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>合成器不再报告它的窗口</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>停止/播放</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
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
        <translation>静音</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>快捷键</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>窗口</translation>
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
        <translation>计算机</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>任务管理器</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>播放宏 %1</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>播放宏</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>出厂默认</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>已关闭</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>发送 %1</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>播放 %1</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>启动 %1</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>打开 %1</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>请选择子项</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>单键/组合键</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>高级</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>播放声音</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动程序</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>打开文件</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>键盘未连接；没有向它发送任何内容。</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>仍在读取键盘；没有发送任何内容。请稍后再试。</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>键盘未确认写入，因此设置未应用。请检查数据线后重试。</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>键盘中途停止响应，因此操作未完成。请检查数据线后重试。</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>键盘正忙于另一次应用或恢复出厂设置；没有发送任何内容。请在完成后重试。</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>设置中有键盘不认识的值：%1。</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>键盘已接受设置，但无法保存：%1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>键盘正忙于应用或恢复出厂设置；请在完成后重试</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>启动时无法读取 keymap.bin；灯光未保存：%1</translation>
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
        <translation>%1在 %2 上打开</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1可以打开</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1：未检测到游戏键盘！</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>未找到%1：键盘存在，但它的接口都不叫这个名字（korvexctl devices --report 文件 会写出它有哪些接口）</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%2 上的%1无法打开（权限被拒绝）：请安装 udev 规则，见 korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1无法打开（权限被拒绝）：请安装 udev 规则，见 korvexctl udev-rules</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%2 上的%1正忙：另一个程序占用着它</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1正忙：另一个程序占用着它</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%2 上的%1无法打开</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1无法打开</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>未检测到游戏键盘！</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>没有索引为 %1 的按键。</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>所选路径太长：一个按键最多只能保存 %1 个字符。</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>键盘中只能保存前 %1 个宏；请从中选择一个。</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>按键已更改，但未保存：%1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>没有要打开的文件。</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>桌面上没有应用程序打开 %1。</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>无法启动 %1。</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 不存在。</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1 太大，不可能是启动器。</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1 不是启动器：%2。</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1 是没有地址（URL）的链接。</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1 是 %2 类型的启动器，不会启动任何程序。</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1 无法启动：它需要的程序（TryExec=%2）未安装。</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1 没有 Exec 行：没有指定要启动的内容。</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1：它的 Exec 行 %2。</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1 的 Exec 行中没有程序。</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1 无法启动：找不到它的程序 %2。</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1 需要在终端中运行（Terminal=true），但没有找到终端：请将 TERMINAL 设为您的终端，或安装 xterm。</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1 无法启动：它的文件夹（Path=%2）不存在。</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>宏管理</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>选择宏</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>按键序列</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>录制按键
之间的
延迟</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>请选择要录制的宏
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>请选择要删除的宏
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>请编辑当前延迟
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>宏已满：放不下的事件已被略去。
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>已有同名的宏。</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>确认删除？</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>以下按键播放的宏已删除，已恢复默认：%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>无法保存按键指定：%1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>无法保存宏：%1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>宏未更改：启动时无法读取 %1（%2），其中仍保存着您的宏</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>宏未更改：启动时无法读取 %1（%2），绑定到宏的按键将无法保留</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>灯光</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>按键</translation>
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
        <translation>宏管理</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>颜色 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>颜色 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>颜色 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>颜色 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>颜色 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>颜色 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>颜色 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>多彩</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>游戏模式开</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>游戏模式关</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>游戏模式</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win 锁定开</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win 锁定关</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>响应时间设置</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>恢复</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>更新固件</translation>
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
        <translation>Win 锁定</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>版本 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>点击一个按键，为它指定新功能。   DIY 效果：切换到 DIY 后点击按键即可为它上色。</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>已重新指定的按键，或鼠标下的按键</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY：正在上色的按键</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>点击“应用”后，更改才会写入键盘。</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>确认恢复出厂设置？</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>选择效果</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>选择游戏模式和 Win 锁定</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>选择响应时间</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>选择回报率</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>正在应用…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>正在恢复出厂设置…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>正在应用  ·  第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>正在恢复出厂设置  ·  第 %1 步，共 %2 步：%3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>键盘已连接</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>固件 %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>配置文件 %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>更改尚未应用</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>自动配置文件 %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>键盘有一部分未能读取 — 点击此处重新读取</translation>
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
        <translation>灯光来自 OpenRGB 客户端</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>灯光来自 OpenRGB 客户端 %1</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>“%1”不是 IPv4 或 IPv6 地址</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>端口 %1 已被占用</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>从 %1 到 %2 的端口都已被占用</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>无法监听：%1</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY 颜色</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>游戏模式</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 锁定</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>宏</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>按键指定</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>方向</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n 个按键</numerusform>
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
            <numerusform>%n 项设置（%1）</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1和%2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>尚未应用、恢复时将丢失：%1。</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>空白，无可加载：%1。“保存”可填充配置文件。
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>还没有配置文件。点击“新建”，把当前设置保存为配置文件。</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>双击名称可重命名。
右击列表可查看更多操作。</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>请选择要复制的配置文件
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>请选择要保存的配置文件
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>请选择要打开的配置文件
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>加载</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>请选择要删除的配置文件
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>删除所选配置文件？</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>它的按键会启动程序或打开文件：</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>加载配置文件 %1？</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>用 %2 替换配置文件 %1？</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin 文件 (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>最多只能创建六个配置文件
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>请至少保留一个配置文件
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>新配置文件</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>加载 %1 会替换任何配置文件都未保存的更改。

“保存”会先把它们保存到%2；“丢弃”则不保留它们直接加载 %1。</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>没有可保留的内容</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>配置文件“%1”</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1不存在。</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1不是键盘配置文件：它有 %n 字节，而配置文件有 %2 字节（不含按键指定的旧配置文件为 %3 字节）。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1不是键盘配置文件：它有 %n 字节或更多，而配置文件有 %2 字节（不含按键指定的旧配置文件为 %3 字节）。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1是空的：只有零，没有任何设置（旧版本就是这样创建新配置文件的）。未加载任何内容。</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>配置文件需要名称。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>“%1”不能作为配置文件名称。</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>配置文件名称不能包含“/”。</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>配置文件名称不能包含控制字符。</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>该名称太长：配置文件名称最多 %1 字节，此名称有 %2 字节。</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>配置文件文件夹中还有 %n 个配置文件；只按名称列出前六个。</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>已有名为“%1”的配置文件。</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>配置文件文件夹中已有名为“%1”的文件。</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>配置文件文件夹 %1 的位置上有一个不是文件夹的东西。</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>无法创建配置文件文件夹 %1：%2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>无法创建配置文件“%1”</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>未选择配置文件。</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>无法创建“%1”的副本</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>名为“%1”的文件已存在</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>无法将“%1”重命名为“%2”：%3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>无法删除配置文件“%1”</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>配置文件“%1”未保存</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>配置文件“%1”已保存，但未导出</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>配置文件“%1”未保存；未导入任何内容</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>配置文件“%1”未导出</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>配置文件键正在等待：键盘设置中有不在任何配置文件中的更改。请将其保存到配置文件或放弃，随后即会切换。</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>没有名为“%1”的配置文件。</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>不更改工作状态：启动时无法读取 %1：%2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>配置文件未更改：%1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>无法保存工作状态，因此未做任何更改：%1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>工作状态未保存：%1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>未记录已加载的配置文件：%1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>配置文件未重命名：无法保存引用它的设置</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>配置文件未删除：无法保存引用它的设置</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>没有可切换的配置文件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>“%1”是唯一的配置文件；没有其他可切换的。</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1 是配置文件键：此配置文件为它设置的动作保留在文件中，直到关闭配置文件键。</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>关于 Zerkal</translation>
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
        <translation>颜色</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>游戏模式</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>响应时间</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>按键指定</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>按键启用位</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>宏槽位</translation>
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
        <translation>没有系统托盘：Korvex 会最小化而不是隐藏。若要显示托盘图标，请开启 GNOME 的 AppIndicator 扩展。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>没有系统托盘：Korvex 会最小化而不是隐藏。若要显示托盘图标，请在面板上添加“系统托盘”小部件。</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>没有系统托盘：Korvex 会最小化而不是隐藏。若要显示托盘图标，请运行带系统托盘的面板。</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>这里没有托盘，而且 sway 不会最小化窗口：“关闭”和最小化按钮都会让 Korvex 保持打开。要显示托盘图标，请使用 swaybar 的托盘或 waybar 的 tray 模块。</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>这里没有托盘，而且 Hyprland 不会最小化窗口：“关闭”和最小化按钮都会让 Korvex 保持打开。要显示托盘图标，请运行带托盘的栏，例如 waybar。</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>这里没有托盘，也没有办法恢复最小化的窗口：“关闭”和最小化按钮都会让 Korvex 保持打开。若要显示托盘图标，请运行带系统托盘的面板。</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>自动配置文件...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>随会话启动</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>语言将在 Korvex 下次启动时更改。</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>跟随桌面</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>关于 Zerkal(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>还没有配置文件</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>自动配置文件：%1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB SDK 服务器（端口 %1）</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB SDK 服务器</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>OpenRGB SDK 服务器无法运行：%1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>配置文件键</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>现在没有按键切换配置文件。</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>现在在任何配置文件中按 %1 都会切换到下一个配置文件。</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>“应用”会将其发送到键盘。</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>自动配置文件</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>跟随前台应用程序</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>为此应用程序添加规则</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>应用程序</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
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
        <translation>删除</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>没有规则匹配时：</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell 已启用该扩展。</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1（不存在）</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>使用配置文件 %1（不存在）</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1（数字小键盘）</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1（左 Shift 旁）</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>按键指定</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>从列表中选择按键…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1：选择…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>禁用</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <translation>关闭</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>正在等待要指定的按键</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>按 Enter，然后按要指定的按键</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>该按键无法指定，请选择其他按键。</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>声音文件 (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3 文件 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt 文件 (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>请选择一个文件夹
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>该路径长 %1 个字符，一个按键最多只能保存 %2 个。未做任何更改。</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>当前按键：%1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单键</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>组合键</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● 现在同时按下这些按键（最多三个）。</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● 现在按下该按键。</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>在您松开之前，所有按键都会被截获，包括 Tab 和 Esc。</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>点击一个输入框（或在框内按 Enter），然后按下按键。桌面自己保留的按键（Print、Super、Alt+Tab）可能收不到：请从列表中选择。</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>程序 (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>启动器 (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>程序…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>下一个配置文件</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>上一个配置文件</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>浏览</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>在前面录制</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>在后面录制</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>插入鼠标按键</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>左键</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>右键</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>中键</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>按下</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>松开</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>单击</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>插入延迟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>选择宏</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>按键序列</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>录制按键之间的延迟</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● 请按下要插入的按键</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● 正在录制</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>“暂停”会停止录制。桌面保留的按键（Super、Alt+Tab）可能收不到。</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>此窗口获得焦点时才会录制按键。桌面保留的按键（Super、Alt+Tab）可能收不到。</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>右击（或按菜单键）查看更多操作。双击延迟可修改它。</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>出厂设置</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>配置文件</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>无法注册设备通知</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>无法从 %1 读取您的宏：
%2

程序将不带宏启动，并保留该文件原样。</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>无法从 %1 读取您的设置：
%2

程序将改为显示键盘中的内容，并保留该文件原样。</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>无法把您的设置保存到 %1：
%2

程序结束时更改将会丢失。</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1（自动）</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>启动程序</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>检测到更新版本的固件，是否更新固件？</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>未检测到游戏键盘！</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>无法把您的设置保存到 keymap.bin，程序结束时更改将会丢失。
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 个按键</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n 项设置（%1）</numerusform>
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
            <numerusform>%1尚未应用到键盘。

“应用”会在程序结束前发送它们；“丢弃”则不发送就结束程序。</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>仍在应用 — 请等待完成</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>仍在恢复 — 请等待完成</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>配置文件“%1”已不在 %2 中。</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>在程序旁边找不到固件更新程序 %1。</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>自动配置文件</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1尚未应用到键盘。

“应用”会先发送再关闭窗口；“丢弃”则关闭窗口并放弃这些更改。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>配置文件：%1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>键盘现在使用配置文件 %1。</translation>
    </message>
</context>
</TS>
