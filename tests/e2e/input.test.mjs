// Input reaches the engine: a mouse drag acts as one touch and turns
// the capture screen's cube; arrow keys turn the tour's cube; keys arrive
// by the engine's codes; the sound is ready before the first tap.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { DESKTOP, PHONE, hasMenu, openApp, openContext, press, waitScene, watchErrors, withPage } from './lib.mjs';

const NO_MENU = 'the MainMenu scene is not registered in this build yet';
const placeholder = (page) => page.evaluate(() => document.getElementById('ui').hasAttribute('data-scene-placeholder'));

async function openScreen(page, t, button, name) {
  await openApp(page);
  if (!(await hasMenu(page))) return t.skip(NO_MENU);
  await press(page, DESKTOP, `#ui button[data-name="${button}"]`);
  await waitScene(page, name);
  if (await placeholder(page)) return t.skip(`the ${name} scene is not registered in this build yet`);
  if (await page.isVisible('#ad-interstitial')) await press(page, DESKTOP, '#ad-interstitial-close');
  return true;
}

// Screen centre (and width) of the front face's centre sticker.
async function centreOfFront4(page) {
  const r = await page.evaluate(() => window.cubeApp.rect('Front 4'));
  return { x: r.x + r.width / 2, y: r.y + r.height / 2, width: r.width };
}

// Waits until that sticker's centre has moved more than 30 px (or left the view).
function waitCentreMoved(page, before) {
  return page.waitForFunction(
    (b) => {
      const q = window.cubeApp.rect('Front 4');
      return !q || Math.hypot(q.x + q.width / 2 - b.x, q.y + q.height / 2 - b.y) > 30;
    },
    before,
    { timeout: 4000, polling: 100 },
  );
}

test('a mouse drag turns the cube on the capture screen', async (t) => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'input-mouse-drag', async (page) => {
      const errors = watchErrors(page);
      if ((await openScreen(page, t, 'btn_CaptureCube', 'GetCubeV2')) !== true) return;
      // A first visit opens the tutorial: skip it.
      const skip = page.locator('#ui button:visible', { hasText: /skip/i }).first();
      if (await skip.count()) await skip.click();
      await page.waitForFunction(() => window.cubeApp.rect('Front 4') !== null);
      const before = await centreOfFront4(page);
      // Drag upwards beside the cube.
      await page.mouse.move(before.x + before.width * 2.2, before.y + 90);
      await page.mouse.down();
      await page.mouse.move(before.x + before.width * 2.2, before.y - 110, { steps: 10 });
      await page.mouse.up();
      await waitCentreMoved(page, before);
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

test('arrow keys turn the cube of the tour', async (t) => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'input-keys', async (page) => {
      const errors = watchErrors(page);
      if ((await openScreen(page, t, 'btn_KnowYourCube', 'KnowYourCube')) !== true) return;
      // The tour's cube spins about the vertical by itself, which never
      // changes the face on top: only the keys do. (Top is the fifth face of
      // the read-back; the first page colours the edges, so letter 4*9+1,
      // an edge of the face on top, tells its colour.)
      const topCentre = () => page.evaluate(() => {
        const f = window.cubeApp.facelets();
        return f ? f[37] : null;
      });
      const waitTop = (letter) =>
        page.waitForFunction((l) => {
          const f = window.cubeApp.facelets();
          return f && f[37] === l;
        }, letter, { timeout: 6000, polling: 100 });
      await waitTop('Y');
      await page.waitForTimeout(1500);
      assert.equal(await topCentre(), 'Y', 'the spin alone keeps yellow on top');
      // Up arrow: the back face (blue) tips up; down arrow twice: green.
      await page.keyboard.press('ArrowUp');
      await waitTop('B');
      await page.keyboard.press('ArrowDown');
      await waitTop('Y');
      await page.keyboard.press('ArrowDown');
      await waitTop('G');
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

test('keys reach the engine by the engine\'s own codes', async () => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'input-key-codes', async (page) => {
      await openApp(page);
      await page.evaluate(() => document.activeElement && document.activeElement.blur());
      // Each browser key with the engine key it stands for; null: the engine has none.
      const cases = [
        ['Backspace', 'Backspace'],
        ['a', 'A'],
        ['Shift+Z', 'Z'],
        ['m', 'M'],
        ['ArrowUp', 'UpArrow'],
        ['ArrowDown', 'DownArrow'],
        ['ArrowRight', 'RightArrow'],
        ['Space', 'Space'],
        ['Digit1', null],
        ['F2', null],
      ];
      const expected = cases.map(([, name]) => name).filter((name) => name !== null);
      for (const [key] of cases) await page.keyboard.press(key);
      await page.waitForFunction((n) => window.cubeApp.keys().length >= n, expected.length, { polling: 50 });
      await page.waitForTimeout(200);
      assert.deepStrictEqual(await page.evaluate(() => window.cubeApp.keys()), expected);
    });
  } finally {
    await ctx.close();
  }
});

test('the sound is made ready before the first tap, not inside it', async (t) => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'input-audio', async (page) => {
      // Records each audio context made and whether an event was being handled.
      await page.addInitScript(() => {
        const Real = window.AudioContext;
        window.__audioContexts = [];
        window.AudioContext = class extends Real {
          constructor(...args) {
            super(...args);
            window.__audioContexts.push({ inEvent: !!window.event && window.event.type });
          }
        };
      });
      await openApp(page);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      await page.waitForFunction(() => window.__audioContexts.length > 0, null, { timeout: 3000 });
      await press(page, PHONE, '#ui button[data-name="btn_Algorithm"]');
      await waitScene(page, 'Algorithms');
      await page.waitForFunction(() => window.cubeApp.sounds().includes('click'));
      assert.deepStrictEqual(await page.evaluate(() => window.__audioContexts), [{ inEvent: false }]);
    });
  } finally {
    await ctx.close();
  }
});
