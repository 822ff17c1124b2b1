#!/usr/bin/env python3
"""The page's figures: its weight, the time to its first frame, and the CPU the tab takes while a
program waits for the pupil (headless Chromium, the page from the loopback).

  page_bench.py --page build-web/page [--seconds 10]

The weight is what the page's first visit fetches to its first frame from a server that
compresses nothing (as Chromium counts it, headers included), and what the service worker then
keeps; the first frame is timed on the loopback and on two slow networks (Chromium's throttling).

The CPU is that of all of Chromium's processes, over SECONDS at each screen, less that of the same
browser showing an empty page for as long; a page with a still canvas as large is measured too,
for what any page costs.
"""

import argparse
import json
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser as BROWSERS  # noqa: E402

TICKS = os.sysconf("SC_CLK_TCK")

# What any page costs that shows a picture as large as the frame and does nothing.
STILLPAGE = ("data:text/html,<body style='margin:0;background:black'>"
             "<canvas id=c width=320 height=200 style='width:1024px;height:768px;image-rendering:pixelated'></canvas>"
             "<script>c.getContext('2d').fillRect(0,0,99,99)</script>")


def TREECPU(root):
    """CPU seconds so far of process ROOT and everything below it."""
    children = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except OSError:
            continue
        children.setdefault(int(fields[1]), []).append((int(name), int(fields[11]) + int(fields[12])))
    total, todo = 0, [root]
    with open("/proc/%d/stat" % root) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    total += int(fields[11]) + int(fields[12])
    while todo:
        for pid, ticks in children.get(todo.pop(), []):
            total += ticks
            todo.append(pid)
    return total / TICKS


def CPU(browser, seconds):
    """Per cent of one core over SECONDS."""
    before, start = TREECPU(browser.proc.pid), time.monotonic()
    time.sleep(seconds)
    return 100 * (TREECPU(browser.proc.pid) - before) / (time.monotonic() - start)


def WAITING(page, browser, seconds, empty, what):
    before = page.STATE()
    cpu = CPU(browser, seconds)
    after = page.STATE()
    print("%s, waiting: %.2f%% of one core more, %.1f turns and %.1f frames a second" % (
        what, max(0.0, cpu - empty), (after["turns"] - before["turns"]) / seconds,
        (after["frames"] - before["frames"]) / seconds))


# The networks the first frame is timed on: (name, download in Mbit/s, round trip in ms).
NETWORKS = [("10 Mbit/s and 40 ms", 10, 40), ("2 Mbit/s and 150 ms", 2, 150)]


def FIRSTVISIT(chromium, server, network=None):
    """A first visit in a fresh browser: (ms to the first frame, bytes fetched until then)."""
    with open(os.devnull, "w") as log:
        browser = BROWSERS.BROWSER(chromium, 1024, 768, log)
        try:
            fetched = []
            browser.LISTENERS["Network.loadingFinished"] = lambda p: fetched.append(p["encodedDataLength"])
            browser.CALL("Network.enable")
            if network:
                _, mbits, rtt = network
                browser.CALL("Network.emulateNetworkConditions", offline=False, latency=rtt,
                             downloadThroughput=mbits * 1e6 / 8, uploadThroughput=mbits * 1e6 / 8)
            started = time.monotonic()
            page = BROWSERS.PAGE(browser, "http://127.0.0.1:%d/quillabee.html?mouse=yes" % server.PORT)
            page.WAITFOR("the first frame", lambda s: s["firstFrame"] > 0, 120)
            return 1000 * (time.monotonic() - started), sum(fetched)
        finally:
            browser.CLOSE()


def MAIN():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    args = parser.parse_args()
    chromium = BROWSERS.FINDCHROMIUM()
    if not chromium:
        print("Chromium is not installed")
        return 77

    # What the service worker keeps: the page's files, the programs and the disk as NAME.gz.
    with open(os.path.join(args.page, "sw.js")) as f:
        lists = dict(re.findall(r"const (PLAIN|PACKED) = (\[.*\]);", f.read()))
    kept = json.loads(lists["PLAIN"]) + [n + ".gz" for n in json.loads(lists["PACKED"])]
    weight = sum(os.path.getsize(os.path.join(args.page, n)) for n in kept)
    print("the page as a browser keeps it: %d files, %.0f KB" % (len(kept), weight / 1024))
    server = BROWSERS.SERVER(args.page)
    server.START()
    for network in [None] + NETWORKS:
        first, before = FIRSTVISIT(chromium, server, network)
        print("first visit%s: first frame after %.0f ms, %.0f KB fetched by then" % (
            " at " + network[0] if network else "", first, before / 1024))
    with open(os.devnull, "w") as log:
        browser = BROWSERS.BROWSER(chromium, 1024, 768, log)
        try:
            time.sleep(2)
            empty = CPU(browser, args.seconds)
            print("an empty page: %.2f%% of one core" % empty)
            browser.CALL("Page.navigate", url=STILLPAGE)
            time.sleep(2)
            print("a page with a still canvas as large: %.2f%% of one core more" % max(
                0.0, CPU(browser, args.seconds) - empty))
            started = time.monotonic()
            page = BROWSERS.PAGE(browser, "http://127.0.0.1:%d/quillabee.html?mouse=yes" % server.PORT)
            state = page.WAITFOR("the first frame", lambda s: s["firstFrame"] > 0, 60)
            print("first frame: %.0f ms after the page was asked for (%.0f ms as the page counts)" % (
                1000 * (time.monotonic() - started), state["firstFrame"]))
            # The Guide's title, then its mouse question, which waits for a key.
            page.WAITFOR("the Guide to wait", lambda s: s["settled"] >= 0, 60)
            time.sleep(1)
            WAITING(page, browser, args.seconds, empty, "the Guide's mouse question")
            # The Guide's screen with the Hand, waiting for the pointer.
            page.KEY("ENTER")
            time.sleep(1)
            WAITING(page, browser, args.seconds, empty, "the Guide's first screen with the Hand")
        finally:
            browser.CLOSE()
            server.STOP()
    return 0


if __name__ == "__main__":
    sys.exit(MAIN())
