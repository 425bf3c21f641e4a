// The game page in headless Chromium on a phone-sized touch screen: the consent window, the main screen,
// the start of a run and its first fight, a reload that keeps the save, and the end screen of a refused
// consent. Screenshots go to docs/screens/web-*.png.
//   node e2e.mjs PAGE_DIR SCREENS_DIR
// Prints "N passed, N failed" and exits non-zero on a failure.

import { mkdtempSync, rmSync } from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

import { servePage } from './serve.mjs';

const [pageDir, screensDir] = process.argv.slice(2);
if (!pageDir || !screensDir) {
  console.error('usage: node e2e.mjs PAGE_DIR SCREENS_DIR');
  process.exit(2);
}

const CANVAS = { width: 720, height: 1280 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1000, height: 700, deviceScaleFactor: 1 };
const STEP_TIMEOUT_MS = 20000;
// The first enemy falls within about ten seconds of play; sudden death from the 60th second ends any fight.
const FIGHT_TIMEOUT_MS = 150000;

let passed = 0;
let failed = 0;
function check(name, ok, detail = '') {
  if (ok) {
    passed += 1;
    console.log(`ok   ${name}`);
  } else {
    failed += 1;
    console.log(`FAIL ${name}${detail ? `: ${detail}` : ''}`);
  }
  return ok;
}

// The node of that name as the page reports it ({shown, x, y} on the canvas), or null.
function node(page, name) {
  return page.evaluate((n) => JSON.parse(Module.ccall('duelrun_node', 'string', ['string'], [n])), name);
}

async function waitFor(page, name, shown, timeout = STEP_TIMEOUT_MS) {
  try {
    await page.waitForFunction(
      (n, s) => {
        if (typeof Module === 'undefined' || !Module.calledRun) return false;
        const found = JSON.parse(Module.ccall('duelrun_node', 'string', ['string'], [n]));
        return found !== null && found.shown === s;
      },
      { timeout, polling: 100 },
      name,
      shown,
    );
    return true;
  } catch {
    return false;
  }
}

// Taps a node the way a finger would (or clicks it with the mouse), through the canvas' letterbox: the
// canvas fills the viewport. A control takes a tap once it has been on show for 0.3 s, so the finger waits
// a little longer than that.
async function tap(page, name, { mouse = false } = {}) {
  await new Promise((resolve) => setTimeout(resolve, 400));
  const found = await node(page, name);
  if (!found || !found.shown) throw new Error(`${name} is not on the screen`);
  const view = page.viewport();
  const scale = Math.min(view.width / CANVAS.width, view.height / CANVAS.height);
  const x = view.width / 2 + found.x * scale;
  const y = view.height / 2 - found.y * scale;
  if (mouse) {
    await page.mouse.click(x, y);
  } else {
    await page.touchscreen.tap(x, y);
  }
}

// Waits until every committed save has been copied to IndexedDB.
async function savesSettled(page) {
  await page.waitForFunction(() => Module.duelrunFlushes > 0 && !Module.duelrunSavesPending(), {
    timeout: STEP_TIMEOUT_MS,
    polling: 100,
  });
}

async function shoot(page, name) {
  await new Promise((resolve) => setTimeout(resolve, 300));
  await page.screenshot({ path: path.join(screensDir, `web-${name}.png`) });
}

async function run() {
  const server = await servePage(pageDir);
  const profile = mkdtempSync(path.join(os.tmpdir(), 'duelrun-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
  });
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    page.on('console', (m) => {
      if (m.type() === 'error') errors.push(m.text());
    });
    await page.setViewport(PHONE);
    await page.goto(server.url, { waitUntil: 'load' });

    if (check('the consent window opens on the first visit', await waitFor(page, 'image_YinSiZhengCe', true))) {
      await shoot(page, 'consent');
      check('the enter button waits for the agreement', (await node(page, 'btn_YinSiZhengCe_JinRu')).shown === false);
      await tap(page, 'toggle_YSZC');
      check('ticking the agreement shows the enter button', await waitFor(page, 'btn_YinSiZhengCe_JinRu', true));
      await tap(page, 'btn_YinSiZhengCe_JinRu');
      check('entering closes the consent window', await waitFor(page, 'image_YinSiZhengCe', false));
    }
    check('the main screen shows', await waitFor(page, 'image_Main', true));
    await shoot(page, 'main');
    const passedBefore = (await node(page, 'text_MapPass')).text;

    // A run: the first map opens on the skill offers; a learned skill starts the first fight, whose win
    // brings the next offers and is saved.
    await tap(page, 'btn_Start');
    if (check('starting a run offers skills', await waitFor(page, 'image_LearnSkill', true))) {
      await shoot(page, 'learn');
      await tap(page, 'btn_LearnSkill');
      check('learning a skill starts the fight', await waitFor(page, 'image_LearnSkill', false));
      await shoot(page, 'fight');
      check('the first fight is won', await waitFor(page, 'image_LearnSkill', true, FIGHT_TIMEOUT_MS));
    }
    await savesSettled(page);

    await page.reload({ waitUntil: 'load' });
    check('after a reload the main screen shows', await waitFor(page, 'image_Main', true));
    check('after a reload the consent is remembered', (await node(page, 'image_YinSiZhengCe')).shown === false);
    const passedAfter = (await node(page, 'text_MapPass')).text;
    check('after a reload the won fight counts', passedAfter !== passedBefore && passedAfter.startsWith('1/'),
      `${passedBefore} then ${passedAfter}`);
    await shoot(page, 'reloaded');

    // The browser's back closes the top window (the settings, whose close saves) and, with no window
    // open, leaves the page where it is.
    const url = page.url();
    await tap(page, 'btn_Setting');
    if (check('the settings button opens the settings', await waitFor(page, 'image_Setting', true))) {
      await page.evaluate(() => history.back());
      check('back closes the settings window', await waitFor(page, 'image_Setting', false));
    }
    await page.evaluate(() => history.back());
    await new Promise((resolve) => setTimeout(resolve, 500));
    check('back with no window open stays on the page',
      page.url() === url && (await node(page, 'image_Main')).shown === true, page.url());

    // A visitor who refuses, with a mouse on a desktop-sized window: a context of its own, with storage of
    // its own.
    const refusing = await browser.createBrowserContext();
    const other = await refusing.newPage();
    other.on('pageerror', (e) => errors.push(String(e)));
    await other.setViewport(DESKTOP);
    await other.goto(server.url, { waitUntil: 'load' });
    if (check('a new visitor is asked for consent', await waitFor(other, 'btn_YSZC_NoAgree', true))) {
      await tap(other, 'btn_YSZC_NoAgree', { mouse: true });
      const ended = await other
        .waitForFunction(() => !document.getElementById('end').hidden, { timeout: STEP_TIMEOUT_MS })
        .then(() => true, () => false);
      const text = await other.evaluate(() => document.getElementById('end').textContent);
      check('refusing shows the end screen', ended && text === '已拒绝隐私政策，关闭页面即可退出', text);
      check('refusing hides the canvas', await other.evaluate(() => document.getElementById('canvas').hidden));
      await shoot(other, 'consent-refused');
    }
    await refusing.close();

    check('the page reports no errors', errors.length === 0, errors.join(' | '));
  } finally {
    await browser.close();
    await server.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

try {
  await run();
} catch (e) {
  check('the page test ran to its end', false, e && e.stack ? e.stack : String(e));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
