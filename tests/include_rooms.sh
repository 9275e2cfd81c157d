#!/bin/sh
# The house rule for includes: a room reaches only the rooms below it, never up.
# The table below names, for each room under src/, the rooms it may include
# besides itself; an include of any other room (in quotes or angle brackets)
# is reported with its file and line, and the check fails.
#
# usage: include_rooms.sh SRC_DIR
set -eu
src=${1:?usage: include_rooms.sh SRC_DIR}

rooms='
platform:
device:platform
keys:platform device
macros:platform device keys
profiles:platform device keys macros
openrgb:platform device keys
sim:platform device keys
session:platform device keys macros profiles sim
cli:platform device keys macros profiles sim session
ui:platform device keys macros profiles sim session
app:platform device keys macros profiles sim session ui openrgb
'
all=$(printf '%s\n' "$rooms" | sed -n 's/:.*//p' | tr '\n' ' ')

# Every folder under src/ must have a row: a new room states its place.
for dir in "$src"/*/; do
  room=$(basename "$dir")
  case " $all " in
    *" $room "*) ;;
    *) echo "src/$room: a room without a row in include_rooms.sh" >&2; exit 1 ;;
  esac
done

# One pass: every include of a room's header, checked against the table.
grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z]+/' "$src" |
  awk -v src="$src/" -v rooms="$rooms" '
    BEGIN {
      n = split(rooms, rows, "\n")
      for (i = 1; i <= n; i++) {
        if (rows[i] == "") continue
        split(rows[i], kv, ":"); room = kv[1]; known[room] = 1; may[room, room] = 1
        m = split(kv[2], below, " ")
        for (j = 1; j <= m; j++) may[room, below[j]] = 1
      }
    }
    {
      file = substr($0, 1, index($0, ":") - 1)
      rel = substr(file, length(src) + 1)
      room = substr(rel, 1, index(rel, "/") - 1)
      target = $0
      sub(/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*["<]/, "", target)
      target = substr(target, 1, index(target, "/") - 1)
      if (!(target in known)) next   # a system header such as <sys/...>
      if (!((room, target) in may)) {
        allowed = room
        for (r in known) if ((room, r) in may && r != room) allowed = allowed " " r
        print "src/" substr($0, length(src) + 1) "   <- " room "/ may include only: " allowed
        bad = 1
      }
    }
    END { exit bad }' >&2 || exit 1
echo "include rule holds in $src"
