# Sourced by auto_profiles_on_desktop.sh with FIGURES=1, after its cases, on
# the same desktop and window: what the figures of automatic profiles are
# there. Not a test (nothing is asserted); the numbers are printed.
#   - focus change to the keyboard holding the profile: from just before the
#     desktop is asked to move the focus to the window's "apply finished"
#     event (korvexctl listen), median and range of 10, alternating two
#     applications with their own profiles (300 ms settle plus the Apply);
#   - switches for 20 focus changes in 2 s: Applies finished from the first
#     change until 3 s after the last.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
$KORVEXCTL --simulate --data-dir "$WORK/data" listen --format json 2>/dev/null | while IFS= read -r line; do
  echo "$(now_ms) $line"
done >"$WORK/events.log" &
LISTEN=$!
STARTED="$LISTEN $STARTED"
sleep 1
# Openbox now and then lets an activation pass (focus stealing rules): on
# X11 the time runs from the request it took.
focus_taken() {  # APP; sets t0
  for k in $(seq 20); do
    t0=$(now_ms)
    focus "$1"
    [ "$DESKTOP" != x11 ] && return 0
    sleep 0.02
    [ "$(xdotool getactivewindow)" = "$(xdotool search --onlyvisible --classname "^$1\$" | head -1)" ] && return 0
  done
  fail "figures: $1 does not come to the front"
}
finished_after() {  # MS PROFILE: the time of the first Apply finished for PROFILE after MS
  awk -v t="$1" -v p="\"profile\":\"$2\"" '$1 >= t && /"event":"apply"/ && /"state":"finished"/ && index($0, p) { print $1; exit }' \
    "$WORK/events.log"
}
$CTL auto resume >/dev/null
follow alpha Work Wave
times=""
for i in $(seq 10); do
  if [ $((i % 2)) -eq 1 ]; then app=beta; profile=Game; else app=alpha; profile=Work; fi
  $CTL auto resume >/dev/null
  focus_taken "$app"
  got=""
  for k in $(seq 50); do
    got=$(finished_after "$t0" "$profile")
    [ -n "$got" ] && break
    sleep 0.1
  done
  [ -n "$got" ] || fail "figures: $app in front, no Apply of $profile"
  times="$times $((got - t0))"
  sleep 0.5
done
sorted=$(echo $times | tr ' ' '\n' | sort -n)
median=$(echo "$sorted" | awk '{a[NR]=$1} END {print (a[5] + a[6]) / 2}')
echo "figure ($DESKTOP): focus change to the keyboard holding the profile: median ${median} ms of 10" \
  "(min $(echo "$sorted" | head -1), max $(echo "$sorted" | tail -1); all:$times)"

$CTL auto resume >/dev/null
sleep 1
t0=$(now_ms)
for i in $(seq 20); do
  t=$(now_ms)
  if [ $((i % 2)) -eq 1 ]; then focus alpha; else focus beta; fi
  left=$((100 - ($(now_ms) - t)))
  [ "$left" -gt 0 ] && sleep "$(printf '0.%03d' "$left")"
done
t1=$(now_ms)
sleep 3
switches=$(awk -v t="$t0" '$1 >= t && /"event":"apply"/ && /"state":"finished"/' "$WORK/events.log" | wc -l)
echo "figure ($DESKTOP): 20 focus changes in $((t1 - t0)) ms: $switches switch(es);" \
  "the keyboard then holds $($CTL profile active)"
kill "$LISTEN" 2>/dev/null || true
