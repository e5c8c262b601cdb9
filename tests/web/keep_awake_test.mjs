// The screen kept on while the app is shown, in headless Chromium, as each
// kind of browser allows it: the Screen Wake Lock where there is one; the
// page's silent looping video where there is none (or it is refused); and
// where the video cannot play either, not even after a tap, one notice
// that the screen may go dark, which leaves the round that the tap started
// running. A hidden page lets its video go.
//
//   node keep_awake_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {check, newPhonePageOf, runBrowserTest, shownText, sleep, tapAt, waitForScreen,
        waitForText} from './support.mjs';

const notice = 'The screen may go dark during the workout';

// Run in the page before its scripts: a browser without the Wake Lock API.
function noWakeLock() {
  Object.defineProperty(navigator, 'wakeLock', {value: undefined, configurable: true});
}
// Run in the page before its scripts: a browser that plays no video.
function noVideo() {
  HTMLMediaElement.prototype.play = () => Promise.reject(new DOMException('refused', 'NotAllowedError'));
}

const cases = [
  {name: 'with a wake lock', hooks: [], keptOn: 'wake-lock', video: false},
  {name: 'without a wake lock', hooks: [noWakeLock], keptOn: 'video', video: true},
  {name: 'with neither', hooks: [noWakeLock, noVideo], keptOn: 'none', video: false, said: true},
];

async function tryCase(browser, url, shots, {name, hooks, keptOn, video, said = false}) {
  const context = await browser.createBrowserContext();
  try {
    const page = await newPhonePageOf(context);
    for (const hook of hooks) await page.evaluateOnNewDocument(hook);
    await page.goto(url);
    await waitForScreen(page, 'rmMain');
    await tapAt(page, 20 + 210, 930 + 100);  // Start
    await page.waitForFunction((k) => Module.vantoraScreenKeptOn() === k, {timeout: 5000, polling: 50},
                               keptOn).catch(() => {});
    check(await page.evaluate(() => Module.vantoraScreenKeptOn()) === keptOn,
          name + ': the screen is kept on by ' + keptOn);
    const playing = await page.evaluate(() => {
      const v = document.querySelector('video');
      return v !== null && !v.paused;
    });
    check(playing === video, name + ': the page\'s video ' + (video ? 'plays' : 'does not play'));
    const shown = await waitForText(page, notice, said, 3000);
    check(shown, name + ': ' + (said ? 'it says once that the screen may go dark'
                                     : 'it says nothing of the screen'));
    if (said) {
      if (shots) await page.screenshot({path: path.join(shots, 'web-screen-may-sleep.png')});
      await sleep(1200);
      check((await shownText(page)).includes('Round 1 of') &&
            await waitForText(page, 'Hold to pause', true, 2000),
            name + ': the round the tap started runs under the notice');
    }
    if (video) {
      const other = await context.newPage();
      await other.bringToFront();
      await page.waitForFunction(() => document.visibilityState === 'hidden', {timeout: 5000})
        .catch(() => {});
      const paused = await page.evaluate(() => document.querySelector('video').paused &&
                                               Module.vantoraScreenKeptOn() === '');
      check(paused, name + ': a hidden page lets its video go');
      await page.bringToFront();
      await page.waitForFunction(() => Module.vantoraScreenKeptOn() === 'video', {timeout: 5000})
        .catch(() => {});
      check(await page.evaluate(() => Module.vantoraScreenKeptOn()) === 'video',
            name + ': shown again, the video plays again');
    }
  } finally {
    await context.close();
  }
}

await runBrowserTest('keep-awake test', async ({browser, url, shots}) => {
  for (const c of cases) await tryCase(browser, url, shots, c);
});
