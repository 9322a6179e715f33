// Measures the web server's memory over 1,000 downloads at once of the site's largest file:
// `node bench-serve.mjs SITE-FOLDER` prints the server's resident memory before, at its
// highest and after, in megabytes. The server runs in a process of its own, as it does in use.
import { execFileSync, spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const [site, count = '1000'] = process.argv.slice(2);
const here = path.dirname(fileURLToPath(import.meta.url));
const largest = fs.readdirSync(site).filter((f) => fs.statSync(path.join(site, f)).isFile())
  .sort((a, b) => fs.statSync(path.join(site, b)).size - fs.statSync(path.join(site, a)).size)[0];

const server = spawn(process.execPath, [path.join(here, 'serve.mjs'), site, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) => {
  let text = '';
  server.stdout.on('data', (chunk) => {
    text += chunk;
    const found = text.match(/http:\/\/127\.0\.0\.1:(\d+)\//);
    if (found) resolve(Number(found[1]));
  });
});
const rss = () => Number(execFileSync('ps', ['-o', 'rss=', '-p', String(server.pid)]).toString()) / 1024;

// Every download reads slowly, as a phone on a weak link would, so that many are under way at once.
const download = (encoding) => new Promise((resolve, reject) => {
  const request = http.get({ host: '127.0.0.1', port: address, path: `/${largest}`,
    headers: { 'Accept-Encoding': encoding }, agent: false }, (response) => {
    let bytes = 0;
    response.on('data', (chunk) => {
      bytes += chunk.length;
      response.pause();
      setTimeout(() => response.resume(), 5);
    });
    response.on('end', () => resolve(bytes));
    response.on('error', reject);
  });
  request.on('error', reject);
});

// One of each first, so that what the server keeps for good (its ETags) is counted before.
await download('br');
await download('identity');
// Twice: memory that the first round leaves and the second does not add to is the server's
// working room, not a leak.
for (const round of [1, 2]) {
  const before = rss();
  let highest = before;
  const watch = setInterval(() => { highest = Math.max(highest, rss()); }, 100);
  const started = Date.now();
  const sizes = await Promise.all(Array.from({ length: Number(count) }, (_, i) => download(i % 2 ? 'br' : 'identity')));
  clearInterval(watch);
  await new Promise((resolve) => setTimeout(resolve, 2000));
  const after = rss();
  console.log(`round ${round}: ${count} downloads of ${largest} at once ` +
    `(${(sizes.reduce((a, b) => a + b, 0) / 1e6).toFixed(0)} MB in ${((Date.now() - started) / 1000).toFixed(1)} s): ` +
    `the server's memory was ${before.toFixed(0)} MB before, ${highest.toFixed(0)} MB at most, ${after.toFixed(0)} MB after`);
}
server.kill();
