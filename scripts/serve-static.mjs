// A small static file server for the web build, for where python3 is not:
//   node scripts/serve-static.mjs DIR PORT
// The browser test imports serve() to serve the site on a free port.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import {fileURLToPath} from 'node:url';

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.svg': 'image/svg+xml', '.ogg': 'audio/ogg', '.ttf': 'font/ttf',
               '.woff2': 'font/woff2',
               '.webmanifest': 'application/manifest+json', '.png': 'image/png'};

// Serves the files under `root` on 127.0.0.1 (port 0: any free one).
export function serve(root, port = 0) {
  root = path.resolve(root);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const wanted = decodeURIComponent(url.pathname);
    const file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream'});
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const server = await serve(process.argv[2] ?? '.', Number(process.argv[3] ?? 8080));
  console.log('serving ' + path.resolve(process.argv[2] ?? '.') + ' on http://127.0.0.1:' +
              server.address().port + '/');
}
