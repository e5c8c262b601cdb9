// The page's media session in headless Chromium, as a lock screen or a
// headset uses it: the handlers the page gives for play, pause and stop
// (caught by a script that runs before the page's own), the metadata (the
// workout's name, "Round 1 of 3", the app's icons) and the playback state;
// play starts the round, pause pauses it, stop resets it; and a hidden page
// (a locked phone) pauses at once, not at its slowed timer's next call.
//
//   node media_session_test.mjs SITE_DIR [SCREENSHOT_DIR]
import {catchMediaHandlers, check, runBrowserTest, sleep, waitForScreen, waitForText} from './support.mjs';

const session = (page) => page.evaluate(() => {
  const s = navigator.mediaSession;
  const m = s.metadata;
  return {state: s.playbackState, handlers: Object.keys(window.vantoraMediaHandlers).sort(),
          title: m && m.title, artist: m && m.artist,
          artwork: m ? m.artwork.map((a) => a.src.replace(/^.*\//, '') + ' ' + a.sizes) : []};
});

const act = (page, action) => page.evaluate((a) => window.vantoraMediaHandlers[a]({action: a}),
                                             action);

const stateBecomes = (page, state) => page.waitForFunction(
  (s) => navigator.mediaSession.playbackState === s, {timeout: 5000, polling: 20}, state)
  .then(() => true, () => false);

// The round time as the big display shows it ("04:58"): the first time shown.
const shownRoundTime = () =>
  (Module.vantoraShownTexts().map((t) => t.text).join(' ').match(/\b\d\d:\d\d\b/) ?? [''])[0];
const roundTime = (page) => page.evaluate(shownRoundTime);
const roundTimeBecomes = (page, time) => page.waitForFunction(
  '(' + shownRoundTime + ')() === ' + JSON.stringify(time), {timeout: 5000, polling: 20})
  .then(() => true, () => false);

await runBrowserTest('media session test', async ({browser, url, newPhonePage}) => {
  const page = await newPhonePage();
  await page.evaluateOnNewDocument(catchMediaHandlers);
  await page.goto(url);
  await waitForScreen(page, 'rmMain');
  await page.waitForFunction(() => navigator.mediaSession.metadata !== null, {timeout: 5000})
    .catch(() => {});
  const ready = await session(page);
  check(ready.handlers.join(' ') === 'pause play stop',
        'the page handles play, pause and stop (' + ready.handlers.join(' ') + ')');
  check(ready.title === 'Mixed Martial Arts' && ready.artist === 'Round 1 of 3',
        'the metadata: the workout\'s name and its round (' + ready.title + ', ' + ready.artist + ')');
  check(ready.artwork.join(', ') === 'icon-192.png 192x192, icon-512.png 512x512',
        'the artwork: the app\'s icons (' + ready.artwork.join(', ') + ')');
  check(ready.state === 'paused', 'a stopped workout is paused to the session, which offers play');

  await act(page, 'play');
  check(await stateBecomes(page, 'playing') && await waitForText(page, 'Hold to pause'),
        'play starts the round');
  await sleep(1500);
  await act(page, 'pause');
  check(await stateBecomes(page, 'paused') && await waitForText(page, 'Hold to pause', false),
        'pause pauses it');
  const pausedAt = await roundTime(page);
  await sleep(1200);
  check(pausedAt !== '05:00' && await roundTime(page) === pausedAt,
        'paused, the round time stands (' + pausedAt + ')');
  await act(page, 'stop');
  check(await roundTimeBecomes(page, '05:00'), 'stop resets the paused round');

  // Hidden, as under a locked screen: the page's timer is slowed, yet a
  // pause from the lock screen acts at once.
  await act(page, 'play');
  check(await stateBecomes(page, 'playing'), 'play again');
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000})
    .catch(() => {});
  await sleep(1500);
  const took = await page.evaluate(() => {
    const before = performance.now();
    window.vantoraMediaHandlers.pause({action: 'pause'});
    return {state: navigator.mediaSession.playbackState, millis: performance.now() - before};
  });
  check(took.state === 'paused', 'hidden, pause acts within its call (' +
        took.millis.toFixed(0) + ' ms)');
  await other.close();
  await page.bringToFront();
  check(await waitForText(page, 'Hold to pause', false), 'shown again, the round is paused');
}, {throttleHidden: true});
