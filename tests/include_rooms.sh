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

status=0
for room in $all; do
  [ -d "$src/$room" ] || continue
  allowed="$room $(printf '%s\n' "$rooms" | sed -n "s/^$room://p")"
  # Lines of the form file:line:#include "other/..." for every room named in the table.
  hits=$(grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<][a-z]+/' "$src/$room" || true)
  [ -n "$hits" ] || continue
  bad=$(printf '%s\n' "$hits" | while IFS= read -r hit; do
    target=$(printf '%s\n' "$hit" | sed -E 's/^[^:]*:[0-9]+:[[:space:]]*#[[:space:]]*include[[:space:]]*["<]([a-z]+)\/.*/\1/')
    case " $all " in *" $target "*) ;; *) continue ;; esac   # a system header such as <sys/...>
    case " $allowed " in *" $target "*) ;; *) printf '%s\n' "$hit" ;; esac
  done)
  if [ -n "$bad" ]; then
    printf '%s\n' "$bad" | sed "s|^$src/|src/|; s|\$|   <- $room/ may include only: $allowed|" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "include rule holds in $src"
exit $status
