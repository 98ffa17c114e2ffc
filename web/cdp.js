// A small client of the DevTools protocol for driving Debian's chromium headless: starts the browser
// on a fresh profile, opens one page, and sends commands and receives events on it.
'use strict';
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const WebSocket = require('ws');

class Browser {
  // Starts chromium with an empty profile folder (kept across reloads of this browser only).
  static async launch({ width, height, executable = process.env.CHROMIUM || '/usr/bin/chromium' }) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zr-chromium-'));
    const args = [
      '--headless', '--no-sandbox', '--no-first-run', '--no-default-browser-check',
      '--disable-gpu-sandbox', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
      '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
      '--autoplay-policy=document-user-activation-required', '--mute-audio',
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`,
      '--remote-debugging-port=0', '--remote-debugging-address=127.0.0.1', 'about:blank',
    ];
    // Its own process group, so that closing ends the helper processes too.
    const proc = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe'], detached: true });
    let stderr = '';
    const wsUrl = await new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`chromium did not start: ${stderr.slice(-2000)}`)), 30000);
      proc.stderr.on('data', (chunk) => {
        stderr += chunk;
        const m = /DevTools listening on (ws:\/\/\S+)/.exec(stderr);
        if (m) {
          clearTimeout(timer);
          resolve(m[1]);
        }
      });
      proc.once('exit', (code) => {
        clearTimeout(timer);
        reject(new Error(`chromium exited (${code}): ${stderr.slice(-2000)}`));
      });
    });
    const browser = new Browser(proc, profile);
    await browser.connect(wsUrl);
    return browser;
  }

  constructor(proc, profile) {
    this.proc = proc;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
  }

  connect(url) {
    this.ws = new WebSocket(url, { perMessageDeflate: false, maxPayload: 512 * 1024 * 1024 });
    this.ws.on('message', (data) => this.dispatch(JSON.parse(data.toString())));
    return new Promise((resolve, reject) => {
      this.ws.once('open', resolve);
      this.ws.once('error', reject);
    });
  }

  dispatch(msg) {
    if (msg.id !== undefined) {
      const p = this.pending.get(msg.id);
      if (!p) return;
      this.pending.delete(msg.id);
      if (msg.error) p.reject(new Error(`${p.method}: ${msg.error.message}`));
      else p.resolve(msg.result);
      return;
    }
    for (const l of this.listeners) l(msg);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const msg = { id, method, params };
    if (sessionId) msg.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.ws.send(JSON.stringify(msg));
    });
  }

  on(listener) {
    this.listeners.push(listener);
  }

  // Opens a page target and attaches to it; the returned page sends on its own session.
  async newPage() {
    const { targetId } = await this.send('Target.createTarget', { url: 'about:blank' });
    const { sessionId } = await this.send('Target.attachToTarget', { targetId, flatten: true });
    return new Page(this, sessionId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch {
      // already gone
    }
    if (this.proc.exitCode === null) this.proc.kill('SIGKILL');
    await new Promise((r) => (this.proc.exitCode === null ? this.proc.once('exit', r) : r()));
    try {
      process.kill(-this.proc.pid, 'SIGKILL');  // helpers left behind by the browser
    } catch {
      // none left
    }
    try {
      fs.rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
    } catch (err) {
      console.error(`note: the browser profile ${this.profile} stays behind: ${err.message}`);
    }
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.waiters = [];
    browser.on((msg) => {
      if (msg.sessionId !== this.sessionId) return;
      for (const w of [...this.waiters]) {
        if (w.method === msg.method && w.test(msg.params)) {
          this.waiters.splice(this.waiters.indexOf(w), 1);
          clearTimeout(w.timer);
          w.resolve(msg.params);
        }
      }
      if (this.onEvent) this.onEvent(msg.method, msg.params);
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  // Resolves with the params of the next event METHOD for which test(params) holds.
  waitFor(method, test, timeoutMs, what) {
    return new Promise((resolve, reject) => {
      const w = { method, test, resolve };
      w.timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        reject(new Error(`timed out after ${timeoutMs / 1000} s waiting for ${what}`));
      }, timeoutMs);
      this.waiters.push(w);
    });
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, awaitPromise: true, returnByValue: true });
    if (r.exceptionDetails) throw new Error(`evaluate ${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }
}

module.exports = { Browser };
