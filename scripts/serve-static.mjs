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

// Serves the files under `root` on 127.0.0.1 (port 0: any free one). As a
// web host does, each file carries a validator (ETag, from its size and
// time), and a request that brings it back is answered "not modified"
// without the file. server.sent lists every answer: {path, status, bytes}.
export function serve(root, port = 0) {
  root = path.resolve(root);
  const sent = [];
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    const wanted = decodeURIComponent(url.pathname);
    const file = path.join(root, wanted.endsWith('/') ? wanted + 'index.html' : wanted);
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      sent.push({path: url.pathname, status: 404, bytes: 0});
      response.writeHead(404).end();
      return;
    }
    const stat = fs.statSync(file);
    const tag = '"' + stat.size.toString(16) + '-' + Math.floor(stat.mtimeMs).toString(16) + '"';
    if (request.headers['if-none-match'] === tag) {
      sent.push({path: url.pathname, status: 304, bytes: 0});
      response.writeHead(304, {ETag: tag}).end();
      return;
    }
    sent.push({path: url.pathname, status: 200, bytes: stat.size});
    response.writeHead(200, {'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
                             'ETag': tag, 'Cache-Control': 'no-cache'});
    fs.createReadStream(file).pipe(response);
  });
  server.sent = sent;
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const server = await serve(process.argv[2] ?? '.', Number(process.argv[3] ?? 8080));
  console.log('serving ' + path.resolve(process.argv[2] ?? '.') + ' on http://127.0.0.1:' +
              server.address().port + '/');
}
