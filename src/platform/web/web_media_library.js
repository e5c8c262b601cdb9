// The page's media session (navigator.mediaSession): what a phone's lock
// screen and notification, a headset's button and the browser's own media
// controls show of the workout, and the commands they send back. Play,
// Pause and Stop reach the app as its media commands (web_media.hpp); the
// status and the metadata come from the app whenever they change. A
// browser without the API, or without one of its actions, goes without.
// Module.vantoraMedia() tells a test what the session was last given.
mergeInto(LibraryManager.library, {
  $vntMedia: {
    // The app's commands, in the order of MediaCommand (media_controls.hpp).
    actions: {play: 0, pause: 1, stop: 3},
    // PlaybackStatus: Stopped, Playing, Paused. A stopped workout is
    // "paused" to the session, so that a lock screen offers Play for it.
    states: ['paused', 'playing', 'paused'],
    artwork: [
      {src: 'icon-192.png', sizes: '192x192', type: 'image/png'},
      {src: 'icon-512.png', sizes: '512x512', type: 'image/png'},
    ],
    actionsTaken: [],
    last: null,
  },

  // A command from outside is a touch to the page's audio too: the context
  // a lock screen's Play starts sounds on must run.
  vnt_media_listen__deps: ['$vntMedia', '$vnt'],
  vnt_media_listen: function () {
    Module.vantoraMedia = function () {
      return {given: vntMedia.last, actions: vntMedia.actionsTaken.slice()};
    };
    var session = navigator.mediaSession;
    if (!session) return;
    Object.keys(vntMedia.actions).forEach(function (action) {
      try {
        session.setActionHandler(action, function () {
          vnt.onTouchOrKey();
          Module._vnt_media_command(vntMedia.actions[action]);
        });
        vntMedia.actionsTaken.push(action);
      } catch (e) {
        // An action this browser does not know.
      }
    });
  },

  vnt_media_publish__deps: ['$vntMedia'],
  vnt_media_publish: function (status, title, artist, lengthSeconds) {
    var given = {state: vntMedia.states[status], title: UTF8ToString(title),
                 artist: UTF8ToString(artist), seconds: lengthSeconds};
    vntMedia.last = given;
    var session = navigator.mediaSession;
    if (!session) return;
    session.playbackState = given.state;
    if (typeof MediaMetadata !== 'function') return;
    session.metadata = new MediaMetadata({title: given.title, artist: given.artist,
                                          artwork: vntMedia.artwork});
  },
});
