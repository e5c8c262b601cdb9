// Runs before the app (emscripten's --pre-js): the canvas, the program the
// page's head compiles, and the tables of the pictures and sounds the app
// loads while it runs. The app starts at once; the files are fetched a few
// at a time from the moment this script runs, pictures first (loadAhead). A
// picture's frame is drawn from the frame after it arrived, a sound is
// decoded by the app once its bytes are here, and the fonts are in use as
// soon as the browser has them. The list of files is self.vantoraFiles
// (files.js, written by the build). A file that cannot be loaded is said on
// the console and left out; the app runs without it.
Module.canvas = document.getElementById('screen');

// The program the page's head compiled while the scripts loaded.
if (self.vantoraProgram) {
  Module.instantiateWasm = function (imports, receive) {
    self.vantoraProgram.then(function (program) {
      return WebAssembly.instantiate(program, imports).then(function (instance) {
        receive(instance, program);
      });
    }).catch(function (error) { console.error('cannot start the program: ' + error); });
    return {};
  };
}

Module.vantoraAssets = (function () {
  var files = self.vantoraFiles;
  var assets = {
    // {name, w, h, files, frames: [Image] once its files are asked for,
    //  missed: a frame was drawn without its file since the last file
    //  arrived}
    pictures: files.pictures.map(function (entry) {
      return {name: entry.name, w: entry.w, h: entry.h, files: entry.frames,
              frames: entry.frames.map(function () { return null; }), missed: false};
    }),
    // {name, file, state: 'idle' | 'fetching' | 'here' | 'taken' | 'failed', bytes}
    sounds: files.sounds.map(function (entry) {
      return {name: entry.name, file: entry.file, state: 'idle', bytes: null};
    }),
    // Counts what arrived that changes a drawn frame: a font, a picture
    // that a frame was drawn without.
    arrivals: 0,
    // Called with a sound's index when its bytes have arrived (or will not).
    onSound: null,
    // Set when the page is being left.
    leaving: false,
    // Resolves once every picture and sound has arrived or failed: the
    // service worker caches the site only then, so that its fetches never
    // race the page's own for one file (an engine that does not merge the
    // two downloads it twice).
    allArrived: null,
  };
  var toArrive = 0;
  var arrivedAll = null;
  assets.allArrived = new Promise(function (resolve) { arrivedAll = resolve; });
  function settled() {
    if (--toArrive === 0) arrivedAll();
  }
  // The files in the order they are loaded: the pictures' frames (first
  // frames first, in the order of the app's table: the main screen's first),
  // then the sounds by name. Each kind keeps a few files on their way from
  // the moment this script runs, the next asked for as one arrives, so that
  // the main screen's pictures are here before the start-up screen ends; the
  // sounds wait until every picture has been asked for. A picture is decoded
  // on the page's own thread when it arrives, in the start-up screen's
  // frames, which have the time; a sound's bytes cost the page nothing until
  // the app decodes them in a frame's spare time.
  function loader(items, inFlightLimit, load) {
    var next = 0;
    var inFlight = 0;
    var pump = function () {
      for (; next < items.length && inFlight < inFlightLimit; ++next) {
        if (load(items[next], done)) ++inFlight;
      }
    };
    var done = function () {
      --inFlight;
      assets.loadAhead();
    };
    pump.allAsked = function () { return next >= items.length; };
    return pump;
  }
  // A page being left stops its loads; that is no failure to say. (Firefox
  // stops them between beforeunload and pagehide.)
  var leave = function () { assets.leaving = true; };
  window.addEventListener('beforeunload', leave);
  window.addEventListener('pagehide', leave);
  window.addEventListener('pageshow', function (e) { if (e.persisted) assets.leaving = false; });
  function failed(what) {
    if (!assets.leaving) console.error('cannot load the ' + what);
  }

  // The first frame of every picture comes first (a screen shows most
  // pictures in their first frame: the main screen's menu bar is not held up
  // by the eight frames of the running indicator), then the second, ...
  var frames = [];
  var most = Math.max.apply(null, assets.pictures.map(function (p) { return p.files.length; }));
  for (var frame = 0; frame < most; ++frame) {
    assets.pictures.forEach(function (picture) {
      if (frame < picture.files.length) frames.push({picture: picture, frame: frame});
    });
  }
  var loadPictures = loader(frames, 6, function (item, done) {
    var picture = item.picture;
    var image = new Image();
    picture.frames[item.frame] = image;
    image.onload = function () {
      image.vantoraLoaded = true;
      if (picture.missed) {
        picture.missed = false;
        ++assets.arrivals;
      }
      settled();
      done();
    };
    image.onerror = function () {
      failed('picture ' + picture.files[item.frame]);
      settled();
      done();
    };
    image.src = picture.files[item.frame];
    return true;
  });

  function fetchSound(index, done) {
    var sound = assets.sounds[index];
    if (sound.state !== 'idle') return false;
    sound.state = 'fetching';
    fetch(sound.file).then(function (response) {
      if (!response.ok) throw new Error(response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      sound.bytes = bytes;
      sound.state = 'here';
    }, function (error) {
      sound.state = 'failed';
      failed('sound ' + sound.name + ' (' + error.message + ')');
    }).then(function () {
      settled();
      done();
      if (assets.onSound) assets.onSound(index);
    });
    return true;
  }
  toArrive = frames.length + assets.sounds.length;
  if (toArrive === 0) arrivedAll();
  var loadSounds = loader(assets.sounds.map(function (sound, index) { return index; }), 6,
                          fetchSound);
  // A sound asked for before its turn.
  assets.fetchSound = function (index) { fetchSound(index, function () {}); };

  // More files on their way, up to the few of each kind.
  assets.loadAhead = function () {
    if (assets.leaving) return;
    loadPictures();
    if (loadPictures.allAsked()) loadSounds();
  };
  assets.loadAhead();

  // A font is used once as it arrives (its first use takes the page tens of
  // milliseconds), so that the frame that draws in it stays on time.
  if (document.fonts) {
    var sample = document.createElement('canvas').getContext('2d');
    ['48px VantoraSans', 'bold 48px VantoraSans'].forEach(function (font) {
      document.fonts.load(font).then(function () {
        sample.font = font;
        sample.measureText('Round 0123456789:');
        sample.fillText('Round 0123456789:', 0, 48);
        ++assets.arrivals;
      }, function () { failed('font ' + font); });
    });
  }
  return assets;
})();

// Read-only, for tests and the curious: the name of the screen shown; the
// texts the canvas shows, with where they stand (canvas pixels, x and
// baseline).
Module.vantoraScreen = function () {
  return UTF8ToString(Module._vnt_screen_name());
};
Module.vantoraShownTexts = function () {
  return Module.vantoraTexts ? Module.vantoraTexts.slice() : [];
};
