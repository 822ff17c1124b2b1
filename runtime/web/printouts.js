// The printer of the page. What a program prints goes to the printer's file on the drive; the page
// cuts it into jobs as a print spooler would (a job ends when its program has printed nothing for
// two seconds, or ends), and keeps every job as a printout of its own. A printout is printed
// through the browser's print dialog, as the printer would have put it on paper: its lines in a
// monospaced font, 80 columns, a new sheet at each form feed; or saved as a text file.
"use strict";

var QBPRINTOUTS = (function () {
  const JOBIDLE = 2000;
  const button = document.getElementById("printouts");
  const panel = document.getElementById("jobs");
  const list = document.getElementById("joblist");
  const view = document.getElementById("printview");

  let jobs = []; // { id, program, at, bytes, printed, saved }, oldest first
  let changed = () => {};
  // The run's job being printed: the printer's file from BASE on, grown last at GREW.
  let program = "", base = 0, seen = 0, grew = 0;
  let printing = null; // the printout in the print view while the dialog is open

  // The PC's character set, 128 to 255, for the text of a printout.
  const HIGH =
    "ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒáíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀" +
    "αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00a0";
  function text(bytes) {
    let s = "";
    for (const b of bytes) s += b >= 128 ? HIGH[b - 128] : b === 13 ? "" : String.fromCharCode(b);
    return s;
  }

  // The sheets of a printout: its text cut at each form feed; a form feed at the end ends the last.
  function sheets(bytes) {
    const all = text(bytes).split("\f");
    if (all.length > 1 && all[all.length - 1] === "") all.pop();
    return all;
  }

  const waiting = (job) => !job.printed && !job.saved;

  function show() {
    const count = jobs.length;
    button.hidden = count === 0;
    button.textContent = count === 1 ? "Printout" : "Printouts (" + count + ")";
    if (jobs.some(waiting)) button.textContent += ": not printed yet";
    list.textContent = "";
    for (let i = count - 1; i >= 0; i--) {
      const job = jobs[i];
      const item = document.createElement("li");
      const n = sheets(job.bytes).length;
      const when = new Date(job.at).toLocaleString([], { dateStyle: "short", timeStyle: "short" });
      item.value = job.id;
      item.append("Printout " + job.id + ": " + job.program.toUpperCase() + ", " + when + ", " + n +
                  (n === 1 ? " sheet" : " sheets") + (job.printed ? ", printed" : "") + (job.saved ? ", saved" : ""));
      const print = document.createElement("button");
      print.type = "button";
      print.textContent = "Print";
      print.setAttribute("aria-label", "Print printout " + job.id);
      print.className = "print";
      print.onclick = () => printJob(job);
      const save = document.createElement("button");
      save.type = "button";
      save.textContent = "Save as text";
      save.setAttribute("aria-label", "Save printout " + job.id + " as text");
      save.className = "save";
      save.onclick = () => saveJob(job);
      item.append(print, save);
      list.append(item);
    }
    if (!count) panel.hidden = true;
  }

  function update() {
    show();
    changed(jobs);
  }

  // The print view holds JOB's sheets; the page's print stylesheet prints only them.
  function fill(job) {
    view.textContent = "";
    for (const sheet of sheets(job.bytes)) {
      const pre = document.createElement("pre");
      pre.className = "sheet";
      pre.textContent = sheet;
      view.append(pre);
    }
    document.body.classList.add("printing");
    printing = job;
  }

  function printJob(job) {
    fill(job);
    window.print();
  }

  function saveJob(job) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([job.bytes], { type: "text/plain" }));
    link.download = "quillabee-printout-" + job.id + ".txt";
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    job.saved = true;
    update();
  }

  function newest() {
    for (let i = jobs.length - 1; i >= 0; i--) if (waiting(jobs[i])) return jobs[i];
    return null;
  }

  // The browser's own Print (its menu, or Ctrl+P) prints the newest printout that waits.
  window.addEventListener("beforeprint", () => {
    if (!printing && newest()) fill(newest());
  });
  window.addEventListener("afterprint", () => {
    if (printing) {
      printing.printed = true;
      printing = null;
      update();
    }
    document.body.classList.remove("printing");
  });
  window.addEventListener(
    "keydown",
    (e) => {
      if ((e.ctrlKey || e.metaKey) && !e.altKey && (e.key === "p" || e.key === "P") && newest()) {
        e.preventDefault();
        e.stopImmediatePropagation();
        printJob(newest());
      }
    },
    true
  );
  // A printout neither printed nor saved is not lost without a word.
  window.addEventListener("beforeunload", (e) => {
    if (jobs.some(waiting) || seen > base) {
      e.preventDefault();
      e.returnValue = "";
    }
  });

  // The page's buttons are the pupil's, not the program's.
  for (const element of [button, panel])
    for (const type of ["mousedown", "mouseup", "touchstart", "touchend", "keydown"])
      element.addEventListener(type, (e) => e.stopPropagation());
  button.addEventListener("click", () => (panel.hidden = !panel.hidden));
  document.getElementById("closejobs").addEventListener("click", () => (panel.hidden = true));

  function close(now) {
    if (seen > base) {
      jobs.push({ id: jobs.length ? jobs[jobs.length - 1].id + 1 : 1, program: program, at: now,
                  bytes: QBPRINTOUTS.current.slice(base, seen), printed: false, saved: false });
      base = seen;
      update();
    }
  }

  return {
    current: new Uint8Array(0),
    // The printouts kept from before, and what to call when the list changes.
    start: (kept, onchange) => {
      jobs = kept;
      changed = onchange;
      show();
    },
    // A run of PROGRAM starts with the printer's file BYTES long.
    begin: (name, length) => {
      program = name;
      base = seen = length;
      grew = Date.now();
    },
    // The printer's file as it is now (empty when there is none).
    look: (bytes) => {
      const now = Date.now();
      QBPRINTOUTS.current = bytes;
      if (bytes.length < base) base = 0; // a new file
      if (bytes.length !== seen) {
        seen = bytes.length;
        grew = now;
      } else if (seen > base && now - grew >= JOBIDLE) {
        close(now);
      }
    },
    // The run ended with the printer's file BYTES: what it printed last is a job.
    end: (bytes) => {
      QBPRINTOUTS.look(bytes);
      close(Date.now());
    },
    // Every printout forgotten; the printer's file is BYTES now.
    forget: (bytes) => {
      jobs = [];
      QBPRINTOUTS.current = bytes;
      base = seen = bytes.length;
      update();
    },
    jobs: () => jobs,
    sheets: sheets,
  };
})();
