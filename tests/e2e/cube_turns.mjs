// The cube's face turns on its 54 colour letters (Front, Right, Back, Left,
// Top, Bottom, each 0..8 as the app numbers them): the browser tests' own
// account of what a turn must do, to check what the app's cube shows.
const F = 0, R = 1, B = 2, L = 3, U = 4, D = 5;
// Each clockwise turn: five four-cycles a0 -> a1 -> a2 -> a3 -> a0 of
// [face, sticker] (after the turn a1 holds what a0 held).
const CYCLES = {
  F: [[[F, 0], [F, 2], [F, 8], [F, 6]], [[F, 1], [F, 5], [F, 7], [F, 3]],
      [[U, 6], [R, 0], [D, 2], [L, 8]], [[U, 7], [R, 3], [D, 1], [L, 5]], [[U, 8], [R, 6], [D, 0], [L, 2]]],
  R: [[[R, 0], [R, 2], [R, 8], [R, 6]], [[R, 1], [R, 5], [R, 7], [R, 3]],
      [[F, 2], [U, 2], [B, 6], [D, 2]], [[F, 5], [U, 5], [B, 3], [D, 5]], [[F, 8], [U, 8], [B, 0], [D, 8]]],
  B: [[[B, 0], [B, 2], [B, 8], [B, 6]], [[B, 1], [B, 5], [B, 7], [B, 3]],
      [[U, 0], [L, 6], [D, 8], [R, 2]], [[U, 1], [L, 3], [D, 7], [R, 5]], [[U, 2], [L, 0], [D, 6], [R, 8]]],
  L: [[[L, 0], [L, 2], [L, 8], [L, 6]], [[L, 1], [L, 5], [L, 7], [L, 3]],
      [[U, 0], [F, 0], [D, 0], [B, 8]], [[U, 3], [F, 3], [D, 3], [B, 5]], [[U, 6], [F, 6], [D, 6], [B, 2]]],
  U: [[[U, 0], [U, 2], [U, 8], [U, 6]], [[U, 1], [U, 5], [U, 7], [U, 3]],
      [[F, 0], [L, 0], [B, 0], [R, 0]], [[F, 1], [L, 1], [B, 1], [R, 1]], [[F, 2], [L, 2], [B, 2], [R, 2]]],
  D: [[[D, 0], [D, 2], [D, 8], [D, 6]], [[D, 1], [D, 5], [D, 7], [D, 3]],
      [[F, 6], [R, 6], [B, 6], [L, 6]], [[F, 7], [R, 7], [B, 7], [L, 7]], [[F, 8], [R, 8], [B, 8], [L, 8]]],
};

// The letters after `token` ("F", "F'", ... "D'").
export function turn(letters, token) {
  const cells = [...letters];
  const cycles = CYCLES[token[0]];
  const times = token.endsWith("'") ? 3 : 1;
  for (let n = 0; n < times; n++) {
    for (const c of cycles) {
      const at = c.map(([f, s]) => f * 9 + s);
      const last = cells[at[3]];
      cells[at[3]] = cells[at[2]];
      cells[at[2]] = cells[at[1]];
      cells[at[1]] = cells[at[0]];
      cells[at[0]] = last;
    }
  }
  return cells.join('');
}

// How to make each turn by a swipe with the cube held as at the start
// (Yellow up, Green in front): from which sticker towards which neighbour.
export const SWIPES = {
  "U": ['Front 1', 'Front 0'], "U'": ['Front 1', 'Front 2'],
  "D": ['Front 7', 'Front 8'], "D'": ['Front 7', 'Front 6'],
  "L": ['Front 3', 'Front 6'], "L'": ['Front 3', 'Front 0'],
  "R": ['Front 5', 'Front 2'], "R'": ['Front 5', 'Front 8'],
  "F": ['Top 7', 'Top 8'], "F'": ['Top 7', 'Top 6'],
  "B": ['Top 1', 'Top 0'], "B'": ['Top 1', 'Top 2'],
};
