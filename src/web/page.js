// The page's side of numbra: the screen in the DOM, the keyboard, the bell,
// and the end of a run. It runs before the module has loaded, so keys typed
// meanwhile wait in the queue for the game's first polls (type-ahead).
"use strict";

const numbraPage = (() => {
  const Rows = 25;
  const Columns = 80;
  // More keys than any player types ahead; a flood beyond it is dropped.
  const QueueLimit = 4096;
  const BellHz = 800;
  const BellSeconds = 0.15;
  const FlashMs = 120;
  const LineHeight = 1.2;

  const screen = document.getElementById("screen");
  const cursor = document.getElementById("cursor");
  const status = document.getElementById("status");
  const keyboard = document.getElementById("keyboard");

  const rowTexts = [];
  for (let row = 0; row < Rows; ++row) {
    const div = document.createElement("div");
    div.className = "row";
    const text = document.createTextNode(" ".repeat(Columns));
    div.appendChild(text);
    screen.insertBefore(div, cursor);
    rowTexts.push(text);
  }

  // The keys the console knows, from the key map written before this script
  // (page_keys.cpp): by the key event's key and modifier, and by name for
  // the buttons of the key row.
  const keysByEvent = new Map(pageKeyMap.map((row) => [eventName(row.key, row.held), row.code]));
  const keysByName = new Map(pageKeyMap.map((row) => [row.name, row.code]));
  function eventName(key, held) {
    return held ? held + "+" + key : key;
  }
  // A key with a modifier that has no row of its own is the plain key, as on
  // a console: Ctrl+F5 is F5, and Ctrl+Shift+Left is Ctrl+Left.
  function mappedKey(event, ctrl) {
    const names = [];
    if (ctrl) names.push(eventName(event.key, "Ctrl"));
    if (event.shiftKey) names.push(eventName(event.key, "Shift"));
    names.push(event.key);
    const found = names.find((name) => keysByEvent.has(name));
    return found === undefined ? null : keysByEvent.get(found);
  }

  // The console's key code for a key event, or null for a key the browser
  // keeps: copy and paste, the composing keys of input methods, Alt and Meta
  // combinations, and keys the console has no code for.
  function keyCode(event) {
    if (event.isComposing || event.key === "Process" || event.key === "Unidentified") return null;
    if (event.metaKey || (event.altKey && !event.ctrlKey)) return null;
    const key = event.key;
    const ctrl = event.ctrlKey && !event.altKey;
    const letter = ctrl ? ctrlLetter(event) : null;
    // Ctrl+Insert copies, Shift+Insert and Ctrl+V paste, as in a terminal's
    // window; Ctrl+Shift+C and Ctrl+Shift+V likewise.
    if (key === "Insert" && (event.ctrlKey || event.shiftKey)) return null;
    if (letter === "V" || (letter === "C" && event.shiftKey)) return null;
    const mapped = mappedKey(event, ctrl);
    if (mapped !== null) return mapped;
    if (key.length !== 1) return null;
    if (ctrl) return letter === null ? null : letter.charCodeAt(0) & 0x1f;
    const code = key.charCodeAt(0);
    return code >= 0x20 && code <= 0x7e ? code : null;
  }

  // The letter (or one of [ \ ] ^ _) of a Ctrl combination, as a capital; on
  // a layout without Latin letters the key's place on the keyboard names it,
  // as a terminal does.
  function ctrlLetter(event) {
    const upper = event.key.length === 1 ? event.key.toUpperCase() : "";
    if (upper.length === 1 && upper >= "A" && upper <= "_") return upper;
    if (/^Key[A-Z]$/.test(event.code)) return event.code.charAt(3);
    return null;
  }

  // What a pasted or composed text types, as a terminal types it: printable
  // ASCII as itself, a line end as Enter, a tab as Tab, anything else nothing.
  function textCodes(text) {
    const codes = [];
    const lines = text.replace(/\r\n?/g, "\n");
    for (const char of lines) {
      const code = char.charCodeAt(0);
      if (char === "\n") codes.push(keysByName.get("Enter"));
      else if (char === "\t") codes.push(keysByName.get("Tab"));
      else if (char.length === 1 && code >= 0x20 && code <= 0x7e) codes.push(code);
    }
    return codes;
  }

  let queue = [];
  let keyWaiter = null;
  let runWaiter = null;

  function press(code) {
    if (runWaiter) {
      // The key that starts a new run is not the game's.
      const startRun = runWaiter;
      runWaiter = null;
      startRun();
      return;
    }
    if (keyWaiter) {
      const take = keyWaiter;
      keyWaiter = null;
      take(code);
    } else if (queue.length < QueueLimit) {
      queue.push(code);
    }
  }

  function typeText(text) {
    for (const code of textCodes(text)) press(code);
  }

  // The bell: a short tone once a key has let the page make sound, and a
  // flash, so that it is seen with the sound off.
  let audio = null;
  let bells = 0;
  let flashTimer = 0;
  function allowSound() {
    if (audio || !window.AudioContext) return;
    try {
      audio = new AudioContext();
    } catch (error) {
      audio = null;
    }
  }
  function tone() {
    if (!audio) return;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = "square";
    oscillator.frequency.value = BellHz;
    gain.gain.value = 0.05;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
    oscillator.stop(audio.currentTime + BellSeconds);
  }
  function flash() {
    screen.classList.add("flash");
    clearTimeout(flashTimer);
    flashTimer = setTimeout(() => screen.classList.remove("flash"), FlashMs);
  }

  // The largest font size at which all 80x25 cells fit the window; the text
  // stays text, so it is crisp at any size.
  function fitScreen() {
    const probe = document.createElement("span");
    probe.textContent = "0".repeat(Columns);
    probe.style.fontSize = "100px";
    screen.appendChild(probe);
    const widthPer100 = probe.getBoundingClientRect().width;
    screen.removeChild(probe);
    const below = document.getElementById("help").offsetHeight + status.offsetHeight + 16;
    const width = window.innerWidth - 8;
    const height = window.innerHeight - below;
    const size = Math.max(4, Math.min((width * 100) / widthPer100, height / (Rows * LineHeight)));
    const line = Math.floor(size * LineHeight);
    screen.style.fontSize = Math.floor(size * 2) / 2 + "px";
    screen.style.setProperty("--line", line + "px");
  }

  function takeFocus() {
    screen.focus({ preventScroll: true });
  }

  window.addEventListener(
    "keydown",
    (event) => {
      allowSound();
      const code = keyCode(event);
      if (code === null) return;
      event.preventDefault();
      press(code);
    },
    true,
  );
  window.addEventListener("paste", (event) => {
    event.preventDefault();
    typeText(event.clipboardData ? event.clipboardData.getData("text/plain") : "");
  });
  // A tap opens the on-screen keyboard; a click takes the keyboard, and
  // after the end it starts a new run. The focus moves on the click, after
  // the browser has given it to the screen for the press.
  let tapped = false;
  screen.addEventListener("pointerdown", (event) => {
    allowSound();
    tapped = event.pointerType === "touch" || event.pointerType === "pen";
  });
  screen.addEventListener("click", () => {
    if (runWaiter) press(0);
    if (tapped) keyboard.focus({ preventScroll: true });
    else takeFocus();
  });
  // What an on-screen keyboard types arrives as input events, whole words
  // at a time when it composes them.
  keyboard.addEventListener("beforeinput", (event) => {
    if (event.isComposing || event.inputType === "insertCompositionText") return;
    event.preventDefault();
    if (event.inputType === "insertText" || event.inputType === "insertReplacementText") {
      typeText(event.data || "");
    } else if (event.inputType === "insertLineBreak" || event.inputType === "insertParagraph") {
      press(keysByName.get("Enter"));
    } else if (event.inputType === "deleteContentBackward") {
      press(keysByName.get("Backspace"));
    } else if (event.inputType === "deleteContentForward") {
      press(keysByName.get("Delete"));
    }
  });
  keyboard.addEventListener("compositionend", (event) => {
    typeText(event.data || "");
    keyboard.value = "";
  });
  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) keyboard.value = "";
  });
  window.addEventListener("resize", fitScreen);
  fitScreen();
  takeFocus();

  function setState(state, message) {
    screen.dataset.state = state;
    status.textContent = message;
  }

  return {
    showRow(row, text) {
      if (screen.dataset.state === "loading") setState("running", "");
      rowTexts[row - 1].data = text;
    },
    showCursor(row, column, shape) {
      if (cursor.dataset.row !== String(row) || cursor.dataset.column !== String(column)) {
        cursor.dataset.row = row;
        cursor.dataset.column = column;
        cursor.style.setProperty("--row", row);
        cursor.style.setProperty("--column", column);
      }
      if (cursor.dataset.shape !== shape) cursor.dataset.shape = shape;
    },
    takeKey() {
      return queue.length ? queue.shift() : -1;
    },
    waitKey() {
      if (queue.length) return Promise.resolve(queue.shift());
      return new Promise((take) => (keyWaiter = take));
    },
    discardKeys() {
      queue = [];
    },
    sleep(milliseconds) {
      return new Promise((wake) => setTimeout(wake, milliseconds));
    },
    bell() {
      screen.dataset.bells = ++bells;
      flash();
      tone();
    },
    waitForNewRun() {
      const again = "Press a key or click the screen to start it again.";
      if (screen.dataset.state === "failed") status.textContent += " " + again;
      else setState("ended", "The game has ended. " + again);
      return new Promise((start) => {
        runWaiter = () => {
          queue = [];
          setState("running", "");
          start();
        };
      });
    },
    fail(what) {
      setState("failed", "numbra has stopped: " + what);
    },
  };
})();

// The module's settings: it writes nothing to the browser's console, and a
// failure to load or run is told on the page.
var Module = {
  print() {},
  printErr() {},
  onAbort() {
    numbraPage.fail("the game's module could not be loaded or run in this browser. Reload the page to try again.");
  },
};
if (typeof WebAssembly !== "object") {
  numbraPage.fail("this browser cannot run WebAssembly.");
}
