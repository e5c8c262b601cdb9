// The web build in headless Chromium, in a phone's shape (412 × 915 CSS
// pixels at 2.625 device pixels each, touch): start-up reaches the main
// screen, a real tap on Start starts the round (sounds start, and only
// after the tap: the audio context is resumed by it), and a setting chosen
// on the screen survives a reload (localStorage).
//
//   node browser_test.mjs SITE_DIR [SCREENSHOT_DIR]
//
// Exit 0 with a line saying "skipped" when Chromium cannot start.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';
import {serve} from '../../scripts/serve-static.mjs';

const site = path.resolve(process.argv[2] ?? '../../build/web');
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;
const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
const phone = {width: 412, height: 915, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true};
const settingsKey = 'vantora/vnt.ini';

// Virtual units of a scaled screen to CSS pixels of the page. A display as
// wide as 9:16 or wider fits the 1280 units of height and centres the width;
// a narrower one (this phone) fits the 720 units of width and centres the
// height.
function toPage(x, y) {
  const aspect = phone.width / phone.height;
  if (aspect >= 720 / 1280) {
    const width = Math.round(aspect * 1280);
    return {x: (x - (360 - width / 2)) * phone.width / width, y: y * phone.height / 1280};
  }
  const height = Math.round(720 / aspect);
  const top = -(height - 1280) / 2;
  return {x: x * phone.width / 720, y: (y - top) * phone.height / height};
}

async function tapAt(page, x, y) {
  const at = toPage(x, y);
  await page.touchscreen.tap(at.x, at.y);
}

const shownScreen = (page) => page.evaluate(
  () => window.Module && Module._vnt_screen_name ? Module.vantoraScreen() : '(no app)');
async function waitForScreen(page, name, timeout = 15000) {
  const until = Date.now() + timeout;
  let shown = '';
  while ((shown = await shownScreen(page).catch(() => '(loading)')) !== name) {
    if (Date.now() > until) throw new Error('waited ' + timeout + ' ms for ' + name + ', the page shows ' + shown);
    await new Promise((r) => setTimeout(r, 50));
  }
}
const storedValue = (page, section, key) => page.evaluate((storageKey, s, k) => {
  const text = localStorage.getItem(storageKey) ?? '';
  let inSection = false;
  for (const line of text.split('\n')) {
    if (line.startsWith('[')) inSection = line === '[' + s + ']';
    else if (inSection && line.startsWith(k + '=')) return line.slice(k.length + 1);
  }
  return null;
}, settingsKey, section, key);

// Every sound started, with the state of its context at that moment.
function recordSounds() {
  window.vantoraStarted = [];
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...rest) {
    window.vantoraStarted.push({at: performance.now(), state: this.context.state,
                                seconds: this.buffer ? this.buffer.duration : 0});
    return start.apply(this, rest);
  };
}

const failures = [];
function check(condition, what) {
  console.log((condition ? 'ok   ' : 'FAIL ') + what);
  if (!condition) failures.push(what);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-chromium-'));
const args = ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
              '--disable-component-update', '--disable-sync'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
let browser;
try {
  if (!fs.existsSync(chromium)) throw new Error(chromium + ' is missing');
  browser = await puppeteer.launch({executablePath: chromium, headless: true, args,
                                    userDataDir: profile, timeout: 30000});
} catch (error) {
  console.log('web test skipped: Chromium cannot start (' + error.message.split('\n')[0] + ')');
  fs.rmSync(profile, {recursive: true, force: true});
  process.exit(0);
}

const server = await serve(site);
const url = 'http://127.0.0.1:' + server.address().port + '/';
try {
  const page = await browser.newPage();
  await page.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  await page.evaluateOnNewDocument(recordSounds);

  const began = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  check(true, 'start-up reaches the main screen (' + (Date.now() - began) + ' ms)');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === Math.round(412 * 2.625) && canvas[1] === Math.round(915 * 2.625),
        'the canvas has the device pixels of the screen: ' + canvas.join(' × '));
  await new Promise((r) => setTimeout(r, 300));
  if (shots) await page.screenshot({path: path.join(shots, 'web-main.png')});
  check((await page.evaluate(() => vantoraStarted.length)) === 0, 'no sound before the first tap');

  // Start: the picture's centre (sprStartButton, 420 × 200 at 20, 930).
  await tapAt(page, 20 + 210, 930 + 100);
  await page.waitForFunction(() => vantoraStarted.length >= 2, {timeout: 5000, polling: 50})
    .catch(() => {});
  const started = await page.evaluate(() => vantoraStarted);
  check(started.length >= 2, 'the tap on Start plays the click and the round starts its sounds (' +
        started.length + ' started)');
  check(started.length > 0 && started.every((s) => s.state === 'running'),
        'the tap resumed the audio context before the sounds');
  await new Promise((r) => setTimeout(r, 1200));
  check(await shownScreen(page) === 'rmMain', 'the round runs on the main screen');
  if (shots) await page.screenshot({path: path.join(shots, 'web-running.png')});
  // Hold Start for more than 60 frames: the round pauses.
  const startAt = toPage(230, 1030);
  const client = await page.createCDPSession();
  await client.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [startAt]});
  await new Promise((r) => setTimeout(r, 1500));
  await client.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await new Promise((r) => setTimeout(r, 300));

  // Rounds + 1 on the parameter screen, saved, survives a reload.
  const rounds = Number(await storedValue(page, 'roundquantity', 'RoundQuantity'));
  await tapAt(page, 100, 782 + 55);  // the round length field opens the parameter screen
  await waitForScreen(page, 'rmWorkoutParameterSet', 5000);
  await tapAt(page, 515 + 55, 840 + 55);  // Rounds: +
  await new Promise((r) => setTimeout(r, 200));
  await tapAt(page, 40 + 150, 1060 + 55);  // Save
  await waitForScreen(page, 'rmMain', 5000);
  const chosen = Number(await storedValue(page, 'roundquantity', 'RoundQuantity'));
  check(chosen === rounds + 1, 'Rounds + 1 and Save store ' + chosen + ' rounds (were ' + rounds + ')');
  await page.reload({waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const reloaded = Number(await storedValue(page, 'roundquantity', 'RoundQuantity'));
  check(reloaded === chosen, 'after a reload the settings still say ' + reloaded + ' rounds');
  await tapAt(page, 100, 782 + 55);
  await waitForScreen(page, 'rmWorkoutParameterSet', 5000);
  await tapAt(page, 40 + 150, 1060 + 55);  // Save what the screen read: unchanged
  await waitForScreen(page, 'rmMain', 5000);
  check(Number(await storedValue(page, 'roundquantity', 'RoundQuantity')) === chosen,
        'the reloaded app read ' + chosen + ' rounds back (saving them again keeps them)');
  check(problems.length === 0, 'no errors on the console' + (problems.length ? ': ' + problems.join(' | ') : ''));

  // A browser that refuses storage: the app runs on its settings in memory
  // and says so once on the console and once on the screen.
  const refusing = await browser.newPage();
  await refusing.emulate({viewport: phone, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile'});
  await refusing.evaluateOnNewDocument(recordSounds);
  await refusing.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'localStorage', {
      get() { throw new DOMException('The site may not store data', 'SecurityError'); }});
  });
  const warnings = [];
  refusing.on('console', (message) => { if (/keeps no settings/.test(message.text())) warnings.push(message.text()); });
  await refusing.goto(url, {waitUntil: 'load'});
  await waitForScreen(refusing, 'rmMain');
  await new Promise((r) => setTimeout(r, 300));
  if (shots) await refusing.screenshot({path: path.join(shots, 'web-storage-refused.png')});
  await refusing.keyboard.press('Enter');  // OK to the message
  await tapAt(refusing, 20 + 210, 930 + 100);  // Start, which writes the settings again
  await refusing.waitForFunction(() => vantoraStarted.length >= 2, {timeout: 5000, polling: 50})
    .catch(() => {});
  await new Promise((r) => setTimeout(r, 1000));
  check(warnings.length === 1, 'refused storage is said once on the console (' + warnings.length + ' times)');
  check(await shownScreen(refusing) === 'rmMain' &&
        (await refusing.evaluate(() => vantoraStarted.length)) >= 2,
        'with refused storage the app runs on: Start starts the round');
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, {recursive: true, force: true});
}
console.log(failures.length === 0 ? 'web test: all passed' : 'web test: ' + failures.length + ' failed');
process.exit(failures.length === 0 ? 0 : 1);
