// The web build as an installed app, in headless Chromium: the manifest and
// its icons make the page installable; the service worker starts the app
// with no network and a rebuilt site replaces its cache; stored settings
// that no app would write start the app and keep what the desktop keeps;
// a storage that is full is said once and the app runs on.
//
//   node install_test.mjs SITE_DIR [SCREENSHOT_DIR]
//
// The desktop comparison runs build/release/vantora-workout-timer
// (VANTORA_DESKTOP names another binary) and is skipped when it is missing.
import {execFile, execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../scripts/serve-static.mjs';
import {check, clearStorage, recordSounds, runBrowserTest, settingsWords, shownScreen, sleep,
        storedText, storeText, tapAt, waitForScreen, waitForText} from './support.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
const startButton = [20 + 210, 930 + 100];  // sprStartButton's centre

// Console errors and uncaught exceptions of a page, from now on. The browser's
// own look for /favicon.ico (beside a file that is no page) is none of the app's.
function problemsOf(page) {
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error' && !/\/favicon\.ico$/.test(message.location().url ?? '')) {
      problems.push(message.text());
    }
  });
  return problems;
}
const listed = (problems) => problems.length ? ': ' + problems.join(' | ') : '';

// ---- Installable: the manifest, its icons, Chromium's own verdict ----

// What the page sees of a PNG icon: its size, how much of it is painted,
// whether its corners are clear, and for a maskable icon, the pixels outside
// the mask's safe circle (80 % of the width) that are not the background,
// and how far from the centre the drawing reaches. `against`, when given,
// is an SVG drawn at the same size: the mean difference of the channels.
async function iconFacts(page, src, background, against) {
  return page.evaluate(async (src, background, against) => {
    const pixelsOf = async (file, size) => {
      const blob = await (await fetch(file)).blob();
      const image = await createImageBitmap(blob);
      size = size ?? image.width;
      const canvas = new OffscreenCanvas(size, size);
      canvas.getContext('2d').drawImage(image, 0, 0, size, size);
      return {w: image.width, h: image.height,
              data: canvas.getContext('2d').getImageData(0, 0, size, size).data};
    };
    const svgPixels = async (file, size) => {
      const image = new Image();
      image.src = file;
      await image.decode();
      const canvas = new OffscreenCanvas(size, size);
      canvas.getContext('2d').drawImage(image, 0, 0, size, size);
      return canvas.getContext('2d').getImageData(0, 0, size, size).data;
    };
    const {w, h, data} = await pixelsOf(src);
    const bg = [1, 3, 5].map((i) => parseInt(background.slice(i, i + 2), 16));
    let painted = 0, outsideNotBackground = 0, reach = 0, translucent = 0;
    for (let y = 0; y < h; ++y) {
      for (let x = 0; x < w; ++x) {
        const at = (y * w + x) * 4;
        const [r, g, b, a] = data.slice(at, at + 4);
        if (a > 0) ++painted;
        if (a < 255) ++translucent;
        const isBackground = a === 255 && r === bg[0] && g === bg[1] && b === bg[2];
        const distance = Math.hypot(x + 0.5 - w / 2, y + 0.5 - h / 2);
        if (!isBackground) reach = Math.max(reach, distance / w);
        if (!isBackground && distance > 0.4 * w) ++outsideNotBackground;
      }
    }
    const corners = [0, (w - 1) * 4, (h - 1) * w * 4, (h * w - 1) * 4].map((i) => data[i + 3]);
    let difference = null;
    if (against) {
      const other = await svgPixels(against, w);
      let sum = 0;
      for (let i = 0; i < data.length; ++i) sum += Math.abs(data[i] - other[i]);
      difference = sum / data.length;
    }
    return {w, h, painted: painted / (w * h), translucent, corners, outsideNotBackground, reach,
            difference};
  }, src, background, against ?? null);
}

async function installable(newPhonePage, url) {
  const page = await newPhonePage();
  const problems = problemsOf(page);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const client = await page.createCDPSession();
  const {errors, data} = await client.send('Page.getAppManifest');
  check(errors.length === 0, 'the manifest reads without errors' + listed(errors.map((e) => e.message)));
  const manifest = JSON.parse(data);
  check(manifest.name === 'Vantora Workout Timer', 'the manifest names the app: ' + manifest.name);
  check(manifest.short_name && manifest.short_name.length <= 12,
        'its short name fits under a launcher icon: ' + manifest.short_name);
  check(manifest.display === 'standalone' && manifest.orientation === 'portrait',
        'it opens standalone in portrait: ' + manifest.display + ', ' + manifest.orientation);
  // The app's own background, as its pictures are drawn on it.
  const bg = fs.readFileSync(path.join(root, 'tools/make_pictures.py'), 'utf8')
    .match(/^BG = "(#[0-9a-f]{6})"/m)[1];
  check(manifest.theme_color === bg && manifest.background_color === bg,
        'its theme and background colours are the app\'s background ' + bg + ': ' +
        manifest.theme_color + ', ' + manifest.background_color);
  const pageColours = await page.evaluate(() => [
    document.querySelector('meta[name=theme-color]').content,
    getComputedStyle(document.body).backgroundColor]);
  check(pageColours[0] === bg, 'the page\'s theme colour is the manifest\'s: ' + pageColours[0]);

  const icons = manifest.icons.filter((icon) => icon.type === 'image/png');
  for (const size of ['192x192', '512x512']) {
    check(icons.some((icon) => icon.sizes === size && icon.purpose.split(' ').includes('any')),
          'a PNG icon of ' + size);
  }
  check(icons.some((icon) => icon.purpose.split(' ').includes('maskable')), 'a maskable PNG icon');
  for (const icon of icons) {
    const maskable = icon.purpose.split(' ').includes('maskable');
    const facts = await iconFacts(page, icon.src, manifest.background_color,
                                  maskable ? null : 'icon.svg');
    check(facts.w + 'x' + facts.h === icon.sizes, icon.src + ' is ' + facts.w + ' × ' + facts.h);
    if (maskable) {
      check(facts.translucent === 0 && facts.outsideNotBackground === 0,
            icon.src + ' bleeds its background to every edge and draws only inside the safe circle (' +
            facts.translucent + ' translucent pixels, ' + facts.outsideNotBackground + ' outside)');
      check(facts.reach > 0.3, icon.src + '\'s drawing fills the safe circle (reaches ' +
            facts.reach.toFixed(3) + ' of the width from the centre)');
    } else {
      check(facts.corners.every((a) => a === 0) && facts.painted > 0.3,
            icon.src + ' is the icon on a clear ground (' + Math.round(facts.painted * 100) +
            ' % painted)');
      check(facts.difference < 2, icon.src + ' is the app\'s SVG icon as the browser draws it ' +
            '(mean difference ' + facts.difference.toFixed(2) + ' of 255)');
    }
  }
  const {installabilityErrors} = await client.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0, 'Chromium finds the page installable' +
        listed(installabilityErrors.map((e) => e.errorId)));
  check(problems.length === 0, 'no errors on the console' + listed(problems));
  await page.close();
}

// ---- Offline, and a rebuilt site ----

// Serves `dir` as a real host would, with the files kept for an hour in the
// browser's HTTP cache, so that a new build must get past it.
async function serveCached(dir, port = 0) {
  const server = await serve(dir, port);
  server.prependListener('request', (request, response) =>
    response.setHeader('Cache-Control', 'max-age=3600'));
  return server;
}
function stop(server) {
  server.closeAllConnections();
  return new Promise((resolve) => server.close(resolve));
}
const cacheNameOf = (site) =>
  fs.readFileSync(path.join(site, 'sw.js'), 'utf8').match(/const CACHE = '([^']+)'/)[1];
// Every file of the site, as the page names them ("./" is the page).
function siteFiles(site) {
  const files = fs.readdirSync(site, {recursive: true})
    .filter((f) => fs.statSync(path.join(site, f)).isFile() && f !== 'sw.js');
  return ['./', ...files].sort();
}
// The caches of the origin and the files in each, relative to the page.
const cachesOf = (page) => page.evaluate(async () => {
  const out = {};
  for (const key of await caches.keys()) {
    const requests = await (await caches.open(key)).keys();
    out[key] = requests.map((r) => r.url.slice(location.origin.length + 1) || './').sort();
  }
  return out;
});

async function offlineAndRebuilt(newPhonePage, site) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-site-'));
  fs.cpSync(site, copy, {recursive: true});
  let server = await serveCached(copy);
  const port = server.address().port;
  const origin = 'http://127.0.0.1:' + port + '/';
  const page = await newPhonePage();
  const problems = problemsOf(page);
  try {
    await page.goto(origin, {waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null,
                               {timeout: 15000, polling: 100});
    const oldName = cacheNameOf(copy);
    const first = await cachesOf(page);
    check(JSON.stringify(Object.keys(first)) === JSON.stringify([oldName]),
          'the first visit fills one cache, named by the build: ' + Object.keys(first).join(', '));
    const missing = siteFiles(copy).filter((f) => !(first[oldName] ?? []).includes(f));
    check(missing.length === 0, 'the cache holds every file of the site (' +
          (first[oldName] ?? []).length + ' files' + (missing.length ? '; missing ' + missing.join(', ') : '') + ')');

    // No server and no network: the reload comes from the cache alone.
    await stop(server);
    await page.setOfflineMode(true);
    await page.reload({waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    const loaded = await page.evaluate(() => [Module.vantoraAssets.pictures.length,
      vantoraFiles.pictures.length, Module.vantoraAssets.sounds.length, vantoraFiles.sounds.length]);
    check(loaded[0] === loaded[1] && loaded[2] === loaded[3],
          'offline, the app starts to the main screen with every picture and sound (' +
          loaded[0] + '/' + loaded[1] + ' pictures, ' + loaded[2] + '/' + loaded[3] + ' sounds)');
    check(problems.length === 0, 'offline, no errors on the console' + listed(problems));
    await page.setOfflineMode(false);

    // A rebuild that changes one file: a new worker, a new cache with the
    // new file in it, and the old cache gone.
    server = await serveCached(copy, port);
    const marker = '<!-- rebuilt ' + Date.now() + ' -->';
    const index = path.join(copy, 'index.html');
    fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('</body>', marker + '\n</body>'));
    const version = oldName.replace(/^vantora-/, '').replace(/-[0-9a-f]+$/, '');
    execFileSync('cmake', ['-DSITE_DIR=' + copy,
                           '-DSW_TEMPLATE=' + path.join(root, 'src/platform/web/page/sw.js.in'),
                           '-DVERSION=' + version,
                           '-P', path.join(root, 'src/platform/web/service_worker.cmake')]);
    const newName = cacheNameOf(copy);
    check(newName !== oldName && newName.startsWith('vantora-' + version + '-'),
          'the rebuilt site names a new cache: ' + newName + ' (was ' + oldName + ')');
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction((name) => caches.keys().then((keys) => keys.length === 1 && keys[0] === name),
                               {timeout: 15000, polling: 100}, newName).catch(() => {});
    const after = await cachesOf(page);
    check(JSON.stringify(Object.keys(after)) === JSON.stringify([newName]),
          'once the new worker is active only its cache is left: ' + Object.keys(after).join(', '));
    const cachedPage = await page.evaluate((name) => caches.open(name)
      .then((cache) => Promise.all(['./', 'index.html'].map((f) => cache.match(f).then((r) => r ? r.text() : ''))))
      , newName);
    check(cachedPage.every((text) => text.includes(marker)),
          'the new cache holds the rebuilt page, not the one the HTTP cache kept');
    await stop(server);
    await page.reload({waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    check((await page.content()).includes(marker), 'offline, the reload shows the rebuilt page');
  } finally {
    await page.close();
    if (server.listening) await stop(server);
    fs.rmSync(copy, {recursive: true, force: true});
  }
}

// ---- Stored text that no app would write ----

// Every value of the text that is a number becomes `value`.
const withEveryNumber = (text, value) =>
  text.replace(/^([^=\n]*=)-?\d+(\.\d+)?$/gm, (line, key) => key + value);
// Random characters 1 … 255 (a NUL is a case of its own).
function garbage(size, seed) {
  let state = seed;
  let out = '';
  for (let i = 0; i < size; ++i) {
    state = (state * 1103515245 + 12345) % 2147483648;
    out += String.fromCharCode(1 + (state >> 16) % 255);
  }
  return out;
}
function manyKeys(size) {
  const keys = [];
  let length = 0;
  for (let i = 0; length < size; ++i) {
    keys.push('key' + i + '=' + 'v'.repeat(80));
    length += keys[keys.length - 1].length + 1;
  }
  return keys.join('\n') + '\n';
}
function hostileTexts(good) {
  const texts = [
    ['all NUL characters', '\0'.repeat(4096)],
    ['a NUL inside a value', good + '[junk]\nkey=a\0b\nafter=1\n'],
    ['garbage', garbage(65536, 7)],
    ['byte-order mark', '\uFEFF' + good],
    ['CRLF line ends', good.replaceAll('\n', '\r\n')],
    ['a line of 1 MiB', good + '[junk]\nkey=' + 'x'.repeat(1 << 20) + '\n'],
    ['3 MB of keys', good + '[junk]\n' + manyKeys(3e6)],
    ['unterminated section header', '[firstuse\ninitialized=1\n[stats\nTotalPunches=5\n'],
    ['duplicate sections and keys', good + '[stats]\nTotalPunches=4\nTotalPunches=6\n[rate]\nratetrigger=1\n'],
    ['text beyond ASCII', good.replace('workout_name=Bells Only', 'workout_name=Glocken – 拳击 🥊#Ünd')],
  ];
  for (const value of ['nan', 'inf', '-inf', '1e308', '-1', '2.5', '99999999999999999999']) {
    texts.push(['every number ' + value, withEveryNumber(good, value)]);
  }
  return texts;
}

// The statistics change with the shouts drawn at random: only their keys
// are compared.
const withoutStatistics = (text) => {
  let inStats = false;
  return text.split('\n').map((line) => {
    if (line.startsWith('[')) inStats = line === '[stats]';
    return inStats && line.includes('=') ? line.slice(0, line.indexOf('=') + 1) + '…' : line;
  }).join('\n');
};

// The desktop app on a settings text (none when null), in a folder of its
// own under `base`: whether it showed the main screen, and what it stored.
// With `start` it presses Start when the main screen shows.
function runDesktop(binary, base, text, frames, start) {
  const dir = fs.mkdtempSync(path.join(base, 'run-'));
  if (text !== null) fs.writeFileSync(path.join(dir, 'vnt.ini'), text, 'utf8');
  const args = ['--mute', '--report-startup', '--frames', String(frames), '--settings-dir', dir];
  if (start) args.push('--start');
  return new Promise((resolve) => execFile(binary, args,
    {env: {...process.env, SDL_VIDEODRIVER: 'dummy', SDL_AUDIODRIVER: 'dummy'}},
    (error, stdout) => resolve({main: /first frame of rmMain/.test(stdout),
                                stored: fs.readFileSync(path.join(dir, 'vnt.ini'), 'utf8')})));
}

// The desktop app on every hostile text, started at once so that it runs
// beside the browser: its first-use file, the texts made from it and, for
// each, what the desktop did in ten seconds of a workout. Null when there is
// no desktop binary.
async function desktopOnHostileTexts() {
  const binary = process.env.VANTORA_DESKTOP ?? path.join(root, 'build/release/vantora-workout-timer');
  if (!fs.existsSync(binary)) return null;
  const base = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-desktop-'));
  const good = (await runDesktop(binary, base, null, 40, false)).stored;
  const texts = hostileTexts(good);
  // Six at a time: other work shares the machine.
  let runs = Promise.resolve([]);
  for (let i = 0; i < texts.length; i += 6) {
    runs = runs.then((done) => Promise.all(texts.slice(i, i + 6)
      .map(([, text]) => runDesktop(binary, base, text, 600, true))).then((more) => done.concat(more)));
  }
  runs = runs.finally(() => fs.rmSync(base, {recursive: true, force: true}));
  return {good, texts, runs};
}

// Puts `text` in the page's storage (none when null); the next load starts on it.
async function seed(page, url, text) {
  await page.goto(url + 'manifest.webmanifest');
  await clearStorage(page);
  if (text !== null) await storeText(page, text);
}
// The first screen after start-up: the main screen, or the rate prompt for
// a user who has trained long enough.
async function firstScreen(page) {
  const until = Date.now() + 15000;
  let shown = '';
  while (!['rmMain', 'rmRate'].includes(shown = await shownScreen(page).catch(() => ''))) {
    if (Date.now() > until) break;
    await sleep(50);
  }
  return shown;
}
// Polls the stored text until `done(text)` or the time is up; the last text read.
async function storedWhen(page, done, timeout) {
  const until = Date.now() + timeout;
  let text = await storedText(page);
  while (!done(text) && Date.now() < until) {
    await sleep(200);
    text = await storedText(page);
  }
  return text;
}

// Each text: the page starts (to the screen the desktop starts to), shows no
// error, and after a workout's first writes stores what the desktop stores,
// statistics aside. The page waits for its writes: a shout that counts
// nothing writes nothing, so the first write comes at a random time.
async function hostileStoredText(newPhonePage, url, desktop) {
  const page = await newPhonePage();
  await seed(page, url, null);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  const good = await storedText(page);
  const ran = desktop ? await desktop.runs : null;
  if (desktop) {
    check(good === desktop.good, 'the page\'s first-use settings are the desktop\'s');
  } else {
    console.log('skipped: the comparison with the desktop app (no desktop binary; build build/release)');
  }
  const texts = desktop ? desktop.texts : hostileTexts(good);
  for (const [i, [name, text]] of texts.entries()) {
    await seed(page, url, text);
    const problems = problemsOf(page);
    await page.goto(url, {waitUntil: 'load'});
    const shown = await firstScreen(page);
    if (shown === 'rmMain') await tapAt(page, ...startButton);
    const stored = ran
      ? await storedWhen(page, (t) => t !== null && withoutStatistics(t) === withoutStatistics(ran[i].stored), 12000)
      : await storedWhen(page, (t) => t !== text, 4000);
    check(shown !== '' && problems.length === 0 && stored !== null,
          name + ': the app starts (' + shown + ') and keeps its settings stored (' +
          (stored === text ? 'unchanged' : 'written') + ', ' + (stored ?? '').length +
          ' characters)' + listed(problems));
    page.removeAllListeners('console');
    page.removeAllListeners('pageerror');
    if (!ran) continue;
    const screen = ran[i].main ? 'rmMain' : 'rmRate';
    const a = withoutStatistics(stored ?? ''), b = withoutStatistics(ran[i].stored);
    const al = a.split('\n'), bl = b.split('\n');
    let line = 0;
    while (line < al.length && al[line] === bl[line]) ++line;
    check(shown === screen && a === b, name + ': the page starts to the desktop\'s first screen (' +
          shown + ', desktop ' + screen + ') and stores what the desktop stores' + (a === b ? '' :
          ' (first difference at line ' + (line + 1) + ': page "' + (al[line] ?? '(end)').slice(0, 40) +
          '", desktop "' + (bl[line] ?? '(end)').slice(0, 40) + '")'));
  }
  await page.close();
}

// ---- A full storage ----

const fullWords = 'This browser\'s storage for this page is full, so no settings are stored.';

// Run in the page before its scripts: no IndexedDB, and localStorage's
// setItem throws as a full storage does for every text longer than `room`
// characters.
function fullLocalStorage(room) {
  Object.defineProperty(window, 'indexedDB', {value: undefined});
  const setItem = Storage.prototype.setItem;
  Storage.prototype.setItem = function (key, value) {
    if (String(value).length > room) {
      throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
    }
    return setItem.call(this, key, value);
  };
}

// The site's quota, `bytes`, for as long as the page is open, on a site
// whose data is gone (a database emptied still takes room on disk).
async function overrideQuota(page, origin, bytes) {
  const client = await page.createCDPSession();
  await client.send('Storage.clearDataForOrigin', {origin, storageTypes: 'all'});
  await client.send('Storage.overrideQuotaForOrigin', {origin, quotaSize: bytes});
  return () => client.detach().catch(() => {});
}

// The ways a storage is full at the first start: the browser's quota for
// the site (IndexedDB's transactions fail), or localStorage where there is
// no IndexedDB. `fill(page, origin)` before the page loads; it returns what
// undoes it once the page has closed.
const fullStorages = [
  ['a full storage', (page, origin) => overrideQuota(page, origin, 1)],
  ['a storage with room for small items only', (page, origin) => overrideQuota(page, origin, 1000)],
  ['a full localStorage without IndexedDB', async (page) => {
    await page.evaluateOnNewDocument(fullLocalStorage, 1000);
    return async () => {};
  }],
];

async function storageFull(newPhonePage, url, shots) {
  const origin = url.replace(/\/$/, '');
  for (const [name, fill] of fullStorages) {
    const page = await newPhonePage();
    await seed(page, url, null);
    await page.evaluateOnNewDocument(recordSounds);
    const undo = await fill(page, origin);
    const problems = problemsOf(page);
    const warnings = settingsWords(page);
    await page.goto(url, {waitUntil: 'load'});
    await waitForScreen(page, 'rmMain');
    check(await waitForText(page, fullWords), name + ': the screen says that it is full');
    if (shots) await page.screenshot({path: path.join(shots, 'web-storage-full-' + name.replace(/ /g, '-') + '.png')});
    await tapAt(page, ...startButton);  // Start, whose shouts write the settings again
    await page.waitForFunction(() => vantoraStarted.length >= 2, {timeout: 5000, polling: 50})
      .catch(() => {});
    await sleep(1500);
    check(warnings.length === 1, name + ': said once on the console (' + warnings.length + ' times)');
    check(await shownScreen(page) === 'rmMain' &&
          (await page.evaluate(() => vantoraStarted.length)) >= 2 && problems.length === 0,
          name + ': the app runs on: Start starts the round' + listed(problems));
    await page.close();
    await undo();
    const look = await newPhonePage();
    await look.goto(url + 'manifest.webmanifest');
    check((await storedText(look)) === null &&
          (await look.evaluate(() => localStorage.length)) === 0, name + ': nothing was stored');
    await look.close();
  }
}

await runBrowserTest('install test', async ({url, site, newPhonePage, shots}) => {
  const desktop = desktopOnHostileTexts();
  await installable(newPhonePage, url);
  await offlineAndRebuilt(newPhonePage, site);
  await hostileStoredText(newPhonePage, url, await desktop);
  await storageFull(newPhonePage, url, shots);
});
