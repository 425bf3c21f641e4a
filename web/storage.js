// The save folder of the page: /save lives in the browser's IndexedDB. It is filled from there before the
// game starts, and copied back after every change the store committed and whenever the page is hidden
// (a closed tab, a switched app), so closing the page loses nothing that was saved.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('duelrun-saves');
  FS.syncfs(true, function (err) {
    if (err) {
      console.error('duelrun: cannot read the saves from IndexedDB:', err);
      if (Module.duelrunNotice) Module.duelrunNotice('浏览器不允许本地存储，进度不会保存');
    }
    removeRunDependency('duelrun-saves');
  });
});

(function () {
  var running = false;
  var queued = false;
  // One copy at a time; a request during a copy runs one more copy after it, with the newest files.
  Module.duelrunFlushSaves = function () {
    if (running) {
      queued = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error('duelrun: cannot write the saves to IndexedDB:', err);
      Module.duelrunFlushes += 1;
      if (queued) {
        queued = false;
        Module.duelrunFlushSaves();
      }
    });
  };
  // Finished copies, and whether one is still due: what lets a test wait until a save is lasting.
  Module.duelrunFlushes = 0;
  Module.duelrunSavesPending = function () { return running || queued; };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.duelrunFlushSaves();
  });
  window.addEventListener('pagehide', function () { Module.duelrunFlushSaves(); });
})();
