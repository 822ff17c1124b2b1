// The key strip, for a tablet or a phone without a keyboard: the keys the suite's screens ask for,
// as buttons named as the keys they stand for, and "Keyboard", which brings up the device's own
// keyboard for names, answers and searches. Its keys reach the programs as the page's key events,
// as a keyboard's would. The strip shows where the pointer is coarse or a touch is seen, beside the
// frame in a wide window and below it in a tall one (the page's style), and goes for good once a
// real key is pressed.
"use strict";

(function () {
  const strip = document.getElementById("strip");
  // (label, name, key, code, keyCode)
  const KEYS = [
    ["Esc", "ESC", "Escape", "Escape", 27],
    ["Enter", "ENTER", "Enter", "Enter", 13],
    ["Y", "Y", "Y", "KeyY", 89],
    ["N", "N", "N", "KeyN", 78],
    ["\u232b", "Backspace", "Backspace", "Backspace", 8],
    ["\u2191", "Up", "ArrowUp", "ArrowUp", 38],
    ["\u2193", "Down", "ArrowDown", "ArrowDown", 40],
    ["\u2190", "Left", "ArrowLeft", "ArrowLeft", 37],
    ["\u2192", "Right", "ArrowRight", "ArrowRight", 39],
    ["Home", "Home", "Home", "Home", 36],
    ["End", "End", "End", "End", 35],
    ["PgUp", "Page Up", "PageUp", "PageUp", 33],
    ["PgDn", "Page Down", "PageDown", "PageDown", 34],
  ];

  function send(type, key, code, keyCode) {
    document.dispatchEvent(new KeyboardEvent(type, { key: key, code: code, keyCode: keyCode, which: keyCode,
                                                     bubbles: true, cancelable: true }));
  }
  function character(c) {
    const upper = c.toUpperCase();
    const code = /[A-Z]/.test(upper) ? "Key" + upper : /[0-9]/.test(c) ? "Digit" + c : "";
    send("keydown", c, code, upper.charCodeAt(0));
    send("keyup", c, code, upper.charCodeAt(0));
  }

  // A button is held as long as the finger (or the mouse) holds it, so a held arrow repeats as a
  // held key does. It takes no focus, so that the device's keyboard stays up.
  function button(label, name, down, up) {
    const b = document.createElement("button");
    b.type = "button";
    b.textContent = label;
    b.setAttribute("aria-label", name);
    let held = false;
    const press = (e) => {
      e.preventDefault();
      e.stopPropagation();
      if (held) return;
      held = true;
      b.classList.add("down");
      down();
    };
    const release = (e) => {
      e.stopPropagation();
      if (!held) return;
      held = false;
      b.classList.remove("down");
      up();
    };
    b.addEventListener("touchstart", press);
    b.addEventListener("mousedown", press);
    for (const type of ["touchend", "touchcancel", "mouseup", "mouseleave"]) b.addEventListener(type, release);
    b.addEventListener("click", (e) => e.stopPropagation());
    // A screen reader's or a keyboard's press of the button, which comes as a click alone.
    b.addEventListener("keydown", (e) => e.stopPropagation());
    strip.append(b);
    return b;
  }
  for (const [label, name, key, code, keyCode] of KEYS)
    button(label, name, () => send("keydown", key, code, keyCode), () => send("keyup", key, code, keyCode));

  // The device's keyboard types into a text field that forwards its characters: what the field
  // gains is typed, what it loses is rubbed out with Backspace, so that the device's corrections
  // and word suggestions reach the program as a pupil's typing would.
  const typing = document.createElement("input");
  typing.id = "typing";
  typing.type = "text";
  typing.setAttribute("aria-label", "Typing");
  for (const [name, value] of [["autocomplete", "off"], ["autocorrect", "off"], ["autocapitalize", "characters"],
                               ["spellcheck", "false"], ["enterkeyhint", "enter"]])
    typing.setAttribute(name, value);
  document.body.append(typing);
  let typed = "";
  typing.addEventListener("input", () => {
    const now = typing.value;
    let same = 0;
    while (same < typed.length && same < now.length && typed[same] === now[same]) same++;
    for (let i = same; i < typed.length; i++) {
      send("keydown", "Backspace", "Backspace", 8);
      send("keyup", "Backspace", "Backspace", 8);
    }
    for (const c of now.slice(same)) if (c >= " " && c <= "~") character(c);
    typed = now;
  });
  typing.addEventListener("keydown", (e) => {
    e.stopPropagation();
    // Characters and rubbing out come through the field's input; the strip's keys go as they are.
    const named = KEYS.find((k) => k[2] === e.key);
    if (!named || (e.key === "Backspace" && typing.value)) return;
    e.preventDefault();
    send("keydown", named[2], named[3], named[4]);
    send("keyup", named[2], named[3], named[4]);
    if (e.key === "Enter") typing.value = typed = "";
  });
  typing.addEventListener("keyup", (e) => e.stopPropagation());
  // The device's keyboard comes up at the release of the key, which browsers count as the pupil's.
  const keyboard = button("\u2328 Keyboard", "Keyboard", () => {}, () => {
    if (document.activeElement === typing) {
      typing.blur();
    } else {
      typing.value = typed = "";
      typing.focus();
    }
  });
  typing.addEventListener("focus", () => keyboard.setAttribute("aria-pressed", "true"));
  typing.addEventListener("blur", () => keyboard.setAttribute("aria-pressed", "false"));

  // Shown for a coarse pointer or at the first touch, gone for good at the first real key.
  let keyseen = false;
  function place(shown) {
    if (strip.hidden === !shown) return;
    strip.hidden = !shown;
    window.dispatchEvent(new Event("resize")); // the frame takes the room that is left
  }
  window.addEventListener("keydown", (e) => {
    if (e.isTrusted && e.target !== typing && !keyseen) {
      keyseen = true;
      place(false);
    }
  }, true);
  window.addEventListener("touchstart", () => keyseen || place(true), true);
  if (window.matchMedia && matchMedia("(pointer: coarse)").matches) place(true);
})();
