// The browser's side of the web backend: the few calls into the page's APIs
// that C++ cannot make itself. Canvas 2D drawing, the pictures (SVG images
// the page loads while the app runs), Web Audio buffers and playback on the
// audio clock, the Screen Wake Lock, links, the pointer, the
// browser's back (the History API), fullscreen and leaving the page. The
// tables of pictures and sounds and their loading are Module.vantoraAssets
// (page/loader.js).
mergeInto(LibraryManager.library, {
  $vnt: {
    canvas: null,
    ctx: null,
    audio: null,    // the AudioContext (makeAudio), resumed at the first touch
    output: null,   // the limiter every sound goes through
    master: null,   // the master volume's gain, into the limiter
    buses: [],      // the voice's and the cues' gains, into the master (vnt_sound_play's bus)
    volumes: [1, 1, 1],  // master, voice, cues as the app set them last
    // How long a new volume takes to be reached: about one buffer of the
    // desktop's mixer, so that a change while a sound plays does not click.
    volumeGlideSeconds: 0.012,
    buffers: [],    // decoded sounds by index
    pictures: [],   // Module.vantoraAssets.pictures
    wakeLock: null,
    wantAwake: false,
    entriesBefore: 0,  // entries of the tab's history before the app's own two
    ended: false,
    color: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + (a / 255) + ')'; },
    // The context's time at which a sound started is heard at `atMillis`
    // (performance.now()), or 0 (at once) when that moment cannot be met.
    // The output timestamp says which moment of the context's clock is being
    // heard at which moment of the page's; where it cannot be trusted (a
    // context not running has none; one engine's runs at twice the page's
    // speed), the context's clock now, less the latencies between its
    // rendering and the ear, stands in.
    contextTimeOf: function (atMillis) {
      var when = vnt.contextTimeAt(atMillis);
      return when > vnt.audio.currentTime ? when : 0;
    },
    // The same, whether or not that moment has passed.
    contextTimeAt: function (atMillis) {
      var audio = vnt.audio;
      var now = performance.now();
      var stamp = vnt.trustedStamp(now);
      vnt.mappedBy = stamp ? 'stamp' : 'clock';
      return stamp
        ? stamp.contextTime + (atMillis - stamp.performanceTime) / 1000
        : audio.currentTime + (atMillis - now) / 1000 - vnt.latencySeconds();
    },
    latencySeconds: function () {
      var sane = function (s) { return s > 0 && s < 0.5 ? s : 0; };
      return sane(vnt.audio.outputLatency) + sane(vnt.audio.baseLatency);
    },
    // The output timestamp, when it agrees with the page's clock: its moment
    // lies in the last half second, and over each second its two clocks
    // have kept pace within 50 ms. A timestamp that fails either is not used
    // until a later second agrees again.
    stampCheck: null,  // {contextTime, performanceTime, agreed} of the last check
    trustedStamp: function (now) {
      var audio = vnt.audio;
      if (!audio.getOutputTimestamp || audio.state !== 'running') return null;
      var stamp = audio.getOutputTimestamp();
      var lag = now - stamp.performanceTime;
      if (!(stamp.performanceTime > 0) || lag < -5 || lag > 500) {
        vnt.stampCheck = null;
        return null;
      }
      var last = vnt.stampCheck;
      if (!last) {
        vnt.stampCheck = last = {contextTime: stamp.contextTime,
                                 performanceTime: stamp.performanceTime, agreed: true};
      }
      var span = stamp.performanceTime - last.performanceTime;
      if (span >= 1000) {
        var slip = Math.abs(span - (stamp.contextTime - last.contextTime) * 1000);
        vnt.stampCheck = {contextTime: stamp.contextTime, performanceTime: stamp.performanceTime,
                          agreed: slip <= 50 * span / 1000};
      }
      return vnt.stampCheck.agreed ? stamp : null;
    },
    // The sounds started lately, oldest first, for tests and the curious
    // (Module.vantoraSoundsStarted): the performance.now() of the call
    // (`at`), its `when` (0: at once, else on the context's clock), the
    // context's state, time and latencies then, whether the page was shown,
    // the sound's name, its frame's moment (`frameAt`), whether it was
    // scheduled ahead, and `stopped` (performance.now()) once it was taken
    // back before it began.
    started: [],
    noteStarted: function (source, when) {
      var audio = vnt.audio;
      var entry = {at: performance.now(), when: when, state: audio.state,
                   contextTime: audio.currentTime, outputLatency: audio.outputLatency || 0,
                   baseLatency: audio.baseLatency || 0, visibility: document.visibilityState,
                   seconds: source.buffer.duration, name: source.vantoraSound.name,
                   frameAt: source.vantoraSound.frameAt, ahead: source.vantoraSound.ahead,
                   mappedBy: vnt.mappedBy};
      source.vantoraStarted = entry;
      vnt.started.push(entry);
      if (vnt.started.length > 4000) vnt.started.splice(0, 1000);
    },
    // The tab's history stands on the app's guard entry.
    onGuard: function () {
      var state = window.history.state;
      return !!state && state.vantora === 'guard';
    },
    showClosed: function () {
      vnt.canvas.hidden = true;
      var mirror = document.getElementById('vantora-access');
      if (mirror) mirror.hidden = true;
      var closed = document.getElementById('closed');
      if (closed) closed.hidden = false;
    },
    // The AudioContext, made once: after start-up (making it can hold the
    // page up for tens of milliseconds), or at the first touch or key when
    // that comes first.
    makeAudio: function () {
      if (vnt.audio) return;
      var AudioContextClass = window.AudioContext || window.webkitAudioContext;
      if (!AudioContextClass) return;
      vnt.mixWithOtherAudio();
      vnt.audio = new AudioContextClass({latencyHint: 'interactive'});
      // A limiter: the mix of many sounds at once is held under full scale.
      var limiter = vnt.audio.createDynamicsCompressor();
      limiter.threshold.value = -1;
      limiter.knee.value = 0;
      limiter.ratio.value = 20;
      limiter.attack.value = 0.001;
      limiter.release.value = 0.1;
      limiter.connect(vnt.audio.destination);
      vnt.output = limiter;
      vnt.master = vnt.audio.createGain();
      vnt.master.connect(limiter);
      vnt.buses = [vnt.audio.createGain(), vnt.audio.createGain()];
      vnt.buses.forEach(function (bus) { bus.connect(vnt.master); });
      vnt.applyVolumes(true);
      var audio = vnt.audio;
      audio.addEventListener('statechange', function () {
        if (audio.state === 'running') {
          vnt.wakingSince = 0;
          vnt.wakeGaveUp = false;
        }
      });
    },
    // The volumes onto the gains: at once (`now`: no sound plays yet), or
    // in a short straight glide from where they stand.
    applyVolumes: function (now) {
      if (!vnt.master) return;
      var at = vnt.audio.currentTime;
      [vnt.master, vnt.buses[0], vnt.buses[1]].forEach(function (node, i) {
        var gain = node.gain;
        gain.cancelScheduledValues(at);
        if (now) {
          gain.value = vnt.volumes[i];
          return;
        }
        gain.setValueAtTime(gain.value, at);
        gain.linearRampToValueAtTime(vnt.volumes[i], at + vnt.volumeGlideSeconds);
      });
    },
    // Where the browser lets a page say how its sound meets other audio
    // (the Audio Session API: Safari), the app's calls and cues play over
    // the user's music, mixed with it, pausing and ducking nothing.
    mixWithOtherAudio: function () {
      var session = navigator.audioSession;
      if (session && session.type !== 'ambient') {
        try { session.type = 'ambient'; } catch (e) {}
      }
    },
    // A touch or a key asks the context to run. One that is not running
    // yet takes a while to start (over a second in one engine); the page's
    // frames wait for it from that moment (wakingSince, performance.now()),
    // so that the round a tap starts begins with its sounds, not a second
    // before them. A context that has not run within wakeMillis is not
    // waited for again until it has run.
    wakingSince: 0,
    wakeGaveUp: false,
    wakeMillis: 2500,
    onTouchOrKey: function () {
      vnt.makeAudio();
      var audio = vnt.audio;
      if (vnt.wantAwake && vnt.keptOn === 'none') vnt.playKeepAwake(true);
      if (!audio || audio.state === 'running') return;
      if (!vnt.wakingSince && !vnt.wakeGaveUp && document.visibilityState === 'visible')
        vnt.wakingSince = performance.now();
      audio.resume().catch(function () {});
    },
    // The screen is kept on while the app is shown: by the Screen Wake Lock;
    // where the browser has none or refuses it, by a small silent video
    // playing in a loop (a phone does not darken the screen over a playing
    // video); where that cannot play either, even after a touch, the app
    // says once that the screen may go dark. keptOn: 'wake-lock', 'video',
    // 'none', or '' while nothing is asked or the page is hidden.
    keptOn: '',
    keepAwakeVideo: null,
    saidScreenMaySleep: false,
    takeWakeLock: function () {
      if (!vnt.wantAwake) return;
      if (document.visibilityState !== 'visible') {
        if (vnt.keptOn === 'video') vnt.keepAwakeVideo.pause();
        vnt.keptOn = '';
        return;
      }
      if (vnt.wakeLock) return;
      if (!navigator.wakeLock) {
        vnt.playKeepAwake(false);
        return;
      }
      navigator.wakeLock.request('screen').then(function (lock) {
        vnt.wakeLock = lock;
        vnt.keptOn = 'wake-lock';
        if (vnt.keepAwakeVideo) vnt.keepAwakeVideo.pause();
        lock.addEventListener('release', function () {
          vnt.wakeLock = null;
          if (vnt.keptOn === 'wake-lock') vnt.keptOn = '';
        });
      }).catch(function () { vnt.playKeepAwake(false); });
    },
    // `touched`: called from a touch or a key, which lets a page play a
    // video that it could not before (an iPhone in low-power mode).
    playKeepAwake: function (touched) {
      var video = vnt.keepAwakeVideo;
      if (!video) {
        video = vnt.keepAwakeVideo = document.createElement('video');
        video.muted = true;
        video.loop = true;
        video.playsInline = true;
        ['muted', 'playsinline', 'disableremoteplayback'].forEach(function (name) {
          video.setAttribute(name, '');
        });
        video.setAttribute('aria-hidden', 'true');
        video.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0.01;' +
                              'pointer-events:none';
        [['keep-awake.mp4', 'video/mp4'], ['keep-awake.webm', 'video/webm']].forEach(function (file) {
          var source = document.createElement('source');
          source.src = file[0];
          source.type = file[1];
          video.appendChild(source);
        });
        document.body.appendChild(video);
      }
      var playing = video.play();
      if (!playing || !playing.then) playing = Promise.resolve();
      playing.then(function () {
        if (!vnt.wakeLock && document.visibilityState === 'visible') vnt.keptOn = 'video';
      }, function () {
        if (vnt.wakeLock || document.visibilityState !== 'visible') return;
        vnt.keptOn = 'none';
        if (touched && !vnt.saidScreenMaySleep) {
          vnt.saidScreenMaySleep = true;
          Module._vnt_screen_may_sleep();
        }
      });
    },
  },

  vnt_start__deps: ['$vnt'],
  vnt_start: function () {
    vnt.canvas = Module.canvas;
    vnt.ctx = vnt.canvas.getContext('2d', {alpha: false});
    var assets = Module.vantoraAssets;
    vnt.pictures = assets.pictures;
    assets.onSound = function (index) { Module._vnt_sound_arrived(index); };
    Module.vantoraTexts = [];
    Module.vantoraSoundsStarted = function () { return vnt.started.slice(); };
    Module.vantoraScreenKeptOn = function () { return vnt.keptOn; };
    // The first touch or key lets the page make sound (browsers keep an
    // AudioContext suspended until then).
    ['pointerdown', 'keydown', 'touchend'].forEach(function (type) {
      window.addEventListener(type, vnt.onTouchOrKey, {capture: true});
    });
    document.addEventListener('visibilitychange', vnt.takeWakeLock);
    // A page the browser froze (in the background) runs at once when it
    // resumes, not at its timer's next call, which may come a second later.
    document.addEventListener('resume', function () { Module._vnt_resumed(); });
  },

  // The canvas sized to the window in device pixels; its size is returned
  // through w and h.
  vnt_fit_canvas__deps: ['$vnt'],
  vnt_fit_canvas: function (w, h) {
    var ratio = window.devicePixelRatio || 1;
    var width = Math.max(1, Math.round(window.innerWidth * ratio));
    var height = Math.max(1, Math.round(window.innerHeight * ratio));
    if (vnt.canvas.width !== width) vnt.canvas.width = width;
    if (vnt.canvas.height !== height) vnt.canvas.height = height;
    HEAP32[w >> 2] = width;
    HEAP32[h >> 2] = height;
  },

  vnt_clear__deps: ['$vnt'],
  vnt_clear: function (r, g, b) {
    Module.vantoraTexts = [];
    vnt.ctx.fillStyle = vnt.color(r, g, b, 255);
    vnt.ctx.fillRect(0, 0, vnt.canvas.width, vnt.canvas.height);
  },

  vnt_fill_rect__deps: ['$vnt'],
  vnt_fill_rect: function (x, y, w, h, r, g, b, a) {
    vnt.ctx.fillStyle = vnt.color(r, g, b, a);
    vnt.ctx.fillRect(x, y, w, h);
  },

  // One pixel wide, inside the rectangle's edges.
  vnt_outline_rect__deps: ['$vnt'],
  vnt_outline_rect: function (x, y, w, h, r, g, b, a) {
    vnt.ctx.strokeStyle = vnt.color(r, g, b, a);
    vnt.ctx.lineWidth = 1;
    vnt.ctx.strokeRect(x + 0.5, y + 0.5, Math.max(0, w - 1), Math.max(0, h - 1));
  },

  // The picture's index, or -1 when the page has none by that name. Its size
  // and frames are known before it is loaded (files.js).
  vnt_picture_find__deps: ['$vnt'],
  vnt_picture_find: function (name) {
    name = UTF8ToString(name);
    for (var i = 0; i < vnt.pictures.length; ++i) if (vnt.pictures[i].name === name) return i;
    return -1;
  },
  vnt_picture_width__deps: ['$vnt'],
  vnt_picture_width: function (index) { return vnt.pictures[index].w; },
  vnt_picture_height__deps: ['$vnt'],
  vnt_picture_height: function (index) { return vnt.pictures[index].h; },
  vnt_picture_frames__deps: ['$vnt'],
  vnt_picture_frames: function (index) { return vnt.pictures[index].files.length; },

  // The browser draws the SVG itself at the size it lands on, so it is sharp.
  // A frame of a picture not loaded yet draws nothing (and the picture's
  // next arrival is counted).
  vnt_draw_picture__deps: ['$vnt'],
  vnt_draw_picture: function (index, frame, x, y, w, h) {
    var picture = vnt.pictures[index];
    var image = picture.frames[frame];
    if (image && image.vantoraLoaded) vnt.ctx.drawImage(image, x, y, w, h);
    else picture.missed = true;
  },

  // How many fonts, and pictures that a frame lacked, have arrived so far.
  vnt_assets_arrived: function () { return Module.vantoraAssets.arrivals; },
  // A few more files on their way.
  vnt_load_ahead: function () { Module.vantoraAssets.loadAhead(); },

  // The font for the next measuring and drawing, and its line metrics.
  vnt_set_font__deps: ['$vnt'],
  vnt_set_font: function (bold, pixels) {
    vnt.ctx.font = (bold ? 'bold ' : '') + pixels + 'px VantoraSans, sans-serif';
    vnt.ctx.textBaseline = 'alphabetic';
    vnt.ctx.textAlign = 'left';
  },
  vnt_font_ascent__deps: ['$vnt'],
  vnt_font_ascent: function () {
    var m = vnt.ctx.measureText('Hg');
    return m.fontBoundingBoxAscent !== undefined ? m.fontBoundingBoxAscent : m.actualBoundingBoxAscent;
  },
  vnt_font_descent__deps: ['$vnt'],
  vnt_font_descent: function () {
    var m = vnt.ctx.measureText('Hg');
    return m.fontBoundingBoxDescent !== undefined ? m.fontBoundingBoxDescent : m.actualBoundingBoxDescent;
  },
  vnt_text_width__deps: ['$vnt'],
  vnt_text_width: function (text, length) {
    return vnt.ctx.measureText(UTF8ToString(text, length)).width;
  },
  vnt_fill_text__deps: ['$vnt'],
  vnt_fill_text: function (text, length, x, baseline) {
    var shown = UTF8ToString(text, length);
    vnt.ctx.fillStyle = '#ffffff';
    vnt.ctx.fillText(shown, x, baseline);
    Module.vantoraTexts.push({text: shown, x: x, y: baseline});
  },

  // Sounds: the page fetches the .ogg files; C++ decodes them.
  vnt_sound_count: function () { return Module.vantoraAssets.sounds.length; },
  vnt_sound_name: function (index, out, size) {
    stringToUTF8(Module.vantoraAssets.sounds[index].name, out, size);
  },
  // 0: its bytes are not here yet; 1: they are; 2: taken, or never to come;
  // 3: decoded, its buffer made.
  vnt_sound_state__deps: ['$vnt'],
  vnt_sound_state: function (index) {
    if (vnt.buffers[index]) return 3;
    var state = Module.vantoraAssets.sounds[index].state;
    return state === 'here' ? 1 : state === 'taken' || state === 'failed' ? 2 : 0;
  },
  // Fetches the sound now, ahead of its turn.
  vnt_sound_fetch: function (index) { Module.vantoraAssets.fetchSound(index); },
  vnt_sound_size: function (index) {
    var bytes = Module.vantoraAssets.sounds[index].bytes;
    return bytes ? bytes.byteLength : 0;
  },
  // Copies the file's bytes into the module's memory and lets them go.
  vnt_sound_take_bytes: function (index, out) {
    var sound = Module.vantoraAssets.sounds[index];
    HEAPU8.set(new Uint8Array(sound.bytes), out);
    sound.bytes = null;
    sound.state = 'taken';
  },
  // Interleaved 16-bit samples become the sound's AudioBuffer (made without
  // a context where the browser can).
  vnt_sound_store__deps: ['$vnt'],
  vnt_sound_store: function (index, samples, frames, channels, rate) {
    if (frames <= 0) return;
    var buffer;
    try {
      buffer = new AudioBuffer({length: frames, numberOfChannels: channels, sampleRate: rate});
    } catch (e) {
      vnt.makeAudio();
      if (!vnt.audio) return;
      buffer = vnt.audio.createBuffer(channels, frames, rate);
    }
    var pcm = HEAP16.subarray(samples >> 1, (samples >> 1) + frames * channels);
    for (var c = 0; c < channels; ++c) {
      var data = buffer.getChannelData(c);
      for (var i = 0; i < frames; ++i) data[i] = pcm[i * channels + c] / 32768;
    }
    vnt.buffers[index] = buffer;
  },
  // Starts the sound so that it is heard at `atMillis` (performance.now()),
  // the time of the frame that asked for it: at once when that has passed,
  // else on the audio clock. A sound asked for `ahead` of time is remembered
  // by its frame's moment and its place among the frame's sounds
  // (web_ahead_library.js). The node carries its name and that time, read
  // by tests.
  vnt_sound_play__deps: ['$vnt', '$vntAhead'],
  vnt_sound_play: function (index, atMillis, ordinal, ahead, bus) {
    var buffer = vnt.buffers[index];
    if (!vnt.audio || !buffer) return;
    var when = vnt.contextTimeOf(atMillis);
    if (ahead && when === 0) return;  // its moment has come: the real frame plays it
    var source = vnt.audio.createBufferSource();
    source.buffer = buffer;
    source.connect(vnt.buses[bus] || vnt.output);
    source.vantoraSound = {name: Module.vantoraAssets.sounds[index].name, frameAt: atMillis,
                           ahead: !!ahead, bus: bus === 0 ? 'voice' : 'cues'};
    vnt.noteStarted(source, when);
    source.start(when);
    if (ahead) {
      vntAhead.scheduled().set(vntAhead.keyOf(index, atMillis, ordinal),
                             {source: source, at: atMillis, when: when});
    }
  },
  vnt_set_volumes__deps: ['$vnt'],
  vnt_set_volumes: function (master, voice, cues) {
    vnt.volumes = [master, voice, cues];
    vnt.applyVolumes(false);
  },
  vnt_make_audio__deps: ['$vnt'],
  vnt_make_audio: function () { vnt.makeAudio(); },
  // The moment since which the page waits for its context to run; 0 when it
  // does not wait.
  vnt_audio_waking__deps: ['$vnt'],
  vnt_audio_waking: function () {
    if (!vnt.wakingSince) return 0;
    if (vnt.audio.state === 'running' || document.visibilityState !== 'visible') {
      vnt.wakingSince = 0;
    } else if (performance.now() - vnt.wakingSince > vnt.wakeMillis) {
      vnt.wakingSince = 0;
      vnt.wakeGaveUp = true;
    }
    return vnt.wakingSince;
  },
  vnt_audio_running__deps: ['$vnt'],
  vnt_audio_running: function () { return vnt.audio && vnt.audio.state === 'running' ? 1 : 0; },

  vnt_keep_awake__deps: ['$vnt'],
  vnt_keep_awake: function () {
    vnt.wantAwake = true;
    vnt.takeWakeLock();
  },

  vnt_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  // The browser's back (a phone's back gesture) is the app's back key: the
  // app keeps an entry of its own on top of the page's in the tab's history
  // (the guard), so that back never leaves the page; each back lands on the
  // page's entry, puts the guard back and tells the app. The guard is put on
  // at the user's first touch or key, not before: a browser's back skips an
  // entry the user never used (Firefox), or one that a page added before it
  // was used (Chrome), so the page's own entry must have seen the user's
  // hand first. Until then back leaves the page, as it does any page not yet
  // used. A reloaded page finds its entries already there.
  vnt_listen_back__deps: ['$vnt'],
  vnt_listen_back: function () {
    var state = window.history.state;
    var ours = state && typeof state === 'object' ? state.vantora : undefined;
    vnt.entriesBefore = ours ? state.before : window.history.length - 1;
    if (!ours) window.history.replaceState({vantora: 'page', before: vnt.entriesBefore}, '');
    // Puts the guard on; false when it is on already or the app has ended.
    var pushGuard = function () {
      if (vnt.ended || vnt.onGuard()) return false;
      window.history.pushState({vantora: 'guard', before: vnt.entriesBefore}, '');
      return true;
    };
    var firstUse = ['pointerup', 'click', 'keydown'];
    var firstUsed = function () {
      firstUse.forEach(function (type) { window.removeEventListener(type, firstUsed, true); });
      pushGuard();
    };
    if (ours !== 'guard') {
      firstUse.forEach(function (type) { window.addEventListener(type, firstUsed, true); });
    }
    window.addEventListener('popstate', function () {
      if (pushGuard()) Module._vnt_back();
    });
    // A page the browser kept after the app had ended is no app any more.
    window.addEventListener('pageshow', function (e) {
      if (e.persisted && vnt.ended) window.location.reload();
    });
  },

  // The app has ended (yes to the exit question). An installed app's window
  // closes. A tab goes back past the app's entries to the page the user
  // came from; a tab opened on the app has none, and its window is asked to
  // close. Where the page is still there a moment later (a browser keeps a
  // tab it did not open by script), it says that the app has closed.
  vnt_leave__deps: ['$vnt'],
  vnt_leave: function () {
    vnt.ended = true;
    Module.vantoraAssets.leaving = true;
    var standalone = (window.matchMedia && window.matchMedia('(display-mode: standalone)').matches) ||
                     window.navigator.standalone === true;
    var ours = vnt.onGuard() ? 2 : 1;  // the app's entries
    if (!standalone && vnt.entriesBefore > 0) window.history.go(-ours);
    else window.close();
    setTimeout(vnt.showClosed, 500);
  },

  // F11: the page fills the screen, or stops filling it.
  vnt_toggle_fullscreen: function () {
    var root = document.documentElement;
    var shown = document.fullscreenElement || document.webkitFullscreenElement;
    var done = function () {};
    if (shown) {
      if (document.exitFullscreen) document.exitFullscreen().catch(done);
      else if (document.webkitExitFullscreen) document.webkitExitFullscreen();
    } else if (root.requestFullscreen) {
      root.requestFullscreen().catch(done);
    } else if (root.webkitRequestFullscreen) {
      root.webkitRequestFullscreen();
    }
  },

  vnt_say: function (text) {
    console.warn(UTF8ToString(text));
  },

  // Pointer Events on the canvas, in canvas pixels: the mouse, a pen, or the
  // first finger down until it lifts. kind: 0 down, 1 move, 2 up.
  vnt_listen_pointer__deps: ['$vnt'],
  vnt_listen_pointer: function () {
    var canvas = vnt.canvas;
    var active = null;
    function send(kind, e) {
      var rect = canvas.getBoundingClientRect();
      var x = (e.clientX - rect.left) * canvas.width / Math.max(rect.width, 1);
      var y = (e.clientY - rect.top) * canvas.height / Math.max(rect.height, 1);
      Module._vnt_pointer(kind, x, y);
    }
    canvas.addEventListener('pointerdown', function (e) {
      if (e.pointerType === 'mouse' && e.button !== 0) return;
      if (active !== null) return;
      active = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      send(0, e);
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) {
      if (active === null ? e.pointerType !== 'mouse' : e.pointerId !== active) return;
      send(1, e);
    });
    function lift(e) {
      if (e.pointerId !== active) return;
      active = null;
      send(2, e);
    }
    canvas.addEventListener('pointerup', lift);
    canvas.addEventListener('pointercancel', lift);
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // The wheel in notches of a mouse wheel: most browsers scroll a page
    // 100 pixels a notch, Firefox 3 lines; a trackpad sends fractions. A page
    // counts as 10 notches. With Ctrl held the wheel is the browser's zoom.
    var perNotch = [100, 3, 0.1];
    canvas.addEventListener('wheel', function (e) {
      if (e.ctrlKey) return;
      e.preventDefault();
      if (e.deltaY === 0) return;
      var rect = canvas.getBoundingClientRect();
      var x = (e.clientX - rect.left) * canvas.width / Math.max(rect.width, 1);
      var y = (e.clientY - rect.top) * canvas.height / Math.max(rect.height, 1);
      Module._vnt_wheel(x, y, e.deltaY / (perNotch[e.deltaMode] || perNotch[0]));
    }, {passive: false});
  },
});

// Whether the phone has a back gesture that reaches the page as the
// browser's back: Android's, in its browsers and in an app installed from
// one. An iPhone's or an iPad's installed app has no back at all, and a
// desktop has no gesture for it.
mergeInto(LibraryManager.library, {
  vnt_back_gesture: function () {
    return /\bAndroid\b/i.test(navigator.userAgent) ? 1 : 0;
  },
});

// A short vibration at a cue, where the browser has the Vibration API (and
// lets the page use it: after a touch, while it is shown).
mergeInto(LibraryManager.library, {
  vnt_vibrate: function (milliseconds) {
    if (typeof navigator.vibrate === 'function') navigator.vibrate(milliseconds);
  },
});
