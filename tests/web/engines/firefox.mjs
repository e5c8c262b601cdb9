// Firefox ESR as an engine of engines_test.mjs: headless, on a temporary
// profile of its own for each page, driven over WebDriver BiDi through
// puppeteer (FIREFOX names another binary). Its sound goes to a PulseAudio
// server of the test's own (pulse.mjs): with no audio device its
// AudioContext never runs.
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';
import {sleep} from '../support.mjs';
import {startPulse} from './pulse.mjs';
import {puppeteerPage} from './puppeteer_page.mjs';

export const firefox = {
  key: 'firefox',
  title: 'Firefox ESR',
  can: {touch: true, console: true},
  async start() {
    const binary = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
    if (!fs.existsSync(binary)) throw new Error(binary + ' is missing');
    const notes = [];
    const pulse = await startPulse().catch((error) => {
      notes.push('no sound output: ' + error.message);
      return null;
    });
    return {
      notes,
      async open(viewport) {
        const browser = await puppeteer.launch({
          browser: 'firefox', executablePath: binary, headless: true,
          env: {...process.env, ...(pulse ? pulse.env : {})},
          protocolTimeout: 30000, timeout: 30000,
          dumpio: Boolean(process.env.VANTORA_FIREFOX_LOG)});
        // A browser that does not close within 10 s is killed.
        const closeBrowser = async () => {
          const closed = await Promise.race([browser.close().then(() => true, () => false),
                                             sleep(10000).then(() => false)]);
          if (!closed) browser.process()?.kill('SIGKILL');
        };
        return puppeteerPage({browser, closeBrowser, viewport, can: firefox.can});
      },
      async stop() { await pulse?.stop(); },
    };
  },
};
