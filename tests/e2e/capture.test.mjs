// The capture screen in Chromium on a phone: a cube is entered only by
// tapping stickers and colour buttons and by swiping on the 3D view, then
// solved, refused as impossible, or explained as unsolvable.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { BUTTONS, enterCube, openCapture as open, scrambled, solved, swipe, tapButton, tapSticker, waitSettled } from './capture_input.mjs';
import { ARTIFACTS, PHONE, openContext, packText, scene, waitScene, watchErrors, withPage } from './lib.mjs';

// Opens the capture screen, or skips the test when the build has none.
async function openCapture(page, t) {
  const missing = await open(page);
  if (missing) t.skip(missing);
  return !missing;
}

const messageText = (page) => page.locator('[data-name="txt_Message"]').textContent();

describe('capture screen on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('a scrambled cube entered by taps and swipes is solved', async (t) => {
    await withPage(ctx, 'capture-solve', async (page) => {
      const errors = watchErrors(page);
      if (!(await openCapture(page, t))) return;
      const grid = scrambled("R U F' D L' B R' U' F F L D' B' U R R D F'");

      // A wrong colour first, corrected by tapping the sticker again.
      await tapButton(page, BUTTONS[(grid[0][0] + 1) % 6]);
      await enterCube(page, grid);
      // The cube on screen reads back as entered, in the start pose.
      const letters = grid.map((face) => face.map((c) => 'RBGYOW'[c]).join('')).join('');
      assert.equal(await page.evaluate(() => window.cubeApp.facelets()), letters);
      fs.mkdirSync(ARTIFACTS, { recursive: true });
      await page.screenshot({ path: path.join(ARTIFACTS, 'capture-screen.png') });

      await tapButton(page, 'btn_Done');
      await waitScene(page, 'solutionListWithDynamicImages', 10000);
      const log = await page.evaluate(() => window.cubeApp.log());
      assert.ok(log.includes('Valid'), 'the colours were not accepted');
      assert.ok(!log.includes('Invalid'));
      assert.deepStrictEqual(errors, []);
    });
  });

  test('a swipe that rests 150 ms first still turns the cube, which follows the finger', async (t) => {
    await withPage(ctx, 'capture-swipe-rest', async (page) => {
      const errors = watchErrors(page);
      if (!(await openCapture(page, t))) return;
      await waitSettled(page, 'Front 0');
      const centre = async () => {
        const r = await page.evaluate(() => window.cubeApp.rect('Front 4'));
        return r && { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      };
      const start = await centre();
      const from = { x: page.viewportSize().width / 2 + 100, y: 190 };
      const at = (dx) => [{ x: from.x + dx, y: from.y, id: 1 }];
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
      await page.waitForTimeout(150); // the finger rests
      // A little way left: the cube turns part of the way with the finger,
      // and nothing is turned yet.
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(-10) });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(-25) });
      await page.waitForFunction(
        (s) => {
          const r = window.cubeApp.rect('Front 4');
          return !r || Math.hypot(r.x + r.width / 2 - s.x, r.y + r.height / 2 - s.y) > 8;
        },
        start,
        { timeout: 3000, polling: 50 },
      );
      for (const dx of [-80, -140, -200]) {
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(dx) });
      }
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await cdp.detach();
      // The Right face (its centre Orange) comes to the front.
      await waitSettled(page, 'Front 4');
      const letters = await page.evaluate(() => window.cubeApp.facelets());
      assert.equal(letters[4], 'O', letters);
      // And a plain swipe right turns it back upright (the draft keeps the
      // pose for the next visit).
      const back = await page.context().newCDPSession(page);
      await swipe(page, back, 'right');
      await back.detach();
      await waitSettled(page, 'Front 4');
      assert.equal((await page.evaluate(() => window.cubeApp.facelets()))[4], 'G');
      assert.deepStrictEqual(errors, []);
    });
  });

  test('a twisted corner is explained, a duplicated edge refused', async (t) => {
    await withPage(ctx, 'capture-unsolvable', async (page) => {
      if (!(await openCapture(page, t))) return;
      // The solved cube with the corner at Top 8 / Right 0 / Front 2 turned a
      // third of a turn.
      const grid = solved();
      [grid[4][8], grid[1][0], grid[0][2]] = [grid[0][2], grid[4][8], grid[1][0]];
      await enterCube(page, grid);
      await tapButton(page, 'btn_Done');
      await page.waitForSelector('[data-name="MessageBox"]:not([data-hidden])');
      const text = await messageText(page);
      assert.ok(text.includes(packText('NotSolvable')), text);
      assert.ok(text.includes(packText('NotSolvableCornerTwist')), text);
      assert.ok(!text.includes(packText('NotSolvableEdgeFlip')), text);
      assert.equal(await scene(page), 'GetCubeV2');
      await tapButton(page, 'btn_CloseMessage');
      await page.waitForSelector('[data-name="MessageBox"]', { state: 'hidden' });

      // Corrected corner, but the Top-Front edge now shows Yellow-Orange a
      // second time (Front 1 orange, Right 3 green: counts stay nine).
      for (const [sticker, colour] of [
        ['Top 8', 3],
        ['Right 0', 4],
        ['Front 2', 2],
        ['Front 1', 4],
        ['Right 3', 2],
      ]) {
        await tapSticker(page, sticker);
        await tapButton(page, BUTTONS[colour]);
      }
      const sounds = (await page.evaluate(() => window.cubeApp.sounds())).length;
      await tapButton(page, 'btn_Done');
      await page.waitForFunction(() => window.cubeApp.log().includes('Invalid'));
      await page.waitForSelector('[data-name="MessageBox"]:not([data-hidden])');
      // What is wrong: the pieces no cube has, which are outlined.
      const refused = (await messageText(page)).trim();
      assert.ok(refused.startsWith(packText('Invalid')), refused);
      assert.ok(refused.includes(packText('ImpossiblePieces')), refused);
      const after = await page.evaluate(() => window.cubeApp.sounds());
      assert.ok(after.slice(sounds).includes('error'), 'no error sound');
      assert.equal(await scene(page), 'GetCubeV2');
    });
  });
});
