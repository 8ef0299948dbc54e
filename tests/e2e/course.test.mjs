// The course "Learn to solve" in the browser: the turnable cube turned by
// real touch swipes (every layer both ways from each of the three faces in
// view) and by keys on a desktop; one lesson from its first page to
// "mastered" on a phone, no advert on the way, the progress kept over a
// reload; a whole solve
// ended by playing the hints; screenshots of the course, a lesson page and
// a practice case with its first hint, in English and Spanish.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ARTIFACTS, DESKTOP, PHONE, chooseLanguage, hasMenu, openApp, openContext, press, waitScene, watchErrors, withPage } from './lib.mjs';
import { SWIPES, turn } from './cube_turns.mjs';

const byName = (name) => `#ui [data-name="${name}"]`;
const practice = (page) => page.evaluate(() => window.cubeApp.practice());
const facelets = (page) => page.evaluate(() => window.cubeApp.facelets());

async function tap(page, device, name) {
  await page.waitForSelector(byName(name), { state: 'visible' });
  await press(page, device, byName(name));
}

// The menu, in `language`, then the course.
async function openCourse(page, t, device, language = 'English') {
  await openApp(page);
  if (!(await hasMenu(page))) return t.skip('the MainMenu scene is not registered in this build yet');
  if (language !== 'English') await chooseLanguage(page, device, language);
  await tap(page, device, 'btn_Learn');
  await waitScene(page, 'LearnToSolve');
  if (await page.isVisible('#ad-interstitial')) await press(page, device, '#ad-interstitial-close');
  await page.waitForSelector(byName('btn_Lesson1'), { state: 'visible' });
  return true;
}

// The text of a shown element.
const textOf = async (page, name) => ((await page.textContent(byName(name))) || '').trim();

// Next, and until the page counter shows the next page.
async function nextPage(page, device) {
  const before = await textOf(page, 'txt_LessonPage');
  await tap(page, device, 'btn_Next');
  await page.waitForFunction(
    ([sel, b]) => document.querySelector(sel)?.textContent.trim() !== b,
    [byName('txt_LessonPage'), before],
  );
}

// Through the pages of lesson `n` to its practice page, then a case.
async function startPractice(page, device, n) {
  await tap(page, device, `btn_Lesson${n}`);
  await page.waitForSelector(byName('LessonView'), { state: 'visible' });
  while (!(await page.isVisible(byName('btn_Practice')))) await nextPage(page, device);
  await tap(page, device, 'btn_Practice');
  await page.waitForFunction(() => window.cubeApp.practice() !== null);
  await waitAtRest(page);
}

// Until the cube is at rest and shows all its stickers.
async function waitAtRest(page) {
  await page.waitForFunction(() => {
    const p = window.cubeApp.practice();
    return p && !p.turning && window.cubeApp.facelets() !== null;
  }, null, { timeout: 10000, polling: 50 });
}

// A swipe of real touch events from one sticker the way its neighbour lies
// on screen, a sticker and a half long.
async function swipeSticker(page, cdp, from, towards) {
  const a = await page.evaluate((n) => window.cubeApp.rect(n), from);
  const b = await page.evaluate((n) => window.cubeApp.rect(n), towards);
  assert.ok(a && b, `${from} or ${towards} has no place on the screen`);
  const p0 = { x: a.x + a.width / 2, y: a.y + a.height / 2 };
  const d = { x: b.x + b.width / 2 - p0.x, y: b.y + b.height / 2 - p0.y };
  const at = (t) => [{ x: p0.x + d.x * 1.5 * t, y: p0.y + d.y * 1.5 * t, id: 1 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(0) });
  for (const t of [0.25, 0.5, 0.75, 1]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(t) });
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// Makes the method's moves of the case (practice().method) by swipes, as a
// user who knows them would; one case of the lesson done.
async function solveBySwipes(page, cdp) {
  const moves = (await practice(page)).method.split(' ').filter(Boolean);
  assert.ok(moves.length > 0, 'the case has moves to make');
  for (const m of moves) {
    const before = (await practice(page)).moves;
    await swipeSticker(page, cdp, ...SWIPES[m]);
    await page.waitForFunction((n) => window.cubeApp.practice().moves > n, before, { timeout: 5000, polling: 50 });
    await waitAtRest(page);
  }
}

test('swipes turn every layer both ways from each of the three faces in view', async (t) => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'course-swipes', async (page) => {
      const errors = watchErrors(page);
      if ((await openCourse(page, t, PHONE)) !== true) return;
      await startPractice(page, PHONE, 1);
      const cdp = await page.context().newCDPSession(page);
      // From each face, each outer row and column both ways; what each must
      // turn follows from the turns' definitions (U takes the front's top
      // row to the left, so a swipe to the left on it is U).
      const cases = [
        ['Front 1', 'Front 0', "U"], ['Front 1', 'Front 2', "U'"], ['Front 7', 'Front 8', "D"], ['Front 7', 'Front 6', "D'"],
        ['Front 3', 'Front 6', "L"], ['Front 3', 'Front 0', "L'"], ['Front 5', 'Front 2', "R"], ['Front 5', 'Front 8', "R'"],
        ['Top 1', 'Top 0', "B"], ['Top 1', 'Top 2', "B'"], ['Top 7', 'Top 8', "F"], ['Top 7', 'Top 6', "F'"],
        ['Top 3', 'Top 6', "L"], ['Top 3', 'Top 0', "L'"], ['Top 5', 'Top 2', "R"], ['Top 5', 'Top 8', "R'"],
        ['Right 1', 'Right 0', "U"], ['Right 1', 'Right 2', "U'"], ['Right 7', 'Right 8', "D"], ['Right 7', 'Right 6', "D'"],
        ['Right 3', 'Right 6', "F"], ['Right 3', 'Right 0', "F'"], ['Right 5', 'Right 2', "B"], ['Right 5', 'Right 8', "B'"],
      ];
      for (const [from, towards, move] of cases) {
        const before = await facelets(page);
        const moves = (await practice(page)).moves;
        await swipeSticker(page, cdp, from, towards);
        await page.waitForFunction((n) => window.cubeApp.practice().moves === n + 1, moves, { timeout: 5000, polling: 50 });
        await waitAtRest(page);
        assert.equal(await facelets(page), turn(before, move), `${from} towards ${towards} must turn ${move}`);
        // Taken back, so that the next swipe starts from the case again.
        await tap(page, PHONE, 'btn_Undo');
        await page.waitForFunction((n) => window.cubeApp.practice().moves === n, moves, { polling: 50 });
        await waitAtRest(page);
        assert.equal(await facelets(page), before);
      }
      // Beside the cube: the whole cube turns, the moves stay.
      const before = await facelets(page);
      const view = await page.evaluate(() => window.cubeApp.rect('HintCubeView'));
      const y = view.y + view.height - 12;
      const at = (x) => [{ x, y, id: 2 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(view.x + view.width * 0.8) });
      for (const f of [0.7, 0.55, 0.4, 0.25]) await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(view.x + view.width * f) });
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await page.waitForFunction((b) => { const f = window.cubeApp.facelets(); return f && f !== b; }, before, { timeout: 5000, polling: 50 });
      await waitAtRest(page);
      const turned = await facelets(page);
      assert.equal(turned.slice(0, 9), before.slice(9, 18), 'the right face has come to the front');
      assert.equal((await practice(page)).moves, 0);
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

test('keys on a desktop turn the faces as held, turn the cube and take turns back', async (t) => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'course-keys', async (page) => {
      const errors = watchErrors(page);
      if ((await openCourse(page, t, DESKTOP)) !== true) return;
      await startPractice(page, DESKTOP, 2);
      let expected = await facelets(page);
      const start = expected;
      for (const [key, move] of [['u', "U"], ['Shift+U', "U'"], ['f', "F"], ['Shift+R', "R'"], ['d', "D"], ['l', "L"], ['b', "B"]]) {
        const moves = (await practice(page)).moves;
        await page.keyboard.press(key);
        await page.waitForFunction((n) => window.cubeApp.practice().moves === n + 1, moves, { polling: 50 });
        await waitAtRest(page);
        expected = turn(expected, move);
        assert.equal(await facelets(page), expected, `${key} turns ${move}`);
      }
      // The left arrow brings the right face to the front; F then turns it.
      await page.keyboard.press('ArrowLeft');
      await page.waitForFunction((e) => { const f = window.cubeApp.facelets(); return f && f.slice(0, 9) === e.slice(9, 18); }, expected, { polling: 50 });
      await page.keyboard.press('ArrowRight');
      await page.waitForFunction((e) => window.cubeApp.facelets() === e, expected, { polling: 50 });
      // Backspace and Ctrl+Z take the last turns back.
      await page.keyboard.press('Backspace');
      await page.keyboard.press('Control+z');
      await page.waitForFunction(() => window.cubeApp.practice().moves === 5, null, { polling: 50 });
      await waitAtRest(page);
      let back = start;
      for (const move of ["U", "U'", "F", "R'", "D"]) back = turn(back, move);
      assert.equal(await facelets(page), back);
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

test('a lesson from its first page to mastered on a phone, kept over a reload', async (t) => {
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'course-mastered', async (page) => {
      const errors = watchErrors(page);
      if ((await openCourse(page, t, PHONE)) !== true) return;
      await startPractice(page, PHONE, 1);
      const cdp = await page.context().newCDPSession(page);
      for (let k = 0; k < 3; k++) {
        const p = await practice(page);
        assert.equal(p.lesson, 1);
        assert.equal(p.caseDone, false);
        assert.equal(p.mastered, false);
        await solveBySwipes(page, cdp);
        await page.waitForSelector(byName('DonePanel'), { state: 'visible' });
        assert.equal(await page.isVisible('#ad-interstitial'), false, 'no advert interrupts a case');
        const done = await practice(page);
        assert.equal(done.caseDone, true);
        assert.equal(done.hintsUsed, 0);
        assert.match(await page.textContent(byName('txt_PracticeDone')), /^Done in \d+ moves — the method's way takes \d+\./);
        if (k < 2) {
          assert.equal(done.mastered, false);
          await tap(page, PHONE, 'btn_NewCase');
          await page.waitForFunction(() => window.cubeApp.practice().moves === 0 && !window.cubeApp.practice().caseDone);
          await waitAtRest(page);
        } else {
          assert.equal(done.mastered, true);
          assert.match(await page.textContent(byName('txt_PracticeDone')), /Lesson mastered/);
        }
      }
      // Back to the lesson, the course, the menu; then a reload.
      await tap(page, PHONE, 'btn_BackToLesson');
      await tap(page, PHONE, 'btn_AllLessons');
      await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === 'Mastered', byName('txt_Lesson1Status'));
      await page.reload();
      await openApp(page);
      assert.equal((await page.textContent(byName('txt_LearnProgress'))).trim(), '1 of 7 lessons mastered');
      assert.equal((await page.textContent(byName('txt_LearnNext'))).trim(), 'Next: White corners');
      await tap(page, PHONE, 'btn_Learn');
      await waitScene(page, 'LearnToSolve');
      if (await page.isVisible('#ad-interstitial')) await press(page, PHONE, '#ad-interstitial-close');
      await page.waitForFunction((sel) => document.querySelector(sel)?.textContent.trim() === 'Mastered', byName('txt_Lesson1Status'));
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

test('a whole solve ended by playing the hints', async (t) => {
  const ctx = await openContext(DESKTOP);
  try {
    await withPage(ctx, 'course-whole-solve', async (page) => {
      const errors = watchErrors(page);
      if ((await openCourse(page, t, DESKTOP)) !== true) return;
      await tap(page, DESKTOP, 'btn_WholeSolve');
      await page.waitForFunction(() => window.cubeApp.practice()?.lesson === 0);
      await waitAtRest(page);
      // The first five stages by the method's moves on the keyboard, as a
      // user who knows them; the stage shown follows (a stage's moves may
      // solve the next one too).
      const stageShown = async () => Number(/^Stage (\d) of 7/.exec(await textOf(page, 'txt_PracticeTask'))[1]);
      for (let stage = await stageShown(), last = 0; stage <= 5; last = stage, stage = await stageShown()) {
        assert.ok(stage > last, `the stage goes on from ${last}`);
        for (const m of (await practice(page)).method.split(' ').filter(Boolean)) {
          const moves = (await practice(page)).moves;
          await page.keyboard.press(m.endsWith("'") ? `Shift+${m[0]}` : m.toLowerCase());
          await page.waitForFunction((n) => window.cubeApp.practice().moves === n + 1, moves, { polling: 20 });
        }
      }
      await waitAtRest(page);
      assert.equal((await practice(page)).hintsUsed, 0);
      // The rest by the hints: three taps a stage, then the method's moves
      // play on the cube, twice as fast.
      let stages = 0;
      let spedUp = false;
      while (!(await practice(page)).caseDone) {
        assert.ok(stages++ < 4, 'the hints of two stages solve the cube');
        const before = (await practice(page)).hintsUsed;
        for (let level = 0; level < 3; level++) {
          await tap(page, DESKTOP, 'btn_Hint');
          await page.waitForFunction((n) => window.cubeApp.practice().hintsUsed > n, before + level);
        }
        assert.equal((await practice(page)).hintPlaying, true);
        // Twice as fast (the speed stays for the next hint); a stage of a
        // move or two may be played before the button can be pressed.
        if (!spedUp && (await page.isVisible(byName('btn_HintSpeed')))) {
          spedUp = await page.locator(byName('btn_HintSpeed')).click({ timeout: 1000 }).then(() => true, () => false);
        }
        await page.waitForFunction(() => !window.cubeApp.practice().hintPlaying, null, { timeout: 60000, polling: 100 });
      }
      await page.waitForSelector(byName('DonePanel'), { state: 'visible' });
      const p = await practice(page);
      assert.equal(p.hintsUsed, 3 * stages);
      assert.match(await page.textContent(byName('txt_PracticeDone')), new RegExp(`^Solved in \\d+:\\d\\d with ${p.moves} moves and ${p.hintsUsed} hints\\.`));
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
  }
});

for (const language of ['English', 'Spanish']) {
  test(`screenshots of the course, a lesson page and a first hint in ${language}`, async (t) => {
    const ctx = await openContext(PHONE);
    try {
      await withPage(ctx, `course-screenshots-${language}`, async (page) => {
        const errors = watchErrors(page);
        if ((await openCourse(page, t, PHONE, language)) !== true) return;
        fs.mkdirSync(ARTIFACTS, { recursive: true });
        await page.screenshot({ path: path.join(ARTIFACTS, `course-${language}-overview.png`) });
        await tap(page, PHONE, 'btn_Lesson3');
        await page.waitForSelector(byName('LessonView'), { state: 'visible' });
        for (let k = 0; k < 3; k++) await nextPage(page, PHONE); // the first case, played on the cube
        await page.waitForTimeout(1500);
        await page.screenshot({ path: path.join(ARTIFACTS, `course-${language}-lesson.png`) });
        while (!(await page.isVisible(byName('btn_Practice')))) await nextPage(page, PHONE);
        await tap(page, PHONE, 'btn_Practice');
        await waitAtRest(page);
        await tap(page, PHONE, 'btn_Hint');
        await page.waitForFunction(() => window.cubeApp.practice().hintLevel === 1);
        const hint = (await page.textContent(byName('txt_HintText'))).trim();
        assert.ok(hint.length > 10, 'the first hint names the piece');
        await page.screenshot({ path: path.join(ARTIFACTS, `course-${language}-hint.png`) });
        assert.deepStrictEqual(errors, []);
      });
    } finally {
      await ctx.close();
    }
  });
}
