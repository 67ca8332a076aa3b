// The page's side of numbra: the screen in the DOM, fitted to any screen
// from a phone's up, the keyboard and the key row for touch screens, what
// screen readers hear, the bell, and the end of a run. It runs before the
// module has loaded, so keys typed meanwhile wait in the queue for the
// game's first polls (type-ahead).
"use strict";

const numbraPage = (() => {
  const Rows = 25;
  const Columns = 80;
  // More keys than any player types ahead; a flood beyond it is dropped.
  const QueueLimit = 4096;
  const BellHz = 800;
  const BellSeconds = 0.15;
  const BellGain = 0.05;
  const FlashMs = 120;
  // Flashes start at least this far apart: three a second at most.
  const FlashGapMs = 350;
  const LineHeight = 1.2;

  const screen = document.getElementById("screen");
  const cursor = document.getElementById("cursor");
  const status = document.getElementById("status");
  const keyboard = document.getElementById("keyboard");

  // The rows come with the page, showing the title screen as the game
  // first draws it, so that it is there before the module has loaded.
  const rowTexts = Array.from(screen.querySelectorAll(".row"), (row) => row.firstChild);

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
    // window; Ctrl+Shift+C and Ctrl+Shift+V likewise, and Ctrl+C while text
    // of the grid is selected.
    if (key === "Insert" && (event.ctrlKey || event.shiftKey)) return null;
    if (letter === "V" || (letter === "C" && (event.shiftKey || selectionInScreen()))) return null;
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
    noteKey(code);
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
  // flash, so that it is seen with the sound off. However fast the game
  // rings, the screen flashes at most three times a second, which is safe to
  // look at, and one tone plays at a time at one fixed loudness, so that a
  // burst of bells cannot add up to a blast. Under reduced motion the frame
  // is marked instead of the screen flashing.
  let audio = null;
  let bells = 0;
  let flashTimer = 0;
  let lastFlash = -Infinity;
  let lastTone = -Infinity;
  const reducedMotion = window.matchMedia("(prefers-reduced-motion: reduce)");
  function allowSound() {
    if (audio || !window.AudioContext) return;
    try {
      audio = new AudioContext();
    } catch (error) {
      audio = null;
    }
  }
  function tone() {
    const now = performance.now();
    if (!audio || now - lastTone < BellSeconds * 1000) return;
    lastTone = now;
    const oscillator = audio.createOscillator();
    const gain = audio.createGain();
    oscillator.type = "square";
    oscillator.frequency.value = BellHz;
    gain.gain.value = BellGain;
    oscillator.connect(gain).connect(audio.destination);
    oscillator.start();
    oscillator.stop(audio.currentTime + BellSeconds);
  }
  function flash() {
    const now = performance.now();
    if (now - lastFlash < FlashGapMs) return;
    lastFlash = now;
    screen.classList.add(reducedMotion.matches ? "bell-frame" : "flash");
    clearTimeout(flashTimer);
    flashTimer = setTimeout(() => screen.classList.remove("flash", "bell-frame"), FlashMs);
  }

  // The key row: on touch screens, buttons for the keys a phone keyboard
  // lacks, each sending what its key sends. A button is pressed on
  // pointerdown without taking the focus, which would close the keyboard;
  // a click that no pointer started (a screen reader's, say) presses it too.
  const KeyRowButtons = [
    ["Esc", "Esc", "Escape"],
    ["Ins", "Insert", "Insert"],
    ["Del", "Delete", "Delete"],
    ["Home", "Home", "Home"],
    ["End", "End", "End"],
    ["\u2190", "Left", "Left arrow"],
    ["\u2192", "Right", "Right arrow"],
    ["Enter", "Enter", "Enter"],
  ];
  function makeKeyRow() {
    const row = document.createElement("div");
    row.id = "key-row";
    row.setAttribute("role", "toolbar");
    row.setAttribute("aria-label", "keys a phone keyboard lacks");
    let pointed = null;
    for (const [label, name, spoken] of KeyRowButtons) {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = label;
      button.dataset.key = name;
      button.setAttribute("aria-label", spoken);
      button.addEventListener("pointerdown", (event) => {
        event.preventDefault();
        allowSound();
        pointed = button;
        press(keysByName.get(name));
      });
      button.addEventListener("click", () => {
        if (pointed === button) pointed = null;
        else press(keysByName.get(name));
      });
      row.appendChild(button);
    }
    document.body.appendChild(row);
    return row;
  }
  const keyRow = makeKeyRow();
  // Just above the on-screen keyboard: the bottom of the layout when the
  // keyboard shrinks the page, of the visual viewport when it is laid over it.
  function placeKeyRow(area) {
    const covered = layoutArea().height - (area.top + area.height);
    keyRow.style.transform = covered > 1 ? `translateY(${-covered}px)` : "";
  }

  // The fit: the largest font size at which all 80x25 cells fit what can be
  // seen; the text stays text, so it is crisp at any size. While a phone's
  // on-screen keyboard is open, too little is left to read the whole grid:
  // then it is shown close up, at a readable size, and pans to keep the
  // cursor's cell and the line being typed in view.
  const MinReadablePx = 12;
  const coarsePointer = window.matchMedia("(pointer: coarse)");
  const consoleBox = document.getElementById("console");
  const help = document.getElementById("help");
  let fullWidth = 0;
  let fullHeight = 0;
  let closeUp = false;
  const pan = { x: 0, y: 0 };

  // The size of the page's layout, from the document's box: on a phone the
  // window's inner size grows with content that overflows it.
  function layoutArea() {
    const root = document.documentElement;
    return { width: root.clientWidth, height: root.clientHeight };
  }
  // What the player sees of it: the visual viewport, which shrinks when an
  // on-screen keyboard is laid over the page and under a pinch-zoom.
  function visibleArea() {
    const view = window.visualViewport;
    if (!view) return { left: 0, top: 0, scale: 1, ...layoutArea() };
    return {
      left: view.offsetLeft,
      top: view.offsetTop,
      width: view.width,
      height: view.height,
      scale: view.scale,
    };
  }

  // Open on a touch screen while the page's input has the focus and the
  // visible height has shrunk by more than a quarter (the tallest height is
  // kept for each width, so turning the phone starts afresh).
  function keyboardOpen(area) {
    const width = area.width * area.scale;
    const height = area.height * area.scale;
    if (Math.abs(width - fullWidth) > 1) {
      fullWidth = width;
      fullHeight = height;
    }
    fullHeight = Math.max(fullHeight, height);
    const typing = coarsePointer.matches && document.activeElement === keyboard;
    return typing && height < fullHeight * 0.75;
  }

  function fitScreen() {
    const area = visibleArea();
    closeUp = keyboardOpen(area);
    document.body.classList.toggle("close-up", closeUp);
    const rowKeys = keyRow.offsetHeight;
    document.body.style.paddingBottom = rowKeys + "px";
    const probe = document.createElement("span");
    probe.textContent = "0".repeat(Columns);
    probe.style.fontSize = "100px";
    screen.appendChild(probe);
    const widthPer100 = probe.getBoundingClientRect().width;
    screen.removeChild(probe);
    const layout = layoutArea();
    const below = (closeUp ? 0 : help.offsetHeight) + status.offsetHeight + rowKeys + 16;
    const width = layout.width - 8;
    const height = layout.height - below;
    const fitted = Math.max(4, Math.min((width * 100) / widthPer100, height / (Rows * LineHeight)));
    const size = closeUp ? Math.max(fitted, MinReadablePx / area.scale) : fitted;
    const rounded = closeUp ? Math.ceil(size * 2) / 2 : Math.floor(size * 2) / 2;
    screen.style.fontSize = rounded + "px";
    screen.style.setProperty("--line", Math.floor(rounded * LineHeight) + "px");
    placeKeyRow(area);
    followCursor();
  }

  // In close-up, moves the grid so that the cursor's cell stays inside the
  // visible area, away from its edges; the browser keeps the focused input,
  // which stands on that cell, in view as well.
  function followCursor() {
    if (!closeUp) {
      consoleBox.style.transform = "";
      return;
    }
    const area = visibleArea();
    const row = Number(cursor.dataset.row || 1);
    const column = Number(cursor.dataset.column || 1);
    const rowBox = screen.firstElementChild.getBoundingClientRect();
    const cell = { width: rowBox.width / Columns, height: rowBox.height };
    const below = keyRow.offsetHeight + status.offsetHeight;
    const room = { width: area.width, height: area.height - below };
    pan.x = follow(pan.x, (column - 0.5) * cell.width, room.width, screen.offsetWidth);
    pan.y = follow(pan.y, (row - 0.5) * cell.height, room.height, screen.offsetHeight);
    consoleBox.style.transform = `translate(${area.left + pan.x}px, ${area.top + pan.y}px)`;
  }
  // The offset along one axis that shows `at` in a room of that size: the
  // old one while `at` stays clear of the edges, else one that centres it,
  // never past either end of the grid.
  function follow(offset, at, room, size) {
    if (size <= room) return (room - size) / 2;
    const margin = room / 4;
    if (at + offset < margin || at + offset > room - margin) offset = room / 2 - at;
    return Math.min(0, Math.max(room - size, offset));
  }

  // A word that an on-screen keyboard or an input method is composing shows
  // at the cursor, marked as not yet sent; it is typed once it is composed.
  // The input itself stands on the cursor's cell, where browsers keep a
  // focused caret in view.
  const composing = document.createElement("span");
  composing.id = "composing";
  composing.setAttribute("aria-hidden", "true");
  screen.appendChild(composing);
  screen.appendChild(keyboard);
  function showComposition(text) {
    composing.textContent = text;
  }

  // What a screen reader hears: the rows the game has changed, put into a
  // live region a moment after the first change, in order and
  // without their padding. A row that only blinks back to a text already
  // read is not read again, nor is the echo of a typed key (the reader has
  // spoken the key), nor a row of nothing but the frame's stars; at most
  // AnnouncedRows rows at once, so that a flood cannot drown the reader.
  const AnnouncedRows = 20;
  // Rows changed together that make a new screen, whose texts may be read
  // again although they were read before.
  const NewScreenRows = 3;
  // How long the page lets the game draw before it reads.
  const AnnounceDelayMs = 150;
  const TypedKept = 300;
  const spoken = document.createElement("div");
  spoken.id = "spoken";
  spoken.className = "unseen";
  spoken.setAttribute("role", "log");
  spoken.setAttribute("aria-live", "polite");
  spoken.setAttribute("aria-label", "what the game writes");
  document.body.appendChild(spoken);
  let readTexts = Array.from({ length: Rows }, () => new Set());
  const changedRows = new Set();
  // The editing keys that change the typed line without typing a character:
  // their echo is not read either. (A break's "*Break*" is read.)
  const editingKeys = new Set([
    ...["Backspace", "Tab", "Esc", "Delete", "CtrlEnd"].map((name) => keysByName.get(name)),
    ..."UE".split("").map((letter) => letter.charCodeAt(0) & 0x1f),
  ]);
  let typed = "";
  let edits = 0;
  let announceTimer = 0;

  // A key given to the game, whose echo is not to be read.
  function noteKey(code) {
    if (code >= 0x20 && code <= 0x7e) {
      typed = (typed + String.fromCharCode(code)).slice(-TypedKept);
    } else if (code === keysByName.get("Enter")) {
      edits = 0;
    } else if (editingKeys.has(code)) {
      edits = Math.min(edits + 1, TypedKept);
    }
  }

  // A change that can only be a blink, to blank or back to a text already
  // read, waits for the next change that has something to say, so that the
  // blinking menu costs no timer.
  function noteRow(row, before, after) {
    if (isEcho(row, before, after)) {
      // The line being typed is read as it stands, should it come back.
      readTexts[row - 1] = new Set([after.trim()]);
      return;
    }
    changedRows.add(row);
    if (!announceTimer && worthReading(row, after.trim())) {
      announceTimer = setTimeout(announce, AnnounceDelayMs);
    }
  }
  function worthReading(row, text) {
    return /[A-Za-z0-9]/.test(text) && !readTexts[row - 1].has(text);
  }

  // A change that is the echo of typed keys: the new characters are keys
  // typed and not yet seen, or an editing key changed the cursor's row.
  function isEcho(row, before, after) {
    let start = 0;
    while (start < after.length && before[start] === after[start]) ++start;
    let end = 0;
    const most = Math.min(before.length, after.length) - start;
    while (end < most && before[before.length - 1 - end] === after[after.length - 1 - end]) ++end;
    const inserted = after.slice(start, after.length - end).trim();
    const at = inserted === "" ? -1 : typed.indexOf(inserted);
    if (at >= 0) {
      typed = typed.slice(at + inserted.length);
      return true;
    }
    if (edits > 0 && String(row) === cursor.dataset.row) {
      --edits;
      return true;
    }
    return false;
  }

  function announce() {
    announceTimer = 0;
    const rows = [...changedRows].sort((a, b) => a - b);
    changedRows.clear();
    if (rows.length >= NewScreenRows) readTexts = readTexts.map(() => new Set());
    const lines = [];
    for (const row of rows) {
      const text = rowTexts[row - 1].data.trim();
      if (!worthReading(row, text)) continue;
      readTexts[row - 1].add(text);
      if (lines.length < AnnouncedRows) lines.push(text);
    }
    if (lines.length === 0) return;
    spoken.replaceChildren(
      ...lines.map((line) => {
        const div = document.createElement("div");
        div.textContent = line;
        return div;
      }),
    );
  }

  // Ctrl+C copies a selection in the grid, as on every other page, and the
  // copy clears the selection, so that the next Ctrl+C breaks as on a console.
  function selectionInScreen() {
    const selection = window.getSelection();
    if (selection.rangeCount === 0 || selection.toString() === "") return false;
    return selection.getRangeAt(0).intersectsNode(screen);
  }
  document.addEventListener("copy", () => {
    setTimeout(() => window.getSelection().removeAllRanges(), 0);
  });

  function takeFocus() {
    screen.focus({ preventScroll: true });
  }

  window.addEventListener(
    "keydown",
    (event) => {
      allowSound();
      // Enter and Space on one of the page's own buttons (Retry after a
      // failed load) press it, as on any page; every other key is the game's.
      const onButton = event.target instanceof HTMLButtonElement;
      if (onButton && (event.key === "Enter" || event.key === " ")) return;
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
  keyboard.addEventListener("compositionstart", () => showComposition(""));
  keyboard.addEventListener("compositionupdate", (event) => showComposition(event.data || ""));
  keyboard.addEventListener("compositionend", (event) => {
    showComposition("");
    typeText(event.data || "");
    keyboard.value = "";
  });
  keyboard.addEventListener("input", (event) => {
    if (!event.isComposing) keyboard.value = "";
  });
  window.addEventListener("resize", fitScreen);
  if (window.visualViewport) {
    window.visualViewport.addEventListener("resize", fitScreen);
    window.visualViewport.addEventListener("scroll", fitScreen);
  }
  coarsePointer.addEventListener("change", fitScreen);
  keyboard.addEventListener("focus", fitScreen);
  keyboard.addEventListener("blur", fitScreen);
  fitScreen();
  takeFocus();

  function setState(state, message) {
    screen.dataset.state = state;
    status.textContent = message;
  }

  return {
    showRow(row, text) {
      if (screen.dataset.state === "loading") setState("running", "");
      const before = rowTexts[row - 1].data;
      rowTexts[row - 1].data = text;
      noteRow(row, before, text);
    },
    showCursor(row, column, shape) {
      if (cursor.dataset.row !== String(row) || cursor.dataset.column !== String(column)) {
        cursor.dataset.row = row;
        cursor.dataset.column = column;
        // The cursor, the composed word and the input all stand on its cell.
        for (const onCell of [cursor, composing, keyboard]) {
          onCell.style.setProperty("--row", row);
          onCell.style.setProperty("--column", column);
        }
        followCursor();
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
