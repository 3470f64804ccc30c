// The browser version's budgets, measured in headless chromium (bench/web_budgets.sh runs it):
// the download by part (gzip), the first paint and the home screen with 4x CPU throttling, the
// frames of a screen transition and of the win wave at 4x, animation frames asked for on a still
// screen, and the tab's memory (JS heap + wasm memory).
//   node bench/web_budgets.mjs URL SITE_FOLDER [RUNS]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, openGame, PHONES } from '../tests/web/browser.mjs';
import { sleep, tap, waitFor } from '../tests/web/harness.mjs';
import { backButton, board, emptyCells, enter, throughTutorial } from '../tests/web/game_steps.mjs';

const [url, site, runsText] = process.argv.slice(2);
const runs = Number(runsText || 3);
const median = (values) => values.slice().sort((a, b) => a - b)[Math.floor(values.length / 2)];
const p95 = (values) => values.slice().sort((a, b) => a - b)[Math.min(values.length - 1, Math.floor(values.length * 0.95))];
const mb = (bytes) => (bytes / 1e6).toFixed(2) + ' MB';

function downloadByPart() {
  const parts = { code: ['zelto-sudoku.wasm', 'zelto-sudoku.js', 'sw.js'], page: ['index.html', 'manifest.webmanifest'],
    data: ['zelto-sudoku.data'], icons: ['icons/icon-192.png', 'icons/icon-512.png', 'icons/icon-maskable-512.png'],
    'CJK font (fetched when needed; the service worker takes it at install)': ['fonts/DroidSansFallbackFull.ttf'] };
  let total = 0;
  for (const [part, files] of Object.entries(parts)) {
    let raw = 0;
    let packed = 0;
    for (const file of files) {
      const bytes = fs.readFileSync(path.join(site, file));
      raw += bytes.length;
      packed += zlib.gzipSync(bytes, { level: 6 }).length;
    }
    total += packed;
    console.log(`download ${part}: ${mb(packed)} gzip (${mb(raw)} raw)`);
  }
  console.log(`download total: ${mb(total)} gzip (budget 6 MB)`);
}

// Inside the .data file: fonts, bundles and built-in pictures, from the packager's own table.
function dataByKind() {
  const js = fs.readFileSync(path.join(site, 'zelto-sudoku.js'), 'utf8');
  const table = js.match(/loadPackage\((\{"files".*?\})\)/s);
  if (!table) return;
  const data = fs.readFileSync(path.join(site, 'zelto-sudoku.data'));
  const kinds = {};
  for (const f of JSON.parse(table[1]).files) {
    const kind = /\.ttf$/.test(f.filename) ? 'fonts' : /assetbundle$/.test(f.filename) ? 'bundles' : 'built-in pictures and files';
    kinds[kind] = (kinds[kind] || 0) + zlib.gzipSync(data.subarray(f.start, f.end), { level: 6 }).length;
  }
  for (const [kind, bytes] of Object.entries(kinds)) console.log(`  data ${kind}: ${mb(bytes)} gzip`);
}

// Counts the animation frames the page asks for, from before the game starts, and times the
// page's own work in each while frames are measured: the gaps between frames also hold the
// drawing of the browser's GPU process, which here is SwiftShader on the processor, outside the
// CPU throttling that slows the page.
const COUNT_FRAMES = `(() => { const raf = window.requestAnimationFrame.bind(window); window.zsFramesAsked = 0;
  window.zsRaf = raf; window.zsWork = [];
  window.requestAnimationFrame = (f) => { window.zsFramesAsked++; return raf((t) => {
    const start = performance.now(); f(t); if (window.zsGapsOn) window.zsWork.push(performance.now() - start); }); }; })();`;

async function startUp(browser) {
  const page = await browser.newPage();
  page.logs = [];
  await page.emulate({ viewport: PHONES.small, userAgent: await browser.userAgent() });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const start = Date.now();
  void cdp;
  await page.goto(url, { waitUntil: 'load' });
  // The first paint of the game: the first frame the canvas shows, as the page measures it.
  await page.waitForFunction(() => window.Module && Module.zsRunning, { timeout: 60000, polling: 20 });
  const running = Date.now() - start;
  // The browser's first contentful paint (the game's first drawn frame on the canvas); where the
  // browser gives none, the moment the game's loop started, which draws at its first frame.
  const firstPaint = await page.waitForFunction(() => {
    const paint = performance.getEntriesByName('first-contentful-paint')[0];
    return paint ? paint.startTime : false;
  }, { timeout: 5000, polling: 50 }).then((h) => h.jsonValue()).catch(() => running);
  await waitFor(page, 'Sudo/Area_5/Cell_4', 60000);
  const interactive = Date.now() - start;
  return { firstPaint, interactive };
}

// Frame times while something moves: the gaps between animation frames over `ms`, and the page's
// work in each of them.
async function frameGaps(page, during, ms) {
  await page.evaluate(() => {
    window.zsGaps = [];
    window.zsWork = [];
    let last = performance.now();
    const raf = window.zsRaf || requestAnimationFrame;
    const step = (t) => { window.zsGaps.push(t - last); last = t; if (window.zsGapsOn) raf(step); };
    window.zsGapsOn = true;
    raf(step);
  });
  await during();
  await sleep(ms);
  return page.evaluate(() => { window.zsGapsOn = false; return { gaps: window.zsGaps.slice(1), work: window.zsWork }; });
}

const framesLine = (what, { gaps, work }) => `frames of ${what}, 4x CPU: p95 ${p95(gaps).toFixed(1)} ms over ` +
  `${gaps.length} frames (budget 16.7 ms); the page's work in a frame p95 ${p95(work).toFixed(1)} ms, ` +
  `longest ${Math.max(...work).toFixed(1)} ms`;

downloadByPart();
dataByKind();

const paints = [];
const homes = [];
for (let i = 0; i < runs; i++) {
  const browser = await launch();
  try {
    const { firstPaint, interactive } = await startUp(browser);
    paints.push(firstPaint);
    homes.push(interactive);
  } finally {
    await browser.close();
  }
}
console.log(`first paint, 4x CPU: median ${median(paints).toFixed(0)} ms of ${runs} (budget 1500 ms) [${paints.map((v) => v.toFixed(0)).join(', ')}]`);
console.log(`first screen interactive (tutorial, a newcomer's home), 4x CPU: median ${median(homes)} ms (budget 2500 ms) [${homes.join(', ')}]`);

const browser = await launch();
try {
  const page = await openGame(browser, url, PHONES.small);
  await page.evaluateOnNewDocument(COUNT_FRAMES);
  await page.reload({ waitUntil: 'load' });
  await throughTutorial(page);
  await backButton(page);
  await waitFor(page, 'Home/GameState/Continue');
  // A returning player's start: the home screen.
  await page.reload({ waitUntil: 'load' });
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const t0 = Date.now();
  await waitFor(page, 'Home/GameState/Continue', 60000);
  console.log(`returning player's home screen interactive after reload, 4x CPU: ${Date.now() - t0} ms after load`);
  await sleep(4000);
  const before = await page.evaluate(() => window.zsFramesAsked);
  await sleep(3000);
  const asked = (await page.evaluate(() => window.zsFramesAsked)) - before;
  console.log(`animation frames asked for in 3 s on the still home screen: ${asked} (budget 0)`);
  const transition = await frameGaps(page, () => tap(page, 'BottomArea/Challenge'), 1200);
  console.log(framesLine('the home -> daily challenge transition', transition));
  // The win wave on the newcomer's Easy game, waiting on the home tab.
  await tap(page, 'BottomArea/Home');
  await tap(page, 'Home/GameState/Continue');
  await waitFor(page, 'PlayArea/Sudo/0/0');
  await sleep(1500);
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  const b = await board(page);
  const cells = emptyCells(b);
  for (const [r, c] of cells.slice(0, -1)) await enter(page, r, c, b.answer(r, c));
  await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  const [lr, lc] = cells[cells.length - 1];
  const wave = await frameGaps(page, () => enter(page, lr, lc, b.answer(lr, lc)), 2500);
  console.log(framesLine('the win wave', wave));
  await sleep(4000);
  const memory = await page.evaluate(() => ({ heap: performance.memory ? performance.memory.usedJSHeapSize : 0,
    wasm: Module.HEAP8.length }));
  console.log(`tab memory: JS heap ${mb(memory.heap)} + wasm memory ${mb(memory.wasm)} = ${mb(memory.heap + memory.wasm)} (budget 64 MB)`);
} finally {
  await browser.close();
}
