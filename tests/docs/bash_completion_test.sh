#!/bin/bash
# korvexctl's bash completion, driven as bash drives it.
# usage: bash_completion_test.sh COMPLETION EFFECTS_H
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

expect 'devices|read|apply|reset|show|set|diff|profile|udev-rules|autostart|' korvexctl ''
expect 'apply|autostart|' korvexctl a
expect '--simulate|--simulate=|--sim-faults|' korvexctl --si
expect 'apply|autostart|' korvexctl --simulate = state.bin --data-dir "$data" a
expect 'on|off|status|' korvexctl autostart ''
expect '' korvexctl autostart on ''
expect '--json|' korvexctl show --
expect '--dry-run|' korvexctl --simulate apply --
expect 'Spectrum|Spotlight|' korvexctl set effect = Sp
# Every effect the device layer knows, in its order.
effects=$(grep -o '{[0-9]*, "[A-Za-z0-9]*"}' "$2" | sed 's/.*"\(.*\)"}/\1/' | tr '\n' '|')
[[ -n $effects ]] || { echo "FAIL: no effect names found in $2"; failures=$((failures + 1)); }
expect "$effects" korvexctl set effect = ''

expect 'on|off|' korvexctl set --apply winlock = ''
expect 'response=|rate=|' korvexctl set r
expect 'ack-delay=|' korvexctl --sim-faults a
expect 'list|save|load|import|export|new|copy|rename|delete|' korvexctl profile ''
# Profile names come from the data folder korvexctl would use.
expect 'Game one|work|' korvexctl --data-dir "$data" profile load ''
expect 'work|' korvexctl --data-dir "$data" profile rename w
KORVEX_DATA_DIR=$data/env expect 'other|' korvexctl profile delete ''
XDG_DATA_HOME=$data/xdg expect 'mine|' korvexctl profile load ''
HOME=$data/home expect 'at-home|' korvexctl profile load ''
expect '' korvexctl --data-dir "$data/none" profile load ''

[[ $failures -eq 0 ]] && echo "bash completion: all cases pass"
exit $((failures > 0))
