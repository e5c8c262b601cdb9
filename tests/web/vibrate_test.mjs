// Vibration in the browser, in a phone's shape in headless Chromium: a tap on
// Start rings the round's start cue and the page asks the Vibration API for
// one short buzz with it; with [display] Vibrate=0 stored, none.
//
//   node vibrate_test.mjs SITE_DIR
import {check, recordSounds, runBrowserTest, sleep, storedText, storeText, tapAt, waitForScreen}
  from './support.mjs';

// Run in the page before its scripts: window.vantoraBuzzes records the
// lengths asked of navigator.vibrate.
function recordBuzzes() {
  window.vantoraBuzzes = [];
  navigator.vibrate = (pattern) => {
    window.vantoraBuzzes.push(pattern);
    return true;
  };
}

const buzzesOfAStart = async (page) => {
  // Start: the picture's centre (sprStartButton, 420 × 200 at 20, 930).
  await tapAt(page, 20 + 210, 930 + 100);
  await page.waitForFunction(() => window.vantoraBuzzes.length > 0, {timeout: 5000, polling: 50})
    .catch(() => {});
  await sleep(300);
  return page.evaluate(() => window.vantoraBuzzes);
};

await runBrowserTest('vibrate test', async ({url, newPhonePage}) => {
  const page = await newPhonePage();
  await page.evaluateOnNewDocument(recordBuzzes);
  await page.evaluateOnNewDocument(recordSounds);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const buzzes = await buzzesOfAStart(page);
  check(buzzes.length === 1 && buzzes[0] === 80,
        'the start cue buzzes once, 80 ms (asked: ' + JSON.stringify(buzzes) + ')');

  // The same workout from its start, the setting off.
  const stored = await storedText(page);
  check(stored.includes('Vibrate=1'), 'the file holds Vibrate=1');
  await storeText(page, stored.replace('Vibrate=1', 'Vibrate=0'));
  await page.reload({waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const none = await buzzesOfAStart(page);
  const sounds = await page.evaluate(() => window.vantoraStarted.length);
  check(none.length === 0 && sounds >= 2,
        'with Vibrate=0 stored, the start cue sounds (' + sounds + ' sounds) and nothing buzzes');
});
