// The mouse in headless Chromium, on a desktop window of 540 × 960 CSS
// pixels (no touch): the wheel scrolls the help page and turns the digit
// wheels and the intensity; a drag on a digit wheel follows the pointer far
// beyond it; the v of a wheel steps it; the exit question holds the screen
// (a click on Start under it starts nothing) and, asked during a round on a
// main screen entered again, leaves the round running there.
//
//   node pointer_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {check, runBrowserTest, shownScreen, shownText, sleep, storedValue, toPage, waitForScreen,
        waitForText} from './support.mjs';

const desktop = {width: 540, height: 960, deviceScaleFactor: 1, isMobile: false, hasTouch: false};
const canvasPerUnit = desktop.height / 1280;  // 9:16: the 1280 units fill the height
const question = 'Exit Vantora Workout Timer?';

// Where the controls are, in virtual units (the main screen, the menu bar,
// the parameter screen's wheels and boxes).
const start = {x: 20 + 210, y: 930 + 100};
const roundLength = {x: 20 + 80, y: 782 + 55};
const menu = (n) => ({x: 10 + 116 * n + 50, y: 1280 - 80 + 36});
const wheel = (x, y) => ({middle: {x: x + 50, y: y + 70}, up: {x: x + 50, y: y + 12},
                          down: {x: x + 50, y: y + 128}});
const roundMinuteTens = wheel(130, 110);
const roundMinuteOnes = wheel(240, 110);
const restMinuteOnes = wheel(240, 360);
const intensity = {x: 260 + 100, y: 620 + 55};
const save = {x: 40 + 150, y: 1060 + 55};

async function moveTo(page, at) {
  const p = toPage(at.x, at.y, desktop);
  await page.mouse.move(p.x, p.y);
}
async function click(page, at) {
  await moveTo(page, at);
  await page.mouse.down();
  await sleep(60);
  await page.mouse.up();
  await sleep(120);
}
// A click where the first shown text that reads `label` stands.
async function clickLabel(page, label) {
  const at = await page.evaluate((l) => {
    const found = Module.vantoraShownTexts().find((t) => t.text === l);
    return found ? {x: found.x + 8, y: found.y - 8} : null;
  }, label);
  if (!at) return false;
  await page.mouse.click(at.x, at.y);
  await sleep(120);
  return true;
}
// Notches of the mouse's wheel over a point, one every 50 ms: 100 pixels a
// notch, as Chromium scrolls a page.
async function turn(page, at, notches, pixels = 100) {
  await moveTo(page, at);
  for (let i = 0; i < Math.abs(notches); ++i) {
    await page.mouse.wheel({deltaY: Math.sign(notches) * pixels});
    await sleep(50);
  }
  await sleep(100);
}
const textY = (page, text) => page.evaluate(
  (t) => (Module.vantoraShownTexts().find((x) => x.text === t) ?? {y: null}).y, text);
const shownTimes = async (page) => (await page.evaluate(() => Module.vantoraShownTexts()
  .map((t) => t.text).filter((t) => /^\d\d:\d\d$/.test(t)))).join(' ');
const opens = (page, screen) => waitForScreen(page, screen, 5000).then(() => true, () => false);

await runBrowserTest('pointer test', async ({browser, url, shots}) => {
  const problems = [];
  const page = await browser.newPage();
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.setViewport(desktop);
  await page.goto(url);
  await waitForScreen(page, 'rmMain');
  const shot = async (name) => {
    if (shots) await page.screenshot({path: path.join(shots, 'web-pointer-' + name + '.png')});
  };

  // The exit question holds the screen.
  await page.keyboard.press('Escape');
  const asked = await waitForText(page, question);
  await click(page, start);
  await turn(page, start, 2);
  await sleep(300);
  await shot('question-over-main');
  check(asked && await shownScreen(page) === 'rmMain' &&
        !(await shownText(page)).includes('Hold to pause') &&
        (await shownText(page)).includes(question),
        'under the exit question a click on Start starts nothing and leaves the question up');
  check(await clickLabel(page, 'No') && await waitForText(page, question, false),
        'a click on No answers it');

  // Main, Settings, Main again, Start, back: the question over the main
  // screen, the round running under it and on after "no".
  await click(page, menu(1));
  const settings = await opens(page, 'rmSettings');
  await click(page, menu(0));
  const main = await opens(page, 'rmMain');
  await click(page, start);
  const running = await waitForText(page, 'Hold to pause');
  await page.keyboard.press('Escape');
  const askedInRound = await waitForText(page, question);
  const timesAsked = await shownTimes(page);
  await sleep(1500);
  await shot('question-during-round');
  check(settings && main && running && askedInRound && await shownScreen(page) === 'rmMain' &&
        await shownTimes(page) !== timesAsked,
        'back during a round on a main screen entered again asks over the main screen, ' +
        'with the round running (' + timesAsked + ' then ' + await shownTimes(page) + ')');
  await clickLabel(page, 'No');
  const timesAnswered = await shownTimes(page);
  await sleep(1500);
  check(await shownScreen(page) === 'rmMain' && await shownTimes(page) !== timesAnswered &&
        (await shownText(page)).includes('Hold to pause'),
        'after "No" the round goes on (' + timesAnswered + ' then ' + await shownTimes(page) + ')');
  await moveTo(page, start);
  await page.mouse.down();
  const paused = await waitForText(page, 'Hold to pause', false, 5000);
  await page.mouse.up();
  check(paused, 'a long press on Start pauses it');

  // The wheel on the help page: 120 units a notch, a trackpad's fractions
  // as far as they go.
  await click(page, menu(3));
  const help = await opens(page, 'rmHelp');
  await sleep(200);
  // A line of the page in the middle of the window, clear of both edges.
  const first = await page.evaluate(() => Module.vantoraShownTexts()
    .find((t) => t.y > Module.canvas.height / 2).text);
  const y0 = await textY(page, first);
  await turn(page, {x: 360, y: 640}, 3);
  const y1 = await textY(page, first);
  await turn(page, {x: 360, y: 640}, 5, 10);
  const y2 = await textY(page, first);
  await shot('help-scrolled');
  check(help && Math.abs(y0 - y1 - 3 * 120 * canvasPerUnit) < 1.5,
        'three notches scroll the help page 360 units (' + (y0 - y1) / canvasPerUnit + ')');
  check(Math.abs(y1 - y2 - 0.5 * 120 * canvasPerUnit) < 1.5,
        'five trackpad turns of 10 pixels scroll it 60 units (' + (y1 - y2) / canvasPerUnit + ')');
  await turn(page, {x: 360, y: 640}, -20);
  check(await textY(page, first) === y0, 'rolled back up it stops at the top');

  // The parameter screen: the v of the minute tens, a notch toward the user
  // on the minute ones, a drag on the rest's minute ones that goes far above
  // the wheel, two notches away from the user on the intensity.
  await click(page, menu(0));
  await opens(page, 'rmMain');
  await click(page, roundLength);
  const parameters = await opens(page, 'rmWorkoutParameterSet');
  await click(page, roundMinuteTens.down);
  await turn(page, roundMinuteOnes.middle, 1);
  await moveTo(page, restMinuteOnes.middle);
  await page.mouse.down();
  await sleep(60);
  for (let i = 1; i <= 6; ++i) {
    await moveTo(page, {x: restMinuteOnes.middle.x + 40 * i, y: restMinuteOnes.middle.y - 30 * i});
    await sleep(60);
  }
  await page.mouse.up();
  await sleep(100);
  await turn(page, intensity, -2);
  await shot('parameters');
  await click(page, save);
  await opens(page, 'rmMain');
  await sleep(300);
  const stored = {
    tens: await storedValue(page, 'roundlength', 'RoundMinuteTens'),
    ones: await storedValue(page, 'roundlength', 'RoundMinuteOnes'),
    rest: await storedValue(page, 'restlength', 'RestMinuteOnes'),
    intensity: await storedValue(page, 'intensity', 'Intensity'),
  };
  check(parameters && stored.tens === '1' && stored.ones === '6' && stored.rest === '7' &&
        stored.intensity === '1.2',
        'the v, the wheel and a drag beyond the wheel set 16:00, a rest of 07:00 and an ' +
        'intensity of 1.2 (' + JSON.stringify(stored) + ')');
  await shot('main-after-save');
  check(problems.length === 0,
        'no errors on the console' + (problems.length ? ': ' + problems.join(' | ') : ''));
});
