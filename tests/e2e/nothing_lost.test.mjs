// Nothing the user did is lost on a phone: the cube being entered survives
// every way out of the capture screen, Clear can be undone, the place in a
// solution is kept across a reload, back follows the capture tutorial's
// rule, a storage that refuses costs only the saving, a double tap on a
// closing dialog stays on it, and a text too long for the app is refused.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { BUTTONS, openCapture, scrambled, startAgain, swipe, tapButton, tapSticker, waitSettled } from './capture_input.mjs';
import { BASE_URL, PHONE, ROOT, fill, openApp, openContext, packText, serveVariant, waitScene, watchErrors, withPage } from './lib.mjs';

const FIXTURE = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/e2e/solution.fixture.json'), 'utf8'));
const SOLUTION = FIXTURE.solution;
// The walk of the fixture's solution: one step a fixture step (no set of it
// is solved already).
const STEPS = FIXTURE.steps.length;
// Each step's set and its place in the set, in walk order.
const WALK = FIXTURE.steps.map((s, k, all) => [s.set, all.slice(0, k).filter((t) => t.set === s.set).length]);
const GREY_CUBE = 'XXXXGXXXXXXXXOXXXXXXXXBXXXXXXXXRXXXXXXXXYXXXXXXXXWXXXX';

const facelets = (page) => page.evaluate(() => window.cubeApp.facelets());
const storedDraft = (page) => page.evaluate(() => localStorage.getItem('cubetutor.CaptureDraft'));
const shown = (page, name) => page.isVisible(`[data-name="${name}"]:not([data-hidden])`);

// Half a cube: the front face, then (one swipe on) four stickers of the Left
// face. Ends with Left towards the user and "Left 5" selected.
async function enterHalf(page) {
  const grid = scrambled("R U F' D L' B R' U' F F L D' B' U R R D F'");
  await tapSticker(page, 'Front 0');
  for (const i of [0, 1, 2, 3, 5, 6, 7, 8]) await tapButton(page, BUTTONS[grid[0][i]]);
  const cdp = await page.context().newCDPSession(page);
  await swipe(page, cdp, 'right');
  await cdp.detach();
  await waitSettled(page, 'Left 0');
  for (const i of [0, 1, 2, 3]) await tapButton(page, BUTTONS[grid[3][i]]);
  await page.waitForFunction(() => (localStorage.getItem('cubetutor.CaptureDraft') || '').includes(';Left 5;'));
}

// From the menu to the capture screen (its tutorial seen already).
async function captureFromMenu(page) {
  await waitScene(page, 'MainMenu');
  await page.locator('[data-name="btn_CaptureCube"]').tap();
  await waitScene(page, 'GetCubeV2');
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
}

// FNV-1a (64 bits) of a text's UTF-8, as 16 hex digits: the fingerprint
// that ties a stored place to its solution.
function fingerprint(text) {
  let h = 0xcbf29ce484222325n;
  for (const b of Buffer.from(text, 'utf8')) {
    h ^= BigInt(b);
    h = (h * 0x100000001b3n) & 0xffffffffffffffffn;
  }
  return h.toString(16).padStart(16, '0');
}

// The fixture's solution stored with `place` (and the other stored values
// of `more`, null to remove one), opened by the menu's Continue.
async function continueAt(page, place, more = {}) {
  await page.goto(BASE_URL);
  await page.evaluate(
    ([text, p, m]) => {
      localStorage.setItem('cubetutor.Solution', `s:${text}`);
      localStorage.setItem('cubetutor.SolutionPlace', `s:${p}`);
      localStorage.setItem('cubetutor.SolutionTutored', 'i:1');
      for (const [key, value] of Object.entries(m)) {
        if (value === null) localStorage.removeItem(`cubetutor.${key}`);
        else localStorage.setItem(`cubetutor.${key}`, value);
      }
    },
    [SOLUTION, place, more],
  );
  await openApp(page);
  await page.locator('[data-name="btn_Continue"]').tap();
  await waitScene(page, 'solutionListWithDynamicImages');
}

describe('nothing lost on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('every way out of the capture screen comes back to the same colours and selection', async () => {
    let page = ctx.pages()[0] || (await ctx.newPage());
    const errors = watchErrors(page);
    assert.equal(await openCapture(page), '');
    await enterHalf(page);
    const before = await facelets(page);
    assert.notEqual(before, GREY_CUBE);

    const ways = [
      ['the banner advert', async () => {
        await page.locator('#ad-banner .ad-cta').tap();
        await page.waitForFunction(() => !['GetCubeV2', 'MainMenu'].includes(window.cubeApp.scene()));
        await page.locator('[data-name="btn_MainMenu"]').tap();
      }],
      ['the back gesture', () => page.evaluate(() => history.back())],
      ['the menu button', () => page.locator('[data-name="btn_MainMenu"]').tap()],
      ['a reload', async () => {
        await page.reload();
        await openApp(page);
      }],
      ['closing and opening the page again', async () => {
        await page.close();
        page = await ctx.newPage();
        watchErrors(page);
        await openApp(page);
      }],
    ];
    for (const [name, leave] of ways) {
      await waitScene(page, 'GetCubeV2');
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
      await leave();
      await captureFromMenu(page);
      await page.waitForFunction((b) => window.cubeApp.facelets() === b, before, { timeout: 5000 }).catch(() => {});
      assert.equal(await facelets(page), before, `the colours after ${name}`);
      assert.match(await storedDraft(page), /;Left 5;Top;Left$/, `the selection and pose after ${name}`);
    }
    // The selection is live: the next colour lands on "Left 5" (position 5
    // of the face towards the user).
    await tapButton(page, 'btn_White');
    await page.waitForFunction(() => (window.cubeApp.facelets() || '')[5] === 'W');
    assert.deepStrictEqual(errors, []);
  });

  test('Clear asks first, and Undo brings every sticker back', async () => {
    await withPage(ctx, 'nothing-lost-clear', async (page) => {
      assert.equal(await openCapture(page), '');
      // From an empty cube (the test before left one entered).
      await startAgain(page);
      await page.waitForFunction((g) => window.cubeApp.facelets() === g, GREY_CUBE);
      await enterHalf(page);
      const before = await facelets(page);
      await tapButton(page, 'btn_Clear');
      await page.waitForSelector('[data-name="ConfirmBox"]:not([data-hidden])');
      await page.locator('[data-name="btn_ConfirmYes"]').tap();
      // Every sticker grey but the centres, in the pose the cube is held.
      const grey = before.replace(/./g, (c, i) => (i % 9 === 4 ? c : 'X'));
      await page.waitForFunction((g) => window.cubeApp.facelets() === g, grey);
      await page.locator('[data-name="btn_Undo"]').tap();
      await page.waitForFunction((b) => window.cubeApp.facelets() === b, before);
    });
  });

  test('the back gesture keeps the capture screen while its tutorial shows', async () => {
    const fresh = await openContext(PHONE);
    try {
      await withPage(fresh, 'nothing-lost-tutorial-back', async (page) => {
        await openApp(page);
        await page.locator('[data-name="btn_CaptureCube"]').tap();
        await waitScene(page, 'GetCubeV2');
        await page.waitForSelector('[data-name="Tutorial"]:not([data-hidden])');
        await page.evaluate(() => history.back());
        await page.waitForTimeout(600);
        assert.equal(await page.evaluate(() => window.cubeApp.scene()), 'GetCubeV2');
        assert.ok(await shown(page, 'TutorialPage0'));
        assert.equal(await page.evaluate(() => localStorage.getItem('cubetutor.CaptureCubeTutored')), null);
        // Once it is closed, back leaves for the menu.
        await page.locator('[data-name="btn_TutorialSkip0"]').tap();
        await page.waitForSelector('[data-name="Tutorial"]', { state: 'hidden' });
        await page.evaluate(() => history.back());
        await waitScene(page, 'MainMenu');
      });
    } finally {
      await fresh.close();
    }
  });

  test('a solution walked to step 5 opens at step 5 after a reload', async () => {
    await withPage(ctx, 'nothing-lost-continue', async (page) => {
      await continueAt(page, `1;${fingerprint(SOLUTION)};0;0;1;${STEPS};steps;0`);
      const progress = () =>
        page.$eval('[data-name="ProgressBar"] [role="progressbar"]', (e) => e.getAttribute('aria-valuenow'));
      for (let k = 1; k < 5; k++) {
        if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
        if (await shown(page, 'MessageBox')) await page.locator('[data-name="btn_CloseMessage"]').tap();
        const was = await progress();
        await page.locator('[data-name="Next_Step"]').tap();
        await page.waitForFunction((w) => document.querySelector('[data-name="ProgressBar"] [role="progressbar"]').getAttribute('aria-valuenow') !== w, was);
      }
      const fifth = { progress: await progress(), name: await page.locator('[data-name="StepsView"] [data-name="InstructionsText"]').innerText() };

      await page.reload();
      await openApp(page);
      const label = await page.locator('[data-name="txt_Continue"]').innerText();
      assert.match(label, /^Continue: step 5 of \d+$/);
      await page.locator('[data-name="btn_Continue"]').tap();
      await waitScene(page, 'solutionListWithDynamicImages');
      await page.waitForFunction((p) => document.querySelector('[data-name="ProgressBar"] [role="progressbar"]').getAttribute('aria-valuenow') === p, fifth.progress);
      assert.equal(await page.locator('[data-name="StepsView"] [data-name="InstructionsText"]').innerText(), fifth.name);
    });
  });

  test('a stored place that is no step of the stored solution is not offered', async () => {
    await withPage(ctx, 'nothing-lost-forged-place', async (page) => {
      const store = (place) =>
        page.evaluate(
          ([text, p]) => {
            localStorage.setItem('cubetutor.Solution', `s:${text}`);
            localStorage.setItem('cubetutor.SolutionPlace', `s:${p}`);
          },
          [SOLUTION, place],
        );
      await page.goto(BASE_URL);
      const [set, step] = WALK[2];
      await store(`1;${fingerprint(SOLUTION)};${set};${step};3;${STEPS};steps;0`);
      await openApp(page);
      await waitScene(page, 'MainMenu');
      assert.equal(await page.locator('[data-name="txt_Continue"]').innerText(), `Continue: step 3 of ${STEPS}`);
      // The same fingerprint, a place forged: no Continue.
      for (const place of [
        `1;${fingerprint(SOLUTION)};${set};${step};9999;10000;steps;0`,
        `1;${fingerprint(SOLUTION)};${set};${step + 7};3;${STEPS};steps;0`,
      ]) {
        await store(place);
        await page.reload();
        await openApp(page);
        await waitScene(page, 'MainMenu');
        assert.equal(await shown(page, 'btn_Continue'), false, place);
      }
    });
  });

  test('"My cube doesn\'t match" says what to do, Undo works from the cube it gives, and Done opens where there is work', async () => {
    await withPage(ctx, 'nothing-lost-no-match', async (page) => {
      // A step of the first middle-layer edge, held from the Left.
      const k = FIXTURE.steps.findIndex((s) => s.set === 9);
      const [set, step] = WALK[k];
      await continueAt(page, `1;${fingerprint(SOLUTION)};${set};${step};${k + 1};${STEPS};steps;0`, {
        CaptureCubeTutored: 'i:1',
        CaptureDraft: null,
      });
      await page.waitForFunction((s) => window.cubeApp.player()?.set === s, set);
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
      if (await shown(page, 'MessageBox')) await page.locator('[data-name="btn_CloseMessage"]').tap();
      await page.locator('[data-name="btn_NoMatch"]:not([data-hidden])').tap();
      await waitScene(page, 'GetCubeV2');
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();

      const said = fill(packText('CorrectTheCube'), { step: k + 1, steps: STEPS });
      assert.match(said, /^Correct the stickers that differ from your cube, then press Done\./);
      assert.equal(await page.locator('[data-name="instruction_text"]').innerText(), said);
      // The cube before the step, held from the step's side.
      await page.waitForFunction((f) => (window.cubeApp.facelets() || '').slice(0, 9) === f, FIXTURE.steps[k].front);
      const prefilled = await facelets(page);
      assert.equal(await page.isEnabled('[data-name="btn_Undo"]'), true, 'the cube given is a change Undo takes back');

      // A correction of the selected sticker (the first of the face in
      // front), taken back by Undo to the cube given.
      const other = BUTTONS.find((b, c) => 'RBGYOW'[c] !== prefilled[0]);
      await tapButton(page, other);
      await page.waitForFunction((p) => ![null, p].includes(window.cubeApp.facelets()), prefilled);
      await tapButton(page, 'btn_Undo');
      await page.waitForFunction((p) => window.cubeApp.facelets() === p, prefilled);

      // Done on the cube as given: its new solution opens at the set of the
      // step, the first with moves, not at the solved sets before it.
      await tapButton(page, 'btn_Done');
      await waitScene(page, 'solutionListWithDynamicImages', 10000);
      const player = await page.waitForFunction(() => window.cubeApp.player()).then((h) => h.jsonValue());
      assert.equal(player.set, set, JSON.stringify(player));
      assert.ok(player.moves > 0, JSON.stringify(player));
    });
  });

  test('a draft changed in a second tab is asked about, never written over', async () => {
    await withPage(ctx, 'nothing-lost-two-tabs', async (page) => {
      assert.equal(await openCapture(page), '');
      await startAgain(page);
      await page.waitForFunction((g) => window.cubeApp.facelets() === g, GREY_CUBE);
      // A tap reaches the app on its next frame: the draft is read once the
      // entry is on screen (and, in the same frame, stored).
      await tapButton(page, 'btn_Red');
      await page.waitForFunction((g) => ![null, g].includes(window.cubeApp.facelets()), GREY_CUBE);
      const mine = await storedDraft(page);
      assert.notEqual(mine, null, 'the entry is stored');
      const other = await ctx.newPage();
      try {
        assert.equal(await openCapture(other), '');
        await tapButton(other, 'btn_Blue'); // the other tab goes on with the cube
        await other.waitForFunction((m) => localStorage.getItem('cubetutor.CaptureDraft') !== m, mine);
        const theirs = await storedDraft(other);
        await page.waitForSelector('[data-name="ConfirmBox"]:not([data-hidden])');
        assert.equal(await storedDraft(page), theirs, 'nothing written over it unasked');
        await page.locator('[data-name="btn_ConfirmNo"]').tap(); // keep this one
        await page.waitForFunction((m) => localStorage.getItem('cubetutor.CaptureDraft') === m, mine);
        // Now the other tab is asked; it keeps its cube, and this one takes it.
        await other.waitForSelector('[data-name="ConfirmBox"]:not([data-hidden])');
        assert.equal(await storedDraft(other), mine, 'nothing written over it unasked');
        await other.locator('[data-name="btn_ConfirmNo"]').tap();
        await page.waitForSelector('[data-name="ConfirmBox"]:not([data-hidden])');
        assert.equal(await storedDraft(page), theirs);
        await page.waitForTimeout(400); // not the second tap of a double tap
        await page.locator('[data-name="btn_ConfirmYes"]').tap();
        const theirCube = await facelets(other);
        await page.waitForFunction((c) => window.cubeApp.facelets() === c, theirCube);
        assert.equal(await storedDraft(page), theirs);
      } finally {
        await other.close();
      }
    });
  });

  test('a double tap on a language stays on the menu', async () => {
    await withPage(ctx, 'nothing-lost-double-tap', async (page) => {
      await openApp(page);
      for (const [language, name] of [['btn_Russian', 'Russian'], ['btn_English', 'English']]) {
        await page.locator('[data-name="btn_Language"]').tap();
        await page.waitForSelector('[data-name="LanguageDialougeBox"]:not([data-hidden])');
        const box = await page.locator(`[data-name="${language}"]`).boundingBox();
        const x = box.x + box.width / 2;
        const y = box.y + box.height / 2;
        await page.touchscreen.tap(x, y);
        await page.waitForTimeout(90);
        await page.touchscreen.tap(x, y);
        await page.waitForTimeout(700);
        assert.equal(await page.evaluate(() => window.cubeApp.scene()), 'MainMenu', `after a double tap on ${name}`);
        assert.equal(await page.evaluate(() => localStorage.getItem('cubetutor.CurrentLanguage')), `s:${name}`);
      }
    });
  });

  test('a 2 MB text is refused and the app goes on', async () => {
    await withPage(ctx, 'nothing-lost-long-text', async (page) => {
      const errors = watchErrors(page);
      await openApp(page);
      const result = await page.evaluate(() => window.cubeApp.xml(`<a>${'x'.repeat(2 * 1024 * 1024)}</a>`));
      assert.match(result.error, /longer than 1048576 bytes/);
      const log = await page.evaluate(() => window.cubeApp.log());
      assert.ok(log.some((l) => /^An XML text of 2097159 bytes is refused/.test(l)), log.slice(-5).join('\n'));
      // Still running, and still reading texts of ordinary size.
      assert.deepStrictEqual(await page.evaluate(() => window.cubeApp.xml('<a b="c"/>')), { name: 'a', attributes: [['b', 'c']], children: [] });
      await page.locator('[data-name="btn_KnowYourCube"]').tap();
      await waitScene(page, 'KnowYourCube');
      assert.deepStrictEqual(errors, []);
    });
  });
});

test('a banner whose advert names a 2 MB screen is refused and the app goes on', async () => {
  const server = await serveVariant((assets) => {
    const file = path.join(assets, 'house_ads.json');
    const inventory = JSON.parse(fs.readFileSync(file, 'utf8'));
    inventory.loadDelayMs = 0;
    inventory.campaigns = [{ title: 'Long', text: 'A very long screen name', action: 'Open', scene: 'S'.repeat(2 * 1024 * 1024) }];
    fs.writeFileSync(file, JSON.stringify(inventory));
  });
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'nothing-lost-long-scene', async (page) => {
      const errors = watchErrors(page);
      await openApp(page, server.url);
      await page.locator('#ad-banner .ad-cta').tap();
      await page.waitForFunction(() => window.cubeApp.log().some((l) => l.startsWith('A scene name of 2097152 bytes is refused')));
      assert.equal(await page.evaluate(() => window.cubeApp.scene()), 'MainMenu');
      await page.locator('[data-name="btn_Algorithm"]').tap();
      await waitScene(page, 'Algorithms');
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});

test('storage that refuses: the notice once, no console error, the visit kept', async () => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'nothing-lost-storage', async (page) => {
      await page.addInitScript(() => {
        Storage.prototype.setItem = () => {
          throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
        };
      });
      const errors = watchErrors(page);
      await openApp(page);
      const log = await page.evaluate(() => window.cubeApp.log());
      assert.ok(log.some((l) => l.startsWith('Preference "CurrentLanguage" could not be stored')), log.join('\n'));
      await page.waitForSelector('#notice:not([hidden])');
      assert.match(await page.locator('#notice').innerText(), /cannot be saved/);
      await page.locator('#notice').tap();
      await page.waitForSelector('#notice', { state: 'hidden' });

      // The capture screen works on; its cube outlives a visit to the menu.
      await page.locator('[data-name="btn_CaptureCube"]').tap();
      await waitScene(page, 'GetCubeV2');
      const skip = page.locator('[data-name="btn_TutorialSkip0"]');
      if (await skip.isVisible()) await skip.tap();
      await page.waitForFunction(() => !document.querySelector('[data-name="Tutorial"]:not([data-hidden])'));
      await tapSticker(page, 'Front 0');
      for (const b of ['btn_Red', 'btn_Blue', 'btn_White']) await tapButton(page, b);
      await page.waitForFunction(() => (window.cubeApp.facelets() || '').startsWith('RBW'));
      const entered = await facelets(page);
      await page.locator('[data-name="btn_MainMenu"]').tap();
      await captureFromMenu(page);
      await page.waitForFunction((e) => window.cubeApp.facelets() === e, entered);
      assert.ok(await page.locator('#notice').isHidden(), 'the notice comes once');
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

// The banner keeps at least 16 px between itself and every button of the
// screen above it, held upright or on its side; its action asks nothing.
test('the banner keeps 16 px clear of the screen\'s buttons', async () => {
  for (const [name, device] of [
    ['portrait', PHONE],
    ['landscape', { ...PHONE, viewport: { width: 844, height: 390 } }],
  ]) {
    const ctx = await openContext(device);
    try {
      await withPage(ctx, `nothing-lost-banner-${name}`, async (page) => {
        await page.goto(BASE_URL);
        await page.evaluate(
          ([text, place]) => {
            localStorage.setItem('cubetutor.CaptureCubeTutored', 'i:1');
            localStorage.setItem('cubetutor.SolutionTutored', 'i:1');
            localStorage.setItem('cubetutor.Solution', `s:${text}`);
            localStorage.setItem('cubetutor.SolutionPlace', `s:${place}`);
          },
          [SOLUTION, `1;${fingerprint(SOLUTION)};0;0;1;${STEPS};steps;0`],
        );
        await openApp(page);
        await page.waitForSelector('#ad-banner .ad-cta');
        // The smallest gap from a shown button's bottom down to the banner.
        const gap = () =>
          page.evaluate(() => {
            const top = document.getElementById('ad-banner').getBoundingClientRect().top;
            let least = Infinity;
            for (const b of document.querySelectorAll('#ui button')) {
              if (b.closest('[data-hidden]') || b.getClientRects().length === 0) continue;
              // The part of it in sight: cut by every box above it that clips.
              let bottom = b.getBoundingClientRect().bottom;
              let visibleTop = b.getBoundingClientRect().top;
              for (let e = b.parentElement; e; e = e.parentElement) {
                if (getComputedStyle(e).overflowY === 'visible') continue;
                const c = e.getBoundingClientRect();
                bottom = Math.min(bottom, c.bottom);
                visibleTop = Math.max(visibleTop, c.top);
              }
              if (bottom > visibleTop && bottom <= top) least = Math.min(least, top - bottom);
            }
            return least;
          });
        for (const [button, scene] of [
          [null, 'MainMenu'],
          ['btn_CaptureCube', 'GetCubeV2'],
          ['btn_KnowYourCube', 'KnowYourCube'],
          ['btn_Algorithm', 'Algorithms'],
          ['btn_Continue', 'solutionListWithDynamicImages'],
        ]) {
          if (button) {
            await page.locator(`[data-name="${button}"]`).tap();
            await waitScene(page, scene);
            await page.waitForTimeout(300);
            if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
          }
          assert.ok((await gap()) >= 16, `${name}, ${scene}: ${await gap()} px`);
          if (button) {
            await page.locator('[data-name="btn_MainMenu"]').tap();
            await waitScene(page, 'MainMenu');
          }
        }
      });
    } finally {
      await ctx.close();
    }
  }
});
