// The 3D canvas is sized to need: it covers the screen's 3D view, its buffer
// holds at most two device pixels per CSS pixel, and it draws only what
// changed: nothing when nothing moves, the region of the objects when only
// a colour changes.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import { BASE_URL, DESKTOP, PHONE, hasMenu, openApp, openContext, press, waitScene, withPage } from './lib.mjs';

const MAX_PIXEL_RATIO = 2;

// Frames and pixels the 3D view draws while `ms` pass.
const drawnDuring = (page, ms) =>
  page.evaluate(async (wait) => {
    const before = window.cubeApp.framesDrawn();
    await new Promise((r) => setTimeout(r, wait));
    const after = window.cubeApp.framesDrawn();
    const c = window.cubeApp.canvas();
    return { frames: after.frames - before.frames, pixels: after.pixels - before.pixels, canvasPixels: c.width * c.height };
  }, ms);

// The canvas's buffer against its CSS size, and the canvas's place against
// the screen's 3D view: it covers the view, rounded out to whole CSS pixels,
// and no more.
async function assertCoversView(page, device, when) {
  const m = await page.evaluate(() => {
    const views = [...document.querySelectorAll('[data-name="CubeView"]')].filter((e) => !e.closest('[data-hidden]'));
    const view = views[0].getBoundingClientRect();
    const c = document.getElementById('scene3d').getBoundingClientRect();
    return {
      canvas: window.cubeApp.canvas(),
      view: [view.x, view.y, view.width, view.height],
      placed: [c.x, c.y, c.width, c.height],
      visible: getComputedStyle(document.getElementById('scene3d')).visibility,
    };
  });
  const ratio = Math.min(device.deviceScaleFactor, MAX_PIXEL_RATIO);
  assert.equal(m.visible, 'visible', when);
  assert.equal(m.canvas.width, Math.round(m.canvas.cssWidth * ratio), when);
  assert.equal(m.canvas.height, Math.round(m.canvas.cssHeight * ratio), when);
  const [cx, cy, cw, ch] = m.placed;
  const [vx, vy, vw, vh] = m.view;
  const edges = [
    [cx, vx],
    [cy, vy],
    [vx + vw, cx + cw],
    [vy + vh, cy + ch],
  ];
  for (const [outer, inner] of edges) assert.ok(outer <= inner && inner - outer < 1, `${when}: canvas ${m.placed} over view ${m.view}`);
}

describe('the canvas buffer respects the pixel budget', () => {
  for (const [name, device] of [
    ['a phone at 3 device pixels per CSS pixel', PHONE],
    ['a desktop at 1', DESKTOP],
    ['a tablet at 1.5', { viewport: { width: 800, height: 1200 }, deviceScaleFactor: 1.5, hasTouch: true, isMobile: true }],
  ]) {
    test(`on ${name}, over the 3D view, also turned on its side and on the next 3D screen`, async (t) => {
      const ctx = await openContext(device);
      try {
        await withPage(ctx, `canvas-budget-${device.deviceScaleFactor}`, async (page) => {
          await openApp(page);
          if (!(await hasMenu(page))) return t.skip('no main menu in this build yet');
          await press(page, device, '#ui button[data-name="btn_CaptureCube"]');
          await waitScene(page, 'GetCubeV2');
          await page.waitForTimeout(300);
          await assertCoversView(page, device, 'capture screen');
          // The view moves and changes its size: the canvas follows.
          const { width, height } = device.viewport;
          await page.setViewportSize({ width: height, height: width });
          await page.waitForTimeout(300);
          await assertCoversView(page, device, 'capture screen turned');
          await page.setViewportSize({ width, height });
          await page.waitForTimeout(300);
          // Another screen's 3D view, reached through a screen with none.
          if (await page.isVisible('#ad-interstitial')) await press(page, device, '#ad-interstitial-close');
          for (const skip of ['btn_TutorialSkip0', 'btn_SkipTutorial'])
            if (await page.isVisible(`[data-name="${skip}"]`)) await press(page, device, `[data-name="${skip}"]`);
          await press(page, device, '#ui button[data-name="btn_MainMenu"]');
          await waitScene(page, 'MainMenu');
          await press(page, device, '#ui button[data-name="btn_KnowYourCube"]');
          await waitScene(page, 'KnowYourCube');
          await page.waitForTimeout(300);
          await assertCoversView(page, device, 'tour');
        });
      } finally {
        await ctx.close();
      }
    });
  }
});

describe('the 3D view draws only what changed', () => {
  let ctx;
  test('a still cube draws nothing, a pulsing sticker only its region, a turning cube every frame', async () => {
    ctx = await openContext(PHONE);
    try {
      await withPage(ctx, 'canvas-redraw', async (page) => {
        for (const [mode, check] of [
          ['still', (d) => assert.equal(d.frames, 0, JSON.stringify(d))],
          [
            'pulse',
            (d) => {
              assert.ok(d.frames >= 20, JSON.stringify(d));
              assert.ok(d.pixels / d.frames < d.canvasPixels * 0.05, `each pulse frame draws a small region: ${JSON.stringify(d)}`);
            },
          ],
          ['spin', (d) => assert.ok(d.frames >= 20 && d.pixels / d.frames === d.canvasPixels, JSON.stringify(d))],
        ]) {
          await page.goto(`${BASE_URL}?render-check=${mode}`);
          await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'WebRenderCheck');
          await page.waitForTimeout(500);
          check(await drawnDuring(page, 1000));
        }
      });
    } finally {
      await ctx.close();
    }
  });

  test('a still capture screen redraws only its pulsing sticker', async (t) => {
    ctx = await openContext(PHONE);
    try {
      await withPage(ctx, 'canvas-capture-still', async (page) => {
        await openApp(page);
        if (!(await hasMenu(page))) return t.skip('no main menu in this build yet');
        await press(page, PHONE, '#ui button[data-name="btn_CaptureCube"]');
        await waitScene(page, 'GetCubeV2');
        if (await page.isVisible('#ad-interstitial')) await press(page, PHONE, '#ad-interstitial-close');
        const skip = page.locator('[data-name="btn_TutorialSkip0"]');
        if (await skip.isVisible()) await skip.tap();
        // The cube eases into its start pose, then only the selection pulses.
        await page.waitForTimeout(3000);
        const d = await drawnDuring(page, 1000);
        const sticker = await page.evaluate(() => {
          const r = window.cubeApp.rect('Front 0');
          const c = window.cubeApp.canvas();
          return r.width * r.height * (c.width / c.cssWidth) ** 2;
        });
        assert.ok(d.frames > 0, 'the selected sticker pulses');
        assert.ok(d.pixels / d.frames < sticker * 2, `${JSON.stringify(d)}, sticker ${sticker} pixels`);
      });
    } finally {
      await ctx.close();
    }
  });
});
