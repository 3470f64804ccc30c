// Before main: the store's lock and its contents. The game reads its records synchronously at
// start, so every value of the IndexedDB store is read into memory first (a few kilobytes); writes
// go to both (browser.js). A second tab of the game does not get the lock and is told, as a second
// copy of the game is on a desktop.
Module.preRun = Module.preRun || [];

// The data folder (the device identifier, the reminder schedule, the analytics queue) is a
// file system kept in IndexedDB: read back before main, written back after each save of the
// records and when the page is hidden, so it lasts as long as the records do. Only the tab that
// holds the game's lock writes it back.
var keepDataFolder = function (store) {
  var root = '/data';
  ENV.XDG_DATA_HOME = root;
  var syncing = false;
  var again = false;
  var push = function () {
    if (!store.held || !store.db) return;
    if (syncing) { again = true; return; }
    syncing = true;
    Module.zsFilesBusy = true;
    var ended = false;
    var end = function (error) {
      if (ended) return;
      ended = true;
      clearTimeout(stuck);
      syncing = false;
      Module.zsFilesBusy = again;
      if (error) console.warn('the data folder was not kept: ' + error);
      if (again) { again = false; push(); }
    };
    // A transaction the browser refuses (storage full) never calls back from emscripten's
    // file system: the write is then taken as failed, and the next one tries again.
    var stuck = setTimeout(function () { end('no answer from the browser\'s storage'); }, 5000);
    FS.syncfs(false, end);
  };
  Module.zsKeepFiles = push;
  try {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
  } catch (e) {
    console.warn('the data folder lasts this visit only: ' + e);
    return;
  }
  addRunDependency('zs-files');
  FS.syncfs(true, function (error) {
    if (error) console.warn('the kept data folder cannot be read: ' + error);
    removeRunDependency('zs-files');
  });
};
Module.preRun.push(function () {
  var store = { held: false, db: null, values: new Map(), pending: 0, failure: null, why: '' };
  Module.zsStore = store;
  addRunDependency('zs-store');
  var finish = function () { removeRunDependency('zs-store'); };
  keepDataFolder(store);
  // Writes whose transaction had not committed when the page went away (browser.js keeps them in
  // localStorage until it does): newer than what IndexedDB holds, so they win and are written again.
  var applyUnsaved = function (db) {
    var prefix = 'zelto-sudoku-unsaved:';
    var found = [];
    try {
      for (var i = 0; i < localStorage.length; i++) {
        var name = localStorage.key(i);
        if (name && name.indexOf(prefix) === 0) found.push(name);
      }
    } catch (e) {
      return;
    }
    found.forEach(function (name) {
      var key = name.substring(prefix.length);
      var entry;
      try { entry = JSON.parse(localStorage.getItem(name)); } catch (e) { entry = null; }
      if (!entry) { localStorage.removeItem(name); return; }
      var tx = db.transaction('kv', 'readwrite', { durability: 'strict' });
      if (entry.removed) { store.values.delete(key); tx.objectStore('kv').delete(key); }
      else { store.values.set(key, String(entry.value)); tx.objectStore('kv').put(String(entry.value), key); }
      var text = localStorage.getItem(name);
      tx.oncomplete = function () { if (localStorage.getItem(name) === text) localStorage.removeItem(name); };
    });
  };
  var open = function () {
    if (typeof indexedDB === 'undefined') { store.why = 'this browser has no IndexedDB'; finish(); return; }
    var request = indexedDB.open('zelto-sudoku', 1);
    request.onupgradeneeded = function () { request.result.createObjectStore('kv'); };
    request.onerror = function () {
      store.why = 'the browser refused its storage (' + (request.error && request.error.name) + ')';
      finish();
    };
    request.onsuccess = function () {
      var db = request.result;
      var cursor = db.transaction('kv', 'readonly').objectStore('kv').openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (c) { store.values.set(String(c.key), String(c.value)); c.continue(); return; }
        store.db = db;
        applyUnsaved(db);
        finish();
      };
      cursor.onerror = function () { store.why = 'the saved data cannot be read'; finish(); };
    };
  };
  if (navigator.locks && navigator.locks.request) {
    // A reloaded page waits for its previous self to let go; another tab never does.
    var waiting = new AbortController();
    setTimeout(function () { waiting.abort(); }, 4000);
    navigator.locks.request('zelto-sudoku-store', { signal: waiting.signal }, function () {
      store.held = true;
      open();
      // Held until the tab closes.
      return new Promise(function () {});
    }).catch(function () {
      if (store.held) return;
      store.why = 'the game is already open in another tab of this browser; play on there, or close it and reload this page';
      finish();
    });
  } else {
    store.held = true;
    open();
  }
});
