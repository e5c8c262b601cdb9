// What every browser test of the web build shares: the phone it emulates,
// Chromium started headless (or the test skipped when it cannot start), the
// site served on a free port, taps placed in the app's virtual units, the
// screen the app shows, the stored settings (IndexedDB), the sounds
// started, and the ok/FAIL lines with the exit status.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-static.mjs';

export const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true,
                      hasTouch: true};
export const phoneAgent = 'Mozilla/5.0 (Linux; Android 14) Mobile';
export const settingsKey = 'vantora/vnt.ini';

// Virtual units of a scaled screen to CSS pixels of the page. A display as
// wide as 9:16 or wider fits the 1280 units of height and centres the width;
// a narrower one (this phone) fits the 720 units of width and centres the
// height.
export function toPage(x, y, viewport = phone) {
  const aspect = viewport.width / viewport.height;
  if (aspect >= 720 / 1280) {
    const width = Math.round(aspect * 1280);
    return {x: (x - (360 - width / 2)) * viewport.width / width, y: y * viewport.height / 1280};
  }
  const height = Math.round(720 / aspect);
  const top = -(height - 1280) / 2;
  return {x: x * viewport.width / 720, y: (y - top) * viewport.height / height};
}

// The bottom edge of the visible area in virtual units: on a display
// narrower than 9:16 the spare height is shown evenly above and below.
export function visibleBottom(viewport = phone) {
  const aspect = viewport.width / viewport.height;
  return aspect >= 720 / 1280 ? 1280 : 1280 + (Math.round(720 / aspect) - 1280) / 2;
}

// The centre of the menu bar's button n (0 Timer, 1 Settings, …) in virtual units.
export const menuButton = (viewport, n) => ({x: 10 + 116 * n + 50,
                                             y: visibleBottom(viewport) - 80 + 36});

// A tap at (x, y) in virtual units on a page in the phone's shape, or in the
// shape the page says it has (page.viewport()).
export async function tapAt(page, x, y) {
  const at = toPage(x, y, page.viewport?.() ?? phone);
  await page.touchscreen.tap(at.x, at.y);
}

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Holds Start (sprStartButton's centre; a finger put down through the
// page's DevTools session `client`) until the round pauses: the words "Hold
// to pause" go after more than 60 frames. The finger stays until they go: a
// loaded machine draws fewer frames a second. {hinted, paused}: the words
// were shown before, and went.
export async function holdStartUntilPaused(page, client) {
  const startAt = toPage(20 + 210, 930 + 100);
  const hint = () => Module.vantoraShownTexts().some((t) => t.text === 'Hold to pause');
  const hinted = await page.evaluate(hint);
  await client.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [startAt]});
  const paused = await page.waitForFunction('!(' + hint + ')()', {timeout: 10000, polling: 50})
    .then(() => true, () => false);
  await client.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  return {hinted, paused};
}

export const shownScreen = (page) => page.evaluate(
  () => window.Module && Module._vnt_screen_name ? Module.vantoraScreen() : '(no app)');

export async function waitForScreen(page, name, timeout = 15000) {
  const until = Date.now() + timeout;
  let shown = '';
  while ((shown = await shownScreen(page).catch(() => '(loading)')) !== name) {
    if (Date.now() > until) {
      throw new Error('waited ' + timeout + ' ms for ' + name + ', the page shows ' + shown);
    }
    await sleep(50);
  }
}

// The texts the canvas shows, joined by spaces (a wrapped text reads whole).
export const shownText = (page) => page.evaluate(
  () => Module.vantoraShownTexts().map((t) => t.text).join(' '));

export async function waitForText(page, text, shown = true, timeout = 5000) {
  await page.waitForFunction((t, s) => window.Module && Module.vantoraShownTexts &&
    Module.vantoraShownTexts().map((x) => x.text).join(' ').includes(t) === s,
  {timeout, polling: 20}, text, shown).catch(() => {});
  return (await shownText(page)).includes(text) === shown;
}

// A tap on the first shown text that reads `label` (a dialog's button, a
// field, a row of a list); false when none does.
export async function tapLabel(page, label, timeout = 3000) {
  // The screen just entered may not have drawn its texts yet.
  await page.waitForFunction((l) => Module.vantoraShownTexts().some((t) => t.text === l),
                             {timeout, polling: 50}, label).catch(() => {});
  const at = await page.evaluate((l) => {
    const found = Module.vantoraShownTexts().find((t) => t.text === l);
    if (!found) return null;
    const canvas = Module.canvas;
    const rect = canvas.getBoundingClientRect();
    return {x: rect.left + (found.x + 8) * rect.width / canvas.width,
            y: rect.top + (found.y - 8) * rect.height / canvas.height};
  }, label);
  if (at) await page.touchscreen.tap(at.x, at.y);
  return at !== null;
}

// Every console line of `page` from now on that speaks of the settings (a
// refusal of the storage, a failing save), in an array that fills as they
// come.
export function settingsWords(page) {
  const said = [];
  page.on('console', (message) => {
    if (/settings|vnt\.ini/.test(message.text())) said.push(message.text());
  });
  return said;
}

// The page's stored texts as the page keeps them: IndexedDB's database
// "vantora", one record per section of a file under [path, number], the
// sections in order. These run in the page, on its origin, with or without
// the app.
function storedIn(key, text, clearAll) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open('vantora', 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore('sections');
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const db = opening.result;
      const mode = text === undefined && !clearAll ? 'readonly' : 'readwrite';
      const access = db.transaction('sections', mode, {durability: 'strict'});
      const table = access.objectStore('sections');
      const range = IDBKeyRange.bound([key, 0], [key, Infinity]);
      let read = null;
      if (clearAll) table.clear();
      if (text === undefined) read = table.getAll(range);
      else table.delete(range);
      if (typeof text === 'string') table.put(text, [key, 0]);
      access.oncomplete = () => {
        db.close();
        if (mode === 'readwrite') {
          // As another tab of the page says it.
          const channel = new BroadcastChannel('vantora-storage');
          channel.postMessage({path: key});
          channel.close();
        }
        resolve(read && read.result.length > 0 ? read.result.join('') : null);
      };
      access.onabort = () => reject(access.error);
    };
  });
}
// The training log the page keeps (one record a line); null when none.
export const storedHistory = (page) => page.evaluate(storedIn, 'vantora/history.csv', undefined, false);
// A workout of one round of 3 s (with `workoutId`, when given) started from
// the main screen and run to its end: the log the page then keeps, or null
// when none came within 20 s.
export async function workoutLogged(page, workoutId) {
  await storeWorkout(page, {round: 3, rest: 2, rounds: 1, workoutId});
  await tapAt(page, 20 + 210, 930 + 100);  // sprStartButton's centre
  const until = Date.now() + 20000;
  let logged = await storedHistory(page);
  while (logged === null && Date.now() < until) {
    await sleep(50);
    logged = await storedHistory(page);
  }
  return logged;
}
// The settings text the page keeps; null when it has none.
export const storedText = (page) => page.evaluate(storedIn, settingsKey, undefined, false);
// Stores `text` as the page's settings (none when null), as another tab
// would.
export const storeText = (page, text) => page.evaluate(storedIn, settingsKey, text, false);
// Nothing stored: IndexedDB and localStorage emptied.
export async function clearStorage(page) {
  await page.evaluate(storedIn, settingsKey, null, true);
  await page.evaluate(() => localStorage.clear());
}

// Stores a workout's round and rest (in seconds), its rounds and, when
// given, its workout as the page's settings, and reloads the page to its
// main screen.
export async function storeWorkout(page, {round, rest, rounds, workoutId}) {
  const digits = (seconds) => {
    const m = Math.floor(seconds / 60);
    const s = seconds % 60;
    return [Math.floor(m / 10), m % 10, Math.floor(s / 10), s % 10];
  };
  const values = {RoundQuantity: rounds};
  if (workoutId !== undefined) values.workoutid = workoutId;
  for (const [name, seconds] of [['Round', round], ['Rest', rest]]) {
    const [mt, mo, st, so] = digits(seconds);
    Object.assign(values, {[name + 'MinuteTens']: mt, [name + 'MinuteOnes']: mo,
                           [name + 'SecondTens']: st, [name + 'SecondOnes']: so});
  }
  let text = await storedText(page);
  for (const [name, value] of Object.entries(values))
    text = text.replace(new RegExp('^' + name + '=.*$', 'm'), name + '=' + value);
  await storeText(page, text);
  await page.reload();
  await waitForScreen(page, 'rmMain');
}

// On the main screen: the round length field opens the parameter screen,
// Rounds + and Save store one round more. {rounds, chosen}: the stored
// rounds before and after.
export async function addRoundAndSave(page) {
  const rounds = Number(await storedValue(page, 'roundquantity', 'RoundQuantity'));
  await tapAt(page, 100, 782 + 55);  // the round length field
  await waitForScreen(page, 'rmWorkoutParameterSet', 5000);
  await tapAt(page, 515 + 55, 840 + 55);  // Rounds: +
  await sleep(200);
  await tapAt(page, 40 + 150, 1060 + 55);  // Save
  await waitForScreen(page, 'rmMain', 5000);
  const chosen = Number(await storedValue(page, 'roundquantity', 'RoundQuantity'));
  return {rounds, chosen};
}

// A value of a settings text; null when it has none.
export function valueIn(text, section, key) {
  let inSection = false;
  for (const line of (text ?? '').split('\n')) {
    if (line.startsWith('[')) inSection = line === '[' + section + ']';
    else if (inSection && line.startsWith(key + '=')) return line.slice(key.length + 1);
  }
  return null;
}
// A value of the settings text the page keeps; null when it has none.
export const storedValue = async (page, section, key) => valueIn(await storedText(page), section, key);

// The cues of a workout by the default cue settings (a warning 10 s before
// the end of a round and of a rest, a chime every 30 s of a round): name and
// moment after the press, in ms.
export function cuesOf({round, rest, rounds}) {
  const cues = [];
  for (let k = 0; k < rounds; ++k) {
    const start = k * (round + rest) * 1000;
    cues.push({name: 'sndBoxingStartOfRound', due: start});
    if (round > 10) cues.push({name: 'sndBoxingEndOfRoundWarning', due: start + (round - 10) * 1000});
    for (let chime = 30; chime < round; chime += 30)
      cues.push({name: 'sndBoxingRepeatingChime', due: start + chime * 1000});
    cues.push({name: 'sndBoxingEndOfRound', due: start + round * 1000});
    if (rest > 10) {
      cues.push({name: 'sndBoxingEndOfRestWarning', due: start + (round + rest - 10) * 1000});
    }
  }
  return cues;
}

// Run in the page before its scripts: every sound started, with the state
// of its context at that moment, lands in window.vantoraStarted: `at` (the
// performance.now() of the call), `when` (its first argument: 0 is at once,
// else a time of the context's clock) and the context's `contextTime`, its
// latencies in seconds, whether the page was shown, and the name and the
// frame time (`frameAt`) that the page gave the sound. window.vantoraAudio is
// the context of the last sound.
export function recordSounds() {
  window.vantoraStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...rest) {
    const context = this.context;
    window.vantoraAudio = context;
    window.vantoraStarted.push({at: performance.now(), state: context.state,
                                seconds: this.buffer ? this.buffer.duration : 0,
                                when: rest[0] ?? 0, contextTime: context.currentTime,
                                outputLatency: context.outputLatency ?? 0,
                                baseLatency: context.baseLatency ?? 0,
                                visibility: document.visibilityState,
                                ...(this.vantoraSound ?? {})});
    return start.apply(this, rest);
  };
}

// Run in the page before its scripts: every handler the page gives its
// media session is kept in window.vantoraMediaHandlers (by action), and
// still given, so that a test can act as a lock screen or a headset does.
export function catchMediaHandlers() {
  window.vantoraMediaHandlers = {};
  const session = navigator.mediaSession;
  if (!session) return;
  const give = session.setActionHandler.bind(session);
  session.setActionHandler = (action, handler) => {
    window.vantoraMediaHandlers[action] = handler;
    return give(action, handler);
  };
}

// Run in a hidden page: the texts of the first frame drawn once it is shown
// again, and that frame's performance.now(), land in window.firstShown.
export function recordFirstShown() {
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState !== 'visible' || window.firstShown) return;
    requestAnimationFrame(() => {
      window.firstShown = {texts: Module.vantoraShownTexts().map((t) => t.text).join(' '),
                           at: performance.now()};
    });
  });
}

const failures = [];
export function check(condition, what) {
  console.log((condition ? 'ok   ' : 'FAIL ') + what);
  if (!condition) failures.push(what);
}

// Chromium started headless on a profile of its own: {browser, close(),
// kill()}. Throws when it cannot start. With `throttleHidden` Chromium treats
// a hidden page as a browser does for its user (its animation frames stop,
// its timers slow to about one call a second); without, as puppeteer starts
// it, a hidden page's timers run on at full speed. With `profile` (a folder)
// it starts on that profile and leaves it there; kill() ends it with
// SIGKILL, as a crash or the system would, and waits until it has gone.
export async function launchChromium({throttleHidden = false, profile: kept = null} = {}) {
  const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
  const profile = kept ?? fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-chromium-'));
  const removeProfile = () => { if (!kept) fs.rmSync(profile, {recursive: true, force: true}); };
  const args = ['--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  try {
    if (!fs.existsSync(chromium)) throw new Error(chromium + ' is missing');
    const ignoreDefaultArgs = throttleHidden
      ? ['--disable-background-timer-throttling', '--disable-backgrounding-occluded-windows',
         '--disable-renderer-backgrounding']
      : [];
    // A DevTools call left unanswered fails after 30 s (puppeteer's own
    // wait is 3 minutes); VANTORA_CHROMIUM_LOG=1 shows Chromium's own output.
    const browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                            ignoreDefaultArgs, userDataDir: profile,
                                            protocolTimeout: 30000,
                                            dumpio: Boolean(process.env.VANTORA_CHROMIUM_LOG),
                                            timeout: 30000});
    // A browser that does not close within 10 s (a page that went away
    // mid-call can leave it waiting) is killed, so a test never hangs.
    const kill = async () => {
      const child = browser.process();
      if (!child || child.exitCode !== null || child.signalCode !== null) return;
      const gone = new Promise((resolve) => child.once('exit', resolve));
      child.kill('SIGKILL');
      await gone;
    };
    return {browser, kill, close: async () => {
      const closed = await Promise.race([browser.close().then(() => true, () => false),
                                         sleep(10000).then(() => false)]);
      if (!closed) await kill();
      removeProfile();
    }};
  } catch (error) {
    removeProfile();
    throw error;
  }
}

// A new page of `browser` (or of a browser context) in the phone's shape.
export async function newPhonePageOf(browser) {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: phoneAgent});
  return page;
}

// Starts Chromium (with `options` as launchChromium takes them) and serves
// the site, runs `body({browser, url, site, newPhonePage, shots})` (site:
// the folder served), then closes both and exits with the test's status.
// When Chromium cannot start, says "skipped" and exits 0.
export async function runBrowserTest(name, body, options = {}) {
  const site = path.resolve(process.argv[2] ?? '../../build/web');
  const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
  let chromium;
  try {
    chromium = await launchChromium(options);
  } catch (error) {
    console.log(name + ' skipped: Chromium cannot start (' + error.message.split('\n')[0] + ')');
    process.exit(0);
  }
  const {browser} = chromium;
  const server = await serve(site);
  const url = 'http://127.0.0.1:' + server.address().port + '/';
  try {
    await body({browser, url, site, newPhonePage: () => newPhonePageOf(browser), shots});
  } catch (error) {
    check(false, 'the test ran to its end (' + error.message + ')');
  } finally {
    await chromium.close();
    server.close();
  }
  console.log(failures.length === 0 ? name + ': all passed' : name + ': ' + failures.length + ' failed');
  process.exit(failures.length === 0 ? 0 : 1);
}
