// The browser version's tests: node run_all.mjs URL OUT_FOLDER [NAME...]. Each case opens the
// game in a fresh chromium profile at a phone's size and plays it as a player would, with touch.
// Screenshots go to OUT_FOLDER. Exit code 0 when every chosen case passed.
import assert from 'node:assert/strict';
import path from 'node:path';
import { launch, openGame, PHONES } from './browser.mjs';
import { englishText, saveNow, savedRecord, sleep, storedRecord, tap, textAt, waitFor } from './harness.mjs';
import { backButton, board, emptyCells, enter, throughTutorial } from './game_steps.mjs';

const [url, out, ...only] = process.argv.slice(2);
const shot = (page, name) => page.screenshot({ path: path.join(out, `web_${name}.png`) });

async function withGame(phone, body, prepare, switches) {
  const browser = await launch(switches);
  try {
    const page = await openGame(browser, url, phone, prepare);
    await body(page, browser);
  } finally {
    await browser.close();
  }
}

const cases = {
  // A newcomer at each phone size: the lesson, its Easy game, then the back button to the home
  // screen, where the game waits to be continued.
  async first_start_to_home() {
    for (const [name, phone] of Object.entries(PHONES)) {
      await withGame(phone, async (page) => {
        await throughTutorial(page);
        await backButton(page);
        await waitFor(page, 'Home/GameState/Continue');
        await shot(page, `home_${name}`);
        await saveNow(page);
        const record = await savedRecord(page);
        assert.equal(record.has_show_rule, true, 'the lesson is remembered as done');
      });
    }
  },

  // Every empty cell tapped and its number tapped: the game is won and the success screen shows.
  async whole_game_won_by_taps() {
    await withGame(PHONES.small, async (page) => {
      await throughTutorial(page);
      const b = await board(page);
      const cells = emptyCells(b);
      assert.ok(cells.length > 20, `an Easy game has many gaps (${cells.length})`);
      for (const [r, c] of cells) await enter(page, r, c, b.answer(r, c));
      await sleep(3000);
      await shot(page, 'won_small_wave');
      await waitFor(page, 'NewGameButton', 20000);
      await sleep(1500);
      await shot(page, 'won_small');
    });
  },

  // A reload mid-game comes back to the same game: entries, notes, undo history and clock.
  async reload_resumes_the_game() {
    await withGame(PHONES.large, async (page) => {
      await throughTutorial(page);
      const b = await board(page);
      const [first, second, third] = emptyCells(b, 3);
      await enter(page, first[0], first[1], b.answer(first[0], first[1]));
      await tap(page, 'PlayArea/Functions/Pencil');
      await enter(page, second[0], second[1], 1);
      await enter(page, second[0], second[1], 2);
      await tap(page, 'PlayArea/Functions/Pencil');
      await enter(page, third[0], third[1], b.answer(third[0], third[1]));
      await sleep(2500);
      await saveNow(page);
      const before = (await savedRecord(page)).currentPlayData;
      await page.reload({ waitUntil: 'load' });
      // Started again, the game opens on the home screen with the game waiting to be continued.
      await tap(page, 'Home/GameState/Continue', 30000);
      await waitFor(page, 'PlayArea/Sudo/0/0', 30000);
      await sleep(1000);
      const after = (await board(page)).game;
      assert.deepEqual(after.play_table, before.play_table, 'the entries and notes');
      assert.deepEqual(after.steps, before.steps, 'the undo history');
      assert.ok(after.trick >= before.trick && after.trick < before.trick + 30,
        `the clock goes on from ${before.trick} s (now ${after.trick} s)`);
      // Undo still takes back the last entry, as before the reload.
      await tap(page, 'PlayArea/Functions/Undo');
      await sleep(500);
      const undone = (await board(page)).game;
      assert.equal(undone.steps.length, before.steps.length - 1, 'one step undone');
      assert.equal(undone.play_table.find((s) => s.row === third[0] && s.col === third[1]).number, 0);
    });
  },

  // A reload with no save moment before it (the page's pagehide is the last one): the unloading
  // page's write must still be there when the page comes back.
  async reload_right_after_play_keeps_it() {
    await withGame(PHONES.small, async (page) => {
      await throughTutorial(page);
      await backButton(page);
      await waitFor(page, 'Home/GameState/Continue');
      await page.reload({ waitUntil: 'load' });
      await waitFor(page, 'Home/GameState/Continue', 30000);
      assert.equal((await storedRecord(page)).has_show_rule, true, 'the lesson is not shown again');
    });
  },

  // The renderer crashes (or the tab is closed) mid-game: a new tab finds everything saved before.
  async crashed_tab_loses_nothing_saved() {
    for (const end of ['crash', 'close']) {
      await withGame(PHONES.small, async (page, browser) => {
        await throughTutorial(page);
        const b = await board(page);
        const [cell] = emptyCells(b, 1);
        await enter(page, cell[0], cell[1], b.answer(cell[0], cell[1]));
        await saveNow(page);
        const saved = (await storedRecord(page)).currentPlayData;
        if (end === 'crash') {
          await page.goto('chrome://crash').catch(() => {});
        } else {
          await page.close({ runBeforeUnload: false });
        }
        const again = await openGame(browser, url, PHONES.small);
        await waitFor(again, 'Home/GameState/Continue', 30000);
        const kept = (await storedRecord(again)).currentPlayData;
        assert.deepEqual(kept.play_table, saved.play_table, `after a ${end}: the saved entries`);
      });
    }
  },

  // The browser refuses its storage (blocked by the player, some private windows): the game plays,
  // and says at once that progress will not be kept.
  async refused_storage_is_told() {
    const refuse = () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => {
          request.error = new DOMException('The user denied permission to access the database.', 'SecurityError');
          if (request.onerror) request.onerror.call(request, { target: request, preventDefault() {} });
        });
        return request;
      };
    };
    await withGame(PHONES.small, async (page) => {
      await waitFor(page, 'Back/Content', 30000);
      assert.equal(await textAt(page, 'Back/Content'), englishText('SavedData_ReadOnly'));
      await sleep(800);
      await shot(page, 'storage_refused_small');
    }, (page) => page.evaluateOnNewDocument(refuse));
  },

  // Storage full in the middle of a game: the save tells the player, as a full disk does (a save
  // writes several records, and each write reports a refusal of the one before).
  // The refusal is made in the page: each write's transaction aborts after it was handed over, as
  // a full storage's does.
  async full_storage_is_told() {
    await withGame(PHONES.small, async (page) => {
      await throughTutorial(page);
      await page.evaluate(() => {
        IDBTransaction.prototype.commit = function () {
          Object.defineProperty(this, 'error', { value: new DOMException('The quota has been exceeded.', 'QuotaExceededError') });
          this.abort();
        };
      });
      const b = await board(page);
      const [cell] = emptyCells(b, 1);
      await enter(page, cell[0], cell[1], b.answer(cell[0], cell[1]));
      await saveNow(page);
      await waitFor(page, 'Back/Content');
      assert.equal(await textAt(page, 'Back/Content'), englishText('SavedData_NotSaved'));
    });
  },

  // The data folder (device identifier, reminder schedule, analytics) outlives the visit.
  async data_folder_kept_across_visits() {
    const files = (page) => page.evaluate(() => {
      const folder = '/data/zelto-sudoku';
      const names = Module.FS.readdir(folder).filter((n) => !n.startsWith('.') && !n.includes('.tmp-'));
      return Object.fromEntries(names.map((n) => [n, Module.FS.readFile(`${folder}/${n}`, { encoding: 'utf8' })]));
    });
    await withGame(PHONES.small, async (page) => {
      await throughTutorial(page);
      await saveNow(page);
      const before = await files(page);
      assert.ok(before.device_id && before.device_id.trim().length > 0, 'a device identifier was made');
      await page.reload({ waitUntil: 'load' });
      await waitFor(page, 'Home/GameState/Continue', 30000);
      const after = await files(page);
      assert.equal(after.device_id, before.device_id, 'the same device identifier');
      for (const name of Object.keys(before)) assert.ok(name in after, `${name} is still there`);
    });
  },

  // The game's sounds: no audio at all before the player's first touch (browsers allow none),
  // heard on taps, none with the sound setting off; a quiet game suspends its audio, so a still
  // screen runs no audio thread.
  async sound_follows_touch_and_setting() {
    const listen = () => {
      window.zsSounds = { contexts: [], started: 0 };
      const Made = window.AudioContext;
      window.AudioContext = class extends Made {
        constructor(...args) {
          super(...args);
          window.zsSounds.contexts.push(this);
        }
      };
      const start = AudioBufferSourceNode.prototype.start;
      AudioBufferSourceNode.prototype.start = function (...args) {
        window.zsSounds.started++;
        return start.apply(this, args);
      };
    };
    const sounds = (page) => page.evaluate(() => ({ contexts: zsSounds.contexts.length, started: zsSounds.started,
      state: zsSounds.contexts.length ? zsSounds.contexts[0].state : 'none' }));
    await withGame(PHONES.small, async (page) => {
      await waitFor(page, 'Sudo/Area_5/Cell_4', 30000);
      await sleep(1000);
      assert.equal((await sounds(page)).contexts, 0, 'no audio before the first touch');
      await throughTutorial(page);
      const heard = await sounds(page);
      assert.ok(heard.started > 0, 'the taps are heard');
      assert.equal(heard.contexts, 1, 'one audio context for the whole game');
      await page.waitForFunction(() => zsSounds.contexts[0].state === 'suspended', { timeout: 15000 });
      // The settings screen over the game and back, its buttons tapped (and a row, when named).
      const throughSettings = async (row) => {
        await tap(page, 'TopArea/SetButton');
        await sleep(300);
        await tap(page, 'ShowArea/Set');
        await sleep(600);
        if (row) await tap(page, `Content/${row}`);
        await sleep(300);
        await tap(page, 'Top/BackButton');
        await sleep(600);
      };
      await throughSettings('Voice');
      await saveNow(page);
      assert.equal((await savedRecord(page)).setData.voice, false, 'the sound is off');
      const quiet = (await sounds(page)).started;
      await throughSettings();
      assert.equal((await sounds(page)).started, quiet, 'nothing is heard with the sound off');
    }, (page) => page.evaluateOnNewDocument(listen));
  },

  // With the network gone, a reload is served by the service worker and the game plays.
  async offline_reload() {
    await withGame(PHONES.small, async (page) => {
      await waitFor(page, 'Sudo/Area_5/Cell_4', 30000);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      await page.setOfflineMode(true);
      await page.reload({ waitUntil: 'load' });
      // Back as a returning player: the home screen, then a new Normal game, all with no network.
      await tap(page, 'Home/GameState/New/Image', 30000);
      await sleep(600);
      await tap(page, 'BackArea/ChooseArea/Normal');
      await waitFor(page, 'PlayArea/Sudo/0/0');
      await sleep(1500);
      await shot(page, 'offline_game_small');
    });
  },

  // The CJK font is no part of an English game; a player who turns to Japanese offline after the
  // first visit still sees Japanese, from the offline copy.
  async offline_japanese_after_first_visit() {
    await withGame(PHONES.small, async (page) => {
      await waitFor(page, 'Sudo/Area_5/Cell_4', 30000);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
      assert.equal(await page.evaluate(() => Module.zsCjkFont), undefined, 'an English game fetched the CJK font');
      await page.setOfflineMode(true);
      await page.goto(url + '?lang=ja', { waitUntil: 'load' });
      await page.waitForFunction(() => window.Module && Module.zsCjkFont !== undefined, { timeout: 30000 });
      assert.equal(await page.evaluate(() => Module.zsCjkFont), 'came');
      await waitFor(page, 'Home/GameState/New/Image', 30000);
      await sleep(800);
      await shot(page, 'offline_japanese_small');
    });
  },

  // A browser without WebGL: the game says so and draws in software, and plays as well.
  async no_webgl_draws_in_software() {
    await withGame(PHONES.small, async (page) => {
      await throughTutorial(page);
      const logs = page.logs.join('\n');
      assert.match(logs, /no accelerated renderer/);
      assert.match(logs, /drawing with the software renderer/);
      await shot(page, 'no_webgl_small');
    }, undefined, ['--disable-3d-apis']);
  },

  // A second tab of the game is told the game is open elsewhere, and the first plays on.
  async second_tab_is_refused() {
    await withGame(PHONES.small, async (page, browser) => {
      await throughTutorial(page);
      const second = await openGame(browser, url, PHONES.small);
      await second.waitForFunction(() => document.getElementById('notice').style.display === 'block');
      const notice = await second.$eval('#notice', (n) => n.textContent);
      assert.match(notice, /already open in another tab/);
      await shot(second, 'second_tab_small');
      await page.bringToFront();
      const b = await board(page);
      const [cell] = emptyCells(b, 1);
      await enter(page, cell[0], cell[1], b.answer(cell[0], cell[1]));
      const after = await board(page);
      assert.equal(after.entered(cell[0], cell[1]).number, b.answer(cell[0], cell[1]), 'the first tab still saves');
    });
  },

  // The daily challenge from its tab, then the theme screen: each theme at both sizes.
  async daily_challenge_and_themes() {
    for (const [name, phone] of Object.entries(PHONES)) {
      await withGame(phone, async (page) => {
        await throughTutorial(page);
        await backButton(page);
        await tap(page, 'BottomArea/Challenge');
        await sleep(800);
        await shot(page, `challenge_${name}`);
        await tap(page, 'Challenge/PlayButton/Image');
        await waitFor(page, 'PlayArea/Sudo/0/0');
        await sleep(1500);
        for (const [index, theme] of ['Normal', 'Yellow', 'Night'].entries()) {
          await tap(page, 'TopArea/ThemeButton');
          await sleep(900);
          await tap(page, `ThemeArea/${theme}`);
          await sleep(500);
          assert.equal((await board(page).then(() => savedRecord(page))).theme, index, `${theme} is kept`);
          await backButton(page);
          await sleep(700);
          await shot(page, `daily_${theme.toLowerCase()}_${name}`);
        }
      });
    }
  },
};

let failed = 0;
// A name that is no test would otherwise make a run that tests nothing and passes.
for (const name of only.filter((n) => !(n in cases))) {
  failed++;
  console.log(`FAIL ${name}: there is no such test`);
}
for (const [name, run] of Object.entries(cases)) {
  if (only.length > 0 && !only.includes(name)) continue;
  const start = Date.now();
  try {
    await run();
    console.log(`ok ${name} (${((Date.now() - start) / 1000).toFixed(1)} s)`);
  } catch (error) {
    failed++;
    console.log(`FAIL ${name}: ${error.stack || error}`);
  }
}
process.exit(failed === 0 ? 0 : 1);
