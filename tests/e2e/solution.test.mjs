// The solution screens in Chromium on a phone: a stored solution is opened
// through a house advert that leads to the solution scene (adverts may open
// any screen of the app), the tutorial shows on first use only, every step is
// walked with its pictures in the captured cube's colours, the layer messages
// come once, and the list view shows every set, in Spanish too, with the
// first row of pictures of a set at once. Screenshots of the step
// screen, of a picture of every move and of the list land in
// tests/e2e/artifacts/.
//
// solution.fixture.json holds a scramble, the cube it gives (54 colour
// letters, Front 0-8 then Right, Back, Left, Top, Bottom), the solver's text
// for it, and per position of the plan its set and either "solved" or the
// step's side, moves, number of moves and the front blocks of its first
// picture (the cube before the step as seen from that side).
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ARTIFACTS, PHONE, ROOT, hasMenu, openApp, openContext, packText, press, serveVariant, waitScene, watchErrors } from './lib.mjs';

const SCENE = 'solutionListWithDynamicImages';
const FIXTURE = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/e2e/solution.fixture.json'), 'utf8'));
const SET_NAMES = [
  'RightWhiteEdge', 'BackWhiteEdge', 'LeftWhiteEdge', 'FrontWhiteEdge',
  'WhiteGreenOrangeCorner', 'WhiteGreenRedCorner', 'WhiteRedBlueCorner', 'WhiteBlueOrangeCorner',
  'GreenOrangeEdge', 'OrangeBlueEdge', 'BlueRedEdge', 'RedGreenEdge',
  'TopYellowPlus', 'TopYellowCorner', 'TopCorners', 'TopEdges',
];
const LIST_NAMES = [
  'Orange White Edge', 'Blue White Edge', 'Red White Edge', 'Green White Edge',
  'Green Orange White Corner', 'Green Red White Corner', 'Blue Red White Corner', 'Orange Blue White Corner',
  'Green Orange Edge', 'Orange Blue Edge', 'Blue Red Edge', 'Red Green Edge',
  'Top Yellow Plus', 'Top Yellow Corners', 'Top Corners', 'Top Edges',
];
const TOKENS = ['B', "B'", 'D', "D'", 'F', "F'", 'L', "L'", 'R', "R'", 'U', "U'"];

// A solution whose last set makes every move once and undoes it at once.
function everyMoveSolution() {
  let text = '';
  SET_NAMES.forEach((name, i) => {
    text += `${name}\n`;
    if (i < 8) text += '\n';
  });
  return text + ` ${TOKENS.join(' ')}\n`;
}

const shot = (name) => path.join(ARTIFACTS, name);
const inView = (view, name) => `[data-name="${view}"] [data-name="${name}"]`;
const button = (name) => `#ui button[data-name="${name}"]`;

// Runs body(page) on a fresh page of the context; on failure saves a
// screenshot named after the test.
async function withFreshPage(ctx, name, body) {
  const page = await ctx.newPage();
  for (const other of ctx.pages()) if (other !== page) await other.close();
  try {
    return await body(page);
  } catch (e) {
    fs.mkdirSync(ARTIFACTS, { recursive: true });
    await page.screenshot({ path: shot(`${name}.png`) }).catch(() => {});
    e.message += `\n(screenshot: tests/e2e/artifacts/${name}.png)`;
    throw e;
  }
}

// The site with adverts on and one house campaign that leads to the
// solution scene at once.
function serveSolutionAdverts() {
  return serveVariant((assets) => {
    const ads = path.join(assets, 'ads.json');
    fs.writeFileSync(ads, JSON.stringify({ ...JSON.parse(fs.readFileSync(ads, 'utf8')), enabled: true }));
    fs.writeFileSync(
      path.join(assets, 'house_ads.json'),
      JSON.stringify({
        loadDelayMs: 0,
        campaigns: [{ title: 'Your solution', text: 'Pick up where you left off.', action: 'Open', scene: SCENE }],
      }),
    );
  });
}

// Opens the app of `url` on `page` with `prefs` stored (null: removed)
// before it starts; then follows the banner to the solution scene.
async function openSolution(page, url, prefs, t) {
  await page.addInitScript((entries) => {
    if (sessionStorage.getItem('e2e-seeded')) return;
    sessionStorage.setItem('e2e-seeded', '1');
    for (const [k, v] of entries) {
      if (v === null) localStorage.removeItem(`cubetutor.${k}`);
      else localStorage.setItem(`cubetutor.${k}`, v);
    }
  }, Object.entries(prefs));
  await openApp(page, url);
  if (!(await hasMenu(page))) {
    t.skip('the MainMenu scene is not registered in this build yet');
    return null;
  }
  await page.locator('#ad-banner .ad-cta').click();
  await waitScene(page, SCENE);
  // The screen is complete in the first frame it is painted in.
  await page.waitForSelector('[data-name="StepsView"]', { state: 'attached' });
  return page;
}

// Texture paths of the 22 images of a slot ("" for an empty image).
const slotPictures = (page, view, slot) =>
  page.$$eval(`[data-name="${view}"] [data-name^="${view === 'StepsView' ? 'StepPicture' : 'ListPicture'}${slot}_"] .ui-image`, (pics) =>
    pics.map((pic) => pic.dataset.texture || ''),
  );

const shownSlots = (page, view) =>
  page.$$eval(`[data-name="${view}"] [data-name="Images_GraphicalStep"] > [data-name]`, (slots) =>
    slots.filter((s) => s.getClientRects().length > 0 && !s.closest('[data-hidden]')).length,
  );

const textOf = (page, selector) => page.locator(selector).first().innerText();

const progress = (page) =>
  page.$eval('[data-name="ProgressBar"] [role="progressbar"]', (e) => Number(e.getAttribute('aria-valuenow')));

// Presses a step button and waits for the page to show the step it leads to
// (the progress bar moves on every step).
async function step(page, name) {
  const before = await progress(page);
  await press(page, PHONE, button(name));
  await page.waitForFunction(
    (b) => Number(document.querySelector('[data-name="ProgressBar"] [role="progressbar"]').getAttribute('aria-valuenow')) !== b,
    before,
  );
}

// Presses a button and waits until the text of `selector` changes.
async function pressAndWaitText(page, name, selector) {
  const before = await textOf(page, selector);
  await press(page, PHONE, button(name));
  await page.waitForFunction(([sel, b]) => document.querySelector(sel).innerText !== b, [selector, before]);
}

// Closes a layer message, and the full-screen advert that may come once it
// is closed.
async function dismissMessages(page, seen) {
  const closeAdvert = async () => {
    if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').click();
  };
  await closeAdvert();
  if (await page.isVisible('[data-name="MessageBox"]')) {
    if (seen) {
      seen.push(await textOf(page, '[data-name="txt_Message"]'));
      if (seen.length === 1) await page.screenshot({ path: shot('solution-layer-message.png') });
    }
    await press(page, PHONE, button('btn_CloseMessage'));
    await page.waitForSelector('[data-name="MessageBox"]', { state: 'hidden' });
    await page.waitForSelector('#ad-interstitial', { state: 'visible', timeout: 1000 }).catch(() => {});
    await closeAdvert();
  }
}

describe('solution screens on a phone', () => {
  let ctx;
  let server;
  before(async () => {
    server = await serveSolutionAdverts();
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
    await server.stop();
  });

  test('walks a stored solution step by step, then lists it', async (t) => {
    await withFreshPage(ctx, 'solution-walk', async (page) => {
      const errors = watchErrors(page);
      if (!(await openSolution(page, server.url, { Solution: `s:${FIXTURE.solution}`, CurrentLanguage: 's:English' }, t))) return;
      fs.mkdirSync(ARTIFACTS, { recursive: true });

      // First use: the five-page tutorial.
      assert.ok(await page.isVisible('[data-name="Tutorial"]'), 'the tutorial opens on first use');
      for (let pageNo = 0; pageNo < 5; pageNo++) {
        await page.waitForSelector(`[data-name="TutorialPage${pageNo}"]`, { state: 'visible' });
        assert.notEqual((await textOf(page, `[data-name="txt_Tutorial${pageNo}"]`)).trim(), '');
        await press(page, PHONE, button('btn_NextTut'));
      }
      await page.waitForSelector('[data-name="Tutorial"]', { state: 'hidden' });
      assert.equal(await page.evaluate(() => localStorage.getItem('cubetutor.SolutionTutored')), 'i:1');

      // The first step, in the colours of the captured cube seen from its side.
      await page.screenshot({ path: shot('solution-steps.png') });
      const first = FIXTURE.steps[0];
      const pictures = await slotPictures(page, 'StepsView', 0);
      const front = pictures.slice(0, 9).map((p) => p.slice(-1)).join('');
      assert.equal(front, first.front, `front blocks of the first picture (${first.side})`);

      // Every step with next; the layer messages come once each.
      const messages = [];
      for (let i = 0; i < FIXTURE.steps.length; i++) {
        const expected = FIXTURE.steps[i];
        await dismissMessages(page, messages);
        assert.equal(await shownSlots(page, 'StepsView'), expected.solved ? 0 : expected.count, `pictures of step ${i}`);
        if (i + 1 < FIXTURE.steps.length) {
          assert.ok(await page.isEnabled(button('Next_Step')), `next at step ${i}`);
          await step(page, 'Next_Step');
        }
      }
      assert.ok(!(await page.isEnabled(button('Next_Step'))), 'next is off at the last step');
      assert.equal(await progress(page), 16);
      assert.deepEqual(messages, ['Well done! The first layer is solved.', 'Great work! Two layers are solved. Only the last layer is left.']);

      // Back to set 7 and forward into set 8 again: no message this time.
      const lastOf7 = FIXTURE.steps.map((s) => s.set).lastIndexOf(7);
      for (let i = FIXTURE.steps.length - 1; i > lastOf7; i--) await step(page, 'Previous_Step');
      await step(page, 'Next_Step');
      assert.equal(await shownSlots(page, 'StepsView'), FIXTURE.steps[lastOf7 + 1].count);
      assert.ok(!(await page.isVisible('[data-name="MessageBox"]')), 'the first-layer message shows once');

      // The list view shows every set by its name.
      await press(page, PHONE, button('btn_ViewList'));
      await page.waitForSelector(inView('ListView', 'ListText'));
      await page.waitForFunction((sel) => (document.querySelector(sel)?.innerText || '').trim() !== '', inView('ListView', 'InstructionsText'));
      for (let set = 0; set < 16; set++) {
        if (set > 0) await pressAndWaitText(page, 'btn_NextSet', inView('ListView', 'InstructionsText'));
        const title = await textOf(page, inView('ListView', 'InstructionsText'));
        assert.match(title, new RegExp(LIST_NAMES[set]), `set ${set}`);
        const solved = FIXTURE.steps.some((s) => s.set === set && s.solved);
        const block = await textOf(page, inView('ListView', 'ListText'));
        if (solved) assert.equal(block.trim(), 'Already Solved');
        else assert.match(block, /Yellow face pointing to top/);
        if (set === 8) {
          // Its first row is the sentence; the pictures of the second, which
          // holds the moves, show at once.
          await page.waitForSelector('[data-name="ListPicture0"]', { state: 'visible' });
          assert.equal(await shownSlots(page, 'ListView'), 7);
          await page.screenshot({ path: shot('solution-list.png'), fullPage: true });
        }
      }
      assert.ok(!(await page.isEnabled(button('btn_NextSet'))));
      assert.deepEqual(errors, []);
    });
  });

  test('the tutorial does not come back once seen', async (t) => {
    await withFreshPage(ctx, 'solution-tutored', async (page) => {
      // Same profile: "SolutionTutored" was stored by the first test.
      if (!(await openSolution(page, server.url, {}, t))) return;
      assert.equal(await page.evaluate(() => localStorage.getItem('cubetutor.SolutionTutored')), 'i:1');
      assert.ok(!(await page.isVisible('[data-name="Tutorial"]')));
      // It opens where the first test left the solution, which may be a
      // layer's first set: its message comes first.
      await dismissMessages(page);

      // The overview of all sets fills in item by item.
      await press(page, PHONE, button('btn_Overview'));
      await page.waitForSelector('[data-name="OverviewItem15"]', { state: 'visible', timeout: 10000 });
      assert.match(await textOf(page, '[data-name="txt_OverviewItem15"]'), /solved/);
      await page.screenshot({ path: shot('solution-overview.png') });
      await press(page, PHONE, button('btn_CloseOverview'));
      await page.waitForSelector('[data-name="InstructionOverlay"]', { state: 'hidden' });
    });
  });

  test('a picture of every move', async (t) => {
    await withFreshPage(ctx, 'solution-every-move', async (page) => {
      if (!(await openSolution(page, server.url, { Solution: `s:${everyMoveSolution()}`, SolutionTutored: 'i:1' }, t))) return;
      for (let i = 0; i < 15; i++) {
        await dismissMessages(page);
        await step(page, 'Next_Step');
      }
      await dismissMessages(page);
      assert.equal(await shownSlots(page, 'StepsView'), 12);
      await page.screenshot({ path: shot('solution-every-move.png'), fullPage: true });
      for (let k = 0; k < TOKENS.length; k++) {
        const pictures = await slotPictures(page, 'StepsView', k);
        assert.ok(pictures.some((p) => p === `Images/${TOKENS[k]}/${TOKENS[k]}`), `the border of ${TOKENS[k]}`);
        // The moves undo each other in pairs: before each pair the cube is solved.
        if (k % 2 === 0) assert.equal(pictures.slice(0, 9).map((p) => p.slice(-1)).join(''), 'GGGGGGGGG');
        const file = `move-${TOKENS[k].replace("'", 'prime')}.png`;
        await page.locator(`[data-name="StepPicture${k}"]`).screenshot({ path: shot(file) });
      }
    });
  });

  test('the list speaks Spanish and shows its first row of pictures at once', async (t) => {
    await withFreshPage(ctx, 'solution-list-spanish', async (page) => {
      const errors = watchErrors(page);
      if (!(await openSolution(page, server.url, { Solution: `s:${FIXTURE.solution}`, SolutionTutored: 'i:1', CurrentLanguage: 's:Spanish' }, t))) return;
      await dismissMessages(page);
      await press(page, PHONE, button('btn_ViewList'));
      await page.waitForSelector(inView('ListView', 'ListText'));
      const say = (key) => packText(key, 'Spanish');
      assert.equal(await textOf(page, '[data-name="txt_NextRow"]'), say('ListNextRow'));
      assert.equal(await textOf(page, '[data-name="txt_ListStart"]'), say('ListStart'));
      // The first set with moves: its pictures at once, its text in Spanish.
      const firstSet = FIXTURE.steps.find((s) => !s.solved).set;
      for (let set = 0; set < firstSet; set++) await pressAndWaitText(page, 'btn_NextSet', inView('ListView', 'InstructionsText'));
      const layer = firstSet < 8 ? 1 : firstSet < 12 ? 2 : 3;
      assert.equal(await textOf(page, inView('ListView', 'InstructionsText')), `${say(`ListLayer${layer}`)}\n${say(`ListSet${firstSet}`)}`);
      await page.waitForSelector('[data-name="ListPicture0"]', { state: 'visible' });
      assert.ok((await shownSlots(page, 'ListView')) > 0);
      const block = await textOf(page, inView('ListView', 'ListText'));
      assert.ok(!/Yellow face|pointing/.test(block), `English in the block: ${block}`);
      await page.screenshot({ path: shot('solution-list-spanish.png') });
      assert.deepEqual(errors, []);
    });
  });

  test('without a stored solution it offers the capture screen', async (t) => {
    await withFreshPage(ctx, 'solution-missing', async (page) => {
      if (!(await openSolution(page, server.url, { Solution: null, CurrentLanguage: 's:English' }, t))) return;
      await page.waitForSelector('[data-name="SolutionNotice"]');
      assert.equal((await textOf(page, '[data-name="txt_SolutionNotice"]')).trim(), 'There is no solution yet. Enter your cube first.');
      assert.ok(!(await page.isVisible('[data-name="StepsView"]')));
      await page.screenshot({ path: shot('solution-missing.png') });
      await press(page, PHONE, button('btn_BackToCapture'));
      await waitScene(page, 'GetCubeV2');
    });
  });
});
