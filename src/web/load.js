// Loading the game. The page fetches the module's two files itself, so that
// every way a load can fail is told on the page at once (or when a file
// stalls), with a Retry that fetches again without reloading: keys typed
// meanwhile stay queued for the game. It starts only the files of its own
// build, which it knows by size and digest. Once the game runs, a service
// worker is registered that keeps the site for offline play.
"use strict";

(() => {
  // numbra.js and numbra.wasm as this page's build made them: their size and
  // SHA-256, written in by the build.
  const moduleFiles = /* module files */ {};
  // numbra.js is small: a load that has not ended by then has stalled.
  const ScriptDeadlineMs = 30000;
  // numbra.wasm may come slowly, but not with no byte at all for so long.
  const WasmStallMs = 10000;

  class LoadFailure extends Error {
    constructor(message, canRetry = true) {
      super(message);
      this.canRetry = canRetry;
    }
  }

  const screen = document.getElementById("screen");
  const status = document.getElementById("status");
  const retry = document.createElement("button");
  retry.type = "button";
  retry.textContent = "Retry";
  retry.addEventListener("click", () => {
    screen.focus({ preventScroll: true });
    load();
  });

  // What numbra.js hands over when it asks for its module, the run of
  // numbra.js once its bytes are checked, and the module once compiled: a
  // Retry fetches only what is not there yet, and numbra.js runs only once.
  let instantiation = null;
  let scriptRun = null;
  let compiled = null;

  function showLoading() {
    screen.dataset.state = "loading";
    status.replaceChildren("Loading numbra...");
    refit();
  }

  function showFailure(failure) {
    screen.dataset.state = "failed";
    status.replaceChildren("numbra could not be loaded: " + failure.message + " ");
    if (failure.canRetry) {
      status.append(retry);
      // The keyboard reaches it at once: Tab is one of the game's keys.
      retry.focus({ preventScroll: true });
    }
    refit();
  }

  // The page fits the screen to the room the status leaves it, which has
  // just changed.
  function refit() {
    window.dispatchEvent(new Event("resize"));
  }

  // Aborts a fetch with the failure when it is not done, or has received
  // nothing, for so long; each call of `heard` starts the time again.
  function watchdog(controller, milliseconds, failure) {
    let timer = 0;
    const watch = {
      heard() {
        clearTimeout(timer);
        timer = setTimeout(() => controller.abort(failure), milliseconds);
      },
      stop() {
        clearTimeout(timer);
      },
    };
    watch.heard();
    return watch;
  }

  // The file's bytes. The URL names the build's digest, so that no cache on
  // the way (nor the service worker) answers with another build's file.
  async function fetchFile(name, signal, onBytes) {
    let response;
    try {
      response = await fetch(name + "?v=" + moduleFiles[name].sha256.slice(0, 16), { signal });
    } catch (error) {
      throw signal.aborted ? signal.reason : new LoadFailure(`the network failed while fetching ${name}.`);
    }
    if (!response.ok) {
      throw new LoadFailure(`the server answered ${response.status} ${response.statusText} for ${name}.`);
    }
    onBytes();
    return readAll(response.body, name, signal, onBytes);
  }

  async function readAll(body, name, signal, onBytes) {
    const reader = body.getReader();
    const chunks = [];
    let length = 0;
    try {
      for (;;) {
        const { done, value } = await reader.read();
        if (done) break;
        chunks.push(value);
        length += value.length;
        onBytes();
      }
    } catch (error) {
      throw signal.aborted ? signal.reason : new LoadFailure(`the network failed while fetching ${name}.`);
    }
    const bytes = new Uint8Array(length);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  // Throws unless the file is the one of this page's build. Where the page
  // is not a secure context the browser offers no digest, and the size alone
  // must do.
  async function checkBuild(name, bytes) {
    const file = moduleFiles[name];
    let same = bytes.length === file.size;
    if (same && window.crypto && crypto.subtle) {
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      same = Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("") === file.sha256;
    }
    if (!same) {
      throw new LoadFailure(
        `the site's ${name} is not from the same build of the game as this page` +
          " (is the site being updated?).",
      );
    }
  }

  async function loadScript(controller) {
    if (!scriptRun) {
      const watch = watchdog(
        controller,
        ScriptDeadlineMs,
        new LoadFailure(`numbra.js has not arrived in ${ScriptDeadlineMs / 1000} seconds.`),
      );
      try {
        const bytes = await fetchFile("numbra.js", controller.signal, () => {});
        await checkBuild("numbra.js", bytes);
        // An attempt given up meanwhile may have got as far: one run only.
        scriptRun = scriptRun || runScript(bytes);
      } finally {
        watch.stop();
      }
    }
    await scriptRun;
    if (!instantiation) throw new LoadFailure("numbra.js could not start in this browser.", false);
  }

  function runScript(bytes) {
    return new Promise((ran, failed) => {
      const url = URL.createObjectURL(new Blob([bytes], { type: "text/javascript" }));
      const script = document.createElement("script");
      script.src = url;
      script.onload = () => {
        URL.revokeObjectURL(url);
        ran();
      };
      script.onerror = () => {
        URL.revokeObjectURL(url);
        scriptRun = null;
        failed(new LoadFailure("numbra.js could not be run."));
      };
      document.body.appendChild(script);
    });
  }

  async function loadWasm(controller) {
    const watch = watchdog(
      controller,
      WasmStallMs,
      new LoadFailure(`numbra.wasm has sent nothing for ${WasmStallMs / 1000} seconds.`),
    );
    let bytes;
    try {
      bytes = await fetchFile("numbra.wasm", controller.signal, () => watch.heard());
    } finally {
      watch.stop();
    }
    // Compiled first: a file damaged on the way is told as such, and only a
    // module that compiles is asked whether it is this build's.
    let module;
    try {
      module = await WebAssembly.compile(bytes);
    } catch (error) {
      throw new LoadFailure(`numbra.wasm could not be compiled in this browser (${error.message}).`);
    }
    await checkBuild("numbra.wasm", bytes);
    compiled = module;
  }

  // One attempt: both files at once, and a failure of either is told as soon
  // as it happens (the other fetch is stopped). Once the module is there the
  // game starts, and what it does is no longer the load's.
  async function load() {
    showLoading();
    const controller = new AbortController();
    let instance;
    try {
      await Promise.all([loadScript(controller), compiled ? null : loadWasm(controller)]);
      instance = await WebAssembly.instantiate(compiled, instantiation.imports);
    } catch (error) {
      controller.abort();
      showFailure(error instanceof LoadFailure ? error : new LoadFailure(String(error.message || error)));
      return;
    }
    instantiation.receive(instance, compiled);
    keepForOffline();
  }

  // After the game has started, so that the worker's own fetches do not
  // compete with the first load. Without a worker the game still runs; it
  // is only not kept for offline play.
  function keepForOffline() {
    if (!("serviceWorker" in navigator)) return;
    navigator.serviceWorker.register("service-worker.js").catch(() => {});
  }

  // The module's settings: it writes nothing to the browser's console, its
  // module comes from the load above, and a failure to run is told on the page.
  window.Module = {
    print() {},
    printErr() {},
    instantiateWasm(imports, receive) {
      instantiation = { imports, receive };
      return {};
    },
    onAbort() {
      numbraPage.fail("the game's module could not be run in this browser. Reload the page to try again.");
    },
  };

  if (location.protocol === "file:") {
    const how = "serve this folder with ./play --web (or any web server) and open the address it gives.";
    showFailure(new LoadFailure("a page opened as a file cannot load its module: " + how, false));
  } else if (typeof WebAssembly !== "object") {
    showFailure(new LoadFailure("this browser cannot run WebAssembly.", false));
  } else {
    load();
  }
})();
