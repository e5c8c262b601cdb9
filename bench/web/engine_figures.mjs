// The figures of the web build that each engine gives, taken in Chromium,
// Firefox ESR and WebKitGTK through the browser tests' engine adapters
// (tests/web/engines/) and printed side by side, each figure engine by
// engine, as FIGURE lines for scripts/bench ("web [firefox]: …"):
//   - start-up: navigation to the end of the first frame of the main screen
//     (a fresh profile each time, median and slowest of five), against the
//     30 frames of rmInitial;
//   - frame cost: main-thread time per frame of a running workout (each
//     animation-frame callback timed, three stretches of 5 s) against a bare
//     canvas loop drawing one recorded frame of the app (bare.html), in the
//     same engine;
//   - sound onset: from the start of the frame that asks for a sound to its
//     first sample at the output (the call, the base latency, one render
//     quantum, the output latency), slowest of the sounds of a 20 s workout
//     in a page in front, against 25 ms plus the output latency.
// The phone's shape is 390 × 844 CSS pixels, at 3 device pixels each for
// the start-up, at 1 for the frames and the sounds: WebKitGTK under Xvfb
// draws 30 to 40 frames a second at 3 (fewer on a loaded machine), and a
// callback that comes late runs every 1/60 s frame since the last, so its
// cost would not be one frame's. What an engine cannot give is said on a
// line of its own.
//
//   node engine_figures.mjs SITE_DIR [ENGINE ...]   (chromium, firefox, webkit)
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {engines} from '../../tests/web/engines/engines.mjs';
import {sleep, tapAt, waitForScreen} from '../../tests/web/support.mjs';
import {serveBenchSite} from './bench_site.mjs';
import {figureLine} from './figures.mjs';
import {frameCost, recordDrawnFrame, timeFrames} from './page_hooks.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const site = path.resolve(process.argv[2] ?? path.join(here, '../../build/web'));
const chosen = process.argv.slice(3);
const phoneShape = {width: 390, height: 844, deviceScaleFactor: 3};
const timedShape = {...phoneShape, deviceScaleFactor: 1};
const startButton = [20 + 210, 930 + 100];  // sprStartButton's centre
const startScreenMs = 30 * 1000 / 60;  // rmInitial's 30 frames at 60 fps
const onsetMs = 25;
const stretchSeconds = 5;

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Opens `url` with every animation-frame callback timed (page_hooks.mjs's
// timeFrames): before the page's scripts where the engine can, else at the
// load, which is in time for the first frame of the main screen only while
// the start-up screen still shows. Resolves to {page, early}: early is
// whether the hook saw the start-up.
async function openTimed(ready, url, shape) {
  const page = await ready.open(shape);
  if (page.addScriptBefore) {
    await page.addScriptBefore(timeFrames);
    await page.goto(url);
    return {page, early: true};
  }
  await page.goto(url);
  const early = await page.evaluate((hook) => {
    const onMain = window.Module && Module._vnt_screen_name && Module.vantoraScreen() === 'rmMain';
    (0, eval)('(' + hook + ')')();
    return !onMain;
  }, String(timeFrames));
  return {page, early};
}

async function startUp(key, ready, url, said) {
  const starts = [];
  for (let i = 0; i < 5; ++i) {
    const {page, early} = await openTimed(ready, url, phoneShape);
    try {
      if (!early) {
        said.push('start-up: the main screen showed before the page had loaded (no script runs before ' +
                  'the page\'s own here)');
        continue;
      }
      await page.waitForFunction(() => window.vantoraFirstMain !== null, {timeout: 15000, polling: 20});
      starts.push(await page.evaluate(() => window.vantoraFirstMain));
    } finally {
      await page.close();
    }
  }
  console.log('web [' + key + ']: navigation to the first main-screen frame, ms: ' +
              starts.map((s) => s.toFixed(0)).join(' '));
  if (starts.length === 0) return [];
  const floorName = '30 frames of rmInitial at 60 fps';
  return [
    {name: 'web [' + key + ']: navigation to the first frame of rmMain (median of ' + starts.length + ')',
     value: median(starts), floorName, floor: startScreenMs, unit: 'ms', goal: 'ratio', limit: 1.1},
    {name: 'web [' + key + ']: navigation to the first frame of rmMain (slowest of ' + starts.length + ')',
     value: Math.max(...starts), floorName, floor: startScreenMs, unit: 'ms', goal: 'ratio', limit: 1.1},
  ];
}

// The app's running main screen, then the bare loop drawing one frame that
// the app drew in this engine, both at 1 device pixel a pixel (recorded on a page of its own: the recorder
// stays in the page it ran in).
async function frames(key, ready, url, copy) {
  const recorder = await ready.open(timedShape);
  let frame;
  try {
    await recorder.goto(url);
    await waitForScreen(recorder, 'rmMain');
    await tapAt(recorder, ...startButton);
    await sleep(1000);
    frame = await recorder.evaluate(recordDrawnFrame);
  } finally {
    await recorder.close();
  }
  if (!frame) throw new Error('the app drew no frame in four seconds of a workout');
  fs.writeFileSync(path.join(copy, 'bench/frame.json'), JSON.stringify(frame));

  const costs = {app: [], bare: []};
  const {page: app} = await openTimed(ready, url, timedShape);
  try {
    await waitForScreen(app, 'rmMain');
    await tapAt(app, ...startButton);
    await sleep(1000);
    for (let i = 0; i < 3; ++i) costs.app.push(await frameCost(app, stretchSeconds));
  } finally {
    await app.close();
  }
  const {page: bare} = await openTimed(ready, url + 'bench/bare.html', timedShape);
  try {
    await bare.waitForFunction(() => window.vantoraBareReady === true, {timeout: 15000, polling: 50});
    for (let i = 0; i < 3; ++i) costs.bare.push(await frameCost(bare, stretchSeconds));
  } finally {
    await bare.close();
  }
  const show = (list) => list.map((c) => c.ms.toFixed(3) + ' ms (' + c.frames + ' frames, longest ' +
                                         c.longest.toFixed(2) + ')').join(', ');
  console.log('web [' + key + ']: frame callbacks, ' + frame.calls.length + ' canvas calls a frame; app ' +
              show(costs.app) + '; bare loop ' + show(costs.bare));
  return [{name: 'web [' + key + ']: main-thread time per frame, main screen with a workout running, 1× (median of 3)',
           value: median(costs.app.map((c) => c.ms)),
           floorName: 'bare canvas loop, the same pictures and texts', unit: 'ms/frame',
           floor: median(costs.bare.map((c) => c.ms)), goal: 'ratio', limit: 1.3}];
}

// Every sound of a 20 s workout started at once while its context ran: the
// milliseconds from its frame's start to its first sample at the output.
async function soundOnset(key, ready, url, said) {
  const page = await ready.open(timedShape);
  let started, quantum;
  try {
    await page.goto(url);
    await waitForScreen(page, 'rmMain');
    await page.waitForFunction(() => Module.vantoraAssets.sounds.every((s) => s.state === 'taken'),
                               {timeout: 10000, polling: 50}).catch(() => {});
    await tapAt(page, ...startButton);
    await sleep(20000);
    started = await page.evaluate(() => Module.vantoraSoundsStarted());
    quantum = await page.evaluate(() => (window.vnt && vnt.audio ? 128 / vnt.audio.sampleRate : 0));
  } finally {
    await page.close();
  }
  const before = started.filter((s) => s.state !== 'running');
  const sounds = started.filter((s) => s.when === 0 && s.state === 'running').map((s) => ({
    name: s.name, call: s.at - s.frameAt, base: (s.baseLatency + quantum) * 1000, output: s.outputLatency * 1000}));
  if (before.length) {
    said.push('sound onset: ' + before.length + ' sounds were started before the audio context ran (' +
              before.map((s) => s.name + ' ' + s.state).slice(0, 4).join(', ') + '), not timed here');
  }
  if (sounds.length === 0) {
    said.push('sound onset: no sound of the workout started at once on a running context');
    return [];
  }
  const onsets = sounds.map((s) => s.call + s.base + s.output);
  const slowest = sounds[onsets.indexOf(Math.max(...onsets))];
  const noOutput = sounds.every((s) => s.output === 0);
  if (noOutput) said.push('sound onset: the audio context gives no output latency (0); the onset lacks it');
  console.log('web [' + key + ']: ' + sounds.length + ' sounds; start called ' +
              Math.max(...sounds.map((s) => s.call)).toFixed(1) + ' ms after its frame at most; ' +
              'base latency and a render quantum ' + slowest.base.toFixed(1) + ' ms, output latency ' +
              slowest.output.toFixed(1) + ' ms');
  return [{name: 'web [' + key + ']: sound onset after its frame, slowest of ' + sounds.length +
                 (noOutput ? ' (no output latency given)' : ''),
           value: Math.max(...onsets), floorName: onsetMs + ' ms and the output latency', unit: 'ms',
           floor: onsetMs + slowest.output, goal: 'ratio', limit: 1}];
}

async function engineFigures(engine, url, copy) {
  const said = [];
  let ready;
  try {
    ready = await engine.start();
  } catch (error) {
    console.log('web [' + engine.key + '] figures skipped: ' + engine.title + ' cannot start (' +
                error.message.split('\n')[0] + ')');
    return {figures: [], said};
  }
  const figures = [];
  try {
    for (const take of [() => startUp(engine.key, ready, url, said), () => frames(engine.key, ready, url, copy),
                        () => soundOnset(engine.key, ready, url, said)]) {
      try {
        figures.push(await take());
      } catch (error) {
        said.push('a figure could not be taken: ' + error.message.split('\n')[0]);
        figures.push([]);
      }
    }
  } finally {
    await ready.stop();
  }
  return {figures, said};
}

const unknown = chosen.filter((key) => !engines[key]);
if (unknown.length) {
  console.log('engine figures: no engine ' + unknown.join(', ') + ' (' + Object.keys(engines).join(', ') + ')');
  process.exit(2);
}
const served = await serveBenchSite(site);
const {copy, url} = served;
const taken = [];
try {
  for (const key of chosen.length ? chosen : Object.keys(engines)) {
    taken.push({key, ...await engineFigures(engines[key], url, copy)});
  }
} finally {
  served.close();
}
for (const {key, said} of taken) for (const line of new Set(said)) console.log('web [' + key + '] cannot give: ' + line);
// Side by side: each kind of figure, engine by engine.
const kinds = Math.max(0, ...taken.map((t) => t.figures.length));
for (let kind = 0; kind < kinds; ++kind) {
  for (const {figures} of taken) for (const figure of figures[kind] ?? []) console.log(figureLine(figure));
}
