#!/bin/sh
# Remakes the checked-in seeds in fuzz/seeds/ from real files: keymap.bin,
# profiles and the virtual keyboard's memory as korvexctl writes them, the wire
# logs of its runs, and the macro seeds of make_seeds. Needs the core build
# (build/core or build/default) and the sanitizer build, which holds the fuzz targets (build/sanitize).
#   fuzz/make-seeds.sh
set -e
cd "$(dirname "$0")/.."
ctl=build/core/bin/korvexctl
[ -x "$ctl" ] || ctl=build/default/bin/korvexctl
seeds=fuzz/seeds
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p $seeds/fuzz_keymap $seeds/fuzz_profile $seeds/fuzz_sim_state $seeds/fuzz_reports $seeds/fuzz_macro_library

run() { "$ctl" --simulate --data-dir "$work/data" --wire-log "$work/wire.log" "$@" >/dev/null; }

# The factory keyboard, read.
run read
cp "$work/data/keymap.bin" $seeds/fuzz_keymap/factory-read
cp "$work/data/virtual-keyboard.bin" $seeds/fuzz_sim_state/factory
# Edited and applied: another effect, colours, rates, a DIY table.
run set --apply effect=Wave speed=7 brightness=33 direction=left colour=multi \
  colour2='#ff8000' report-rate=500 response-time=8 game-mode=on win-lock=on
run set --apply effect=DIY2 key:A='#00ff00' key:W='#ff0000' key:Space='#0000ff'
run read
cp "$work/data/keymap.bin" $seeds/fuzz_keymap/edited-read
cp "$work/data/virtual-keyboard.bin" $seeds/fuzz_sim_state/edited
run profile save Game
cp "$work/data/Configure/Game.bin" $seeds/fuzz_profile/profile
# An older profile: the image alone.
head -c 10060 "$work/data/keymap.bin" >$seeds/fuzz_profile/image-only
# An empty one, as older versions made new profiles: zeros only.
head -c 10060 /dev/zero >$seeds/fuzz_profile/empty
# The wire log of everything above, as the keyboard's answers: each line that
# came from the keyboard, and for a read a leading byte that does not time out.
# One file per korvexctl run (each starts with its version query).
awk -v out="$work/answers" '
  $2 == "SET" && $4 == "09" { n++ }
  $2 == "GET" || $2 == "READ" {
    line = ($2 == "READ") ? "01" : ""
    for (i = 3; i <= NF; i++) line = line $i
    print line >> (out "-" n)
  }' "$work/wire.log"
i=0
for f in "$work"/answers-*; do
  i=$((i + 1))
  tr -d '\n' <"$f" | xxd -r -p | head -c 65536 >$seeds/fuzz_reports/run-$i
done
build/sanitize/fuzz/make_seeds $seeds/fuzz_macro_library
# Runs that read the same answers give the same seed; keep one.
for d in $seeds/*; do
  md5sum "$d"/* | sort | awk 'seen[$1]++ { print $2 }' | xargs -r rm --
done
ls -l $seeds/*
