// Loads the game with a progress bar: the WebAssembly and the data file are fetched here, their bytes
// counted against the sizes the build wrote into the page, the WebAssembly compiled while it streams in;
// the game's script follows once the data is in, and takes both. Also installs the service worker that
// keeps the page for play without network.
(function () {
  var build = Module.duelrunBuild;
  var total = build.wasmBytes + build.dataBytes;
  var received = { wasm: 0, data: 0 };
  var fill = document.getElementById('progress-fill');
  var bar = document.getElementById('progress');
  var text = document.getElementById('progress-text');
  // What the bar showed, for tests: the bytes counted, and how many times it moved.
  Module.duelrunLoad = { received: 0, total: total, updates: 0 };

  function show() {
    var bytes = received.wasm + received.data;
    var percent = Math.min(100, Math.floor((bytes * 100) / total));
    fill.style.width = percent + '%';
    bar.setAttribute('aria-valuenow', String(percent));
    text.textContent = '正在加载… ' + percent + '%';
    Module.duelrunLoad.received = bytes;
    Module.duelrunLoad.updates += 1;
  }

  function failed(error) {
    console.error('duelrun: cannot load the game:', error);
    Module.duelrunShowEnd('无法加载游戏，请检查网络后刷新页面');
  }

  // The body of a file as a stream that counts its bytes as they arrive (decoded bytes, so a compressed
  // response counts as its file).
  function counted(response, part) {
    if (!response.ok) throw new Error(response.url + ': ' + response.status);
    var reader = response.body.getReader();
    return new ReadableStream({
      pull: function (controller) {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            controller.close();
            return;
          }
          received[part] += chunk.value.byteLength;
          show();
          controller.enqueue(chunk.value);
        });
      },
    });
  }

  var wasm = fetch('duelrun.wasm').then(function (response) {
    var body = new Response(counted(response, 'wasm'), { headers: { 'Content-Type': 'application/wasm' } });
    return WebAssembly.compileStreaming(body);
  });
  var data = fetch('duelrun.data').then(function (response) {
    return new Response(counted(response, 'data')).arrayBuffer();
  });
  wasm.catch(failed);

  Module.instantiateWasm = function (imports, done) {
    wasm
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          done(instance, module);
        });
      })
      .catch(failed);
    return {};
  };

  data.then(function (bytes) {
    Module.getPreloadedPackage = function (name, size) {
      return bytes.byteLength === size ? bytes : null;
    };
    var script = document.createElement('script');
    script.src = 'duelrun.js';
    script.onerror = function () { failed(new Error('duelrun.js')); };
    document.body.appendChild(script);
  }, failed);

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service-worker.js').catch(function (error) {
        console.warn('duelrun: the page will not work without network:', error);
      });
    });
  }
})();
