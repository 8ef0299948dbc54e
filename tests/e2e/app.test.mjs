// The real app in Chromium: start, language, menu navigation, the back
// button, adverts and quitting, on a phone and on a desktop.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import {
  BASE_URL,
  DESKTOP,
  PHONE,
  ROOT,
  hasMenu,
  openApp,
  openContext,
  press,
  scene,
  serveVariant,
  waitScene,
  watchErrors,
  withPage,
} from './lib.mjs';

const MENU_BUTTONS = [
  { label: 'txt_CaptureCube', scene: 'GetCubeV2' },
  { label: 'txt_KnowYourCube', scene: 'KnowYourCube' },
  { label: 'txt_Algorithm', scene: 'Algorithms' },
];
const NO_MENU = 'the MainMenu scene is not registered in this build yet';

// The button that carries a label text (or is named so itself).
const buttonOf = (label) => `#ui button:has([data-name="${label}"]), #ui button[data-name="${label}"]`;

const visibleButtons = (page) =>
  page.evaluate(() =>
    [...document.querySelectorAll('#ui button')]
      .filter((b) => !b.closest('[data-hidden]') && b.getClientRects().length > 0)
      .map((b) => {
        const r = b.getBoundingClientRect();
        return { name: b.dataset.name, text: b.textContent.trim(), x: r.x, y: r.y, width: r.width, height: r.height };
      }),
  );

// Something to look at: visible text or a picture in the UI, or drawn 3D.
async function screenIsNotBlank(page) {
  return page.evaluate(() => {
    const ui = document.getElementById('ui');
    for (const el of ui.querySelectorAll('.ui-text-body, .ui-image')) {
      if (el.closest('[data-hidden]') || el.getClientRects().length === 0) continue;
      if (el.classList.contains('ui-image') ? el.dataset.texture : el.textContent.trim()) return true;
    }
    return false;
  });
}

const countLog = (page, line) => page.evaluate((l) => window.cubeApp.log().filter((x) => x === l).length, line);

for (const [deviceName, device] of [
  ['phone', PHONE],
  ['desktop', DESKTOP],
]) {
  describe(`on a ${deviceName}`, () => {
    let ctx;
    before(async () => {
      ctx = await openContext(device);
    });
    after(async () => {
      await ctx.close();
    });

    test('starts at the main menu with no console errors', async () => {
      await withPage(ctx, `${deviceName}-start`, async (page) => {
        const errors = watchErrors(page);
        await openApp(page);
        assert.equal(await scene(page), 'MainMenu');
        assert.ok(await screenIsNotBlank(page), 'the first screen shows nothing');
        // Every control is big enough to hit with a thumb.
        for (const b of await visibleButtons(page)) {
          assert.ok(b.height >= 48 && b.width >= 48, `button ${b.name} is ${b.width}x${b.height}`);
        }
        await page.waitForTimeout(300);
        assert.deepStrictEqual(errors, []);
      });
    });

    test('each menu button plays the click and opens its screen', async (t) => {
      await withPage(ctx, `${deviceName}-menu`, async (page) => {
        const errors = watchErrors(page);
        await openApp(page);
        if (!(await hasMenu(page))) return t.skip(NO_MENU);
        for (const b of MENU_BUTTONS) {
          await waitScene(page, 'MainMenu');
          const clicks = (await page.evaluate(() => window.cubeApp.sounds())).filter((s) => s === 'click').length;
          await press(page, device, buttonOf(b.label));
          await waitScene(page, b.scene);
          const after = (await page.evaluate(() => window.cubeApp.sounds())).filter((s) => s === 'click').length;
          assert.ok(after > clicks, `${b.label} played no click`);
          await page.waitForTimeout(200);
          assert.ok(await screenIsNotBlank(page), `${b.scene} is blank`);
          // The advert may have come up on the way: close it first.
          if (await page.isVisible('#ad-interstitial')) await press(page, device, '#ad-interstitial-close');
          // Back keeps the capture screen while its first-use tutorial shows:
          // skip it, and wait until the app has closed it (the press is taken
          // on the app's next frame, the back at once).
          if (await page.isVisible(buttonOf('txt_TutorialSkip'))) {
            await press(page, device, buttonOf('txt_TutorialSkip'));
            await page.waitForSelector(buttonOf('txt_TutorialSkip'), { state: 'hidden' });
          }
          await page.evaluate(() => history.back());
          await waitScene(page, 'MainMenu');
        }
        assert.deepStrictEqual(errors, []);
      });
    });
  });
}

describe('on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('the chosen language survives a reload', async (t) => {
    await withPage(ctx, 'language', async (page) => {
      await openApp(page);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      const label = () => page.locator('[data-name="txt_CaptureCube"]').first().textContent();
      const stored = () => page.evaluate(() => localStorage.getItem('cubetutor.CurrentLanguage'));
      assert.equal(await stored(), 's:English');
      const before = await label();
      const shown = new Set((await visibleButtons(page)).map((b) => b.name));
      const langButton = (await visibleButtons(page)).find((b) => /lang/i.test(b.name));
      assert.ok(langButton, 'the menu has no language button');
      await press(page, PHONE, `#ui button[data-name="${langButton.name}"]`);
      await page.waitForTimeout(150);
      const choices = (await visibleButtons(page)).filter((b) => !shown.has(b.name) && !/english/i.test(`${b.name} ${b.text}`));
      assert.ok(choices.length > 0, 'the language dialog offers no other language');
      await press(page, PHONE, `#ui button[data-name="${choices[choices.length - 1].name}"]`);
      await page.waitForFunction((b) => document.querySelector('[data-name="txt_CaptureCube"]').textContent !== b, before);
      const chosenText = await label();
      const chosen = await stored();
      assert.notEqual(chosen, 's:English');

      await page.reload();
      await openApp(page, page.url());
      await waitScene(page, 'MainMenu');
      await page.waitForFunction((b) => document.querySelector('[data-name="txt_CaptureCube"]').textContent === b, chosenText);
      assert.equal(await stored(), chosen);
    });
  });

  test('the back button returns to the menu, closes the menu\'s dialog first, and leaves only from the menu', async (t) => {
    await withPage(ctx, 'back-button', async (page) => {
      await page.goto('about:blank');
      await openApp(page);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      const dialog = '[data-name="LanguageDialougeBox"]';
      // The language dialog, opened and closed by its own button, leaves no
      // back of its own behind; opened and closed by back, the app stays.
      for (const closeBy of ['button', 'back']) {
        await press(page, PHONE, '#ui button[data-name="btn_Language"]');
        await page.waitForSelector(dialog, { state: 'visible' });
        if (closeBy === 'button') await press(page, PHONE, '#ui button[data-name="btn_CloseLanguage"]');
        else await page.evaluate(() => history.back());
        await page.waitForSelector(dialog, { state: 'hidden' });
        await page.waitForTimeout(300);
        assert.notEqual(page.url(), 'about:blank');
        await waitScene(page, 'MainMenu');
      }
      await press(page, PHONE, buttonOf('txt_Algorithm'));
      await waitScene(page, 'Algorithms');
      if (await page.isVisible('#ad-interstitial')) await press(page, PHONE, '#ad-interstitial-close');
      await page.evaluate(() => history.back());
      await waitScene(page, 'MainMenu');
      // Once more from the menu: the app is left.
      await page.evaluate(() => setTimeout(() => history.back(), 0));
      await page.waitForURL('about:blank', { timeout: 5000 });
    });
  });

  test('the full-screen advert appears only once loaded, never covers the banner strip, and closes', async (t) => {
    const readAsset = (name) => JSON.parse(fs.readFileSync(path.join(ROOT, 'assets', name), 'utf8'));
    if (readAsset('ads.json').enabled === false) return t.skip('adverts are turned off in assets/ads.json');
    const settings = readAsset('house_ads.json');
    await withPage(ctx, 'adverts', async (page) => {
      await openApp(page);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      const loaded = 'HandleAdLoaded event received';
      // The banner's strip is there from the start (nothing jumps when the
      // advert arrives); the advert fills it after the load delay.
      const strip = await page.locator('#ad-banner').boundingBox();
      assert.ok(strip && strip.height >= 48, 'no strip is kept for the banner');
      await page.waitForSelector('#ad-banner .ad-cta', { state: 'visible', timeout: settings.loadDelayMs + 5000 });
      const banner = await page.locator('#ad-banner').boundingBox();
      assert.deepStrictEqual(banner, strip);
      for (const b of await visibleButtons(page)) {
        assert.ok(b.y + b.height <= banner.y + 0.5, `button ${b.name} reaches under the banner`);
      }
      assert.equal(await countLog(page, loaded), 1);

      // The first request only starts loading: nothing is shown.
      await press(page, PHONE, buttonOf('txt_KnowYourCube'));
      await waitScene(page, 'KnowYourCube');
      assert.equal(await page.isVisible('#ad-interstitial'), false);
      await page.evaluate(() => history.back());
      await waitScene(page, 'MainMenu');
      await page.waitForFunction((l) => window.cubeApp.log().filter((x) => x === l).length >= 2, loaded, {
        timeout: settings.loadDelayMs + 5000,
      });

      // Loaded now: the next request shows it, with a visible close control.
      await press(page, PHONE, buttonOf('txt_KnowYourCube'));
      await page.waitForSelector('#ad-interstitial', { state: 'visible', timeout: 3000 });
      const close = await page.locator('#ad-interstitial-close').boundingBox();
      assert.ok(close.width >= 44 && close.height >= 44);
      await page.waitForFunction(() => window.cubeApp.log().includes('HandleAdOpened event received'));
      await press(page, PHONE, '#ad-interstitial-close');
      await page.waitForSelector('#ad-interstitial', { state: 'hidden' });
      await page.waitForFunction(() => window.cubeApp.log().includes('HandleAdClosed event received'));
    });
  });
});

test('adverts turned off in ads.json show nothing', async (t) => {
  const server = await serveVariant((assets) => {
    const file = path.join(assets, 'ads.json');
    const settings = JSON.parse(fs.readFileSync(file, 'utf8'));
    fs.writeFileSync(file, JSON.stringify({ ...settings, enabled: false }));
    const house = path.join(assets, 'house_ads.json');
    fs.writeFileSync(house, JSON.stringify({ ...JSON.parse(fs.readFileSync(house, 'utf8')), loadDelayMs: 100 }));
  });
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'adverts-off', async (page) => {
      await openApp(page, server.url);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      await page.waitForTimeout(400);
      await press(page, PHONE, buttonOf('txt_Algorithm'));
      await waitScene(page, 'Algorithms');
      await page.evaluate(() => history.back());
      await waitScene(page, 'MainMenu');
      await page.waitForTimeout(400);
      await press(page, PHONE, buttonOf('txt_Algorithm'));
      await waitScene(page, 'Algorithms');
      await page.waitForTimeout(200);
      assert.equal(await page.isVisible('#ad-banner'), false);
      assert.equal(await page.isVisible('#ad-interstitial'), false);
      const adLines = await page.evaluate(() => window.cubeApp.log().filter((l) => l.startsWith('HandleAd')));
      assert.deepStrictEqual(adLines, []);
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});

test('texts from the language pack are shown as text, never as markup', async (t) => {
  // The menu label holds HTML and a colour word; only the colour becomes markup.
  const hostile = 'Solve Red <img src=x onerror="window.__injected=1"><b>bold</b>&amp;';
  const server = await serveVariant((assets) => {
    const file = path.join(assets, 'LanguagePackAll.xml');
    const xmlText = fs.readFileSync(file, 'utf8');
    const escaped = hostile.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
    fs.writeFileSync(file, xmlText.replace('<Text name="DrawCube" value="Solve my cube"/>', `<Text name="DrawCube" value="${escaped}"/>`));
  });
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'pack-text', async (page) => {
      await openApp(page, server.url);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      const label = page.locator('[data-name="txt_CaptureCube"]').first();
      await page.waitForFunction(() => document.querySelector('[data-name="txt_CaptureCube"]').textContent.includes('Solve'));
      assert.equal(await label.textContent(), hostile);
      assert.equal(await label.locator('img, b').count(), 0);
      assert.equal(await label.locator('span.rt-red').textContent(), 'Red');
      assert.equal(await page.evaluate(() => window.__injected), undefined);
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});

test('a malformed language pack shows a message with a way on', async (t) => {
  const server = await serveVariant((assets) => {
    const file = path.join(assets, 'LanguagePackAll.xml');
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace('</LanguagePack>', '<Broken></LanguagePack>'));
  });
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'broken-pack', async (page) => {
      const errors = watchErrors(page);
      await openApp(page, server.url);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      // A readable message in English over the menu, never blank buttons.
      await page.waitForSelector('[data-name="LanguageFailure"]:not([data-hidden])');
      assert.match(await page.locator('[data-name="txt_LanguageFailure"]').innerText(), /could not be loaded/);
      // Try again starts the app anew: the page loads again (still broken
      // here, so the message comes back).
      await Promise.all([page.waitForEvent('load'), press(page, PHONE, buttonOf('txt_TryAgain'))]);
      await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'MainMenu', null, { timeout: 20000 });
      await page.waitForSelector('[data-name="LanguageFailure"]:not([data-hidden])');
      assert.deepStrictEqual(errors, []);
      // The error was handled where it belongs, not by the frame loop.
      const failed = await page.evaluate(() => window.cubeApp.log().filter((l) => l.startsWith('Frame failed')));
      assert.deepStrictEqual(failed, []);
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});


test('3D objects report their screen rectangle through the camera', async () => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'rect-3d', async (page) => {
      await page.goto(`${BASE_URL}?render-check`);
      await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'WebRenderCheck');
      const r = await page.evaluate(() => ({ body: window.cubeApp.rect('Body'), none: window.cubeApp.rect('No such object') }));
      assert.equal(r.none, null);
      assert.ok(r.body.width > 50 && r.body.height > 50, JSON.stringify(r.body));
      // Centred on the screen, inside it.
      assert.ok(Math.abs(r.body.x + r.body.width / 2 - 195) < 20, JSON.stringify(r.body));
      assert.ok(r.body.x >= 0 && r.body.x + r.body.width <= 390);
    });
  } finally {
    await ctx.close();
  }
});

test('quitting from the menu leaves a goodbye page', async (t) => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'quit', async (page) => {
      await openApp(page, BASE_URL);
      if (!(await hasMenu(page))) return t.skip(NO_MENU);
      const exit = (await visibleButtons(page)).find((b) => /exit|quit/i.test(b.name));
      if (!exit) return t.skip('the menu has no exit button');
      await press(page, DESKTOP, `#ui button[data-name="${exit.name}"]`);
      await page.waitForSelector('#goodbye', { state: 'visible' });
      assert.equal(await page.isVisible('#app'), false);
    });
  } finally {
    await ctx.close();
  }
});
