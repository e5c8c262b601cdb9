// Chromium as an engine of engines_test.mjs: headless, started by
// support.mjs's launchChromium on a profile of its own for each page,
// driven over the DevTools protocol through puppeteer. A hidden page is
// treated as Chromium treats it for its user (its timers slowed, its frames
// stopped), not as puppeteer starts it.
import {launchChromium} from '../support.mjs';
import {puppeteerPage} from './puppeteer_page.mjs';

export const chromium = {
  key: 'chromium',
  title: 'Chromium',
  can: {touch: true, console: true, mobile: true},
  async start() {
    return {
      notes: [],
      async open(viewport) {
        const {browser, close} = await launchChromium({throttleHidden: true});
        return puppeteerPage({browser, closeBrowser: close, viewport, can: chromium.can});
      },
      async stop() {},
    };
  },
};
