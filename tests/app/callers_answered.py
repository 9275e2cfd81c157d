#!/usr/bin/python3
# Every caller of the running window hears the outcome of its request as soon
# as it is known, with nobody at the window to click anything, and a profile
# the keyboard did not take changes nothing: not the active profile, not
# keymap.bin, not settings.json, not what is announced.
#
# The real program runs offscreen over the virtual keyboard, one per fault of
# the virtual keyboard (--sim-faults), each on a private session bus of its
# own (dbus-daemon) with its own data and runtime folders, so several run at
# once. The callers are the real clients: gdbus and python3-dbus on D-Bus,
# korvexctl handing its command to the window, and a plain socket client on
# the control socket; gdbus monitor and korvexctl listen hear the signals and
# events. No time is asserted: a caller must be answered at all (a window
# waiting on a box nobody clicks answers nobody); the times are printed.
#
# Usage: callers_answered.py KORVEX KORVEXCTL WORKDIR

import concurrent.futures
import glob
import json
import os
import shutil
import socket
import subprocess
import sys
import threading
import time

import dbus

KORVEX, KORVEXCTL, WORK = sys.argv[1:4]
SERVICE, OBJECT, INTERFACE = "org.korvex.configurator", "/org/korvex/configurator", "org.korvex.configurator"
# Long enough for a loaded machine; a caller left waiting on a person never gets there.
ANSWER_LIMIT = 30

OK, NO_ACK, NO_KEYBOARD = "ok", "no-acknowledge", "no-keyboard"
# Each fault kind of the virtual keyboard and what a profile switch meets.
# `started`: an Apply goes out (and fails or ends), so ApplyFailed and
# listen's failed event follow a failure; otherwise the call is refused first.
KINDS = [
    # (faults, outcome, started, one window per caller)
    ("drop-acks=all", NO_ACK, True, False),
    ("ack-delay=1500", NO_ACK, True, False),
    ("unplug-after={mid}", NO_KEYBOARD, True, True),  # pulled during the switch's Apply (see unplug_point)
    ("lose-data=3", OK, True, False),
    ("garbage-events=50", OK, True, False),
    ("hide-interface=3", NO_KEYBOARD, False, False),
    ("deny-interface=3", NO_KEYBOARD, False, False),
    ("busy-interface=3", NO_KEYBOARD, False, False),
]
CALLERS = ["gdbus LoadProfile", "python3-dbus NextProfile", "korvexctl profile load --apply", "socket profile.load",
           "python3-dbus Apply"]
# The D-Bus error names and korvexctl's exit status for each outcome.
DBUS_ERROR = {NO_ACK: "org.korvex.configurator.Error.NoAcknowledge",
              NO_KEYBOARD: "org.korvex.configurator.Error.NoKeyboard"}
EXIT = {OK: 0, NO_KEYBOARD: 2, NO_ACK: 3}

failures = []
figures = []
lock = threading.Lock()


def fail(what):
    with lock:
        failures.append(what)


def read_file(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except FileNotFoundError:
        return None


class Collector:
    """Lines of a process's output, gathered on a thread."""

    def __init__(self, args, env):
        self.proc = subprocess.Popen(args, env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.lines = []
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        for line in self.proc.stdout:
            self.lines.append(line.rstrip("\n"))

    def wait_for(self, predicate, start=0, seconds=ANSWER_LIMIT):
        """Whether a line from number `start` on matches, waiting for it."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if any(predicate(line) for line in self.lines[start:]):
                return True
            time.sleep(0.02)
        return False

    def stop(self):
        self.proc.terminate()
        self.proc.wait(10)


class Folder:
    """A data folder with two profiles, Solo active on the virtual keyboard, and a private bus."""

    def __init__(self, name):
        self.root = os.path.join(WORK, name)
        shutil.rmtree(self.root, ignore_errors=True)
        # Under the runtime folder with_runtime_folder.sh made: short, so a socket in it fits.
        self.run = os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.data = os.path.join(self.root, "data")
        os.makedirs(self.run, mode=0o700)
        os.makedirs(os.path.join(self.data, "Configure"))
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                                    stdout=subprocess.PIPE, text=True)
        address = self.bus.stdout.readline().strip()
        self.env = dict(os.environ, XDG_RUNTIME_DIR=self.run, QT_QPA_PLATFORM="offscreen",
                        DBUS_SESSION_BUS_ADDRESS=address)
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        try:
            self.connection = dbus.bus.BusConnection(address)
            self.prepare()
        except Exception:
            self.close()
            raise

    def prepare(self):
        # Duo differs in many units (the key map, the lighting), so its Apply
        # takes a good number of reports for the keyboard to be pulled in.
        for args in (["read"], ["set", "brightness=10"], ["profile", "save", "Solo"],
                     ["set", "brightness=20", "effect=Wave", "speed=7", "colour1=#102030", "colour5=#405060"],
                     ["map", "F1", "key:Home"], ["map", "F2", "key:End"], ["map", "Caps", "key:LCtrl"],
                     ["profile", "save", "Duo"], ["profile", "load", "Solo", "--apply"]):
            r = self.ctl(*args)
            if r.returncode != 0:
                raise RuntimeError(f"korvexctl {' '.join(args)}: {r.stderr}")

    def ctl(self, *args):
        return subprocess.run([KORVEXCTL, "--simulate", "--data-dir", self.data, *args], env=self.env,
                              capture_output=True, text=True, timeout=120)

    def request(self, **fields):
        socks = glob.glob(os.path.join(self.run, "korvex", "ctl-*.sock"))
        if not socks:
            return None
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(ANSWER_LIMIT)
            try:
                s.connect(socks[0])
                s.sendall((json.dumps({"v": 1, "id": 1, **fields}) + "\n").encode())
                line = s.makefile("rb").readline()
            except OSError:
                return None
        return json.loads(line) if line else None

    def files(self):
        return read_file(os.path.join(self.data, "keymap.bin")), read_file(os.path.join(self.data, "settings.json"))

    def close(self):
        self.bus.terminate()
        self.bus.wait(10)


class Window:
    def __init__(self, folder, faults, wire_log=None):
        self.folder = folder
        args = [KORVEX, "--simulate", "--data-dir", folder.data, "--sim-faults", faults]
        if wire_log:
            args += ["--wire-log", wire_log]
        self.proc = subprocess.Popen(args, env=folder.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Ready once it answers and is done reading the keyboard (or knows there is none).
        end = time.monotonic() + 60
        while time.monotonic() < end:
            r = folder.request(op="read")
            if r and (r["ok"] or "still being read" not in r.get("error", "")):
                break
            time.sleep(0.05)
        else:
            raise RuntimeError("the window did not come up")
        end = time.monotonic() + 10
        while SERVICE not in folder.connection.list_names() and time.monotonic() < end:
            time.sleep(0.02)
        self.proxy = dbus.Interface(folder.connection.get_object(SERVICE, OBJECT), INTERFACE)
        self.props = dbus.Interface(folder.connection.get_object(SERVICE, OBJECT), dbus.PROPERTIES_IFACE)
        self.monitor = Collector(["gdbus", "monitor", "--session", "--dest", SERVICE], folder.env)
        self.listen = Collector([KORVEXCTL, "--simulate", "--data-dir", folder.data, "listen"], folder.env)
        self.listen.wait_for(lambda l: '"snapshot"' in l, 0, 10)

    def close(self):
        self.monitor.stop()
        self.listen.stop()
        self.proc.terminate()
        try:
            self.proc.wait(20)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            fail("the window did not end when asked")


def call(window, caller):
    """Makes the caller's request; (outcome, message)."""
    f = window.folder
    if caller == "gdbus LoadProfile":
        r = subprocess.run(["gdbus", "call", "--session", "--timeout", str(ANSWER_LIMIT), "--dest", SERVICE,
                            "--object-path", OBJECT, "--method", INTERFACE + ".LoadProfile", "Duo"],
                           env=f.env, capture_output=True, text=True, timeout=ANSWER_LIMIT + 5)
        if r.returncode == 0:
            return OK, r.stdout.strip()
        for outcome, name in DBUS_ERROR.items():
            if name in r.stderr:
                return outcome, r.stderr.strip()
        return "other", r.stderr.strip()
    if caller.startswith("python3-dbus"):
        try:
            if caller.endswith("Apply"):
                window.proxy.Apply(timeout=ANSWER_LIMIT)
                return OK, ""
            return OK, str(window.proxy.NextProfile(timeout=ANSWER_LIMIT))
        except dbus.DBusException as e:
            for outcome, name in DBUS_ERROR.items():
                if e.get_dbus_name() == name:
                    return outcome, e.get_dbus_message()
            return "other", f"{e.get_dbus_name()}: {e.get_dbus_message()}"
    if caller.startswith("korvexctl"):
        r = subprocess.run([KORVEXCTL, "--simulate", "--data-dir", f.data, "profile", "load", "Duo", "--apply"],
                           env=f.env, capture_output=True, text=True, timeout=ANSWER_LIMIT + 5)
        for outcome, status in EXIT.items():
            if r.returncode == status:
                return outcome, r.stderr.strip()
        return "other", f"exit {r.returncode}: {r.stderr.strip()}"
    r = f.request(op="profile.load", name="Duo", apply=True)
    if r is None:
        return "none", "no answer"
    return (OK if r["ok"] else r["code"]), r.get("error", "")


def active(folder):
    r = folder.request(op="profile.active")
    return r["label"] if r else None


def row(window, faults, expected, started, caller):
    f = window.folder
    what = f"{faults} x {caller}"
    apply = caller.endswith("Apply")
    if apply:
        # An edit saved in the working state, for Apply to send.
        r = f.request(op="set", settings=["brightness=33"])
        if not r or not r["ok"]:
            return fail(f"{what}: the edit before Apply was refused: {r}")
    label = active(f)
    before = f.files()
    property_before = str(window.props.Get(INTERFACE, "ActiveProfile"))
    monitor_lines, listen_lines = len(window.monitor.lines), len(window.listen.lines)
    t0 = time.monotonic()
    outcome, message = call(window, caller)
    elapsed = time.monotonic() - t0
    with lock:
        figures.append((faults, caller, outcome, elapsed))
    if outcome != expected:
        return fail(f"{what}: answered {outcome} ({message}), expected {expected}")
    if expected == OK:
        if not apply and active(f) != "Duo":
            fail(f"{what}: the keyboard took Duo, the active profile is {active(f)}")
        return
    # Refused or failed: everything as it was, and every listener told of a failed Apply.
    for name, was, now in zip(("keymap.bin", "settings.json"), before, f.files()):
        if was != now:
            fail(f"{what}: {name} changed" + (f" from {was!r} to {now!r}" if name.endswith("json") else ""))
    if active(f) != label:
        fail(f"{what}: the active profile went from {label} to {active(f)}")
    if str(window.props.Get(INTERFACE, "ActiveProfile")) != property_before:
        fail(f"{what}: ActiveProfile went from {property_before}")
    if started:
        if not window.monitor.wait_for(lambda l: "ApplyFailed" in l, monitor_lines):
            fail(f"{what}: no ApplyFailed signal")
        if not window.listen.wait_for(lambda l: '"failed"' in l, listen_lines):
            fail(f"{what}: listen heard no failed Apply")
    if any('"event":"profile"' in l for l in window.listen.lines[listen_lines:]):
        fail(f"{what}: listen was told of a profile the keyboard did not take")


def back_to_solo(folder):
    if active(folder) != "Solo":
        r = folder.request(op="profile.load", name="Solo", apply=True)
        if not r or not r["ok"]:
            fail(f"could not put Solo back: {r}")


def lines(path):
    with open(path, "rb") as f:
        return f.read().count(b"\n")


def unplug_point(folder):
    """The report count halfway through the switch's Apply, as this build's link sends it:
    the wire logs of a window that only reads the keyboard and of one that then switches."""
    counts = []
    for switch in (False, True):
        log = os.path.join(folder.root, f"wire-{switch}.log")
        window = Window(folder, "", log)
        try:
            if switch:
                r = folder.request(op="profile.load", name="Duo", apply=True)
                if not r or not r["ok"]:
                    raise RuntimeError(f"the switch without faults failed: {r}")
        finally:
            window.close()  # the log is whole once the window has ended
        counts.append(lines(log))
    r = folder.ctl("profile", "load", "Solo", "--apply")
    if r.returncode != 0:
        raise RuntimeError(f"could not put Solo back: {r.stderr}")
    read, switch = counts[0], counts[1] - counts[0]
    if switch < 10:
        raise RuntimeError(f"the switch took only {switch} reports")
    return read + switch // 2


def kind(index, faults, expected, started, per_caller):
    folder = Folder(f"k{index}")
    try:
        if "{mid}" in faults:
            faults = faults.format(mid=unplug_point(folder))
        if per_caller:
            # The keyboard is pulled once per run: one window for each caller.
            for caller in CALLERS:
                if caller.endswith("Apply"):
                    continue  # nothing new: a plain Apply meets the same pull
                window = Window(folder, faults)
                try:
                    row(window, faults, expected, started, caller)
                finally:
                    window.close()
                # The next window starts on a keyboard that holds Solo again.
                r = folder.ctl("profile", "load", "Solo", "--apply")
                if r.returncode != 0:
                    fail(f"{faults}: could not put Solo back: {r.stderr}")
            return
        window = Window(folder, faults)
        try:
            for caller in CALLERS:
                if expected == OK:
                    back_to_solo(folder)
                row(window, faults, expected, started, caller)
        finally:
            window.close()
    finally:
        folder.close()


def main():
    shutil.rmtree(WORK, ignore_errors=True)
    os.makedirs(WORK)
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        jobs = [pool.submit(kind, i, *k) for i, k in enumerate(KINDS)]
        for j in jobs:
            try:
                j.result()
            except Exception as e:  # a window that did not come up, a client that could not start
                fail(repr(e))
    print(f"{'faults':20} {'caller':32} {'answer':16} seconds")
    for faults, caller, outcome, elapsed in sorted(figures):
        print(f"{faults:20} {caller:32} {outcome:16} {elapsed:.3f}")
    for f in failures:
        print("FAIL:", f)
    if failures:
        sys.exit(1)
    print(f"{len(figures)} callers answered, every refused or failed switch changed nothing")


main()
