// Steps of a player that several browser tests share: the tutorial, reading the board, moves.
import { saveNow, savedRecord, sleep, tap, waitFor } from './harness.mjs';

// The newcomer's lesson (the same four taps as tests/scenarios/first_start_tutorial.script),
// ending in the Easy game it starts.
export async function throughTutorial(page) {
  await tap(page, 'Sudo/Area_5/Cell_4', 30000);
  await sleep(2200);
  await tap(page, 'Number/8');
  await sleep(2600);
  await tap(page, 'Number/4');
  await sleep(2600);
  await tap(page, 'Number/6');
  await sleep(3200);
  await tap(page, 'PlayArea/StartButton');
  await waitFor(page, 'PlayArea/Sudo/0/0');
  await sleep(1500);
}

// The game in progress as saved: the givens, the answer and what the player entered.
export async function board(page) {
  await saveNow(page);
  const game = (await savedRecord(page)).currentPlayData;
  const at = (table, r, c) => table.find((s) => s.row === r && s.col === c);
  return { game, given: (r, c) => at(game.resource_table, r, c).number,
    answer: (r, c) => at(game.right_table, r, c).number, entered: (r, c) => at(game.play_table, r, c) || { number: 0, note_numbers: [] } };
}

// The board's children are its 3x3 blocks, each holding its cells in reading order.
export function cellPath(row, col) {
  const block = Math.floor(row / 3) * 3 + Math.floor(col / 3);
  return `PlayArea/Sudo/${block}/${(row % 3) * 3 + (col % 3)}`;
}

export async function enter(page, row, col, number) {
  await tap(page, cellPath(row, col));
  await sleep(150);
  await tap(page, `PlayArea/Number/${number}`);
  await sleep(150);
}

// The first `count` cells that are empty on the board, in reading order.
export function emptyCells(b, count = 81) {
  const cells = [];
  for (let r = 0; r < 9 && cells.length < count; r++) {
    for (let c = 0; c < 9 && cells.length < count; c++) {
      if (b.given(r, c) === 0 && b.entered(r, c).number === 0) cells.push([r, c]);
    }
  }
  return cells;
}

// The browser's back button (the history entry the page keeps for it).
export async function backButton(page) {
  await page.evaluate(() => history.back());
  await sleep(800);
}
