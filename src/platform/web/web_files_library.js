// The page's side of the user's files (web_user_files.hpp): downloads of
// files the app made, the Web Share API's share sheet for them where it
// takes files, and the file picker for a file to import.
mergeInto(LibraryManager.library, {
  $vntFiles: {
    // The files of the app's arrays as File objects.
    of: function (names, bytes, lengths, count) {
      var files = [];
      for (var i = 0; i < count; ++i) {
        var name = UTF8ToString(HEAPU32[(names >> 2) + i]);
        var start = HEAPU32[(bytes >> 2) + i];
        var data = HEAPU8.slice(start, start + HEAP32[(lengths >> 2) + i]);
        var type = /\.csv$/.test(name) ? 'text/csv' : 'text/plain';
        files.push(new File([data], name, {type: type}));
      }
      return files;
    },
  },

  vnt_files_download__deps: ['$vntFiles'],
  vnt_files_download: function (names, bytes, lengths, count) {
    vntFiles.of(names, bytes, lengths, count).forEach(function (file) {
      var url = URL.createObjectURL(file);
      var link = document.createElement('a');
      link.href = url;
      link.download = file.name;
      link.rel = 'noopener';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
    });
  },

  vnt_files_can_share: function () {
    try {
      var probe = new File(['x'], 'probe.csv', {type: 'text/csv'});
      return navigator.canShare && navigator.canShare({files: [probe]}) ? 1 : 0;
    } catch (e) {
      return 0;
    }
  },

  vnt_files_share__deps: ['$vntFiles'],
  vnt_files_share: function (names, bytes, lengths, count) {
    var files = vntFiles.of(names, bytes, lengths, count);
    var told = function (done) { if (Module._vnt_files_shared) Module._vnt_files_shared(done ? 1 : 0); };
    try {
      navigator.share({files: files, title: 'Vantora Workout Timer'}).then(
        function () { told(true); }, function () { told(false); });
    } catch (e) {
      told(false);
    }
  },

  vnt_files_pick__deps: ['malloc', 'free'],
  vnt_files_pick: function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.csv,.ini,.txt,text/csv,text/plain';
    input.style.display = 'none';
    input.onchange = function () {
      var file = input.files && input.files[0];
      input.remove();
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var data = new Uint8Array(buffer);
        var at = _malloc(data.length + 1);
        HEAPU8.set(data, at);
        var size = lengthBytesUTF8(file.name) + 1;
        var name = _malloc(size);
        stringToUTF8(file.name, name, size);
        Module._vnt_file_picked(name, at, data.length);
        _free(name);
        _free(at);
      });
    };
    document.body.appendChild(input);
    input.click();
  },
});
