// A workout in a hidden page, in headless Chromium that treats a hidden page
// as a browser does for its user (its animation frames stop, its timers slow
// to one call a second, then to one a minute): every cue and call sounds at
// its moment on the audio clock however long the page is hidden, and the
// first frame shown again shows where the workout stands by the wall clock.
// One page is also frozen for a while (the DevTools protocol's lifecycle
// state, as a phone freezes a page in the background): shown again, it
// shows the wall clock's state, and no sound of the time it stood still is
// played late.
//
// The cases run side by side, each in a browser context (a window) of its own.
//
//   node hidden_test.mjs SITE_DIR [SCREENSHOT_DIR]
import {check, cuesOf, newPhonePageOf, recordFirstShown, recordSounds, runBrowserTest, sleep,
        storedValue, storeWorkout, tapAt, waitForScreen} from './support.mjs';

const frameMillis = 1000 / 60;

// Each case: the workout (its id), the round and rest lengths in seconds,
// the rounds, when after the press on Start the page is hidden and shown
// again, and, for a frozen page, when it is frozen and woken (ms).
const cases = [
  {name: 'Bells Only hidden 150 s', workoutId: 0, round: 10, rest: 90, rounds: 2,
   hide: 3000, show: 153000},
  {name: 'Mixed Martial Arts hidden 6 minutes', workoutId: 14, round: 60, rest: 30, rounds: 6,
   hide: 6000, show: 366000},
  {name: 'Mixed Martial Arts frozen 20 s', workoutId: 14, round: 10, rest: 5, rounds: 3,
   hide: 2000, freeze: 4000, wake: 24000, show: 27000},
];

// Where the workout stands `elapsed` ms after the press, as the main screen
// shows it: the round's number and the remaining time of its round or rest.
function standing({round, rest, rounds}, elapsed) {
  const period = (round + rest) * 1000;
  const k = Math.floor(elapsed / period);
  if (k >= rounds) return null;  // over: the timer stands ready
  const into = elapsed - k * period;
  return into < round * 1000
    ? {number: k + 1, mode: 'round', left: round - into / 1000}
    : {number: k + 1, mode: 'rest', left: round + rest - into / 1000};
}

const clock = (seconds) => {
  const whole = Math.ceil(seconds);
  return String(Math.floor(whole / 60)).padStart(2, '0') + ':' + String(whole % 60).padStart(2, '0');
};

// Run in the page before its scripts: a node that is stopped before it
// started (a sound taken back) is marked in window.vantoraStarted.
function recordStops() {
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.stop = function (...rest) {
    const entry = window.vantoraStarted.find((s) => s.node === this);
    if (entry) entry.stopped = performance.now();
    return stop.apply(this, rest);
  };
  const start = AudioBufferSourceNode.prototype.start;
  AudioBufferSourceNode.prototype.start = function (...rest) {
    const result = start.apply(this, rest);
    window.vantoraStarted[window.vantoraStarted.length - 1].node = this;
    return result;
  };
}

// Runs one case; resolves to what it saw.
async function runCase(browser, url, c) {
  const context = await browser.createBrowserContext();
  const page = await newPhonePageOf(context);
  const problems = [];
  page.on('pageerror', (error) => problems.push(error.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  await page.evaluateOnNewDocument(recordSounds);
  await page.evaluateOnNewDocument(recordStops);
  await page.goto(url);
  await waitForScreen(page, 'rmMain');
  await storeWorkout(page, c);
  await page.waitForFunction(() => Module.vantoraAssets.sounds.every((s) => s.state === 'taken'),
                             {timeout: 10000, polling: 50}).catch(() => {});
  await tapAt(page, 20 + 210, 930 + 100);  // Start
  await page.waitForFunction(() => vantoraStarted.some((s) => s.name === 'sndButton'),
                             {timeout: 3000, polling: 10}).catch(() => {});
  const pressedAt = Date.now();
  const until = (ms) => sleep(Math.max(0, pressedAt + ms - Date.now()));

  await until(c.hide);
  const front = await newPhonePageOf(context);
  await front.bringToFront();
  const hidden = await page.evaluate(() => document.visibilityState);
  await page.evaluate(recordFirstShown);
  const session = await page.createCDPSession();
  let wokenAt = null;
  if (c.freeze !== undefined) {
    await until(c.freeze);
    await session.send('Page.setWebLifecycleState', {state: 'frozen'});
    await until(c.wake);
    await session.send('Page.setWebLifecycleState', {state: 'active'});
    wokenAt = await page.evaluate(() => performance.now());
  }
  await until(c.show);
  await page.bringToFront();
  await page.waitForFunction(() => window.firstShown, {timeout: 5000}).catch(() => {});
  const shown = await page.evaluate(() => window.firstShown ?? {texts: '', at: 0});
  await sleep(500);
  const started = await page.evaluate(() => vantoraStarted.map(({node, ...rest}) => rest));
  const stats = {rounds: Number(await storedValue(page, 'stats', 'LastRounds')),
                 minutes: Number(await storedValue(page, 'stats', 'LastMinutes')),
                 at: await page.evaluate(() => performance.now())};
  await context.close();
  return {c, hidden, shown, started, wokenAt, stats, problems};
}

// What one case must show.
function judge({c, hidden, shown, started, wokenAt, stats, problems}) {
  check(hidden === 'hidden', c.name + ': a page in front hides it (' + hidden + ')');
  const press = started.find((s) => s.name === 'sndButton');
  if (!press) {
    check(false, c.name + ': the tap on Start played the click');
    return;
  }
  const pressAt = press.frameAt;
  const heard = started.filter((s) => s.stopped === undefined && s.name !== 'sndButton');
  // The moment a sound's start was set for, in performance.now().
  const startsAt = (s) => s.at + Math.max(0, s.when - s.contextTime) * 1000;
  const allowed = (s) => frameMillis + (s.outputLatency + s.baseLatency) * 1000;
  const frozen = (t) => c.freeze !== undefined && t >= pressAt + c.freeze - 500 &&
                        t <= pressAt + c.wake + 1000;

  // Every cue, shown or hidden, in the frame of its moment and started on
  // the audio clock at that frame's moment; a frozen page's cues of the time
  // it stood still may be missing, never late.
  let cuesOk = 0;
  const cues = cuesOf(c).filter((cue) => cue.due < c.show + 1000);
  for (const {name, due} of cues) {
    const cue = heard.find((s) => s.name === name && Math.abs(s.frameAt - (pressAt + due)) < 500);
    if (!cue) {
      if (frozen(pressAt + due)) continue;
      check(false, c.name + ': ' + name + ' sounds at +' + due + ' ms');
      continue;
    }
    const frameOff = cue.frameAt - (pressAt + due);
    const startOff = startsAt(cue) - cue.frameAt;
    if (frameOff >= -2 * frameMillis - 1 && frameOff <= 4 * frameMillis + 1 &&
        Math.abs(startOff) <= allowed(cue)) {
      ++cuesOk;
    } else {
      check(false, c.name + ': ' + name + ' due at +' + due + ' ms: its frame ' +
            frameOff.toFixed(1) + ' ms off, started ' + startOff.toFixed(1) + ' ms off it');
    }
  }
  check(cuesOk > 0, c.name + ': ' + cuesOk + ' of ' + cues.length + ' cues sounded at their ' +
        'moments');

  // Every sound heard (calls too) started at its frame's moment, none twice;
  // a frozen page's first wake-up may start a sound of the frames it has to
  // catch up a little late (half a second at most), never later.
  const late = heard.filter((s) => Math.abs(startsAt(s) - s.frameAt) >
                                   (frozen(s.frameAt) ? 500 : allowed(s)));
  check(late.length === 0, c.name + ': every one of ' + heard.length + ' sounds started at its ' +
        'frame\'s moment' + (late.length ? '; not: ' + late.slice(0, 4).map((s) => s.name + ' ' +
        (startsAt(s) - s.frameAt).toFixed(0) + ' ms').join(', ') : ''));
  const keys = heard.map((s) => s.name + '@' + s.frameAt.toFixed(1));
  check(new Set(keys).size === keys.length, c.name + ': no sound was started twice');
  const calls = heard.filter((s) => !s.name.startsWith('sndBoxing') &&
                                    s.frameAt > pressAt + c.hide && s.frameAt < pressAt + c.show);
  if (c.workoutId !== 0 && c.freeze === undefined) {
    check(calls.length >= (c.show - c.hide) / 1000 / 10,
          c.name + ': ' + calls.length + ' calls sounded while hidden');
  }
  if (wokenAt !== null) {
    const stale = heard.filter((s) => s.at >= wokenAt && s.frameAt < wokenAt - 500);
    check(stale.length === 0, c.name + ': woken, no sound of the time it stood still is ' +
          'played late (' + stale.length + ')');
  }

  // The first frame shown says where the workout stands by the wall clock.
  const at = standing(c, shown.at - pressAt);
  const says = at === null
    ? shown.texts.includes('Round 1 of ' + c.rounds)
    : shown.texts.includes('Round ' + at.number + ' of ' + c.rounds) &&
      [clock(at.left), clock(at.left + 1), clock(Math.max(0, at.left - 1))].some(
        (t) => shown.texts.includes(t));
  check(says, c.name + ': the first frame shown again shows ' +
        (at ? 'round ' + at.number + ', ' + at.mode + ' ' + clock(at.left) : 'the timer ready') +
        ' (' + shown.texts.slice(0, 80) + ')');
  // The statistics stored count the rounds and the minutes of round time
  // that the wall clock has run (minutes in steps of 5 s).
  const elapsed = stats.at - pressAt;
  const period = (c.round + c.rest) * 1000;
  const done = Math.min(c.rounds, Math.floor((elapsed + c.rest * 1000) / period));
  const roundMs = Math.min(c.rounds * c.round * 1000, done * c.round * 1000 +
    (done < c.rounds ? Math.min(c.round * 1000, Math.max(0, elapsed - done * period)) : 0));
  check(stats.rounds === done && Math.abs(stats.minutes - roundMs / 60000) <= 5 / 60 + 0.01,
        c.name + ': the statistics stored count ' + stats.rounds + ' rounds (' + done +
        ' by the clock) and ' + stats.minutes.toFixed(3) + ' minutes (' +
        (roundMs / 60000).toFixed(3) + ')');
  check(problems.length === 0, c.name + ': no errors on the console' +
        (problems.length ? ': ' + problems.join(' | ') : ''));
}

await runBrowserTest('hidden test', async ({browser, url}) => {
  const seen = await Promise.all(cases.map((c) => runCase(browser, url, c)));
  seen.forEach(judge);
}, {throttleHidden: true});
