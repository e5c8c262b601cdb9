// Functions that run inside a page (puppeteer's evaluateOnNewDocument or
// evaluate), for the figures of the web build.

// Before the page's scripts: every animation-frame callback is timed on the
// main thread. While window.vantoraFrameTimes is an array, each callback's
// milliseconds are added to it. window.vantoraFirstMain is the time, after
// the navigation began, at which the first frame that drew the main screen
// ended (the screen changes after a frame, so the frame that draws it is
// the first that begins on it).
export function timeFrames() {
  window.vantoraFrameTimes = null;
  window.vantoraFirstMain = null;
  const request = window.requestAnimationFrame.bind(window);
  const screen = () => (window.Module && Module._vnt_screen_name ? Module.vantoraScreen() : '');
  window.requestAnimationFrame = (callback) => request((time) => {
    const onMain = window.vantoraFirstMain === null && screen() === 'rmMain';
    const began = performance.now();
    callback(time);
    const ended = performance.now();
    if (window.vantoraFrameTimes) window.vantoraFrameTimes.push(ended - began);
    if (onMain) window.vantoraFirstMain = ended;
  });
}

// In a running page: the calls and settings made on a 2D canvas during the
// next animation frame that draws (the app leaves the canvas as it is in a
// frame where nothing changed), as [{call, args} | {set, value}], with a
// picture named by its address ({image: src}), and the canvas's size; null
// when no frame drew within four seconds.
export function recordDrawnFrame() {
  const proto = CanvasRenderingContext2D.prototype;
  let calls = null;
  let size = null;
  const named = (value) => (value instanceof HTMLImageElement ? {image: value.src} : value);
  for (const name of Object.getOwnPropertyNames(proto)) {
    const property = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof property.value === 'function' && name !== 'constructor') {
      proto[name] = function (...args) {
        if (calls) {
          calls.push({call: name, args: args.map(named)});
          size = [this.canvas.width, this.canvas.height];
        }
        return property.value.apply(this, args);
      };
    } else if (property.set) {
      Object.defineProperty(proto, name, {...property, set(value) {
        if (calls) calls.push({set: name, value});
        property.set.call(this, value);
      }});
    }
  }
  // This callback runs after the app's in each frame, so what is recorded
  // between two of its runs is one frame of the app.
  return new Promise((resolve) => {
    let frames = 0;
    const after = () => {
      if (calls && calls.some((c) => c.call === 'drawImage')) {
        const frame = calls;
        calls = null;
        resolve({calls: frame, size});
        return;
      }
      if (++frames > 240) {
        calls = null;
        resolve(null);
        return;
      }
      calls = [];
      requestAnimationFrame(after);
    };
    requestAnimationFrame(after);
  });
}

// The frame callbacks' milliseconds over `seconds` of frames (timeFrames
// records them): their mean, the longest and how many there were.
export async function frameCost(page, seconds) {
  await page.evaluate(() => { window.vantoraFrameTimes = []; });
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const times = await page.evaluate(() => {
    const taken = window.vantoraFrameTimes;
    window.vantoraFrameTimes = null;
    return taken;
  });
  const mean = times.reduce((sum, v) => sum + v, 0) / times.length;
  return {ms: mean, longest: Math.max(...times), frames: times.length};
}
