#!/usr/bin/env node
// Plays the browser build in headless chromium, as a phone would show it, and checks what a player
// sees: the board is drawn, and drawn again after the browser took the page's WebGL context away and
// gave it back; a tap-drag-release fires a shot; sound starts only with the first touch; the browser's
// back is the game's back key; progress survives a reload; and the console stays free of errors.
//   node web/browser_test.js [--out DIR] [--sizes 540x960,412x915]
// The page is build/web, served on 127.0.0.1 as it is built, its content set beside it (where the game
// looks by default). Screenshots and console logs go to --out (default build/web-test).
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { Browser } = require('./cdp.js');
const { decodePng } = require('./png.js');

const root = path.join(__dirname, '..');
const opts = { out: path.join(root, 'build', 'web-test'), sizes: '540x960,412x915' };
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
fs.mkdirSync(opts.out, { recursive: true });

const START_TIMEOUT = 90000;  // a cold wasm compile on two loaded cores with a software GL
let passed = 0, failed = 0;
let results = [];
function report(ok, name, detail) {
  results.push({ ok, line: `${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}` });
}
function flush() {
  for (const r of results) {
    if (r.ok) passed++;
    else failed++;
    console.log(r.line);
  }
  results = [];
}

// One game event line, as the page prints it: the same JSON objects as a --trace file.
function traceEvent(text) {
  const s = text.startsWith('trace ') ? text.slice(6) : text;
  if (!s.startsWith('{')) return null;
  try {
    const e = JSON.parse(s);
    return typeof e.event === 'string' ? e : null;
  } catch {
    return null;
  }
}

// Opens the game page with the given command-line arguments and records its console.
async function openGame(page, base, args, log) {
  const query = ['--trace', '/dev/stdout', ...args].map((a) => 'arg=' + encodeURIComponent(a)).join('&');
  const events = [];
  page.onEvent = (method, p) => {
    if (method === 'Runtime.consoleAPICalled') {
      const text = p.args.map((a) => (a.value !== undefined ? String(a.value) : a.description || '')).join(' ');
      const e = traceEvent(text);
      if (e) {
        events.push(e);
        for (const w of [...page.traceWaiters]) if (w.test(e)) w.done(e);
      }
      if (p.type === 'error' || p.type === 'assert') log.errors.push(`console.${p.type}: ${text}`);
      else if (!e) log.lines.push(`${p.type}: ${text}`);
    } else if (method === 'Runtime.exceptionThrown') {
      const d = p.exceptionDetails;
      const what = `exception: ${(d.exception && d.exception.description) || d.text}`;
      log.errors.push(what);
      // The game stopped: nothing it was waited for will come.
      for (const w of [...page.traceWaiters]) w.fail(new Error(what.split('\n')[0]));
    } else if (method === 'Log.entryAdded' && p.entry.level === 'error') {
      log.errors.push(`browser: ${p.entry.text} ${p.entry.url || ''}`);
    }
  };
  page.traceWaiters = [];
  page.events = events;
  const started = Date.now();
  await page.send('Page.navigate', { url: `${base}index.html?${query}` });
  return started;
}

// Resolves with the first game event (seen already or to come) for which test holds.
function waitEvent(page, test, timeoutMs, what) {
  const seen = page.events.find(test);
  if (seen) return Promise.resolve(seen);
  return new Promise((resolve, reject) => {
    const w = { test };
    const timer = setTimeout(() => {
      page.traceWaiters.splice(page.traceWaiters.indexOf(w), 1);
      reject(new Error(`no ${what} within ${timeoutMs / 1000} s`));
    }, timeoutMs);
    w.done = (e) => {
      clearTimeout(timer);
      page.traceWaiters.splice(page.traceWaiters.indexOf(w), 1);
      resolve(e);
    };
    w.fail = (err) => {
      clearTimeout(timer);
      page.traceWaiters.splice(page.traceWaiters.indexOf(w), 1);
      reject(err);
    };
    page.traceWaiters.push(w);
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The state of the page's sound (SDL's AudioContext), or 'none' before the game opened it.
const audioState = (page) =>
  page.evaluate(`(() => { const c = Module.SDL2 && Module.SDL2.audioContext; return c ? c.state : 'none'; })()`);

// Takes the page's WebGL context away as a GPU reset would, then gives it back (the
// WEBGL_lose_context extension, kept from before the loss: a lost context hands out none).
function loseContext(page) {
  return page.evaluate(`(() => {
      const gl = (typeof GLctx !== 'undefined' && GLctx) || Module.canvas.getContext('webgl');
      window.zrLoseContext = gl.getExtension('WEBGL_lose_context');
      window.zrLoseContext.loseContext();
      return gl.isContextLost();
    })()`);
}
function restoreContext(page) {
  return page.evaluate(`(() => { window.zrLoseContext.restoreContext(); return true; })()`);
}

// The board is drawn when the part of the screen where it hangs shows bubbles: many pixels of
// strong, varied colour, not one flat background.
function boardDrawn(png, top, bottom) {
  const { width, rgba } = png;
  const buckets = new Set();
  let vivid = 0, total = 0;
  for (let y = top; y < bottom; y += 2) {
    for (let x = 0; x < width; x += 2) {
      const o = (y * width + x) * 4;
      const r = rgba[o], g = rgba[o + 1], b = rgba[o + 2];
      const max = Math.max(r, g, b), min = Math.min(r, g, b);
      total++;
      if (max > 120 && max - min > 90) {
        vivid++;
        buckets.add(`${r >> 5},${g >> 5},${b >> 5}`);
      }
    }
  }
  return { vivid: vivid / total, colours: buckets.size };
}

// Press on the launcher's side of the screen, drag up to aim, release: the player's shot.
async function tapDragRelease(page, width, height) {
  const scale = width / 1080;  // portrait phones: the canvas is 1080 design units across
  const designHeight = height / scale;
  const at = (x, yFromBottom) => ({ x: x * scale, y: (designHeight - yFromBottom) * scale, id: 1 });
  const from = at(540, 620), to = at(600, 1000);
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [from] });
  for (let i = 1; i <= 10; i++) {
    await sleep(30);
    const p = { x: from.x + ((to.x - from.x) * i) / 10, y: from.y + ((to.y - from.y) * i) / 10, id: 1 };
    await page.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [p] });
  }
  await sleep(300);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

async function preparePage(browser, width, height) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Log.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  return page;
}

async function screenshot(page, file) {
  const { data } = await page.send('Page.captureScreenshot', { format: 'png' });
  const buf = Buffer.from(data, 'base64');
  fs.writeFileSync(file, buf);
  return decodePng(buf);
}

async function runSize(base, width, height, log) {
  const size = `${width}x${height}`;
  const browser = await Browser.launch({ width, height });
  try {
    const page = await preparePage(browser, width, height);

    // A new player: the first level opens on the game screen.
    const started = await openGame(page, base, [], log);
    let start;
    try {
      start = await waitEvent(page, (e) => e.event === 'level_start', START_TIMEOUT, 'level_start');
      report(start.level === 1, `${size} a new player starts on level 1`, `level ${start.level}, ${Date.now() - started} ms after navigation`);
    } catch (err) {
      report(false, `${size} the game starts`, err.message);
      return;
    }

    // Whether the board is on the screen: many pixels of the part where it hangs are bubble-coloured.
    const lookAtBoard = async (name) => {
      const file = path.join(opts.out, `${name}-${size}.png`);
      const png = await screenshot(page, file);
      const board = boardDrawn(png, Math.round(height * 0.12), Math.round(height * 0.6));
      const drawn = png.width === width && png.height === height && board.vivid > 0.04 && board.colours >= 6;
      // When nothing shows, say what the page's canvas is like.
      const state = drawn ? '' : ', page: ' + await page.evaluate(`JSON.stringify({
          visibility: document.visibilityState, canvas: [Module.canvas.width, Module.canvas.height],
          lost: (() => { const gl = typeof GLctx !== 'undefined' && GLctx; return gl ? gl.isContextLost() : 'no context'; })(),
          status: getComputedStyle(document.getElementById('status')).display,
          frames: Module.zrFrameCount })`);
      return { drawn, detail: `${(board.vivid * 100).toFixed(1)}% bubble-coloured, ${board.colours} colours, ${path.relative(root, file)}${state}` };
    };
    // Let the level's opening settle, then look at it.
    await sleep(3000);
    const first = await lookAtBoard('board');
    report(first.drawn, `${size} the board is drawn`, first.detail);

    // Before any touch the page's sound waits: browsers start it only with a gesture.
    const soundBefore = await audioState(page);
    report(soundBefore === 'suspended', `${size} sound waits for the first touch`, `before it: ${soundBefore}`);

    // The browser takes the WebGL context away mid-level and gives it back: the game draws again.
    try {
      const lost = await loseContext(page);
      await sleep(1000);
      const blank = await lookAtBoard('lost');
      const restores = await page.evaluate('Module.zrGraphicsRestores || 0');
      await restoreContext(page);
      const remade = await page.evaluate(`new Promise((resolve) => {
          const started = performance.now();
          (function poll() {
            if ((Module.zrGraphicsRestores || 0) > ${restores}) resolve(true);
            else if (performance.now() - started > 10000) resolve(false);
            else setTimeout(poll, 50);
          })();
        })`);
      // A loaded machine may take a while for the first frames of the new context.
      let again = await lookAtBoard('restored');
      for (let i = 0; i < 20 && !again.drawn; i++) {
        await sleep(500);
        again = await lookAtBoard('restored');
      }
      const message = await page.evaluate(`getComputedStyle(document.getElementById('status')).display`);
      report(lost && !blank.drawn && remade && again.drawn && message === 'none',
        `${size} the board is drawn again after the WebGL context was lost and restored`,
        `lost: ${lost}, board while lost: ${blank.drawn ? 'still shown' : 'gone'}, renderer made again: ${remade}, ` +
        `message box: ${message}, after: ${again.detail}`);
    } catch (err) {
      report(false, `${size} the board is drawn again after the WebGL context was lost and restored`, err.message);
    }

    await tapDragRelease(page, width, height);
    // The drag must not have moved or zoomed the page, and the game fills the screen.
    const fit = await page.evaluate(`(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { x: r.left, y: r.top, w: r.width, h: r.height, scrollX, scrollY,
                 scale: visualViewport.scale, docH: document.documentElement.scrollHeight,
                 docW: document.documentElement.scrollWidth };
      })()`);
    report(fit.x === 0 && fit.y === 0 && fit.w === width && fit.h === height && fit.scrollX === 0 &&
      fit.scrollY === 0 && fit.scale === 1 && fit.docH <= height && fit.docW <= width,
      `${size} the game fills the screen; touch neither scrolls nor zooms the page`, JSON.stringify(fit));
    try {
      const shot = await waitEvent(page, (e) => e.event === 'shot', 15000, 'shot event');
      report(true, `${size} a tap-drag-release fires a shot`, `type ${shot.type} to row ${shot.row} column ${shot.column}`);
      await screenshot(page, path.join(opts.out, `shot-${size}.png`));
    } catch (err) {
      report(false, `${size} a tap-drag-release fires a shot`, err.message);
    }
    const soundAfter = await audioState(page);
    report(soundAfter === 'running', `${size} sound starts with the first touch`, `after it: ${soundAfter}`);

    // The browser's back (a phone's back button) is the game's back key: on the game screen it opens
    // the settings window, and again it closes it; the page itself stays.
    try {
      await sleep(1500);
      const opened = page.events.length;
      await page.evaluate('history.back()');
      const open = await waitEvent(page, (e) => e.event === 'window_open' && page.events.indexOf(e) >= opened,
        5000, 'window_open after the back key');
      await sleep(1500);
      const closing = page.events.length;
      await page.evaluate('history.back()');
      const closed = await waitEvent(page, (e) => e.event === 'window_close' && page.events.indexOf(e) >= closing,
        5000, 'window_close after the second back key');
      const where = await page.evaluate('location.pathname');
      report(open.name === closed.name && where.endsWith('/index.html'),
        `${size} the browser's back opens and closes a window as Escape does`,
        `opened ${open.name}, closed ${closed.name}, page ${where}`);
    } catch (err) {
      report(false, `${size} the browser's back opens and closes a window as Escape does`, err.message);
    }

    // Progress: the bot plays until it has won a level and the game has saved; once the browser's
    // storage has the save, the page is reloaded as a player would, and the next level opens.
    await openGame(page, base, ['--autoplay'], log);
    try {
      const won = await waitEvent(page, (e) => e.event === 'level_won', 240000, 'level_won');
      await waitEvent(page, (e) => e.event === 'save' && e.frame >= won.frame, 30000, 'save after the won level');
      const committed = await page.evaluate(`new Promise((resolve) => {
          const before = Module.storageCommits || 0;
          const started = performance.now();
          (function poll() {
            if ((Module.storageCommits || 0) > before) resolve(true);
            else if (performance.now() - started > 10000) resolve(false);
            else setTimeout(poll, 50);
          })();
        })`);
      const best = Math.max(...page.events.filter((e) => e.event === 'level_won').map((e) => e.level));
      await openGame(page, base, [], log);
      const next = await waitEvent(page, (e) => e.event === 'level_start', START_TIMEOUT, 'level_start after the reload');
      report(next.level === best + 1, `${size} progress survives a reload`,
        `won up to level ${best}, storage ${committed ? 'committed' : 'not committed within 10 s'}, ` +
        `after the reload level ${next.level} opens`);
      await sleep(1500);
      await screenshot(page, path.join(opts.out, `reload-${size}.png`));
    } catch (err) {
      report(false, `${size} progress survives a reload`, err.message);
    }
  } finally {
    report(log.errors.length === 0, `${size} the console shows no error`, log.errors.slice(0, 8).join(' | '));
    fs.writeFileSync(path.join(opts.out, `console-${size}.txt`), [...log.errors, ...log.lines].join('\n') + '\n');
    await browser.close();
  }
}

async function main() {
  const web = path.join(root, 'build', 'web');
  if (!fs.existsSync(path.join(web, 'index.html'))) {
    console.error('browser test: build/web/index.html is missing; run web/build.sh first');
    process.exit(2);
  }
  const { server, url } = await serve(web, 0);
  try {
    for (const s of opts.sizes.split(',')) {
      const [w, h] = s.split('x').map(Number);
      await runSize(url, w, h, { errors: [], lines: [] });
      flush();
    }
  } finally {
    server.close();
  }
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((err) => {
  console.error(`browser test: ${err.stack || err}`);
  process.exit(1);
});
