// Entering a cube on the capture screen as a user does, for the browser tests
// and the benchmarks: a model of the cube, the screen's reading orders, and
// taps and swipes as real touch events.
import assert from 'node:assert/strict';
import { BASE_URL, hasMenu, openApp, waitScene } from './lib.mjs';

// ------------------------------------------------------------ cube model
// Faces F R B L U D = 0..5; colours RED 0, BLUE 1, GREEN 2, YELLOW 3, ORANGE 4, WHITE 5.
const FACES = ['Front', 'Right', 'Back', 'Left', 'Top', 'Bottom'];
const FACE_OF = { F: 0, R: 1, B: 2, L: 3, U: 4, D: 5 };
const SOLVED_COLOURS = [2, 4, 1, 0, 3, 5];
export const BUTTONS = ['btn_Red', 'btn_Blue', 'btn_Green', 'btn_Yellow', 'btn_Orange', 'btn_White'];

export const solved = () => SOLVED_COLOURS.map((c) => Array(9).fill(c));

// Neighbour cycles of each clockwise turn (a -> b: b takes a's colour).
const CYCLES = {
  F: ['U6 R0 D2 L8', 'U7 R3 D1 L5', 'U8 R6 D0 L2'],
  R: ['F2 U2 B6 D2', 'F5 U5 B3 D5', 'F8 U8 B0 D8'],
  B: ['U0 L6 D8 R2', 'U1 L3 D7 R5', 'U2 L0 D6 R8'],
  L: ['U0 F0 D0 B8', 'U3 F3 D3 B5', 'U6 F6 D6 B2'],
  U: ['F0 L0 B0 R0', 'F1 L1 B1 R1', 'F2 L2 B2 R2'],
  D: ['F6 R6 B6 L6', 'F7 R7 B7 L7', 'F8 R8 B8 L8'],
};

function cycle(g, cells) {
  const last = g[cells[cells.length - 1][0]][cells[cells.length - 1][1]];
  for (let i = cells.length - 1; i > 0; i--) g[cells[i][0]][cells[i][1]] = g[cells[i - 1][0]][cells[i - 1][1]];
  g[cells[0][0]][cells[0][1]] = last;
}

// Turns the grid `g` (rows of colour codes, changed in place) by `token`
// (F, F', ... D') and returns it.
export function turn(g, token) {
  const letter = token[0];
  const f = FACE_OF[letter];
  for (let n = token.endsWith("'") ? 3 : 1; n > 0; n--) {
    cycle(g, [0, 2, 8, 6].map((i) => [f, i]));
    cycle(g, [1, 5, 7, 3].map((i) => [f, i]));
    for (const c of CYCLES[letter]) cycle(g, c.split(' ').map((s) => [FACE_OF[s[0]], Number(s.slice(1))]));
  }
  return g;
}

export function scrambled(moves) {
  const g = solved();
  for (const m of moves.split(' ')) turn(g, m);
  return g;
}

// Facelet letters in grid order: Front 0-8, Right, Back, Left, Top, Bottom.
const LETTERS = 'RBGYOW';
export const lettersOf = (grid) => grid.flat().map((c) => LETTERS[c]).join('');

// The letters of the cube of `grid` (rows of colour codes) held with `side`
// (0..3: Front, Right, Back, Left) towards the user: the side faces in
// turn, Top and Bottom turned with the cube (one quarter per side).
export function held(grid, side) {
  const quarterCw = [6, 3, 0, 7, 4, 1, 8, 5, 2];
  const quarterCcw = [2, 5, 8, 1, 4, 7, 0, 3, 6];
  let top = grid[4].slice();
  let bottom = grid[5].slice();
  for (let q = 0; q < side; q++) {
    top = quarterCw.map((i) => top[i]);
    bottom = quarterCcw.map((i) => bottom[i]);
  }
  return lettersOf([...[0, 1, 2, 3].map((k) => grid[(k + side) % 4]), top, bottom]);
}

// ------------------------------------------------------- reading orders
// The order in which the selection walks the face in front, by (top, front).
const ORDER = {
  A: [0, 1, 2, 3, 5, 6, 7, 8],
  B: [8, 7, 6, 5, 3, 2, 1, 0],
  C: [6, 3, 0, 7, 1, 8, 5, 2],
  D: [2, 5, 8, 1, 7, 0, 3, 6],
};
const ORDER_OF = {
  Top: { Front: 'A', Right: 'A', Back: 'A', Left: 'A' },
  Bottom: { Front: 'B', Right: 'B', Back: 'B', Left: 'B' },
  Left: { Front: 'C', Top: 'C', Bottom: 'C', Back: 'D' },
  Right: { Front: 'D', Top: 'D', Bottom: 'D', Back: 'C' },
  Front: { Top: 'B', Bottom: 'A', Left: 'D', Right: 'C' },
  Back: { Top: 'A', Bottom: 'B', Left: 'C', Right: 'D' },
};
const OPPOSITE = { Front: 'Back', Back: 'Front', Left: 'Right', Right: 'Left', Top: 'Bottom', Bottom: 'Top' };
const RIGHT_CYCLE = {
  Top: ['Front', 'Left', 'Back', 'Right'],
  Bottom: ['Front', 'Right', 'Back', 'Left'],
  Left: ['Front', 'Bottom', 'Back', 'Top'],
  Right: ['Front', 'Top', 'Back', 'Bottom'],
  Front: ['Right', 'Bottom', 'Left', 'Top'],
  Back: ['Right', 'Top', 'Left', 'Bottom'],
};

// How the orientation changes with a swipe.
function afterSwipe({ top, front }, dir) {
  if (dir === 'up') return { top: front, front: OPPOSITE[top] };
  if (dir === 'down') return { top: OPPOSITE[front], front: top };
  const c = RIGHT_CYCLE[top];
  const i = c.indexOf(front);
  return { top, front: c[(i + (dir === 'right' ? 1 : 3)) % 4] };
}

// ------------------------------------------------------------- gestures

async function tapAt(page, x, y) {
  await page.touchscreen.tap(x, y);
}

export async function tapSticker(page, name) {
  const r = await page.evaluate((n) => window.cubeApp.rect(n), name);
  assert.ok(r, `${name} has no place on the screen`);
  await tapAt(page, r.x + r.width / 2, r.y + r.height / 2);
}

// Buttons keep their place on this screen: measure each once.
const buttonCentres = new WeakMap();
export async function tapButton(page, name) {
  let centres = buttonCentres.get(page);
  if (!centres) buttonCentres.set(page, (centres = new Map()));
  if (!centres.has(name)) {
    const box = await page.locator(`[data-name="${name}"]`).boundingBox();
    assert.ok(box, `${name} is not shown`);
    centres.set(name, { x: box.x + box.width / 2, y: box.y + box.height / 2 });
  }
  const c = centres.get(name);
  await tapAt(page, c.x, c.y);
}

// Waits until the cube has eased into place: a sticker stops moving.
export async function waitSettled(page, name) {
  let last = null;
  for (let i = 0; i < 60; i++) {
    const r = await page.evaluate((n) => window.cubeApp.rect(n), name);
    if (r && last && Math.abs(r.x - last.x) + Math.abs(r.y - last.y) + Math.abs(r.width - last.width) < 0.3) return;
    last = r;
    await page.waitForTimeout(100);
  }
  assert.fail(`${name} did not come to rest`);
}

// A finger swipe on the 3D view beside the cube, as real touch events.
export async function swipe(page, cdp, dir) {
  const vp = page.viewportSize();
  const d = 200;
  const from =
    dir === 'left' || dir === 'right'
      ? { x: vp.width / 2 - (dir === 'right' ? d / 2 : -d / 2), y: 190 }
      : { x: 22, y: vp.height / 2 + (dir === 'up' ? d / 2 : -d / 2) };
  const delta = { left: [-d, 0], right: [d, 0], up: [0, -d], down: [0, d] }[dir];
  const point = (t) => [{ x: from.x + delta[0] * t, y: from.y + delta[1] * t, id: 1 }];
  // Sent together, not one after another's answer: on a loaded machine the
  // answers can take longer than the rest that turns a swipe into a hold.
  const sends = [cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point(0) })];
  for (const t of [0.25, 0.5, 0.75, 1]) {
    sends.push(cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: point(t) }));
  }
  sends.push(cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] }));
  await Promise.all(sends);
}

// ---------------------------------------------------------------- screen

// Opens the capture screen from the menu of the app at url, skipping its
// tutorial; returns why it cannot (a build without the screens) or ''.
export async function openCapture(page, url = BASE_URL) {
  await page.goto('about:blank');
  await openApp(page, url);
  return openCaptureFromMenu(page);
}

// The capture screen from the menu of the page as it is (no reload).
export async function openCaptureFromMenu(page) {
  if (!(await hasMenu(page))) return 'the main menu is not registered in this build yet';
  await tapButton(page, 'btn_CaptureCube');
  await waitScene(page, 'GetCubeV2');
  if (await page.locator('[data-name="txt_SceneName"]').count()) return 'the capture scene is not registered in this build yet';
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
  const skip = page.locator('[data-name="btn_TutorialSkip0"]');
  if (await skip.isVisible()) await skip.tap();
  await page.waitForFunction(() => !document.querySelector('[data-name="Tutorial"]:not([data-hidden])'));
  return '';
}

// Empties the cube when anything is entered (Start again, then Yes), and
// waits until the question has closed and a tap may follow: a tap within
// 350 ms of the closing, near the spot that closed it, is taken for the
// second tap of a double tap and dropped (web/js/presenter.js), and a
// question asked next puts its Yes on that spot. A user's next tap comes
// later.
export async function startAgain(page) {
  if (!(await page.isEnabled('[data-name="btn_StartAgain"]'))) return;
  await page.locator('[data-name="btn_StartAgain"]').tap();
  await page.locator('[data-name="btn_ConfirmYes"]:not([data-hidden])').tap();
  await page.waitForSelector('[data-name="ConfirmBox"]:not([data-hidden])', { state: 'detached' });
  await page.waitForTimeout(400);
}

// Enters `grid` face by face: tap the first sticker of the face in front,
// press its colours in reading order, swipe to the next face; ends in the
// start pose.
export async function enterCube(page, grid) {
  const cdp = await page.context().newCDPSession(page);
  // Faces in the order they come to the front, and the swipe before each.
  const plan = [
    [null, 'Front'],
    ['right', 'Left'],
    ['right', 'Back'],
    ['right', 'Right'],
    ['down', 'Top'],
    ['up', null],
    ['up', 'Bottom'],
  ];
  let o = { top: 'Top', front: 'Front' };
  for (const [dir, face] of plan) {
    if (dir) {
      await swipe(page, cdp, dir);
      o = afterSwipe(o, dir);
    }
    if (!face) continue;
    assert.equal(o.front, face);
    const f = FACES.indexOf(face);
    const order = ORDER[ORDER_OF[o.top][o.front]];
    await waitSettled(page, `${face} ${order[0]}`);
    await tapSticker(page, `${face} ${order[0]}`);
    for (const i of order) await tapButton(page, BUTTONS[grid[f][i]]);
  }
  // Back to the start pose: Top up, Front in front.
  for (const dir of ['down', 'right']) {
    await swipe(page, cdp, dir);
    o = afterSwipe(o, dir);
  }
  assert.deepStrictEqual(o, { top: 'Top', front: 'Front' });
  await waitSettled(page, 'Front 0');
  await cdp.detach();
}
