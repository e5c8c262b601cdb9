// Runs before the app (emscripten's --pre-js): the canvas, and every asset
// loaded before main() starts, so that the first frame has its pictures,
// fonts and sound files. The list of files is self.vantoraFiles (files.js,
// written by the build). A file that cannot be loaded is said on the
// console and left out; the app runs without it.
Module.canvas = document.getElementById('screen');
Module.vantoraAssets = {pictures: [], sounds: []};

Module.vantoraLoad = function () {
  var files = self.vantoraFiles;
  var assets = Module.vantoraAssets;
  function picture(entry) {
    var frames = entry.frames.map(function (file) {
      var image = new Image();
      image.src = file;
      return image.decode().then(function () { return image; });
    });
    return Promise.all(frames).then(function (images) {
      assets.pictures.push({name: entry.name, frames: images,
                            w: images[0].naturalWidth, h: images[0].naturalHeight});
    }, function () { console.error('cannot load the picture ' + entry.name); });
  }
  function sound(entry) {
    return fetch(entry.file).then(function (response) {
      if (!response.ok) throw new Error(response.status);
      return response.arrayBuffer();
    }).then(function (bytes) {
      assets.sounds.push({name: entry.name, bytes: bytes});
    }, function () { console.error('cannot load the sound ' + entry.name); });
  }
  var fonts = document.fonts
    ? [document.fonts.load('48px VantoraSans'), document.fonts.load('bold 48px VantoraSans')]
    : [];
  return Promise.all(files.pictures.map(picture).concat(files.sounds.map(sound), fonts))
    .catch(function () {});
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  addRunDependency('vantora-assets');
  Module.vantoraLoad().then(function () { removeRunDependency('vantora-assets'); });
});

// Read-only, for tests and the curious: the name of the screen shown.
Module.vantoraScreen = function () {
  return UTF8ToString(Module._vnt_screen_name());
};
