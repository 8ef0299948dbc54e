// The 3D player of the solution screen in Chromium on a phone (390x844 at
// 3x): a cube entered through the capture screen and solved, a step played
// on the player ends on the cube that the step's moves make of the cube shown
// before it (replayed here on a model of the cube, read back with
// window.cubeApp.facelets()); a picture mid-turn and one of the finish card
// land in tests/e2e/artifacts; "My cube doesn't match" opens the capture
// screen with the step's cube, and Done there gives a solution that solves
// it; the finish card closes three ways (its button, Escape, back) and Next
// opens it again; with the system's reduced motion a move jumps to its end.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { enterCube, held, lettersOf, openCapture, scrambled, tapButton, turn } from './capture_input.mjs';
import { ARTIFACTS, PHONE, openContext, waitScene, watchErrors, withPage } from './lib.mjs';

const SOLUTION = 'solutionListWithDynamicImages';
const CAPTURE = 'GetCubeV2';

// ------------------------------------------------------------ cube model
// Facelet letters in grid order: Front 0-8, Right, Back, Left, Top, Bottom.
const LETTERS = 'RBGYOW';
const gridOf = (letters) => [0, 1, 2, 3, 4, 5].map((f) => [...letters.slice(f * 9, f * 9 + 9)].map((c) => LETTERS.indexOf(c)));

// The letters after `token` (F, F', ... D') turns the cube they spell.
const turned = (letters, token) => lettersOf(turn(gridOf(letters), token));

const solvedFaces = (letters) => [0, 1, 2, 3, 4, 5].every((f) => new Set(letters.slice(f * 9, f * 9 + 9)).size === 1);

// ---------------------------------------------------------------- screen

const button = (name) => `#ui button[data-name="${name}"]`;
const player = (page) => page.evaluate(() => window.cubeApp.player());
const facelets = (page) => page.evaluate(() => window.cubeApp.facelets());
const textOf = (page, name) => page.locator(`[data-name="${name}"]`).first().innerText();
const scrubTo = (page, k) => page.locator('[data-name="Scrubber"] input').fill(String(k));

// Closes what the screen puts over the steps: an advert, a layer message.
async function dismiss(page) {
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').click();
  if (await page.isVisible('[data-name="MessageBox"]')) {
    await page.locator(button('btn_CloseMessage')).tap();
    await page.waitForSelector('[data-name="MessageBox"]', { state: 'hidden' });
  }
}

// Polls the player until check(state) holds, closing what comes over the
// steps meanwhile (the player waits for it).
async function waitPlayer(page, check, what, timeout = 20000) {
  const start = Date.now();
  for (;;) {
    await dismiss(page);
    const p = await player(page);
    if (p && check(p)) return p;
    if (Date.now() - start > timeout) assert.fail(`${what}: ${JSON.stringify(p)}`);
    await page.waitForTimeout(40);
  }
}
const atRest = (page) => waitPlayer(page, (p) => !p.playing, 'the player does not come to rest');

// Next: the app takes the press on its next frame, so the step shown changes
// a frame later; then the player turns the cube to the new step's pose
// (and may play). Waits for the new step at rest.
async function nextStep(page) {
  const before = (await player(page)).step;
  await page.locator(button('Next_Step')).tap();
  return waitPlayer(page, (p) => p.step === before + 1 && !p.playing && !p.turning, 'the next step does not come to rest');
}

// The moves of the step shown, as its labels name them ("3 / 8  R′").
async function stepMoves(page, count) {
  const moves = [];
  for (let k = 0; k < count; k++) {
    await scrubTo(page, k);
    await waitPlayer(page, (p) => p.move === k, `scrubbing to ${k}`);
    const label = (await textOf(page, 'txt_PlayerMove')).trim().split(/\s+/).pop();
    moves.push(label.replace('\u2032', "'"));
  }
  await scrubTo(page, 0);
  await waitPlayer(page, (p) => p.move === 0, 'scrubbing to 0');
  return moves;
}

// Enters `grid` on the capture screen and solves it; skips the solution's
// tutorial. False when the build lacks the screens.
async function solveOnCapture(page, grid, t) {
  const missing = await openCapture(page);
  if (missing) {
    t.skip(missing);
    return false;
  }
  await enterCube(page, grid);
  await tapButton(page, 'btn_Done');
  await waitScene(page, SOLUTION, 10000);
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').click();
  const skip = page.locator(button('btn_SkipTutorial'));
  if (await skip.isVisible()) await skip.tap();
  await page.waitForSelector('[data-name="Tutorial"]', { state: 'hidden' });
  await page.waitForFunction(() => window.cubeApp.facelets() !== null);
  return true;
}

describe('the 3D player on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('a step plays to its cube, a wrong cube is corrected, the last step finishes', async (t) => {
    await withPage(ctx, 'player-steps', async (page) => {
      const errors = watchErrors(page);
      const grid = scrambled("R U F' D L' B R' U' F F L D' B' U R R D F'");
      if (!(await solveOnCapture(page, grid, t))) return;
      fs.mkdirSync(ARTIFACTS, { recursive: true });

      // The first step that has moves, shown from its start.
      let p = await player(page);
      assert.deepEqual([p.step, p.move, p.playing], [0, 0, false]);
      const first = p.moves > 0;
      while (p.moves === 0) p = await nextStep(page);
      const moves = await stepMoves(page, p.moves);
      const start = await facelets(page);
      const side = 'GOBR'.indexOf(start[4]);
      assert.ok(side >= 0, `the cube is held with ${start[4]} in front`);
      if (first) assert.equal(start, held(grid, side), 'the first step starts on the entered cube, held as it says');

      // Played slowly: a picture mid-turn, then the cube after the step.
      await page.locator(button('btn_Speed')).tap();
      await page.locator(button('btn_Speed')).tap();
      await page.waitForFunction(() => document.querySelector('[data-name="btn_Speed_Icon"]')?.innerText.trim() === '0.5\u00D7');
      await page.locator(button('btn_PlayPause')).tap();
      await page.waitForFunction(() => window.cubeApp.facelets() === null, null, { polling: 'raf' });
      await page.screenshot({ path: path.join(ARTIFACTS, 'player-mid-turn.png') });
      await waitPlayer(page, (q) => q.move === q.moves && !q.playing, 'the step does not end');
      const end = await facelets(page);
      assert.equal(end, moves.reduce(turned, start), `the cube after ${moves.join(' ')}`);
      assert.equal((await textOf(page, 'txt_PlayerStatus')).trim(), 'Your cube should now look like this');

      // With the system's reduced motion the step plays again, each move
      // jumping to its end: no frame catches a move mid-way.
      await page.emulateMedia({ reducedMotion: 'reduce' });
      await page.locator(button('btn_Replay')).tap();
      const frames = await page.evaluate(
        (n) =>
          new Promise((resolve) => {
            const out = [];
            const tick = () => {
              const q = window.cubeApp.player();
              out.push({ move: q.move, turning: q.turning, shown: window.cubeApp.facelets() !== null });
              if ((q.move < n || q.playing) && out.length < 3000) requestAnimationFrame(tick);
              else resolve(out);
            };
            requestAnimationFrame(tick);
          }),
        moves.length,
      );
      assert.ok(frames.every((f) => !f.turning && f.shown), 'a frame caught a move mid-way');
      assert.deepEqual([...new Set(frames.map((f) => f.move))], [...Array(moves.length + 1).keys()].filter((k) => k >= frames[0].move));
      assert.equal(await facelets(page), end);
      await page.emulateMedia({ reducedMotion: 'no-preference' });

      // The next step, and then the cube in hand does not match it.
      p = await nextStep(page);
      await scrubTo(page, 0);
      await waitPlayer(page, (q) => q.move === 0, 'back to the start of the step');
      const expected = await facelets(page);
      await page.locator(button('btn_NoMatch')).tap();
      await waitScene(page, CAPTURE, 10000);
      await page.waitForFunction((e) => window.cubeApp.facelets() === e, expected, { timeout: 10000 });

      // Done there: a new solution of that cube, walked to its end. (The
      // screen's buttons may sit elsewhere than on the first visit.)
      await page.locator(button('btn_Done')).tap();
      await waitScene(page, SOLUTION, 10000);
      await page.waitForFunction(() => window.cubeApp.player() !== null);
      p = await player(page);
      // It opens at its first step with moves: the sets before are solved.
      assert.ok(p.moves > 0, `the new solution opens at a step with moves: ${JSON.stringify(p)}`);
      if (p.step > 0) {
        const at = p.step;
        await page.locator(button('Previous_Step')).tap();
        await waitPlayer(page, (q) => q.step === at - 1, 'the step before');
        assert.equal((await player(page)).moves, 0, 'the step before is solved already');
        await page.locator(button('Next_Step')).tap();
        await waitPlayer(page, (q) => q.step === at, 'back at the first step with moves');
        p = await player(page);
      }
      for (;;) {
        await dismiss(page);
        p = await player(page);
        if (p.moves > 0) {
          await scrubTo(page, p.moves);
          await waitPlayer(page, (q) => q.move === q.moves, 'to the end of the step');
        }
        if (await page.isVisible('[data-name="FinishCard"]')) break;
        if (!(await page.isEnabled(button('Next_Step')))) break;
        await page.locator(button('Next_Step')).tap();
        await waitPlayer(page, (q) => q.step === p.step + 1, 'the next step');
      }
      await page.waitForSelector('[data-name="FinishCard"]', { state: 'visible' });
      assert.equal((await textOf(page, 'txt_Solved')).trim(), 'Solved!');
      assert.match(await textOf(page, 'txt_SolvedSummary'), /^\d+ moves in \d+:\d\d$/);
      await page.waitForFunction(() => window.cubeApp.facelets() !== null);
      assert.ok(solvedFaces(await facelets(page)), `solved: ${await facelets(page)}`);
      await page.screenshot({ path: path.join(ARTIFACTS, 'player-finish.png') });

      // The card closes by its button, by Escape and by back: the last step
      // stays with the solved cube, and Next shows the card again.
      const finished = await facelets(page);
      for (const [way, close] of [
        ['its button', () => page.locator(button('btn_CloseFinish')).tap()],
        ['Escape', () => page.keyboard.press('Escape')],
        ['back', () => page.goBack()],
      ]) {
        await close();
        await page.waitForSelector('[data-name="FinishCard"]', { state: 'hidden', timeout: 5000 }).catch(() => assert.fail(`${way} does not close the finish card`));
        assert.equal(await page.evaluate(() => window.cubeApp.scene()), SOLUTION, `${way} keeps the solution screen`);
        assert.equal(await facelets(page), finished, `the solved cube stays after ${way}`);
        assert.ok(await page.isEnabled(button('Next_Step')), `Next is on after ${way}`);
        await page.locator(button('Next_Step')).tap();
        await page.waitForSelector('[data-name="FinishCard"]', { state: 'visible' });
      }

      // Solve another cube: the capture screen, empty.
      await page.locator(button('btn_SolveAnother')).tap();
      await waitScene(page, CAPTURE, 10000);
      await page.waitForFunction(() => /^X{4}GX{4}X{4}OX{4}X{4}BX{4}X{4}RX{4}X{4}YX{4}X{4}WX{4}$/.test(window.cubeApp.facelets() || ''));
      assert.deepEqual(errors, []);
    });
  });
});
