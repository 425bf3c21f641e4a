// Runs the page's own server (scripts/serve_page.py, what `make web-serve` runs) as a child process, so the
// page test sees the compressed responses and MIME types a player gets, and can take the server away to
// play without network.

import { spawn } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const script = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../scripts/serve_page.py');

// Starts serving `dir` on `port` (0: a free one); resolves to {url, port, stop()} once it listens.
export function servePage(dir, port = 0) {
  const child = spawn('python3', [script, dir, String(port)], { stdio: ['ignore', 'pipe', 'inherit'] });
  const exited = new Promise((resolve) => child.once('exit', resolve));
  return new Promise((resolve, reject) => {
    let out = '';
    child.once('error', reject);
    exited.then((code) => reject(new Error(`serve_page.py exited with ${code} before it listened`)));
    child.stdout.on('data', (chunk) => {
      out += chunk;
      const match = /serving (http:\/\/127\.0\.0\.1:(\d+)\/)/.exec(out);
      if (!match) return;
      child.stdout.removeAllListeners('data');
      resolve({
        url: match[1],
        port: Number(match[2]),
        stop: () => {
          child.kill('SIGTERM');
          return exited;
        },
      });
    });
  });
}
