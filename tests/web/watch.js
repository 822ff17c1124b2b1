// The test's watch on the page's canvas, put into the page before its own scripts. A test that
// knows a frame the page should show arms a watch for it: qbwatch.arm(NAME, FRAME), FRAME the
// 320 x 200 RGB pixels in base64, from then on looks at the canvas after every frame drawn, so
// that a frame shown only for a moment is not missed; qbwatch.seen(NAME, MS) resolves true once
// the canvas has shown it, false when MS ms pass first.
"use strict";

(function () {
  const watches = new Map();
  let canvas = null;

  function look() {
    canvas = canvas || document.getElementById("screen");
    if (!canvas) return;
    let got = null;
    for (const w of watches.values()) {
      if (w.shown) continue;
      got = got || canvas.getContext("2d").getImageData(0, 0, 320, 200).data;
      let same = true;
      for (let i = 0, j = 0; same && i < w.want.length; i += 3, j += 4)
        same = got[j] === w.want[i] && got[j + 1] === w.want[i + 1] && got[j + 2] === w.want[i + 2];
      if (same) {
        w.shown = true;
        for (const wake of w.waiting) wake(true);
        w.waiting = [];
      }
    }
  }

  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function () {
    put.apply(this, arguments);
    if (watches.size) look();
  };

  // Every call of the Keyboard Lock, for a test of fullscreen where headless Chromium shows none.
  window.qblocks = [];
  if (navigator.keyboard && navigator.keyboard.lock) {
    const lock = navigator.keyboard.lock.bind(navigator.keyboard);
    navigator.keyboard.lock = (keys) => {
      window.qblocks.push(keys);
      return lock(keys);
    };
  }

  // Headless Chromium has no print dialog: the page's calls of it are counted, and the test prints
  // the page as a PDF instead.
  window.qbprints = 0;
  window.print = () => window.qbprints++;

  // A stand-in for the browser's speech synthesis, which headless Chromium has no voice for: what
  // the page hands it to say, in order.
  window.qbspoken = [];
  const synth = {
    speaking: false,
    pending: false,
    paused: false,
    speak: (u) => window.qbspoken.push(u.text),
    cancel: () => {},
    pause: () => {},
    resume: () => {},
    getVoices: () => [],
    addEventListener: () => {},
  };
  Object.defineProperty(window, "speechSynthesis", { value: synth, configurable: true });
  if (!window.SpeechSynthesisUtterance)
    window.SpeechSynthesisUtterance = function (text) {
      this.text = text;
    };

  window.qbwatch = {
    arm: (name, frame) => {
      watches.set(name, { want: Uint8Array.from(atob(frame), (c) => c.charCodeAt(0)), shown: false, waiting: [] });
      look();
    },
    seen: (name, ms) =>
      new Promise((resolve) => {
        const w = watches.get(name);
        if (!w) return resolve(false);
        let timer = 0;
        const done = (shown) => {
          clearTimeout(timer);
          watches.delete(name);
          resolve(shown);
        };
        if (w.shown) return done(true);
        timer = setTimeout(() => done(false), ms);
        w.waiting.push(done);
      }),
  };
})();
