// Finishes the site folder: writes the service worker from its template with the list of the
// site's files and a version made from their contents, then a .gz and a .br beside each file
// that compresses, for servers that send files compressed as they are.
// Usage: node site.mjs SITE-FOLDER SW-TEMPLATE
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const [site, template] = process.argv.slice(2);
const compressed = (file) => file.endsWith('.gz') || file.endsWith('.br');
const files = fs.readdirSync(site, { recursive: true })
  .filter((file) => fs.statSync(path.join(site, file)).isFile())
  // The manifest's screenshots are for the browser's install prompt, not for playing.
  .filter((file) => !compressed(file) && file !== 'sw.js' && !file.startsWith('screenshots/'))
  .map((file) => file.split(path.sep).join('/'))
  .sort();

const hash = crypto.createHash('sha256');
for (const file of files) hash.update(file).update('\0').update(fs.readFileSync(path.join(site, file)));
const version = hash.digest('hex').slice(0, 16);
const worker = fs.readFileSync(template, 'utf8')
  .replace('@VERSION@', version)
  .replace('@FILES@', JSON.stringify(['./', ...files]));
fs.writeFileSync(path.join(site, 'sw.js'), worker);

// PNG pictures are compressed already.
for (const file of [...files, 'sw.js'].filter((f) => !f.endsWith('.png'))) {
  const at = path.join(site, file);
  const bytes = fs.readFileSync(at);
  const write = (suffix, packed) => {
    if (packed.length < bytes.length) fs.writeFileSync(at + suffix, packed);
    else fs.rmSync(at + suffix, { force: true });
  };
  write('.gz', zlib.gzipSync(bytes, { level: 9 }));
  write('.br', zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 9, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }));
}
console.log(`site version ${version}: ${files.length} files`);
