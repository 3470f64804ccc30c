// The browser's own services behind the platform's C++ interfaces: the store on IndexedDB, culture
// formats through Intl, notices, opening addresses, GETs through fetch, and the page's events.
// The store's contents and its lock are taken in pre.js, before main runs.
mergeInto(LibraryManager.library, {
  $zsText__deps: ['malloc'],
  $zsText: function (text) {
    if (text === null || text === undefined) return 0;
    var size = lengthBytesUTF8(text) + 1;
    var ptr = _malloc(size);
    stringToUTF8(text, ptr, size);
    return ptr;
  },

  // 0 open, 1 held by another tab, 2 no IndexedDB (the run is not saved).
  zs_store_state: function () {
    var s = Module.zsStore;
    if (!s || !s.db) return s && s.held === false ? 1 : 2;
    return s.held ? 0 : 1;
  },
  zs_store_why__deps: ['$zsText'],
  zs_store_why: function () {
    var s = Module.zsStore;
    return zsText((s && s.why) || 'IndexedDB is not available');
  },
  zs_store_get__deps: ['$zsText'],
  zs_store_get: function (key) {
    var v = Module.zsStore.values.get(UTF8ToString(key));
    return v === undefined ? 0 : zsText(v);
  },
  zs_store_keys__deps: ['$zsText'],
  zs_store_keys: function () {
    return zsText(JSON.stringify(Array.from(Module.zsStore.values.keys()).sort()));
  },
  // Each write is one IndexedDB transaction: after a crash the old value or the new one is there.
  // A page that unloads (a reload, a closed tab) may lose a transaction not yet committed, so each
  // write is also kept in localStorage, which is written at once, until its transaction commits;
  // pre.js applies what it finds there at the next start. A write the browser refused (storage
  // full, denied) is reported by the next one.
  zs_store_write__deps: ['$zsText'],
  zs_store_write: function (key, value, remove) {
    var s = Module.zsStore;
    if (s.failure) {
      var failure = s.failure;
      s.failure = null;
      return zsText(failure);
    }
    var k = UTF8ToString(key);
    var v = remove ? undefined : UTF8ToString(value);
    var journal = 'zelto-sudoku-unsaved:' + k;
    var entry = JSON.stringify(remove ? { removed: true } : { value: v });
    try {
      localStorage.setItem(journal, entry);
    } catch (e) {
      // Without the journal the transaction alone keeps the value.
    }
    try {
      var tx = s.db.transaction('kv', 'readwrite', { durability: 'strict' });
      if (remove) tx.objectStore('kv').delete(k); else tx.objectStore('kv').put(v, k);
      s.pending++;
      tx.oncomplete = function () {
        s.pending--;
        try {
          if (localStorage.getItem(journal) === entry) localStorage.removeItem(journal);
        } catch (e) {
          // kept: applied again at the next start, which changes nothing
        }
      };
      // A refused write ends in the transaction's abort (its request's error comes first, and is
      // not counted twice).
      tx.onabort = function () {
        s.pending--;
        s.failure = (tx.error && tx.error.name === 'QuotaExceededError')
          ? 'the browser\'s storage is full' : 'the browser refused to save (' + (tx.error && tx.error.name) + ')';
        if (Module.onStoreFailure) Module.onStoreFailure(s.failure);
      };
      if (tx.commit) tx.commit();
    } catch (e) {
      return zsText('the browser refused to save (' + e.name + ')');
    }
    if (remove) s.values.delete(k); else s.values.set(k, v);
    if (Module.zsKeepFiles) Module.zsKeepFiles();
    return 0;
  },

  // kind 0 month and day, 1 year and month, 2 weekday (0 Sunday; 2023-01-01 was one), 3 one decimal.
  zs_culture_format__deps: ['$zsText'],
  zs_culture_format: function (locale, kind, year, month, day, value) {
    var name = UTF8ToString(locale);
    try {
      if (kind === 3) {
        return zsText(new Intl.NumberFormat(name, { minimumFractionDigits: 1, maximumFractionDigits: 1,
          useGrouping: false, numberingSystem: 'latn' }).format(value));
      }
      var options = kind === 0 ? { month: 'long', day: 'numeric' }
        : kind === 1 ? { year: 'numeric', month: 'long' } : { weekday: 'short' };
      options.timeZone = 'UTC';
      options.calendar = 'gregory';
      options.numberingSystem = 'latn';
      var date = kind === 2 ? new Date(Date.UTC(2023, 0, 1 + day)) : new Date(Date.UTC(year, month - 1, day));
      date.setUTCFullYear(kind === 2 ? 2023 : year);
      return zsText(new Intl.DateTimeFormat(name, options).format(date));
    } catch (e) {
      return 0;
    }
  },
  zs_culture_known: function (locale) {
    try {
      return Intl.DateTimeFormat.supportedLocalesOf([UTF8ToString(locale)]).length > 0 ? 1 : 0;
    } catch (e) {
      return -1;
    }
  },

  // 0 shown, 1 not allowed by the player (asked once), 2 the browser has no notifications.
  zs_notify: function (title, text) {
    if (typeof Notification === 'undefined') return 2;
    if (Notification.permission === 'granted') {
      try {
        new Notification(UTF8ToString(title), { body: UTF8ToString(text), icon: 'icons/icon-192.png' });
        return 0;
      } catch (e) {
        return 2;
      }
    }
    if (Notification.permission === 'default' && !Module.zsAskedNotifications) {
      Module.zsAskedNotifications = true;
      Notification.requestPermission().catch(function () {});
    }
    return 1;
  },

  zs_open_address: function (address) {
    var opened = window.open(UTF8ToString(address), '_blank', 'noopener,noreferrer');
    return opened === null ? 0 : 1;
  },

  // The answer arrives through zs_http_done(id, failure, status, body, size, message, finalUrl).
  // A browser follows redirects itself, so no hop can be checked before the request reaches it:
  // a request that carries headers (which may identify the player) is never sent on ('manual'
  // stops at the first redirect, which is refused); one without any is followed with nothing that
  // identifies the player, and the address it ended at is checked by the request's rule (C++).
  zs_http_get: function (id, url, headersJson, maxBytes, timeoutMs) {
    var abort = new AbortController();
    var timer = setTimeout(function () { abort.abort('timeout'); }, timeoutMs);
    var done = function (failure, status, bytes, message, finalUrl) {
      clearTimeout(timer);
      var body = 0;
      var size = bytes ? bytes.length : 0;
      if (size) { body = _malloc(size); HEAPU8.set(bytes, body); }
      var text = allocateUTF8(message || '');
      var reached = allocateUTF8(finalUrl || '');
      Module._zs_http_done(id, failure, status, body, size, text, reached);
      if (body) _free(body);
      _free(text);
      _free(reached);
    };
    var headers = new Headers();
    var list = JSON.parse(UTF8ToString(headersJson));
    list.forEach(function (h) { headers.append(h[0], h[1]); });
    fetch(UTF8ToString(url), { headers: headers, signal: abort.signal, redirect: list.length ? 'manual' : 'follow',
      credentials: 'omit', cache: 'no-store', referrerPolicy: 'no-referrer' }).then(function (response) {
      if (response.type === 'opaqueredirect') {
        done(1, 0, null, 'redirected, and a request with headers is not sent on where each hop cannot be checked');
        return;
      }
      var reached = response.redirected ? response.url : '';
      var reader = response.body.getReader();
      var parts = [];
      var total = 0;
      var pump = function () {
        return reader.read().then(function (chunk) {
          if (chunk.done) {
            var all = new Uint8Array(total);
            var at = 0;
            parts.forEach(function (p) { all.set(p, at); at += p.length; });
            done(0, response.status, all, '', reached);
            return;
          }
          total += chunk.value.length;
          if (total > maxBytes) {
            abort.abort('too large');
            done(6, 0, null, 'the body grew past ' + maxBytes + ' bytes');
            return;
          }
          parts.push(chunk.value);
          return pump();
        });
      };
      return pump();
    }).catch(function (e) {
      var timedOut = abort.signal.aborted && abort.signal.reason === 'timeout';
      if (abort.signal.aborted && abort.signal.reason === 'too large') return;
      done(timedOut ? 4 : 8, 0, null, String(e && e.message || e));
    });
  },

  // Sound through Web Audio. Each clip is decoded by the browser as it is loaded (an offline
  // context needs no touch); the context that plays is made at the first sound after the player
  // has touched the page (browsers let a page sound only then: a sound before is not heard), so a
  // game with its sound off never makes one. Resting suspends it, which stops its audio thread.
  $zsAudio: { context: null, buffers: {}, playing: {} },
  zs_audio_available: function () {
    return typeof AudioContext !== 'undefined' ? 1 : 0;
  },
  zs_audio_keep__deps: ['$zsAudio'],
  zs_audio_keep: function (clip, bytes, size) {
    var copy = HEAPU8.slice(bytes, bytes + size).buffer;
    var decoder = typeof OfflineAudioContext !== 'undefined' ? new OfflineAudioContext(1, 1, 44100) : null;
    zsAudio.buffers[clip] = null;
    if (!decoder) return;
    decoder.decodeAudioData(copy).then(function (buffer) {
      if (clip in zsAudio.buffers) zsAudio.buffers[clip] = buffer;
    }).catch(function (e) { console.warn('a sound cannot be decoded: ' + e); });
  },
  zs_audio_forget__deps: ['$zsAudio'],
  zs_audio_forget: function (clip) {
    delete zsAudio.buffers[clip];
  },
  zs_audio_stop__deps: ['$zsAudio'],
  zs_audio_stop: function (source) {
    var sounding = zsAudio.playing[source];
    if (!sounding) return;
    delete zsAudio.playing[source];
    try { sounding.node.stop(); } catch (e) { /* never started */ }
  },
  zs_audio_play__deps: ['$zsAudio', 'zs_audio_stop'],
  zs_audio_play: function (source, clip, loop, volume) {
    _zs_audio_stop(source);
    var buffer = zsAudio.buffers[clip];
    if (!buffer) return;
    if (!zsAudio.context) {
      if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
      zsAudio.context = new AudioContext();
    }
    var context = zsAudio.context;
    if (context.state !== 'running') context.resume().catch(function () {});
    var node = context.createBufferSource();
    node.buffer = buffer;
    node.loop = loop !== 0;
    var gain = context.createGain();
    gain.gain.value = volume;
    node.connect(gain);
    gain.connect(context.destination);
    var sounding = { node: node, gain: gain };
    zsAudio.playing[source] = sounding;
    node.onended = function () {
      if (zsAudio.playing[source] === sounding) delete zsAudio.playing[source];
    };
    node.start();
  },
  zs_audio_volume__deps: ['$zsAudio'],
  zs_audio_volume: function (source, volume) {
    var sounding = zsAudio.playing[source];
    if (sounding) sounding.gain.gain.value = volume;
  },
  zs_audio_playing__deps: ['$zsAudio'],
  zs_audio_playing: function (source) {
    return zsAudio.playing[source] ? 1 : 0;
  },
  // 1 when the sound rests (nothing plays, the context is suspended); 0 while a sound plays.
  zs_audio_rest__deps: ['$zsAudio'],
  zs_audio_rest: function () {
    if (Object.keys(zsAudio.playing).length > 0) return 0;
    if (zsAudio.context && zsAudio.context.state === 'running') zsAudio.context.suspend().catch(function () {});
    return 1;
  },

  // The page's events that the game needs: hidden or shown, the back button, storage persistence.
  zs_install_page_hooks: function () {
    Module.zsRunning = true;
    // Set after the window is made: SDL takes a canvas sized by the page for one it must follow.
    Module.canvas.style.setProperty('width', '100%', 'important');
    Module.canvas.style.setProperty('height', '100%', 'important');
    var keep = function () { if (Module.zsKeepFiles) Module.zsKeepFiles(); };
    var hidden = function () {
      Module._zs_page_hidden(document.visibilityState === 'hidden' ? 1 : 0);
      if (document.visibilityState === 'hidden') keep();
    };
    document.addEventListener('visibilitychange', hidden);
    window.addEventListener('pagehide', function () { Module._zs_page_hidden(1); keep(); });
    // The device identifier and the schedule are written as the game starts.
    keep();
    window.addEventListener('pageshow', function () { Module._zs_page_hidden(document.visibilityState === 'hidden' ? 1 : 0); });
    // One history entry of our own: the back button takes it and becomes the game's back key.
    if (!history.state || !history.state.zeltoSudoku) history.pushState({ zeltoSudoku: true }, '');
    window.addEventListener('popstate', function () {
      if (Module.zsLeaving) return;
      history.pushState({ zeltoSudoku: true }, '');
      Module._zs_back();
    });
    window.addEventListener('resize', function () { Module._zs_viewport_changed(); });
    // Fingers, measured on the canvas by the page and handed to the game as SDL finger events.
    var canvas = Module.canvas;
    var finger = function (phase) {
      return function (e) {
        var box = canvas.getBoundingClientRect();
        for (var i = 0; i < e.changedTouches.length; i++) {
          var t = e.changedTouches[i];
          Module._zs_touch(phase, t.identifier, (t.clientX - box.left) / box.width, (t.clientY - box.top) / box.height);
        }
        e.preventDefault();
      };
    };
    canvas.addEventListener('touchstart', finger(0), { passive: false });
    canvas.addEventListener('touchmove', finger(1), { passive: false });
    canvas.addEventListener('touchend', finger(2), { passive: false });
    canvas.addEventListener('touchcancel', finger(2), { passive: false });
    if (navigator.storage && navigator.storage.persist) {
      navigator.storage.persist().then(function (granted) { Module.zsPersisted = granted; }).catch(function () {});
    }
  },
  // The game asked to quit: a browser tab is not closed by its page, so the page goes back.
  zs_leave_page: function () {
    Module.zsLeaving = true;
    history.go(-2);
  },
  // The theme's background around the canvas and in the browser's bar; kept for the next start,
  // whose page takes it before the game has loaded (index.html).
  zs_page_colour: function (red, green, blue) {
    var colour = '#' + ((1 << 24) | (red << 16) | (green << 8) | blue).toString(16).slice(1);
    document.documentElement.style.background = colour;
    document.body.style.background = colour;
    document.querySelectorAll('meta[name="theme-color"]').forEach(function (meta) {
      meta.setAttribute('content', colour);
    });
    try {
      localStorage.setItem('zelto-sudoku-page-colour', colour);
    } catch (e) {
      // the next start shows the default colours until the game draws
    }
  },
  // The late CJK font (late_cjk_font.cpp): fetched, then copied into the buffer the game gives.
  // Module.zsCjkFont tells how it went ('came' or 'failed: why').
  zs_fetch_font: function (address) {
    var url = UTF8ToString(address);
    fetch(url).then(function (response) {
      if (!response.ok) throw new Error('HTTP ' + response.status + ' for ' + url);
      return response.arrayBuffer();
    }).then(function (buffer) {
      var bytes = new Uint8Array(buffer);
      var at = Module._zs_font_buffer(bytes.length);
      HEAPU8.set(bytes, at);
      Module.zsCjkFont = 'came';
      Module._zs_font_arrived(1, 0);
    }).catch(function (e) {
      Module.zsCjkFont = 'failed: ' + String(e && e.message || e);
      var why = allocateUTF8(String(e && e.message || e));
      Module._zs_font_arrived(0, why);
      _free(why);
    });
  },
  // Asked before SDL makes its WebGL context (through emscripten's EGL).
  zs_keep_drawing_buffer__deps: ['$EGL'],
  zs_keep_drawing_buffer: function () {
    EGL.contextAttributes.preserveDrawingBuffer = true;
  },
  zs_viewport_css_size: function (width, height) {
    var canvas = Module.canvas;
    var box = canvas.parentElement.getBoundingClientRect();
    HEAP32[width >> 2] = Math.max(1, Math.round(box.width));
    HEAP32[height >> 2] = Math.max(1, Math.round(box.height));
  },
});
