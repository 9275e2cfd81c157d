<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>AutoProfiles</name>
    <message>
        <source>none found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop: %1 — %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop: %1 — watching the window in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desktop: %1 — not watching (automatic profiles are off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front now: nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front now: %1 (ignored: %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front now: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stay on the profile it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to the profile chosen by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the profile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>held by hand</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>waiting: edits not saved in a profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused for %1 s (more than five switches in 30 s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>paused for %1 s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not watching: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was deleted: its automatic profile rules are turned off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The automatic profile settings were not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no rule %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are %1 rules already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule needs something to match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A rule needs a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rule %1 matches %2 already.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no such rule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name the profile to fall back to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keyboard did not take it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic profiles are switching again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic profiles wait: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic profiles paused for a minute: the profile changed more than five times in 30 seconds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not switched to: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CZerkalApp</name>
    <message>
        <source>The Profile is running.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Effects</name>
    <message>
        <source>Static</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidewinder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raindrop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vortex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY5</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>a keyboard state</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a FIFO</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a socket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a character device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a block device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a symbolic link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a special file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not replacing %1: it is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: it is %2, not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: the file is read-only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; nothing was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not replacing %1: %2 is a symbolic link owned by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot look at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot follow %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot write %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create a temporary file for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot set the permissions of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot flush %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot replace %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot open %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not replacing %1: it is larger than this program&apos;s files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; the change is finished at the next start</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</source>
        <comment>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</comment>
        <translation>
            <numerusform>not replacing %1 with %2: it exists and is not one (%n byte); name a new file, or say to replace it</numerusform>
            <numerusform>not replacing %1 with %2: it exists and is not one (%n bytes); name a new file, or say to replace it</numerusform>
        </translation>
    </message>
    <message>
        <source>not using the profile folder %1: %2 is a symbolic link owned by another user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not saving %1, which could not be read at start: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is larger than %2 KiB: it is not this program&apos;s settings file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a JSON object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a JSON object (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not changing %1, which could not be read: %2; it is left as it is until it is mended or removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not replacing %1: it became another file while it was being saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>neither XDG_CONFIG_HOME nor HOME is set; no autostart folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Focus</name>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; (focus@korvex.org): install the package&apos;s extension, then log out and in once for the shell to find it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; failed: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; does not support this version of GNOME Shell.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell is still installing the extension &quot;Korvex focus&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is not enabled: press Enable (or turn it on in Extensions).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and GNOME reports the window in front only over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell is not on the session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell does not answer on the session bus: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The GNOME Shell extension &quot;Korvex focus&quot; is enabled but does not answer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The session bus cannot be reached, and KWin reports the window in front only over it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot put the focus object on the session bus.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no runtime folder (XDG_RUNTIME_DIR) to put the KWin script in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the KWin script %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWin did not load the focus script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWin did not load the focus script: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KWin loaded the focus script but did not run it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Wayland desktop (unnamed) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Wayland desktop (%1) is not supported yet: it tells ordinary programs nothing about the window in front, and X11 would see only the windows of X11 programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No desktop session was found (neither WAYLAND_DISPLAY nor DISPLAY is set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On GNOME only the Korvex window can see the window in front (through its Shell extension); korvexctl cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On KDE Plasma only the Korvex window can see the window in front (KWin tells it to its own scripts, and the window loads one); korvexctl cannot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The focus backend &quot;%1&quot; is not supported yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HYPRLAND_INSTANCE_SIGNATURE is not set: this does not look like a Hyprland session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach Hyprland&apos;s event socket: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyprland&apos;s request socket did not answer within %1 ms: windows are followed without their process, so exe: rules do not match.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hyprland closed its event socket.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SWAYSOCK is not set: this does not look like a sway session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach sway: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the connection to sway: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot reach the Wayland compositor (%1): %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Wayland compositor is not supported yet: it offers no wlr-foreign-toplevel protocol, so it tells ordinary programs nothing about the window in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lost the Wayland compositor: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to the X server (DISPLAY is not set).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot connect to the X server %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the X server was lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot watch Hyprland: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking GNOME Shell whether the extension &quot;Korvex focus&quot; is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking KWin to run the focus script.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Asking sway for the window in front.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell did not enable the extension: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell does not know the extension &quot;Korvex focus&quot; yet: log out and in once, then enable it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot watch it: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway did not take the requests</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway did not send its window tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway did not take the subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway refused the subscription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway closed it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway sent something that is not IPC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway sent a message too large</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sway did not answer within %1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compositor closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the compositor stopped reporting its windows</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FunctionTree</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Media Player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prev</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop/Play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol-</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Task Management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyAccess</name>
    <message>
        <source>plays macro %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plays a macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as it comes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>switched off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sends %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>plays %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>opens %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KeyEditor</name>
    <message>
        <source>Please select Sub item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single/Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keyboard</name>
    <message>
        <source>The keyboard is not connected; nothing was sent to it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard is still being read; nothing was sent. Try again in a moment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard did not confirm a write, so the settings were not applied. Check the cable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard stopped answering part-way, so the operation did not complete. Check the cable and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard is busy with another Apply or factory reset; nothing was sent. Try again when it has finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The settings hold a value the keyboard does not know: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard took the settings, but they could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the keyboard is busy with an Apply or a factory reset; try again when it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>keymap.bin could not be read at start; the lighting was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the command channel (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the event channel (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens on %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 opens</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: No Gaming Keyboard Detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not found: the keyboard is there, but none of its interfaces carries that name (korvexctl devices --report FILE writes what it has)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 may not be opened (permission denied): install the udev rule, see korvexctl udev-rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2 is busy: another program holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is busy: another program holds it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 on %2 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Keys</name>
    <message>
        <source>There is no key with index %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen path is too long: at most %1 characters can be stored for a key.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the first %1 macros can be stored in the keyboard; choose one of them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The key was changed but not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Launch</name>
    <message>
        <source>There is no file to open.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application of the desktop opened %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too large to be a launcher.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a launcher: %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a link without an address (URL).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a launcher of type %2, which starts nothing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start: the program it needs (TryExec=%2) is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no Exec line: it names nothing to start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: its Exec line %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no program in its Exec line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start: its program %2 was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs in a terminal (Terminal=true), and none was found: set TERMINAL to yours, or install xterm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot start: its folder (Path=%2) does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Macro file to record 
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a Macro file to delete
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please edit current delay
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macro is full: events that did not fit were left out.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a macro with that name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Delay
between
keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Macros</name>
    <message numerus="yes">
        <source>These keys played a deleted macro and are back to their default: %1</source>
        <comment>This key played a deleted macro and is back to its default: %1</comment>
        <translation>
            <numerusform>This key played a deleted macro and is back to its default: %1</numerusform>
            <numerusform>These keys played a deleted macro and are back to their default: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The key assignments could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macros could not be saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and still holds your macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The macros were not changed: %1 could not be read at start (%2) and keys bound to macros could not be kept</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimise to the tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keymap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour 7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Game Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Lock on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Lock off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Response Time settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ver: 1.1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to return Factory Setting?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a key to give it a new function.   DIY effects: switch to DIY and click a key to paint it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Re-assigned key, or the key under the mouse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY: the key being coloured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changes take effect on the keyboard when you press Apply.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Game Mode and Win Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the report rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindowPainter</name>
    <message>
        <source>Applying…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring factory settings…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applying  ·  step %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restoring factory settings  ·  step %1 of %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of the keyboard could not be read — click here to read it again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keyboard connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>firmware %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>profile %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changes not applied yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic profiles %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting from an OpenRGB client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting from OpenRGB client %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OpenRgb</name>
    <message>
        <source>&quot;%1&quot; is not an IPv4 or IPv6 address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>port %1 is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>every port from %1 to %2 is taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot listen: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PendingChanges</name>
    <message>
        <source>effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DIY colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macros</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n keys</source>
        <comment>%n key</comment>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n settings (%1)</source>
        <comment>%n setting (%1)</comment>
        <translation>
            <numerusform>%n setting (%1)</numerusform>
            <numerusform>%n settings (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not applied yet and lost by the reset: %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProfileManager</name>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Empty, nothing to load: %1. Save fills a profile.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profiles yet. Click New to keep the current settings as a profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double-click a name to rename it.
Right-click the list for more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a profile to copy
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a profile to Save
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a profile to Open
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a profile to delete
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete current profile ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its keys start programs or open files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load profile %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace profile %1 with %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bin Files(*.bin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only Create Six Profile mostly
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please keep a profile
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a new profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading %1 replaces changes that no profile keeps.

Save keeps them in %2 first; Discard loads %1 without them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Profiles</name>
    <message>
        <source>nothing to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 is not a keyboard profile: it holds %n byte, and a profile holds %2 bytes (%3 in an old one without key assignments).</numerusform>
            <numerusform>%1 is not a keyboard profile: it holds %n bytes, and a profile holds %2 bytes (%3 in an old one without key assignments).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</source>
        <comment>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</comment>
        <translation>
            <numerusform>%1 is not a keyboard profile: it holds %n byte or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</numerusform>
            <numerusform>%1 is not a keyboard profile: it holds %n bytes or more, and a profile holds %2 bytes (%3 in an old one without key assignments).</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is empty: it holds only zeros, no settings (older versions made new profiles so). Nothing was loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a profile name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile name cannot contain &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A profile name cannot contain control characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That name is too long: a profile name has at most %1 bytes, this one has %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The profile folder holds %n more profile files; only the first six by name are listed.</source>
        <comment>The profile folder holds %n more profile file; only the first six by name are listed.</comment>
        <translation>
            <numerusform>The profile folder holds %n more profile file; only the first six by name are listed.</numerusform>
            <numerusform>The profile folder holds %n more profile files; only the first six by name are listed.</numerusform>
        </translation>
    </message>
    <message>
        <source>There is already a profile named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile folder already holds a file named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile folder %1 is in the way of something that is not a folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create the profile folder %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profile is selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy of &quot;%1&quot; could not be made</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a file named &quot;%1&quot; already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot rename &quot;%1&quot; to &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; could not be deleted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was saved, but not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not saved; nothing was imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; was not exported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile key waits: the keyboard&apos;s settings have changes that are in no profile. Save them into a profile or discard them, and the switch follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no profile named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not changing the working state: %1 could not be read at start: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profiles were not changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working state could not be saved, so nothing was changed: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The working state was not saved: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The loaded profile was not recorded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not renamed: the settings that name it could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile was not deleted: the settings that name it could not be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no profiles to switch to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is the only profile; there is no other to switch to.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is the profile key: the action this profile gives it waits in its file until the profile key is turned off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Prompter</name>
    <message>
        <source>About Zerkal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Regions</name>
    <message>
        <source>effect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>game-mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>report-rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>response-time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key-map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>key-enable-bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>macro-slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>diy-table</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayHint</name>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, turn on GNOME&apos;s AppIndicator extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, add the System Tray widget to a panel.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray here: Korvex minimises instead of hiding. For a tray icon, run a panel with a system tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray here, and sway minimises no window: Close and the minimise button leave Korvex open. For a tray icon, use swaybar&apos;s tray or waybar&apos;s tray module.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray here, and Hyprland minimises no window: Close and the minimise button leave Korvex open. For a tray icon, run a bar with a tray, such as waybar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No tray here, and nothing here brings a minimised window back: Close and the minimise button leave Korvex open. For a tray icon, run a panel with a system tray.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WindowMenu</name>
    <message>
        <source>Automatic profiles...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with the session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language changes the next time Korvex starts.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As the desktop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Zerkal(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No profiles yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic profiles: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenRGB SDK server (port %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OpenRGB SDK server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The OpenRGB SDK server cannot run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No key switches the profiles now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 switches to the next profile now, from every profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply sends it to the keyboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvex::AutoProfilesDlg</name>
    <message>
        <source>Automatic profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Follow the application in front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a rule for this application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When no rule matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the profile %1 (missing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GNOME Shell enabled the extension.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvex::CConfigureDlg</name>
    <message>
        <source>Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvex::CKeyMap</name>
    <message>
        <source>%1 (numeric pad)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (beside Left Shift)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Key assignment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a key from the list…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That key cannot be assigned; pick another one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound files (*.mp3 *.ogg *.oga *.opus *.flac *.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mp3 Files(*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>txt Files(*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>modification path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select a folder
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The path is %1 characters long; a key can keep at most %2. Nothing was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current Key：%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Combine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Launchers (*.desktop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: choose…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for the key to assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press Enter, then the key to assign</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Press the keys now, together (up to three).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Press the key now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every key is taken, Tab and Esc too, until you let go.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a field (or press Enter in it), then the key or keys. Keys the desktop keeps (Print, Super, Alt+Tab) may not arrive: choose those from the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvex::CMacroRecordDlg</name>
    <message>
        <source>Record Before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record After</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Mouse Key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click</source>
        <comment>mouse button</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Delay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Press the key to insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>● Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys are recorded while this window has the focus. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keystrobe Sequence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of Loops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Recording</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Record Delay between keystrokes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause stops the recording. Keys the desktop keeps (Super, Alt+Tab) may not arrive.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right-click (or the Menu key) for more. Double-click a delay to change it.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>korvex::CZerkalDlg</name>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factory Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot register for Wdm2 class device notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your macros could not be read from %1:
%2

The program starts with no macros and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be read from %1:
%2

The program shows what the keyboard holds instead and leaves the file as it is.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved to %1:
%2

Changes will be lost when the program ends.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (automatic)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked a Newer Version，Update Firmware？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Gaming Keyboard Detected!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your settings could not be saved to keymap.bin; changes will be lost when the program ends.
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n key(s)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n key</numerusform>
            <numerusform>%n keys</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n setting(s) (%1)</source>
        <comment>not applied yet</comment>
        <translation>
            <numerusform>%n setting (%1)</numerusform>
            <numerusform>%n settings (%1)</numerusform>
        </translation>
    </message>
    <message>
        <source>, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>keys and settings</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still applying — wait until it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Still resetting — wait until it has finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The profile &quot;%1&quot; is no longer in %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware updater %1 was not found beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 is not applied to the keyboard yet.

Apply sends it before the program ends; Discard ends the program without it.</numerusform>
            <numerusform>%1 are not applied to the keyboard yet.

Apply sends them before the program ends; Discard ends it without them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</source>
        <comment>%1: keys and settings</comment>
        <translation>
            <numerusform>%1 is not applied to the keyboard yet.

Apply sends it, then the window closes; Discard closes it and throws it away.</numerusform>
            <numerusform>%1 are not applied to the keyboard yet.

Apply sends them, then the window closes; Discard closes it and throws them away.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>korvex::ProfileKeySwitch</name>
    <message>
        <source>Profile: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The keyboard now holds the profile %1.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
