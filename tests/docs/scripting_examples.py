#!/usr/bin/python3
"""The shell and Python examples of docs/scripting.md and docs/control-protocol.md
work as a user copies them, against the real program running offscreen on the
virtual keyboard, on a private session bus, with the profiles Gaming and Work.

A shell example is an indented block of "$ " lines (a line ending in a
backslash goes on with the next one); the lines of a block run in order in
one shell, and what each prints (standard output and error) must be the lines
the document shows under it. korvexctl's own samples are left to
samples_match_output.py (they name the real keyboard and the default data
folder, which this window is not). A monitor (gdbus monitor) never ends by itself:
it runs for a moment and must be running when it is stopped. A Python example
is a fenced python block, run as it stands; it must end with status 0.

Usage: scripting_examples.py KORVEX KORVEXCTL DOCUMENT...
"""
import glob
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

KORVEX, KORVEXCTL = sys.argv[1:3]
DOCUMENTS = sys.argv[3:]
failures = []


def blocks(path):
    """(kind, line number, content): ("shell", n, [(command, [expected])]) and ("python", n, text)."""
    found, shell, python = [], None, None
    lines = open(path, encoding="utf-8").read().split("\n")
    i = 0
    while i < len(lines):
        line = lines[i]
        if line.startswith("```python"):
            start, body = i + 1, []
            i += 1
            while not lines[i].startswith("```"):
                body.append(lines[i])
                i += 1
            found.append(("python", start, "\n".join(body) + "\n"))
        elif line.startswith("    $ "):
            if shell is None:
                shell = (i + 1, [])
                found.append(("shell", shell[0], shell[1]))
            command = line[6:]
            while command.endswith("\\"):
                i += 1
                command = command[:-1] + " " + lines[i].strip()
            shell[1].append((command, []))
        elif line.startswith("    ") and shell is not None and shell[1]:
            shell[1][-1][1].append(line[4:])
        else:
            shell = None
        i += 1
    return found


def run_document(path):
    work = tempfile.mkdtemp(prefix="korvex-docs-")
    run, data = os.path.join(work, "run"), os.path.join(work, "data")
    os.makedirs(run, mode=0o700)
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], stdout=subprocess.PIPE,
                           text=True)
    env = dict(os.environ, XDG_RUNTIME_DIR=run, QT_QPA_PLATFORM="offscreen",
               DBUS_SESSION_BUS_ADDRESS=bus.stdout.readline().strip(),
               PATH=os.path.dirname(KORVEXCTL) + os.pathsep + os.environ.get("PATH", ""))
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    ctl = lambda *a: subprocess.run([KORVEXCTL, "--simulate", "--data-dir", data, *a], env=env,
                                    capture_output=True, text=True, timeout=60)
    window = None
    try:
        for args in (["read"], ["set", "brightness=10"], ["profile", "save", "Gaming"], ["set", "brightness=20"],
                     ["profile", "save", "Work"]):
            if ctl(*args).returncode != 0:
                raise RuntimeError(f"korvexctl {' '.join(args)} failed")
        if "scripting" in os.path.basename(path):
            ctl("profile", "load", "Gaming", "--apply")
        window = subprocess.Popen([KORVEX, "--simulate", "--data-dir", data], env=env, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if glob.glob(os.path.join(run, "korvex", "ctl-*.sock")) and ctl("diff").returncode == 0:
                break
            time.sleep(0.05)
        bus_ready = subprocess.run(["gdbus", "wait", "--session", "--timeout", "10", "org.korvex.configurator"],
                                   env=env, capture_output=True).returncode == 0
        if not bus_ready:
            failures.append(f"{path}: the window did not take its D-Bus name")
        for kind, number, content in blocks(path):
            if kind == "python":
                r = subprocess.run(["/usr/bin/python3", "-c", content], env=env, capture_output=True, text=True,
                                   timeout=60, cwd=work)
                if r.returncode != 0:
                    failures.append(f"{path}:{number}: the Python example failed: {r.stderr.strip()}")
                continue
            # One shell per block, so variables carry from line to line.
            shell = subprocess.Popen(["sh"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, env=env, text=True, cwd=work, bufsize=1)
            for command, expected in content:
                if command.startswith("korvexctl "):
                    continue
                marker = f"--- end of {number} ---"
                if " monitor " in command:
                    # Runs until stopped: it must still be running after a moment.
                    shell.stdin.write(f"timeout 1 {command}; echo \"status $?\"; echo '{marker}'\n")
                    expected = None
                else:
                    shell.stdin.write(f"{command}\necho '{marker}'\n")
                shell.stdin.flush()
                got = []
                while True:
                    line = shell.stdout.readline()
                    if not line or line.rstrip("\n") == marker:
                        break
                    got.append(line.rstrip("\n"))
                if expected is None:
                    if not got or got[-1] != "status 124":
                        failures.append(f"{path}:{number}: {command}: ended by itself: {got}")
                elif got != expected:
                    failures.append(f"{path}:{number}: {command}\n  printed  {got}\n  document {expected}")
            shell.stdin.close()
            shell.wait(30)
    finally:
        if window:
            window.send_signal(signal.SIGTERM)
            try:
                window.wait(30)
            except subprocess.TimeoutExpired:
                window.kill()
        bus.terminate()
        bus.wait(10)
        shutil.rmtree(work, ignore_errors=True)


for document in DOCUMENTS:
    try:
        run_document(document)
    except Exception as e:
        failures.append(f"{document}: {e!r}")
for f in failures:
    print("FAIL:", f)
if failures:
    sys.exit(1)
print("every shell and Python example works as written")
