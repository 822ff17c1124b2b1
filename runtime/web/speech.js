// The page's voice for the programs' screen reading (?speak): the browser's own speech synthesis,
// with the voice and rate the browser and the system have. A program hands it one reading at a
// time; a reading stops what is still being said and is said line after line. As with the
// page's sound, nothing is said before the pupil's first key or click: until then only the last
// reading waits, and it is said then.
"use strict";

window.QBSPEECH = (function () {
  const synth = window.speechSynthesis;
  const Utterance = window.SpeechSynthesisUtterance;
  let started = false;
  let waiting = [];

  function speak(lines) {
    synth.cancel();
    for (const line of lines) {
      const u = new Utterance(line.text);
      u.lang = document.documentElement.lang || "en";
      synth.speak(u);
    }
  }

  function start() {
    if (started || !synth) return;
    started = true;
    if (waiting.length) speak(waiting);
    waiting = [];
  }
  for (const type of ["keydown", "mousedown", "touchend"]) window.addEventListener(type, start, true);

  return {
    there: () => !!(synth && Utterance),
    say: (lines) => {
      if (!synth) return;
      if (started) speak(lines);
      else waiting = lines;
    },
    hush: () => {
      waiting = [];
      if (started && synth) synth.cancel();
    },
  };
})();
