#!/usr/bin/python3
# korvexctl as a status bar and a user run it, against the real program
# (offscreen, virtual keyboard, its own runtime and data folders):
# - listen --format waybar (as waybar's custom module runs it) shows that the
#   program is not running, keeps running, and follows the window each time
#   it comes back;
# - a reader that falls behind is told so in one line, not that the window has gone;
# - a command for the real keyboard while the window runs on the virtual
#   keyboard says at once which options reach it, instead of waiting for the
#   data folder; listen says the same;
# - a second start brings the running window forward: one started into the
#   tray (minimised where there is no tray) is on the screen again.
#
# Usage: listen_for_bars.py KORVEX KORVEXCTL WORKDIR

import glob
import json
import os
import shutil
import signal
import socket
import subprocess
import sys
import threading
import time

KORVEX, KORVEXCTL, WORK = sys.argv[1:4]
LIMIT = 20  # seconds for anything to arrive at all; nothing here is timed

shutil.rmtree(WORK, ignore_errors=True)
# The runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
RUN, DATA = os.environ["XDG_RUNTIME_DIR"], os.path.join(WORK, "data")
os.makedirs(RUN, mode=0o700, exist_ok=True)
os.makedirs(DATA)
ENV = dict(os.environ, XDG_RUNTIME_DIR=RUN, QT_QPA_PLATFORM="offscreen")
for name in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
    ENV.pop(name, None)
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAIL:", what)


def ctl(*args, simulate=True, timeout=LIMIT):
    return subprocess.run([KORVEXCTL, *(["--simulate"] if simulate else []), "--data-dir", DATA, *args],
                          env=ENV, capture_output=True, text=True, timeout=timeout)


class Lines:
    def __init__(self, stream):
        self.lines = []
        threading.Thread(target=self._read, args=(stream,), daemon=True).start()

    def _read(self, stream):
        for line in stream:
            self.lines.append(line.rstrip("\n"))

    def wait(self, predicate, start=0):
        end = time.monotonic() + LIMIT
        while time.monotonic() < end:
            for i, line in enumerate(self.lines[start:], start):
                if predicate(line):
                    return i
            time.sleep(0.02)
        return None


def window(*extra, env=ENV):
    """The window, once its control socket takes a connection: the socket's file is
    there from bind() on, a moment before the window listens on it."""
    w = subprocess.Popen([KORVEX, "--simulate", "--data-dir", DATA, *extra], env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    end = time.monotonic() + LIMIT
    while time.monotonic() < end:
        for path in glob.glob(os.path.join(RUN, "korvex", "ctl-*.sock")):
            with socket.socket(socket.AF_UNIX) as s:
                try:
                    s.connect(path)
                    return w
                except OSError:
                    pass
        time.sleep(0.02)
    return w


def end(w):
    w.send_signal(signal.SIGTERM)
    w.wait(LIMIT)


check(ctl("read").returncode == 0, "korvexctl read")
check(ctl("set", "brightness=11").returncode == 0, "korvexctl set")
for name in ("Gaming", "Work"):
    check(ctl("profile", "save", name).returncode == 0, f"profile save {name}")

# The bar's module before, while and after the window runs.
bar = subprocess.Popen([KORVEXCTL, "--simulate", "--data-dir", DATA, "listen", "--format", "waybar"], env=ENV,
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
shown = Lines(bar.stdout)
classes = lambda: [json.loads(l)["class"] for l in shown.lines]
check(shown.wait(lambda l: json.loads(l)["class"] == "stopped") == 0, f"no 'not running' first: {shown.lines}")
for round in range(2):
    start = len(shown.lines)
    w = window()
    check(shown.wait(lambda l: json.loads(l)["class"] in ("none", "active", "edited"), start) is not None,
          f"round {round}: the bar did not follow the window: {shown.lines[start:]}")
    start = len(shown.lines)
    end(w)
    check(shown.wait(lambda l: json.loads(l)["text"] == "not running", start) is not None,
          f"round {round}: the bar did not say the program is not running: {shown.lines[start:]}")
    check(bar.poll() is None, f"round {round}: listen ended with the window")
bar.terminate()
bar.wait(LIMIT)

w = window()
try:
    # A reader that does not keep up: its output is not read while the window
    # makes a flood of events (each edit and its undo flip the edited mark).
    deadline = time.monotonic() + LIMIT
    while ctl("profile", "load", "Gaming", "--apply").returncode != 0 and time.monotonic() < deadline:
        time.sleep(0.1)  # the window is still reading the keyboard
    check(ctl("profile", "active").stdout.strip() == "Gaming", "Gaming is not active")
    slow = subprocess.Popen([KORVEXCTL, "--simulate", "--data-dir", DATA, "listen"], env=ENV,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    time.sleep(0.3)
    path = glob.glob(os.path.join(RUN, "korvex", "ctl-*.sock"))[0]
    with socket.socket(socket.AF_UNIX) as s:
        s.connect(path)
        s.settimeout(LIMIT)
        f = s.makefile("rb")
        for batch in range(30):
            s.sendall(b"".join(b'{"v":1,"op":"set","settings":["brightness=%d"]}\n' % (11 + i % 2)
                               for i in range(200)))
            for _ in range(200):
                f.readline()
            if slow.poll() is not None:
                break
    out, err = slow.communicate(timeout=LIMIT)
    told = [l for l in err.splitlines() if l]
    check(len(told) == 1 and "behind" in told[0] and "gone" not in told[0],
          f"the slow reader was told: {told}")
    check(slow.returncode == 1, f"the slow json reader ended with {slow.returncode}")

    # A key of the virtual keyboard pressed from korvexctl: the profile key
    # (saved into both profiles) steps on; a key the keyboard plays itself is refused.
    launcher = os.path.join(os.path.dirname(KORVEX), "korvex-profile-next.desktop")
    for name in ("Gaming", "Work"):
        check(ctl("profile", "load", name, "--apply").returncode == 0, f"load {name}")
        check(ctl("map", "F12", "program:" + launcher, "--apply").returncode == 0, "map F12 to the profile key")
        check(ctl("profile", "save", name).returncode == 0, f"save {name}")
    check(ctl("profile", "active").stdout.strip() == "Work", "Work is not active before the press")
    r = ctl("press", "F12")
    check(r.returncode == 0, f"press F12: {r.stderr.strip()}")
    deadline = time.monotonic() + LIMIT
    while ctl("profile", "active").stdout.strip() != "Gaming" and time.monotonic() < deadline:
        time.sleep(0.1)
    check(ctl("profile", "active").stdout.strip() == "Gaming", "the profile key pressed by korvexctl did not switch")
    r = ctl("press", "A")
    check(r.returncode == 1 and "itself" in r.stderr, f"press A: {r.returncode} {r.stderr.strip()}")

    # The real keyboard's window is not running, the virtual keyboard's is.
    for args in (["profile", "next"], ["listen"]):
        t0 = time.monotonic()
        try:
            r = ctl(*args, simulate=False, timeout=LIMIT)
        except subprocess.TimeoutExpired:
            check(False, f"{' '.join(args)} for the real keyboard waited instead of saying where the window is")
            continue
        check(r.returncode == 1 and "--simulate reaches it" in r.stderr,
              f"{' '.join(args)} for the real keyboard: {r.returncode} {r.stderr.strip()}")
        print(f"{' '.join(args)} for the real keyboard answered in {time.monotonic() - t0:.3f} s")
finally:
    end(w)

def shown():
    path = glob.glob(os.path.join(RUN, "korvex", "ctl-*.sock"))[0]
    with socket.socket(socket.AF_UNIX) as s:
        s.settimeout(LIMIT)
        s.connect(path)
        s.sendall(b'{"v":1,"op":"window"}\n')
        return json.loads(s.makefile("rb").readline())["shown"]


w = window("--background")
try:
    check(not shown(), "a window started into the tray is on the screen")
    # The second start, as a launcher starts it, with the desktop's activation token.
    second = subprocess.Popen([KORVEX, "--simulate", "--data-dir", DATA],
                              env=dict(ENV, XDG_ACTIVATION_TOKEN="launch-token"), stdout=subprocess.DEVNULL,
                              stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + LIMIT
    while not shown() and time.monotonic() < deadline:
        time.sleep(0.05)
    check(shown(), "a second start did not bring the window forward")
    second.kill()  # it waits on its "The Profile is running." box
    second.wait(LIMIT)
finally:
    end(w)

if failures:
    sys.exit(1)
print("listen follows the window, says what is true, and korvexctl names the window that runs")
