// The screen reader's mirror of the web build in headless Chromium: the
// accessibility tree of each screen names its controls with their roles
// (button, spin button, switch, option in a listbox) and values; a click on
// a mirrored control activates it (Start starts the round) and the live
// region says the round's start, the rest and the end; the mirror's
// elements lie over their controls; the keyboard's focus is the page's; a
// question of the page's own takes every key.
//
//   node access_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {check, runBrowserTest, shownScreen, sleep, storeWorkout, toPage,
        waitForScreen} from './support.mjs';

// Each screen, the mirrored control that opens it from the main screen, and
// controls its tree must have: [role, name, more] (more: properties of the
// node as puppeteer reports them).
const screens = [
  {screen: 'rmMain', expect: [
    ['button', 'Start'], ['button', 'Reset'], ['button', 'Rounds 3'],
    ['button', 'Workout Name Mixed Martial Arts'], ['button', 'Settings'],
    ['StaticText', 'Round 1 of 3']]},
  {screen: 'rmSettings', via: 'Settings', expect: [
    ['switch', 'Start Of Round', {checked: true}],
    ['button', 'End Of Round Warning time 00:10'], ['button', 'Timer', {}]]},
  {screen: 'rmWorkoutParameterSet', via: 'Rounds 3', expect: [
    ['spinbutton', 'Set Round Length, minute ones', {value: 5, valuemin: 0, valuemax: 9}],
    ['spinbutton', 'Rounds', {value: 3, valuemin: 1, valuemax: 99}],
    ['button', 'More rounds'], ['button', 'Save'], ['button', 'Cancel']]},
  {screen: 'rmSelectWorkout', via: 'Workout Name Mixed Martial Arts', expect: [
    ['listbox', 'Select Workout'], ['option', 'Bells Only'], ['option', 'Reaction Time Drill']]},
  {screen: 'rmStats', via: 'Stats', expect: [['button', 'Reset Stats'], ['button', 'Stats']]},
];

function flatten(node, out = []) {
  if (!node) return out;
  out.push(node);
  (node.children ?? []).forEach((child) => flatten(child, out));
  return out;
}

const has = (nodes, [role, name, more = {}]) => nodes.some((n) => n.role === role &&
  n.name === name && Object.entries(more).every(([k, v]) => n[k] === v));

// A click on the mirror's element named `name`, as a screen reader gives it.
const clickMirrored = (page, name) => page.evaluate((n) => {
  const element = [...document.querySelectorAll('#vantora-access [aria-label]')]
    .find((e) => e.getAttribute('aria-label') === n);
  if (element) element.click();
  return !!element;
}, name);

const mirroredRect = (page, name) => page.evaluate((n) => {
  const element = [...document.querySelectorAll('#vantora-access [aria-label]')]
    .find((e) => e.getAttribute('aria-label') === n);
  if (!element) return null;
  const r = element.getBoundingClientRect();
  return {x: r.x, y: r.y, w: r.width, h: r.height};
}, name);

await runBrowserTest('access test', async ({url, newPhonePage, shots}) => {
  const page = await newPhonePage();
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  await sleep(300);

  // The exit question (asked before any other screen was shown, so that
  // the back key leads nowhere else) is in the tree, and takes Space: with
  // the focus moved to No, Space answers no and starts nothing.
  await page.keyboard.press('Escape');
  await sleep(300);
  const asked = flatten(await page.accessibility.snapshot());
  check(has(asked, ['alertdialog', 'Exit Vantora Workout Timer?']) &&
        has(asked, ['button', 'Yes']) &&
        has(asked, ['button', 'No']) && !has(asked, ['button', 'Start']),
        'the exit question and its answers, and nothing under it, are in the tree');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Space');
  await sleep(400);
  const after = flatten(await page.accessibility.snapshot());
  check(await shownScreen(page) === 'rmMain' && has(after, ['button', 'Start']),
        'Space on No closes the question and starts no round');

  for (const {screen, via, expect} of screens) {
    if (via) {
      check(await clickMirrored(page, via), 'the mirror has "' + via + '"');
      await waitForScreen(page, screen, 5000).catch(() => {});
      await sleep(200);
    }
    const nodes = flatten(await page.accessibility.snapshot());
    const missing = expect.filter((e) => !has(nodes, e));
    check(await shownScreen(page) === screen && missing.length === 0,
          screen + ': the accessibility tree names its controls' +
          (missing.length ? '; it lacks ' + JSON.stringify(missing) : ''));
    if (via) {
      await page.keyboard.press('Escape');  // the back key
      await waitForScreen(page, 'rmMain', 5000).catch(() => {});
      await sleep(200);
    }
  }

  // The element of Start lies over the control (sprStartButton, 420 × 200
  // at 20, 930).
  const start = await mirroredRect(page, 'Start');
  const corner = toPage(20, 930), far = toPage(440, 1130);
  check(start && Math.abs(start.x - corner.x) < 2 && Math.abs(start.y - corner.y) < 2 &&
        Math.abs(start.x + start.w - far.x) < 2 && Math.abs(start.y + start.h - far.y) < 2,
        'the mirror\'s Start lies over the control: ' + JSON.stringify(start));

  // The keyboard's focus is the page's: Tab focuses the first control's
  // element, and Up on the focused spin button steps it.
  await page.keyboard.press('Tab');
  await sleep(150);
  const focused = await page.evaluate(() => document.activeElement?.getAttribute('aria-label'));
  check(focused === 'Workout Name Mixed Martial Arts',
        'Tab moves the page\'s focus to the first control\'s element (' + focused + ')');
  if (shots) await page.screenshot({path: path.join(shots, 'web-focus.png')});
  await clickMirrored(page, 'Rounds 3');
  await waitForScreen(page, 'rmWorkoutParameterSet', 5000).catch(() => {});
  await page.evaluate(() => [...document.querySelectorAll('#vantora-access [role=spinbutton]')]
    .find((e) => e.getAttribute('aria-label') === 'Rounds').focus());
  await page.keyboard.press('ArrowUp');
  await sleep(200);
  const rounds = await page.evaluate(() => [...document.querySelectorAll('#vantora-access [role=spinbutton]')]
    .find((e) => e.getAttribute('aria-label') === 'Rounds')?.getAttribute('aria-valuenow'));
  check(rounds === '4', 'Up on the focused Rounds steps it to 4 (' + rounds + ')');
  await clickMirrored(page, 'Cancel');
  await waitForScreen(page, 'rmMain', 5000).catch(() => {});

  // A short workout, started through the mirror: what the live region says.
  await storeWorkout(page, {round: 3, rest: 2, rounds: 1});
  await sleep(300);
  check(await clickMirrored(page, 'Start'), 'the mirror\'s Start is clicked');
  await page.waitForFunction(() => (Module.vantoraSaid ?? []).includes('Workout complete'),
                             {timeout: 15000, polling: 100}).catch(() => {});
  const said = await page.evaluate(() => Module.vantoraSaid ?? []);
  // The page fills the region in the animation frame after it is told.
  await page.waitForFunction(
    () => document.getElementById('vantora-said')?.textContent === 'Workout complete',
    {timeout: 3000, polling: 50}).catch(() => {});
  const live = await page.evaluate(() => {
    const region = document.getElementById('vantora-said');
    return region.getAttribute('aria-live') + ' ' + region.textContent;
  });
  check(JSON.stringify(said) === JSON.stringify(['Round 1 of 1', 'Rest, 2 seconds',
                                                  'Workout complete']),
        'the live region says the round, the rest and the end: ' + JSON.stringify(said));
  check(live === 'polite Workout complete', 'the region is polite and holds the last words (' +
        live + ')');
});
