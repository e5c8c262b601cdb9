// The figures of the web build, in headless Chromium in the phone's shape
// the browser tests use, each printed as a FIGURE line for scripts/bench:
//   - bytes over the wire for a first visit: every file of the site gzipped
//     as a server sends it, summed, against the desktop's .deb;
//   - navigation to the first frame of the main screen (fresh profile each
//     time, median and slowest of five) against the 30 frames of rmInitial;
//   - main-thread time per frame of a running workout (each animation-frame
//     callback timed) against a bare canvas loop that draws the same
//     pictures and texts (bare.html, replaying one recorded frame of the app);
//   - page memory (JS heap, WebAssembly memory and decoded sounds) while a
//     workout runs, against the desktop app's peak resident memory;
//   - sound onset: from the start of the frame that asks for a sound to its
//     first sample at the output (the call to start it, the context's base
//     latency, one render quantum and its output latency), slowest of every
//     sound of the timed workout, against 25 ms plus that output latency;
//   - storage: from a store of the settings to its IndexedDB transaction's
//     completion (strict durability: on disk), the median against the
//     desktop's durable store and the slowest against the second after which
//     a killed browser must still have it; and the characters written per
//     minute of the running round, against the desktop's, which writes the
//     whole file at each store (the same stores, the app being the same);
//   - a hidden page's run ahead: how long a run of the workout ahead of
//     time (its first seconds, then two minutes more at each call of the
//     timer) held the page up, the longest of the runs, against the second
//     of a hidden page's timer (the run must leave most of it); the copies
//     it keeps count in the page memory.
//
//   node web_figures.mjs SITE_DIR [SCREENSHOT_DIR]
// (the screenshots: the app's recorded frame and the bare loop drawing it)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {fileURLToPath} from 'node:url';
import {launchChromium, newPhonePageOf, recordSounds, tapAt, sleep, waitForScreen}
  from '../../tests/web/support.mjs';
import {serveBenchSite} from './bench_site.mjs';
import {figureLine} from './figures.mjs';
import {frameCost, recordDrawnFrame, timeFrames} from './page_hooks.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build/web'));
const shots = process.argv[3] ? path.resolve(process.argv[3]) : null;

// The desktop's figures these are held against, as measured for the
// release: the size of its .deb, and its peak resident memory running a
// workout (bench_process).
const desktopDebMb = 1.34;
const desktopMemoryMb = 49.6;
// The desktop's median store of the settings, made durable (bench_settings:
// write, fsync, rename, fsync of the folder), on this machine's disk.
const desktopDurableStoreMs = 0.84;
const killMomentMs = 1000;
const startScreenMs = 30 * 1000 / 60;  // rmInitial's 30 frames at 60 fps
const workoutSeconds = 5;
// The stretch of the page alone in front whose sounds give the onset, and
// the time hidden behind another page.
const onsetSeconds = 12;
const hiddenSeconds = 12;
const startButton = [20 + 210, 930 + 100];  // sprStartButton's centre
const onsetMs = 25;  // a sound's onset after its frame, beyond the output latency

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function siteFiles(dir) {
  return fs.readdirSync(dir, {recursive: true}).map((f) => path.join(dir, f))
    .filter((f) => fs.statSync(f).isFile());
}

// Megabytes, gzipped, in all and by kind of file (its extension).
function bytesOverTheWire() {
  const byKind = {};
  let sent = 0;
  for (const file of siteFiles(site)) {
    const bytes = zlib.gzipSync(fs.readFileSync(file)).length;
    const kind = path.extname(file) || path.basename(file);
    byKind[kind] = (byKind[kind] ?? 0) + bytes / 1e6;
    sent += bytes;
  }
  return {total: sent / 1e6, byKind};
}

// Navigation start to the end of the first frame that drew the main screen,
// on a profile with nothing cached.
async function firstMainFrame(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await newPhonePageOf(context);
    await page.evaluateOnNewDocument(timeFrames);
    await page.goto(url, {waitUntil: 'load'});
    await page.waitForFunction(() => window.vantoraFirstMain !== null, {timeout: 15000, polling: 20});
    return await page.evaluate(() => window.vantoraFirstMain);
  } finally {
    await context.close();
  }
}

// A page of the app, its frames timed and its sounds recorded, a second
// into a workout.
async function runningWorkout(browser, url) {
  const page = await newPhonePageOf(browser);
  await page.evaluateOnNewDocument(timeFrames);
  await page.evaluateOnNewDocument(recordSounds);
  await page.goto(url, {waitUntil: 'load'});
  await waitForScreen(page, 'rmMain');
  await tapAt(page, ...startButton);
  await sleep(1000);
  return page;
}

async function pageMemoryMb(page) {
  const client = await page.createCDPSession();
  const {usedSize} = await client.send('Runtime.getHeapUsage');
  const [wasm, sounds] = await page.evaluate(() => [wasmMemory.buffer.byteLength,
    vnt.buffers.reduce((sum, b) => sum + (b ? b.length * b.numberOfChannels * 4 : 0), 0)]);
  await client.detach();
  return {total: (usedSize + wasm + sounds) / 1e6, heap: usedSize / 1e6, wasm: wasm / 1e6,
          sounds: sounds / 1e6};
}

// What the page's stores have cost so far, and the whole settings text.
const storeCounts = (page) => page.evaluate(() => {
  const storage = Module.vantoraStorage();
  return {at: performance.now(), kind: storage.kind, ...storage.counts,
          fileCharacters: (storage.texts['vantora/vnt.ini'] ?? '').length};
});

function storeFigures(from, to) {
  if (to.kind !== 'indexeddb') throw new Error('the page keeps its settings in ' + to.kind);
  const minutes = (to.at - from.at) / 60000;
  const stores = to.stores - from.stores;
  const written = to.characters - from.characters;
  const completed = to.written - from.written;
  const durable = completed > 0 ? to.durableMs.slice(-completed) : [];
  if (stores === 0 || durable.length === 0) throw new Error('the running round stored nothing');
  const desktop = stores * to.fileCharacters / minutes;
  console.log('web: ' + stores + ' stores in ' + (minutes * 60).toFixed(1) + ' s of a round, ' +
              written + ' characters written (the file: ' + to.fileCharacters + '); ' +
              'store to durable, ms: median ' + median(durable).toFixed(1) + ', slowest ' +
              Math.max(...durable).toFixed(1));
  return [
    {name: 'web: a store of the settings to durable in IndexedDB (median of ' + durable.length + ')',
     value: median(durable), floorName: 'the desktop\'s durable store (bench_settings)',
     floor: desktopDurableStoreMs, unit: 'ms', goal: 'ratio', limit: 10},
    {name: 'web: a store of the settings to durable in IndexedDB (slowest of ' + durable.length + ')',
     value: Math.max(...durable), floorName: 'a kill a second after the store', floor: killMomentMs,
     unit: 'ms', goal: 'ratio', limit: 0.25},
    {name: 'web: characters stored per minute of a running round', value: written / minutes,
     floorName: 'the desktop: the whole file at each store', floor: desktop, unit: 'chars/min',
     goal: 'ratio', limit: 0.1},
  ];
}

async function main() {
  const figures = [];
  const sent = bytesOverTheWire();
  console.log('web: gzipped, MB: ' + Object.entries(sent.byKind).sort((a, b) => b[1] - a[1])
    .map(([kind, mb]) => kind + ' ' + mb.toFixed(3)).join(', '));
  figures.push({name: 'web: bytes over the wire, first visit (every file gzipped)', value: sent.total,
                floorName: 'the desktop .deb', floor: desktopDebMb, unit: 'MB',
                goal: 'excess', limit: 2.5 - desktopDebMb});

  let chromium;
  try {
    chromium = await launchChromium();
  } catch (error) {
    console.log('web figures skipped: Chromium cannot start (' + error.message.split('\n')[0] + ')');
    figures.forEach((f) => console.log(figureLine(f)));
    return;
  }
  const served = await serveBenchSite(site);
  const {copy, url} = served;
  try {
    const {browser} = chromium;
    const starts = [];
    for (let i = 0; i < 5; ++i) starts.push(await firstMainFrame(browser, url));
    console.log('web: navigation to the first main-screen frame, ms: ' + starts.map((s) => s.toFixed(0)).join(' '));
    const floorName = '30 frames of rmInitial at 60 fps';
    figures.push({name: 'web: navigation to the first frame of rmMain (median)', value: median(starts),
                  floorName, floor: startScreenMs, unit: 'ms', goal: 'ratio', limit: 1.1});
    figures.push({name: 'web: navigation to the first frame of rmMain (slowest)', value: Math.max(...starts),
                  floorName, floor: startScreenMs, unit: 'ms', goal: 'ratio', limit: 1.1});

    // The app with a workout running, and the bare loop drawing one of its
    // frames, taken in turn, three times each.
    const app = await runningWorkout(browser, url);
    const frame = await app.evaluate(recordDrawnFrame);
    if (!frame) throw new Error('the app drew no frame in four seconds of a workout');
    if (shots) await app.screenshot({path: path.join(shots, 'bench-web-app.png')});
    fs.writeFileSync(path.join(copy, 'bench/frame.json'), JSON.stringify(frame));
    if (shots) fs.writeFileSync(path.join(shots, 'frame.json'), JSON.stringify(frame));
    // The recorder stays in the app's page; a fresh page is timed.
    await app.close();
    const running = await runningWorkout(browser, url);
    const storesFrom = await storeCounts(running);
    // In a browser context of its own: a renderer of its own.
    const bareContext = await browser.createBrowserContext();
    const bare = await newPhonePageOf(bareContext);
    await bare.evaluateOnNewDocument(timeFrames);
    await bare.goto(url + 'bench/bare.html', {waitUntil: 'load'});
    await bare.waitForFunction(() => window.vantoraBareReady === true, {timeout: 15000});
    if (shots) await bare.screenshot({path: path.join(shots, 'bench-web-bare.png')});
    const appCosts = [], bareCosts = [];
    for (let i = 0; i < 3; ++i) {
      await running.bringToFront();
      appCosts.push(await frameCost(running, workoutSeconds));
      await bare.bringToFront();
      bareCosts.push(await frameCost(bare, workoutSeconds));
    }
    const show = (costs) => costs.map((c) => c.ms.toFixed(3) + ' ms (' + c.frames + ' frames, longest ' +
                                             c.longest.toFixed(2) + ')').join(', ');
    console.log('web: frame callbacks, ' + frame.calls.length + ' canvas calls a frame; app ' +
                show(appCosts) + '; bare loop ' + show(bareCosts));
    figures.push({name: 'web: main-thread time per frame, main screen with a workout running (median of 3)',
                  value: median(appCosts.map((c) => c.ms)),
                  floorName: 'bare canvas loop, the same pictures and texts', unit: 'ms/frame',
                  floor: median(bareCosts.map((c) => c.ms)), goal: 'ratio', limit: 1.3});

    // Every sound that the page started at once in the frame that asked for
    // it in seconds when it alone stood in front: the milliseconds from that
    // frame's start to its first sample at the output. (While the bare loop's
    // page stood in front, the headless browser ran no animation frame of
    // this one, which still counted as shown: its sounds came late with the
    // frames that caught up, and are no page in front's.)
    await running.bringToFront();
    await sleep(1000);
    const frontFrom = await running.evaluate(() => performance.now());
    await sleep(onsetSeconds * 1000);
    const sounds = await running.evaluate((from) => {
      const quantum = window.vantoraAudio ? 128 / vantoraAudio.sampleRate : 0;
      return vantoraStarted.filter((s) => s.frameAt !== undefined && s.when === 0 &&
                                          s.state === 'running' && s.at >= from)
        .map((s) => ({name: s.name, call: s.at - s.frameAt,
                      base: (s.baseLatency + quantum) * 1000, output: s.outputLatency * 1000}));
    }, frontFrom);
    if (sounds.length === 0) throw new Error('the timed workout started no sound');
    const onsets = sounds.map((s) => s.call + s.base + s.output);
    const slowest = sounds[onsets.indexOf(Math.max(...onsets))];
    console.log('web: ' + sounds.length + ' sounds; start called ' +
                Math.max(...sounds.map((s) => s.call)).toFixed(1) + ' ms after its frame at most; ' +
                'base latency and a render quantum ' + slowest.base.toFixed(1) + ' ms, output latency ' +
                slowest.output.toFixed(1) + ' ms');
    figures.push({name: 'web: sound onset after its frame, slowest of ' + sounds.length,
                  value: Math.max(...onsets),
                  floorName: onsetMs + ' ms and the output latency', unit: 'ms',
                  floor: onsetMs + slowest.output, goal: 'ratio', limit: 1});

    await running.bringToFront();
    figures.push(...storeFigures(storesFrom, await storeCounts(running)));

    // Hidden behind another page for a while, then shown again.
    const front = await newPhonePageOf(browser);
    await front.bringToFront();
    await sleep(hiddenSeconds * 1000);
    const runs = await running.evaluate(() => Module.vantoraAheadRuns ?? []);
    // The sounds due while the page stood behind another: each heard at its
    // start on the context's clock (at once when its when is 0) plus the
    // latencies, against its frame's moment.
    const hidden = await running.evaluate(() => {
      const quantum = window.vantoraAudio ? 128 / vantoraAudio.sampleRate : 0;
      // The page's own record, which marks a sound taken back before it began.
      // (Those scheduled ahead for moments still to come are not heard yet.)
      const now = performance.now();
      return Module.vantoraSoundsStarted().filter((s) => s.state === 'running' &&
                                                         s.visibility === 'hidden' && !s.stopped &&
                                                         s.frameAt <= now)
        .map((s) => {
          const starts = s.when > s.contextTime ? s.when : s.contextTime;
          const heard = s.at + (starts - s.contextTime) * 1000 +
                        (s.baseLatency + quantum + s.outputLatency) * 1000;
          return {off: heard - s.frameAt, output: s.outputLatency * 1000, ahead: s.when > 0};
        });
    });
    if (hidden.length > 0) {
      const worst = hidden.reduce((a, b) => (Math.abs(b.off) > Math.abs(a.off) ? b : a));
      console.log('web: ' + hidden.length + ' sounds due while hidden (' +
                  hidden.filter((h) => h.ahead).length + ' scheduled ahead); heard off their ' +
                  'moments by ' + Math.min(...hidden.map((h) => h.off)).toFixed(1) + ' to ' +
                  Math.max(...hidden.map((h) => h.off)).toFixed(1) + ' ms');
      figures.push({name: 'web: a hidden page\'s sound, heard off its moment, the farthest of ' +
                          hidden.length, value: Math.abs(worst.off),
                    floorName: 'a frame and the output latency', unit: 'ms',
                    floor: 1000 / 60 + worst.output, goal: 'ratio', limit: 1});
    }

    await running.bringToFront();
    await front.close();
    if (runs.length === 0) throw new Error('the hidden page ran nothing ahead');
    const longestRun = Math.max(...runs.map((r) => r.millis));
    const keptMb = runs[runs.length - 1].keptBytes / 1e6;
    console.log('web: hidden, ' + runs.length + ' runs ahead, ms: ' +
                runs.map((r) => r.millis.toFixed(1)).join(' ') + '; copies kept ' +
                keptMb.toFixed(1) + ' MB');
    figures.push({name: 'web: a hidden page\'s run ahead (two minutes at most), the longest',
                  value: longestRun, floorName: 'a hidden page\'s timer, a second apart',
                  floor: 1000, unit: 'ms', goal: 'ratio', limit: 0.5});

    const memory = await pageMemoryMb(running);
    memory.total += keptMb;
    console.log('web: page memory ' + memory.total.toFixed(1) + ' MB: JS heap ' + memory.heap.toFixed(1) +
                ', WebAssembly ' + memory.wasm.toFixed(1) + ', decoded sounds ' + memory.sounds.toFixed(1) +
                ', copies kept for running ahead ' + keptMb.toFixed(1));
    figures.push({name: 'web: page memory, workout running (JS heap, WebAssembly, decoded sounds, copies run ahead)',
                  value: memory.total, floorName: 'the desktop app\'s peak resident memory',
                  floor: desktopMemoryMb, unit: 'MB', goal: 'ratio', limit: 1});
  } finally {
    await chromium.close();
    served.close();
  }
  figures.forEach((f) => console.log(figureLine(f)));
}

await main();
