#!/bin/bash
# korvexctl's bash completion, driven as bash drives it.
# usage: bash_completion_test.sh COMPLETION EFFECTS_H KORVEXCTL
# Each case is the words on the line (the last one being completed) and the
# candidates expected, in order.
set -u
. "$1"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$data/Configure" "$data/env/Configure"
touch "$data/Configure/work.bin" "$data/Configure/Game one.bin" "$data/Configure/notes.txt" \
    "$data/env/Configure/other.bin"
mkdir -p "$data/xdg/korvex/Configure" "$data/home/.local/share/korvex/Configure"
touch "$data/xdg/korvex/Configure/mine.bin" "$data/home/.local/share/korvex/Configure/at-home.bin"
unset KORVEX_DATA_DIR XDG_DATA_HOME

failures=0
expect() { # expect "EXPECTED" WORD...
    local expected=$1
    shift
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _korvexctl
    local got
    got=""
    [[ ${#COMPREPLY[@]} -gt 0 ]] && got=$(printf '%s|' "${COMPREPLY[@]}")
    if [[ $got != "$expected" ]]; then
        echo "FAIL: [$*] gave '$got', expected '$expected'"
        failures=$((failures + 1))
    fi
}

expect 'devices|read|apply|reset|show|set|map|diff|macro|profile|profile-key|auto|focus|listen|openrgb|press|udev-rules|autostart|' korvexctl ''
expect 'json|waybar|text|' korvexctl listen --format ''
expect '--format|--wait|--no-wait|' korvexctl listen --
expect 'new|next|' korvexctl profile n
expect '--apply|--list|' korvexctl map --
expect 'function:|file:|folder:|' korvexctl map Q f
expect 'apply|auto|autostart|' korvexctl a
expect '--simulate|--simulate=|--sim-faults|' korvexctl --si
expect 'apply|auto|autostart|' korvexctl --simulate = state.bin --data-dir "$data" a
expect 'on|off|status|' korvexctl autostart ''
expect 'off|' korvexctl profile-key o
expect 'next|previous|' korvexctl profile-key F12 ''
expect '' korvexctl profile-key off ''
expect '' korvexctl autostart on ''
expect 'on|off|status|' korvexctl openrgb ''
expect 'status|on|off|pause|resume|list|add|remove|' korvexctl auto ''
expect 'x11|sway|hyprland|wlr|' korvexctl focus --backend ''
expect '--json|' korvexctl show --
expect '--dry-run|' korvexctl --simulate apply --
expect '--report|' korvexctl devices --
expect '' korvexctl devices --report r.txt ''
expect 'Spectrum|Spotlight|' korvexctl set effect = Sp
# Every effect the device layer knows, in its order.
# (each name marked for the windows' translations: {1, KORVEX_TR_NOOP("Effects", "Static")}).
effects=$(grep -o '{[0-9]*, KORVEX_TR_NOOP("Effects", "[A-Za-z0-9]*")}' "$2" | sed 's/.*"\(.*\)")}/\1/' | tr '\n' '|')
[[ -n $effects ]] || { echo "FAIL: no effect names found in $2"; failures=$((failures + 1)); }
expect "$effects" korvexctl set effect = ''

# Every setting korvexctl --help lists for set, in its order; key:NAME as key:.
settings=$("$3" --help | sed -n '/^settings for set/,/^$/s/^  \([a-z][a-z0-9:-]*\).*/\1/p' |
    sed 's/^colour1$/colour1 colour2 colour3 colour4 colour5 colour6 colour7/' |
    tr ' ' '\n' | sed '/:$/!s/$/=/' | tr '\n' '|')
[[ $settings == effect=* ]] || { echo "FAIL: no settings found in $3 --help"; failures=$((failures + 1)); }
expect "$settings" korvexctl set ''
expect 'on|off|' korvexctl set --apply win-lock = ''
expect 'on|off|' korvexctl set game-mode = ''
expect 'response-time=|report-rate=|' korvexctl set r
expect 'colour=|colour1=|colour2=|colour3=|colour4=|colour5=|colour6=|colour7=|' korvexctl set c
expect '1|2|3|4|5|6|7|multi|' korvexctl set colour = ''
expect 'left|right|top|bottom|' korvexctl set direction = ''
expect '125|250|500|1000|' korvexctl set report-rate = ''
expect 'key:|' korvexctl set k
expect '--apply|' korvexctl set --
expect 'ack-delay=|' korvexctl --sim-faults a
expect 'lose-data=|' korvexctl --sim-faults l
expect 'list|save|load|import|export|new|copy|rename|delete|next|prev|active|' korvexctl profile ''
expect 'list|show|new|delete|rename|set|' korvexctl macro ''
expect '--loops|--record-delay|' korvexctl macro set M 'A dn' --
expect 'on|off|' korvexctl macro set M 'A dn' --record-delay ''
# Profile names come from the data folder korvexctl would use.
expect 'Game one|work|' korvexctl --data-dir "$data" profile load ''
expect 'work|' korvexctl --data-dir "$data" profile rename w
expect '--export|' korvexctl --data-dir "$data" profile save work --
expect '--apply|' korvexctl --data-dir "$data" profile load work --
KORVEX_DATA_DIR=$data/env expect 'other|' korvexctl profile delete ''
XDG_DATA_HOME=$data/xdg expect 'mine|' korvexctl profile load ''
HOME=$data/home expect 'at-home|' korvexctl profile load ''
expect '' korvexctl --data-dir "$data/none" profile load ''

[[ $failures -eq 0 ]] && echo "bash completion: all cases pass"
exit $((failures > 0))
