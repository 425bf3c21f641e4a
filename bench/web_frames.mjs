// Frame times of the game page in headless Chromium: a phone-sized page plays its first fights at ×4 and
// every animation frame's callback (the game's frame steps and its drawing) is timed.
//   node bench/web_frames.mjs PAGE_DIR [SECONDS]
// Prints "frames N mean X ms p50 Y ms p95 Z ms". Needs the page test's node modules (make web-test installs them).

import { createRequire } from 'node:module';
import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';

import { servePage } from '../tests/web/page_server.mjs';

const require = createRequire(new URL('../tests/web/package.json', import.meta.url));
const puppeteer = require('puppeteer-core');

const [pageDir, secondsArg] = process.argv.slice(2);
if (!pageDir) {
  console.error('usage: node bench/web_frames.mjs PAGE_DIR [SECONDS]');
  process.exit(2);
}
const seconds = Number(secondsArg || 20);
const CANVAS = { width: 720, height: 1280 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const node = (page, name) => page.evaluate((n) => JSON.parse(Module.ccall('duelrun_node', 'string', ['string'], [n])), name);
async function shown(page, name) {
  await page.waitForFunction(
    (n) => typeof Module !== 'undefined' && Module.calledRun &&
      JSON.parse(Module.ccall('duelrun_node', 'string', ['string'], [n]))?.shown === true,
    { timeout: 30000, polling: 100 }, name);
}
// A control takes a tap once it has been on show, still, for 0.3 s (a window moves as it opens), so the
// finger waits well past that.
async function tap(page, name) {
  await shown(page, name);
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const found = await node(page, name);
  const scale = Math.min(PHONE.width / CANVAS.width, PHONE.height / CANVAS.height);
  await page.touchscreen.tap(PHONE.width / 2 + found.x * scale, PHONE.height / 2 - found.y * scale);
}

const server = await servePage(pageDir);
const profile = mkdtempSync(path.join(os.tmpdir(), 'duelrun-bench-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
});
try {
  const page = await browser.newPage();
  await page.setViewport(PHONE);
  // Every animation frame callback is timed from its start to its end.
  await page.evaluateOnNewDocument(() => {
    const raf = window.requestAnimationFrame.bind(window);
    window.duelrunFrameMs = [];
    window.requestAnimationFrame = (callback) => raf((t) => {
      const start = performance.now();
      callback(t);
      if (window.duelrunTiming) window.duelrunFrameMs.push(performance.now() - start);
    });
  });
  await page.goto(server.url, { waitUntil: 'load' });
  await tap(page, 'toggle_YSZC');
  await tap(page, 'btn_YinSiZhengCe_JinRu');
  await tap(page, 'btn_Start');
  await tap(page, 'btn_LearnSkill');
  await tap(page, 'btn_FightSpeed2');
  await page.evaluate(() => { window.duelrunTiming = true; });
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    // Each won fight offers skills again: the first offer is taken and the run goes on.
    const learn = await node(page, 'btn_LearnSkill');
    if (learn && learn.shown) await tap(page, 'btn_LearnSkill');
    await new Promise((resolve) => setTimeout(resolve, 500));
  }
  const ms = (await page.evaluate(() => window.duelrunFrameMs)).sort((a, b) => a - b);
  const mean = ms.reduce((a, b) => a + b, 0) / ms.length;
  const percentile = (p) => ms[Math.max(Math.ceil(ms.length * p), 1) - 1];
  console.log(`frames ${ms.length} mean ${mean.toFixed(3)} ms p50 ${percentile(0.5).toFixed(3)} ms ` +
    `p95 ${percentile(0.95).toFixed(3)} ms`);
} finally {
  await browser.close();
  await server.stop();
  rmSync(profile, { recursive: true, force: true });
}
