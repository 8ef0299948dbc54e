// The Short view of the solution screen in Chromium on a phone: a cube
// entered on the capture screen (where the short solver's worker starts)
// is solved; the Short view shows the number of moves and the sequence, and
// its player plays the cube as entered to the solved cube, read back
// through window.cubeApp.facelets(). When the worker cannot load, the view
// says so and the step-by-step view works as before; a worker that stops
// answering or dies is started again once, then the view says so.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { enterCube, openCapture, scrambled, tapButton } from './capture_input.mjs';
import { ARTIFACTS, PHONE, hasMenu, makeVariant, openApp, openContext, press, siteBuild, startServer, waitScene, watchErrors, withPage } from './lib.mjs';

const SCENE = 'solutionListWithDynamicImages';
const SOLVED = 'GGGGGGGGGOOOOOOOOOBBBBBBBBBRRRRRRRRRYYYYYYYYYWWWWWWWWW';
const FIXTURE = JSON.parse(fs.readFileSync(path.join(path.dirname(new URL(import.meta.url).pathname), 'solution.fixture.json'), 'utf8'));
const button = (name) => `#ui button[data-name="${name}"]`;
const textOf = (page, name) => page.locator(`[data-name="${name}"]`).first().innerText();
const letters = (grid) => grid.map((face) => face.map((c) => 'RBGYOW'[c]).join('')).join('');
// The sequence shown: the texts of the moves that are shown, in order.
const movesShown = (page) =>
  page.$$eval('[data-name="ShortMoves"] > [data-name]', (els) =>
    els.filter((e) => !e.closest('[data-hidden]') && e.getClientRects().length > 0).map((e) => e.innerText.trim()),
  );

// The site with an advert that leads to the solution scene (adverts may open
// any screen of the app).
const solutionAdvertVariant = () =>
  makeVariant((assets) => {
    const ads = path.join(assets, 'ads.json');
    fs.writeFileSync(ads, JSON.stringify({ ...JSON.parse(fs.readFileSync(ads, 'utf8')), enabled: true }));
    fs.writeFileSync(
      path.join(assets, 'house_ads.json'),
      JSON.stringify({ loadDelayMs: 0, campaigns: [{ title: 'Your solution', text: 'Open it.', action: 'Open', scene: SCENE }] }),
    );
  });

// The solution screen of the stored solution, by the advert's button.
async function openStoredSolution(page, url) {
  await page.addInitScript((solution) => {
    localStorage.setItem('cubetutor.Solution', `s:${solution}`);
    localStorage.setItem('cubetutor.SolutionTutored', 'i:1');
  }, FIXTURE.solution);
  await openApp(page, url);
  assert.ok(await hasMenu(page));
  await page.locator('#ad-banner .ad-cta').click();
  await waitScene(page, SCENE);
}

describe('the short solution on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
  });

  test('the Short view of a captured cube plays it to the solved cube', async (t) => {
    await withPage(ctx, 'short-plays', async (page) => {
      const errors = watchErrors(page);
      const missing = await openCapture(page);
      if (missing) {
        t.skip(missing);
        return;
      }
      // The capture screen has started the solver's worker.
      const started = await page.evaluate(() => window.cubeApp.shortSolver());
      assert.ok(['starting', 'ready'].includes(started.state), JSON.stringify(started));
      const grid = scrambled("F R' U L D' B U' R F' L' D B' R U F");
      await enterCube(page, grid);
      const worker = await page.evaluate(() => window.cubeApp.shortSolver());
      assert.equal(worker.state, 'ready', JSON.stringify(worker));
      assert.ok(worker.setupMs > 0 && worker.tableBytes > 1e6, JSON.stringify(worker));

      const done = Date.now();
      await tapButton(page, 'btn_Done');
      await waitScene(page, SCENE, 10000);
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
      const skip = page.locator(button('btn_SkipTutorial'));
      if (await skip.isVisible()) await skip.tap();
      await page.waitForSelector('[data-name="Tutorial"]', { state: 'hidden' });
      await press(page, PHONE, button('btn_ViewShort'));
      await page.waitForFunction(() => /\d+ moves/.test(document.querySelector('[data-name="txt_ShortCount"]')?.innerText || ''));
      const shownAfter = Date.now() - done;

      const count = Number((await textOf(page, 'txt_ShortCount')).match(/(\d+) moves/)[1]);
      const moves = await movesShown(page);
      assert.equal(moves.length, count);
      assert.ok(count > 0 && count <= 21, `${count} moves`);
      for (const m of moves) assert.match(m, /^[FRBLUD](2|′)?$/);
      // The cube as entered, held the app's way, before the first move.
      assert.equal(await page.evaluate(() => window.cubeApp.facelets()), letters(grid));
      assert.equal((await textOf(page, 'txt_ShortPlayerMove')).replace(/\s+/g, ' '), `1 / ${count} ${moves[0]}`);
      fs.mkdirSync(ARTIFACTS, { recursive: true });
      await page.screenshot({ path: path.join(ARTIFACTS, 'short-view.png') });

      await press(page, PHONE, button('btn_ShortSpeed')); // twice as fast
      await press(page, PHONE, button('btn_ShortPlayPause'));
      await page.waitForFunction((solved) => window.cubeApp.facelets() === solved, SOLVED, { timeout: 30000, polling: 100 });
      // At rest: the last move is marked, and the check says what to compare.
      await page.waitForFunction(() => (document.querySelector('[data-name="txt_ShortPlayerStatus"]')?.innerText || '').trim() !== '');
      assert.equal(await page.evaluate(() => window.cubeApp.facelets()), SOLVED);
      const marked = await page.$$eval('[data-name="ShortMoves"] > .current', (els) => els.map((e) => e.innerText.trim()));
      assert.deepEqual(marked, [moves[moves.length - 1]]);
      await page.screenshot({ path: path.join(ARTIFACTS, 'short-view-solved.png') });

      const answers = (await page.evaluate(() => window.cubeApp.shortSolver())).answers;
      assert.equal(answers.length, 1);
      assert.equal(answers[0].kind, 'kSolution');
      console.log(`# Done to the short solution shown: ${shownAfter} ms (the worker answered in ${Math.round(answers[0].roundTripMs)} ms)`);
      assert.deepStrictEqual(errors, []);
    });
  });

  test('when the worker cannot load, the Short view says so and the steps work', async () => {
    // The site without the solver's module, and with an advert that leads to
    // the solution scene (adverts may open any screen of the app).
    const variant = solutionAdvertVariant();
    const wasm = siteBuild(variant.site).files.shortsolveWasm.path;
    for (const f of [wasm, `${wasm}.br`, `${wasm}.gz`]) fs.rmSync(path.join(variant.site, f), { force: true });
    const server = await startServer(variant.site);
    const own = await openContext(PHONE);
    try {
      await withPage(own, 'short-unavailable', async (page) => {
        await openStoredSolution(page, server.url);
        await press(page, PHONE, button('btn_ViewShort'));
        await page.waitForFunction(() => window.cubeApp.shortSolver().state === 'failed', null, { timeout: 20000 });
        await page.waitForSelector(button('btn_ShortTryAgain'), { state: 'visible' });
        assert.match(await textOf(page, 'txt_ShortNotice'), /can't be worked out just now/);
        assert.equal(await movesShown(page).then((m) => m.length), 0);
        assert.ok((await page.evaluate(() => window.cubeApp.log())).some((l) => l.startsWith('No short solution: ')));
        await page.screenshot({ path: path.join(ARTIFACTS, 'short-unavailable.png') });

        // The steps do not depend on it.
        await press(page, PHONE, button('btn_ViewSteps'));
        const bar = '[data-name="ProgressBar"] [role="progressbar"]';
        const before = await page.$eval(bar, (e) => e.getAttribute('aria-valuenow'));
        await press(page, PHONE, button('Next_Step'));
        await page.waitForFunction(([sel, b]) => document.querySelector(sel).getAttribute('aria-valuenow') !== b, [bar, before]);
      });
    } finally {
      await own.close();
      await server.stop();
      variant.remove();
    }
  });

  // Workers that take requests and never answer them, or die at the first:
  // the site's worker replaced by one of these.
  const FAKE_WORKERS = {
    hangs: "postMessage({ type: 'ready', setupMs: 1, tableBytes: 1 }); onmessage = () => {};",
    dies: "postMessage({ type: 'ready', setupMs: 1, tableBytes: 1 }); onmessage = () => { throw new Error('the fake solver fell over'); };",
  };
  for (const [fault, script] of Object.entries(FAKE_WORKERS)) {
    test(`a worker that ${fault} is started again once, then the Short view says so with Try again`, async () => {
      const variant = solutionAdvertVariant();
      const worker = path.join(variant.site, siteBuild(variant.site).files.shortsolveWorker.path);
      fs.writeFileSync(worker, script);
      for (const copy of [`${worker}.br`, `${worker}.gz`]) fs.rmSync(copy, { force: true });
      const server = await startServer(variant.site);
      const own = await openContext(PHONE);
      try {
        await withPage(own, `short-${fault}`, async (page) => {
          await openStoredSolution(page, server.url);
          await press(page, PHONE, button('btn_ViewShort'));
          // Each worker's request has 3 s of time limit and 5 s more: two
          // of them for a worker that hangs.
          await page.waitForSelector(button('btn_ShortTryAgain'), { state: 'visible', timeout: 40000 });
          assert.match(await textOf(page, 'txt_ShortNotice'), /stopped answering/);
          const figures = await page.evaluate(() => window.cubeApp.shortSolver());
          assert.deepEqual([figures.state, figures.starts, figures.restarts], ['failed', 2, 1], JSON.stringify(figures));
          const log = await page.evaluate(() => window.cubeApp.log());
          assert.ok(log.some((l) => l.startsWith('The short solver is started again: ')), log.join('\n'));
          assert.ok(log.includes('No short solution: stoppedAnswering'), log.join('\n'));
          // Try again starts a new worker, which is given its own chance.
          await press(page, PHONE, button('btn_ShortTryAgain'));
          await page.waitForFunction(() => window.cubeApp.shortSolver().starts === 3);
          assert.match(await textOf(page, 'txt_ShortNotice'), /Finding the shortest way/);
        });
      } finally {
        await own.close();
        await server.stop();
        variant.remove();
      }
    });
  }
});
