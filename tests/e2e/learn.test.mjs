// The learning screens in a phone browser: every page of the tour and of the
// algorithm pages shows a text and a picture, in English and in Russian.
// Screenshots of every algorithm page go to tests/e2e/artifacts/.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ARTIFACTS, PHONE, chooseLanguage, hasMenu, openApp, openContext, press, waitScene, watchErrors, withPage } from './lib.mjs';

const NO_MENU = 'the MainMenu scene is not registered in this build yet';
const byName = (name) => `#ui [data-name="${name}"]`;

// The text of a shown UI object, '' when hidden or missing.
const shownText = (page, name) =>
  page.evaluate((n) => {
    const el = document.querySelector(`#ui [data-name="${n}"]`);
    if (!el || el.closest('[data-hidden]') || el.getClientRects().length === 0) return '';
    return el.textContent.trim();
  }, name);

// Presses Next and waits until the text of `name` is no longer `before`.
async function next(page, name, before) {
  await press(page, PHONE, byName('btn_Next'));
  await page.waitForFunction(
    ([n, b]) => {
      const el = document.querySelector(`#ui [data-name="${n}"]`);
      return el && !el.closest('[data-hidden]') && el.textContent.trim() !== b;
    },
    [name, before],
    { timeout: 5000 },
  );
}

async function closeAdvert(page) {
  if (await page.isVisible('#ad-interstitial')) await press(page, PHONE, '#ad-interstitial-close');
}

async function open(page, t, button, sceneName, language) {
  await openApp(page);
  if (!(await hasMenu(page))) return t.skip(NO_MENU);
  if (language !== 'English') await chooseLanguage(page, PHONE, language);
  await press(page, PHONE, byName(button));
  await waitScene(page, sceneName);
  await closeAdvert(page);
  return true;
}

// Pictures of the page that the user can see: loaded, inside the viewport
// once scrolled to, with a size.
const visiblePictures = (page, panel) =>
  page.evaluate(async (p) => {
    const root = document.querySelector(`#ui [data-name="${p}"]`);
    if (!root || root.closest('[data-hidden]')) return 0;
    // An <img> counts once it has loaded; an inline SVG picture draws at once.
    const pics = [...root.querySelectorAll('.ui-image[data-texture]')].filter((i) => !i.closest('[data-hidden]'));
    const imgs = pics.filter((i) => i.localName === 'img');
    await Promise.all(imgs.map((i) => (i.complete ? null : new Promise((r) => i.addEventListener('load', r, { once: true })))));
    return pics.filter((i) => {
      const r = i.getBoundingClientRect();
      return (i.localName !== 'img' || i.naturalWidth > 0) && r.width >= 24 && r.height >= 24;
    }).length;
  }, panel);

// The page table: which panel each algorithm page shows.
const PANEL_OF_PAGE = [0, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20];

describe('learning screens on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  for (const language of ['English', 'Russian']) {
    test(`the tour shows a text and the cube on all 19 pages (${language})`, async (t) => {
      await withPage(ctx, `tour-${language}`, async (page) => {
        const errors = watchErrors(page);
        if ((await open(page, t, 'btn_KnowYourCube', 'KnowYourCube', language)) !== true) return;
        const texts = new Set();
        let text = '';
        for (let p = 0; p <= 18; p++) {
          if (p > 0) await next(page, p < 18 ? 'instruction_text' : 'txt_Message', p < 18 ? text : '');
          text = p < 18 ? await shownText(page, 'instruction_text') : await shownText(page, 'txt_Message');
          assert.ok(text.length > 0, `page ${p} has no text`);
          texts.add(text);
          // The model is drawn in view.
          const cube = await page.evaluate(() => {
            const vw = window.innerWidth;
            const vh = window.innerHeight;
            for (const n of ['Front 4', 'Right 4', 'Back 4', 'Left 4', 'Top 4', 'Bottom 4']) {
              const r = window.cubeApp.rect(n);
              if (r && r.width > 4 && r.x >= 0 && r.y >= 0 && r.x + r.width <= vw && r.y + r.height <= vh) return true;
            }
            return false;
          });
          assert.ok(cube, `page ${p}: the cube is not in view`);
        }
        assert.equal(texts.size, 19, 'every page has its own text');
        assert.ok(await page.isVisible(byName('MessageBox')));
        fs.mkdirSync(ARTIFACTS, { recursive: true });
        await page.screenshot({ path: path.join(ARTIFACTS, `tour-${language}-18.png`) });
        await press(page, PHONE, byName('btn_OK'));
        await page.waitForSelector(byName('MessageBox'), { state: 'hidden' });
        assert.equal(await page.isVisible(byName('btn_Next')), false);
        await press(page, PHONE, byName('btn_MainMenu'));
        await waitScene(page, 'MainMenu');
        assert.deepStrictEqual(errors, []);
      });
    });

    test(`every algorithm page shows a text and its pictures (${language})`, async (t) => {
      await withPage(ctx, `algorithms-${language}`, async (page) => {
        const errors = watchErrors(page);
        if ((await open(page, t, 'btn_Algorithm', 'Algorithms', language)) !== true) return;
        fs.mkdirSync(ARTIFACTS, { recursive: true });
        assert.equal(await page.isDisabled(byName('btn_Previous')), true);
        const texts = new Set();
        let text = '';
        for (let p = 0; p <= 22; p++) {
          if (p > 0) await next(page, 'instruction_text', text);
          text = await shownText(page, 'instruction_text');
          assert.ok(text.length > 0, `page ${p} has no text`);
          texts.add(text);
          const panel = `Panel ${PANEL_OF_PAGE[p]}`;
          await page.locator(byName(panel)).scrollIntoViewIfNeeded();
          assert.ok((await visiblePictures(page, panel)) > 0, `page ${p}: no picture shows`);
          await page.locator(byName('instruction_text')).scrollIntoViewIfNeeded();
          await page.screenshot({ path: path.join(ARTIFACTS, `algorithms-${language}-${String(p).padStart(2, '0')}.png`), fullPage: true });
        }
        assert.equal(texts.size, 23, 'every page has its own text');
        assert.equal(await page.isDisabled(byName('btn_Next')), true);
        await press(page, PHONE, byName('btn_MainMenu'));
        await waitScene(page, 'MainMenu');
        assert.deepStrictEqual(errors, []);
      });
    });
  }
});
