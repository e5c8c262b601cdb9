// A client of the W3C WebDriver protocol over plain HTTP (fetch), with the
// few commands the browser tests use: a session, navigation, scripts and
// pointer input.
//
//   const session = await newSession('http://127.0.0.1:4444', capabilities);
//   await session.navigate(url);
//   await session.execute(fn, ...args);   // fn runs in the page; its value comes back

async function command(base, method, path, body) {
  const response = await fetch(base + path, {
    method, headers: body === undefined ? {} : {'Content-Type': 'application/json'},
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const answer = await response.json().catch(() => ({value: null}));
  if (!response.ok || (answer.value && answer.value.error)) {
    const {error, message} = answer.value ?? {};
    throw new Error('WebDriver ' + method + ' ' + path + ': ' + (error ?? response.status) +
                    (message ? ' (' + message.split('\n')[0] + ')' : ''));
  }
  return answer.value;
}

// Waits until the driver at `base` answers that it takes new sessions.
export async function driverReady(base, timeout = 10000) {
  const until = Date.now() + timeout;
  for (;;) {
    const ready = await command(base, 'GET', '/status').then((s) => s.ready, () => false);
    if (ready) return;
    if (Date.now() > until) throw new Error('the WebDriver service at ' + base + ' did not answer');
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

const unset = '\u0000undefined';

export async function newSession(base, alwaysMatch) {
  const {sessionId} = await command(base, 'POST', '/session', {capabilities: {alwaysMatch}});
  const call = (method, path, body) => command(base, method, '/session/' + sessionId + path, body);
  return {
    id: sessionId,
    navigate: (url) => call('POST', '/url', {url}),
    refresh: () => call('POST', '/refresh', {}),
    setTimeouts: (timeouts) => call('POST', '/timeouts', timeouts),
    // `fn` (a function or its source) applied to `args` in the page; a
    // promise it returns is waited for. Its value comes back as JSON does.
    // The arguments are written into the script, so that an undefined one
    // stays undefined (WebDriver's own arguments are JSON, which has none).
    async execute(fn, ...args) {
      const written = JSON.stringify(JSON.stringify(args, (k, v) => (v === undefined ? unset : v)));
      const script = 'const done = arguments[arguments.length - 1];' +
        'const args = JSON.parse(' + written + ', (k, v) => (v === ' + JSON.stringify(unset) +
        ' ? undefined : v));' +
        'Promise.resolve().then(() => (' + fn + ').apply(null, args))' +
        '.then((value) => done({value: value === undefined ? null : value}),' +
        ' (error) => done({error: String(error && error.message || error)}));';
      const result = await call('POST', '/execute/async', {script, args: []});
      if (result.error !== undefined) throw new Error('in the page: ' + result.error);
      return result.value;
    },
    // One pointer (`pointerType` mouse, pen or touch) pressed at (x, y) CSS
    // pixels of the viewport for `holdMs`, then lifted.
    tap: (x, y, pointerType = 'mouse', holdMs = 50) => call('POST', '/actions', {actions: [{
      type: 'pointer', id: 'tap', parameters: {pointerType},
      actions: [{type: 'pointerMove', x: Math.round(x), y: Math.round(y), duration: 0},
                {type: 'pointerDown', button: 0}, {type: 'pause', duration: holdMs},
                {type: 'pointerUp', button: 0}],
    }]}),
    // The viewport as a PNG, base64.
    screenshot: () => call('GET', '/screenshot'),
    close: () => call('DELETE', ''),
  };
}
