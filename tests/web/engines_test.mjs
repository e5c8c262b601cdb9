// The web build in Chromium, Firefox ESR and WebKitGTK: one table of cases,
// each written once against the engines' driver interface
// (engines/engines.mjs) and run in each engine, every case on a fresh
// profile and a server of its own. What an engine cannot do for a case (a
// touch, its console) is said in the output, and the case does the rest.
//
//   node engines_test.mjs SITE_DIR [SCREENSHOT_DIR] [ENGINE ...]
//
// ENGINE: chromium, firefox or webkit; with none, all three one after
// another. An engine that cannot start says "skipped" and why, and fails
// nothing. The status is 1 when a check failed in any engine.
import path from 'node:path';
import {serve} from '../../scripts/serve-static.mjs';
import {addRoundAndSave, catchMediaHandlers, check, cuesOf, shownText, sleep, storedValue, storeWorkout,
        tapAt, waitForScreen, waitForText} from './support.mjs';
import {engines} from './engines/engines.mjs';

// A phone's shape in CSS pixels; the cases that time sounds take it at one
// device pixel a pixel (WebKitGTK under Xvfb draws 30 to 40 frames a second
// at 3×).
const phoneShape = {width: 390, height: 844, deviceScaleFactor: 3};
const timedShape = {...phoneShape, deviceScaleFactor: 1};
const startButton = [20 + 210, 930 + 100];  // sprStartButton's centre
const frameMillis = 1000 / 60;
const toleranceMillis = 25;

const soundsStarted = (page) => page.evaluate(() => Module.vantoraSoundsStarted());

// When a started sound is heard, in the page's performance.now(): the
// moment its start was set for (at once, or its `when` on the context's
// clock, mapped through the context's time at the call), plus the output
// latency.
const heardAt = (s) => s.at + Math.max(0, s.when - s.contextTime) * 1000 + s.outputLatency * 1000;
// A sound is on time when its context ran as it was started and it is heard
// within a frame and the output latency (and a little more) of `moment`
// (its frame's, unless given).
function onTime(s, moment = s.frameAt) {
  const off = heardAt(s) - moment;
  return {ok: s.state === 'running' &&
              Math.abs(off) <= frameMillis + s.outputLatency * 1000 + toleranceMillis,
          said: s.name + ' ' + (off >= 0 ? '+' : '') + off.toFixed(1) + ' ms' +
                (s.state === 'running' ? '' : ' (context ' + s.state + ')')};
}

// Every picture and sound of the site arrived: {ok, said}.
async function everyFileArrived(page, timeout = 10000) {
  const count = () => {
    const {pictures, sounds} = Module.vantoraAssets;
    const frames = pictures.flatMap((p) => p.frames);
    return {pictures: frames.filter((f) => f && f.vantoraLoaded).length, allPictures: frames.length,
            sounds: sounds.filter((s) => s.state === 'here' || s.state === 'taken').length,
            allSounds: sounds.length};
  };
  await page.waitForFunction('(' + count + ')().pictures === (' + count + ')().allPictures && (' +
                             count + ')().sounds === (' + count + ')().allSounds',
  {timeout, polling: 100}).catch(() => {});
  const c = await page.evaluate(count);
  return {ok: c.pictures === c.allPictures && c.sounds === c.allSounds,
          said: c.pictures + '/' + c.allPictures + ' pictures, ' + c.sounds + '/' + c.allSounds + ' sounds'};
}

const soundsDecoded = (page) => page.waitForFunction(
  () => Module.vantoraAssets.sounds.every((s) => s.state === 'taken'), {timeout: 10000, polling: 50})
  .catch(() => {});

// The console's errors, or what the engine does not let the test read.
function noErrors(t, page) {
  if (!page.can.console) t.note('this engine does not let the test read its console');
  else t.check(page.errors.length === 0, 'no errors on the console' +
               (page.errors.length ? ': ' + page.errors.join(' | ') : ''));
}

async function mainScreen(t, shape) {
  const served = await t.serve();
  const page = await t.open(shape);
  await page.goto(served.url);
  await waitForScreen(page, 'rmMain');
  return {served, page};
}

const cases = [
  {name: 'main screen', async run(t) {
    const served = await t.serve();
    const page = await t.open(phoneShape);
    const began = Date.now();
    await page.goto(served.url);
    await waitForScreen(page, 'rmMain');
    const millis = Date.now() - began;
    // The screen's name changes between frames: its first frame comes next.
    await waitForText(page, 'Round 1 of ');
    const texts = await shownText(page);
    const missing = ['Workout Name', 'Round Length', 'Rest Length', 'Rounds', 'Intensity', 'Round 1 of ']
      .filter((text) => !texts.includes(text));
    t.check(missing.length === 0, 'start-up reaches the main screen (' + millis + ' ms), which shows ' +
            'its texts' + (missing.length ? '; missing ' + missing.join(', ') + ' in: ' + texts : ''));
    const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const pixels = [phoneShape.width, phoneShape.height].map((v) => Math.round(v * phoneShape.deviceScaleFactor));
    t.check(canvas.join() === pixels.join(), 'the canvas has the device pixels of the screen: ' +
            canvas.join(' × ') + ' (' + pixels.join(' × ') + ')');
    const files = await everyFileArrived(page);
    t.check(files.ok, 'every picture and sound arrives (' + files.said + ')');
    if (t.shots) await page.screenshot(path.join(t.shots, 'engines-' + t.engine.key + '-main.png'));
    noErrors(t, page);
  }},

  {name: 'sound on tap', async run(t) {
    const {page} = await mainScreen(t, timedShape);
    await soundsDecoded(page);
    t.check((await soundsStarted(page)).length === 0, 'no sound before the first tap');
    await page.evaluate(() => {
      window.vantoraTapKind = null;
      addEventListener('pointerdown', (e) => { window.vantoraTapKind = e.pointerType; },
                       {capture: true, once: true});
    });
    await tapAt(page, ...startButton);
    const isCall = (name) => !/^snd(Button|Boxing)/.test(name);
    await page.waitForFunction(() => {
      const names = Module.vantoraSoundsStarted().map((s) => s.name);
      return names.includes('sndButton') && names.includes('sndBoxingStartOfRound') &&
             names.some((n) => !/^snd(Button|Boxing)/.test(n));
    }, {timeout: 8000, polling: 50}).catch(() => {});
    const kind = await page.evaluate(() => window.vantoraTapKind);
    const wanted = page.can.touch ? 'touch' : 'mouse';
    t.check(kind === wanted, 'the tap reached the page as a ' + kind + ' press' +
            (page.can.touch ? '' : ' (this engine gives the test no touch input)'));
    const started = await soundsStarted(page);
    for (const [what, found] of [['the click', started.find((s) => s.name === 'sndButton')],
                                 ['the start bell', started.find((s) => s.name === 'sndBoxingStartOfRound')],
                                 ['the first call', started.find((s) => isCall(s.name))]]) {
      if (!found) {
        t.check(false, 'the tap on Start starts ' + what + ' (started: ' +
                (started.map((s) => s.name).join(', ') || 'nothing') + ')');
        continue;
      }
      if (found.outputLatency === 0 && found.state === 'running' && what === 'the click') {
        t.note('the audio context gives no output latency (0): the sounds are timed without it');
      }
      const timing = onTime(found);
      t.check(timing.ok, what + ' is heard within a frame and the output latency (' +
              (found.outputLatency * 1000).toFixed(1) + ' ms) of its frame: ' + timing.said);
    }
  }},

  {name: 'kept across a reload', async run(t) {
    const {page} = await mainScreen(t, phoneShape);
    const {rounds, chosen} = await addRoundAndSave(page);
    t.check(chosen === rounds + 1, 'Rounds + and Save store ' + chosen + ' rounds (were ' + rounds + ')');
    await page.reload();
    await waitForScreen(page, 'rmMain');
    t.check(await waitForText(page, 'Round 1 of ' + (rounds + 1)), 'after a reload the main screen ' +
            'shows "Round 1 of ' + (rounds + 1) + '" (' + (await shownText(page)).slice(0, 60) + ')');
  }},

  {name: 'offline', async run(t) {
    const {served, page} = await mainScreen(t, phoneShape);
    const controlled = await page.waitForFunction(
      () => Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
      {timeout: 20000, polling: 100}).then(() => true, () => false);
    t.check(controlled, 'the service worker controls the page after the first visit' +
            (controlled ? '' : ' (' + await page.evaluate(() => (navigator.serviceWorker
              ? 'no controller' : 'no navigator.serviceWorker')) + ')'));
    if (!controlled) return;
    // Only the offline page's errors count: the first one's loads have all
    // come before the server stops.
    await everyFileArrived(page);
    await served.stop();
    page.errors.length = 0;
    await page.reload();
    const started = await waitForScreen(page, 'rmMain').then(() => true, (e) => e.message);
    t.check(started === true, 'with the server stopped, the reload starts the app to its main screen' +
            (started === true ? '' : ' (' + started + ')'));
    if (started !== true) return;
    const files = await everyFileArrived(page);
    t.check(files.ok, 'offline, every picture and sound arrives (' + files.said + ')');
    noErrors(t, page);
  }},

  {name: 'one download each', async run(t) {
    const {served, page} = await mainScreen(t, phoneShape);
    await everyFileArrived(page);
    await page.waitForFunction(() => Boolean(navigator.serviceWorker && navigator.serviceWorker.controller),
                               {timeout: 20000, polling: 100}).catch(() => {});
    await sleep(500);
    const counts = new Map();
    let bytes = 0, revalidated = 0;
    for (const {path: file, status, bytes: size} of served.server.sent) {
      if (status === 200) counts.set(file, (counts.get(file) ?? 0) + 1);
      if (status === 304) ++revalidated;
      bytes += size;
    }
    // The page's silent video (where the engine has no wake lock) is read by
    // the engine's media player, which may ask for a file more than once (a
    // probe of its start, then the whole): those two kilobytes are not the
    // page's own fetches.
    const byMediaPlayer = (file) => /^\/keep-awake\./.test(file);
    const twice = [...counts].filter(([file, n]) => n > 1 && !byMediaPlayer(file));
    t.check(twice.length === 0, 'a first visit downloads each of ' + counts.size + ' files once (' +
            (bytes / 1e6).toFixed(2) + ' MB, ' + revalidated + ' answered "not modified")' +
            (twice.length ? '; more than once: ' + twice.map(([f, n]) => f + ' ×' + n).join(', ') : ''));
  }},

  {name: 'hidden page', async run(t) {
    const workout = {round: 5, rest: 3, rounds: 3};
    const hideAt = 2000, showAt = 19000, readAt = 23500;
    const {page} = await mainScreen(t, timedShape);
    await storeWorkout(page, workout);
    await soundsDecoded(page);
    await tapAt(page, ...startButton);
    await page.waitForFunction(() => Module.vantoraSoundsStarted().some((s) => s.name === 'sndButton'),
                               {timeout: 3000, polling: 10}).catch(() => {});
    const pressed = Date.now();
    const until = (ms) => sleep(Math.max(0, pressed + ms - Date.now()));
    const visibility = (state) => page.waitForFunction((s) => document.visibilityState === s,
                                                       {timeout: 3000, polling: 50}, state)
      .then(() => true, () => false);
    await until(hideAt);
    await page.hide();
    const hidden = await visibility('hidden');
    t.check(hidden, 'hiding the page makes it hidden (document.visibilityState)');
    await until(showAt);
    await page.show();
    await visibility('visible');
    const shownAt = await page.evaluate(() => performance.now());
    await until(readAt);
    const started = await soundsStarted(page);
    const press = started.find((s) => s.name === 'sndButton');
    if (!press) {
      t.check(false, 'the tap on Start played the click');
      return;
    }
    const heard = started.filter((s) => s.stopped === undefined && s.name !== 'sndButton');

    const cues = cuesOf(workout);
    const cuesOff = [];
    for (const {name, due} of cues) {
      const moment = press.frameAt + due;
      const cue = heard.find((s) => s.name === name && Math.abs(s.frameAt - moment) < 500);
      if (!cue) cuesOff.push(name + ' at +' + due + ' ms: not started');
      else if (!onTime(cue, moment).ok) cuesOff.push('at +' + due + ' ms: ' + onTime(cue, moment).said);
    }
    t.check(cuesOff.length === 0, (cues.length - cuesOff.length) + ' of ' + cues.length + ' cues are ' +
            'heard within a frame and the output latency of their moments' +
            (cuesOff.length ? '; not: ' + cuesOff.join(', ') : ''));

    const whileHidden = heard.filter((s) => s.visibility === 'hidden');
    const late = whileHidden.filter((s) => !onTime(s).ok);
    // Where a late one stood: its frame's moment after the press, and
    // whether it was scheduled ahead or started by a frame of its own.
    const where = (s) => onTime(s).said + ' (frame at +' + (s.frameAt - press.frameAt).toFixed(0) +
                         ' ms, ' + (s.ahead ? 'ahead' : 'at once') + ')';
    t.check(whileHidden.length > 0 && late.length === 0, 'every one of ' + whileHidden.length +
            ' sounds started while hidden is heard within a frame and the output latency of its frame' +
            (late.length ? '; not: ' + late.slice(0, 5).map(where).join(', ') +
                           (late.length > 5 ? ', …' : '') : ''));
    const calls = whileHidden.filter((s) => !s.name.startsWith('sndBoxing'));
    t.check(calls.length > 0, calls.length + ' calls were started while hidden');
    const keys = heard.map((s) => s.name + '@' + s.frameAt.toFixed(1));
    const twice = keys.filter((k, i) => keys.indexOf(k) !== i);
    t.check(twice.length === 0, 'no sound is started twice' + (twice.length ? ': ' + twice.join(', ') : ''));
    const stale = heard.filter((s) => s.at >= shownAt && s.frameAt < shownAt - frameMillis - toleranceMillis);
    t.check(stale.length === 0, 'shown again, no sound of a moment before is started late' +
            (stale.length ? ': ' + stale.map((s) => s.name + ' ' + (s.at - s.frameAt).toFixed(0) +
                                                    ' ms after its frame').join(', ') : ''));
  }},

  {name: 'screen kept on', async run(t) {
    const {page} = await mainScreen(t, phoneShape);
    await tapAt(page, ...startButton);
    await sleep(1000);
    const kept = await page.evaluate(() => (typeof Module.vantoraScreenKeptOn === 'function'
      ? Module.vantoraScreenKeptOn() : null));
    if (kept === null) {
      t.check(false, 'the page says how it keeps the screen on (it has no Module.vantoraScreenKeptOn)');
      return;
    }
    if (kept === 'none') {
      t.check(await waitForText(page, 'The screen may go dark during the workout'),
              'with no way to keep the screen on, the page says that it may go dark');
    } else {
      t.check(kept === 'wake-lock' || kept === 'video', 'a running workout keeps the screen on: ' + kept);
    }
  }},
  // What the engine's media session is given, and whether its handlers
  // act (where a script can run before the page's to catch them). No
  // audible media element plays: an engine that shows its media controls
  // only for one shows none (README, "Outside controls").
  {name: 'media session', async run(t) {
    const served = await t.serve();
    const page = await t.open(phoneShape);
    if (page.addScriptBefore) await page.addScriptBefore(catchMediaHandlers);
    await page.goto(served.url);
    await waitForScreen(page, 'rmMain');
    const given = () => {
      const s = navigator.mediaSession;
      const m = s && s.metadata;
      return {session: Boolean(s), state: s ? s.playbackState : '', title: m ? m.title : '',
              artist: m ? m.artist : '', actions: Module.vantoraMedia().actions.join(' '),
              media: [...document.querySelectorAll('audio, video')]
                .filter((e) => !e.paused && !e.muted).length};
    };
    const ready = await page.evaluate(given);
    if (!ready.session) {
      t.note('this engine has no media session (navigator.mediaSession)');
      return;
    }
    t.check(ready.actions === 'play pause stop', 'the session takes play, pause and stop (' +
            ready.actions + ')');
    t.check(ready.title === 'Mixed Martial Arts' && ready.artist === 'Round 1 of 3',
            'the session has the workout\'s name and round (' + ready.title + ', ' + ready.artist + ')');
    await tapAt(page, ...startButton);
    const playing = await page.waitForFunction(() => navigator.mediaSession.playbackState === 'playing',
      {timeout: 5000, polling: 50}).then(() => true, () => false);
    t.check(playing, 'a tap on Start makes the session playing');
    t.note('audible media elements playing: ' + (await page.evaluate(given)).media);
    if (!page.addScriptBefore) {
      t.note('no script runs before the page here: the session\'s handlers are not called');
      return;
    }
    await sleep(1200);
    await page.evaluate(() => window.vantoraMediaHandlers.pause({action: 'pause'}));
    t.check(await waitForText(page, 'Hold to pause', false), 'the session\'s pause pauses the round');
    await page.evaluate(() => window.vantoraMediaHandlers.play({action: 'play'}));
    t.check(await waitForText(page, 'Hold to pause'), 'the session\'s play resumes it');
  }},
];

// Runs every case in one engine; resolves to its failed checks (null: it
// could not start).
async function runEngine(engine, site, shots, announce) {
  if (announce) console.log('== web: ' + engine.title);
  const label = 'engines_test [' + engine.key + ']';
  let ready;
  try {
    ready = await engine.start();
  } catch (error) {
    console.log(label + ' skipped: ' + engine.title + ' cannot start (' + error.message.split('\n')[0] + ')');
    return null;
  }
  let failed = 0;
  let opened = false;
  const times = [];
  try {
    for (const note of ready.notes) console.log('note [' + engine.key + ']: ' + note);
    for (const c of cases) {
      const pages = [], servers = [];
      const t = {
        engine, shots,
        check(condition, what) {
          check(condition, '[' + engine.key + '] ' + c.name + ': ' + what);
          if (!condition) ++failed;
        },
        note: (what) => console.log('note [' + engine.key + '] ' + c.name + ': ' + what),
        async open(viewport) {
          try {
            pages.push(await ready.open(viewport));
          } catch (error) {
            if (!opened) error.cannotStart = true;
            throw error;
          }
          opened = true;
          return pages[pages.length - 1];
        },
        async serve() {
          const server = await serve(site);
          servers.push(server);
          return {server, url: 'http://127.0.0.1:' + server.address().port + '/', stop: () => stop(server)};
        },
      };
      const began = Date.now();
      try {
        await c.run(t);
      } catch (error) {
        if (error.cannotStart) {
          console.log(label + ' skipped: ' + engine.title + ' cannot start (' +
                      error.message.split('\n')[0] + ')');
          return null;
        }
        t.check(false, 'the case ran to its end (' + error.message.split('\n')[0] + ')');
      } finally {
        for (const page of pages) await page.close().catch(() => {});
        for (const server of servers) await stop(server);
      }
      times.push(c.name + ' ' + ((Date.now() - began) / 1000).toFixed(1) + ' s');
    }
  } finally {
    await ready.stop();
  }
  console.log(label + ': ' + (failed === 0 ? 'all passed' : failed + ' failed') + ' (' + times.join(', ') + ')');
  return failed;
}

function stop(server) {
  if (!server.listening) return Promise.resolve();
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}

const site = path.resolve(process.argv[2] ?? '../../build/web');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const chosen = process.argv.slice(4);
const unknown = chosen.filter((key) => !engines[key]);
if (unknown.length) {
  console.log('engines_test: no engine ' + unknown.join(', ') + ' (' + Object.keys(engines).join(', ') + ')');
  process.exit(2);
}
let failed = 0;
const keys = chosen.length ? chosen : Object.keys(engines);
for (const key of keys) failed += (await runEngine(engines[key], site, shots, keys.length > 1)) ?? 0;
process.exit(failed === 0 ? 0 : 1);
