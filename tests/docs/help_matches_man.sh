#!/bin/sh
# A program's --help and its manual page must name the same options (every
# --word) and the same commands.
#
# usage: help_matches_man.sh PROGRAM MANPAGE [AHEAD_OF_HELP...]
#
# AHEAD_OF_HELP lists words the manual documents before --help has them. Each
# must be in the manual and must NOT be in --help: once --help gains one, this
# check fails until the word is taken off the list.
set -eu
prog=$1
page=$2
shift 2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$prog" --help >"$tmp/help"

# From --help: every --word, and the first word of each line indented by
# exactly two spaces (a command entry; descriptions are indented further).
{
    grep -o -- '--[a-z][a-z-]*' "$tmp/help" || true
    sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' "$tmp/help"
} | sort -u >"$tmp/help-words"

# From the page, with font escapes dropped and \- read as -: every --word, and
# the first word of the line after each .TP in the COMMANDS section.
sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$page" >"$tmp/page"
{
    grep -o -- '--[a-z][a-z-]*' "$tmp/page" || true
    awk '/^\.SH/ { commands = ($2 == "COMMANDS") }
         commands && /^\.TP/ {
             getline
             sub(/^\.[A-Z]+ +/, ""); gsub(/"/, " ")
             split($0, w, /[ [(|]+/); print w[1]
         }' "$tmp/page"
} | sort -u >"$tmp/page-words"

status=0
for word in "$@"; do
    if grep -qxF -- "$word" "$tmp/help-words"; then
        echo "$word is in --help now: take it off the ahead-of-help list"
        status=1
    fi
    if ! grep -qxF -- "$word" "$tmp/page-words"; then
        echo "$word is on the ahead-of-help list but not in $page"
        status=1
    fi
    grep -vxF -- "$word" "$tmp/page-words" >"$tmp/rest" || true
    mv "$tmp/rest" "$tmp/page-words"
done

for word in $(comm -23 "$tmp/help-words" "$tmp/page-words"); do
    echo "$word: in $prog --help, missing from $page"
    status=1
done
for word in $(comm -13 "$tmp/help-words" "$tmp/page-words"); do
    echo "$word: in $page, missing from $prog --help"
    status=1
done
[ "$status" -eq 0 ] && echo "$(basename "$prog") --help and $(basename "$page") agree: $(tr '\n' ' ' <"$tmp/help-words")"
exit "$status"
