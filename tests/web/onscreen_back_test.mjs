// The back control on the screen, in headless Chromium:
// - as an app installed on an iPhone's home screen (display-mode standalone,
//   an iPhone's user agent, no history to go back to), which has no back
//   gesture: on every screen whose only other way out is the back key (the
//   workout list, the five sound pickers, the frequency picker) the control
//   leads back to the screen it was opened from, without the tab's history;
// - on an Android phone, whose back gesture is the browser's back: there is
//   no control, and the browser's back leads out as before.
//
//   node onscreen_back_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {check, menuButton, phone, phoneAgent, runBrowserTest, shownScreen, sleep, storedText, toPage,
        visibleBottom, waitForScreen} from './support.mjs';

const iPhone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const iPhoneAgent = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 ' +
                    '(KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1';

// Run in the page before its scripts: the page is an installed app's
// window, as a home-screen app's is.
function standalone() {
  const media = window.matchMedia.bind(window);
  window.matchMedia = (query) => /display-mode:\s*standalone/.test(query)
    ? {matches: true, media: query, addEventListener() {}, removeEventListener() {}}
    : media(query);
  Object.defineProperty(window.navigator, 'standalone', {value: true, configurable: true});
}

// Where the controls are, in virtual units: the back control (sprBackButton,
// 240 × 110, 10 from the visible area's left and 120 above its bottom), a
// menu button (n from the left), the sound field of each cue on the timer
// settings, a frequency on the editor and the workout's name on the main
// screen. The timer settings scroll, so on a phone taller than 9:16 they
// stand at their top (atTop), the spare height all below them, where the
// other screens are centred in it.
const back = (viewport) => ({x: 10 + 120, y: visibleBottom(viewport) - 120 + 55});
const menu = menuButton;
const soundFields = [
  ['rmRoundStartSoundSelector', 180], ['rmRoundEndSoundSelector', 330],
  ['rmRoundWarningSoundSelector', 480], ['rmRestWarningSoundSelector', 716],
  ['rmRepeatingChimeSoundSelector', 952], ['rmVolume', 1146],
].map(([screen, y]) => ({screen, at: {x: 435, y, atTop: true}}));
const frequency = {x: 545 + 55, y: 560 + 38};
const workoutName = {x: 360, y: 44 + 65};

async function tap(page, viewport, at) {
  const spare = Math.max(0, (Math.round(720 / (viewport.width / viewport.height)) - 1280) / 2);
  const p = toPage(at.x, at.atTop ? at.y - spare : at.y, viewport);
  await page.touchscreen.tap(p.x, p.y);
}

// Opens `screen` from `from` with a tap at `opener`: whether it opened.
async function open(page, viewport, opener, screen) {
  await tap(page, viewport, opener);
  return waitForScreen(page, screen, 5000).then(() => true, () => false);
}

await runBrowserTest('on-screen back test', async ({browser, url, shots}) => {
  const problems = [];
  const watch = (page) => {
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
    return page;
  };

  // An iPhone's installed app, with no history to go back to.
  const page = watch(await browser.newPage());
  await page.emulate({viewport: iPhone, userAgent: iPhoneAgent});
  await page.evaluateOnNewDocument(standalone);
  await page.goto(url);
  await waitForScreen(page, 'rmMain');
  const session = await page.createCDPSession();
  await session.send('Page.resetNavigationHistory');
  const history = await session.send('Page.getNavigationHistory');
  check(history.entries.length === 1 &&
        await page.evaluate(() => window.matchMedia('(display-mode: standalone)').matches),
        'an installed app\'s window on an iPhone, with one entry in its history (' +
        history.entries.length + ')');

  // Each way in and the way back out; `from` is the screen opened first.
  const trips = [
    {from: 'rmMain', fromAt: null, opener: workoutName, screen: 'rmSelectWorkout'},
    ...soundFields.map((f) => ({from: 'rmSettings', fromAt: menu(iPhone, 1), opener: f.at,
                                screen: f.screen})),
    {from: 'rmEdit', fromAt: menu(iPhone, 2), opener: frequency, screen: 'rmNumberPicker'},
  ];
  for (const trip of trips) {
    if (trip.fromAt) await open(page, iPhone, trip.fromAt, trip.from);
    await sleep(200);
    const opened = await shownScreen(page) === trip.from &&
                   await open(page, iPhone, trip.opener, trip.screen);
    await sleep(300);
    if (shots && opened) {
      await page.screenshot({path: path.join(shots, 'web-onscreen-back-' + trip.screen + '.png')});
    }
    const before = await storedText(page);
    const out = opened && await open(page, iPhone, back(iPhone), trip.from);
    await sleep(200);
    // Nothing is chosen on the way (on the list a row lies under the control).
    check(out && await storedText(page) === before,
          'on ' + trip.screen + ' (opened from ' + trip.from + ': ' + opened + ') the back on ' +
          'the screen leads back to ' + trip.from + ' (shows ' + await shownScreen(page) +
          ') and changes no setting');
  }
  check(page.url() === url, 'the app never left its page: ' + page.url());
  await page.close();

  // An Android phone: no control where it would stand; its back gesture
  // (the browser's back) leads out of the picker.
  const android = watch(await browser.newPage());
  await android.emulate({viewport: phone, userAgent: phoneAgent});
  await android.goto(url);
  await waitForScreen(android, 'rmMain');
  await open(android, phone, menu(phone, 1), 'rmSettings');
  await sleep(200);
  const picker = await open(android, phone, soundFields[0].at, soundFields[0].screen);
  await sleep(300);
  if (shots) await android.screenshot({path: path.join(shots, 'web-onscreen-back-android.png')});
  await tap(android, phone, back(phone));
  await sleep(500);
  check(picker && await shownScreen(android) === soundFields[0].screen,
        'on Android a tap where the control would stand leaves the picker shown (' +
        await shownScreen(android) + ')');
  await android.goBack();
  check(await waitForScreen(android, 'rmSettings', 5000).then(() => true, () => false),
        'on Android the browser\'s back leads out of the picker');
  check(problems.length === 0,
        'no errors on the console' + (problems.length ? ': ' + problems.join(' | ') : ''));
});
