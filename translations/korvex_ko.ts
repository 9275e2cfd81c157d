<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation>찾지 못함</translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation>데스크톱: %1 — %2</translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation>데스크톱: %1 — 앞에 있는 창을 따라가는 중</translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation>데스크톱: %1 — 따라가지 않음 (자동 프로필 꺼짐)</translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation>앞에 있는 창: 없음</translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation>앞에 있는 창: %1 (무시됨: %2)</translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation>앞에 있는 창: %1</translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation>현재 프로필 유지</translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation>직접 고른 프로필로 돌아가기</translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation>%1 프로필 사용</translation>
    </message>
    <message>
        <source>on</source>
        <translation>켜짐</translation>
    </message>
    <message>
        <source>off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>paused</source>
        <translation>일시 정지됨</translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation>직접 고정됨</translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation>기다리는 중: 변경 사항이 프로필에 저장되지 않음</translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation>%1초 동안 일시 정지됨 (30초 안에 다섯 번 넘게 전환)</translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation>%1초 동안 일시 정지됨</translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation>따라가지 않음: %1</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation>프로필 &quot;%1&quot;이(가) 삭제되었습니다: 해당 자동 프로필 규칙이 꺼졌습니다.</translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation>자동 프로필 설정을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation>규칙 %1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation>규칙이 이미 %1개 있습니다.</translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation>규칙에는 일치시킬 대상이 필요합니다.</translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation>규칙에는 프로필이 필요합니다.</translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation>규칙 %1이(가) 이미 %2와(과) 일치합니다.</translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation>그런 규칙이 없습니다.</translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation>되돌아갈 프로필을 지정하세요.</translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation>키보드가 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation>자동 프로필이 다시 전환됩니다.</translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation>자동 프로필이 기다리는 중입니다: 키보드 설정에 어떤 프로필에도 없는 변경 사항이 있습니다. 프로필에 저장하거나 버리세요.</translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation>자동 프로필이 1분 동안 일시 중지되었습니다: 30초 안에 프로필이 다섯 번 넘게 바뀌었습니다.</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation>프로필 &quot;%1&quot;(으)로 전환하지 않았습니다: %2</translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation>프로그램이 이미 실행 중입니다.</translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation>고정</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>숨쉬기</translation>
    </message>
    <message>
        <source>Wave</source>
        <translation>물결</translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation>반응</translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation>사이드와인더</translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation>파문</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation>빗방울</translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation>소용돌이</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>스포트라이트</translation>
    </message>
    <message>
        <source>Radar</source>
        <translation>레이더</translation>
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
        <translation>키보드 상태</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>폴더</translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation>FIFO</translation>
    </message>
    <message>
        <source>a socket</source>
        <translation>소켓</translation>
    </message>
    <message>
        <source>a character device</source>
        <translation>문자 장치</translation>
    </message>
    <message>
        <source>a block device</source>
        <translation>블록 장치</translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation>심볼릭 링크</translation>
    </message>
    <message>
        <source>a special file</source>
        <translation>특수 파일</translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation>%1을(를) 바꾸지 않습니다: 일반 파일이 아니라 %2입니다</translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation>%1을(를) 읽을 수 없습니다: 일반 파일이 아니라 %2입니다</translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation>%1에 쓸 수 없습니다: 파일이 읽기 전용입니다</translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation>%1. 아무것도 바꾸지 않았습니다</translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation>%1을(를) 바꾸지 않습니다: %2은(는) 다른 사용자의 심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation>%1을(를) 확인할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation>%1을(를) 따라갈 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1에 쓸 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation>%1의 임시 파일을 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation>%1의 권한을 설정할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation>%1을(를) 디스크에 기록할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation>%1을(를) 바꿀 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation>%1을(를) 열 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>%1을(를) 읽을 수 없습니다: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1을(를) 지울 수 없습니다: %2</translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation>%1을(를) 바꾸지 않습니다: 이 프로그램의 파일보다 큽니다</translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation>%1. 변경은 다음 시작 때 마무리됩니다</translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>%1을(를) %2(으)로 바꾸지 않습니다: 파일이 있고 %2이(가) 아닙니다(%n바이트). 새 파일을 지정하거나 바꾸라고 지시하세요</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation>프로필 폴더 %1을(를) 쓰지 않습니다: %2은(는) 다른 사용자의 심볼릭 링크입니다</translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation>%1을(를) 저장하지 않습니다. 시작할 때 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation>%1이(가) %2KiB보다 큽니다: 이 프로그램의 설정 파일이 아닙니다</translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation>%1은(는) JSON 객체가 아닙니다</translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation>%1은(는) JSON 객체가 아닙니다(%2)</translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation>%1을(를) 바꾸지 않습니다. 읽지 못했습니다: %2. 고치거나 지울 때까지 그대로 둡니다</translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation>%1을(를) 바꾸지 않습니다: 저장하는 동안 다른 파일이 되었습니다</translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation>XDG_CONFIG_HOME과 HOME 모두 설정되지 않았습니다. 자동 시작 폴더가 없습니다</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>%1을(를) 만들 수 없습니다: %2</translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation>GNOME Shell이 확장 &quot;Korvex focus&quot;(focus@korvex.org)를 모릅니다: 패키지의 확장을 설치한 뒤 셸이 찾을 수 있도록 한 번 로그아웃했다가 다시 로그인하세요.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation>GNOME Shell 확장 &quot;Korvex focus&quot;가 실패했습니다.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation>GNOME Shell 확장 &quot;Korvex focus&quot;가 실패했습니다: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation>GNOME Shell 확장 &quot;Korvex focus&quot;는 이 버전의 GNOME Shell을 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation>GNOME Shell이 아직 확장 &quot;Korvex focus&quot;를 설치하는 중입니다.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation>GNOME Shell 확장 &quot;Korvex focus&quot;가 켜져 있지 않습니다: 사용을 누르세요(또는 확장에서 켜세요).</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation>세션 버스에 연결할 수 없습니다. GNOME은 앞에 있는 창을 세션 버스로만 알려 줍니다.</translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation>GNOME Shell이 세션 버스에 없습니다.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation>GNOME Shell이 세션 버스에서 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation>GNOME Shell이 세션 버스에서 응답하지 않습니다: %1.</translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation>GNOME Shell 확장 &quot;Korvex focus&quot;가 켜져 있지만 응답하지 않습니다.</translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation>세션 버스에 연결할 수 없습니다. KWin은 앞에 있는 창을 세션 버스로만 알려 줍니다.</translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation>포커스 객체를 세션 버스에 올릴 수 없습니다.</translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation>KWin 스크립트를 둘 런타임 폴더(XDG_RUNTIME_DIR)가 없습니다.</translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation>KWin 스크립트 %1을(를) 쓸 수 없습니다.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation>KWin이 포커스 스크립트를 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation>KWin이 포커스 스크립트를 불러오지 않았습니다: %1.</translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation>KWin이 포커스 스크립트를 불러왔지만 실행하지 않았습니다.</translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>이 Wayland 데스크톱(이름 없음)은 아직 지원하지 않습니다: 일반 프로그램에 앞에 있는 창을 전혀 알려 주지 않으며, X11로는 X11 프로그램의 창만 보입니다.</translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation>이 Wayland 데스크톱(%1)은 아직 지원하지 않습니다: 일반 프로그램에 앞에 있는 창을 전혀 알려 주지 않으며, X11로는 X11 프로그램의 창만 보입니다.</translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation>데스크톱 세션을 찾지 못했습니다(WAYLAND_DISPLAY와 DISPLAY 모두 설정되지 않았습니다).</translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation>GNOME에서는 Korvex 창만 앞에 있는 창을 볼 수 있습니다(셸 확장을 통해). korvexctl은 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation>KDE Plasma에서는 Korvex 창만 앞에 있는 창을 볼 수 있습니다(KWin은 자기 스크립트에만 알려 주고, 창이 스크립트 하나를 불러옵니다). korvexctl은 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation>포커스 백엔드 &quot;%1&quot;은(는) 아직 지원하지 않습니다.</translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation>HYPRLAND_INSTANCE_SIGNATURE가 설정되지 않았습니다: Hyprland 세션이 아닌 것 같습니다.</translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation>Hyprland의 이벤트 소켓에 연결할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation>Hyprland의 요청 소켓이 %1ms 안에 응답하지 않았습니다: 창을 프로세스 없이 따라가므로 exe: 규칙이 일치하지 않습니다.</translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation>Hyprland가 이벤트 소켓을 닫았습니다.</translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation>SWAYSOCK가 설정되지 않았습니다: sway 세션이 아닌 것 같습니다.</translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation>sway에 연결할 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation>sway와의 연결이 끊겼습니다: %1.</translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation>Wayland 컴포지터(%1)에 연결할 수 없습니다: %2</translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation>이 Wayland 컴포지터는 아직 지원하지 않습니다: wlr-foreign-toplevel 프로토콜이 없어 일반 프로그램에 앞에 있는 창을 전혀 알려 주지 않습니다.</translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation>Wayland 컴포지터와의 연결이 끊겼습니다: %1.</translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation>X 서버에 연결할 수 없습니다(DISPLAY가 설정되지 않았습니다).</translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation>X 서버 %1에 연결할 수 없습니다.</translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation>X 서버와의 연결이 끊겼습니다.</translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation>Hyprland를 따라갈 수 없습니다: %1.</translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation>GNOME Shell에 확장 &quot;Korvex focus&quot;가 켜져 있는지 묻는 중입니다.</translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation>KWin에 포커스 스크립트 실행을 요청하는 중입니다.</translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation>sway에 앞에 있는 창을 묻는 중입니다.</translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation>GNOME Shell이 확장을 켜지 않았습니다: %1</translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation>GNOME Shell이 아직 확장 &quot;Korvex focus&quot;를 모릅니다: 한 번 로그아웃했다가 다시 로그인한 뒤 켜세요.</translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation>따라갈 수 없습니다: %1</translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation>sway가 요청을 받지 않았습니다</translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation>sway가 창 트리를 보내지 않았습니다</translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation>sway가 구독을 받지 않았습니다</translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation>sway가 구독을 거부했습니다</translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation>sway가 닫았습니다</translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation>sway가 IPC가 아닌 것을 보냈습니다</translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation>sway가 너무 큰 메시지를 보냈습니다</translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation>sway가 %1ms 안에 응답하지 않았습니다</translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation>컴포지터가 연결을 닫았습니다</translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation>컴포지터가 창을 더 이상 알려 주지 않습니다</translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <source>Prev</source>
        <translation>이전</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation>정지/재생</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>볼륨+</translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation>볼륨-</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>바로 가기</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>인쇄</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <source>Windows</source>
        <translation>창</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>최대화</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>최소화</translation>
    </message>
    <message>
        <source>Computer</source>
        <translation>컴퓨터</translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation>작업 관리자</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation>매크로 %1 재생</translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation>매크로 재생</translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation>공장 기본값</translation>
    </message>
    <message>
        <source>switched off</source>
        <translation>꺼짐</translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation>%1 전송</translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation>%1 재생</translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation>%1 실행</translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation>%1 열기</translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation>하위 항목을 선택하세요</translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation>단일/조합</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <source>Advance</source>
        <translation>고급</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>소리 재생</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>프로그램 실행</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>파일 열기</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>폴더 열기</translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation>키보드가 연결되어 있지 않습니다. 아무것도 보내지 않았습니다.</translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation>아직 키보드를 읽는 중입니다. 아무것도 보내지 않았습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation>키보드가 쓰기를 확인하지 않아 설정이 적용되지 않았습니다. 케이블을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation>키보드가 중간에 응답을 멈춰 작업이 끝나지 않았습니다. 케이블을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation>키보드가 다른 적용 또는 공장 설정 복원으로 바쁩니다. 아무것도 보내지 않았습니다. 끝난 뒤 다시 시도하세요.</translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation>설정에 키보드가 모르는 값이 있습니다: %1.</translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation>키보드가 설정을 받았지만 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation>키보드가 적용 또는 공장 설정 복원으로 바쁩니다. 끝난 뒤 다시 시도하세요</translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation>시작할 때 keymap.bin을 읽지 못했습니다. 조명을 저장하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation>명령 채널(%1)</translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation>이벤트 채널(%1)</translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation>%1이(가) %2에서 열립니다</translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation>%1이(가) 열립니다</translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation>%1: 게이밍 키보드를 찾지 못했습니다!</translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation>%1을(를) 찾지 못했습니다: 키보드는 있지만 그 이름을 가진 인터페이스가 없습니다(korvexctl devices --report 파일 로 가진 것을 기록합니다)</translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%2의 %1을(를) 열 수 없습니다(권한 거부): udev 규칙을 설치하세요. korvexctl udev-rules 참고</translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation>%1을(를) 열 수 없습니다(권한 거부): udev 규칙을 설치하세요. korvexctl udev-rules 참고</translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation>%2의 %1이(가) 사용 중입니다: 다른 프로그램이 잡고 있습니다</translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation>%1이(가) 사용 중입니다: 다른 프로그램이 잡고 있습니다</translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation>%2의 %1을(를) 열지 못했습니다</translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation>%1을(를) 열지 못했습니다</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>게이밍 키보드를 찾지 못했습니다!</translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation>인덱스가 %1인 키가 없습니다.</translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation>선택한 경로가 너무 깁니다: 키 하나에 최대 %1자까지 저장할 수 있습니다.</translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation>키보드에는 처음 %1개의 매크로만 저장할 수 있습니다. 그중 하나를 고르세요.</translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation>키가 바뀌었지만 저장되지 않았습니다: %1</translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation>열 파일이 없습니다.</translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation>데스크톱의 어떤 응용 프로그램도 %1을(를) 열지 않았습니다.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1을(를) 실행하지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation>%1은(는) 실행기라기엔 너무 큽니다.</translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation>%1은(는) 실행기가 아닙니다: %2.</translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation>%1은(는) 주소(URL)가 없는 링크입니다.</translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation>%1은(는) 아무것도 실행하지 않는 %2 유형의 실행기입니다.</translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation>%1을(를) 실행할 수 없습니다: 필요한 프로그램(TryExec=%2)이 설치되어 있지 않습니다.</translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation>%1에 Exec 줄이 없습니다: 실행할 것이 없습니다.</translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation>%1: Exec 줄 %2.</translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation>%1의 Exec 줄에 프로그램이 없습니다.</translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation>%1을(를) 실행할 수 없습니다: 프로그램 %2을(를) 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation>%1은(는) 터미널에서 실행되지만(Terminal=true) 터미널을 찾지 못했습니다: TERMINAL을 쓰는 터미널로 설정하거나 xterm을 설치하세요.</translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation>%1을(를) 실행할 수 없습니다: 폴더(Path=%2)가 없습니다.</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>매크로 관리</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>매크로 선택</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>키 순서</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>옵션</translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation>키 사이
지연
녹화</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation>녹화할 매크로를 선택하세요
</translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation>삭제할 매크로를 선택하세요
</translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation>선택한 지연을 편집하세요
</translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation>매크로가 가득 찼습니다: 들어가지 않은 이벤트는 빠졌습니다.
</translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation>같은 이름의 매크로가 이미 있습니다.</translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation>삭제하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>삭제된 매크로를 재생하던 키를 기본값으로 되돌렸습니다: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation>키 지정을 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation>매크로를 저장하지 못했습니다: %1</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation>매크로를 바꾸지 않았습니다: 시작할 때 %1을(를) 읽지 못했고(%2) 여기에 아직 매크로가 들어 있습니다</translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation>매크로를 바꾸지 않았습니다: 시작할 때 %1을(를) 읽지 못해(%2) 매크로에 지정된 키를 유지할 수 없습니다</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation>도움말</translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation>트레이로 최소화</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation>키 지정</translation>
    </message>
    <message>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation>방향 위</translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation>방향 아래</translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation>방향 오른쪽</translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation>방향 왼쪽</translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation>매크로 관리</translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation>색상 1</translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation>색상 2</translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation>색상 3</translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation>색상 4</translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation>색상 5</translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation>색상 6</translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation>색상 7</translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation>다색</translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation>게임 모드 켬</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation>게임 모드 끔</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation>게임 모드</translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation>Win 잠금 켬</translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation>Win 잠금 끔</translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation>응답 시간</translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation>응답 시간 설정</translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation>리포트 레이트</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>방향</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>어둡게</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>밝게</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>느리게</translation>
    </message>
    <message>
        <source>Fast</source>
        <translation>빠르게</translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation>버전 1.1</translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation>키를 클릭하면 새 기능을 지정할 수 있습니다.   DIY 효과: DIY로 바꾸고 키를 클릭하면 색을 칠할 수 있습니다.</translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation>다시 지정한 키, 또는 마우스 아래의 키</translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation>DIY: 색을 칠하는 중인 키</translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation>변경 사항은 적용을 누르면 키보드에 전달됩니다.</translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation>공장 설정으로 되돌리시겠습니까?</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>공장 설정</translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation>효과 선택</translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation>게임 모드와 Win 잠금 선택</translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation>응답 시간 선택</translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation>리포트 레이트 선택</translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation>적용 중…</translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation>공장 설정으로 되돌리는 중…</translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation>적용 중  ·  %2단계 중 %1단계: %3</translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation>공장 설정으로 되돌리는 중  ·  %2단계 중 %1단계: %3</translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation>키보드 연결됨</translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation>펌웨어 %1</translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation>프로필 %1</translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation>아직 적용하지 않은 변경 있음</translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation>자동 프로필 %1</translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation>키보드 일부를 읽지 못했습니다 — 여기를 클릭하면 다시 읽습니다</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1ms</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1Hz</translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation>OpenRGB 클라이언트의 조명</translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation>OpenRGB 클라이언트 %1의 조명</translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation>&quot;%1&quot;은(는) IPv4나 IPv6 주소가 아닙니다</translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation>포트 %1이(가) 사용 중입니다</translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation>%1부터 %2까지 모든 포트가 사용 중입니다</translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation>수신 대기할 수 없습니다: %1</translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>colours</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation>DIY 색상</translation>
    </message>
    <message>
        <source>game mode</source>
        <translation>게임 모드</translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <source>response time</source>
        <translation>응답 시간</translation>
    </message>
    <message>
        <source>report rate</source>
        <translation>리포트 레이트</translation>
    </message>
    <message>
        <source>macros</source>
        <translation>매크로</translation>
    </message>
    <message>
        <source>key map</source>
        <translation>키 지정</translation>
    </message>
    <message>
        <source>speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <source>brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>방향</translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>키 %n개</numerusform>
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
            <numerusform>설정 %n개 (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 및 %2</translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation>아직 적용되지 않아 초기화하면 사라집니다: %1.</translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation>비어 있어 불러올 것이 없음: %1. 저장하면 프로필이 채워집니다.
</translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation>아직 프로필이 없습니다. 새로 만들기를 클릭하면 현재 설정을 프로필로 남깁니다.</translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation>이름을 두 번 클릭하면 이름을 바꿉니다.
목록을 오른쪽 클릭하면 더 많은 작업이 있습니다.</translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation>복사할 프로필을 선택하세요
</translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation>저장할 프로필을 선택하세요
</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation>열 프로필을 선택하세요
</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>불러오기</translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation>삭제할 프로필을 선택하세요
</translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation>선택한 프로필을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation>이 프로필의 키는 프로그램을 실행하거나 파일을 엽니다:</translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation>%1 프로필을 불러오시겠습니까?</translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation>%1 프로필을 %2(으)로 바꾸시겠습니까?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation>bin 파일 (*.bin)</translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation>프로필은 최대 6개까지 만들 수 있습니다
</translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation>프로필을 하나는 남겨 두세요
</translation>
    </message>
    <message>
        <source>Fail</source>
        <translation>실패</translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation>새 프로필</translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation>%1을(를) 불러오면 어느 프로필에도 저장되지 않은 변경이 바뀝니다.

저장은 먼저 %2에 보관하고, 무시는 보관하지 않고 %1을(를) 불러옵니다.</translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation>남길 것이 없습니다</translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation>&quot;%1&quot;</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation>프로필 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1이(가) 없습니다.</translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1은(는) 키보드 프로필이 아닙니다: 크기가 %n바이트인데 프로필은 %2바이트입니다(키 지정이 없는 옛 프로필은 %3바이트).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1은(는) 키보드 프로필이 아닙니다: 크기가 %n바이트 이상인데 프로필은 %2바이트입니다(키 지정이 없는 옛 프로필은 %3바이트).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation>%1은(는) 비어 있습니다: 0만 들어 있고 설정이 없습니다(이전 버전은 새 프로필을 이렇게 만들었습니다). 아무것도 불러오지 않았습니다.</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation>프로필에는 이름이 필요합니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation>&quot;%1&quot;은(는) 프로필 이름이 될 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation>프로필 이름에는 &quot;/&quot;를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation>프로필 이름에는 제어 문자를 넣을 수 없습니다.</translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation>이름이 너무 깁니다: 프로필 이름은 최대 %1바이트인데 이 이름은 %2바이트입니다.</translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>프로필 폴더에 프로필 파일이 %n개 더 있습니다. 이름순으로 처음 여섯 개만 보여 줍니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;(이)라는 프로필이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation>프로필 폴더에 &quot;%1&quot;(이)라는 파일이 이미 있습니다.</translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation>프로필 폴더 %1 자리에 폴더가 아닌 것이 있습니다.</translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation>프로필 폴더 %1을(를) 만들 수 없습니다: %2</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation>프로필 &quot;%1&quot;을(를) 만들지 못했습니다</translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation>선택한 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation>&quot;%1&quot;의 사본을 만들지 못했습니다</translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation>&quot;%1&quot;(이)라는 파일이 이미 있습니다</translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation>&quot;%1&quot;의 이름을 &quot;%2&quot;(으)로 바꿀 수 없습니다: %3</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation>프로필 &quot;%1&quot;을(를) 지우지 못했습니다</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation>프로필 &quot;%1&quot;을(를) 저장하지 않았습니다</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation>프로필 &quot;%1&quot;을(를) 저장했지만 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation>프로필 &quot;%1&quot;을(를) 저장하지 않았습니다. 아무것도 가져오지 않았습니다</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation>프로필 &quot;%1&quot;을(를) 내보내지 않았습니다</translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation>프로필 키가 기다리는 중입니다: 키보드 설정에 어떤 프로필에도 없는 변경 사항이 있습니다. 프로필에 저장하거나 버리면 전환이 이어집니다.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation>&quot;%1&quot;(이)라는 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation>작업 상태를 바꾸지 않습니다: 시작할 때 %1을(를) 읽지 못했습니다: %2</translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation>프로필을 바꾸지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation>작업 상태를 저장하지 못해 아무것도 바꾸지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation>작업 상태를 저장하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation>불러온 프로필을 기록하지 않았습니다: %1</translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation>프로필 이름을 바꾸지 않았습니다: 그 프로필을 가리키는 설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation>프로필을 지우지 않았습니다: 그 프로필을 가리키는 설정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation>전환할 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation>&quot;%1&quot;이(가) 유일한 프로필입니다. 전환할 다른 프로필이 없습니다.</translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation>%1은(는) 프로필 키입니다: 이 프로필이 그 키에 주는 동작은 프로필 키를 끌 때까지 파일 안에서 기다립니다.</translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation>Zerkal 정보</translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>colour</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation>게임 모드</translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation>리포트 레이트</translation>
    </message>
    <message>
        <source>response-time</source>
        <translation>응답 시간</translation>
    </message>
    <message>
        <source>key-map</source>
        <translation>키 지정</translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation>키 사용 비트</translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation>매크로 슬롯</translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation>DIY 표</translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation>트레이가 없습니다: Korvex는 숨는 대신 최소화됩니다. 트레이 아이콘을 쓰려면 GNOME의 AppIndicator 확장을 켜세요.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation>트레이가 없습니다: Korvex는 숨는 대신 최소화됩니다. 트레이 아이콘을 쓰려면 패널에 시스템 트레이 위젯을 추가하세요.</translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation>트레이가 없습니다: Korvex는 숨는 대신 최소화됩니다. 트레이 아이콘을 쓰려면 시스템 트레이가 있는 패널을 실행하세요.</translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation>여기에는 트레이가 없고 sway는 창을 최소화하지 않습니다. 닫기와 최소화 단추를 눌러도 Korvex는 열려 있습니다. 트레이 아이콘을 쓰려면 swaybar의 트레이나 waybar의 tray 모듈을 사용하세요.</translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation>여기에는 트레이가 없고 Hyprland는 창을 최소화하지 않습니다. 닫기와 최소화 단추를 눌러도 Korvex는 열려 있습니다. 트레이 아이콘을 쓰려면 waybar처럼 트레이가 있는 막대를 실행하세요.</translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation>여기에는 트레이가 없고 최소화된 창을 되돌릴 방법도 없습니다. 닫기와 최소화 단추를 눌러도 Korvex는 열려 있습니다. 트레이 아이콘을 쓰려면 시스템 트레이가 있는 패널을 실행하세요.</translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation>자동 프로필...</translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation>세션과 함께 시작</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation>언어는 Korvex를 다음에 시작할 때 바뀝니다.</translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation>데스크톱과 같게</translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation>Zerkal 정보(&amp;A)...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation>아직 프로필이 없습니다</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>프로필: %1</translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation>자동 프로필: %1</translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation>OpenRGB SDK 서버 (포트 %1)</translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation>OpenRGB SDK 서버</translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation>OpenRGB SDK 서버를 실행할 수 없습니다: %1</translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation>프로필 키</translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation>이제 프로필을 전환하는 키가 없습니다.</translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation>이제 %1 키는 어느 프로필에서든 다음 프로필로 전환합니다.</translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation>&apos;적용&apos;을 누르면 키보드로 보냅니다.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>끄기</translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation>자동 프로필</translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation>앞에 있는 애플리케이션 따라가기</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation>이 애플리케이션에 규칙 추가</translation>
    </message>
    <message>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>애플리케이션</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>위로</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>아래로</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation>맞는 규칙이 없을 때:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation>GNOME Shell이 확장을 켰습니다.</translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation>%1 (없음)</translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation>%1 프로필 사용 (없음)</translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation>%1 (숫자 키패드)</translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation>%1 (왼쪽 Shift 옆)</translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation>키 지정</translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation>목록에서 키 선택…</translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation>%1: 선택…</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>기본값</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation>지정할 키를 기다리는 중</translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation>Enter를 누른 다음 지정할 키를 누르세요</translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation>이 키는 지정할 수 없습니다. 다른 키를 고르세요.</translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation>소리 파일 (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation>mp3 파일 (*.mp3)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>모든 파일 (*)</translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation>txt 파일 (*.txt)</translation>
    </message>
    <message>
        <source>modification path</source>
        <translation>폴더 선택</translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation>폴더를 선택하세요
</translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation>경로 길이가 %1자입니다. 키에는 최대 %2자까지 담을 수 있습니다. 아무것도 바꾸지 않았습니다.</translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation>현재 키: %1</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>단일</translation>
    </message>
    <message>
        <source>Combine</source>
        <translation>조합</translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation>● 지금 키를 함께 누르세요 (최대 세 개).</translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation>● 지금 키를 누르세요.</translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation>손을 뗄 때까지 Tab과 Esc를 포함해 모든 키를 받습니다.</translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation>입력란을 클릭(또는 입력란에서 Enter)한 다음 키를 누르세요. 데스크톱이 직접 쓰는 키(Print, Super, Alt+Tab)는 도착하지 않을 수 있습니다: 그런 키는 목록에서 고르세요.</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>프로그램 (*)</translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation>실행기 (*.desktop)</translation>
    </message>
    <message>
        <source>A program…</source>
        <translation>프로그램…</translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation>다음 프로필</translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation>이전 프로필</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>찾아보기</translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation>앞에 녹화</translation>
    </message>
    <message>
        <source>Record After</source>
        <translation>뒤에 녹화</translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation>마우스 버튼 삽입</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation>오른쪽</translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation>가운데</translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation>누르기</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation>떼기</translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation>클릭</translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation>지연 삽입</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation>매크로 선택</translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation>키 순서</translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation>키 사이 지연 녹화</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation>● 삽입할 키를 누르세요</translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation>● 녹화 중</translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>일시 정지를 누르면 녹화가 멈춥니다. 데스크톱이 쓰는 키(Super, Alt+Tab)는 도착하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation>이 창에 포커스가 있는 동안 키가 녹화됩니다. 데스크톱이 쓰는 키(Super, Alt+Tab)는 도착하지 않을 수 있습니다.</translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation>오른쪽 클릭(또는 메뉴 키)으로 더 많은 작업. 지연을 두 번 클릭하면 바꿀 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation>공장 설정</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation>장치 알림을 등록할 수 없습니다</translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation>%1에서 매크로를 읽지 못했습니다:
%2

프로그램은 매크로 없이 시작하며 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation>%1에서 설정을 읽지 못했습니다:
%2

프로그램은 대신 키보드에 있는 내용을 보여 주며 파일은 그대로 둡니다.</translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation>설정을 %1에 저장하지 못했습니다:
%2

프로그램을 끝내면 변경 사항이 사라집니다.</translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation>%1 (자동)</translation>
    </message>
    <message>
        <source>Startup</source>
        <translation>프로그램 실행</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation>더 새로운 펌웨어 버전을 찾았습니다. 펌웨어를 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation>게이밍 키보드를 찾지 못했습니다!</translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation>설정을 keymap.bin에 저장하지 못했습니다. 프로그램을 끝내면 변경 사항이 사라집니다.
%1</translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>키 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>설정 %n개 (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation>%1 및 %2</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1이(가) 아직 키보드에 적용되지 않았습니다.

적용은 프로그램을 끝내기 전에 보내고, 무시는 보내지 않고 끝냅니다.</numerusform>
        </translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation>아직 적용 중입니다 — 끝날 때까지 기다리세요</translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation>아직 초기화 중입니다 — 끝날 때까지 기다리세요</translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation>%1 프로필이 더 이상 %2에 없습니다.</translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation>프로그램 옆에서 펌웨어 업데이트 프로그램 %1을(를) 찾지 못했습니다.</translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation>자동 프로필</translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1이(가) 아직 키보드에 적용되지 않았습니다.

적용은 보낸 뒤 창을 닫고, 무시는 변경을 버리고 창을 닫습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation>프로필: %1</translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation>이제 키보드에 %1 프로필이 있습니다.</translation>
    </message>
</context>
</TS>
