"""A real browser for the page's test: headless Chromium driven through its DevTools protocol over
a pipe (no network port of its own), and the page served from the loopback only.

The page tells the test what it does through window.quillabee (runtime/web/quillabee.js): the run
and the program running, the exit codes, and whether the program waits for input with every input
taken (settled).
"""

import base64
import fcntl
import functools
import http.server
import json
import math
import os
import shutil
import subprocess
import tempfile
import threading
import time


def FINDCHROMIUM():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    return None


class SERVER:
    """The page's folder over HTTP on 127.0.0.1, on a port the system picks."""

    def __init__(self, folder):
        class HANDLER(http.server.SimpleHTTPRequestHandler):
            extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                              ".wasm": "application/wasm", ".js": "text/javascript"}

            def log_message(self, *args):
                pass

        self.httpd = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(HANDLER, directory=folder))
        self.PORT = self.httpd.server_address[1]

    def START(self):
        threading.Thread(target=self.httpd.serve_forever, daemon=True).start()

    def STOP(self):
        self.httpd.shutdown()
        self.httpd.server_close()


class TIMEOUT(Exception):
    pass


class BROWSER:
    """Chromium with one page, its DevTools messages on file descriptors 3 (in) and 4 (out)."""

    def __init__(self, chromium, width, height, log):
        self.profile = tempfile.mkdtemp(prefix="qb-chromium-")
        tochrome_r, self.tochrome = os.pipe()
        self.fromchrome, fromchrome_w = os.pipe()
        args = [chromium, "--headless=new", "--remote-debugging-pipe", "--user-data-dir=" + self.profile,
                "--no-first-run", "--no-default-browser-check", "--disable-gpu", "--mute-audio",
                "--disable-extensions", "--disable-background-networking", "--disable-sync",
                "--force-device-scale-factor=1", "--window-size=%d,%d" % (width, height)]
        # Chromium's sandbox needs user namespaces that root in a container does not get.
        if os.geteuid() == 0:
            args.append("--no-sandbox")
        args.append("about:blank")

        def PIPES():
            a = fcntl.fcntl(tochrome_r, fcntl.F_DUPFD, 10)
            b = fcntl.fcntl(fromchrome_w, fcntl.F_DUPFD, 10)
            os.dup2(a, 3)
            os.dup2(b, 4)

        self.proc = subprocess.Popen(args, stdin=subprocess.DEVNULL, stdout=log, stderr=log,
                                     preexec_fn=PIPES, pass_fds=(3, 4))
        os.close(tochrome_r)
        os.close(fromchrome_w)
        self.nextid = 0
        self.replies = {}
        self.CONSOLE = []
        self.DIALOGS = []  # the page's dialogs (a question before it is left), as Chromium opened them
        self.LISTENERS = {}  # event name -> a function of its parameters, called on the reader's thread
        self.lock = threading.Condition()
        self.closed = False
        threading.Thread(target=self.READER, daemon=True).start()
        self.session = None
        target = self.CALL("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.CALL("Target.attachToTarget", targetId=target, flatten=True)["sessionId"]
        self.CALL("Page.enable")
        self.CALL("Runtime.enable")

    def READER(self):
        buffer = b""
        while True:
            try:
                chunk = os.read(self.fromchrome, 1 << 16)
            except OSError:
                chunk = b""
            if not chunk:
                with self.lock:
                    self.closed = True
                    self.lock.notify_all()
                return
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                with self.lock:
                    if "id" in message:
                        self.replies[message["id"]] = message
                        self.lock.notify_all()
                    elif message.get("method") == "Runtime.consoleAPICalled":
                        args = message["params"].get("args", [])
                        self.CONSOLE.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
                    elif message.get("method") in self.LISTENERS:
                        self.LISTENERS[message["method"]](message["params"])
                    elif message.get("method") == "Page.javascriptDialogOpening":
                        self.DIALOGS.append(message["params"]["type"])
                        self.lock.notify_all()
                    elif message.get("method") == "Runtime.exceptionThrown":
                        details = message["params"]["exceptionDetails"]
                        self.CONSOLE.append("exception: " + details.get("exception", {}).get("description", details.get("text", "")))

    def CALL(self, method, timeout=30, **params):
        with self.lock:
            self.nextid += 1
            ident = self.nextid
        message = {"id": ident, "method": method, "params": params}
        if self.session:
            message["sessionId"] = self.session
        os.write(self.tochrome, json.dumps(message).encode() + b"\0")
        end = time.monotonic() + timeout
        with self.lock:
            while ident not in self.replies:
                if self.closed:
                    raise RuntimeError("Chromium went away during " + method)
                left = end - time.monotonic()
                if left <= 0:
                    raise TIMEOUT(method + " got no answer")
                self.lock.wait(left)
            reply = self.replies.pop(ident)
        if "error" in reply:
            raise RuntimeError("%s: %s" % (method, reply["error"].get("message")))
        return reply.get("result", {})

    def TOUCHSCREEN(self, width, height):
        """The page is on a touch screen of WIDTH x HEIGHT: touch events, a coarse pointer."""
        self.CALL("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.CALL("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=1, mobile=True)

    def DIALOG(self, timeout):
        """Waits for the page's next dialog; its type ("beforeunload", ...), or None."""
        end = time.monotonic() + timeout
        with self.lock:
            while not self.DIALOGS:
                left = end - time.monotonic()
                if left <= 0 or self.closed:
                    return None
                self.lock.wait(left)
            return self.DIALOGS.pop(0)

    def ALLOWDOWNLOADS(self, folder):
        """Files the page offers are saved in FOLDER, under their own names."""
        session, self.session = self.session, None
        try:
            self.CALL("Browser.setDownloadBehavior", behavior="allow", downloadPath=folder)
        finally:
            self.session = session

    def EVAL(self, expression, timeout=30):
        result = self.CALL("Runtime.evaluate", timeout=timeout, expression=expression, returnByValue=True,
                           awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError("page: " + json.dumps(result["exceptionDetails"])[:400])
        return result["result"].get("value")

    def CLOSE(self):
        try:
            self.CALL("Browser.close", timeout=5)
        except Exception:
            pass
        try:
            self.proc.wait(10)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
        os.close(self.tochrome)
        shutil.rmtree(self.profile, ignore_errors=True)


# The keys of the test scripts as the browser's key events: (key, code, keyCode, text, location).
NAMEDKEYS = {
    "ENTER": ("Enter", "Enter", 13, "\r", 0),
    "ESC": ("Escape", "Escape", 27, "", 0),
    "BACKSPACE": ("Backspace", "Backspace", 8, "", 0),
    "TAB": ("Tab", "Tab", 9, "", 0),
    "SPACE": (" ", "Space", 32, " ", 0),
    "UP": ("ArrowUp", "ArrowUp", 38, "", 0),
    "DOWN": ("ArrowDown", "ArrowDown", 40, "", 0),
    "LEFT": ("ArrowLeft", "ArrowLeft", 37, "", 0),
    "RIGHT": ("ArrowRight", "ArrowRight", 39, "", 0),
    "HOME": ("Home", "Home", 36, "", 0),
    "END": ("End", "End", 35, "", 0),
    "PGUP": ("PageUp", "PageUp", 33, "", 0),
    "PGDN": ("PageDown", "PageDown", 34, "", 0),
    "INS": ("Insert", "Insert", 45, "", 0),
    "DEL": ("Delete", "Delete", 46, "", 0),
    "KPDOT": (".", "NumpadDecimal", 110, ".", 3),
}
for n in range(1, 12):
    NAMEDKEYS["F%d" % n] = ("F%d" % n, "F%d" % n, 111 + n, "", 0)
for n in range(10):
    NAMEDKEYS["KP%d" % n] = (str(n), "Numpad%d" % n, 96 + n, str(n), 3)


def KEYEVENT(name):
    if name in NAMEDKEYS:
        return NAMEDKEYS[name]
    if len(name) != 1 or not " " <= name <= "~":
        raise ValueError("no such key: " + name)
    if name.isalpha():
        return (name, "Key" + name.upper(), ord(name.upper()), name, 0)
    if name.isdigit():
        return (name, "Digit" + name, ord(name), name, 0)
    return (name, "", 0, name, 0)


READFRAME = """(() => {
  const c = document.getElementById("screen");
  const d = c.getContext("2d").getImageData(0, 0, 320, 200).data;
  let s = "";
  for (let i = 0; i < d.length; i += 4) s += String.fromCharCode(d[i], d[i + 1], d[i + 2]);
  return btoa(s);
})()"""


class PAGE:
    """The page in the browser, driven as a pupil would: keys, the pointer and its buttons."""

    def __init__(self, browser, url):
        self.BROWSER = browser
        with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "watch.js")) as f:
            browser.CALL("Page.addScriptToEvaluateOnNewDocument", source=f.read())
        browser.CALL("Page.navigate", url=url)
        self.pointer = (0, 0)

    def RELOAD(self, leave=None, timeout=10):
        """Reloads the page. LEAVE: whether the page is to ask before it is left (True), not to
        (False), or either (None); the question is answered yes."""
        self.BROWSER.DIALOGS.clear()
        loaded = threading.Event()
        self.BROWSER.LISTENERS["Page.loadEventFired"] = lambda params: loaded.set()
        self.BROWSER.EVAL("setTimeout(() => location.reload(), 0), 0")
        asked = self.BROWSER.DIALOG(timeout if leave else 1)
        if asked:
            self.BROWSER.CALL("Page.handleJavaScriptDialog", accept=True)
        if leave is not None and bool(asked) != leave:
            raise TIMEOUT("the page %s before it was left" % ("asked nothing" if leave else "asked"))
        if not loaded.wait(timeout):
            raise TIMEOUT("the page did not load again")
        del self.BROWSER.LISTENERS["Page.loadEventFired"]

    def STATE(self):
        return json.loads(self.BROWSER.EVAL("JSON.stringify(window.quillabee || null)"))

    def WAITFOR(self, what, test, timeout):
        end = time.monotonic() + timeout
        while True:
            state = self.STATE()
            if state and test(state):
                return state
            if time.monotonic() > end:
                raise TIMEOUT("%s (the page: %s)" % (what, json.dumps(state)[:300]))
            time.sleep(0.02)

    def FRAME(self):
        return base64.b64decode(self.BROWSER.EVAL(READFRAME))

    def ARM(self, name, rgb):
        """Watches for the canvas to show the frame RGB (320 x 200), after every frame drawn."""
        self.BROWSER.EVAL("window.qbwatch.arm(%s, '%s')" % (json.dumps(name), base64.b64encode(rgb).decode()))

    def SEEN(self, name, timeout):
        """Whether the canvas showed the frame armed as NAME, waiting at most TIMEOUT seconds."""
        return self.BROWSER.EVAL("window.qbwatch.seen(%s, %d)" % (json.dumps(name), timeout * 1000),
                                 timeout=timeout + 10) is True

    def WHERE(self, selector, timeout):
        """The middle of the page's element SELECTOR once it is shown."""
        end = time.monotonic() + timeout
        while True:
            rect = self.BROWSER.EVAL(
                "(() => { const b = document.querySelector(%s); if (!b || !b.getClientRects().length) return null;"
                " const r = b.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]; })()"
                % json.dumps(selector))
            if rect:
                return round(rect[0]), round(rect[1])
            if time.monotonic() > end:
                raise TIMEOUT("the page shows no %s" % selector)
            time.sleep(0.1)

    def CLICKON(self, selector, timeout=10):
        """A click with the mouse on the page's element SELECTOR."""
        x, y = self.WHERE(selector, timeout)
        self.BROWSER.CALL("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.BROWSER.CALL("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def SAVEPRINTOUT(self, folder, timeout):
        """Saves the newest printout from the page's list of printouts; the bytes of the file saved."""
        self.WHERE("#printouts", timeout)
        if self.BROWSER.EVAL("document.getElementById('jobs').hidden"):
            self.CLICKON("#printouts", timeout)
        before = set(os.listdir(folder))
        self.CLICKON("#joblist li:first-child button.save", timeout)
        end = time.monotonic() + timeout
        while True:
            done = [n for n in set(os.listdir(folder)) - before if not n.endswith(".crdownload")]
            if done:
                with open(os.path.join(folder, done[0]), "rb") as f:
                    return f.read()
            if time.monotonic() > end:
                raise TIMEOUT("the printout was not saved in %s" % folder)
            time.sleep(0.1)

    def CANVASRECT(self):
        return self.BROWSER.EVAL(
            "(() => { const r = document.getElementById('screen').getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")

    def KEY(self, name):
        # SHIFT+NAME: the key with Shift held (the screen reading's SHIFT+F11).
        shift = 8 if name.startswith("SHIFT+") else 0
        key, code, keycode, text, location = KEYEVENT(name[6:] if shift else name)
        down = {"type": "keyDown", "key": key, "code": code, "windowsVirtualKeyCode": keycode,
                "nativeVirtualKeyCode": keycode, "location": location, "modifiers": shift}
        if text:
            down["text"] = text
        self.BROWSER.CALL("Input.dispatchKeyEvent", **down)
        self.BROWSER.CALL("Input.dispatchKeyEvent", type="keyUp", key=key, code=code, modifiers=shift,
                          windowsVirtualKeyCode=keycode, nativeVirtualKeyCode=keycode, location=location)

    def FRAMEPOINT(self, x, y):
        left, top, width, height = self.CANVASRECT()
        return math.floor(left + (x + 0.5) * width / 320), math.floor(top + (y + 0.5) * height / 200)

    def TOUCH(self, kind, points):
        self.BROWSER.CALL("Input.dispatchTouchEvent", type=kind,
                          touchPoints=[{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(points)])

    def TAP(self, x=None, y=None):
        """A finger's tap on frame pixel (X, Y), or where the last touch was."""
        if x is not None:
            self.pointer = self.FRAMEPOINT(x, y)
        self.TOUCH("touchStart", [self.pointer])
        self.TOUCH("touchEnd", [])

    def TWOFINGERTAP(self):
        second = (self.pointer[0] + 40, self.pointer[1])
        self.TOUCH("touchStart", [self.pointer])
        self.TOUCH("touchStart", [self.pointer, second])
        self.TOUCH("touchEnd", [self.pointer])
        self.TOUCH("touchEnd", [])

    def HOLD(self, down):
        """A finger put down on the pointer's place, or lifted."""
        self.TOUCH("touchStart" if down else "touchEnd", [self.pointer] if down else [])

    def STRIPKEY(self, name):
        """A tap on the key strip's button named NAME."""
        x, y = self.WHERE("#strip button[aria-label=%s]" % json.dumps(name), 10)
        self.TOUCH("touchStart", [(x, y)])
        self.TOUCH("touchEnd", [])

    def TYPETEXT(self, text):
        """TEXT typed on the device's own keyboard, which the strip's Keyboard brings up."""
        if not self.BROWSER.EVAL("document.activeElement && document.activeElement.id === 'typing'"):
            self.STRIPKEY("Keyboard")
        self.BROWSER.CALL("Input.insertText", text=text)

    def CTRLP(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.BROWSER.CALL("Input.dispatchKeyEvent", type=kind, key="p", code="KeyP", modifiers=2,
                              windowsVirtualKeyCode=80, nativeVirtualKeyCode=80)

    def ALTENTER(self):
        for kind in ("rawKeyDown", "keyUp"):
            self.BROWSER.CALL("Input.dispatchKeyEvent", type=kind, key="Enter", code="Enter", modifiers=1,
                              windowsVirtualKeyCode=13, nativeVirtualKeyCode=13)

    def MOUSE(self, x, y):
        """The pointer to the middle of frame pixel (X, Y), wherever the canvas stands."""
        left, top, width, height = self.CANVASRECT()
        # The page's pixel that holds the middle of the frame's pixel (the events count whole pixels).
        self.pointer = (math.floor(left + (x + 0.5) * width / 320), math.floor(top + (y + 0.5) * height / 200))
        self.BROWSER.CALL("Input.dispatchMouseEvent", type="mouseMoved", x=self.pointer[0], y=self.pointer[1])

    def BUTTON(self, which, down):
        self.BROWSER.CALL("Input.dispatchMouseEvent", type="mousePressed" if down else "mouseReleased",
                          x=self.pointer[0], y=self.pointer[1], button=which, clickCount=1,
                          buttons=(1 if which == "left" else 2) if down else 0)
