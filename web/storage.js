// The save folder of the page: /save lives in the browser's IndexedDB. It is filled from there before the
// game starts, and copied back after every change the store committed and whenever the page is hidden
// (a closed tab, a switched app), so closing the page loses nothing that was saved.
//
// One tab at a time plays on a save: a tab starts only while it holds the save's lock (Web Locks), so a
// second tab on the same save says so and neither plays nor writes until the first one is closed, and
// then it starts on the newest save. Without Web Locks the page plays as it is.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('duelrun-saves');
  function readSaves() {
    FS.syncfs(true, function (err) {
      if (err) {
        console.error('duelrun: cannot read the saves from IndexedDB:', err);
        if (Module.duelrunNotice) Module.duelrunNotice('浏览器不允许本地存储，进度不会保存');
      }
      // Saves that could not be read are never written over.
      Module.duelrunWriter = !err;
      removeRunDependency('duelrun-saves');
    });
  }
  if (!navigator.locks) {
    readSaves();
    return;
  }
  // The lock is held as long as the page lives: the promise given back never settles.
  var holdForever = function () {
    readSaves();
    return new Promise(function () {});
  };
  navigator.locks.request('duelrun-save', { ifAvailable: true }, function (lock) {
    if (lock) return holdForever();
    var busy = document.getElementById('busy');
    if (busy) busy.hidden = false;
    Module.duelrunWaitingForLock = true;
    navigator.locks.request('duelrun-save', function () {
      Module.duelrunWaitingForLock = false;
      if (busy) busy.hidden = true;
      return holdForever();
    });
  });
});

(function () {
  var running = false;
  var queued = false;
  // One copy at a time; a request during a copy runs one more copy after it, with the newest files. A tab
  // that has not read the saves (it waits for another tab) has nothing of its own to write.
  Module.duelrunFlushSaves = function () {
    if (!Module.duelrunWriter) return;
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
  Module.duelrunWriter = false;
  Module.duelrunSavesPending = function () { return running || queued; };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.duelrunFlushSaves();
  });
  window.addEventListener('pagehide', function () { Module.duelrunFlushSaves(); });
})();
