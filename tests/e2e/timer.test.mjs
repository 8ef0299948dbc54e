// The timer on a phone (390x844 at 3x, touch): a hold on the screen and a
// release start a solve, a tap stops it, and the time kept lies within the
// real time between the two touches; no advert shows and the page's frames
// go on during the solve; +2, DNF and delete; the times kept over a reload;
// the text and CSV files downloaded; "How do I solve this?" opening the
// solution whose cube is the scramble's.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { held, scrambled } from './capture_input.mjs';
import { BASE_URL, PHONE, openApp, openContext, waitScene, watchErrors, withPage } from './lib.mjs';

const SOLUTION = 'solutionListWithDynamicImages';
const timer = (page) => page.evaluate(() => window.cubeApp.timer());
const button = (name) => `#ui button[data-name="${name}"]`;
const tap = (page, name) => page.locator(button(name)).first().tap();

// The cube a scramble makes, as the app holds it (Yellow on top): the
// scrambler holds White on top, so its U is the app's D and its R the app's
// L; worked out on the tests' own model of the cube.
function cubeOf(scramble) {
  const app = { U: 'D', D: 'U', R: 'L', L: 'R', F: 'F', B: 'B' };
  const tokens = scramble.split(' ').flatMap((t) => {
    const f = app[t[0]];
    return t.endsWith('2') ? [f, f] : [t.endsWith("'") ? `${f}'` : f];
  });
  return scrambled(tokens.join(' '));
}

let ctx;
before(async () => {
  ctx = await openContext(PHONE);
});
after(async () => {
  await ctx.close();
});

// Touches through the browser's own input, as a finger gives them.
async function touch(cdp, type, x, y) {
  await cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
}

test('hold, release and tap time a solve; penalties, delete, reload, export and the solution of the scramble', async () => {
  await withPage(ctx, 'timer', async (page) => {
    const errors = watchErrors(page);
    const cdp = await ctx.newCDPSession(page);
    await openApp(page);
    await tap(page, 'btn_Timer');
    await waitScene(page, 'Timer');
    if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
    await page.waitForFunction(() => window.cubeApp.timer().state === 'idle', null, { timeout: 20000 });
    const first = await timer(page);
    assert.match(first.scramble, /^([URFDLB]['2]? ){1,20}[URFDLB]['2]?$/);
    assert.equal(await page.locator('[data-name="txt_Scramble"]').innerText(), first.scramble);
    // The still cube shows the scramble held White on top, Green in front.
    const shown = await page.evaluate(() => window.cubeApp.facelets());
    assert.deepEqual([shown[4 * 9 + 4], shown[4]], ['W', 'G']);

    // Hold on the time for 0.45 s, let go: running.
    const spot = await page.locator('[data-name="txt_Time"]').boundingBox();
    const [x, y] = [spot.x + spot.width / 2, spot.y + spot.height / 2];
    await touch(cdp, 'touchStart', x, y);
    await page.waitForFunction(() => window.cubeApp.timer().state === 'holding');
    await page.waitForFunction(() => window.cubeApp.timer().state === 'ready', null, { timeout: 2000 });
    const beforeStart = performance.now();
    await touch(cdp, 'touchEnd', x, y);
    const afterStart = performance.now();
    await page.waitForFunction(() => window.cubeApp.timer().state === 'running');
    // During the solve: the time fills the screen, no advert shows, nothing
    // else can be tapped, and the page keeps drawing frames.
    assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById('ad-banner')).visibility), 'hidden');
    assert.equal(await page.evaluate(() => getComputedStyle(document.querySelector('[data-name="btn_NextScramble"]')).visibility), 'hidden');
    const frames = await page.evaluate(
      () =>
        new Promise((resolve) => {
          let n = 0;
          const start = performance.now();
          const tick = (t) => (t - start < 1000 ? (n++, requestAnimationFrame(tick)) : resolve(n));
          requestAnimationFrame(tick);
        }),
    );
    assert.ok(frames > 20, `${frames} frames in a second of the solve`);
    const shownTime = await page.locator('[data-name="txt_Time"]').innerText();
    assert.match(shownTime, /^\d+\.\d\d$/);
    await page.waitForTimeout(300);
    const beforeStop = performance.now();
    await touch(cdp, 'touchStart', x, y);
    const afterStop = performance.now();
    await touch(cdp, 'touchEnd', x, y);
    await page.waitForFunction(() => window.cubeApp.timer().state === 'idle');
    let t = await timer(page);
    assert.equal(t.times.length, 1);
    const [solve] = t.times;
    // Within the real time between the two touches (a few ms for the clocks).
    assert.ok(solve.ms >= beforeStop - afterStart - 5 && solve.ms <= afterStop - beforeStart + 5, `${solve.ms} ms between ${beforeStop - afterStart} and ${afterStop - beforeStart}`);
    assert.equal(solve.penalty, '');
    assert.equal(solve.scramble, first.scramble);
    assert.notEqual(t.scramble, first.scramble); // the next one, made during the solve
    assert.notEqual(await page.evaluate(() => getComputedStyle(document.getElementById('ad-banner')).visibility), 'hidden');

    // A second solve, then +2, DNF and delete in the list.
    await touch(cdp, 'touchStart', x, y);
    await page.waitForFunction(() => window.cubeApp.timer().state === 'ready', null, { timeout: 2000 });
    await touch(cdp, 'touchEnd', x, y);
    await page.waitForTimeout(200);
    await touch(cdp, 'touchStart', x, y);
    await touch(cdp, 'touchEnd', x, y);
    await page.waitForFunction(() => window.cubeApp.timer().times.length === 2);
    // The app takes a tap on its next frame: each step waits for its outcome.
    const until = (fn, arg) => page.waitForFunction(fn, arg, { timeout: 5000 });
    const pick = async (row) => {
      await tap(page, row);
      await until((r) => document.querySelector(`[data-name="${r}"]`).classList.contains('selected'), row);
    };
    await tap(page, 'btn_Times');
    await pick('btn_Time1'); // the first solve (the list is newest first)
    await tap(page, 'btn_PlusTwo');
    await until(() => window.cubeApp.timer().times[0].penalty === '+2');
    await pick('btn_Time0');
    await tap(page, 'btn_Dnf');
    await until(() => window.cubeApp.timer().times[1].penalty === 'DNF');
    await tap(page, 'btn_Delete');
    await until(() => window.cubeApp.timer().times.length === 1);
    await tap(page, 'btn_UndoDelete');
    await until(() => window.cubeApp.timer().times.length === 2);
    await pick('btn_Time0');
    await tap(page, 'btn_Delete');
    await until(() => window.cubeApp.timer().times.length === 1);
    t = await timer(page);
    assert.deepEqual(
      t.times.map((s) => [s.ms, s.penalty, s.scramble]),
      [[solve.ms, '+2', first.scramble]],
    );

    // Kept over a reload.
    await page.reload();
    await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() !== '');
    await page.waitForSelector('#loading', { state: 'hidden' });
    if ((await page.evaluate(() => window.cubeApp.scene())) !== 'Timer') {
      await tap(page, 'btn_Timer');
      await waitScene(page, 'Timer');
    }
    await page.waitForFunction(() => window.cubeApp.timer() && window.cubeApp.timer().state === 'idle', null, { timeout: 20000 });
    assert.deepEqual((await timer(page)).times, t.times);

    // Exported as text and CSV.
    await tap(page, 'btn_Times');
    await tap(page, 'btn_Export');
    const files = {};
    for (const [name, kind] of [
      ['btn_ExportText', 'txt'],
      ['btn_ExportCsv', 'csv'],
    ]) {
      const [download] = await Promise.all([page.waitForEvent('download'), tap(page, name)]);
      assert.match(download.suggestedFilename(), new RegExp(`^cube-tutor-times-\\d{4}-\\d\\d-\\d\\d\\.${kind}$`));
      files[kind] = fs.readFileSync(await download.path(), 'utf8');
    }
    const time = (solve.ms / 1000).toFixed(3).slice(0, -1); // truncated to hundredths
    assert.match(files.txt, new RegExp(`^1\\.\\s+${time.replace('.', '\\.')}\\s+\\+2\\s+${first.scramble.replace(/'/g, "'")}\\s+\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\n$`));
    const csv = files.csv.split('\r\n');
    assert.equal(csv[0], 'No.,Time,Penalty,Result,Scramble,Date');
    assert.match(csv[1], new RegExp(`^1,${time.replace('.', '\\.')},\\+2,[\\d.:]+,${first.scramble},\\d{4}-\\d\\d-\\d\\dT[\\d:]+[+-]\\d\\d:\\d\\d$`));
    await tap(page, 'btn_CloseExport');

    // "How do I solve this?" on the kept solve: the step view opens on its cube.
    await tap(page, 'btn_Time0');
    await tap(page, 'btn_HowToSolveSelected');
    await waitScene(page, SOLUTION, 10000);
    if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
    await page.waitForFunction(() => window.cubeApp.player() !== null, null, { timeout: 10000 });
    const expected = cubeOf(first.scramble);
    const views = [0, 1, 2, 3].map((side) => held(expected, side));
    await page.waitForFunction((v) => v.includes(window.cubeApp.facelets()), views, { timeout: 5000 });
    assert.deepEqual(errors, []);
  });
});

test('the space bar starts and stops on a desktop, Escape cancels, the arrows go through the list', async () => {
  const desk = await openContext({ viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 });
  try {
    await withPage(desk, 'timer-keys', async (page) => {
      const errors = watchErrors(page);
      await openApp(page, BASE_URL);
      await page.locator(button('btn_Timer')).click();
      await waitScene(page, 'Timer');
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').click();
      await page.waitForFunction(() => window.cubeApp.timer().state === 'idle', null, { timeout: 20000 });
      // A button that kept the focus does not take the space bar.
      await page.locator(button('btn_NextScramble')).click();
      for (let i = 0; i < 2; i++) {
        await page.keyboard.down(' ');
        await page.waitForFunction(() => window.cubeApp.timer().state === 'ready', null, { timeout: 2000 });
        await page.keyboard.up(' ');
        await page.waitForFunction(() => window.cubeApp.timer().state === 'running');
        await page.waitForTimeout(150);
        await page.keyboard.press(i === 0 ? ' ' : 'a');
        await page.waitForFunction((n) => window.cubeApp.timer().times.length === n, i + 1);
      }
      const scramble = (await timer(page)).scramble;
      await page.keyboard.down(' ');
      await page.waitForFunction(() => window.cubeApp.timer().state === 'ready', null, { timeout: 2000 });
      await page.keyboard.up(' ');
      await page.waitForFunction(() => window.cubeApp.timer().state === 'running');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => window.cubeApp.timer().state === 'idle');
      const t = await timer(page);
      assert.equal(t.times.length, 2);
      assert.equal(t.scramble, scramble);
      await page.locator(button('btn_Times')).click();
      await page.keyboard.press('ArrowUp');
      await page.waitForFunction(() => document.querySelector('[data-name="btn_Time0"]').classList.contains('selected'));
      await page.keyboard.press('ArrowDown');
      await page.waitForFunction(() => document.querySelector('[data-name="btn_Time1"]').classList.contains('selected'));
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="TimesPanel"]', { state: 'hidden' });
      assert.deepEqual(errors, []);
    });
  } finally {
    await desk.close();
  }
});
