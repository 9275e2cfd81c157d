# fish completion for korvexctl: options, commands, their arguments, set's
# settings and their values, and the profiles in the data folder's Configure
# folder.

# The data folder, found as korvexctl finds it: --data-dir, KORVEX_DATA_DIR,
# the program's own folder for a portable copy, else $XDG_DATA_HOME/korvex.
function __korvexctl_data_dir
    set -l words (commandline -opc)
    for i in (seq (count $words))
        if test "$words[$i]" = --data-dir; and test $i -lt (count $words)
            echo $words[(math $i + 1)]
            return
        end
    end
    if set -q KORVEX_DATA_DIR; and test -n "$KORVEX_DATA_DIR"
        echo $KORVEX_DATA_DIR
        return
    end
    set -l exe (command -s korvexctl)
    set -l dir (dirname "$exe" 2>/dev/null)
    if test -n "$exe"; and test -w "$dir"; and begin; test -d "$dir/png"; or not test -d "$dir/../share/korvex/png"; end
        echo $dir
    else if string match -q '/*' -- "$XDG_DATA_HOME"
        echo $XDG_DATA_HOME/korvex
    else
        echo $HOME/.local/share/korvex
    end
end

function __korvexctl_profiles
    for f in (__korvexctl_data_dir)/Configure/*.bin
        test -f $f; and string replace -r '\.bin$' '' -- (basename $f)
    end
end

set -l commands devices read apply reset show set map diff macro profile profile-key auto focus listen openrgb press udev-rules autostart
set -l effects Static Breathing Wave Reactive Sidewinder Ripple Spectrum Raindrop Vortex Spotlight Radar DIY1 DIY2 DIY3 DIY4 DIY5

complete -c korvexctl -f
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Print the commands and options'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -l simulate -d 'Use the virtual keyboard (--simulate=STATE)'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -l sim-faults -x -a 'ack-delay= drop-acks= unplug-after= lose-data= garbage-events= hide-interface= deny-interface= busy-interface=' -d 'Faults of the virtual keyboard'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -l data-dir -x -a '(__fish_complete_directories)' -d 'The data folder'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -l wire-log -r -F -d 'Append every report to FILE'

complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a devices -d "List the keyboard's nodes and channels"
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a read -d 'Read the keyboard into a state file'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a apply -d "Send a state file's differences"
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a reset -d 'Factory reset'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a show -d 'Print what a state file does'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a set -d 'Edit the working state'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a map -d 'Re-assign one key'
complete -c korvexctl -n "__fish_seen_subcommand_from map" -l apply -d 'Send the result to the keyboard'
complete -c korvexctl -n "__fish_seen_subcommand_from map" -l list -d 'Print every key and function name'
complete -c korvexctl -n "__fish_seen_subcommand_from map" -a 'key: combo: macro: function: sound: program: file: folder: off default' -d 'Action'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a diff -d 'Where the keyboard differs from a file'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a macro -d 'Manage macros'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a profile -d 'Manage profiles'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a listen -d 'Print the window\'s status and each change'
complete -c korvexctl -n "__fish_seen_subcommand_from listen" -l format -x -a 'json waybar text' -d 'What a line looks like'
complete -c korvexctl -n "__fish_seen_subcommand_from listen" -l wait -d 'Say "not running" and wait while no window runs'
complete -c korvexctl -n "__fish_seen_subcommand_from listen" -l no-wait -d 'End when the window does'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a press -d 'Press a key of the virtual keyboard'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a udev-rules -d 'Print the udev rule'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a autostart -d 'Start with the session'

complete -c korvexctl -n "__fish_seen_subcommand_from read diff apply show" -F
complete -c korvexctl -n "__fish_seen_subcommand_from devices" -l report -r -F -d 'Write a report for the developers'
complete -c korvexctl -n "__fish_seen_subcommand_from apply" -l dry-run -d 'Print what would be sent'
complete -c korvexctl -n "__fish_seen_subcommand_from show" -l json -d 'Print JSON'
complete -c korvexctl -n "__fish_seen_subcommand_from autostart" -a 'on off status'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a profile-key -d 'The key that cycles the profiles'
complete -c korvexctl -n "__fish_seen_subcommand_from profile-key" -a 'off next previous'
complete -c korvexctl -n "__fish_seen_subcommand_from profile-key" -l apply -d 'Send the result to the keyboard'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a openrgb -d 'The OpenRGB SDK server'
complete -c korvexctl -n "__fish_seen_subcommand_from openrgb" -a 'on off status'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a auto -d 'Automatic profiles'
complete -c korvexctl -n "__fish_seen_subcommand_from auto" -a 'status on off pause resume list add remove'
complete -c korvexctl -n "__fish_seen_subcommand_from auto" -l position -x -d 'Where the rule goes'
complete -c korvexctl -n "not __fish_seen_subcommand_from $commands" -a focus -d 'The window in front as automatic profiles see it'
complete -c korvexctl -n "__fish_seen_subcommand_from focus" -l watch -d 'One line per change'
complete -c korvexctl -n "__fish_seen_subcommand_from focus" -l backend -x -a 'x11 sway hyprland wlr' -d 'Which desktop'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -l apply -d 'Send the result to the keyboard'
# set's settings, as korvexctl --help lists them; key:NAME=#rrggbb is typed out.
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'effect= speed= brightness= colour= colour1= colour2= colour3= colour4= colour5= colour6= colour7= direction= game-mode= win-lock= response-time= report-rate= key:'
set -l effect_values effect=$effects
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a "$effect_values"
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'speed=0 speed=1 speed=2 speed=3 speed=4 speed=5 speed=6 speed=7 speed=8 speed=9'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'colour=1 colour=2 colour=3 colour=4 colour=5 colour=6 colour=7 colour=multi'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'direction=left direction=right direction=top direction=bottom'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'game-mode=on game-mode=off win-lock=on win-lock=off'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'response-time=2 response-time=4 response-time=6 response-time=8 response-time=10 response-time=12 response-time=14 response-time=16 response-time=18 response-time=20'
complete -c korvexctl -n "__fish_seen_subcommand_from set; and not __fish_seen_subcommand_from macro" -a 'report-rate=125 report-rate=250 report-rate=500 report-rate=1000'
set -l macro_cmds list show new delete rename set
complete -c korvexctl -n "__fish_seen_subcommand_from macro; and not __fish_seen_subcommand_from $macro_cmds" -a "$macro_cmds"
complete -c korvexctl -n "__fish_seen_subcommand_from macro; and __fish_seen_subcommand_from set" -l loops -x -d 'How many times it plays (1..999)'
complete -c korvexctl -n "__fish_seen_subcommand_from macro; and __fish_seen_subcommand_from set" -l record-delay -x -a 'on off' -d 'The Record Delay option'
set -l profile_cmds list save load import export new copy rename delete next prev active
complete -c korvexctl -n "__fish_seen_subcommand_from profile; and not __fish_seen_subcommand_from $profile_cmds" -a "$profile_cmds"
complete -c korvexctl -n "__fish_seen_subcommand_from profile; and __fish_seen_subcommand_from load save delete copy rename export" -a '(__korvexctl_profiles)'
complete -c korvexctl -n "__fish_seen_subcommand_from profile; and __fish_seen_subcommand_from import export" -F
complete -c korvexctl -n "__fish_seen_subcommand_from profile; and __fish_seen_subcommand_from save" -l export -r -F -d 'Write the profile to FILE too'
complete -c korvexctl -n "__fish_seen_subcommand_from profile; and __fish_seen_subcommand_from load" -l apply -d 'Send it to the keyboard'
