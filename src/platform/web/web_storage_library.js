// The browser's side of the web backend's storage (web_storage.hpp): the
// stored texts of the app ("vantora/vnt.ini", "vantora/history.csv") in
// IndexedDB, each stored as its sections (a log: its lines), one record
// each, so that a store writes only the sections that changed (a workout
// added to the log: one line). The app reads and writes synchronously: the page reads every
// stored text into memory before the app's main() runs, and each store
// changes that copy at once and goes to IndexedDB in a transaction of
// strict durability (on disk when it completes), one after the other in the
// order they were made; a store made while one is on its way waits, and only
// the newest text of a file is written then.
//
// Where IndexedDB is missing or refused (some private modes, blocked site
// data), the texts live in localStorage, read and written at each call, as
// earlier versions of the page kept them; where that is refused too, in
// memory only. A text that an earlier version kept in localStorage is moved
// over: written to IndexedDB, and removed from localStorage once that write
// has completed. A text in IndexedDB is always the newer one.
//
// Two tabs of the page: each tab that has stored a text says so on a
// BroadcastChannel, and the other tabs read it again from IndexedDB, so that
// the app of each sees the other's change at its next open of the file (and
// stores the whole text again over it, the last to store winning, as with a
// single stored item).
//
// Trouble goes to the app through _vnt_storage_trouble: 1 refused, 2 full
// (the text last stored is kept), 3 full with nothing stored for the file, 0
// stored again; only a change of it is told.
mergeInto(LibraryManager.library, {
  // Module.vantoraStorage(), read-only, for tests and the bench: where the
  // texts are kept, the texts the app reads, and what the stores cost.
  $vntStore__postset: 'vntStore.open(); Module.vantoraStorage = function () { ' +
                      'return JSON.parse(JSON.stringify({kind: vntStore.kind, ' +
                      'trouble: vntStore.trouble, texts: vntStore.texts, counts: vntStore.counts})); };',
  $vntStore: {
    database: 'vantora',
    table: 'sections',
    kind: null,       // 'indexeddb', 'local' or 'memory' once open
    db: null,
    texts: {},        // path → the text the app reads (IndexedDB kind)
    stored: {},       // path → its sections as IndexedDB holds them; absent: not known
    kept: {},         // path → IndexedDB holds a text of it
    queued: {},       // path → {text (null: to be removed), at: when it was stored}
    order: [],        // the paths in `queued`, oldest first
    busy: false,      // a transaction is on its way
    reread: {},       // path → another tab stored it since this tab read it
    failedText: {},   // path → what a failed transaction did not store, as in `queued`
    retryMs: 10000,
    trouble: 0,
    channel: null,
    // Read by tests and the web bench: stores made, transactions completed,
    // characters written, the last milliseconds from a store to its
    // transaction's completion.
    counts: {stores: 0, written: 0, characters: 0, durableMs: []},

    // The text split before each section header (a log: after each line):
    // joined, the pieces are the text again, byte for byte, and a line added
    // to a log is one record more.
    sectionsOf: function (text, path) {
      var pieces = [];
      var start = 0;
      var log = /\.csv$/.test(path || '');
      var mark = log ? '\n' : '\n[';
      for (var at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + 1)) {
        pieces.push(text.slice(start, at + 1));
        start = at + 1;
      }
      if (!log || start < text.length) pieces.push(text.slice(start));
      return pieces;
    },
    // Every key of a file's records, from its first section on.
    rangeOf: function (path, from) {
      return IDBKeyRange.bound([path, from], [path, Infinity]);
    },

    tell: function (trouble) {
      if (trouble === vntStore.trouble) return;
      vntStore.trouble = trouble;
      if (Module._vnt_storage_trouble) Module._vnt_storage_trouble(trouble);
    },

    // Opens IndexedDB and reads every text, or falls back; the app's main()
    // waits for it (a run dependency taken before the program runs).
    open: function () {
      var done = false;
      var waiting = null;
      var finish = function (kind) {
        if (done) return;
        done = true;
        vntStore.kind = kind;
        if (waiting) removeRunDependency(waiting);
      };
      Module['preRun'] = Module['preRun'] || [];
      Module['preRun'].push(function () {
        if (done) return;
        waiting = 'vantora-storage';
        addRunDependency(waiting);
      });
      var fallBack = function () {
        if (done) return;
        try {
          var probe = 'vnt.probe';
          window.localStorage.setItem(probe, '1');
          window.localStorage.removeItem(probe);
          finish('local');
        } catch (e) {
          finish('memory');
        }
      };
      // A browser that never answers is not waited for.
      setTimeout(fallBack, 5000);
      var request;
      try {
        request = window.indexedDB.open(vntStore.database, 1);
      } catch (e) {
        fallBack();
        return;
      }
      request.onupgradeneeded = function () { request.result.createObjectStore(vntStore.table); };
      request.onerror = function (e) {
        e.preventDefault();
        fallBack();
      };
      request.onsuccess = function () {
        var db = request.result;
        if (done) {
          db.close();
          return;
        }
        vntStore.readAll(db, function (ok) {
          if (!ok || done) {
            db.close();
            fallBack();
            return;
          }
          vntStore.db = db;
          db.onversionchange = function () { db.close(); };
          vntStore.moveOver();
          vntStore.listen();
          finish('indexeddb');
        });
      };
    },
    readAll: function (db, then) {
      try {
        var read = db.transaction(vntStore.table, 'readonly');
        var table = read.objectStore(vntStore.table);
        var keys = table.getAllKeys();
        var values = table.getAll();
        read.oncomplete = function () {
          var byPath = {};
          keys.result.forEach(function (key, i) {
            (byPath[key[0]] = byPath[key[0]] || []).push(values.result[i]);
          });
          Object.keys(byPath).forEach(function (path) {
            vntStore.stored[path] = byPath[path];
            vntStore.kept[path] = true;
            vntStore.texts[path] = byPath[path].join('');
          });
          then(true);
        };
        read.onabort = function () { then(false); };
      } catch (e) {
        then(false);
      }
    },
    // The texts an earlier version kept in localStorage.
    moveOver: function () {
      var local;
      try {
        local = window.localStorage;
        for (var i = local.length - 1; i >= 0; --i) {
          var path = local.key(i);
          if (path === null || path.indexOf('vantora/') !== 0) continue;
          if (!(path in vntStore.texts)) {
            // Kept there until it is here.
            vntStore.kept[path] = true;
            vntStore.texts[path] = local.getItem(path);
            vntStore.queue(path, vntStore.texts[path]);
          } else if (!(path in vntStore.queued)) {
            local.removeItem(path);
          }
        }
      } catch (e) {}
    },
    listen: function () {
      if (!window.BroadcastChannel) return;
      vntStore.channel = new BroadcastChannel('vantora-storage');
      vntStore.channel.onmessage = function (e) {
        var path = e.data && e.data.path;
        if (typeof path !== 'string') return;
        // What this tab knew of the file's sections is no longer so.
        delete vntStore.stored[path];
        vntStore.kept[path] = true;
        vntStore.reread[path] = true;
        vntStore.pump();
      };
    },

    queue: function (path, text) {
      if (!(path in vntStore.queued)) vntStore.order.push(path);
      vntStore.queued[path] = {text: text, at: performance.now()};
      delete vntStore.failedText[path];
      vntStore.pump();
    },
    // The next transaction, when none is on its way: a queued text, else a
    // file another tab stored, read again.
    pump: function () {
      if (vntStore.busy || !vntStore.db) return;
      if (vntStore.order.length > 0) {
        var path = vntStore.order.shift();
        var store = vntStore.queued[path];
        delete vntStore.queued[path];
        vntStore.write(path, store.text, store.at);
        return;
      }
      var again = Object.keys(vntStore.reread)[0];
      if (again !== undefined) {
        delete vntStore.reread[again];
        vntStore.readAgain(again);
      }
    },
    transaction: function (mode) {
      return mode === 'readonly'
        ? vntStore.db.transaction(vntStore.table, mode)
        : vntStore.db.transaction(vntStore.table, mode, {durability: 'strict'});
    },
    // One transaction: the sections that differ from those stored (all of
    // them when that is not known), and no record past the last.
    write: function (path, text, at) {
      var pieces = text === null ? [] : vntStore.sectionsOf(text, path);
      var before = vntStore.stored[path];
      var characters = 0;
      var write;
      try {
        write = vntStore.transaction('readwrite');
        var table = write.objectStore(vntStore.table);
        pieces.forEach(function (piece, i) {
          if (before && before[i] === piece) return;
          table.put(piece, [path, i]);
          characters += piece.length;
        });
        if (!before || before.length > pieces.length)
          table.delete(vntStore.rangeOf(path, pieces.length));
      } catch (e) {
        vntStore.failed(path, text, at, e);
        return;
      }
      vntStore.busy = true;
      write.oncomplete = function () {
        vntStore.busy = false;
        // Another tab's store since this one was made may have come before
        // it: what IndexedDB holds is known again once it is read again.
        if (vntStore.reread[path]) delete vntStore.stored[path];
        else vntStore.stored[path] = pieces;
        vntStore.kept[path] = text !== null || !!vntStore.reread[path];
        var counts = vntStore.counts;
        counts.written += 1;
        counts.characters += characters;
        counts.durableMs.push(performance.now() - at);
        if (counts.durableMs.length > 100) counts.durableMs.shift();
        if (vntStore.channel) vntStore.channel.postMessage({path: path});
        // An earlier version's copy of the text goes once the text is here.
        try { window.localStorage.removeItem(path); } catch (e) {}
        vntStore.tell(0);
        vntStore.pump();
      };
      write.onabort = function () {
        vntStore.busy = false;
        vntStore.failed(path, text, at, write.error);
      };
    },
    // The sections stored stay as they were. The text that did not go in is
    // written with the next store of the file, or tried again a little later
    // (room may have come back).
    failed: function (path, text, at, error) {
      var full = error && error.name === 'QuotaExceededError';
      vntStore.tell(!full ? 1 : vntStore.kept[path] ? 2 : 3);
      if (!(path in vntStore.queued)) {
        vntStore.failedText[path] = {text: text, at: at};
        setTimeout(function () {
          var again = vntStore.failedText[path];
          if (!again || path in vntStore.queued) return;
          delete vntStore.failedText[path];
          if (!(path in vntStore.queued)) vntStore.order.push(path);
          vntStore.queued[path] = again;
          vntStore.pump();
        }, vntStore.retryMs);
      }
      vntStore.pump();
    },
    readAgain: function (path) {
      var read;
      var pieces;
      try {
        read = vntStore.transaction('readonly');
        pieces = read.objectStore(vntStore.table).getAll(vntStore.rangeOf(path, 0));
      } catch (e) {
        return;
      }
      vntStore.busy = true;
      read.oncomplete = function () {
        vntStore.busy = false;
        // A store of this tab since, or another tab's: that one counts.
        if (!(path in vntStore.queued) && !vntStore.reread[path]) {
          vntStore.stored[path] = pieces.result;
          vntStore.kept[path] = pieces.result.length > 0;
          if (pieces.result.length > 0) vntStore.texts[path] = pieces.result.join('');
          else delete vntStore.texts[path];
        }
        vntStore.pump();
      };
      read.onabort = function () {
        vntStore.busy = false;
        vntStore.pump();
      };
    },
  },

  // 1 when stored texts are kept (IndexedDB or localStorage), 0 when the
  // storage is missing or refused.
  vnt_storage_usable__deps: ['$vntStore'],
  vnt_storage_usable: function () { return vntStore.kind === 'memory' ? 0 : 1; },

  // The stored text's bytes (UTF-8, NULs and all), their count in *length;
  // 0 when there is none or the storage refuses.
  vnt_storage_get__deps: ['$vntStore', 'malloc'],
  vnt_storage_get: function (key, length) {
    var text = null;
    var path = UTF8ToString(key);
    try {
      if (vntStore.kind === 'indexeddb') text = path in vntStore.texts ? vntStore.texts[path] : null;
      else if (vntStore.kind === 'local') text = window.localStorage.getItem(path);
    } catch (e) {}
    if (text === null) return 0;
    var bytes = new TextEncoder().encode(text);
    var out = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, out);
    HEAPU8[out + bytes.length] = 0;
    HEAP32[length >> 2] = bytes.length;
    return out;
  },

  // The whole text, every one of its `length` bytes, as the file's new text:
  // 0, or -1 when the storage refused it at once (localStorage; IndexedDB
  // tells of its trouble when its transaction has failed).
  vnt_storage_set__deps: ['$vntStore'],
  vnt_storage_set: function (key, text, length) {
    var path = UTF8ToString(key);
    var whole = new TextDecoder().decode(HEAPU8.subarray(text, text + length));
    vntStore.counts.stores += 1;
    if (vntStore.kind === 'indexeddb') {
      vntStore.texts[path] = whole;
      vntStore.queue(path, whole);
      return 0;
    }
    var kept = false;
    try {
      kept = window.localStorage.getItem(path) !== null;
      window.localStorage.setItem(path, whole);
    } catch (e) {
      vntStore.tell(e && e.name === 'QuotaExceededError' ? (kept ? 2 : 3) : 1);
      return -1;
    }
    vntStore.tell(0);
    return 0;
  },

  vnt_storage_remove__deps: ['$vntStore'],
  vnt_storage_remove: function (key) {
    var path = UTF8ToString(key);
    if (vntStore.kind === 'indexeddb') {
      if (!(path in vntStore.texts) && !vntStore.kept[path]) return;
      delete vntStore.texts[path];
      vntStore.queue(path, null);
      return;
    }
    try {
      window.localStorage.removeItem(path);
    } catch (e) {}
  },
});
