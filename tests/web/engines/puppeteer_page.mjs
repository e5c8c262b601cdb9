// A puppeteer page (Chromium over the DevTools protocol, Firefox over
// WebDriver BiDi) as the engines' driver interface (see engines.mjs): the
// page's own methods that support.mjs uses (evaluate, waitForFunction,
// touchscreen, viewport), a script before the page's own, navigation that
// waits for the load, hiding behind another tab, and the console's errors.
import {sleep} from '../support.mjs';

// `browser` started on a profile of its own, `closeBrowser` ends it;
// `viewport` {width, height, deviceScaleFactor} in CSS pixels.
export async function puppeteerPage({browser, closeBrowser, viewport, can}) {
  const page = (await browser.pages())[0] ?? await browser.newPage();
  await page.setViewport({...viewport, hasTouch: true, isMobile: can.mobile ?? false});
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    const from = message.location()?.url;
    if (message.type() === 'error') errors.push(message.text() + (from ? ' (' + from + ')' : ''));
  });
  let front = null;
  return {
    page, can, errors,
    addScriptBefore: (fn) => page.evaluateOnNewDocument(fn),
    goto: (url) => page.goto(url, {waitUntil: 'load'}),
    reload: () => page.reload({waitUntil: 'load'}),
    evaluate: (fn, ...args) => page.evaluate(fn, ...args),
    waitForFunction: (fn, options, ...args) => page.waitForFunction(fn, options, ...args),
    touchscreen: {tap: (x, y) => (can.touch ? page.touchscreen.tap(x, y) : page.mouse.click(x, y))},
    viewport: () => viewport,
    // Another tab in front of it, as a user's switch of tabs does.
    async hide() {
      front = await browser.newPage();
      await front.bringToFront();
    },
    async show() {
      await page.bringToFront();
      await front?.close();
      front = null;
    },
    screenshot: (file) => page.screenshot({path: file}),
    async close() {
      await Promise.race([closeBrowser(), sleep(15000)]);
    },
  };
}
