import {timeFrames} from '../../bench/web/page_hooks.mjs';
import {runBrowserTest, newPhonePageOf, sleep} from './support.mjs';
await runBrowserTest('probe', async ({browser, url}) => {
  for (let i = 0; i < 3; ++i) {
    const context = await browser.createBrowserContext();
    const page = await newPhonePageOf(context);
    await page.evaluateOnNewDocument(timeFrames);
    await page.evaluateOnNewDocument(() => {
      window.vantoraMarks = [];
      const req = window.requestAnimationFrame.bind(window);
      let n = 0;
      window.requestAnimationFrame = (cb) => req((t) => { const b = performance.now(); cb(t); if (n++ < 40) window.vantoraMarks.push([b.toFixed(0), (performance.now()-b).toFixed(1), window.Module && Module._vnt_screen_name ? Module.vantoraScreen() : '-']); });
    });
    await page.evaluateOnNewDocument(() => {
      window.vm = [];
      const m = (w) => window.vm.push([w, performance.now().toFixed(1)]);
      const cs = WebAssembly.compileStreaming; WebAssembly.compileStreaming = (...a) => { m('compileStart'); return cs(...a).then((r) => { m('compiled'); return r; }); };
      const ins = WebAssembly.instantiate; WebAssembly.instantiate = (...a) => { m('instStart'); return ins(...a).then((r) => { m('instantiated'); return r; }); };
      document.addEventListener('DOMContentLoaded', () => m('dcl'));
      const req = window.requestAnimationFrame.bind(window);
      let first = true;
      window.requestAnimationFrame = (cb) => { if (first) { first = false; m('firstRafRequest'); } return req(cb); };
      document.fonts && document.fonts.addEventListener('loadingdone', () => m('fontsdone'));
    });
    await page.goto(url);
    await page.waitForFunction(() => window.vantoraFirstMain !== null, {timeout: 15000, polling: 20});
    const r = await page.evaluate(() => ({main: window.vantoraFirstMain,
      res: performance.getEntriesByType('resource').filter(e => !/pictures|sounds/.test(e.name) || e.startTime < 600).map(e => [e.name.replace(/.*\//, ''), e.startTime.toFixed(0), e.responseEnd.toFixed(0), e.transferSize]),
      nav: performance.getEntriesByType('navigation').map(e => [e.responseEnd.toFixed(0), e.domContentLoadedEventEnd.toFixed(0)]),
      marks: window.vantoraMarks, vm: window.vm}));
    console.log(JSON.stringify(r));
    await context.close();
  }
});
