// WebKitGTK as an engine of engines_test.mjs: a bare window of the engine
// (webkit_window.py) under an X server of the test's own (Xvfb), one
// WebKitWebDriver session for each page, on a data folder of its own, driven
// over plain W3C WebDriver (webdriver.mjs). Its sound goes to the test's
// PulseAudio server (pulse.mjs).
//
// What WebKitWebDriver does not give is done otherwise or said: its pointer
// input is the mouse's (a touch comes as a mouse press); the console is
// read from the window's standard output (the engine writes the page's
// messages there); there is no script before the page's own and no
// DevTools protocol; hiding is the window's unmapping (SIGUSR1), which makes
// the page hidden as a minimized window does. Device scales are whole
// numbers (GDK_SCALE).
import {execFileSync, spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {sleep} from '../support.mjs';
import {startPulse} from './pulse.mjs';
import {driverReady, newSession} from './webdriver.mjs';

const windowScript = path.join(path.dirname(fileURLToPath(import.meta.url)), 'webkit_window.py');

// A child process that is ended (SIGTERM, then SIGKILL) and waited for.
function child(command, args, options) {
  const proc = spawn(command, args, options);
  const exited = new Promise((resolve) => proc.once('exit', resolve));
  proc.once('error', () => {});
  proc.end = async () => {
    if (proc.exitCode !== null || proc.signalCode !== null || !proc.pid) return;
    proc.kill('SIGTERM');
    if (await Promise.race([exited.then(() => true), sleep(3000).then(() => false)])) return;
    proc.kill('SIGKILL');
    await exited;
  };
  proc.exited = exited;
  return proc;
}

// An X server on a free display, big enough for a phone at 3×: {display, end()}.
async function startXvfb() {
  const xvfb = child('Xvfb', ['-displayfd', '3', '-screen', '0', '1280x2600x24', '-nolisten', 'tcp',
                              '-noreset'], {stdio: ['ignore', 'ignore', 'pipe', 'pipe']});
  let said = '';
  xvfb.stdio[3].on('data', (chunk) => { said += chunk; });
  let log = '';
  xvfb.stderr.on('data', (chunk) => { log += chunk; });
  const until = Date.now() + 10000;
  while (!said.includes('\n')) {
    if (xvfb.exitCode !== null || Date.now() > until) {
      await xvfb.end();
      throw new Error('Xvfb did not start (' + (log.trim().split('\n').pop() || 'no display') + ')');
    }
    await sleep(20);
  }
  return {display: ':' + said.trim(), end: () => xvfb.end()};
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// The page's console errors in the lines the engine writes: "CONSOLE ERROR
// text", "file:line:column: CONSOLE JS ERROR text" (and so on for each source
// of messages).
function consoleErrors(stream, errors) {
  let rest = '';
  stream.on('data', (chunk) => {
    const lines = (rest + chunk).split('\n');
    rest = lines.pop();
    for (const line of lines) {
      const found = line.match(/CONSOLE (?:[A-Z-]+ )?ERROR (.*)$/);
      if (found) errors.push(found[1]);
    }
  });
}

async function openPage({display, pulse, viewport}) {
  const scale = viewport.deviceScaleFactor ?? 1;
  if (!Number.isInteger(scale)) throw new Error('WebKitGTK scales by whole numbers, not ' + scale);
  const data = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-webkit-'));
  const port = await freePort();
  const base = 'http://127.0.0.1:' + port;
  const driver = child(process.env.WEBKIT_DRIVER ?? 'WebKitWebDriver', ['--port=' + port], {
    env: {...process.env, DISPLAY: display, GDK_BACKEND: 'x11', ...(pulse ? pulse.env : {})},
    stdio: ['ignore', 'pipe', 'pipe']});
  const errors = [];
  consoleErrors(driver.stdout, errors);
  consoleErrors(driver.stderr, errors);
  if (process.env.VANTORA_WEBKIT_LOG) {
    driver.stdout.pipe(process.stdout);
    driver.stderr.pipe(process.stderr);
  }
  const end = async () => {
    await driver.end();
    fs.rmSync(data, {recursive: true, force: true});
  };
  let session;
  try {
    await driverReady(base);
    session = await newSession(base, {'webkitgtk:browserOptions': {
      binary: windowScript,
      args: ['--automation', '--data=' + data, '--size=' + viewport.width + 'x' + viewport.height,
             '--scale=' + scale]}});
    await session.setTimeouts({script: 60000, pageLoad: 60000});
  } catch (error) {
    await end();
    throw error;
  }
  const windowPid = () => Number(fs.readFileSync(path.join(data, 'window.pid'), 'utf8'));
  const evaluate = (fn, ...args) => session.execute(fn, ...args);
  return {
    can: webkit.can, errors, data,
    goto: (url) => session.navigate(url),
    reload: () => session.refresh(),
    evaluate,
    // As puppeteer's: `fn` a function (applied to `args`) or an expression;
    // polled every `polling` ms until it is truthy; rejects after `timeout`.
    async waitForFunction(fn, {timeout = 30000, polling = 100} = {}, ...args) {
      const source = typeof fn === 'string' ? '() => (' + fn + ')' : fn;
      const until = Date.now() + timeout;
      for (;;) {
        const value = await evaluate(source, ...args).catch(() => null);
        if (value) return value;
        if (Date.now() > until) throw new Error('waited ' + timeout + ' ms for ' + String(fn).slice(0, 60));
        await sleep(polling);
      }
    },
    touchscreen: {tap: (x, y) => session.tap(x, y, 'mouse')},
    viewport: () => viewport,
    hide: async () => process.kill(windowPid(), 'SIGUSR1'),
    show: async () => process.kill(windowPid(), 'SIGUSR2'),
    screenshot: async (file) => fs.writeFileSync(file, Buffer.from(await session.screenshot(), 'base64')),
    async close() {
      await Promise.race([session.close().catch(() => {}), sleep(10000)]);
      await end();
    },
  };
}

export const webkit = {
  key: 'webkit',
  title: 'WebKitGTK',
  can: {touch: false, console: true},
  async start() {
    if (!onPath('Xvfb')) throw new Error('Xvfb is missing (xvfb)');
    if (!onPath(process.env.WEBKIT_DRIVER ?? 'WebKitWebDriver')) {
      throw new Error('WebKitWebDriver is missing (webkit2gtk-driver)');
    }
    try {
      execFileSync('/usr/bin/python3', ['-c', "import gi; gi.require_version('Gtk', '3.0'); " +
                                        "gi.require_version('WebKit2', '4.1')"], {stdio: 'pipe'});
    } catch (error) {
      throw new Error('the window needs python3-gi, gir1.2-webkit2-4.1 (' +
                      String(error.stderr ?? error.message).trim().split('\n').pop() + ')');
    }
    const notes = ['taps are mouse presses: WebKitWebDriver gives no touch input'];
    const x = await startXvfb();
    const pulse = await startPulse().catch((error) => {
      notes.push('no sound output: ' + error.message);
      return null;
    });
    return {
      notes,
      open: (viewport) => openPage({display: x.display, pulse, viewport}),
      async stop() {
        await pulse?.stop();
        await x.end();
      },
    };
  },
};

function onPath(program) {
  if (program.includes('/')) return fs.existsSync(program);
  return (process.env.PATH ?? '').split(':').some((dir) => dir && fs.existsSync(path.join(dir, program)));
}
