#!/bin/sh
# A program's --help and a document must agree on the options (every --word),
# the commands and, for korvexctl, the profile and macro commands and set's
# settings.
#
# usage: help_matches_docs.sh PROGRAM DOCUMENT all|names [AHEAD_OF_HELP...]
#
# DOCUMENT is a manual page (data/man/*.1) or Markdown (README.md,
# docs/manual.md).
#   all    the document names exactly what --help names: nothing missing,
#          nothing more. In a manual page, every --word and the first word
#          after each .TP of COMMANDS count. In Markdown, the usage lists count:
#          the fenced blocks whose first line starts with "PROGRAM " (their
#          --words, the first word of each line indented by exactly two
#          spaces, and each PROGRAM command line in them).
#   names  (Markdown) the document names nothing --help lacks; it need not
#          name everything.
# In Markdown, every PROGRAM command line anywhere is checked in both modes:
# in code blocks (fenced or indented, after an optional "$ ") and in inline
# code. Its global options are skipped, its command must be one --help lists,
# "profile X" and "macro X" must be profile and macro commands of --help,
# set's NAME=VALUE names must be settings of --help, and every --word on it
# must be in --help.
#
# AHEAD_OF_HELP (manual pages) lists words the page documents before --help
# has them. Each must be in the page and must NOT be in --help: once --help
# gains one, this check fails until the word is taken off the list.
set -eu
prog=$1
doc=$2
mode=$3
shift 3
name=$(basename "$prog")
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

"$prog" --help >"$tmp/help"
status=0

case "$doc" in
*.md)
    # --help, as tagged words: opt --x, cmd X, sub profile X, set NAME.
    awk '
        { line = $0
          while (match(line, /--[a-z][a-z-]*/)) {
              print "opt " substr(line, RSTART, RLENGTH)
              line = substr(line, RSTART + RLENGTH)
          } }
        /^[a-z]/ { section = $1 }
        section == "commands:" && /^  [a-z]/ { print "cmd " $1 }
        section == "settings" && /^  [a-z]/ { w = $1; sub(/[^a-z-].*/, "", w); print "set " w }
        (section == "macro" || section == "profile") && /^  (macro|profile) [a-z]/ { print "sub " $1 " " $2 }
    ' "$tmp/help" | sort -u >"$tmp/help-words"

    # The document, as tagged words; "u" in front marks a usage list's words.
    awk -v prog="$name" '
        function emit(tag, word) { print (usage ? "u " : "- ") tag " " word }
        function options(text,   rest) {
            rest = text
            while (match(rest, /--[a-z][a-z-]*/)) {
                emit("opt", substr(rest, RSTART, RLENGTH))
                rest = substr(rest, RSTART + RLENGTH)
            }
        }
        # One command line: "PROGRAM [global options] COMMAND ...".
        function invocation(text,   n, w, i, cmd, v) {
            # A pipe, a redirection or a comment ends the command.
            sub(/([|>]|[ \t]#).*/, "", text)
            options(text)
            n = split(text, w, /[ \t]+/)
            i = 1
            while (i <= n && w[i] == "") i++
            if (w[i] != prog) return
            for (i++; i <= n; i++) {
                if (w[i] ~ /^\[/ || w[i] == "-v" || w[i] ~ /^--(simulate|verbose)/) continue
                if (w[i] ~ /^--(sim-faults|data-dir|wire-log)$/) { i++; continue }
                break
            }
            if (i > n || w[i] !~ /^[a-z][a-z-]*$/) return
            cmd = w[i]
            emit("cmd", cmd)
            if ((cmd == "profile" || cmd == "macro") && w[i + 1] ~ /^[a-z]+$/) emit("sub", cmd " " w[i + 1])
            if (cmd == "set")
                for (i++; i <= n; i++)
                    if (w[i] ~ /^[a-z][a-z0-9:-]*=/) { v = w[i]; sub(/[^a-z-].*/, "", v); emit("set", v) }
        }
        function commands(text,   parts, k, n) {
            sub(/^[ \t]*(\$ )?/, "", text)
            n = split(text, parts, /;|&&/)
            for (k = 1; k <= n; k++) invocation(parts[k])
        }
        /^```/ {
            fenced = !fenced; first = fenced; usage = 0
            next
        }
        fenced {
            if (first) usage = index($0, prog " ") == 1
            first = 0
            if (usage) {
                options($0)
                if ($0 ~ /^  [a-z]/) emit("cmd", $1)
            }
            if ($0 ~ ("^(\\$ )?" prog " ")) commands($0)
            next
        }
        $0 ~ ("^    +(\\$ )?" prog " ") { commands($0); next }
        {
            rest = $0
            while (match(rest, /`[^`]+`/)) {
                span = substr(rest, RSTART + 1, RLENGTH - 2)
                rest = substr(rest, RSTART + RLENGTH)
                if (index(span, prog " ") == 1) commands(span)
            }
        }
    ' "$doc" | sort -u >"$tmp/doc-tagged"
    sed 's/^. //' "$tmp/doc-tagged" | sort -u >"$tmp/doc-words"
    sed -n 's/^u //p' "$tmp/doc-tagged" | sort -u >"$tmp/usage-words"

    for word in $(comm -13 "$tmp/help-words" "$tmp/doc-words" | tr ' ' '~'); do
        echo "$(echo "$word" | tr '~' ' '): in $doc, not in $prog --help"
        status=1
    done
    if [ "$mode" = all ]; then
        [ -s "$tmp/usage-words" ] || { echo "$doc has no usage list (a fenced block starting with \"$name \")"; status=1; }
        for word in $(comm -23 "$tmp/help-words" "$tmp/usage-words" | tr ' ' '~'); do
            # set's settings are listed in prose, not in the usage list.
            case "$word" in set~*) continue ;; esac
            echo "$(echo "$word" | tr '~' ' '): in $prog --help, missing from the usage lists of $doc"
            status=1
        done
    fi
    [ "$status" -eq 0 ] && echo "$name --help and $doc agree ($mode): $(wc -l <"$tmp/doc-words") words checked"
    exit "$status"
    ;;
esac

[ "$mode" = all ] || { echo "a manual page is checked in mode all"; exit 1; }

# From --help: every --word, and the first word of each line indented by
# exactly two spaces (a command entry; descriptions are indented further).
{
    grep -o -- '--[a-z][a-z-]*' "$tmp/help" || true
    sed -n 's/^  \([a-z][a-z-]*\).*/\1/p' "$tmp/help"
} | sort -u >"$tmp/help-words"

# From the page, with font escapes dropped and \- read as -: every --word, and
# the first word of the line after each .TP in the COMMANDS section.
sed -e 's/\\f[BIRP]//g' -e 's/\\-/-/g' "$doc" >"$tmp/page"
{
    grep -o -- '--[a-z][a-z-]*' "$tmp/page" || true
    awk '/^\.SH/ { commands = ($2 == "COMMANDS") }
         commands && /^\.TP/ {
             getline
             sub(/^\.[A-Z]+ +/, ""); gsub(/"/, " ")
             split($0, w, /[ [(|]+/); print w[1]
         }' "$tmp/page"
} | sort -u >"$tmp/page-words"

for word in "$@"; do
    if grep -qxF -- "$word" "$tmp/help-words"; then
        echo "$word is in --help now: take it off the ahead-of-help list"
        status=1
    fi
    if ! grep -qxF -- "$word" "$tmp/page-words"; then
        echo "$word is on the ahead-of-help list but not in $doc"
        status=1
    fi
    grep -vxF -- "$word" "$tmp/page-words" >"$tmp/rest" || true
    mv "$tmp/rest" "$tmp/page-words"
done

for word in $(comm -23 "$tmp/help-words" "$tmp/page-words"); do
    echo "$word: in $prog --help, missing from $doc"
    status=1
done
for word in $(comm -13 "$tmp/help-words" "$tmp/page-words"); do
    echo "$word: in $doc, missing from $prog --help"
    status=1
done
[ "$status" -eq 0 ] && echo "$name --help and $(basename "$doc") agree: $(tr '\n' ' ' <"$tmp/help-words")"
exit "$status"
