// The web build's storage in headless Chromium:
// - a browser killed (SIGKILL) a second after a store loses nothing of it:
//   the same profile opened again shows the settings and statistics stored,
//   and the training log's line of a workout that ended;
// - settings an earlier version kept in localStorage are moved over and read;
// - a change stored by another tab of the page is kept by this tab's store;
// - a storage that becomes full in a running round says so in a notice at
//   the top edge, which leaves the round timer and the touch that pauses it
//   alone, goes by itself, and the settings are stored once room comes back.
//
//   node storage_test.mjs SITE_DIR [SCREENSHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {check, clearStorage, holdStartUntilPaused, launchChromium, newPhonePageOf, phone,
        recordSounds, runBrowserTest, sleep, storedHistory, storedText, storeText, tapAt, toPage,
        valueIn, waitForScreen, waitForText, workoutLogged} from './support.mjs';

const startButton = [20 + 210, 930 + 100];  // sprStartButton's centre
const roundTimerTop = 294;                  // where the main screen's round timer begins
const statistics = ['TotalMinutes', 'TotalPunches', 'TotalKicks', 'TotalElbows', 'TotalKnees',
                    'TotalShoots', 'TotalSprawls'];
const counted = (text) => statistics.reduce((sum, key) => sum + Number(valueIn(text, 'stats', key)), 0);

// The texts the app reads, as the page holds them.
const appText = (page) => page.evaluate((key) => Module.vantoraStorage().texts[key] ?? null,
                                        'vantora/vnt.ini');

async function openApp(browser, url) {
  const page = await newPhonePageOf(browser);
  await page.evaluateOnNewDocument(recordSounds);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  return page;
}

// ---- Killed a second after a store ----

// Intensity + 5 (1.0 → 1.5) and Rounds + 1 (3 → 4) on the parameter
// screen, then Save.
async function saveParameters(page) {
  await tapAt(page, 100, 782 + 55);  // the round length field
  await waitForScreen(page, 'rmWorkoutParameterSet', 5000);
  for (let i = 0; i < 5; ++i) {
    await tapAt(page, 515 + 55, 620 + 55);  // Intensity: +
    await sleep(120);
  }
  await tapAt(page, 515 + 55, 840 + 55);  // Rounds: +
  await sleep(120);
  await tapAt(page, 40 + 150, 1060 + 55);  // Save
  await waitForScreen(page, 'rmMain', 5000);
  return appText(page);
}

// Start, then the first store of the round that counted something: the text
// that store made.
async function countedCall(page) {
  await tapAt(page, ...startButton);
  const until = Date.now() + 20000;
  let text = await appText(page);
  while (counted(text) === 0 && Date.now() < until) {
    await sleep(20);
    text = await appText(page);
  }
  return text;
}

// The moments of a kill: what is done, and what of the text that it stored
// must be there after the kill (every statistic at least as high: a round
// runs on and stores more until the kill).
const killMoments = [
  {name: '1 s after Save on the parameter screen', act: saveParameters,
   kept: (before, after) => after === before,
   shown: ['1.5', 'Round 1 of 4']},
  {name: '1 s after a counted call in a round', act: countedCall,
   kept: (before, after) => counted(before) > 0 && statistics.every(
     (key) => Number(valueIn(after, 'stats', key)) >= Number(valueIn(before, 'stats', key))),
   shown: []},
];

async function killedAfterAStore(url) {
  for (const moment of killMoments) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-killed-'));
    try {
      const first = await launchChromium({profile});
      const page = await openApp(first.browser, url);
      const before = await moment.act(page);
      await sleep(1000);
      await first.kill();
      const again = await launchChromium({profile});
      try {
        const reopened = await openApp(again.browser, url);
        const after = await storedText(reopened);
        const shown = [];
        for (const text of moment.shown) shown.push(await waitForText(reopened, text));
        check(before !== null && after !== null && moment.kept(before, after) && shown.every(Boolean),
              'killed ' + moment.name + ': the same profile opened again has what was stored ' +
              '(intensity ' + valueIn(after, 'intensity', 'Intensity') + ', rounds ' +
              valueIn(after, 'roundquantity', 'RoundQuantity') + ', ' + counted(after) +
              ' counted; ' + counted(before) + ' when stored)');
      } finally {
        await again.close();
      }
    } finally {
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
}

// ---- Killed a second after a workout went into the training log ----

async function killedAfterAWorkout(url) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-killed-'));
  try {
    const first = await launchChromium({profile});
    const page = await openApp(first.browser, url);
    const logged = await workoutLogged(page);
    await sleep(1000);
    await first.kill();
    const again = await launchChromium({profile});
    try {
      const reopened = await openApp(again.browser, url);
      const kept = await storedHistory(reopened);
      const lines = (kept ?? '').split('\r\n').filter(Boolean);
      check(logged !== null && kept === logged && lines.length === 2 &&
            lines[0].startsWith('start,seconds,rounds,workout,') && /,3,1,/.test(lines[1]),
            'killed 1 s after a workout ended: the same profile opened again has its line in the ' +
            'training log (' + JSON.stringify(lines[1] ?? null) + ')');
    } finally {
      await again.close();
    }
  } finally {
    fs.rmSync(profile, {recursive: true, force: true});
  }
}

// ---- An earlier version's settings ----

// The settings of a first use with 7 rounds at intensity 2.5, as an earlier
// version of the page kept them (one localStorage item), and what the page
// shows after it has started on them: what IndexedDB holds (nothing, or a
// text of its own) decides.
async function movedOver(browser, url) {
  const fresh = await openApp(browser, url);
  const earlier = (await storedText(fresh))
    .replace(/^RoundQuantity=.*$/m, 'RoundQuantity=7').replace(/^Intensity=.*$/m, 'Intensity=2.5');
  await fresh.close();
  const cases = [
    {name: 'with nothing in IndexedDB, the earlier settings are moved over and read',
     inIndexedDb: null, shown: 'Round 1 of 7', stored: earlier},
    {name: 'with settings in IndexedDB, those are read and the earlier copy goes',
     inIndexedDb: earlier.replace(/^RoundQuantity=.*$/m, 'RoundQuantity=5'), shown: 'Round 1 of 5'},
  ];
  for (const item of cases) {
    const page = await newPhonePageOf(browser);
    await page.goto(url + 'manifest.webmanifest');
    await clearStorage(page);
    if (item.inIndexedDb !== null) await storeText(page, item.inIndexedDb);
    await page.evaluate((key, text) => localStorage.setItem(key, text), 'vantora/vnt.ini', earlier);
    await page.goto(url, {waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    const shown = await waitForText(page, item.shown);
    await page.waitForFunction(() => localStorage.length === 0, {timeout: 5000, polling: 50})
      .catch(() => {});
    const left = await page.evaluate(() => localStorage.length);
    const stored = await storedText(page);
    await page.reload({waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    const shownAgain = await waitForText(page, item.shown);
    check(shown && shownAgain && left === 0 && stored === (item.stored ?? item.inIndexedDb),
          item.name + ' (' + item.shown + ' shown, after a reload too; ' + left +
          ' localStorage items left; IndexedDB holds ' + (stored === earlier ? 'the earlier text'
            : stored === item.inIndexedDb ? 'its own text' : 'another text') + ')');
    await page.close();
  }
}

// ---- Another tab ----

// Another tab stores a changed workout record; this tab's next store (a
// counted call of a round) keeps it, and what this tab's app reads is what
// is stored.
async function anotherTab(browser, url) {
  const page = await openApp(browser, url);
  const text = await storedText(page);
  const changed = text.replace(/(\[workoutdata3\][^[]*?\nshout_[^=\n]+=)\d+/, (all, key) => key + '7');
  await storeText(page, changed);
  await countedCall(page);
  // The round runs on and stores again: what is stored catches up with what
  // the app reads within moments (each store is on disk within milliseconds,
  // more on a loaded machine).
  let stored = null;
  let read = null;
  for (const until = Date.now() + 5000; Date.now() < until; await sleep(50)) {
    read = await appText(page);
    stored = await storedText(page);
    if (stored === read) break;
  }
  const record = (t) => t.slice(t.indexOf('[workoutdata3]'), t.indexOf('[workoutdata4]'));
  check(changed !== text && record(stored) === record(changed) && stored === read,
        'a workout record another tab stored is kept by this tab\'s next store, and the ' +
        'stored text is the one this tab\'s app reads');
  await page.close();
}

// ---- Full in a running round ----

const fullWords = 'This browser\'s storage for this page is full. The settings stay as they were ' +
                  'last stored';

// The notice's lines: their baselines in canvas pixels.
const noticeLines = (page) => page.evaluate(() => {
  const texts = Module.vantoraShownTexts();
  const first = texts.findIndex((t) => t.text.startsWith('This browser'));
  if (first < 0) return [];
  const lines = [texts[first]];
  for (let i = first + 1; i < texts.length && texts[i].y > lines[lines.length - 1].y &&
       texts[i].x === texts[first].x; ++i) lines.push(texts[i]);
  return lines.map((t) => t.y);
});

// Run in the page before its scripts: while window.vantoraFull is set, every
// transaction that writes fails as one over the site's quota does (it
// aborts with a QuotaExceededError). A browser's quota is checked only
// where the stored data grows, which the stores of a round hardly do.
function quotaWhenFull() {
  window.vantoraFull = false;
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...rest) {
    const request = put.apply(this, rest);
    const writing = this.transaction;
    if (window.vantoraFull && !writing.vantoraFailed) {
      writing.vantoraFailed = true;
      Object.defineProperty(writing, 'error', {
        value: new DOMException('The quota has been exceeded.', 'QuotaExceededError')});
      writing.abort();
    }
    return request;
  };
}

async function fullInARound(browser, url, shots) {
  const page = await newPhonePageOf(browser);
  await page.evaluateOnNewDocument(recordSounds);
  await page.evaluateOnNewDocument(quotaWhenFull);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const lastStored = await storedText(page);
  const client = await page.createCDPSession();
  await page.evaluate(() => { window.vantoraFull = true; });
  await tapAt(page, ...startButton);
  const said = await waitForText(page, fullWords, true, 20000);
  const lines = await noticeLines(page);
  const timerTop = toPage(0, roundTimerTop).y * phone.deviceScaleFactor;
  if (shots) await page.screenshot({path: path.join(shots, 'web-storage-full-in-a-round.png')});
  check(said && lines.length > 0 && Math.max(...lines) < timerTop,
        'a storage full in a round says so at the top edge, above the round timer (lines at ' +
        lines.map((y) => y.toFixed(0)).join(', ') + ' px; the timer begins at ' +
        timerTop.toFixed(0) + ')');

  // Held for more than 60 frames, Start pauses the round under the notice.
  const {hinted, paused} = await holdStartUntilPaused(page, client);
  const stillSaid = (await noticeLines(page)).length > 0;
  check(hinted && paused && stillSaid, 'with the notice shown, holding Start pauses the round ' +
        '(the hint was ' + (hinted ? '' : 'not ') + 'shown and ' + (paused ? '' : 'not ') + 'gone)');
  const whileFull = await storedText(page);
  const inMemory = await appText(page);
  check(whileFull === lastStored && counted(inMemory) > 0,
        'while full, the settings stay as last stored and the app runs on its counts in memory (' +
        counted(inMemory) + ' counted)');

  // Room comes back: the settings in memory are stored (tried again every
  // 10 s), and the notice has gone by itself.
  await page.evaluate(() => { window.vantoraFull = false; });
  const until = Date.now() + 15000;
  let stored = whileFull;
  while (stored !== inMemory && Date.now() < until) {
    await sleep(200);
    stored = await storedText(page);
  }
  check(stored === inMemory, 'once room comes back, the settings in memory are stored');
  check(await waitForText(page, fullWords, false, 3000), 'the notice has gone by itself');
  await client.detach();
  await page.close();
}

await runBrowserTest('storage test', async ({browser, url, shots}) => {
  await killedAfterAStore(url);
  await killedAfterAWorkout(url);
  await movedOver(browser, url);
  await anotherTab(browser, url);
  await fullInARound(browser, url, shots);
});
