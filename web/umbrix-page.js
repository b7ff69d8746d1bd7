// What every Umbrix page does around its program: shows its output and state, offers full
// screen from a button press (a user gesture, as the browser requires) and shows when the
// program has ended (its event loop stopped, or it exited).
(function () {
  'use strict';
  var canvas = document.getElementById('canvas');
  var output = document.getElementById('output');
  var status = document.getElementById('status');
  var fullScreenButton = document.getElementById('fullscreen');
  var kKeptLines = 200; // the output keeps the program's latest lines only

  function setStatus(state, text) {
    status.dataset.state = state;
    status.textContent = text;
  }

  function print(text) {
    var line = document.createTextNode(text + '\n');
    output.appendChild(line);
    while (output.childNodes.length > kKeptLines) output.removeChild(output.firstChild);
    output.scrollTop = output.scrollHeight;
  }

  function ended(text) {
    setStatus('ended', text);
    canvas.classList.add('ended');
    fullScreenButton.disabled = true;
    // A canvas left in full screen would hide the page that says the program ended.
    if (document.fullscreenElement === canvas) document.exitFullscreen().catch(function () {});
  }

  // The page's address gives the program its arguments: page.html?arg=--at&arg=2.5 runs it as
  // `program --at 2.5`.
  Module.arguments = new URLSearchParams(window.location.search).getAll('arg');
  Module.print = print;
  Module.printErr = print;
  Module.onRuntimeInitialized = function () {
    setStatus('running', 'Running');
    fullScreenButton.disabled = false;
    canvas.focus();
  };
  Module.onExit = function (code) {
    ended(code === 0 ? 'The program has ended' : 'The program has ended (status ' + code + ')');
  };
  Module.onLoopEnded = function () {
    ended('The program has ended');
  };
  Module.onAbort = function (what) {
    ended('The program stopped: ' + what);
  };

  // A served page's WebAssembly is fetched and compiled from here on, while its script is still
  // loading (the runtime would start both only once the script has run); the runtime then
  // instantiates the compiled module. A server that does not call the file application/wasm
  // only costs the compile while downloading. A page in one file holds its WebAssembly
  // (wasmFile is empty) and leaves it to the runtime.
  if (Module.wasmFile) {
    var compiled = fetch(Module.wasmFile, {credentials: 'same-origin'}).then(function (response) {
      if (!response.ok) throw new Error(Module.wasmFile + ': ' + response.status);
      if (!WebAssembly.compileStreaming) {
        return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
      }
      return WebAssembly.compileStreaming(response.clone()).catch(function () {
        return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
      });
    });
    Module.instantiateWasm = function (imports, receiveInstance) {
      compiled.then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receiveInstance(instance, module);
        });
      }).catch(function (error) {
        Module.onAbort(error.message); // as the runtime reports a failed load
      });
      return {}; // the exports come later, through receiveInstance
    };
  }

  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  fullScreenButton.addEventListener('click', function () {
    Module.ccall('glutFullScreen', null, [], []);
    canvas.focus();
  });
})();
