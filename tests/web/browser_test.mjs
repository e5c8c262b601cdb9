// The web build in headless Chromium, in a phone's shape (412 × 915 CSS
// pixels at 2.625 device pixels each, touch): start-up reaches the main
// screen with every picture of it loaded, a real tap on Start starts the
// round (sounds start, and only after the tap: the audio context is resumed
// by it), a setting and a workout chosen on the screen survive a reload
// (IndexedDB), and a voice volume turned down on the volume screen reaches
// the page's gain of the calls.
//
//   node browser_test.mjs SITE_DIR [SCREENSHOT_DIR]
import path from 'node:path';
import {addRoundAndSave, check, holdStartUntilPaused, menuButton, phone, recordSounds, runBrowserTest, settingsWords, shownScreen, sleep,
        storedValue, tapAt, tapLabel, waitForScreen, waitForText} from './support.mjs';

// Run in the page before its scripts: window.vantoraMissedOnMain becomes the
// names of the pictures that the first frame of the main screen drew before
// their files had arrived.
function missedOnMain() {
  window.vantoraMissedOnMain = null;
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((time) => {
    const onMain = window.vantoraMissedOnMain === null && window.Module &&
                   Module._vnt_screen_name && Module.vantoraScreen() === 'rmMain';
    callback(time);
    if (onMain) {
      window.vantoraMissedOnMain = Module.vantoraAssets.pictures.filter((p) => p.missed)
        .map((p) => p.name);
    }
  });
}

// Run in the page before its scripts: window.vantoraGains becomes the page's
// GainNodes in the order they are made (the master, then the voice's and the
// cues' buses).
function recordGains() {
  window.vantoraGains = [];
  const create = BaseAudioContext.prototype.createGain;
  BaseAudioContext.prototype.createGain = function (...rest) {
    const node = create.apply(this, rest);
    window.vantoraGains.push(node);
    return node;
  };
}

await runBrowserTest('web test', async ({url, newPhonePage, shots}) => {
  const page = await newPhonePage();
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
  await page.evaluateOnNewDocument(recordSounds);
  await page.evaluateOnNewDocument(missedOnMain);
  await page.evaluateOnNewDocument(recordGains);

  const began = Date.now();
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  check(true, 'start-up reaches the main screen (' + (Date.now() - began) + ' ms)');
  const canvas = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
  check(canvas[0] === Math.round(412 * 2.625) && canvas[1] === Math.round(915 * 2.625),
        'the canvas has the device pixels of the screen: ' + canvas.join(' × '));
  await page.waitForFunction(() => window.vantoraMissedOnMain !== null, {timeout: 5000})
    .catch(() => {});
  const missed = await page.evaluate(() => window.vantoraMissedOnMain);
  check(missed !== null && missed.length === 0,
        'the main screen\'s first frame has every picture it draws (loaded during the start-up ' +
        'screen)' + (missed && missed.length ? '; it lacked ' + missed.join(', ') : ''));
  await sleep(300);
  if (shots) await page.screenshot({path: path.join(shots, 'web-main.png')});
  check((await page.evaluate(() => vantoraStarted.length)) === 0, 'no sound before the first tap');

  // Start: the picture's centre (sprStartButton, 420 × 200 at 20, 930).
  await tapAt(page, 20 + 210, 930 + 100);
  await page.waitForFunction(() => vantoraStarted.length >= 2, {timeout: 10000, polling: 50})
    .catch(() => {});
  const started = await page.evaluate(() => vantoraStarted);
  check(started.length >= 2, 'the tap on Start plays the click and the round starts its sounds (' +
        started.length + ' started)');
  await sleep(1200);
  // (Resuming is asynchronous: on a loaded machine the click may be started
  // just before the context runs, and sounds as soon as it does.)
  check(await page.evaluate(() => window.vantoraAudio?.state) === 'running',
        'the tap resumed the audio context (its first sound was started ' +
        (started[0]?.state ?? 'never') + ')');
  check(await shownScreen(page) === 'rmMain', 'the round runs on the main screen');
  if (shots) await page.screenshot({path: path.join(shots, 'web-running.png')});
  // Hold Start for more than 60 frames: the round pauses.
  const {hinted, paused} = await holdStartUntilPaused(page, await page.createCDPSession());
  check(hinted && paused, 'holding Start pauses the round (the hint was ' +
        (hinted ? '' : 'not ') + 'shown, and ' + (paused ? '' : 'not ') + 'gone)');
  await sleep(300);

  // Rounds + 1 on the parameter screen, saved, survives a reload.
  const {rounds, chosen} = await addRoundAndSave(page);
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

  // A workout chosen from the list is the one the main screen shows, and
  // still is after a reload.
  const workoutShown = async () => (await waitForText(page, 'Workout Name')) && page.evaluate(() => {
    const texts = Module.vantoraShownTexts();
    const title = texts.findIndex((t) => t.text === 'Workout Name');
    return title >= 0 && title + 1 < texts.length ? texts[title + 1].text : '';
  });
  const before = await workoutShown();
  const idBefore = await storedValue(page, 'workoutid', 'workoutid');
  check(await tapLabel(page, before), 'the main screen shows the workout "' + before + '"');
  await waitForScreen(page, 'rmSelectWorkout', 5000);
  await sleep(200);
  const rows = await page.evaluate(() => Module.vantoraShownTexts().map((t) => t.text));
  const other = rows.find((name) => name !== before && name !== 'Select Workout');
  await tapLabel(page, other);
  await waitForScreen(page, 'rmMain', 5000);
  await sleep(200);
  check(await workoutShown() === other, 'choosing "' + other + '" shows it on the main screen');
  const storedId = await storedValue(page, 'workoutid', 'workoutid');
  await page.reload({waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  await sleep(200);
  check(await workoutShown() === other && storedId !== idBefore,
        'after a reload the main screen still shows "' + other + '" (workoutid ' + idBefore +
        ' → ' + storedId + ')');

  // The voice's − on the volume screen (objVolumeSub1, 110 × 110 at 50, 470),
  // reached from the settings' volume field: the calls' gain glides to 0.95,
  // the master's and the cues' stay, the sample is a call, and the file has it.
  const settingsButton = menuButton(phone, 1);
  await tapAt(page, settingsButton.x, settingsButton.y);
  await waitForScreen(page, 'rmSettings', 5000);
  check(await tapLabel(page, 'All 100 · Voice 100 · Cues 100'),
        'the settings show the volumes on their field');
  await waitForScreen(page, 'rmVolume', 5000);
  const sampleFrom = await page.evaluate(() => vantoraStarted.length);
  await tapAt(page, 50 + 55, 470 + 55);
  await page.waitForFunction(() => vantoraGains.length === 3 &&
    Math.abs(vantoraGains[1].gain.value - 0.95) < 1e-3, {timeout: 5000, polling: 20}).catch(() => {});
  const gains = await page.evaluate(() => vantoraGains.map((g) => g.gain.value));
  check(gains.length === 3 && Math.abs(gains[1] - 0.95) < 1e-3 && gains[0] === 1 && gains[2] === 1,
        'Voice − turns the calls\' gain to 0.95 and leaves the others at 1 (' + gains.join(', ') + ')');
  const sample = await page.evaluate((from) => vantoraStarted.slice(from), sampleFrom);
  check(sample.length === 1 && sample[0].bus === 'voice',
        'one sample, a call on the voice\'s bus (' + JSON.stringify(sample.map((s) => s.name + ' ' + s.bus)) + ')');
  check(Number(await storedValue(page, 'volume', 'Voice')) === 95, 'the file keeps Voice=95');
  if (shots) await page.screenshot({path: path.join(shots, 'web-volume.png')});

  check(problems.length === 0, 'no errors on the console' + (problems.length ? ': ' + problems.join(' | ') : ''));

  // A browser that refuses storage (IndexedDB and localStorage): the app
  // runs on its settings in memory and says so once on the console and once
  // on the screen, in a notice that needs no answer.
  const refusing = await newPhonePage();
  await refusing.evaluateOnNewDocument(recordSounds);
  await refusing.evaluateOnNewDocument(() => {
    for (const name of ['indexedDB', 'localStorage']) {
      Object.defineProperty(window, name, {
        get() { throw new DOMException('The site may not store data', 'SecurityError'); }});
    }
  });
  const warnings = settingsWords(refusing);
  await refusing.goto(url, {waitUntil: 'load'});
  await waitForScreen(refusing, 'rmMain');
  check(await waitForText(refusing, 'This browser keeps no settings for this page.'),
        'refused storage is said on the screen');
  if (shots) await refusing.screenshot({path: path.join(shots, 'web-storage-refused.png')});
  await tapAt(refusing, 20 + 210, 930 + 100);  // Start, which writes the settings again
  await refusing.waitForFunction(() => vantoraStarted.length >= 2, {timeout: 10000, polling: 50})
    .catch(() => {});
  await sleep(1000);
  check(warnings.length === 1, 'refused storage is said once on the console (' + warnings.length + ' times)');
  check(await shownScreen(refusing) === 'rmMain' &&
        (await refusing.evaluate(() => vantoraStarted.length)) >= 2,
        'with refused storage the app runs on: Start starts the round');
});
