// Headless Chromium, driven through its DevTools protocol on a pipe (no packages needed): pages,
// taps and typing as a user's, screenshots.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

export class Browser {
  // A window of `width` by `height` page pixels, each `scale` pixels of the screen wide.
  static async launch({ width, height, scale = 1 }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wordreef-chromium-'));
    const args = ['--headless', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--mute-audio', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      `--window-size=${width},${height}`, 'about:blank'];
    if (process.getuid?.() === 0) args.unshift('--no-sandbox');  // Chromium refuses root otherwise
    const child = spawn('chromium', args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send('Target.getTargets');
    const page = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await browser.send('Target.attachToTarget',
      { targetId: page.targetId, flatten: true });
    browser.session = sessionId;
    await browser.page('Emulation.setDeviceMetricsOverride',
      { width, height, deviceScaleFactor: scale, mobile: false });
    await browser.page('Runtime.enable');
    await browser.page('Page.enable');
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.pending = new Map();
    this.nextId = 1;
    this.listeners = [];
    this.stderr = '';
    child.stdio[2].on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    let buffer = '';
    child.stdio[4].on('data', (chunk) => {
      buffer += chunk;
      let end;
      while ((end = buffer.indexOf('\0')) >= 0) {
        const message = JSON.parse(buffer.slice(0, end));
        buffer = buffer.slice(end + 1);
        if (message.id && this.pending.has(message.id)) {
          const { resolve, reject } = this.pending.get(message.id);
          this.pending.delete(message.id);
          if (message.error) reject(new Error(`${message.error.message} ${message.error.data ?? ''}`));
          else resolve(message.result);
        } else if (message.method) {
          for (const listen of this.listeners) listen(message.method, message.params);
        }
      }
    });
    child.on('exit', (code) => {
      for (const { reject } of this.pending.values())
        reject(new Error(`Chromium ended (${code}): ${this.stderr}`));
      this.pending.clear();
    });
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    this.child.stdio[3].write(JSON.stringify({ id, method, params, sessionId }) + '\0');
    return new Promise((resolve, reject) => this.pending.set(id, { resolve, reject }));
  }

  page(method, params) { return this.send(method, params, this.session); }
  on(listen) { this.listeners.push(listen); }

  async evaluate(expression) {
    const { result, exceptionDetails } = await this.page('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.exception?.description}`);
    return result.value;
  }

  // Waits until `expression` is truthy and returns its value; throws after `seconds`.
  async until(expression, seconds, what = expression) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error(`gave up waiting for ${what}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  }

  async navigate(url) {
    const loaded = new Promise((resolve) => this.on((m) => m === 'Page.loadEventFired' && resolve()));
    await this.page('Page.navigate', { url });
    await loaded;
  }

  async touch(x, y) {
    await this.page('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await this.page('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  async click(x, y) {
    const at = { x, y, button: 'left', clickCount: 1 };
    await this.page('Input.dispatchMouseEvent', { type: 'mouseMoved', x, y });
    await this.page('Input.dispatchMouseEvent', { type: 'mousePressed', ...at });
    await this.page('Input.dispatchMouseEvent', { type: 'mouseReleased', ...at });
  }

  // A key as a keyboard sends it: `text` for a character, else a named key such as 'Escape'.
  async key({ key, code, keyCode, text }) {
    await this.page('Input.dispatchKeyEvent',
      { type: text ? 'keyDown' : 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, text });
    await this.page('Input.dispatchKeyEvent', { type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode });
  }

  async type(text) {
    for (const c of text) {
      const upper = c.toUpperCase();
      await this.key({ key: c, code: `Key${upper}`, keyCode: upper.charCodeAt(0), text: c });
    }
  }

  async screenshot() {
    const { data } = await this.page('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }

  async close() {
    const exited = new Promise((r) => this.child.once('exit', r));
    this.send('Browser.close').catch(() => {});
    await exited;
    fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 5 });
  }
}
