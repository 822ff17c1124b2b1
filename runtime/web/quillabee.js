// The page's launcher: it does what the suite's batch file (quillabee) does. It runs the Guide, and reads its
// exit code: 0 ends the suite, 2 + d starts the program of launch digit d and then the Guide again,
// a run-time error (code 1 under the launcher) or any other code ends the suite with its message.
//
// Each program is a WebAssembly module of its own, started afresh for every run as a process is.
// The disk is the page's: its files (disk.tar) are put into each run's file system, and what a
// run leaves there (the write-test file, the printer's output) is taken back for the next one and
// kept in the browser (store.js) for the next visit.
// The page's parameters are the programs' options: ?display=cga&mouse=no is --display=cga
// --mouse=no, a parameter without a value a switch; ?clear clears what the page keeps.
"use strict";

(function () {
  // The launch table (quillabee.tab, made by the build): the Guide, and the program of each exit code.
  let GUIDE = "";
  const LAUNCH = {};
  const DRIVE = "/disk";
  const canvas = document.getElementById("screen");
  const message = document.getElementById("message");
  const hint = document.getElementById("hint");
  const forgetnow = document.getElementById("forgetnow");

  // What the page tells whoever looks (a test, a curious teacher): the program running, the runs
  // and their exit codes, whether the program waits for input with every input taken, and the
  // page's own figures. It is read only; nothing in it changes what the page does.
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
    kept: "", // "loaded" once what the page keeps is read, "none" when the browser keeps nothing
    offline: "", // "ready" once the page's files are kept for a visit without a network
  });

  // The page's parameters: the programs' options a page can have, and the page's own.
  const PARAMETERS = ["display", "mouse", "scale", "fullscreen", "speak", "printer"];
  const PAGEPARAMETERS = ["clear"];
  const SAYPARAMETERS =
    "?display=ega or ?display=cga, ?mouse=yes or ?mouse=no, ?scale=1 to ?scale=16, ?fullscreen, ?speak, " +
    "?printer=NAME, and ?clear to clear what the page keeps on this computer";
  const params = new URLSearchParams(location.search);
  const options = [];
  let badParameter = "";
  for (const [name, value] of params) {
    if (PAGEPARAMETERS.includes(name)) continue;
    if (!PARAMETERS.includes(name)) badParameter = badParameter || name;
    options.push(value === "" ? "--" + name : "--" + name + "=" + value);
  }
  const printerName = params.get("printer") || "LPT1.PRN";
  const printerPath = printerName.startsWith("/") ? printerName : DRIVE + "/" + printerName;

  const disk = new Map(); // the drive's files, name -> bytes, between runs
  const diskNames = new Set(); // the files of the disk itself; the others are what programs wrote
  const compiled = new Map(); // program -> its compiled module, compiled once
  const factories = new Map();
  let running = null; // the running program's module
  let errors = []; // the running program's error lines

  function show(text) {
    message.textContent = text;
    message.hidden = !text;
  }

  // Every key, button, touch and move of the page, counted before the program sees it.
  for (const type of ["keydown", "mousedown", "mouseup", "mousemove", "touchstart", "touchmove", "touchend"])
    window.addEventListener(type, () => state.inputs++, true);
  // The right button is the program's (it stands for ESC).
  window.addEventListener("contextmenu", (e) => e.preventDefault());

  // Fullscreen, at Alt+Enter or at the first key or click with ?fullscreen. ESC is the suite's
  // back and quit key, and a browser leaves fullscreen at ESC: the page asks the browser to give
  // ESC to the page (the Keyboard Lock); where it cannot, it says once how to leave fullscreen.
  let hinted = false;
  function sayOnce(text) {
    if (hinted) return;
    hinted = true;
    say(text);
  }
  // One line above the frame for a while; the frame makes room for it.
  let saying = 0;
  function say(text) {
    hint.textContent = text;
    hint.hidden = false;
    window.dispatchEvent(new Event("resize"));
    clearTimeout(saying);
    saying = setTimeout(() => {
      hint.hidden = true;
      window.dispatchEvent(new Event("resize"));
    }, 10000);
  }
  function enterFullscreen() {
    const page = document.documentElement;
    if (!page.requestFullscreen || document.fullscreenElement) return;
    if (navigator.keyboard && navigator.keyboard.lock) {
      navigator.keyboard.lock(["Escape"]).catch(() => {});
    } else {
      sayOnce("This browser keeps ESC for itself in fullscreen: ESC or Alt+Enter leaves fullscreen, and the programs do not see that ESC.");
    }
    page.requestFullscreen().catch(() => {});
  }
  function toggleFullscreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else enterFullscreen();
  }
  document.addEventListener("fullscreenchange", () => {
    if (!document.fullscreenElement && navigator.keyboard && navigator.keyboard.unlock) navigator.keyboard.unlock();
  });

  // The speaker: a square wave at a moderate volume. A page may make sound only once the pupil has
  // pressed a key or clicked, so the sound starts there; after a while of silence the audio is
  // suspended, so that a silent program costs the machine nothing.
  let audio = null, tone = null, volume = null, hush = 0;
  function startAudio() {
    if (params.has("fullscreen")) enterFullscreen();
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
  for (const type of ["keydown", "mousedown", "touchend"]) window.addEventListener(type, startAudio, true);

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

  // The printer's file as it is now.
  function printed() {
    if (running && running.FS) {
      try {
        return running.FS.readFile(printerPath);
      } catch (e) {
        return new Uint8Array(0);
      }
    }
    return disk.get(printerName) || new Uint8Array(0);
  }
  setInterval(() => {
    if (running) QBPRINTOUTS.look(printed());
  }, 500);

  // The files the programs wrote and the printouts, kept for the next visit.
  function keepAll() {
    const written = new Map();
    for (const [name, bytes] of disk) if (!diskNames.has(name)) written.set(name, bytes);
    QBSTORE.save(written, QBPRINTOUTS.jobs());
  }

  // Clears what the page keeps on this computer: the printouts and the files the programs wrote.
  async function forget() {
    for (const name of [...disk.keys()]) {
      if (diskNames.has(name)) continue;
      disk.delete(name);
      if (running && running.FS) {
        try {
          running.FS.unlink(DRIVE + "/" + name);
        } catch (e) {
          // not there in this run
        }
      }
    }
    QBPRINTOUTS.forget(printed());
    await QBSTORE.clear();
  }
  function askForget() {
    if (confirm("Clear the printouts and the files of the drive that this page keeps on this computer?"))
      forget().then(() => (forgetnow.hidden = true));
  }
  document.getElementById("forget").addEventListener("click", askForget);
  forgetnow.addEventListener("click", askForget);
  for (const type of ["mousedown", "keydown", "touchstart"]) forgetnow.addEventListener(type, (e) => e.stopPropagation());

  // The page's big files come gzip-compressed (NAME.gz beside NAME), so that they are small on a
  // web server that compresses nothing; a browser that cannot unpack them gets NAME itself.
  async function fetchPacked(name) {
    if (window.DecompressionStream) {
      const response = await fetch(name + ".gz");
      if (response.ok) {
        const bytes = new Uint8Array(await response.arrayBuffer());
        // A server that sent it with its own compression has already unpacked it.
        if (bytes[0] !== 0x1f || bytes[1] !== 0x8b) return bytes;
        const unpacked = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("gzip"));
        return new Uint8Array(await new Response(unpacked).arrayBuffer());
      }
    }
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": " + response.status);
    return new Uint8Array(await response.arrayBuffer());
  }

  // disk.tar: tar headers of 512 bytes, each followed by its file padded to 512.
  async function loadDisk() {
    const tar = await fetchPacked("disk.tar");
    const text = (at, n) => {
      let s = "";
      for (let i = at; i < at + n && tar[i]; i++) s += String.fromCharCode(tar[i]);
      return s;
    };
    for (let at = 0; at + 512 <= tar.length && tar[at]; ) {
      const name = text(at, 100), size = parseInt(text(at + 124, 12).trim(), 8) || 0;
      const type = String.fromCharCode(tar[at + 156] || 48);
      if (type === "0") {
        disk.set(name, tar.slice(at + 512, at + 512 + size));
        diskNames.add(name);
      }
      at += 512 + Math.ceil(size / 512) * 512;
    }
  }

  async function loadKept() {
    const kept = await QBSTORE.load();
    for (const [name, bytes] of kept.files) if (!diskNames.has(name)) disk.set(name, bytes);
    QBPRINTOUTS.start(kept.jobs, keepAll);
    state.kept = "loaded";
  }

  function factory(name) {
    if (factories.has(name)) return factories.get(name);
    const loaded = fetchPacked(name + ".js").then(
      (code) =>
        new Promise((resolve, reject) => {
          const script = document.createElement("script");
          script.src = URL.createObjectURL(new Blob([code], { type: "text/javascript" }));
          script.onload = () => {
            URL.revokeObjectURL(script.src);
            resolve(window["QUILLABEE_" + name.toUpperCase()]);
          };
          script.onerror = () => reject(new Error(name + ".js did not load"));
          document.head.appendChild(script);
        })
    );
    factories.set(name, loaded);
    loaded.catch(() => factories.delete(name));
    return loaded;
  }

  function compile(name) {
    if (!compiled.has(name)) {
      const module = fetchPacked(name + ".wasm").then((bytes) => WebAssembly.compile(bytes));
      compiled.set(name, module);
      module.catch(() => compiled.delete(name));
    }
    return compiled.get(name);
  }

  // Runs one program to its end; resolves with its exit code (-1 when it could not run).
  async function run(name) {
    let make;
    try {
      make = await factory(name);
    } catch (e) {
      errors = [String(e.message || e)];
      return -1;
    }
    state.program = name;
    state.run++;
    state.sounds = [];
    state.settled = -1;
    errors = [];
    QBPRINTOUTS.begin(name, printed().length);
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
        qbFullscreen: toggleFullscreen,
        qbSpeech: window.QBSPEECH,
      };
      function finish(code, why) {
        if (done) return;
        done = true;
        if (why) errors.push(why);
        keep(module);
        running = null;
        QBPRINTOUTS.end(printed());
        keepAll();
        state.exits.push({ program: name, code: code, sounds: state.sounds });
        resolve(code);
      }
      running = module;
      make(module).catch((e) => finish(-1, String(e)));
    });
  }

  function presented() {
    state.frames++;
    if (!state.firstFrame) {
      state.firstFrame = performance.now();
      if (!state.ended) show("");
      offline();
    }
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

  // The page's last words; a key, a click or a tap on them starts the suite again.
  function ended(text, again = "start again") {
    state.ended = true;
    state.program = "";
    // The programs' last frame is gone, as the PC's screen was back in text mode.
    canvas.style.visibility = "hidden";
    show(text + "\n\nPress a key or click to " + again + ".");
    forgetnow.hidden = false;
    const restart = (e) => {
      if (e.target.closest && e.target.closest("button, #jobs")) return; // the page's buttons start nothing
      for (const type of ["keydown", "mousedown", "touchend"]) window.removeEventListener(type, restart, true);
      state.ended = false;
      forgetnow.hidden = true;
      show("");
      canvas.style.visibility = "";
      launch();
    };
    for (const type of ["keydown", "mousedown", "touchend"]) window.addEventListener(type, restart, true);
  }

  // What the programs say of a bad option is for the command line; the page names its parameters.
  function badAddress(what) {
    ended("The page's address asks for something Quillabee does not know: " + what +
          ".\n\nThe page's parameters are " + SAYPARAMETERS + ".", "start without them");
    options.length = 0;
  }

  async function launch() {
    for (;;) {
      const code = await run(GUIDE);
      if (code === 0) return ended("Quillabee has ended.");
      if (code === 64 && state.run === 1) {
        const reason = /\(([^()]*)\)\s*$/.exec(errors.join(" "));
        return badAddress(reason ? reason[1] : errors.join(" "));
      }
      if (code === 1) return ended("The Guide stopped with a run-time error.\n" + errors.join("\n"));
      if (code === -1 && !state.firstFrame)
        return ended("Quillabee could not start (" + errors.join(" ") + ").", "try again");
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

  // After the first frame, the page's files are kept by the service worker (sw.js), so that the
  // page starts without a network next time and can be installed as an app.
  function offline() {
    if (!("serviceWorker" in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker
      .register("sw.js")
      .then(() => navigator.serviceWorker.ready)
      .then(() => (state.offline = "ready"))
      .catch((e) => console.warn("the page cannot be kept for offline use: " + e));
  }

  async function start() {
    if (params.has("clear")) {
      await QBSTORE.clear();
      params.delete("clear");
      history.replaceState(null, "", location.pathname + (params.toString() ? "?" + params : "") + location.hash);
      say("What this page kept on this computer (printouts, the drive's files) is cleared.");
    }
    try {
      // The Guide's module is fetched while the disk comes, not after it.
      const table = loadTable().then(() => {
        factory(GUIDE).catch(() => {});
        compile(GUIDE).catch(() => {});
      });
      await Promise.all([loadDisk(), table]);
    } catch (e) {
      show("Quillabee could not load its disk (" + e.message + ").");
      return;
    }
    await loadKept();
    if (badParameter) return badAddress("the parameter " + badParameter);
    launch();
  }
  start();
})();
