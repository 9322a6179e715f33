// Serves a folder of static files on 127.0.0.1 only: `node serve.mjs FOLDER [PORT]` prints the
// address on a line of its own. The web build's tests use serve() the same way.
// A file is sent as the .br or .gz beside it where the browser takes that, with an ETag made from
// its contents, so that a browser asking again for a file it has gets "not modified". Files are
// read as they are sent, never held whole (bench-serve.mjs measures the server's memory).
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import { pipeline } from 'node:stream/promises';
import { fileURLToPath } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json', '.ico': 'image/x-icon',
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The ETag of a file's contents, read through once and worked out again only when the file
// changes.
const tags = new Map();
function etagOf(file, stat) {
  const key = `${file}\0${stat.size}\0${stat.mtimeMs}`;
  if (!tags.has(key)) {
    const hash = crypto.createHash('sha256');
    const tag = pipeline(fs.createReadStream(file), hash)
      .then(() => `"${hash.digest('base64url').slice(0, 27)}"`);
    tag.catch(() => tags.delete(key));  // asked again at the next request
    tags.set(key, tag);
  }
  return tags.get(key);
}

// The file under `root` that a request's path names, or null when the path is no proper one
// (a bad %-escape, a NUL, a way out of the folder).
function fileFor(root, url) {
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(url, 'http://host').pathname);
  } catch {
    return null;
  }
  if (pathname.includes('\0')) return null;
  const file = path.join(root, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
  return file.startsWith(root + path.sep) ? file : null;
}

function stats(file) {
  try {
    const stat = fs.statSync(file);
    return stat.isFile() ? stat : null;
  } catch {
    return null;
  }
}

// Sends the file a piece at a time through one buffer of its own, each piece once the one
// before has gone: a download holds kPiece bytes however slowly it is taken, so that a server
// sending to many at once stays small.
const kPiece = 16 * 1024;
async function send(file, response) {
  let handle;
  try {
    handle = await fs.promises.open(file);
    const piece = Buffer.allocUnsafeSlow(kPiece);
    for (;;) {
      const { bytesRead } = await handle.read(piece, 0, kPiece, null);
      if (bytesRead === 0) break;
      await new Promise((resolve, reject) =>
        response.write(piece.subarray(0, bytesRead), (error) => (error ? reject(error) : resolve())));
    }
    response.end();
  } catch {
    response.destroy();  // the file went, or the browser did
  } finally {
    await handle?.close();
  }
}

// `server.sent` counts the bytes of the bodies sent, for tests that ask what a visit cost.
export function serve(folder, port) {
  const root = path.resolve(folder);
  const server = http.createServer(async (request, response) => {
    if (!['GET', 'HEAD'].includes(request.method)) {
      response.writeHead(405, { Allow: 'GET, HEAD' }).end();
      return;
    }
    const file = fileFor(root, request.url);
    if (!file) {
      response.writeHead(400).end();
      return;
    }
    const stat = stats(file);
    if (!stat) {
      response.writeHead(404).end();
      return;
    }
    const accepted = request.headers['accept-encoding'] ?? '';
    let sent = file, sentStat = stat, encoding;
    for (const [name, suffix] of encodings) {
      const packed = accepted.includes(name) && stats(file + suffix);
      if (packed && packed.mtimeMs >= stat.mtimeMs) {
        [sent, sentStat, encoding] = [file + suffix, packed, name];
        break;
      }
    }
    const etag = await etagOf(sent, sentStat).catch(() => null);
    if (!etag) {  // gone since it was looked at
      response.writeHead(404).end();
      return;
    }
    const headers = {
      'Content-Type': types[path.extname(file)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',  // kept, but asked about at each visit
      ETag: etag,
      Vary: 'Accept-Encoding',
    };
    if (encoding) headers['Content-Encoding'] = encoding;
    if (request.headers['if-none-match'] === headers.ETag) {
      response.writeHead(304, headers).end();
      return;
    }
    response.writeHead(200, { ...headers, 'Content-Length': sentStat.size });
    if (request.method === 'HEAD') {
      response.end();
      return;
    }
    server.sent += sentStat.size;
    send(sent, response);
  });
  server.sent = 0;
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [folder, port = '8080'] = process.argv.slice(2);
  const server = await serve(folder, Number(port));
  console.log('Word Reef is served at');
  console.log(`http://127.0.0.1:${server.address().port}/`);
  console.log('(Ctrl+C stops it)');
}
