// Draws the app's icons and favicon.ico from the game's own pictures, the seahorse before the
// sea, into web/icons (kept in the repository: run again when those pictures change).
// Usage: node web/icons.mjs   (after `npm ci` in web/; uses the system Chromium)
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = path.dirname(fileURLToPath(import.meta.url));
const picture = (name) =>
  `data:image/svg+xml;base64,${fs.readFileSync(path.join(here, '../assets/pictures', `${name}.svg`)).toString('base64')}`;
// `inset`: the share of each side left as sea, where a maskable icon may be cut.
const icon = (size, inset) => `<body style="margin:0">
  <div style="width:${size}px;height:${size}px;background:url(${picture('WaterBackground')}) center/cover;
    display:flex;align-items:center;justify-content:center">
    <img src="${picture('Seahorse')}" style="width:${100 - 2 * inset}%;height:${100 - 2 * inset}%">
  </div></body>`;

const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  args: process.getuid?.() === 0 ? ['--no-sandbox'] : [],
  protocolTimeout: 30000,
});
const page = await browser.newPage();
const out = path.join(here, 'icons');
fs.mkdirSync(out, { recursive: true });
for (const [name, size, inset] of [['icon-32', 32, 2], ['icon-180', 180, 8], ['icon-192', 192, 8],
  ['icon-512', 512, 8], ['icon-maskable-512', 512, 20]]) {
  await page.setViewport({ width: size, height: size });
  await page.setContent(icon(size, inset), { waitUntil: 'load', timeout: 10000 });
  await page.screenshot({ path: path.join(out, `${name}.png`), clip: { x: 0, y: 0, width: size, height: size } });
}
await browser.close();

// favicon.ico, for browsers that ask for it by that name: the 32-pixel picture in an icon file.
const png = fs.readFileSync(path.join(out, 'icon-32.png'));
const header = Buffer.alloc(22);
header.writeUInt16LE(1, 2);  // an icon
header.writeUInt16LE(1, 4);  // of one picture:
header.writeUInt8(32, 6);  // 32 by 32
header.writeUInt8(32, 7);
header.writeUInt16LE(1, 10);  // one plane
header.writeUInt16LE(32, 12);  // of 32 bits a pixel
header.writeUInt32LE(png.length, 14);
header.writeUInt32LE(header.length, 18);  // right after this header
fs.writeFileSync(path.join(out, 'favicon.ico'), Buffer.concat([header, png]));
