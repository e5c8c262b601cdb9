// The training log in headless Chromium: a workout that ends is a line of
// the log the page keeps, the History screen shows it after a reload, and
// its Export downloads the same log (and the settings text) as files, and
// its Import merges a log from the file picker.
//
//   node history_test.mjs SITE_DIR [SCREENSHOT_DIR]
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {check, menuButton, newPhonePageOf, phone, runBrowserTest, sleep, storedHistory, storedText,
        tapAt, waitForScreen, waitForText, workoutLogged} from './support.mjs';

// The statistics and the History screen stand at their tops (a phone's
// spare height is all below them), where the main screen is centred.
const spare = (Math.round(720 / (phone.width / phone.height)) - 1280) / 2;
const historyButton = [380 + 150, 200 + 45 - spare];  // sprHistoryButton's centre on the statistics
const exportButton = [20 + 105, 930 + 40 - spare];    // the History screen's Export
const importButton = [20 + 470 + 105, 930 + 40 - spare];  // and its Import

async function waitForFile(file, timeout = 10000) {
  const until = Date.now() + timeout;
  while (Date.now() < until) {
    if (fs.existsSync(file) && !fs.existsSync(file + '.crdownload')) return fs.readFileSync(file, 'utf8');
    await sleep(100);
  }
  return null;
}

await runBrowserTest('history test', async ({browser, url, shots}) => {
  const page = await newPhonePageOf(browser);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const logged = await workoutLogged(page, 0);
  const lines = (logged ?? '').split('\r\n').filter(Boolean);
  // The desktop's build writes the same line (tests/history/test_workout_log.cpp).
  check(lines.length === 2 && lines[1].slice(lines[1].indexOf(',')) === ',3,1,Bells Only,0,0,0,0,0,0,0,0,0,0,0,0,0,0',
        'a workout that ends is a line of the log the page keeps, as the desktop writes it (' +
        JSON.stringify(lines[1] ?? null) + ')');

  await page.reload();
  await waitForScreen(page, 'rmMain');
  const stats = menuButton(phone, 5);
  await tapAt(page, stats.x, stats.y);
  await waitForScreen(page, 'rmStats', 5000);
  await tapAt(page, ...historyButton);
  await waitForScreen(page, 'rmHistory', 5000);
  check(await waitForText(page, 'Streak: 1 day in a row · best 1 day', true, 3000),
        'after a reload, the History screen shows the workout');
  if (shots) await page.screenshot({path: path.join(shots, 'web-history.png')});

  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-downloads-'));
  try {
    const client = await page.createCDPSession();
    await client.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: downloads});
    await tapAt(page, ...exportButton);
    const csv = await waitForFile(path.join(downloads, 'vantora-history.csv'));
    const ini = await waitForFile(path.join(downloads, 'vantora-settings.ini'));
    check(csv === logged, 'Export downloads the log as the page keeps it (' + (csv ?? 'none').length + ' bytes)');
    check(ini !== null && ini === await storedText(page), 'and the settings text as stored');
    check(await waitForText(page, 'Exported: vantora-history.csv, vantora-settings.ini in the browser\'s downloads.', true, 3000),
          'the app says where the files went');
    await client.detach();

    // Import: the file picker's log merged, the workout already there once.
    const mine = path.join(downloads, 'mine.csv');
    fs.writeFileSync(mine, csv + '2026-12-30T08:00:00+01:00,600,3,Boxing,50,0,0,0,0,0,0,0,0,0,0,0,0,0\r\n');
    await waitForText(page, 'OK', true, 1000);
    await page.keyboard.press('Enter');  // the export's message goes
    await sleep(300);
    const [chooser] = await Promise.all([page.waitForFileChooser({timeout: 5000}),
                                         tapAt(page, ...importButton)]);
    await chooser.accept([mine]);
    check(await waitForText(page, 'Imported 1 workout from mine.csv (1 already in the history).', true, 5000),
          'Import takes a log from the file picker and merges it');
    const kept = (await storedHistory(page) ?? '').split('\r\n').filter(Boolean);
    check(kept.length === 3, 'the merged workout is in the log the page keeps (' + kept.length + ' lines)');
  } finally {
    fs.rmSync(downloads, {recursive: true, force: true});
  }
  await page.close();
});
