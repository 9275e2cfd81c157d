#!/usr/bin/env python3
"""The documents' korvexctl samples on the virtual keyboard are the program's
real output. A sample is a fenced block whose first line is a prompt,
"$ korvexctl --simulate ...": every "$ " line in it is run in order (in one
fresh folder, with a fresh data folder and runtime folder, korvexctl from the
build first on PATH), and the lines after it must be what the command printed,
standard output and error together, where a line "..." (indented or not) stands for any number of
lines. Each mismatch is reported with the document, the command, and the first
line that differs.

Usage: samples_match_output.py KORVEXCTL DOCUMENT...
"""
import os
import shutil
import subprocess
import sys
import tempfile


def samples(path):
    """(line number, [(command, [expected lines])]) per sample block of the document."""
    found = []
    block = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if line.startswith("```"):
                if block is None:
                    block = (number, [])
                else:
                    if block[1] and block[1][0][0].startswith("korvexctl --simulate"):
                        found.append(block)
                    block = None
                continue
            if block is None:
                continue
            if line.startswith("$ "):
                block[1].append((line[2:], []))
            elif block[1]:
                block[1][-1][1].append(line)
            else:
                block = (block[0], [("", [])])  # a block that does not open with a prompt
    return found


def matches(expected, actual):
    """True when `actual` is `expected` with each "..." standing for any run of lines."""
    memo = {}

    def at(i, j):
        if (i, j) in memo:
            return memo[i, j]
        if i == len(expected):
            r = j == len(actual)
        elif expected[i].strip() == "...":
            r = any(at(i + 1, k) for k in range(j, len(actual) + 1))
        else:
            r = j < len(actual) and expected[i] == actual[j] and at(i + 1, j + 1)
        memo[i, j] = r
        return r

    return at(0, 0)


def first_difference(expected, actual):
    for n, (e, a) in enumerate(zip(expected, actual)):
        if e != a and e.strip() != "...":
            return f"line {n + 1}: the document has {e!r}, the program printed {a!r}"
    return f"the document has {len(expected)} lines, the program printed {len(actual)}"


def main():
    korvexctl = os.path.abspath(sys.argv[1])
    failures = 0
    checked = 0
    for document in sys.argv[2:]:
        for start, commands in samples(document):
            with tempfile.TemporaryDirectory() as folder:
                run = os.path.join(folder, "run")
                os.mkdir(run, 0o700)
                env = dict(os.environ, XDG_RUNTIME_DIR=run, KORVEX_DATA_DIR=os.path.join(folder, "data"),
                           PATH=os.path.dirname(korvexctl) + os.pathsep + os.environ.get("PATH", ""))
                for command, expected in commands:
                    done = subprocess.run(["sh", "-c", command], cwd=folder, env=env, stdout=subprocess.PIPE,
                                          stderr=subprocess.STDOUT, text=True, timeout=60)
                    actual = done.stdout.splitlines()
                    checked += 1
                    if not matches(expected, actual):
                        failures += 1
                        print(f"{document}:{start}: $ {command}")
                        print("  " + first_difference(expected, actual))
    print(f"{checked} sample commands checked, {failures} differ")
    return 1 if failures or not checked else 0


if __name__ == "__main__":
    sys.exit(main())
