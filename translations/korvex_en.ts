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
