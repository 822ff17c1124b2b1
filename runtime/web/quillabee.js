// The page's launcher: it does what the suite's batch file (quillabee) does. It runs the Guide, and reads its
// exit code: 0 ends the suite, 2 + d starts the program of launch digit d and then the Guide again,
// a run-time error (code 1 under the launcher) or any other code ends the suite with its message.
//
// Each program is a WebAssembly module of its own, started afresh for every run as a process is.
// The disk is the page's: its files (disk.tar) are put into each run's file system, and what a
// run leaves there (the write-test file, the printer's output) is taken back for the next one.
// The page's parameters are the programs' options: ?display=cga&mouse=no is --display=cga
// --mouse=no, a parameter without a value a switch.
"use strict";

(function () {
  // The launch table (quillabee.tab, made by the build): the Guide, and the program of each exit code.
  let GUIDE = "";
  const LAUNCH = {};
  const DRIVE = "/disk";
  const canvas = document.getElementById("screen");
  const message = document.getElementById("message");
  const printout = document.getElementById("printout");

  // What a test (or a curious teacher) can read of the page: the program running, the runs and
  // their exit codes, and whether the program waits for input with every input taken.
  const state = (window.quillabee = {
    program: "",
    run: 0,
    exits: [],
    inputs: 0,
    settled: -1,
    sounds: [], // the speaker's frequencies in this run, 0 for silence
    audio: "", // the Web Audio context's state once a key or a click has started it
    firstFrame: 0,
    frames: 0, // frames drawn
    turns: 0, // turns the programs handed the browser while they waited
    ended: false,
  });

  const params = new URLSearchParams(location.search);
  const options = [];
  for (const [name, value] of params) options.push(value === "" ? "--" + name : "--" + name + "=" + value);
  const printerName = params.get("printer") || "LPT1.PRN";
  const printerPath = printerName.startsWith("/") ? printerName : DRIVE + "/" + printerName;

  const disk = new Map(); // the drive's files, name -> bytes, between runs
  const compiled = new Map(); // program -> its compiled module, compiled once
  const factories = new Map();
  let running = null; // the running program's module
  let errors = []; // the running program's error lines

  function show(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  // Every key, button and move of the page, counted before the program sees it.
  for (const type of ["keydown", "mousedown", "mouseup", "mousemove"])
    window.addEventListener(type, () => state.inputs++, true);
  // The right button is the program's (it stands for ESC).
  window.addEventListener("contextmenu", (e) => e.preventDefault());

  // The speaker: a square wave at a moderate volume. A page may make sound only once the pupil has
  // pressed a key or clicked, so the sound starts there; after a while of silence the audio is
  // suspended, so that a silent program costs the machine nothing.
  let audio = null, tone = null, volume = null, hush = 0;
  function startAudio() {
    if (params.has("fullscreen") && !document.fullscreenElement && document.documentElement.requestFullscreen)
      document.documentElement.requestFullscreen().catch(() => {});
    if (audio) return;
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    audio.onstatechange = () => (state.audio = audio.state);
    state.audio = audio.state;
    tone = audio.createOscillator();
    tone.type = "square";
    volume = audio.createGain();
    volume.gain.value = 0;
    tone.connect(volume).connect(audio.destination);
    tone.start();
    hush = setTimeout(() => audio.suspend(), 3000);
  }
  for (const type of ["keydown", "mousedown", "touchstart"]) window.addEventListener(type, startAudio, true);

  function sound(hz) {
    // The changes, as a sound log has them: the silence at a program's end after silence is none.
    const last = state.sounds.length ? state.sounds[state.sounds.length - 1] : 0;
    if (hz !== last) state.sounds.push(hz);
    if (!audio) return;
    const now = audio.currentTime;
    clearTimeout(hush);
    if (hz > 0 && hz <= 20000) {
      if (audio.state === "suspended") audio.resume();
      tone.frequency.setValueAtTime(hz, now);
      volume.gain.setValueAtTime(0.07, now);
    } else {
      volume.gain.setValueAtTime(0, now);
      hush = setTimeout(() => audio.suspend(), 3000);
    }
  }

  // The printer's output, offered as a text file once there is some.
  function printed() {
    if (running) {
      try {
        return running.FS.readFile(printerPath);
      } catch (e) {
        return null;
      }
    }
    return disk.get(printerName) || null;
  }
  setInterval(() => {
    const bytes = printed();
    printout.hidden = !bytes || bytes.length === 0;
  }, 1000);
  printout.addEventListener("mousedown", (e) => e.stopPropagation());
  printout.addEventListener("mouseup", (e) => e.stopPropagation());
  printout.addEventListener("click", () => {
    const bytes = printed();
    if (!bytes) return;
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([bytes], { type: "text/plain" }));
    link.download = "quillabee-printout.txt";
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });

  // Every frame drawn. A test that knows a frame the page should show arms a watch for it:
  // arm(NAME, FRAME), FRAME the 320 x 200 RGB pixels in base64, from then on looks at the canvas
  // after every frame, so that a frame shown only for a moment is not missed; seen(NAME, MS)
  // resolves true once the canvas has shown it, false when MS ms pass first.
  const watches = new Map();
  function presented() {
    state.frames++;
    if (!state.firstFrame) {
      state.firstFrame = performance.now();
      if (!state.ended) show("");
    }
    if (watches.size) look();
  }
  function look() {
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
  state.arm = (name, frame) => {
    watches.set(name, { want: Uint8Array.from(atob(frame), (c) => c.charCodeAt(0)), shown: false, waiting: [] });
    look();
  };
  state.seen = (name, ms) =>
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
    });

  // disk.tar: tar headers of 512 bytes, each followed by its file padded to 512.
  async function loadDisk() {
    const response = await fetch("disk.tar");
    if (!response.ok) throw new Error("disk.tar: " + response.status);
    const tar = new Uint8Array(await response.arrayBuffer());
    const text = (at, n) => {
      let s = "";
      for (let i = at; i < at + n && tar[i]; i++) s += String.fromCharCode(tar[i]);
      return s;
    };
    for (let at = 0; at + 512 <= tar.length && tar[at]; ) {
      const name = text(at, 100), size = parseInt(text(at + 124, 12).trim(), 8) || 0;
      const type = String.fromCharCode(tar[at + 156] || 48);
      if (type === "0") disk.set(name, tar.slice(at + 512, at + 512 + size));
      at += 512 + Math.ceil(size / 512) * 512;
    }
  }

  function factory(name) {
    if (factories.has(name)) return factories.get(name);
    const loaded = new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = name + ".js";
      script.onload = () => resolve(window["QUILLABEE_" + name.toUpperCase()]);
      script.onerror = () => reject(new Error(name + ".js did not load"));
      document.head.appendChild(script);
    });
    factories.set(name, loaded);
    return loaded;
  }

  // A server that does not know the type of .wasm files still serves them: compiled from bytes.
  function compile(name) {
    if (!compiled.has(name)) {
      const url = name + ".wasm";
      const bytes = () => fetch(url).then((r) => r.arrayBuffer()).then((b) => WebAssembly.compile(b));
      compiled.set(name, WebAssembly.compileStreaming ? WebAssembly.compileStreaming(fetch(url)).catch(bytes) : bytes());
    }
    return compiled.get(name);
  }

  // Runs one program to its end; resolves with its exit code (-1 when it could not run).
  async function run(name) {
    const make = await factory(name);
    state.program = name;
    state.run++;
    state.sounds = [];
    state.settled = -1;
    errors = [];
    return new Promise((resolve) => {
      let done = false;
      const module = {
        canvas: canvas,
        arguments: options.slice(),
        thisProgram: name,
        print: (line) => console.log(name + ": " + line),
        printErr: (line) => {
          errors.push(line);
          console.warn(name + ": " + line);
        },
        preRun: [
          (m) => {
            m.FS.mkdir(DRIVE);
            for (const [file, bytes] of disk) m.FS.writeFile(DRIVE + "/" + file, bytes);
            m.FS.chdir(DRIVE);
          },
        ],
        instantiateWasm: (imports, receive) => {
          compile(name)
            .then((wasm) => WebAssembly.instantiate(wasm, imports).then((instance) => receive(instance, wasm)))
            .catch((e) => finish(-1, String(e)));
          return {};
        },
        onExit: (code) => finish(code),
        onAbort: (what) => finish(-1, String(what)),
        qbSound: sound,
        qbSettled: () => (state.settled = state.inputs),
        qbTurn: () => state.turns++,
        qbPresented: presented,
      };
      function finish(code, why) {
        if (done) return;
        done = true;
        if (why) errors.push(why);
        keep(module);
        running = null;
        state.exits.push({ program: name, code: code, sounds: state.sounds });
        resolve(code);
      }
      running = module;
      make(module).catch((e) => finish(-1, String(e)));
    });
  }

  // What the run left on the drive stays there for the next run.
  function keep(module) {
    const FS = module.FS;
    if (!FS) return;
    try {
      for (const file of FS.readdir(DRIVE)) {
        const path = DRIVE + "/" + file;
        if (FS.isFile(FS.stat(path).mode)) disk.set(file, FS.readFile(path));
      }
    } catch (e) {
      console.warn("the drive could not be read back: " + e);
    }
  }

  // The exit of a program ends its run by throwing through the page's event loop; that is no error.
  window.addEventListener("error", (e) => {
    if (e.error && e.error.name === "ExitStatus") e.preventDefault();
  });
  window.addEventListener("unhandledrejection", (e) => {
    if (e.reason && e.reason.name === "ExitStatus") e.preventDefault();
  });

  function ended(text) {
    state.ended = true;
    state.program = "";
    // The programs' last frame is gone, as the PC's screen was back in text mode.
    canvas.style.visibility = "hidden";
    show(text + "\n\nPress a key or click to start again.");
    const again = (e) => {
      if (e.target === printout) return; // saving the printout starts nothing
      window.removeEventListener("keydown", again, true);
      window.removeEventListener("mousedown", again, true);
      state.ended = false;
      show("");
      canvas.style.visibility = "";
      launch();
    };
    window.addEventListener("keydown", again, true);
    window.addEventListener("mousedown", again, true);
  }

  async function launch() {
    for (;;) {
      const code = await run(GUIDE);
      if (code === 0) return ended("Quillabee has ended.");
      if (code === 1) return ended("The Guide stopped with a run-time error.\n" + errors.join("\n"));
      const prog = LAUNCH[code];
      if (!prog) return ended("The Guide ended with code " + code + ".\n" + errors.join("\n"));
      await run(prog);
    }
  }

  async function loadTable() {
    const response = await fetch("quillabee.tab");
    if (!response.ok) throw new Error("quillabee.tab: " + response.status);
    for (const line of (await response.text()).split("\n")) {
      const [key, name] = line.trim().split(/\s+/);
      if (!name || key.startsWith("#")) continue;
      if (key === "guide") GUIDE = name;
      else LAUNCH[2 + Number(key)] = name;
    }
  }

  Promise.all([loadDisk(), loadTable()]).then(launch, (e) =>
    show("Quillabee could not load its disk (" + e.message + ")."));
})();
