#!/usr/bin/python3
"""Checks the browser build in a real headless Chromium, driven through its DevTools protocol.

    test_web.py --web build-web --desktop build [--out DIR]

Serves the web build on 127.0.0.1 (a port from the OS), starts Debian's chromium headless with a
new empty profile and checks, as a player's browser would see it:

  1. the page loads and, after a tap, draws a first frame that is not blank (its screenshot is
     kept in DIR/first-frame.png); the time to it is measured;
  2. a run of the built-in player (?autoplay=1&runs=1) ends and the page reports its summary in
     its title, with one run and a play count of 1;
  3. after a reload the stored play count is still there (IndexedDB keeps the data folder);
  4. ?export=1 downloads the stored files, and the desktop's `wobu-data save dump` reads the
     progress from them, both copies (the file and the backup in the key-value store).

Prints what it measured and writes it to DIR/report.json. Exits non-zero on the first failure.
"""
import argparse
import functools
import http.server
import json
import os
import queue
import shutil
import struct
import subprocess
import sys
import tarfile
import tempfile
import threading
import time
import zlib

WINDOW = (375, 667)     # a phone held upright, in CSS pixels
DESKTOP = (900, 600)    # a landscape desktop window


def fail(message):
    print(f"test-web: FAILED: {message}", file=sys.stderr)
    sys.exit(1)


# --- a static server ---------------------------------------------------------------------------

class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".data": "application/octet-stream",
                      ".js": "text/javascript", ".html": "text/html; charset=utf-8"}

    def log_message(self, *args):
        pass

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def serve(directory):
    handler = functools.partial(QuietHandler, directory=directory)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


# --- the DevTools protocol over a pipe ---------------------------------------------------------

class Browser:
    """Chromium with --remote-debugging-pipe: JSON messages ended by NUL on fds 3 (in) and 4 (out)."""

    def __init__(self, profile, downloads):
        to_child_r, self._to_child = os.pipe()
        self._from_child, from_child_w = os.pipe()
        args = ["chromium", "--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run",
                "--disable-background-networking", "--disable-component-update", "--disable-sync",
                "--no-default-browser-check", "--mute-audio", f"--user-data-dir={profile}",
                f"--window-size={WINDOW[0]},{WINDOW[1]}", "--remote-debugging-pipe"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # the sandbox refuses to run as root
        args.append("about:blank")

        def child_fds():
            os.dup2(to_child_r, 3)
            os.dup2(from_child_w, 4)

        self.process = subprocess.Popen(args, preexec_fn=child_fds, pass_fds=(3, 4),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_child_r)
        os.close(from_child_w)
        self._next_id = 0
        self._replies = {}
        self._cond = threading.Condition()
        self.events = queue.Queue()
        self.console = []
        threading.Thread(target=self._read, daemon=True).start()
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget", targetId=page["targetId"], flatten=True)["sessionId"]
        self.call("Browser.setDownloadBehavior", behavior="allow", downloadPath=downloads, eventsEnabled=True)
        for domain in ("Page", "Runtime"):
            self.page(f"{domain}.enable")
        self.resize(*WINDOW)

    def resize(self, width, height, scale=1, mobile=False):
        """The page's viewport, as a phone's screen or a desktop window of that size."""
        self.page("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=scale, mobile=mobile)

    def _read(self):
        buffer = b""
        while True:
            chunk = os.read(self._from_child, 1 << 16)
            if not chunk:
                break
            buffer += chunk
            while b"\0" in buffer:
                raw, buffer = buffer.split(b"\0", 1)
                message = json.loads(raw)
                if "id" in message:
                    with self._cond:
                        self._replies[message["id"]] = message
                        self._cond.notify_all()
                else:
                    if message.get("method") == "Runtime.consoleAPICalled":
                        args = message["params"].get("args", [])
                        self.console.append(" ".join(str(a.get("value", a.get("description", ""))) for a in args))
                    self.events.put(message)

    def call(self, method, session=None, timeout=60, **params):
        with self._cond:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self._to_child, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._cond:
            while ident not in self._replies:
                left = deadline - time.monotonic()
                if left <= 0:
                    fail(f"chromium did not answer {method}")
                self._cond.wait(left)
            reply = self._replies.pop(ident)
        if "error" in reply:
            fail(f"{method}: {reply['error']}")
        return reply.get("result", {})

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            fail(f"the page's script failed: {expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            if self.evaluate("window.wobuPage ? wobuPage.state : ''") == "failed":
                fail(f"the game failed while waiting for {what}: " + "\n".join(self.console[-20:]))
            time.sleep(0.25)
        fail(f"timed out after {timeout} s waiting for {what}; the console said:\n" + "\n".join(self.console[-30:]))

    def open(self, url):
        self.console.clear()
        self.page("Page.navigate", url=url)
        self.wait_for("document.readyState === 'complete' && !!window.wobuPage", 60, f"the page {url}")

    def tap(self, x, y):
        for kind in ("mousePressed", "mouseReleased"):
            self.page("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)

    def touch(self, x, y):
        self.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=[{"x": x, "y": y}])
        self.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def press_space(self):
        for kind in ("keyDown", "keyUp"):
            self.page("Input.dispatchKeyEvent", type=kind, key=" ", code="Space",
                      windowsVirtualKeyCode=32, nativeVirtualKeyCode=32, **({"text": " "} if kind == "keyDown" else {}))

    def screenshot(self):
        import base64
        return base64.b64decode(self.page("Page.captureScreenshot", format="png")["data"])

    def close(self):
        try:
            self.call("Browser.close", timeout=10)
        except SystemExit:
            pass
        try:
            self.process.wait(timeout=15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()


# --- a picture that is not blank ---------------------------------------------------------------

def png_pixels(data):
    """(width, height, rows of RGB(A) bytes) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        fail("the screenshot is not a PNG")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, color, _, _, interlace = header
    if depth != 8 or color not in (2, 6) or interlace:
        fail(f"unexpected screenshot format (depth {depth}, colour type {color})")
    channels = 3 if color == 2 else 4
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            up_left = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - up_left
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - up_left)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else up_left)) & 0xFF
        rows.append(bytes(line))
        previous = line
    return width, height, channels, rows


def pixel_at(png, x, y):
    width, height, channels, rows = png_pixels(png)
    return tuple(rows[y][x * channels:x * channels + 3])


def is_orange(rgb):
    r, g, b = rgb
    return r > 200 and 90 < g < 200 and b < 110


def find_orange(png, column, top, bottom):
    """The first orange point (x, y) down the column at that fraction of the width, between the
    fractions top and bottom of the height (a few pixels in, to be inside the button)."""
    width, height, channels, rows = png_pixels(png)
    x = int(width * column)
    for y in range(int(height * top), int(height * bottom)):
        if is_orange(tuple(rows[y][x * channels:x * channels + 3])):
            inside = min(y + 8, height - 1)
            return (x, inside) if is_orange(pixel_at(png, x, inside)) else None
    return None


def colours_of(png, left=0.0, right=1.0):
    """The colours seen (every fourth pixel) between the fractions left and right of the width."""
    width, height, channels, rows = png_pixels(png)
    seen = set()
    for row in rows[::4]:
        for x in range(int(width * left), max(int(width * left) + 1, int(width * right)), 4):
            seen.add(row[x * channels:x * channels + 3])
    return seen


# --- the checks --------------------------------------------------------------------------------

def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--web", required=True, help="the web build folder (wobu.html and the rest)")
    parser.add_argument("--desktop", required=True, help="the desktop build folder (for wobu-data)")
    parser.add_argument("--out", help="where the screenshot and the report go (default WEB/test)")
    parser.add_argument("--seed", type=int, default=3, help="seed of the built-in player's run")
    parser.add_argument("--run-timeout", type=int, default=900, help="seconds a run may take")
    args = parser.parse_args()
    web = os.path.abspath(args.web)
    out = os.path.abspath(args.out or os.path.join(web, "test"))
    wobu_data = os.path.join(os.path.abspath(args.desktop), "wobu-data")
    for name in ("wobu.html", "wobu.js", "wobu.wasm", "wobu.data"):
        if not os.path.isfile(os.path.join(web, name)):
            fail(f"{web}/{name} is missing; run scripts/build-web first")
    if not os.access(wobu_data, os.X_OK):
        fail(f"{wobu_data} is missing; build the desktop game first")
    os.makedirs(out, exist_ok=True)
    report = {name: os.path.getsize(os.path.join(web, name)) for name in ("wobu.js", "wobu.wasm", "wobu.data")}

    server = serve(web)
    base = f"http://127.0.0.1:{server.server_address[1]}/wobu.html"
    work = tempfile.mkdtemp(prefix="wobu-test-web-")
    downloads = os.path.join(work, "downloads")
    os.makedirs(downloads)
    browser = Browser(os.path.join(work, "profile"), downloads)
    try:
        # 1. The first frame.
        started = time.monotonic()
        browser.open(base)
        browser.wait_for("wobuPage.state === 'ready'", 120, "the page to be ready")
        report["load_ms"] = round(browser.evaluate("wobuPage.readyMs"))
        browser.tap(WINDOW[0] / 2, WINDOW[1] / 2)
        browser.wait_for("wobuPage.firstFrameMs !== null", 60, "the first frame")
        report["tap_to_first_frame_ms"] = round(browser.evaluate("wobuPage.firstFrameMs - wobuPage.startMs"))
        report["first_frame_ms"] = round(browser.evaluate("wobuPage.firstFrameMs"))
        time.sleep(2)  # the title screen's opening settles
        shot = browser.screenshot()
        with open(os.path.join(out, "first-frame.png"), "wb") as f:
            f.write(shot)
        colours = colours_of(shot)
        if len(colours) < 16:
            fail(f"the first frame looks blank ({len(colours)} colours); see {out}/first-frame.png")
        print(f"test-web: first frame drawn ({len(colours)} colours), {report['first_frame_ms']} ms after "
              f"the page was opened, {report['tap_to_first_frame_ms']} ms after the tap")

        # A finger on the title's orange Start button (below the game's name) starts a run: the
        # button leaves the screen.
        start = find_orange(shot, 0.3, 0.25, 0.6)
        if not start:
            fail(f"no Start button on the title; see {out}/first-frame.png")
        browser.touch(*start)
        time.sleep(2)
        touched = browser.screenshot()
        with open(os.path.join(out, "after-touch.png"), "wb") as f:
            f.write(touched)
        if is_orange(pixel_at(touched, *start)):
            fail(f"a touch on the Start button did not start a run; see {out}/after-touch.png")
        print("test-web: a touch on the Start button started a run")

        # In a landscape desktop window the portrait game keeps its shape, with bars at the sides.
        browser.resize(*DESKTOP)
        time.sleep(1.5)
        wide = browser.screenshot()
        with open(os.path.join(out, "desktop-window.png"), "wb") as f:
            f.write(wide)
        bars = colours_of(wide, 0.0, 0.08) | colours_of(wide, 0.92, 1.0)
        if bars != {b"\0\0\0"} or len(colours_of(wide, 0.4, 0.6)) < 16:
            fail(f"the game is not letterboxed in a {DESKTOP[0]}x{DESKTOP[1]} window; see {out}/desktop-window.png")
        print(f"test-web: in a {DESKTOP[0]}x{DESKTOP[1]} window the game is letterboxed")
        browser.resize(*WINDOW)

        # That run counts as a play: the rest starts again from a fresh store. The page is left
        # first, so that its last save is over before the store is emptied.
        browser.page("Page.navigate", url="about:blank")
        time.sleep(1.5)
        browser.page("Storage.clearDataForOrigin", origin=base.rsplit("/", 1)[0], storageTypes="indexeddb")

        # 2. A run of the built-in player.
        browser.open(f"{base}?autoplay=1&runs=1&seed={args.seed}")
        browser.wait_for("wobuPage.state === 'ready'", 120, "the page to be ready")
        browser.tap(WINDOW[0] / 2, WINDOW[1] / 2)
        run_started = time.monotonic()
        browser.wait_for("wobuPage.state === 'ended'", args.run_timeout, "the built-in player's run to end")
        report["run_seconds"] = round(time.monotonic() - run_started, 1)
        title = browser.evaluate("document.title")
        if " summary " not in title:
            fail(f"the page title reports no summary: {title!r}")
        summary = json.loads(title.split(" summary ", 1)[1])
        if len(summary.get("runs", [])) != 1 or summary.get("playCount") != 1:
            fail(f"the summary is not that of one run on a fresh profile: {summary}")
        if browser.evaluate("wobuPage.exitStatus") != 0:
            fail(f"the game ended with status {browser.evaluate('wobuPage.exitStatus')}")
        browser.wait_for("Module.wobuStorageIdle()", 30, "the data folder to be saved")
        report["run"] = summary["runs"][0]
        print(f"test-web: the built-in player's run ended after {report['run_seconds']} s: {title}")

        # 3. After a reload the play count is still there. This time Space starts the page.
        browser.open(f"{base}?autoplay=1&frames=120")
        browser.wait_for("wobuPage.state === 'ready'", 120, "the reloaded page to be ready")
        browser.press_space()
        browser.wait_for("wobuPage.state === 'ended'", 120, "the reloaded page's 120 frames")
        again = browser.evaluate("wobuPage.summary")
        if not again or again.get("playCount") != 1:
            fail(f"after a reload the play count is not 1: {again}")
        print(f"test-web: after a reload the stored play count is {again['playCount']}")

        # 4. Export, and the desktop reads it.
        browser.open(f"{base}?export=1")
        browser.wait_for("wobuPage.state === 'exported'", 120, "the export")
        archive = os.path.join(downloads, "wobu-tower-data.tar")
        deadline = time.monotonic() + 30
        while not os.path.isfile(archive) and time.monotonic() < deadline:
            time.sleep(0.2)
        if not os.path.isfile(archive):
            fail("the export downloaded no wobu-tower-data.tar")
        exported = os.path.join(work, "exported")
        with tarfile.open(archive) as tar:
            names = tar.getnames()
            if any(n.startswith("/") or ".." in n.split("/") for n in names):
                fail(f"the archive holds unsafe names: {names}")
            tar.extractall(exported)
        for copy in ([], ["--backup"]):
            dump = subprocess.run([wobu_data, "save", "dump", "--data-dir", exported] + copy,
                                  capture_output=True, text=True, timeout=60)
            if dump.returncode != 0:
                fail(f"wobu-data save dump {' '.join(copy)} failed: {dump.stderr.strip()}")
            if "<playCount>1</playCount>" not in dump.stdout:
                fail(f"wobu-data save dump {' '.join(copy)} shows no play count of 1:\n{dump.stdout[:2000]}")
        report["exported_files"] = sorted(names)
        print(f"test-web: the export ({len(names)} files) reads with wobu-data save dump, file and backup")
        report["total_seconds"] = round(time.monotonic() - started, 1)
    finally:
        browser.close()
        server.shutdown()
        shutil.rmtree(work, ignore_errors=True)

    with open(os.path.join(out, "report.json"), "w") as f:
        json.dump(report, f, indent=2)
    print("test-web: " + ", ".join(f"{k} {report[k]}" for k in ("wobu.wasm", "wobu.data", "wobu.js")) + " bytes")
    print("test-web: passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
