// Plays the web build in headless Chromium as a family would on a first start: the tap to start,
// the title screens, naming a player, the Back key, the save after a reload, and a grown-up's
// export arriving as a download. Compares the player's home screen with the desktop program's
// picture of it.
// Usage: node test.mjs SITE-FOLDER DESKTOP-SCREENSHOT.png OUTPUT-FOLDER
import fs from 'node:fs';
import path from 'node:path';
import { Browser } from './browser.mjs';
import { decodePng } from './png.mjs';
import { serve } from './serve.mjs';

const [site, desktopShot, out] = process.argv.slice(2);
// A tablet's high-density screen: two pixels a page pixel, which makes the desktop screenshot's
// size, one pixel per design unit.
const width = 960, height = 540, scale = 2;
fs.mkdirSync(out, { recursive: true });

const server = await serve(site, 0);
const browser = await Browser.launch({ width, height, scale });
const problems = [];
browser.on((method, params) => {
  if (method === 'Runtime.exceptionThrown')
    problems.push(params.exceptionDetails.exception?.description ?? params.exceptionDetails.text);
  if (method === 'Runtime.consoleAPICalled' && params.type === 'error')
    problems.push(params.args.map((a) => a.value ?? a.description).join(' '));
});

function check(condition, what) {
  if (!condition) throw new Error(what);
}
const screen = () => browser.evaluate('UTF8ToString(Module._wordreef_screen())');
// What the named object shows, as an expression for the page.
const textIn = (name) => `UTF8ToString(Module.ccall('wordreef_text', 'number', ['string'], ['${name}']))`;
const textOf = (name) => browser.evaluate(textIn(name));
const onScreen = (name, seconds = 10) =>
  browser.until(`UTF8ToString(Module._wordreef_screen()) === '${name}'`, seconds, `the screen ${name}`);
async function where(name) {
  const at = await browser.until(
    `UTF8ToString(Module.ccall('wordreef_locate', 'number', ['string'], ['${name}']))`, 5, name);
  return at.split(' ').map(Number);
}
// A finger's tap, or the mouse's click, on the named object.
const touch = async (name) => browser.touch(...(await where(name)));
const click = async (name) => browser.click(...(await where(name)));

// Opens the page and taps "Tap to start"; returns the times it took, in milliseconds.
async function start() {
  await browser.navigate(`http://127.0.0.1:${server.address().port}/`);
  const ready = await browser.until('wordreefTimes.ready', 60, 'the page to load');
  await browser.touch(width / 2, height / 2);
  const times = await browser.until('wordreefTimes.firstFrame && wordreefTimes', 30, 'the first frame');
  return { ready, firstFrame: ready + times.firstFrame - times.tapped };
}

let status = 0;
try {
  const first = await start();
  console.log(`page ready after ${first.ready.toFixed(0)} ms; first frame ${first.firstFrame.toFixed(0)} ms after the page began loading (not counting the wait for the tap)`);
  check(await browser.evaluate('Module.SDL2.audioContext.state') === 'running',
    'the sound did not start at the tap');

  check(await screen() === 'QuillfenPage', `the game opened on ${await screen()}`);
  await onScreen('Home', 15);
  await touch('PlayButton');
  await onScreen('SelectAUser');
  check(await textOf('player2Text') !== 'Mia', 'slot 2 holds a player on a first start');
  await touch('CheckMemorySlot2');
  await onScreen('EnterName');
  // As on a tablet: the page brings up the keyboard, whose typing reaches the game through it.
  await browser.until("document.activeElement.id === 'keyboard'", 5, "the tablet's keyboard");
  await browser.page('Input.insertText', { text: 'Mix' });
  await browser.key({ key: 'Backspace', code: 'Backspace', keyCode: 8 });
  await browser.page('Input.insertText', { text: 'a' });
  await touch('SetPlayerName');
  await onScreen('PlayerHome');
  check(await textOf('playerNameText') === 'Mia', `the home screen greets "${await textOf('playerNameText')}"`);

  await new Promise((r) => setTimeout(r, 500));  // the screen's first moves settle
  const shot = await browser.screenshot();
  fs.writeFileSync(path.join(out, 'web.png'), shot);
  const difference = compare(decodePng(shot), decodePng(fs.readFileSync(desktopShot)));
  console.log(`the home screen differs from the desktop's in ${(difference * 100).toFixed(2)} % of its pixels`);
  check(difference < 0.03, 'the web build draws the home screen unlike the desktop build');

  await browser.key({ key: 'Escape', code: 'Escape', keyCode: 27 });
  await onScreen('Home');

  // The name was saved when it was set: a reload (or a closed tab) keeps it.
  await browser.until('!Module.dataPending', 5, 'the save to reach IndexedDB');
  await start();
  await onScreen('Home', 15);
  await touch('PlayButton');
  await onScreen('SelectAUser');
  check(await textOf('player2Text') === 'Mia', `after a reload slot 2 holds "${await textOf('player2Text')}"`);
  await click('CheckMemorySlot2');
  await onScreen('PlayerHome');
  await browser.evaluate('history.back()');  // the browser's back button is the game's Back key
  await onScreen('Home');

  // A grown-up's export of the word scores arrives as a download.
  const downloads = path.join(out, 'downloads');
  fs.rmSync(downloads, { recursive: true, force: true });
  await browser.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await touch('ParentPortal');
  await onScreen('ParentPortalSelectUser');
  const question = await browser.until(textIn('ParentalGateQuestion'), 5, 'the parental gate');
  for (const digit of String(numberOf(question.replace('Please enter the number ', ''))))
    await touch(`ParentalGateKey${digit}`);
  await touch('CheckMemorySlot2');
  await onScreen('ParentPortalWordLists');
  await touch('ExportProgress');
  const saved = await browser.until(
    `${textIn('exportText')}.startsWith('Saved to ') && ${textIn('exportText')}`, 5, 'the export');
  const name = saved.replace('Saved to Downloads/', '');
  const file = path.join(downloads, name);
  for (let waited = 0; !fs.existsSync(file); waited += 100) {
    check(waited < 10000, `no download ${name} arrived (the page said "${saved}")`);
    await new Promise((r) => setTimeout(r, 100));
  }
  const rows = fs.readFileSync(file, 'utf8').trim().split('\n');
  check(rows[1] === 'list,word,status' && rows.length === 332 && rows[2].startsWith('1,'),
    `the download ${name} holds ${rows.length} lines, beginning "${rows.slice(0, 3).join(' / ')}"`);
  console.log(`the export arrived as the download ${name}`);
  check(problems.length === 0, `the page reported:\n${problems.join('\n')}`);
  console.log('web test passed');
} catch (error) {
  console.error(`web test failed: ${error.message}`);
  fs.writeFileSync(path.join(out, 'failed.png'), await browser.screenshot().catch(() => Buffer.alloc(0)));
  status = 1;
} finally {
  await browser.close();
  server.close();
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

// The share of pixels whose colour differs clearly between two pictures of the same size.
function compare(a, b) {
  check(a.width === b.width && a.height === b.height,
    `the pictures are ${a.width}x${a.height} and ${b.width}x${b.height}`);
  let differing = 0;
  for (let i = 0; i < a.rgb.length; i += 3) {
    const d = Math.abs(a.rgb[i] - b.rgb[i]) + Math.abs(a.rgb[i + 1] - b.rgb[i + 1]) +
      Math.abs(a.rgb[i + 2] - b.rgb[i + 2]);
    if (d > 48) ++differing;
  }
  return differing / (a.width * a.height);
}
