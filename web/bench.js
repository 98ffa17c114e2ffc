#!/usr/bin/env node
// Measures the browser build in headless chromium and prints the figures as JSON:
//  - start-up: navigation to the first interactive frame (the level is open and its first frame is
//    drawn), on a fresh profile each time (nothing cached), median of --runs;
//  - frame cost on a scene: the game's frame (its main-loop callback) in wasm, and the CPU of every
//    chromium process (the GPU process's software GL included) per frame, after a warm-up.
// --content DIR serves another content set at /content/ and points the game there (by default the
// game finds the one web/build.sh puts beside the page).
//   node web/bench.js [--content DIR] [--size 540x960] [--runs 5] [--seconds 16] [--warm-up 4] [--scene "--level 60 --autoplay"]
'use strict';
const fs = require('fs');
const path = require('path');
const { serve } = require('./serve.js');
const { Browser } = require('./cdp.js');

const opts = { content: '', size: '540x960', runs: '5', seconds: '16', 'warm-up': '4', scene: '--level 60 --autoplay' };
for (let i = 2; i < process.argv.length; i += 2) opts[process.argv[i].replace(/^--/, '')] = process.argv[i + 1];
const [width, height] = opts.size.split('x').map(Number);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const tick = 100;  // USER_HZ on Linux

// utime + stime of a process and all its descendants, in seconds.
function treeCpu(pid) {
  const children = new Map();
  const cpu = new Map();
  for (const name of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const f = fs.readFileSync(`/proc/${name}/stat`, 'latin1').split(') ')[1].split(' ');
      const ppid = Number(f[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
      cpu.set(Number(name), (Number(f[11]) + Number(f[12])) / tick);
    } catch {
      // gone meanwhile
    }
  }
  let total = 0;
  const stack = [pid];
  while (stack.length) {
    const p = stack.pop();
    total += cpu.get(p) || 0;
    stack.push(...(children.get(p) || []));
  }
  return total;
}

async function openPage(browser) {
  const page = await browser.newPage();
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
  await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  return page;
}

let contentArgs = [];
function query(args) {
  return ['--trace', '/dev/stdout', ...contentArgs, ...args].map((a) => 'arg=' + encodeURIComponent(a)).join('&');
}

// Waits for the level_start line, then for the frame after it to be presented.
async function startUp(base) {
  const browser = await Browser.launch({ width, height });
  try {
    const page = await openPage(browser);
    const started = Date.now();
    const levelStart = page.waitFor('Runtime.consoleAPICalled',
      (p) => p.args.some((a) => typeof a.value === 'string' && a.value.includes('"event":"level_start"')),
      120000, 'level_start');
    await page.send('Page.navigate', { url: `${base}index.html?${query([])}` });
    await levelStart;
    await page.evaluate('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    return Date.now() - started;
  } finally {
    await browser.close();
  }
}

async function frameCost(base, scene) {
  const browser = await Browser.launch({ width, height });
  try {
    const page = await openPage(browser);
    const levelStart = page.waitFor('Runtime.consoleAPICalled',
      (p) => p.args.some((a) => typeof a.value === 'string' && a.value.includes('"event":"level_start"')),
      120000, 'level_start');
    await page.send('Page.navigate', { url: `${base}index.html?${query(scene)}` });
    await levelStart;
    // Time each main-loop iteration (the game's frame) from the page; emscripten keeps its loop in Browser.
    await page.evaluate(`(() => {
      const loop = Browser.mainLoop;
      const run = loop.runIter.bind(loop);
      window.zrFrames = { count: 0, ms: 0 };
      loop.runIter = (func) => {
        const t = performance.now();
        run(func);
        window.zrFrames.count++;
        window.zrFrames.ms += performance.now() - t;
      };
      return true;
    })()`);
    await sleep(Number(opts['warm-up']) * 1000);
    const f0 = await page.evaluate('({ ...window.zrFrames })');
    const c0 = treeCpu(browser.proc.pid);
    const t0 = Date.now();
    await sleep(Number(opts.seconds) * 1000);
    const f1 = await page.evaluate('({ ...window.zrFrames })');
    const c1 = treeCpu(browser.proc.pid);
    const wall = (Date.now() - t0) / 1000;
    const frames = f1.count - f0.count;
    return {
      seconds: wall,
      frames,
      fps: frames / wall,
      game_ms_per_frame: frames ? (f1.ms - f0.ms) / frames : null,
      browser_cpu_cores: (c1 - c0) / wall,
      browser_cpu_ms_per_frame: frames ? ((c1 - c0) * 1000) / frames : null,
    };
  } finally {
    await browser.close();
  }
}

async function main() {
  const web = path.join(__dirname, '..', 'build', 'web');
  const mounts = [['/', web]];
  if (opts.content) mounts.push(['/content/', opts.content]);
  const { server, url } = await serve(mounts, 0);
  if (opts.content) contentArgs = ['--content-url', `${url}content`];
  try {
    const starts = [];
    for (let i = 0; i < Number(opts.runs); i++) starts.push(await startUp(url));
    const sorted = [...starts].sort((a, b) => a - b);
    const scene = opts.scene.split(' ').filter(Boolean);
    const cost = await frameCost(url, scene);
    console.log(JSON.stringify({ size: opts.size, start_ms: starts, start_median_ms: sorted[Math.floor(sorted.length / 2)],
      scene: opts.scene, frame: cost }, null, 1));
  } finally {
    server.close();
  }
}

main().catch((err) => {
  console.error(`web bench: ${err.stack || err}`);
  process.exit(1);
});
