// The page's side of running ahead of time (ahead_run.hpp): copies of the
// program's memory, and the sounds scheduled ahead on the audio clock.
mergeInto(LibraryManager.library, {
  $vntAhead__deps: ['$vnt'],
  $vntAhead: {
    // Kept copies by slot: {bytes, low, high, top}.
    kept: [],
    // Sounds scheduled ahead, by their frame's moment, their place among
    // the frame's sounds and their index: {source, at, when}, in the order
    // they were scheduled (which is the order of their frames).
    // (Made at the first use: a library's values are written out as source.)
    scheduledMap: null,
    scheduled: function () {
      if (!vntAhead.scheduledMap) vntAhead.scheduledMap = new Map();
      return vntAhead.scheduledMap;
    },
    keyOf: function (index, atMillis, ordinal) {
      return atMillis.toFixed(3) + '/' + ordinal + '/' + index;
    },
    // How far the audio clock may have slipped against the page's before
    // the sounds scheduled ahead are taken back: a frozen audio clock slips
    // by seconds; a loaded machine's audio falls behind by a few render
    // quanta and catches up, which taking back would only make worse (the
    // same half second after which a late sound is skipped).
    holdsWithinSeconds: 0.5,
    // Not started yet: its moment on the audio clock is still to come.
    waiting: function (entry) {
      return entry.when > vnt.audio.currentTime + 0.002;
    },
  },

  // Keeps the program's memory below the stack and between the stack and
  // the heap's top under `slot`.
  vnt_checkpoint_keep__deps: ['$vntAhead'],
  vnt_checkpoint_keep: function (slot, low, high, top) {
    var size = low + (top - high);
    var kept = vntAhead.kept[slot];
    if (!kept || kept.bytes.length < size) {
      kept = vntAhead.kept[slot] = {bytes: new Uint8Array(Math.ceil(size * 1.25))};
    }
    kept.bytes.set(HEAPU8.subarray(0, low), 0);
    kept.bytes.set(HEAPU8.subarray(high, top), low);
    kept.low = low;
    kept.high = high;
    kept.top = top;
    if (slot === 0) vntAhead.runStarted = performance.now();
  },
  vnt_checkpoint_restore__deps: ['$vntAhead'],
  vnt_checkpoint_restore: function (slot) {
    var kept = vntAhead.kept[slot];
    HEAPU8.set(kept.bytes.subarray(0, kept.low), 0);
    HEAPU8.set(kept.bytes.subarray(kept.low, kept.low + (kept.top - kept.high)), kept.high);
    if (slot === 0) {
      // Each run ahead, for the figures: how long it held the page, and the
      // bytes of the copies kept.
      var runs = Module.vantoraAheadRuns = Module.vantoraAheadRuns || [];
      runs.push({millis: performance.now() - vntAhead.runStarted,
                 keptBytes: vntAhead.kept.reduce(function (sum, k) { return sum + k.bytes.length; }, 0)});
      if (runs.length > 50) runs.shift();
    }
  },

  vnt_sound_ahead_has__deps: ['$vntAhead'],
  vnt_sound_ahead_has: function (index, atMillis, ordinal) {
    return vntAhead.scheduled().size > 0 &&
           vntAhead.scheduled().has(vntAhead.keyOf(index, atMillis, ordinal)) ? 1 : 0;
  },

  // 0 when a sound scheduled ahead and not started yet would no longer be
  // heard at its frame's moment: the audio clock stood still (a browser that
  // froze the page and its audio) or the audio does not run.
  vnt_ahead_holds__deps: ['$vntAhead'],
  vnt_ahead_holds: function () {
    if (vntAhead.scheduled().size === 0) return 1;
    if (!vnt.audio || vnt.audio.state !== 'running') return 0;
    for (var entry of vntAhead.scheduled().values()) {
      if (!vntAhead.waiting(entry)) continue;
      // (Not clamped to the context's clock: a sound due in a few
      // milliseconds whose mapping moved by as much still holds.)
      var when = vnt.contextTimeAt(entry.at);
      return Math.abs(when - entry.when) < vntAhead.holdsWithinSeconds ? 1 : 0;
    }
    return 1;
  },

  // Takes back the sounds of frames after `afterMillis` that have not started.
  vnt_ahead_take_back__deps: ['$vntAhead'],
  vnt_ahead_take_back: function (afterMillis) {
    vntAhead.scheduled().forEach(function (entry, key) {
      if (entry.at <= afterMillis) return;
      if (vnt.audio && vntAhead.waiting(entry)) {
        try { entry.source.stop(); } catch (e) {}
        if (entry.source.vantoraStarted) entry.source.vantoraStarted.stopped = performance.now();
        entry.source.disconnect();
        vntAhead.scheduled().delete(key);
      }
    });
  },

  // The frames through `throughMillis` have run for real.
  vnt_ahead_forget__deps: ['$vntAhead'],
  vnt_ahead_forget: function (throughMillis) {
    vntAhead.scheduled().forEach(function (entry, key) {
      if (entry.at <= throughMillis) vntAhead.scheduled().delete(key);
    });
  },
});
