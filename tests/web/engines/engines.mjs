// The engines the browser tests run in, by key, and the driver interface
// each adapter gives, so that a case is written once for all of them.
//
// engine: {key, title, can, start()}; start() readies what the engine needs
// beside itself (an X server, a sound server) and throws when it cannot:
//   {notes: [what it cannot do, in words], open(viewport), stop()}
// open({width, height, deviceScaleFactor}) starts the browser on a profile
// of its own and resolves to a page in that shape:
//   addScriptBefore(fn)             fn runs in each document before the
//                                   page's scripts (absent where the engine
//                                   has no way to: WebKitGTK)
//   goto(url), reload()             resolve once the page has loaded
//   evaluate(fn, ...args)           fn's value (a promise is waited for)
//   waitForFunction(fn, {timeout, polling}, ...args)
//   touchscreen.tap(x, y)           CSS pixels; a touch where `can.touch`,
//                                   else a mouse press
//   viewport()                      the shape it was opened in
//   hide(), show()                  the page hidden (another tab in front, a
//                                   window unmapped) and shown again
//   errors                          the console's errors so far, as they come
//   screenshot(file), close()       (close ends the browser and its profile)
// `can`: {touch, console}: what the engine lets the test do.
import {chromium} from './chromium.mjs';
import {firefox} from './firefox.mjs';
import {webkit} from './webkit.mjs';

export const engines = {chromium, firefox, webkit};
