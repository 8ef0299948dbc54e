// The 3D views in Chromium without WebGL2 and when the WebGL context is
// lost: without WebGL2 every 3D view says so in the user's language and the
// cube is still entered by a typed scramble and solved, the steps' pictures
// and the list shown; a context that the browser loses and gives back draws
// the cube again as it was.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ARTIFACTS, BASE_URL, PHONE, openApp, openContext, packText, waitScene, watchErrors, withPage } from './lib.mjs';
import { decodePng, drawnBox } from './layout_probe.mjs';
import { LINKED } from './layout_check.mjs';

const button = (name) => `#ui button[data-name="${name}"]:not([data-hidden])`;
const shown = (name) => `#ui [data-name="${name}"]:not([data-hidden])`;

// The messages the shown 3D views give (one per view in sight).
const no3DNotes = (page) =>
  page.$$eval('#ui .viewport3d > .no-3d', (notes) => notes.filter((n) => !n.closest('[data-hidden]') && n.getClientRects().length).map((n) => n.textContent));

// The box of the cube drawn on the 3D canvas (CSS px), from its pixels.
async function drawnCube(page) {
  const c = await page.evaluate(() => {
    const r = document.getElementById('scene3d').getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  });
  await page.evaluate(() => (document.getElementById('ui').style.visibility = 'hidden'));
  const png = await page.screenshot({ clip: c });
  await page.evaluate(() => (document.getElementById('ui').style.visibility = ''));
  return { png, box: drawnBox(png) };
}

describe('3D views without WebGL2 and after a lost context', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('without WebGL2 the 3D views say so in Russian, and a typed scramble is solved', async () => {
    const page = await ctx.newPage();
    try {
      await withPage(ctx, 'no-webgl2', async () => {
        const errors = watchErrors(page);
        await page.addInitScript(() => {
          const getContext = HTMLCanvasElement.prototype.getContext;
          HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
            return kind === 'webgl2' ? null : getContext.call(this, kind, ...rest);
          };
          if (!sessionStorage.getItem('seeded')) {
            sessionStorage.setItem('seeded', '1');
            localStorage.clear();
            localStorage.setItem('cubetutor.CurrentLanguage', 's:Russian');
            localStorage.setItem('cubetutor.CaptureCubeTutored', 'i:1');
            localStorage.setItem('cubetutor.SolutionTutored', 'i:1');
          }
        });
        await openApp(page, BASE_URL);
        await page.locator(button('btn_CaptureCube')).tap();
        await waitScene(page, 'GetCubeV2');
        if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
        const said = packText('No3D', 'Russian');
        await page.waitForFunction(() => document.querySelectorAll('#ui .viewport3d > .no-3d').length > 0);
        assert.deepEqual(await no3DNotes(page), [said]);
        fs.mkdirSync(ARTIFACTS, { recursive: true });
        await page.screenshot({ path: path.join(ARTIFACTS, 'no-webgl2-capture.png') });

        // The cube by a typed scramble, then solved.
        await page.locator(button('btn_Scramble')).tap();
        await page.locator(`${shown('ScrambleInput')} input`).fill("R U F' L D B'");
        await page.locator(button('btn_ScrambleApply')).tap();
        await page.waitForSelector(shown('ScrambleBox'), { state: 'detached' }).catch(() => {});
        await page.waitForFunction(() => !document.querySelector('#ui [data-name="ScrambleBox"]:not([data-hidden])'));
        await page.locator(button('btn_Done')).tap();
        await waitScene(page, 'solutionListWithDynamicImages', 15000);
        if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
        await page.waitForFunction(() => document.querySelectorAll('#ui .viewport3d > .no-3d').length > 0);
        assert.deepEqual(await no3DNotes(page), [said], 'the step view says it too');
        // Walk to a step with moves: its pictures show without 3D.
        for (let k = 0; k < 20 && !(await page.isVisible(shown('StepPicture0'))); k++) {
          if (await page.isVisible(shown('MessageBox'))) await page.locator(button('btn_CloseMessage')).tap();
          await page.locator(button('Next_Step')).tap();
          await page.waitForTimeout(100);
        }
        assert.ok(await page.isVisible(shown('StepPicture0')), 'the pictures of a step show');
        await page.screenshot({ path: path.join(ARTIFACTS, 'no-webgl2-steps.png') });
        await page.locator(button('btn_ViewList')).tap();
        await page.waitForSelector(shown('ListText'));
        assert.ok((await page.locator(shown('ListText')).innerText()).trim().length > 0);
        assert.deepEqual(errors, []);
      });
    } finally {
      await page.close();
    }
  });

  test('a lost WebGL context is restored and draws the cube again', async () => {
    await withPage(ctx, 'webgl-restored', async (page) => {
      const errors = watchErrors(page);
      await page.goto('about:blank');
      await openApp(page, `${BASE_URL}#cube=${LINKED}`);
      await waitScene(page, 'GetCubeV2');
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
      const skip = page.locator(button('btn_TutorialSkip0'));
      if (await skip.isVisible()) await skip.tap();
      await page.waitForFunction((l) => window.cubeApp.facelets() !== null, LINKED);
      await page.waitForTimeout(800); // the cube at rest
      const before = await drawnCube(page);
      assert.ok(before.box && before.box.width > 50, 'a cube is drawn');

      await page.evaluate(() => {
        window.lostContext = document.getElementById('scene3d').getContext('webgl2').getExtension('WEBGL_lose_context');
        window.lostContext.loseContext();
      });
      await page.waitForFunction(() => document.getElementById('scene3d').getContext('webgl2').isContextLost());
      await page.waitForTimeout(300);
      await page.evaluate(() => window.lostContext.restoreContext());
      await page.waitForFunction(() => !document.getElementById('scene3d').getContext('webgl2').isContextLost());
      // Drawn again, where it was and as big.
      let after = null;
      for (let k = 0; k < 40; k++) {
        await page.waitForTimeout(100);
        after = await drawnCube(page);
        if (after.box && Math.abs(after.box.width - before.box.width) <= 2) break;
      }
      assert.ok(after.box, 'nothing is drawn after the context came back');
      for (const key of ['left', 'top', 'width', 'height']) assert.ok(Math.abs(after.box[key] - before.box[key]) <= 2, `${key}: ${after.box[key]} vs ${before.box[key]}`);
      // In the same colours: few pixels differ (the selected sticker pulses).
      const a = decodePng(before.png);
      const b = decodePng(after.png);
      let differ = 0;
      for (let i = 0; i < a.data.length; i += a.channels) {
        const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]), Math.abs(a.data[i + 2] - b.data[i + 2]));
        if (d > 40) differ++;
      }
      const inBox = before.box.width * before.box.height;
      assert.ok(differ < inBox * 0.06, `${differ} of ${inBox} pixels of the cube differ`);
      assert.ok(await page.evaluate(() => window.cubeApp.log().some((l) => l.includes('WebGL context again'))));
      assert.deepEqual(errors, []);
    });
  });
});
