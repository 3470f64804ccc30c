// The game in a page as the tests drive it: elements found by their path in the game's tree (the
// headless scripts' paths, through a hook exported for tests), tapped with touch events at
// their place on the canvas, and the saved record read from the page's store.
import fs from 'node:fs';

export const RECORD_KEY = 'Zelto_GameData_Key';

export function sleep(ms) {
  return new Promise((resolve) => setTimeout(resolve, ms));
}

// The centre of the active element at `path` in page (CSS) pixels, or null.
export async function pointOf(page, path) {
  return page.evaluate((p) => {
    if (!window.Module || !Module.zsRunning) return null;
    const text = Module.ccall('zs_test_point', 'string', ['string'], [p]);
    if (!text) return null;
    const [x, y] = text.split(' ').map(Number);
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return { x: box.left + x * box.width / canvas.width, y: box.top + y * box.height / canvas.height };
  }, path);
}

export async function waitFor(page, path, timeoutMs = 15000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const point = await pointOf(page, path);
    if (point) return point;
    if (Date.now() > end) throw new Error(`no active element "${path}" after ${timeoutMs} ms\n` + page.logs.join('\n'));
    await sleep(100);
  }
}

// The text shown at or below the active element at `path` ('' when none).
export async function textAt(page, path) {
  return page.evaluate((p) => Module.ccall('zs_test_text', 'string', ['string'], [p]), path);
}

// A text of the game in English, as the player reads it.
export function englishText(key) {
  return JSON.parse(fs.readFileSync(new URL('../../assets/local/Localizations/English.json', import.meta.url)))[key];
}

// A finger's tap: down, a few frames, up (as a finger is never down and up in the same frame).
export async function tapAt(page, point) {
  await page.touchscreen.touchStart(point.x, point.y);
  await sleep(60);
  await page.touchscreen.touchEnd();
}

export async function tap(page, path, timeoutMs) {
  const point = await waitFor(page, path, timeoutMs);
  await tapAt(page, point);
  return point;
}

// The page is hidden and shown again: the game saves on that pause, as when a phone switches apps.
export async function saveNow(page) {
  await page.evaluate(() => { Module._zs_page_hidden(1); Module._zs_page_hidden(0); });
  await page.waitForFunction(() => Module.zsStore && Module.zsStore.pending === 0 && !Module.zsFilesBusy);
}

export async function savedRecord(page) {
  const text = await page.evaluate((key) => Module.zsStore.values.get(key) || null, RECORD_KEY);
  return text === null ? null : JSON.parse(text);
}

// What IndexedDB itself holds (not the page's copy in memory): what a new tab would read.
export async function storedRecord(page) {
  const text = await page.evaluate((key) => new Promise((resolve, reject) => {
    const open = indexedDB.open('zelto-sudoku', 1);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const get = open.result.transaction('kv').objectStore('kv').get(key);
      get.onsuccess = () => { resolve(get.result === undefined ? null : get.result); open.result.close(); };
      get.onerror = () => reject(get.error);
    };
  }), RECORD_KEY);
  return text === null ? null : JSON.parse(text);
}
