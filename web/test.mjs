// Plays the web build in headless Chromium by touch on a tablet, as a family would: the first
// start, naming a player, coins from a grown-up and their export as a download, a purchase, a
// flash-card catch and a pearl dragged into place; then the site's life as an app: the purchase
// after a reload, a save that storage refuses and kept once it takes it, a second tab refused
// until it takes over (and keeps a purchase storage refused), a hidden tab, a new build that
// waits for the main menu, quitting, a reload with the server stopped, IndexedDB failing at the
// start, storage the browser cleared, and a first tap in portrait. Compares the player's home
// screen with the desktop program's picture of it, reports the frames a second at the tablet's
// density, and makes the manifest's screenshots.
// Usage: node test.mjs SITE-FOLDER DESKTOP-SCREENSHOT.png OUTPUT-FOLDER
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import pixelmatch from 'pixelmatch';
import { PNG } from 'pngjs';
import puppeteer from 'puppeteer-core';
import { serve } from './serve.mjs';

const [site, desktopShot, out] = process.argv.slice(2);
fs.mkdirSync(out, { recursive: true });
// A tablet's high-density screen, two pixels a page pixel. The first part is 960x540, which
// makes the desktop screenshot's size; then the tablet's 1024x768.
const wide = { width: 960, height: 540, deviceScaleFactor: 2, hasTouch: true };
const tablet = { ...wide, width: 1024, height: 768 };
const seconds = 1000;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

function check(condition, what) {
  if (!condition) throw new Error(what);
}

let server = await serve(site, 0);
const port = server.address().port;
const origin = `http://127.0.0.1:${port}`;
const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wordreef-chromium-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  protocolTimeout: 60 * seconds,  // a page compiling the game on a loaded machine answers late
  defaultViewport: wide,
  args: ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--mute-audio',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    ...(process.getuid?.() === 0 ? ['--no-sandbox'] : [])],
});
const problems = [];

// A tab of the game. Its questions go through a DevTools session of its own, as plain
// Runtime.evaluate calls: puppeteer's evaluate would count as a tap and let the page make sounds.
class Tab {
  static async open(name) {
    const page = await browser.newPage();
    const tab = new Tab(page, await page.createCDPSession(), name);
    page.on('console', (m) => {
      if (m.type() === 'error') problems.push(`${name}: ${m.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`${name}: ${error.message}`));
    return tab;
  }

  constructor(page, cdp, name) {
    Object.assign(this, { page, cdp, name });
  }

  async js(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  }

  // Waits until `expression` is truthy and returns its value.
  async until(expression, wait, what = expression) {
    for (const end = Date.now() + wait * seconds; ;) {
      const value = await this.js(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`${this.name}: gave up waiting for ${what}`);
      await sleep(50);
    }
  }

  screen() { return this.js('UTF8ToString(Module._wordreef_screen())'); }
  text(name) { return this.js(textIn(name)); }
  onScreen(name, wait = 10) {
    return this.until(`UTF8ToString(Module._wordreef_screen()) === '${name}'`, wait, `the screen ${name}`);
  }
  sounds() { return this.js('UTF8ToString(Module._wordreef_sounds())').then((s) => s.split('\n')); }

  // Where the named object is on the page (the game answers from the canvas's corner).
  async where(name) {
    const at = await this.until(locate(name), 5, name);
    const [left, top] = await this.js('[canvas.getBoundingClientRect().left, canvas.getBoundingClientRect().top]');
    const [x, y] = at.split(' ').map(Number);
    return [x + left, y + top];
  }
  async touch(name) {
    const [x, y] = await this.where(name);
    await this.page.touchscreen.tap(x, y);
  }
  // A finger put on `name`, moved in steps to where `target()` says, held there for up to
  // `hold` seconds until `done()`, and lifted.
  async drag(name, target, done = async () => false, hold = 0.3) {
    const [x, y] = await this.where(name);
    await this.page.touchscreen.touchStart(x, y);
    let [tx, ty] = await target();
    for (let step = 1; step <= 8; ++step) {
      await this.page.touchscreen.touchMove(x + (tx - x) * step / 8, y + (ty - y) * step / 8);
      await sleep(30);
    }
    for (const end = Date.now() + hold * seconds; !(await done()) && Date.now() < end;) {
      [tx, ty] = await target();
      await this.page.touchscreen.touchMove(tx, ty);
      await sleep(50);
    }
    await this.page.touchscreen.touchEnd();
  }

  // Opens the page and taps "Tap to start"; returns the times it took, in milliseconds.
  async start() {
    await this.page.goto(`${origin}/`, { timeout: 30 * seconds });
    const ready = await this.until('wordreefTimes.ready', 60, 'the page to load');
    await this.page.touchscreen.tap(200, 200);
    const times = await this.until('wordreefTimes.firstFrame && wordreefTimes', 30, 'the first frame');
    await this.js('Module._wordreef_record_sounds()');
    return { ready, firstFrame: ready + times.firstFrame - times.tapped };
  }

  // From the main menu to a player's home screen.
  async choosePlayer(slot, name) {
    await this.onScreen('Home', 15);
    await this.touch('PlayButton');
    await this.onScreen('SelectAUser');
    // The slots' names are filled in as the screen starts, which may be a frame after it shows.
    await this.until(`${textIn(`player${slot}Text`)} === '${name}'`, 3).catch(() => {});
    check(await this.text(`player${slot}Text`) === name,
      `${this.name}: slot ${slot} holds "${await this.text(`player${slot}Text`)}", not ${name}`);
    await this.touch(`CheckMemorySlot${slot}`);
    await this.onScreen('PlayerHome');
  }

  // Through the parental gate to the word lists of a player.
  async parentPortal(slot) {
    await this.touch('ParentPortal');
    await this.onScreen('ParentPortalSelectUser');
    const question = await this.until(textIn('ParentalGateQuestion'), 5, 'the parental gate');
    for (const digit of String(numberOf(question.replace('Please enter the number ', ''))))
      await this.touch(`ParentalGateKey${digit}`);
    await this.touch(`CheckMemorySlot${slot}`);
    await this.onScreen('ParentPortalWordLists');
  }

  async saved(wait = 10) { await this.until('!Module.dataUnsaved()', wait, 'the save to reach IndexedDB'); }

  playSeconds() { return this.js('Module._wordreef_play_seconds()'); }

  // Frames drawn a second over `seconds`, as the page's animation frames count them.
  framesPerSecond(seconds = 3) {
    return this.js(`new Promise((resolve) => {
      let frames = 0;
      const begun = performance.now();
      const count = (now) => {
        if (now - begun < ${seconds * 1000}) {
          ++frames;
          requestAnimationFrame(count);
        } else {
          resolve(frames / ((now - begun) / 1000));
        }
      };
      requestAnimationFrame(count);
    })`);
  }
}
// The line the page covers the game with, if any.
const shownMessage = "document.getElementById('message').classList.contains('shown') && messageText.textContent";
// Where the named object is on the page ("x y"; "" when it is not there), as an expression.
const locate = (name) => `UTF8ToString(Module.ccall('wordreef_locate', 'number', ['string'], ['${name}']))`;
// What the named object shows, as an expression for the page.
const textIn = (name) => `UTF8ToString(Module.ccall('wordreef_text', 'number', ['string'], ['${name}']))`;

let status = 0;
let tab;
try {
  // The server: compressed files with ETags, and bad addresses refused while it goes on.
  const get = (address, headers = {}) => fetch(`${origin}${address}`, { headers });
  for (const bad of ['/index.html%00.js', '/%E0%A4%A', '/..%2fetc/passwd'])
    check((await get(bad)).status === 400, `the server answers ${bad} with ${(await get(bad)).status}`);
  const first = await get('/wordreef.wasm', { 'Accept-Encoding': 'br, gzip' });
  check(first.headers.get('content-encoding') === 'br' && first.headers.get('etag'),
    'the server sends the program without brotli or an ETag');
  const again = await get('/wordreef.wasm', { 'Accept-Encoding': 'br', 'If-None-Match': first.headers.get('etag') });
  check(again.status === 304, `a second request for an unchanged file gets ${again.status}`);
  // The manifest's screenshots (made by this test: screenshot-wide.png, screenshot-narrow.png)
  // are there at the sizes it gives, one wide and one narrow.
  const manifest = await (await get('/manifest.webmanifest')).json();
  check(manifest.id && manifest.categories?.length, 'the manifest has no id or categories');
  const forms = [];
  for (const { src, sizes, form_factor } of manifest.screenshots) {
    const picture = PNG.sync.read(Buffer.from(await (await get(`/${src}`)).arrayBuffer()));
    check(`${picture.width}x${picture.height}` === sizes, `${src} is ${picture.width}x${picture.height}, not ${sizes}`);
    forms.push(form_factor);
  }
  check(forms.sort().join() === 'narrow,wide', `the manifest's screenshots are ${forms.join(', ')}`);

  // A save that cannot be read waits in IndexedDB, where the game keeps a file a record.
  tab = await Tab.open('tab A');
  const saveFile = '/libsdl/WordReef/WordReef/playerInfo.dat';
  const savesDo = (what, then = '(result) => result') => tab.js(`new Promise((resolve, reject) => {
    const open = indexedDB.open('wordreef-saves', 1);
    open.onupgradeneeded = () => open.result.createObjectStore('files');
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const files = open.result.transaction('files', 'readwrite').objectStore('files');
      const request = ${what};
      request.onsuccess = () => resolve((${then})(request.result));
      request.onerror = () => reject(request.error);
    };
  })`);
  await tab.page.goto(`${origin}/manifest.webmanifest`, { timeout: 30 * seconds });
  await savesDo(`files.put(new TextEncoder().encode('not a save'), '${saveFile}')`);
  const before = server.sent;
  const cold = await tab.start();
  await tab.until('navigator.serviceWorker.ready.then((r) => !!r.active)', 30, 'the service worker');
  const coldBytes = server.sent - before;
  console.log(`first visit: ${(coldBytes / 1e6).toFixed(2)} MB transferred; page ready after ${cold.ready.toFixed(0)} ms, first frame ${cold.firstFrame.toFixed(0)} ms (not counting the wait for the tap)`);
  check(await tab.js('Module.SDL2.audioContext.state') === 'running', 'the sound did not start at the tap');

  // The first start, and naming a player through the tablet's keyboard.
  check(await tab.screen() === 'QuillfenPage', `the game opened on ${await tab.screen()}`);
  await tab.onScreen('Home', 15);
  // The unreadable save is kept aside under its own name, beside the new one.
  await tab.saved();
  const saved = await savesDo('files.getAllKeys()');
  const aside = saved.find((key) => /playerInfo\.dat\.unreadable-\d{8}-\d{6}$/.test(key));
  check(aside && saved.includes(saveFile), `IndexedDB holds ${saved.join(', ')}`);
  check(await savesDo(`files.get('${aside}')`, '(bytes) => new TextDecoder().decode(bytes)') === 'not a save',
    'the unreadable save was not kept as it was');
  await tab.touch('PlayButton');
  await tab.onScreen('SelectAUser');
  check(await tab.text('player2Text') !== 'Mia', 'slot 2 holds a player on a first start');
  // A touch the system cancels, in a corner: no error.
  await tab.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 5, y: 5 }] });
  await tab.cdp.send('Input.dispatchTouchEvent', { type: 'touchCancel', touchPoints: [] });
  await tab.touch('CheckMemorySlot2');
  await tab.onScreen('EnterName');
  await tab.until("document.activeElement.id === 'keyboard'", 5, "the tablet's keyboard");
  check(await tab.js("keyboard.getAttribute('aria-label') && !keyboard.hasAttribute('aria-hidden')"),
    'the typing box is hidden from a screen reader, or has no name, while it takes the typing');
  check(await tab.js("canvas.getAttribute('role') === 'application' && !!canvas.getAttribute('aria-label')"),
    'the game has no name for a screen reader');
  await tab.page.keyboard.sendCharacter('Mix');
  await tab.page.keyboard.press('Backspace');
  await tab.page.keyboard.sendCharacter('a');
  await tab.touch('SetPlayerName');
  await tab.onScreen('PlayerHome');
  check(await tab.text('playerNameText') === 'Mia', `the home screen greets "${await tab.text('playerNameText')}"`);

  // The main menu told of the save kept aside; its notice goes by itself.
  check((await tab.js("document.getElementById('notice').textContent")).startsWith('The saved games could not be read.'),
    'the save kept aside is not told to a screen reader');
  await tab.until(`!(${locate('Notice')})`, 20, 'the notice of the save kept aside to go');
  await sleep(500);  // the screen's first moves settle
  const shot = PNG.sync.read(await tab.page.screenshot());
  const desktop = PNG.sync.read(fs.readFileSync(desktopShot));
  check(shot.width === desktop.width && shot.height === desktop.height,
    `the pictures are ${shot.width}x${shot.height} and ${desktop.width}x${desktop.height}`);
  const diff = new PNG({ width: shot.width, height: shot.height });
  const differing = pixelmatch(shot.data, desktop.data, diff.data, shot.width, shot.height, { threshold: 0.15 });
  fs.writeFileSync(path.join(out, 'web.png'), PNG.sync.write(shot));
  fs.writeFileSync(path.join(out, 'difference.png'), PNG.sync.write(diff));
  const share = differing / (shot.width * shot.height);
  console.log(`the home screen differs from the desktop's in ${(share * 100).toFixed(2)} % of its pixels`);
  check(share < 0.005, 'the web build draws the home screen unlike the desktop build');

  // On the tablet: Escape and the browser's back button are the Back key.
  await tab.page.setViewport(tablet);
  await tab.page.keyboard.press('Escape');
  await tab.onScreen('Home');
  await tab.choosePlayer(2, 'Mia');
  await tab.js('history.back()');
  await tab.onScreen('Home');

  // A grown-up gives 60 coins and exports the word scores, which arrive as a download.
  const downloads = path.join(out, 'downloads');
  fs.rmSync(downloads, { recursive: true, force: true });
  await (await browser.target().createCDPSession())
    .send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await tab.parentPortal(2);
  for (let i = 0; i < 3; ++i) {
    await tab.touch('AddTwentyCoins');
    await sleep(1100);  // the button takes a second before it gives again
  }
  check(await tab.text('coinsText') === '60 coins', `the portal shows "${await tab.text('coinsText')}"`);
  await tab.touch('ExportProgress');
  const exported = await tab.until(
    `${textIn('exportText')}.startsWith('Saved to ') && ${textIn('exportText')}`, 5, 'the export');
  // "Saved to Downloads/NAME.csv and NAME-days.csv": the word scores are the first.
  const file = path.join(downloads, exported.replace('Saved to Downloads/', '').split(' and ')[0]);
  for (const end = Date.now() + 10 * seconds; !fs.existsSync(file);) {
    check(Date.now() < end, `no download arrived (the page said "${exported}")`);
    await sleep(100);
  }
  const rows = fs.readFileSync(file, 'utf8').trim().split('\n');
  check(rows[1] === 'list,word,status' && rows.length === 332 && rows[2].startsWith('1,'),
    `the download holds ${rows.length} lines, beginning "${rows.slice(0, 3).join(' / ')}"`);

  // A fish, bought in the shop for 30 coins, comes to the tank.
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');
  await tab.touch('LoadAquarium');
  await tab.onScreen('Aquarium');
  check(!(await tab.js(locate('SmallFish'))), 'a new player has a fish');
  await tab.touch('OpenShop');
  await tab.touch('BuyCommonFish');
  await tab.until(locate('SmallFish'), 5, 'the fish to come to the tank');
  check(await tab.text('coinsText') === '30', `after the purchase the tank shows ${await tab.text('coinsText')} coins`);
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');

  // The flash cards: the shark, carried by a finger, catches a fish, and the next word is said.
  const words = async () => (await tab.sounds()).filter((s) => s.startsWith('voice/word-')).length;
  await tab.touch('PlayButton');
  await tab.onScreen('SelectFirstGame');
  await tab.touch('LoadFishFlashCards');
  await tab.onScreen('FlashCards');
  await tab.until(`UTF8ToString(Module._wordreef_sounds()).includes('voice/word-')`, 10, 'the first word');
  const heard = await words();
  await tab.drag('Shark', () => tab.where('GreenFish'), async () => (await words()) > heard, 3);
  check(await words() > heard, 'the shark caught no fish');
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');

  // The mermaid: the pearl of the word's first letter, dragged onto its place, snaps in.
  await tab.touch('PlayButton');
  await tab.onScreen('SelectFirstGame');
  await tab.touch('LoadMermaid');
  await tab.until("UTF8ToString(Module._wordreef_screen()).startsWith('Mermaid')", 10, 'the mermaid');
  const letter = await tab.until(textIn('CorrectPearl1'), 10, 'the word on the necklace');
  let pearl = 1;
  while ((await tab.text(`GuessPearl${pearl}`)) !== letter) check(++pearl < 20, `no pearl shows ${letter}`);
  await tab.drag(`GuessPearl${pearl}`, () => tab.where('CorrectPearl1'));
  await tab.until("UTF8ToString(Module._wordreef_sounds()).includes('sfx/snap')", 3,
    `the pearl ${letter} to snap into its place`);
  await sleep(500);  // a word of one letter is done: its coin is paid
  const coins = await tab.text('coinText');
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');

  // Storage refuses (as a full quota does: the write is cut short): the notice shows, also to a
  // screen reader, and the change is kept by itself once storage takes it again, with nothing
  // more played before the tab is closed.
  const refuse = (refused) => tab.js(`{
    const put = IDBObjectStore.prototype.put;
    if (!window.storageRefused) IDBObjectStore.prototype.put = function (...args) {
      return window.storageRefused ? this.transaction.abort() : put.apply(this, args);
    };
    window.storageRefused = ${refused};
  }`);
  await refuse(true);
  await tab.js('history.back()');
  await tab.onScreen('Home');
  await tab.touch('PlayButton');
  await tab.onScreen('SelectAUser');
  await tab.touch('CheckMemorySlot1');
  await tab.onScreen('EnterName');
  await tab.until("document.activeElement.id === 'keyboard'", 5, "the tablet's keyboard");
  await tab.page.keyboard.sendCharacter('Leo');
  await tab.touch('SetPlayerName');
  await tab.onScreen('PlayerHome');
  check(await tab.text('playerNameText') === 'Leo', `the home screen greets "${await tab.text('playerNameText')}"`);
  const notice = await tab.until(textIn('NoticeText'), 15, 'the notice of a failed save');
  check(notice.startsWith('Your progress could not be saved just now.'), `the notice says "${notice}"`);
  check(await tab.js("document.getElementById('notice').textContent") === notice,
    'the notice is not told to a screen reader');
  await refuse(false);
  await tab.saved(40);
  await tab.page.close();

  // A second visit, in a new tab: nothing downloaded again, and the new player, the purchase and
  // the coins still there.
  tab = await Tab.open('tab A');
  const cached = await tab.start();
  const cachedBytes = server.sent - before - coldBytes;
  console.log(`second visit: ${cachedBytes} bytes transferred; page ready after ${cached.ready.toFixed(0)} ms, first frame ${cached.firstFrame.toFixed(0)} ms`);
  check(cachedBytes < 10000, `the second visit downloaded ${cachedBytes} bytes`);
  await tab.choosePlayer(1, 'Leo');
  await tab.js('history.back()');
  await tab.choosePlayer(2, 'Mia');
  await tab.touch('LoadAquarium');
  await tab.onScreen('Aquarium');
  await tab.until(locate('SmallFish'), 5, 'the fish bought before the reload');
  check(await tab.text('coinsText') === coins,
    `after a reload the tank shows ${await tab.text('coinsText')} coins, not ${coins}`);

  // A fish bought while storage refuses, and a second tab that takes the game over while it
  // still does: the first tab writes the purchase once storage takes it, then lets go.
  await refuse(true);
  await tab.touch('OpenShop');
  const bought = String(Number(coins) - 30);
  // The shop grows in: a tap before it has may miss the fish, and is made again.
  for (let tries = 1; (await tab.text('coinsText')) === coins; ++tries) {
    check(tries <= 5, 'the second fish was never paid');
    await tab.touch('BuyCommonFish');
    await tab.until(`${textIn('coinsText')} !== '${coins}'`, 2, 'the second fish to be paid').catch(() => {});
  }
  check(await tab.text('coinsText') === bought, `after the second fish the tank shows ${await tab.text('coinsText')} coins`);
  await tab.until(textIn('NoticeText'), 15, 'the notice of a failed save');

  // A second tab is refused until it takes the game over; the first one then stops.
  const second = await Tab.open('tab B');
  await second.page.goto(`${origin}/`, { timeout: 30 * seconds });
  const refused = await second.until(shownMessage, 20, 'the second tab to be refused');
  check(refused === 'Word Reef is open in another tab.', `the second tab says "${refused}"`);
  fs.writeFileSync(path.join(out, 'second-tab.png'), await second.page.screenshot());
  await second.page.touchscreen.tap(...(await second.js(
    '(({ x, y, width, height }) => [x + width / 2, y + height / 2])(messageButton.getBoundingClientRect())')));
  const stopped = await tab.until(shownMessage, 10, 'the first tab to stop');
  check(stopped === 'Word Reef is now open in another tab.', `the first tab says "${stopped}"`);
  await sleep(1500);
  check(!(await second.js('wordreefTimes.ready')), 'the first tab let go with a purchase not kept');
  await refuse(false);
  await tab.until('!Module.dataUnsaved()', 10, 'the first tab to keep the purchase');
  const oldTab = tab;
  tab = second;
  await tab.until('wordreefTimes.ready', 30, 'the second tab to load');
  await oldTab.page.close();
  await tab.page.touchscreen.tap(200, 200);
  await tab.until('wordreefTimes.firstFrame', 30, 'the first frame');
  await tab.choosePlayer(2, 'Mia');
  await tab.touch('LoadAquarium');
  await tab.onScreen('Aquarium');
  check(await tab.text('coinsText') === bought,
    `the tab that took over shows ${await tab.text('coinsText')} coins, not ${bought}`);
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');

  // A hidden tab plays nobody's time: the badges count only what was seen.
  const playedBefore = await tab.playSeconds();
  const hiddenAt = Date.now();
  const cover = await browser.newPage();
  await cover.bringToFront();
  check(await tab.js('document.visibilityState') === 'hidden', 'the tab is not hidden behind another');
  check(await tab.js("Module.SDL2.audioContext.state") === 'suspended', 'a hidden tab keeps its sound on');
  await sleep(5000);
  await cover.close();
  await tab.page.bringToFront();
  const shownAt = Date.now();
  await sleep(1000);
  const played = (await tab.playSeconds()) - playedBefore;
  const seen = (Date.now() - shownAt) / 1000;
  console.log(`play time counted: ${played.toFixed(2)} s for ${seen.toFixed(2)} s seen after ${((shownAt - hiddenAt) / 1000).toFixed(1)} s hidden`);
  check(played <= seen + 0.2, `a tab hidden for 5 s counted ${played.toFixed(2)} s of play`);
  check(await tab.js("Module.SDL2.audioContext.state") === 'running', 'the sound did not come back with the tab');

  // The frames a second at the tablet's density, in the full aquarium and an activity.
  await tab.touch('LoadAquarium');
  await tab.onScreen('Aquarium');
  await sleep(1000);
  const aquariumFps = await tab.framesPerSecond();
  fs.writeFileSync(path.join(out, 'screenshot-wide.png'), await tab.page.screenshot());
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');
  await tab.touch('PlayButton');
  await tab.onScreen('SelectFirstGame');
  await tab.touch('LoadFishFlashCards');
  await tab.onScreen('FlashCards');
  await sleep(1000);
  const cardsFps = await tab.framesPerSecond();
  console.log(`frames a second at 1024x768, two pixels a point: aquarium ${aquariumFps.toFixed(1)}, flash cards ${cardsFps.toFixed(1)}`);

  // A new build, served while a game is under way, waits for the main menu to take over, and
  // leaves another app's cache on the origin alone.
  await tab.js("caches.open('another-app').then((c) => c.put('/another-app', new Response('kept')))");
  const cachesBefore = await tab.js('caches.keys()');
  const newBuild = fs.mkdtempSync(path.join(os.tmpdir(), 'wordreef-site-'));
  fs.cpSync(site, newBuild, { recursive: true, preserveTimestamps: true });
  for (const packed of ['sw.js.br', 'sw.js.gz']) fs.rmSync(path.join(newBuild, packed), { force: true });
  const worker = path.join(newBuild, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/(const version = `\$\{prefix\})(\w+)/, '$1$2-new'));
  await new Promise((resolve) => server.close(resolve).closeAllConnections());
  server = await serve(newBuild, port);
  await tab.js('navigator.serviceWorker.getRegistration().then((r) => r.update())');
  await tab.until("window.wordreefUpdate === 'ready'", 20, 'the page to learn of the new build');
  await sleep(1500);
  check(await tab.screen() === 'FlashCards' && await tab.js("window.wordreefUpdate === 'ready'"),
    'the new build took over in the middle of the flash cards');
  await tab.touch('LoadPlayerHome');
  await tab.onScreen('PlayerHome');
  await tab.js('history.back()');
  await tab.onScreen('Home');
  await tab.until("window.wordreefUpdate === 'taken'", 10, 'the new build to take over on the main menu');
  const cachesAfter = await tab.until(
    "caches.keys().then((keys) => keys.length === 2 && keys)", 10, 'the old build\'s cache to go');
  check(cachesAfter.includes('another-app') && cachesAfter.some((name) => name.endsWith('-new')),
    `the caches were ${cachesBefore.join(', ')} and are ${cachesAfter.join(', ')}`);

  // "Yes" to stopping saves, leaves full screen and says goodbye, with a way back.
  await tab.touch('ExitGameCanvas');
  // The panel grows in: a tap before it has may miss "Yes", and is made again.
  for (let tries = 1; !(await tab.js(shownMessage)); ++tries) {
    check(tries <= 5, 'no goodbye after "Yes"');
    await tab.touch('ExitYes');
    await tab.until(shownMessage, 2, 'the goodbye').catch(() => {});
  }
  const goodbye = await tab.js(shownMessage);
  check(goodbye.startsWith('Goodbye'), `after "Yes" the page says "${goodbye}"`);
  check(await tab.js('!document.fullscreenElement'), 'the goodbye stays in full screen');
  await tab.saved();
  const stillPlayed = await tab.playSeconds();
  await sleep(1000);
  check(await tab.playSeconds() === stillPlayed, 'the game plays on behind the goodbye');
  await tab.page.touchscreen.tap(...(await tab.js(
    '(({ x, y, width, height }) => [x + width / 2, y + height / 2])(messageButton.getBoundingClientRect())')));
  await tab.onScreen('Home');
  await tab.until(`!(${shownMessage})`, 5, 'the goodbye to go');

  // The keyboard's path: Tab goes over the buttons, the page's focus staying on the game, and
  // Enter presses the one it is on.
  await tab.js('canvas.focus()');
  const focused = [];
  for (let i = 0; i < 10 && focused.at(-1) !== 'PlayButton'; ++i) {
    await tab.page.keyboard.press('Tab');
    await sleep(100);
    focused.push(await tab.js('UTF8ToString(Module._wordreef_key_focus())'));
  }
  check(focused.at(-1) === 'PlayButton' && await tab.js("document.activeElement.id === 'canvas'"),
    `Tab went over ${focused.join(', ')} and left the page's focus on ${await tab.js('document.activeElement.id')}`);
  fs.writeFileSync(path.join(out, 'key-focus.png'), await tab.page.screenshot());
  await tab.page.keyboard.press('Enter');
  await tab.onScreen('SelectAUser');

  // IndexedDB that cannot be opened: the game does not start, says so, and writes nothing.
  const failingOpen = (times) => `{
    const open = IDBFactory.prototype.open;
    let failures = 0;
    IDBFactory.prototype.open = function (...args) {
      if (++failures > ${times}) return open.apply(this, args);
      const request = { error: new DOMException('Connection to Indexed Database server lost', 'UnknownError') };
      setTimeout(() => request.onerror?.());
      return request;
    };
  }`;
  const always = await tab.page.evaluateOnNewDocument(failingOpen(1000));
  await tab.page.goto(`${origin}/`, { timeout: 30 * seconds });
  const unreadable = await tab.until(shownMessage, 15, 'the message of unreadable saves');
  check(unreadable === 'Your saved games could not be opened. Close other Word Reef tabs and reload.',
    `with IndexedDB failing the page says "${unreadable}"`);
  check(!(await tab.js('wordreefTimes.ready')), 'the game got ready to start without its saves');

  // Offline, with IndexedDB failing once: the server stops, a reload plays from the service
  // worker's copy, the open is tried again, and the saves are all there.
  await new Promise((resolve) => server.close(resolve).closeAllConnections());
  await tab.page.removeScriptToEvaluateOnNewDocument(always.identifier);
  await tab.page.evaluateOnNewDocument(failingOpen(1));
  await tab.start();
  await tab.choosePlayer(1, 'Leo');
  await tab.js('history.back()');
  await tab.choosePlayer(2, 'Mia');

  // Storage the browser has cleared: the family is told, once.
  await tab.js("new Promise((resolve) => { const d = indexedDB.deleteDatabase('wordreef-saves'); d.onsuccess = d.onblocked = resolve; })");
  const cleared = await Tab.open('tab C');
  await tab.page.close();
  tab = cleared;
  await tab.page.goto(`${origin}/`, { timeout: 30 * seconds });
  const told = await tab.until(shownMessage, 20, 'the page to tell of the cleared games');
  check(told.startsWith('This browser has cleared the saved games'), `with its storage cleared the page says "${told}"`);
  await tab.page.reload();
  await tab.until('wordreefTimes.ready', 30, 'the page to load again');
  check(!(await tab.js(shownMessage)), 'the cleared games are told of again');

  // Portrait, on a first visit: the first tap starts the game and asks for full screen and
  // landscape, and only then is the tablet asked to turn.
  await tab.page.setViewport({ ...tablet, width: 768, height: 1024 });
  await tab.page.evaluateOnNewDocument(`
    window.fullScreenAsked = false;
    Element.prototype.requestFullscreen = function () {
      window.fullScreenAsked = true;
      return Promise.reject(new Error('not in this test'));
    };`);
  await tab.page.goto(`${origin}/`, { timeout: 30 * seconds });
  await tab.until('wordreefTimes.ready', 30, 'the page to load in portrait');
  fs.writeFileSync(path.join(out, 'screenshot-narrow.png'), await tab.page.screenshot());
  await tab.page.touchscreen.tap(384, 512);
  await tab.until('wordreefTimes.firstFrame', 10, 'the first tap in portrait to start the game');
  check(await tab.js('window.fullScreenAsked'), 'the first tap in portrait asks for no full screen');
  check(await tab.js("getComputedStyle(document.getElementById('turn')).display") === 'flex',
    'portrait asks nothing');
  fs.writeFileSync(path.join(out, 'portrait.png'), await tab.page.screenshot());

  check(problems.length === 0, `the page reported:\n${problems.join('\n')}`);
  console.log('web test passed');
} catch (error) {
  console.error(`web test failed: ${error.message}`);
  if (tab) fs.writeFileSync(path.join(out, 'failed.png'), await tab.page.screenshot().catch(() => Buffer.alloc(0)));
  status = 1;
} finally {
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
}
process.exit(status);

// The number the parental gate asks for, written in words ("forty-seven").
function numberOf(words) {
  const small = ['zero', 'one', 'two', 'three', 'four', 'five', 'six', 'seven', 'eight', 'nine',
    'ten', 'eleven', 'twelve', 'thirteen', 'fourteen', 'fifteen', 'sixteen', 'seventeen',
    'eighteen', 'nineteen'];
  const tens = ['', '', 'twenty', 'thirty', 'forty', 'fifty', 'sixty', 'seventy', 'eighty', 'ninety'];
  const [first, second] = words.split('-');
  const n = small.includes(first) ? small.indexOf(first) : 10 * tens.indexOf(first);
  const number = n + (second ? small.indexOf(second) : 0);
  check(words && number >= 10, `the parental gate asks for "${words}"`);
  return number;
}
