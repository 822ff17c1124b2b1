#!/usr/bin/env python3
"""The page in a real browser against the headless backend.

Each session is a road through the suite as the page's launcher runs it: the Guide, the program it
starts, the Guide again, ... Every run of it has a script in the harness's language. The test plays
each script headless from the desktop build's disk, which makes the snapshots, the sound log, the
printer's output and the exit code, then plays the same scripts in the page in headless Chromium,
one run after the other as the page starts them, and compares the canvas with every snapshot pixel
for pixel, the speaker's changes, the exit codes, and the printout the page saves as a file.

The browser works on real time: an input event is sent once the program waits for input with
every earlier one taken (the page reports it), and the canvas is watched for a snapshot from the
event before it on, after every frame drawn; the time limits only bound a failing run.

  browser_test.py --page build-web/page --disk build/disk --work DIR
Exit code 0 when every session passes, 1 when one fails, 77 when there is no Chromium.
"""

import argparse
import base64
import json
import os
import re
import shutil
import struct
import subprocess
import sys
import time
import urllib.parse
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as BROWSERS  # noqa: E402

SETTLETIME = 60  # seconds a program may take to answer an event
SHOWTIME = 30  # seconds a snapshot may take to show once the program has answered
STARTTIME = 60  # seconds a program may take to start


class FAILURE(Exception):
    pass


# The runs of a session: (program, script). The headless runs take the session's options as
# command-line options, the page as its parameters.
GUIDETOPROGRAM = """
  snap title
  wait 2500
  snap ask
  key ENTER
  snap guide
  mouse 40 30
  snap hand
  click left
  snap list
  mouse 30 {row}
  click left
  snap page
  mouse 70 182
  click left
"""


def GUIDESTARTS(row):
    return GUIDETOPROGRAM.format(row=row)


# The programs' rows in the Guide's list of programs.
KIVROW, ARUXROW, MKROW, VSROW = 34, 60, 110, 155

# The same road on a touch screen: every move of the pointer is a tap.
def TOUCHGUIDESTARTS(row):
    return GUIDESTARTS(row).replace("  snap hand\n", "")


# A tablet's Guide: the right button as a two-finger tap and as a long press, then a tap on LEAVE.
TOUCHGUIDELEAVES = """
  wait 2500
  key ENTER
  mouse 40 30
  click left
  snap list
  click right
  snap back
  mouse 40 30
  click left
  press right
  wait 700
  release right
  snap held
  mouse 259 97
  click left
"""

GUIDELEAVES = """
  wait 2500
  key DOWN
  snap askno
  key ENTER
  snap keyboard
  key RIGHT x57
  key UP x17
  snap leave
  key ENTER
"""

# The states database: the Pacific states found by location, their list printed.
KIV = """
  snap title
  key ENTER
  snap intro
  key ENTER
  snap main
  key ENTER
  key ENTER
  key ENTER
  key ENTER
  key ESC
  snap found
  key DOWN x4
  key ENTER
  snap print
  key DOWN
  key ENTER
  key n
  key ENTER
  wait 200
  key ESC
  snap back
  key ESC
  snap quit
  key Y
"""

# The states database read aloud: the introduction, the menus, the speech off and on again, a word
# typed into the word search, what stands in its field and the screen again.
KIVSPOKEN = """
  key ENTER
  key ENTER
  key SHIFT+F11
  key DOWN
  key UP
  key SHIFT+F11
  key ENTER
  key DOWN x2
  key ENTER
  type go
  key F11
  key F11
  key ESC
  key ESC
  key ESC
  key Y
"""

# The found entries printed, each on a sheet of its own.
KIVPRINTS = KIV.replace("""  snap print
  key DOWN
""", """  snap print
  key DOWN x2
""")

ARUX = """
  snap title
  key ENTER
  wait 100
  snap look
  type N
  key ENTER
  wait 100
  snap name
  type TOM
  key ENTER
  wait 100
  snap right
  type Y
  key ENTER
  wait 100
  snap before
  type N
  key ENTER
  wait 100
  snap story
  key ENTER x4
  key ESC
  wait 100
  snap quit
  type Y
  key ENTER
"""

MK = """
  snap title
  key ENTER
  snap welcome
  key ENTER
  key ENTER
  snap choose
  key ENTER
  type QUIT
  key ENTER
  snap sure
  key Y
  key ENTER
"""

# The mystery with the mouse and the speaker: the scene searched with the magnifying glass, a clue
# clicked, the first question typed into its box with a click for every character.
VS = """
  snap title
  key ENTER
  snap mouse
  key ENTER
  snap sound
  key Y
  key DOWN
  key ENTER
  type ANN
  key ENTER
  key Y
  key P
  snap scene
  mouse {x} {y}
  click left
  snap clue
  click left
  snap back
  key Q
  snap question
  key ESC
  key ESC
  key Y
"""

def ZONEPOINT(disk, z):
    """A point of the scene's zone Z that no later zone covers (VSZones.TXT: x1,y1,x2,y2,clue)."""
    with open(os.path.join(disk, "VSZones.TXT")) as f:
        zones = [[int(n) for n in line.split(",")] for line in f if line.strip()]
    x1, y1, x2, y2 = zones[z][:4]
    for y in range((y1 + 3) // 4 * 4, min(y2, 144) + 1, 4):
        for x in range((x1 + 3) // 4 * 4, min(x2, 284) + 1, 4):
            if not any(k[0] <= x <= k[2] and k[1] <= y <= k[3] for k in zones[z + 1:]):
                return x, y
    raise FAILURE("zone %d of the scene has no point of its own" % z)


def SESSIONS(disk):
    x, y = ZONEPOINT(disk, 3)
    return [
        {
            "NAME": "every-program",
            "OPTIONS": {"mouse": "yes"},
            "WINDOW": (1000, 700),
            "PRINTS": True,
            "RUNS": [("qbg", GUIDESTARTS(KIVROW)), ("kiv", KIV),
                     ("qbg", GUIDESTARTS(ARUXROW)), ("arux", ARUX),
                     ("qbg", GUIDESTARTS(MKROW)), ("mk", MK),
                     ("qbg", GUIDESTARTS(VSROW)), ("vs", VS.format(x=x, y=y)),
                     ("qbg", GUIDELEAVES)],
        },
        {
            # A teacher's lesson: a printout, a reload, then the page again with the network off.
            "NAME": "classroom",
            "OPTIONS": {"mouse": "yes"},
            "WINDOW": (1000, 700),
            "PRINTS": True,
            "CLASSROOM": True,
            "RUNS": [("qbg", GUIDESTARTS(KIVROW)), ("kiv", KIVPRINTS), ("qbg", GUIDELEAVES)],
        },
        {
            # A tablet without a keyboard, every program played by taps, the key strip and the
            # device's own keyboard.
            "NAME": "tablet",
            "OPTIONS": {"mouse": "yes"},
            "WINDOW": (1024, 768),
            "TOUCH": True,
            "RUNS": [("qbg", TOUCHGUIDESTARTS(KIVROW)), ("kiv", KIV),
                     ("qbg", TOUCHGUIDESTARTS(ARUXROW)), ("arux", ARUX),
                     ("qbg", TOUCHGUIDESTARTS(MKROW)), ("mk", MK),
                     ("qbg", TOUCHGUIDESTARTS(VSROW)), ("vs", VS.format(x=x, y=y)),
                     ("qbg", TOUCHGUIDELEAVES)],
        },
        {
            "NAME": "cga-keyboard",
            "OPTIONS": {"display": "cga", "mouse": "no"},
            "WINDOW": (640, 900),
            "AGAIN": True,
            "RUNS": [("qbg", "snap title\nwait 2500\nsnap guide\nkey RIGHT x57\nkey UP x17\nsnap leave\n"
                      "key ENTER\n")],
        },
        {
            # The screen read aloud: what the page hands the browser's speech is what the headless
            # runs' speech logs say, in the same order.
            "NAME": "speech",
            "OPTIONS": {"mouse": "yes", "speak": "yes"},
            "WINDOW": (800, 600),
            "SPEECH": True,
            "RUNS": [("qbg", GUIDESTARTS(KIVROW)), ("kiv", KIVSPOKEN), ("qbg", GUIDELEAVES)],
        },
        {
            # The frame small in the middle of a tall window: the pointer still lands on its pixel.
            "NAME": "small-frame-mouse",
            "OPTIONS": {"mouse": "yes", "scale": "1"},
            "WINDOW": (600, 1000),
            "RUNS": [("qbg", "wait 2500\nkey ENTER\nmouse 300 10\nsnap corner\nmouse 259 97\nsnap leave\n"
                      "click left\n")],
        },
    ]


def PARSE(script):
    """The script's commands, one a line, as (line number, words)."""
    commands = []
    for number, line in enumerate(script.splitlines(), 1):
        text = line.strip()
        if not text or text.startswith("#"):
            continue
        word, _, rest = text.partition(" ")
        commands.append((number, word, rest if word == "type" else rest.strip()))
    return commands


def READPGM(path):
    with open(path, "rb") as f:
        data = f.read()
    head = b"P5\n320 200\n15\n"
    if not data.startswith(head) or len(data) != len(head) + 64000:
        raise FAILURE(path + ": not a snapshot")
    return data[len(head):]


def READPALETTE(path):
    with open(path, "rb") as f:
        data = f.read()
    at = 8
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        if kind == b"PLTE":
            body = data[at + 8:at + 8 + length]
            return [tuple(body[i:i + 3]) for i in range(0, length, 3)]
        at += 12 + length
    raise FAILURE(path + ": no palette")


def EXPECTED(snapdir, name):
    """The snapshot as the canvas should show it: 320 x 200 RGB."""
    indices = READPGM(os.path.join(snapdir, name + ".pgm"))
    palette = READPALETTE(os.path.join(snapdir, name + ".png"))
    return b"".join(bytes(palette[i]) for i in indices)


def SOUNDS(path):
    """The frequencies of a sound log ("T FREQ" a line), in order."""
    if not os.path.exists(path):
        return []
    with open(path) as f:
        return [int(line.split()[1]) for line in f if line.strip()]


def WRITEPPM(path, rgb):
    with open(path, "wb") as f:
        f.write(b"P6\n320 200\n255\n" + rgb)


def DIFFERENCE(got, want):
    """'' when equal, else how many pixels differ and the first of them."""
    if got == want:
        return ""
    count, first = 0, None
    for i in range(64000):
        if got[3 * i:3 * i + 3] != want[3 * i:3 * i + 3]:
            count += 1
            if first is None:
                first = i
    return "%d pixels differ, the first at (%d, %d): %s, not %s" % (
        count, first % 320, first // 320, got[3 * first:3 * first + 3].hex(), want[3 * first:3 * first + 3].hex())


def HEADLESS(disk, work, index, program, script, options, speech=False):
    """Plays SCRIPT headless in a copy of the disk's data files; returns (exit code, snapshot dir)."""
    drive = os.path.join(work, "drive")
    if index == 0:
        shutil.rmtree(drive, ignore_errors=True)
        os.makedirs(drive)
        for name in os.listdir(disk):
            path = os.path.join(disk, name)
            if os.path.isfile(path) and "." in name:
                shutil.copy(path, drive)
    snaps = os.path.join(work, "run%d-%s" % (index + 1, program))
    shutil.rmtree(snaps, ignore_errors=True)
    os.makedirs(snaps)
    scriptfile = os.path.join(snaps, "script.txt")
    with open(scriptfile, "w") as f:
        f.write(script)
    args = [os.path.join(disk, program), "--headless", "--script=" + scriptfile, "--snap-dir=" + snaps,
            "--sound-log=" + os.path.join(snaps, "sound.log")]
    args += ["--%s=%s" % kv for kv in options.items()]
    if speech:
        args.append("--speech-log=" + os.path.join(snaps, "speech.log"))
    # The runs read no settings of the machine's or the user's: a room's file would change them.
    env = dict(os.environ)
    for name, folder in (("XDG_CONFIG_HOME", ".config"), ("XDG_CONFIG_DIRS", ".xdg"),
                         ("XDG_STATE_HOME", ".state")):
        env[name] = os.path.join(work, folder)
    done = subprocess.run(args, cwd=drive, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                          timeout=300)
    if done.returncode == 124:
        raise FAILURE("run %d (%s): the script does not end the program" % (index + 1, program))
    return done.returncode, snaps


# The key strip's buttons, by the names of the scripts' keys.
STRIPKEYS = {"ESC": "ESC", "ENTER": "ENTER", "Y": "Y", "N": "N", "BACKSPACE": "Backspace", "UP": "Up",
             "DOWN": "Down", "LEFT": "Left", "RIGHT": "Right", "HOME": "Home", "END": "End", "PGUP": "Page Up",
             "PGDN": "Page Down"}


def STEPS(program, run, script, touch=False):
    """The script as the browser plays it: ("input", where, send), ("wait", where, ms) and
    ("snap", where, name), every repeat and character an input of its own. On a touch screen a
    key is the strip's or typed on the device's keyboard, a move and a left click are a tap, a
    right click a two-finger tap and a held right button a finger held still."""
    steps = []
    moved = None
    for number, word, rest in PARSE(script):
        where = "run %d (%s), line %d (%s %s)" % (run, program, number, word, rest)
        args = rest.split()
        if touch and moved and not (word == "click" and args[0] == "left"):
            raise FAILURE(moved + ": on a touch screen a move is a tap, and a left click follows it")
        if word == "key":
            times = int(args[1][1:]) if len(args) > 1 else 1
            if not touch:
                steps += [("input", where, ("KEY", args[0]))] * times
            elif args[0] in STRIPKEYS:
                steps += [("input", where, ("STRIPKEY", STRIPKEYS[args[0]]))] * times
            else:
                steps += [("input", where, ("TYPETEXT", args[0]))] * times
        elif word == "type":
            steps += [("input", where, ("TYPETEXT", rest))] if touch else [("input", where, ("KEY", c)) for c in rest]
        elif word == "mouse" and touch:
            moved = where
            tap = (int(args[0]), int(args[1]))
        elif word == "mouse":
            steps.append(("input", where, ("MOUSE", int(args[0]), int(args[1]))))
        elif touch and word == "click" and args[0] == "left":
            steps.append(("input", where, ("TAP",) + (tap if moved else ())))
            moved = None
        elif touch and word == "click" and args[0] == "right":
            steps.append(("input", where, ("TWOFINGERTAP",)))
        elif touch and word in ("press", "release") and args[0] == "right":
            steps.append(("input", where, ("HOLD", word == "press")))
        elif touch and word in ("press", "release", "click"):
            raise FAILURE(where + ": not a gesture of a touch screen")
        elif word in ("press", "release"):
            for b in (["left", "right"] if args[0] == "both" else [args[0]]):
                steps.append(("input", where, ("BUTTON", b, word == "press")))
        elif word == "click":
            steps += [("input", where, ("BUTTON", args[0], True)), ("input", where, ("BUTTON", args[0], False))]
        elif word == "wait":
            steps.append(("wait", where, int(args[0])))
        elif word == "snap":
            steps.append(("snap", where, args[0]))
        else:
            raise FAILURE(where + ": not a command of the browser test")
    return steps


class SESSION:
    """Plays the runs of a session in the page. A snapshot is watched for from the input event
    before it on (from the end of the run before, for one before the first event), so that a
    frame the program shows only for a moment is seen."""

    def __init__(self, page, work):
        self.PAGE = page
        self.WORK = work
        self.RUN = 0
        self.inputs = 0  # the events of this run sent so far
        self.armed = set()

    def SETTLED(self, where):
        """Waits until the program waits for input with every event taken."""
        self.PAGE.WAITFOR(where + ": the program to take its input",
                          lambda s: s["run"] == self.RUN and s["settled"] == s["inputs"], SETTLETIME)

    def ARM(self, snaps):
        for name, snapdir in snaps:
            self.PAGE.ARM(snapdir + "/" + name, EXPECTED(snapdir, name))
            self.armed.add(snapdir + "/" + name)

    def INPUT(self, where, event, snaps):
        if self.inputs:
            self.SETTLED(where)
        else:
            # The first event of a run waits for the program's first wait for input.
            self.PAGE.WAITFOR(where + ": the program to wait for input",
                              lambda s: s["run"] == self.RUN and s["settled"] >= 0, SETTLETIME)
        self.ARM(snaps)
        getattr(self.PAGE, event[0])(*event[1:])
        self.inputs += 1

    def SNAP(self, where, snaps, name):
        if snaps + "/" + name not in self.armed:
            self.ARM([(name, snaps)])
        self.armed.discard(snaps + "/" + name)
        if self.PAGE.SEEN(snaps + "/" + name, SHOWTIME):
            return
        got = self.PAGE.FRAME()
        want = EXPECTED(snaps, name)
        WRITEPPM(os.path.join(self.WORK, "browser-%s.ppm" % name), got)
        WRITEPPM(os.path.join(self.WORK, "headless-%s.ppm" % name), want)
        raise FAILURE("%s: the canvas never showed snapshot %s; it shows: %s" % (where, name, DIFFERENCE(got, want)))

    def PLAY(self, index, program, steps, snaps, nextsnaps):
        """Plays run INDEX; NEXTSNAPS are the snapshots that the next run shows before its first
        event, watched for from this run's last event on."""
        self.RUN = index + 1
        self.inputs = 0
        state = self.PAGE.WAITFOR("run %d to start" % self.RUN, lambda s: s["run"] >= self.RUN, STARTTIME)
        if state["run"] != self.RUN or state["program"] != program:
            raise FAILURE("run %d: the page runs %s, not %s" % (self.RUN, state["program"] or "nothing", program))
        inputs = [i for i, step in enumerate(steps) if step[0] == "input"]
        for i, (kind, where, what) in enumerate(steps):
            if kind == "input":
                following = []
                for later in steps[i + 1:]:
                    if later[0] == "input":
                        break
                    if later[0] == "snap":
                        following.append((later[2], snaps))
                if i == inputs[-1]:
                    following += nextsnaps
                self.INPUT(where, what, following)
            elif kind == "wait":
                time.sleep(what / 1000)
            else:
                self.SNAP(where, snaps, what)

    def EXITED(self, index, program, code, sounds):
        state = self.PAGE.WAITFOR("run %d (%s) to end" % (index + 1, program),
                                  lambda s: len(s["exits"]) > index, SETTLETIME)
        got = state["exits"][index]
        if got["code"] != code:
            raise FAILURE("run %d (%s): exit code %d in the page, %d headless" % (index + 1, program, got["code"], code))
        if got["sounds"] != sounds:
            raise FAILURE("run %d (%s): the speaker played %s in the page, %s headless" % (
                index + 1, program, got["sounds"][:20], sounds[:20]))


def SPOKEN(page, runs):
    """The page handed the browser's speech every utterance of the headless speech logs."""
    want = []
    for run in runs:
        with open(os.path.join(run["SNAPS"], "speech.log")) as f:
            want += [line.rstrip("\n").split(" ", 2)[2] for line in f if line.strip()]
    got = page.BROWSER.EVAL("window.qbspoken")
    if not want:
        raise FAILURE("the headless runs read nothing aloud")
    if got != want:
        at = next((i for i, (g, w) in enumerate(zip(got, want)) if g != w), min(len(got), len(want)))
        raise FAILURE("the page said %d utterances, the headless runs %d; from %d on the page: %r, headless: %r" % (
            len(got), len(want), at, got[at:at + 3], want[at:at + 3]))


def SHEETS(printout):
    """The sheets of a printout as the printer put them on paper: its text cut at each form feed."""
    sheets = printout.replace(b"\r", b"").decode("cp437").split("\f")
    return sheets[:-1] if len(sheets) > 1 and sheets[-1] == "" else sheets


def PDFPAGES(pdf):
    return len(re.findall(rb"/Type\s*/Page[^s]", pdf))


def STRIPCHECK(page):
    """The key strip stands beside the frame, not over it, and goes at the first real key."""
    canvas, strip = page.BROWSER.EVAL(
        "[document.getElementById('screen'), document.getElementById('strip')].map((e) => {"
        " const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })")
    if strip[2] <= strip[0] or not (canvas[2] <= strip[0] or strip[2] <= canvas[0] or canvas[3] <= strip[1]
                                    or strip[3] <= canvas[1]):
        raise FAILURE("the key strip %s covers the frame %s" % (strip, canvas))
    if page.BROWSER.EVAL("document.activeElement.id === 'typing'"):
        page.STRIPKEY("Keyboard")  # the device's keyboard goes down again
    page.KEY("ENTER")
    end = time.monotonic() + SHOWTIME
    while not page.BROWSER.EVAL("document.getElementById('strip').hidden"):
        if time.monotonic() > end:
            raise FAILURE("the key strip stays after a real key")
        time.sleep(0.05)


def CLASSROOM(page, server, printout, downloads):
    """After a lesson with a printout: a reload asks first and keeps the printout; the print view
    holds it as the printer's sheets; the page starts again with the network off."""
    page.RELOAD(leave=True)
    page.WAITFOR("the page to read what it keeps", lambda s: s["kept"] == "loaded", STARTTIME)
    jobs = page.BROWSER.EVAL("document.querySelectorAll('#joblist li').length")
    if jobs != 1:
        raise FAILURE("after the reload the page lists %s printouts, not 1" % jobs)
    # Ctrl+P while the printout waits prints it, as the list's Print does.
    page.WAITFOR("the Guide to wait", lambda s: s["settled"] >= 0, STARTTIME)
    page.CTRLP()
    if page.BROWSER.EVAL("window.qbprints") != 1 or not page.BROWSER.EVAL(
            "document.querySelectorAll('#printview .sheet').length"):
        raise FAILURE("Ctrl+P did not print the printout that waits")
    page.CLICKON("#printouts")
    page.CLICKON("#joblist li:first-child button.print")
    if page.BROWSER.EVAL("window.qbprints") != 2:
        raise FAILURE("Print did not open the browser's print dialog")
    got = page.BROWSER.EVAL("[...document.querySelectorAll('#printview .sheet')].map((e) => e.textContent)")
    want = SHEETS(printout)
    if got != want:
        raise FAILURE("the print view has %d sheets, the printer printed %d; the first that differs: %r, not %r" % (
            len(got), len(want), next((g for g, w in zip(got, want) if g != w), got[len(want):]),
            next((w for g, w in zip(got, want) if g != w), want[len(got):])))
    # The browser's own Print (as a PDF here) prints those sheets, each on a page of its own.
    pdf = base64.b64decode(page.BROWSER.CALL("Page.printToPDF", timeout=60)["data"])
    if PDFPAGES(pdf) != len(want):
        raise FAILURE("the browser prints %d pages for a printout of %d sheets" % (PDFPAGES(pdf), len(want)))
    saved = page.SAVEPRINTOUT(downloads, SHOWTIME)
    if saved != printout:
        raise FAILURE("the printout saved after the reload (%d bytes) is not what the printer printed "
                      "headless (%d bytes)" % (len(saved), len(printout)))
    page.WAITFOR("the page to be kept for offline use", lambda s: s["offline"] == "ready", STARTTIME)
    server.STOP()
    page.RELOAD(leave=False)
    page.WAITFOR("the page to start without a network",
                 lambda s: s["program"] == "qbg" and s["firstFrame"] > 0 and s["settled"] >= 0, STARTTIME)
    # ?clear clears what the page keeps: the printout is gone, and stays gone after a reload.
    page.BROWSER.CALL("Page.navigate", url=page.BROWSER.EVAL("location.pathname.replace(/^/, location.origin)")
                      + "?clear")
    for again in (False, True):
        if again:
            page.RELOAD(leave=False)
        page.WAITFOR("the page to read what it keeps", lambda s: s["kept"] == "loaded", STARTTIME)
        if page.BROWSER.EVAL("document.querySelectorAll('#joblist li').length") != 0:
            raise FAILURE("?clear left the printout in the page")


# Page addresses with a parameter the page does not take, and what the page says of each.
BADADDRESSES = [
    ("?display=vga", "bad display: vga"),
    ("?mouse=yes&colour=red", "the parameter colour"),
    ("?headless", "the parameter headless"),
]


def PLAYADDRESSES(chromium, args):
    """A bad parameter gets the page's own words, which name the page's parameters."""
    server = BROWSERS.SERVER(args.page)
    with open(os.path.join(args.work, "addresses-chromium.log"), "w") as log:
        browser = BROWSERS.BROWSER(chromium, 800, 600, log)
        server.START()
        try:
            for query, reason in BADADDRESSES:
                page = BROWSERS.PAGE(browser, "http://127.0.0.1:%d/quillabee.html%s" % (server.PORT, query))
                page.WAITFOR(query + ": the page to end", lambda s: s["ended"], STARTTIME)
                said = browser.EVAL("document.getElementById('message').textContent")
                if reason not in said or "?display=ega" not in said or "--" in said:
                    raise FAILURE("%s: the page says %r" % (query, said))
        except (FAILURE, BROWSERS.TIMEOUT, RuntimeError) as e:
            print("FAIL addresses: %s" % e)
            return False
        finally:
            browser.CLOSE()
            server.STOP()
    print("addresses: %d bad parameters named" % len(BADADDRESSES))
    return True


def PLAYSESSION(chromium, args, session):
    try:
        return PLAYBOTH(chromium, args, session)
    except FAILURE as e:
        print("FAIL %s: %s" % (session["NAME"], e))
        return False


def PLAYBOTH(chromium, args, session):
    work = os.path.join(args.work, session["NAME"])
    os.makedirs(work, exist_ok=True)
    runs = []
    for index, (program, script) in enumerate(session["RUNS"]):
        code, snaps = HEADLESS(args.disk, work, index, program, script, session["OPTIONS"],
                               session.get("SPEECH", False))
        runs.append({"PROGRAM": program, "STEPS": STEPS(program, index + 1, script, session.get("TOUCH", False)),
                     "CODE": code, "SNAPS": snaps,
                     "SOUNDS": SOUNDS(os.path.join(snaps, "sound.log"))})
    # The launcher's road: each run of the Guide starts the next program, the last one leaves.
    for index, run in enumerate(runs):
        following = runs[index + 1]["PROGRAM"] if index + 1 < len(runs) else None
        if run["PROGRAM"] == "qbg":
            expect = {None: 0, "kiv": 2, "arux": 3, "mk": 4, "vs": 5}.get(following)
            if run["CODE"] != expect:
                raise FAILURE("run %d: the Guide ends with %d headless, not %s" % (index + 1, run["CODE"], expect))
    printed = os.path.join(work, "drive", "LPT1.PRN")
    printout = open(printed, "rb").read() if os.path.exists(printed) else b""
    if session.get("PRINTS") and not printout:
        raise FAILURE("the headless runs printed nothing")

    server = BROWSERS.SERVER(args.page)
    width, height = session["WINDOW"]
    with open(os.path.join(work, "chromium.log"), "w") as log:
        browser = BROWSERS.BROWSER(chromium, width, height, log)
        server.START()
        try:
            downloads = os.path.join(work, "downloads")
            os.makedirs(downloads, exist_ok=True)
            browser.ALLOWDOWNLOADS(downloads)
            url = "http://127.0.0.1:%d/quillabee.html" % server.PORT
            if session["OPTIONS"]:
                url += "?" + urllib.parse.urlencode(session["OPTIONS"])
            if session.get("TOUCH"):
                browser.TOUCHSCREEN(width, height)
            started = time.monotonic()
            page = BROWSERS.PAGE(browser, url)
            play = SESSION(page, work)
            for index, run in enumerate(runs):
                nextsnaps = []
                if index + 1 < len(runs):
                    for kind, _, name in runs[index + 1]["STEPS"]:
                        if kind == "input":
                            break
                        if kind == "snap":
                            nextsnaps.append((name, runs[index + 1]["SNAPS"]))
                play.PLAY(index, run["PROGRAM"], run["STEPS"], run["SNAPS"], nextsnaps)
                play.EXITED(index, run["PROGRAM"], run["CODE"], run["SOUNDS"])
            state = page.WAITFOR("the page to end the suite", lambda s: s["ended"], SETTLETIME)
            if any(run["SOUNDS"] for run in runs) and state["audio"] not in ("running", "suspended"):
                raise FAILURE("the speaker played, but the page's Web Audio is %r" % state["audio"])
            if session.get("SPEECH"):
                SPOKEN(page, runs)
            if session.get("TOUCH"):
                STRIPCHECK(page)
            if session.get("CLASSROOM"):
                CLASSROOM(page, server, printout, downloads)
            elif printout:
                got = page.SAVEPRINTOUT(downloads, SHOWTIME)
                if got != printout:
                    raise FAILURE("the printout saved from the page (%d bytes) is not what the printer printed "
                                  "headless (%d bytes)" % (len(got), len(printout)))
            if session.get("AGAIN"):
                # A key on the page's last words starts the suite again from the Guide.
                page.KEY("ENTER")
                again = len(runs) + 1
                state = page.WAITFOR("the Guide to start again", lambda s: s["run"] == again and not s["ended"], STARTTIME)
                if state["program"] != "qbg":
                    raise FAILURE("a key at the end started %s, not the Guide" % (state["program"] or "nothing"))
                # Alt+Enter goes fullscreen, and the page asks the browser to leave ESC to the programs.
                page.WAITFOR("the Guide to wait", lambda s: s["settled"] >= 0, STARTTIME)
                page.ALTENTER()
                end = time.monotonic() + SHOWTIME
                while page.BROWSER.EVAL("window.qblocks.length") == 0 and time.monotonic() < end:
                    time.sleep(0.05)
                if page.BROWSER.EVAL("window.qblocks") != [["Escape"]]:
                    raise FAILURE("fullscreen asked the Keyboard Lock for %s, not [['Escape']]" % page.BROWSER.EVAL(
                        "JSON.stringify(window.qblocks)"))
            print("%s: %d runs in %.1f s, the first frame after %.0f ms" % (
                session["NAME"], len(runs), time.monotonic() - started, state["firstFrame"]))
        except (FAILURE, BROWSERS.TIMEOUT, RuntimeError) as e:
            print("FAIL %s: %s" % (session["NAME"], e))
            if browser.CONSOLE:
                print("the page's console:\n  " + "\n  ".join(browser.CONSOLE[-20:]))
            return False
        finally:
            browser.CLOSE()
            server.STOP()
    return True


def MAIN():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True, help="the browser build's page folder")
    parser.add_argument("--disk", required=True, help="the desktop build's disk folder")
    parser.add_argument("--work", required=True, help="a folder for the runs")
    parser.add_argument("--session", help="only this session")
    args = parser.parse_args()
    args.page, args.disk, args.work = (os.path.abspath(p) for p in (args.page, args.disk, args.work))
    chromium = BROWSERS.FINDCHROMIUM()
    if not chromium:
        print("Skipping the browser test: Chromium is not installed (sh scripts/deps.sh web)")
        return 77
    os.makedirs(args.work, exist_ok=True)
    ok = True
    if args.session in (None, "addresses"):
        ok = PLAYADDRESSES(chromium, args)
    for session in SESSIONS(args.disk):
        if args.session and session["NAME"] != args.session:
            continue
        ok = PLAYSESSION(chromium, args, session) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(MAIN())
