// The game page in headless Chromium on a phone-sized touch screen, served by the page's own server: the
// loading bar, the consent window and the main screen; the manifest and every icon; the compressed
// responses; the service worker taking over after a reload; a second tab on the same save, which waits
// and takes over when the first closes; a reload without network that plays a fight and keeps it; the
// notice of a phone on its side; a newer build taking over whole once the old one's tab is closed; and the
// end screen of a refused consent. Screenshots go to
// docs/screens/web-*.png.
//   node e2e.mjs PAGE_DIR SCREENS_DIR
// Prints "N passed, N failed" and exits non-zero on a failure.

import { cpSync, mkdtempSync, readFileSync, rmSync, statSync, unlinkSync, writeFileSync } from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

import { servePage } from './page_server.mjs';

const [builtDir, screensDir] = process.argv.slice(2);
if (!builtDir || !screensDir) {
  console.error('usage: node e2e.mjs PAGE_DIR SCREENS_DIR');
  process.exit(2);
}
// The page is served from a copy, which the test turns into a newer build of itself.
const pageDir = mkdtempSync(path.join(os.tmpdir(), 'duelrun-page-'));
cpSync(builtDir, pageDir, { recursive: true });

const CANVAS = { width: 720, height: 1280 };
const PHONE = { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const PHONE_ON_ITS_SIDE = { width: 844, height: 390, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
const DESKTOP = { width: 1000, height: 700, deviceScaleFactor: 1 };
const STEP_TIMEOUT_MS = 20000;
// The first enemy falls within about ten seconds of play; sudden death from the 60th second ends any fight.
const FIGHT_TIMEOUT_MS = 150000;
// The night of the game's palette: the manifest's colours.
const NIGHT = '#1B1F2E';
const MIME = {
  '.html': 'text/html',
  '.js': 'text/javascript',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const PAGE_FILES = ['index.html', 'loader.js', 'audio_worklet.js', 'service-worker.js', 'duelrun.js', 'duelrun.wasm',
  'duelrun.data', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png',
  'apple-touch-icon.png', 'favicon-32.png'];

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

async function until(page, fn, timeout = STEP_TIMEOUT_MS) {
  return page.waitForFunction(fn, { timeout, polling: 100 }).then(() => true, () => false);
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

function watch(page, errors, warnings) {
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') errors.push(m.text());
    if (m.type() === 'warning' || m.type() === 'warn') warnings.push(m.text());
  });
}

// One file as the server sends it to a browser that accepts `encoding`: its headers and its raw body.
function get(url, encoding) {
  return new Promise((resolve, reject) => {
    http
      .get(url, { headers: { 'Accept-Encoding': encoding } }, (res) => {
        const chunks = [];
        res.on('data', (c) => chunks.push(c));
        res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
      })
      .on('error', reject);
  });
}

// Every file of the page: its MIME type, and brotli or gzip where the browser takes them and they are
// smaller, decoding to the very file. Returns the bytes sent with brotli.
async function checkResponses(baseUrl) {
  let brotliBytes = 0;
  const wrong = [];
  for (const file of PAGE_FILES) {
    const raw = readFileSync(path.join(pageDir, file));
    const ext = path.extname(file);
    for (const [encoding, decode] of [['br', zlib.brotliDecompressSync], ['gzip', zlib.gunzipSync], ['identity', (b) => b]]) {
      const res = await get(baseUrl + file, encoding);
      const coding = res.headers['content-encoding'] || 'identity';
      const type = (res.headers['content-type'] || '').split(';')[0];
      const body = coding === 'identity' ? res.body : coding === encoding ? decode(res.body) : null;
      // The server sends the smallest of what the browser takes.
      const copy = { br: '.br', gzip: '.gz' }[encoding];
      const smaller = copy && statSync(path.join(pageDir, file + copy)).size < raw.length;
      const expected = smaller ? encoding : 'identity';
      if (res.status !== 200 || type !== MIME[ext] || coding !== expected || !body || !body.equals(raw)) {
        wrong.push(`${file} (${encoding}): ${res.status} ${type} ${coding}`);
      }
      if (encoding === 'br') brotliBytes += res.body.length;
    }
  }
  check('every file comes with its MIME type, compressed where that is smaller, and decodes to itself', wrong.length === 0, wrong.join(', '));
  const notFound = await get(baseUrl + 'duelrun.wasm.br', 'identity');
  const outside = await get(baseUrl + '..%2f..%2fetc%2fpasswd', 'identity');
  check('compressed copies and files outside the page are not served by name',
    notFound.status === 404 && outside.status === 404, `${notFound.status} ${outside.status}`);
  return brotliBytes;
}

async function checkManifest(page) {
  const found = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const manifest = await (await fetch(link.href)).json();
    const size = (src) =>
      new Promise((resolve) => {
        const img = new Image();
        img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}`);
        img.onerror = () => resolve('unreadable');
        img.src = new URL(src, link.href).href;
      });
    const icons = [];
    for (const icon of manifest.icons) icons.push({ ...icon, loaded: await size(icon.src) });
    const linked = {};
    for (const rel of ['icon', 'apple-touch-icon']) linked[rel] = await size(document.querySelector(`link[rel="${rel}"]`).href);
    return { manifest, icons, linked, theme: document.querySelector('meta[name="theme-color"]').content };
  });
  const m = found.manifest;
  check('the manifest names the game, portrait and standalone, in the palette\'s colours',
    m.name === '对决之路' && m.short_name === '对决之路' && m.display === 'standalone' && m.orientation === 'portrait' &&
      m.theme_color === NIGHT && m.background_color === NIGHT && found.theme === NIGHT && m.start_url === './',
    JSON.stringify({ ...m, icons: undefined }));
  const has = (sizes, purpose) => found.icons.some((i) => i.sizes === sizes && i.purpose === purpose && i.loaded === sizes);
  check('the manifest\'s icons of 192 and 512 px and the maskable one load at their sizes',
    has('192x192', 'any') && has('512x512', 'any') && has('512x512', 'maskable') &&
      found.icons.every((i) => i.loaded === i.sizes),
    JSON.stringify(found.icons));
  check('the favicon and the apple-touch-icon load',
    found.linked.icon === '32x32' && found.linked['apple-touch-icon'] === '180x180', JSON.stringify(found.linked));
}

// The page's mixer rendered offline: voices at their gains, a looping clip, a clip that ends, a stopped
// voice and a sum beyond full scale clipped, the same mix on both channels.
async function checkMixer(page) {
  const mixed = await page.evaluate(async () => {
    const context = new OfflineAudioContext(2, 256, 48000);
    await context.audioWorklet.addModule('audio_worklet.js');
    const mixer = new AudioWorkletNode(context, 'duelrun-mixer', { numberOfInputs: 0, outputChannelCount: [2] });
    mixer.connect(context.destination);
    const send = (m) => mixer.port.postMessage(m);
    send({ type: 'clip', clip: 0, samples: Float32Array.from([0.5, 0.25, -0.5]) });
    send({ type: 'clip', clip: 1, samples: new Float32Array(200).fill(0.75) });
    send({ type: 'play', voice: 0, clip: 0, gain: 1, loop: true });
    send({ type: 'play', voice: 1, clip: 1, gain: 0.5, loop: false });
    send({ type: 'play', voice: 2, clip: 1, gain: 1, loop: false });
    send({ type: 'play', voice: 3, clip: 1, gain: 1, loop: false });
    send({ type: 'stop', voice: 3 });
    await new Promise((resolve) => {
      mixer.port.onmessage = resolve;
      send({ type: 'ping' });
    });
    const out = await context.startRendering();
    return [Array.from(out.getChannelData(0)), Array.from(out.getChannelData(1))];
  });
  const [left, right] = mixed;
  const loop = [0.5, 0.25, -0.5];
  const expected = left.map((_, i) => Math.max(-1, Math.min(1, loop[i % 3] + (i < 200 ? 0.375 + 0.75 : 0))));
  const wrong = left.findIndex((v, i) => Math.abs(v - expected[i]) > 1e-6 || v !== right[i]);
  check('the page\'s mixer adds its voices at their gains, loops, ends, stops and clips as the window\'s does',
    left.length === 256 && wrong < 0, wrong < 0 ? '' : `frame ${wrong}: ${left[wrong]} ${right[wrong]} for ${expected[wrong]}`);
}

// Font sizes (CSS px) of the shown texts of the page's own screens; the canvas draws the game's.
function shownTextSizes(page) {
  return page.evaluate(() => {
    const sizes = [];
    for (const el of document.querySelectorAll('body *')) {
      if (el.tagName === 'SCRIPT' || el.tagName === 'STYLE' || el.tagName === 'NOSCRIPT') continue;
      const own = [...el.childNodes].some((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim() !== '');
      if (own && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden') {
        sizes.push(parseFloat(getComputedStyle(el).fontSize));
      }
    }
    return sizes;
  });
}

async function run() {
  let server = await servePage(pageDir);
  const profile = mkdtempSync(path.join(os.tmpdir(), 'duelrun-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio'],
  });
  const errors = [];
  const warnings = [];
  try {
    const first = await browser.newPage();
    watch(first, errors, warnings);
    await first.setViewport(PHONE);
    await first.goto(server.url, { waitUntil: 'load' });

    if (check('the consent window opens on the first visit', await waitFor(first, 'image_YinSiZhengCe', true))) {
      const wasmAndData = statSync(path.join(pageDir, 'duelrun.wasm')).size + statSync(path.join(pageDir, 'duelrun.data')).size;
      const load = await first.evaluate(() => ({
        ...Module.duelrunLoad,
        shown: document.getElementById('progress').getAttribute('aria-valuenow'),
        hidden: document.getElementById('loading').hidden,
      }));
      check('the loading bar counts the WebAssembly and the data up to their total, then gives way',
        load.total === wasmAndData && load.received === load.total && load.updates > 2 && load.shown === '100' && load.hidden,
        JSON.stringify(load));
      await shoot(first, 'consent');
      check('the enter button waits for the agreement', (await node(first, 'btn_YinSiZhengCe_JinRu')).shown === false);
      await tap(first, 'toggle_YSZC');
      check('ticking the agreement shows the enter button', await waitFor(first, 'btn_YinSiZhengCe_JinRu', true));
      await tap(first, 'btn_YinSiZhengCe_JinRu');
      check('entering closes the consent window', await waitFor(first, 'image_YinSiZhengCe', false));
    }
    check('the main screen shows', await waitFor(first, 'image_Main', true));
    await shoot(first, 'main');
    check('the tab is titled with the game\'s name', (await first.title()) === '对决之路', await first.title());
    await savesSettled(first);
    await checkManifest(first);
    const brotliBytes = await checkResponses(server.url);
    check('the whole page is at most 1.2 MB on the wire with brotli', brotliBytes <= 1.2e6,
      `${(brotliBytes / 1e6).toFixed(3)} MB`);
    console.log(`     the page is ${(brotliBytes / 1e6).toFixed(2)} MB with brotli`);

    // The service worker installs on the first visit and serves the page from the next load on.
    const version = await first.evaluate(() => Module.duelrunBuild.version);
    const installed = await first.evaluate(() => Promise.race([
      navigator.serviceWorker.ready.then(() => true),
      new Promise((resolve) => setTimeout(() => resolve(false), 20000)),
    ]));
    check('the service worker is installed on the first visit', installed);
    await first.reload({ waitUntil: 'load' });
    check('after a reload the service worker controls the page',
      await first.evaluate(() => navigator.serviceWorker.controller !== null));
    const caches = await first.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names[0]);
      return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
    });
    check('one cache, named after this build, holds every file of the page',
      caches.names.length === 1 && caches.names[0] === `duelrun-${version}` &&
        PAGE_FILES.filter((f) => f !== 'index.html' && f !== 'service-worker.js').every((f) => caches.files.includes(`/${f}`)) &&
        caches.files.includes('/'),
      JSON.stringify(caches));
    check('after a reload the main screen shows', await waitFor(first, 'image_Main', true));

    // A second tab on the same save waits: it neither plays nor writes, and takes over when the first closes.
    const second = await browser.newPage();
    watch(second, errors, warnings);
    await second.setViewport(PHONE);
    await second.goto(server.url, { waitUntil: 'load' });
    const waiting = await until(second, () => !document.getElementById('busy').hidden);
    const busyText = await second.evaluate(() => document.getElementById('busy').firstElementChild.textContent);
    check('a second tab says the game is open in another tab', waiting && busyText === '游戏已在另一个标签页中打开', busyText);
    await shoot(second, 'second-tab');
    const idle = await second.evaluate(() => {
      window.dispatchEvent(new Event('pagehide'));
      return { started: Module.calledRun === true, writer: Module.duelrunWriter, flushes: Module.duelrunFlushes };
    });
    check('the second tab neither plays nor writes', !idle.started && !idle.writer && idle.flushes === 0, JSON.stringify(idle));
    await first.close();
    check('closing the first tab lets the second one play', await waitFor(second, 'image_Main', true) &&
      (await second.evaluate(() => document.getElementById('busy').hidden)));
    check('the second tab plays on the first tab\'s save', (await node(second, 'image_YinSiZhengCe')).shown === false);
    const passedBefore = (await node(second, 'text_MapPass')).text;

    // Without network: the page comes from the service worker, plays a fight and keeps it.
    const port = server.port;
    await server.stop();
    const page = second;
    await page.reload({ waitUntil: 'load' });
    check('without network a reload reaches the game', await waitFor(page, 'image_Main', true));
    await tap(page, 'btn_Start');
    if (check('without network a run offers skills', await waitFor(page, 'image_LearnSkill', true))) {
      // The map's music plays (at the volume of a new game's slider) through the page's AudioWorklet.
      const audio = await page.evaluate(() => Module.duelrunAudio.state());
      check('the sound plays through an AudioWorklet once the page is touched',
        audio.worklet && audio.context === 'running' && audio.sounding >= 1, JSON.stringify(audio));
      await checkMixer(page);
      await shoot(page, 'learn');
      await tap(page, 'btn_LearnSkill');
      check('learning a skill starts the fight', await waitFor(page, 'image_LearnSkill', false));
      await shoot(page, 'fight');
      check('without network the first fight is won', await waitFor(page, 'image_LearnSkill', true, FIGHT_TIMEOUT_MS));
    }
    await savesSettled(page);
    await page.reload({ waitUntil: 'load' });
    check('after a reload the main screen shows', await waitFor(page, 'image_Main', true));
    const passedAfter = (await node(page, 'text_MapPass')).text;
    check('after a reload the won fight counts', passedAfter !== passedBefore && passedAfter.startsWith('1/'),
      `${passedBefore} then ${passedAfter}`);
    await shoot(page, 'reloaded');
    server = await servePage(pageDir, port);

    // A phone on its side: the game asks to be turned upright, in type no smaller than 12 CSS px.
    await page.setViewport(PHONE_ON_ITS_SIDE);
    const turned = await until(page, () => getComputedStyle(document.getElementById('turn')).display !== 'none', 5000);
    const sideSizes = await shownTextSizes(page);
    check('on its side the phone is asked to be turned upright, in readable type',
      turned && sideSizes.length > 0 && Math.min(...sideSizes) >= 12, JSON.stringify(sideSizes));
    await shoot(page, 'landscape');
    await page.setViewport(PHONE);
    check('upright the notice goes', await until(page, () => getComputedStyle(document.getElementById('turn')).display === 'none', 5000));

    // A newer build: its service worker installs beside the old one, whose tab keeps the old files, and
    // takes over with a cache of its own once that tab is closed; the save stays.
    const newer = `${version.slice(0, -1)}${version.endsWith('0') ? '1' : '0'}`;
    for (const file of ['index.html', 'service-worker.js']) {
      const text = readFileSync(path.join(pageDir, file), 'utf8');
      writeFileSync(path.join(pageDir, file), text.replaceAll(version, newer));
      for (const copy of ['.br', '.gz']) unlinkSync(path.join(pageDir, file + copy));
    }
    const waitingNewer = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      const worker = registration.installing || registration.waiting;
      if (worker && worker.state !== 'installed') {
        await new Promise((resolve) => worker.addEventListener('statechange', () => worker.state !== 'installing' && resolve()));
      }
      return { waiting: registration.waiting !== null, caches: await caches.keys(), build: Module.duelrunBuild.version };
    });
    check('a newer build installs beside the old one, which keeps its tab whole',
      waitingNewer.waiting && waitingNewer.caches.length === 2 && waitingNewer.build === version, JSON.stringify(waitingNewer));
    await page.close();
    const updated = await browser.newPage();
    watch(updated, errors, warnings);
    await updated.setViewport(PHONE);
    await updated.goto(server.url, { waitUntil: 'load' });
    check('the newer build takes over once the old tab is closed', await waitFor(updated, 'image_Main', true));
    const after = await updated.evaluate(async () => ({ build: Module.duelrunBuild.version, caches: await caches.keys() }));
    check('the newer build runs from its own cache, the old cache gone',
      after.build === newer && after.caches.length === 1 && after.caches[0] === `duelrun-${newer}`, JSON.stringify(after));
    check('the save outlives the update', (await node(updated, 'text_MapPass')).text === passedAfter);

    // The browser's back closes the top window (the settings, whose close saves) and, with no window
    // open, leaves the page where it is; on the newer build's tab, the first one being closed.
    const url = updated.url();
    await tap(updated, 'btn_Setting');
    if (check('the settings button opens the settings', await waitFor(updated, 'image_Setting', true))) {
      await updated.evaluate(() => history.back());
      check('back closes the settings window', await waitFor(updated, 'image_Setting', false));
    }
    await updated.evaluate(() => history.back());
    await new Promise((resolve) => setTimeout(resolve, 500));
    check('back with no window open stays on the page',
      updated.url() === url && (await node(updated, 'image_Main')).shown === true, updated.url());

    // A visitor who refuses, with a mouse on a desktop-sized window: a context of its own, with storage of
    // its own.
    const refusing = await browser.createBrowserContext();
    const other = await refusing.newPage();
    watch(other, errors, warnings);
    await other.setViewport(DESKTOP);
    await other.goto(server.url, { waitUntil: 'load' });
    if (check('a new visitor is asked for consent', await waitFor(other, 'btn_YSZC_NoAgree', true))) {
      check('the turn notice stays away from a desktop window',
        await other.evaluate(() => getComputedStyle(document.getElementById('turn')).display === 'none'));
      await tap(other, 'btn_YSZC_NoAgree', { mouse: true });
      const ended = await until(other, () => !document.getElementById('end').hidden);
      const text = await other.evaluate(() => document.getElementById('end').textContent);
      check('refusing shows the end screen', ended && text === '已拒绝隐私政策，关闭页面即可退出', text);
      check('refusing hides the canvas', await other.evaluate(() => document.getElementById('canvas').hidden));
      const endSizes = await shownTextSizes(other);
      check('the end screen\'s type is no smaller than 12 CSS px', endSizes.length > 0 && Math.min(...endSizes) >= 12,
        JSON.stringify(endSizes));
      await shoot(other, 'consent-refused');
    }
    await refusing.close();

    check('the page reports no errors', errors.length === 0, errors.join(' | '));
    const deprecated = warnings.filter((w) => /deprecated/i.test(w));
    check('the page uses nothing deprecated (sound through an AudioWorklet)', deprecated.length === 0, deprecated.join(' | '));
  } finally {
    await browser.close();
    await server.stop();
    rmSync(profile, { recursive: true, force: true });
    rmSync(pageDir, { recursive: true, force: true });
  }
}

try {
  await run();
} catch (e) {
  check('the page test ran to its end', false, e && e.stack ? e.stack : String(e));
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
