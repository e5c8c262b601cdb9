// The web build's life in a browser, in headless Chromium that treats a
// hidden page as a browser does (its animation frames stop, its timers slow
// to about one call a second):
// - start-up: navigation start to the first frame drawn of the main screen;
// - the browser's back is the app's back key: the exit question, No keeps
//   the app, Yes leaves the page (back past the app's entries; a tab opened
//   on the app says that it has closed; an installed app's window closes);
// - F11 puts the page in fullscreen and out;
// - a short workout's cues sound at their moments, shown and hidden: its
//   first round runs shown; hidden for the rest and the whole second round,
//   the cues are started on the audio clock at their moments, and the first
//   frame shown again shows the round the workout is in; the screen's wake
//   lock is taken again.
//
//   node lifecycle_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {timeFrames} from '../../bench/web/page_hooks.mjs';
import {check, newPhonePageOf, phone, phoneAgent, recordFirstShown, recordSounds, runBrowserTest,
        shownScreen, shownText, sleep, storeWorkout, tapAt, tapLabel, waitForScreen,
        waitForText} from './support.mjs';

const frameMillis = 1000 / 60;
const exitQuestion = 'Exit Vantora Workout Timer?';

// A tap where the main screen has no control (above the workout's name).
const touchNothing = (page) => tapAt(page, 360, 30);

// Run in the page before its scripts: navigator.wakeLock, as a browser
// keeps it (a lock is let go when the page is hidden), with every lock asked
// for in window.vantoraLocks: {lock, at: the page's visibility then}.
function fakeWakeLock() {
  window.vantoraLocks = [];
  const wakeLock = {
    request(type) {
      const lock = new EventTarget();
      lock.type = type;
      lock.released = false;
      lock.release = () => {
        if (!lock.released) {
          lock.released = true;
          lock.dispatchEvent(new Event('release'));
        }
        return Promise.resolve();
      };
      document.addEventListener('visibilitychange', () => {
        if (document.visibilityState === 'hidden') lock.release();
      });
      window.vantoraLocks.push({lock, at: document.visibilityState});
      return Promise.resolve(lock);
    },
  };
  Object.defineProperty(navigator, 'wakeLock', {value: wakeLock, configurable: true});
}

// A tap on a label that leaves the page (or closes its window). The page
// may go while Chromium still owes the answer to the finger's lift: then the
// answer is "Target closed", or never comes. So the tap is waited for at most
// 3 s and its errors are dropped; whether the page did leave is checked after.
const tapLeaving = (page, label) => Promise.race([
  tapLabel(page, label).catch(() => {}), sleep(3000)]);

// A new page in `context` opens the site: the time from the navigation's
// start to the end of the first frame that drew the main screen.
async function firstMainFrame(context, url) {
  const page = await newPhonePageOf(context);
  await page.evaluateOnNewDocument(timeFrames);
  await page.goto(url);
  await page.waitForFunction(() => window.vantoraFirstMain !== null,
                             {timeout: 15000, polling: 20});
  return page.evaluate(() => window.vantoraFirstMain);
}

await runBrowserTest('lifecycle test', async ({browser, url, newPhonePage, shots}) => {
  const problems = [];
  const watch = (page) => {
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    return page;
  };

  // Start-up, three first visits (each in a fresh profile: no cache, no
  // service worker), then a visit served by the service worker. (Their
  // pages are closed while they still load, so their consoles are not read.)
  const firstVisits = [];
  for (let i = 0; i < 3; ++i) {
    const context = await browser.createBrowserContext();
    firstVisits.push(await firstMainFrame(context, url));
    if (i === 2) {
      const [page] = await context.pages();
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      console.log('     start-up served by the service worker: ' +
                  (await firstMainFrame(context, url)).toFixed(0) + ' ms');
    }
    await context.close();
  }
  // A figure, not a check: its goal is judged by scripts/bench web.
  console.log('     navigation start to the first main-screen frame: ' +
              firstVisits.map((t) => t.toFixed(0)).join(', ') + ' ms');

  // The browser's back on the main screen: the question; No keeps the app.
  const page = watch(await newPhonePage());
  await page.evaluateOnNewDocument(recordSounds);
  await page.goto(url);
  await waitForScreen(page, 'rmMain');
  // The app's own entry goes on the tab's history at the first touch (a
  // browser's back skips entries a page added before it was used).
  const entries = () => page.evaluate(() => window.history.length);
  const unused = await entries();
  await touchNothing(page);
  const used = await entries();
  check(used === unused + 1 && await shownScreen(page) === 'rmMain',
        'the first touch puts the app\'s entry on the history (' + unused + ' → ' + used + ')');
  await page.goBack();
  check(await waitForText(page, exitQuestion), 'back on the main screen asks "' + exitQuestion + '"');
  if (shots) await page.screenshot({path: path.join(shots, 'web-exit-question.png')});
  check(page.url() === url && await shownScreen(page) === 'rmMain',
        'back did not leave the page: ' + page.url());
  check(await tapLabel(page, 'No') && await waitForText(page, exitQuestion, false),
        'No closes the question');
  await sleep(200);
  check(page.url() === url && await shownScreen(page) === 'rmMain',
        'after No the app runs on, on the main screen');

  // F11, where a keyboard is: fullscreen and back.
  await page.keyboard.press('F11');
  const full = await page.waitForFunction(() => document.fullscreenElement !== null,
                                          {timeout: 2000}).then(() => true, () => false);
  await page.keyboard.press('F11');
  const left = await page.waitForFunction(() => document.fullscreenElement === null,
                                          {timeout: 2000}).then(() => true, () => false);
  check(full && left, 'F11 puts the page in fullscreen, F11 again takes it out');

  // A second back asks again; Yes leaves the page for the one before it.
  await page.goBack();
  check(await waitForText(page, exitQuestion), 'a second back asks again');
  const leaving = page.waitForNavigation({timeout: 5000}).catch(() => null);
  await tapLeaving(page, 'Yes');
  await leaving;
  check(page.url() === 'about:blank', 'Yes goes back past the app to the page before it: ' +
        page.url());

  // A tab opened on the app (a desktop's, answered with the keyboard) has
  // no page before it: Yes says that the app has closed.
  const known = new Set(browser.targets());
  // (Asked through the page's own DevTools session: a session of the browser
  // target itself now and then closes the whole connection.)
  const session = await page.createCDPSession();
  await session.send('Target.createTarget', {url});
  const alone = watch(await (await browser.waitForTarget(
    (t) => t.type() === 'page' && !known.has(t))).page());
  await waitForScreen(alone, 'rmMain');
  await alone.keyboard.press('KeyQ');  // a key the app has no use for: its first use
  const historyBefore = await alone.evaluate(() => window.history.state.before);
  await alone.goBack();
  check(await waitForText(alone, exitQuestion), 'back in a tab opened on the app asks too');
  await alone.keyboard.press('KeyY');
  const closedShown = await alone.waitForFunction(
    () => !document.getElementById('closed').hidden &&
          getComputedStyle(Module.canvas).display === 'none',
    {timeout: 3000}).then(() => true, () => false);
  if (shots) await alone.screenshot({path: path.join(shots, 'web-closed.png')});
  check(historyBefore === 0 && closedShown,
        'in a tab opened on the app (' + historyBefore + ' entries before it), Yes shows ' +
        'that the app has closed');

  // An installed app's window (display-mode standalone) closes.
  const opener = await newPhonePage();
  await opener.evaluate(() => { window.open('about:blank', '_blank'); });
  const installed = watch(await (await browser.waitForTarget(
    (t) => t.opener() === opener.target())).page());
  await installed.evaluateOnNewDocument(() => {
    const media = window.matchMedia.bind(window);
    window.matchMedia = (query) => /display-mode:\s*standalone/.test(query)
      ? {matches: true, media: query, addEventListener() {}, removeEventListener() {}}
      : media(query);
  });
  await installed.emulate({viewport: phone, userAgent: phoneAgent});
  await installed.goto(url);
  await waitForScreen(installed, 'rmMain');
  await touchNothing(installed);
  const gone = new Promise((resolve) => installed.once('close', () => resolve(true)));
  await installed.goBack();
  await waitForText(installed, exitQuestion);
  await tapLeaving(installed, 'Yes');
  check(await Promise.race([gone, sleep(3000).then(() => false)]),
        'in an installed app\'s window, Yes closes the window');
  await opener.close();

  // A workout of 3 rounds of 3 s with rests of 2 s: its first round runs
  // shown, then the page is hidden for the rest and the whole second round,
  // and shown again in the third.
  const hidden = watch(await newPhonePage());
  await hidden.evaluateOnNewDocument(recordSounds);
  await hidden.evaluateOnNewDocument(fakeWakeLock);
  await hidden.goto(url);
  await waitForScreen(hidden, 'rmMain');
  await storeWorkout(hidden, {round: 3, rest: 2, rounds: 3});
  check(await waitForText(hidden, 'Round 1 of 3') && (await shownText(hidden)).includes('00:03'),
        'the stored round of 00:03 and 3 rounds are read at start-up');
  const loaded = await hidden.waitForFunction(
    () => Module.vantoraAssets.sounds.every((s) => s.state === 'taken'),
    {timeout: 5000, polling: 20}).then(() => true, () => false);
  check(loaded, 'every sound has been fetched and decoded ahead ' +
        (await hidden.evaluate(() => performance.now())).toFixed(0) + ' ms after navigation');
  await tapAt(hidden, 20 + 210, 930 + 100);  // Start
  await hidden.waitForFunction(() => vantoraStarted.some((s) => s.name === 'sndButton'),
                               {timeout: 3000, polling: 10}).catch(() => {});
  const pressedAt = Date.now();
  await sleep(3500);  // round 1 ends at 3 s
  const front = await newPhonePage();
  await front.bringToFront();
  const whileHidden = await hidden.evaluate(() => document.visibilityState);
  await hidden.evaluate(recordFirstShown);
  // Round 2 begins at 5 s and ends at 8 s, round 3 begins at 10 s.
  await sleep(Math.max(0, pressedAt + 11000 - Date.now()));
  await hidden.bringToFront();
  await hidden.waitForFunction(() => window.firstShown, {timeout: 3000}).catch(() => {});
  const shownAgain = await hidden.evaluate(() => window.firstShown ?? {texts: '', at: 0});
  const started = await hidden.evaluate(() => vantoraStarted);
  check(whileHidden === 'hidden', 'a tab in front hides the page (' + whileHidden + ')');
  if (shots) await hidden.screenshot({path: path.join(shots, 'web-shown-again.png')});

  const press = started.find((s) => s.name === 'sndButton');
  check(press !== undefined && press.visibility === 'visible',
        'the tap on Start played the click while the page was shown');
  if (press) {
    console.log('     visible: a sound starts ' + (press.at - press.frameAt).toFixed(1) +
                ' ms after its frame began (when ' + press.when + ', at once); the context\'s ' +
                'output latency ' + (press.outputLatency * 1000).toFixed(1) + ' ms, base latency ' +
                (press.baseLatency * 1000).toFixed(1) + ' ms');
  }
  const pressAt = press ? press.frameAt : 0;
  // The moment a sound's start was set for, in performance.now().
  const startsAt = (s) => s.at + Math.max(0, s.when - s.contextTime) * 1000;
  // The cues of the workout: when each is due after the press, whether the
  // page is shown then, and how many frames the app may come to it before or
  // after (the round timer counts from the frame before the press, and each
  // change of phase may end a frame late; the start cue sounds in the first
  // frame of its round).
  const cues = [{name: 'sndBoxingEndOfRound', due: 3000, early: 2, late: 1, shown: 'visible'},
                {name: 'sndBoxingStartOfRound', due: 5000, early: 1, late: 3, shown: 'hidden'},
                {name: 'sndBoxingEndOfRound', due: 8000, early: 2, late: 4, shown: 'hidden'}];
  for (const {name, due, early, late, shown} of cues) {
    const cue = started.find((s) => s.name === name && Math.abs(s.frameAt - (pressAt + due)) < 500);
    if (!cue) {
      check(false, name + ' was started about +' + due + ' ms');
      continue;
    }
    const latency = (cue.outputLatency + cue.baseLatency) * 1000;
    const frameOff = cue.frameAt - (pressAt + due);
    console.log('     ' + shown + ': ' + name + ' due at +' + due + ' ms, its frame at +' +
                (cue.frameAt - pressAt).toFixed(1) + (cue.when === 0
                  ? ', started at once ' + (cue.at - cue.frameAt).toFixed(1) + ' ms after it'
                  : ', asked for ' + (cue.frameAt - cue.at).toFixed(0) + ' ms ahead of it, set for +' +
                    (startsAt(cue) - pressAt).toFixed(1) + ' ms on the audio clock (' +
                    ((cue.when - cue.contextTime) * 1000).toFixed(0) + ' ms ahead of the context)'));
    check(cue.visibility === shown && frameOff >= -early * frameMillis - 1 &&
          frameOff <= late * frameMillis + 1,
          name + ' is asked for while ' + shown + ' in the frame of its moment, +' + due +
          ' ms (' + frameOff.toFixed(1) + ' ms off)');
    check(Math.abs(startsAt(cue) - cue.frameAt) <= frameMillis + latency,
          name + ' starts on the audio clock at its frame\'s moment: ' +
          (startsAt(cue) - cue.frameAt).toFixed(1) + ' ms off (a frame and the output latency ' +
          'allowed: ' + (frameMillis + latency).toFixed(1) + ')');
  }
  // Power saving off: the screen's wake lock is held while the page is
  // shown; the browser lets it go when the page is hidden, and the page
  // takes it again when it is shown.
  await sleep(300);
  const locks = await hidden.evaluate(() => vantoraLocks.map((l) => ({at: l.at, released: l.lock.released})));
  check(locks.length === 2 && locks[0].at === 'visible' && locks[0].released &&
        locks[1].at === 'visible' && !locks[1].released,
        'the wake lock is taken while shown, and again when shown after being hidden: ' +
        JSON.stringify(locks));
  check(shownAgain.texts.includes('Round 3 of 3'),
        'the first frame shown again shows round 3 of 3 (' + shownAgain.texts.slice(0, 60) + ')');
  check(problems.length === 0, 'no errors on the console' +
        (problems.length ? ': ' + problems.join(' | ') : ''));
}, {throttleHidden: true});
