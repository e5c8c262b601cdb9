// The site laid out by scripts/web, copied to a folder of the bench's own with
// the bare canvas loop beside it (bench/bare.html), and served on a free port
// of this machine. close() stops the server and removes the copy.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import {serve} from '../../scripts/serve-static.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));

export async function serveBenchSite(site) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'vantora-bench-site-'));
  fs.cpSync(site, copy, {recursive: true});
  fs.mkdirSync(path.join(copy, 'bench'));
  fs.copyFileSync(path.join(here, 'bare.html'), path.join(copy, 'bench/bare.html'));
  const server = await serve(copy);
  return {
    copy,
    url: 'http://127.0.0.1:' + server.address().port + '/',
    close() {
      server.close();
      fs.rmSync(copy, {recursive: true, force: true});
    },
  };
}
