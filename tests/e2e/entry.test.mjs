// The faster ways into the capture screen, in Chromium on a phone: a typed
// scramble, the keyboard, share links in and out, photos picked from files,
// and a scan through a fake camera playing a generated video of the six
// faces; each ends on the capture screen with the colours filled in.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { openCapture, scrambled, startAgain } from './capture_input.mjs';
import { BASE_URL, FAKE_CAMERA, PHONE, ROOT, fill, openApp, openContext, packText, scene, waitScene, watchErrors, withPage } from './lib.mjs';

// ---------------------------------------------------------------- fixtures

// Cubes as the app holds them, 54 colour letters in grid order. The
// scramble's cube is the one the unit tests check against turns in space.
const SCRAMBLE = "R U' F2 D B'";
const SCRAMBLED = 'GOOGGYGGYBBWROBRBBBWRRBRRBRGOOGROGGOYROWYYWYYYYBWWWWOW';
const LINKED = 'OBGOGWWROWRBBOYBORYYGRBGGOYYRGYRGRGRROOBYWYYOBGWWWWBBW';
const EMPTY = 'XXXXGXXXXXXXXOXXXXXXXXBXXXXXXXXRXXXXXXXXYXXXXXXXXWXXXX';

// photogen (native build): the photographed cube's letters, and its files.
const NATIVE = path.join(ROOT, process.env.CUBE_NATIVE_BUILD_DIR || 'build');
function photogen(args) {
  const exe = path.join(NATIVE, 'tools/photogen/photogen');
  if (!fs.existsSync(exe))
    execFileSync('cmake', ['--build', NATIVE, '-j', process.env.CUBE_JOBS || '6', '--target', 'photogen'], { stdio: 'ignore' });
  return execFileSync(exe, args, { encoding: 'utf8' }).trim();
}
const WORK = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-entry-'));

// ---------------------------------------------------------------- screen

const shown = (name) => `[data-name="${name}"]:not([data-hidden])`;
const textOf = (page, name) => page.locator(`[data-name="${name}"]`).first().textContent();
const facelets = (page) => page.evaluate(() => window.cubeApp.facelets());

async function skipTutorial(page) {
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
  const skip = page.locator('[data-name="btn_TutorialSkip0"]');
  if (await skip.isVisible()) await skip.tap();
  await page.waitForFunction(() => !document.querySelector('[data-name="Tutorial"]:not([data-hidden])'));
}

// The capture screen from the menu, its tutorial skipped, nothing entered.
async function openEmptyCapture(page) {
  const missing = await openCapture(page);
  assert.equal(missing, '');
  // A cube left from before (the draft keeps it): Start again empties it.
  await startAgain(page);
  await page.waitForFunction((e) => window.cubeApp.facelets() === e, EMPTY);
}

// The cube on screen settles upright showing `letters`.
async function waitCube(page, letters, timeout = 5000) {
  await page.waitForFunction((l) => window.cubeApp.facelets() === l, letters, { timeout, polling: 100 });
}

async function press(page, name) {
  await page.locator(shown(name)).first().tap();
}

describe('faster entry on a phone', () => {
  let ctx;
  before(async () => {
    ctx = await openContext(PHONE);
  });
  after(async () => {
    await ctx.close();
    fs.rmSync(WORK, { recursive: true, force: true });
  });

  test('a typed scramble fills the cube; Undo takes it back', async () => {
    await withPage(ctx, 'entry-scramble', async (page) => {
      const errors = watchErrors(page);
      await openEmptyCapture(page);
      await press(page, 'btn_Scramble');
      const field = page.locator('[data-name="ScrambleInput"] input');
      await field.waitFor();
      await field.fill(SCRAMBLE);
      await field.press('Enter');
      await page.waitForSelector('[data-name="ScrambleBox"]', { state: 'hidden' });
      await waitCube(page, SCRAMBLED);
      assert.equal(await textOf(page, 'txt_CountGreen'), '9/9');
      await press(page, 'btn_Undo');
      await waitCube(page, EMPTY);
      assert.deepStrictEqual(errors, []);
    });
  });

  test('a bad scramble names the move and selects it', async () => {
    await withPage(ctx, 'entry-bad-scramble', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scramble');
      const field = page.locator('[data-name="ScrambleInput"] input');
      for (const [text, key, n, move, from] of [
        ['R U Rw', 'ScrambleWide', 3, 'Rw', 4],
        ["F y2 U'", 'ScrambleRotation', 2, 'y2', 2],
        ['R U Q', 'ScrambleNotAMove', 3, 'Q', 4],
      ]) {
        await field.fill(text);
        await press(page, 'btn_ScrambleApply');
        await page.waitForFunction(() => (document.querySelector('[data-name="txt_ScrambleError"]')?.textContent || '') !== '');
        assert.equal(await textOf(page, 'txt_ScrambleError'), fill(packText(key), { n, move }));
        await page.waitForFunction(
          ([f, t]) => {
            const el = document.querySelector('[data-name="ScrambleInput"] input');
            return document.activeElement === el && el.selectionStart === f && el.selectionEnd === t;
          },
          [from, from + move.length],
        );
      }
      assert.ok(await page.isVisible(shown('ScrambleBox')));
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="ScrambleBox"]', { state: 'hidden' });
      assert.equal(await facelets(page), EMPTY);
    });
  });

  test('a 401-byte scramble is read to its end, a 1.2 MB one is refused in the dialog', async () => {
    await withPage(ctx, 'entry-long-scramble', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scramble');
      const field = page.locator('[data-name="ScrambleInput"] input');
      const error = () => textOf(page, 'txt_ScrambleError');
      // Apply at once after each paste: what the field shows is what counts.
      await field.fill('R '.repeat(200) + 'Q');
      await press(page, 'btn_ScrambleApply');
      await page.waitForFunction(() => (document.querySelector('[data-name="txt_ScrambleError"]')?.textContent || '') !== '');
      assert.equal(await error(), fill(packText('ScrambleNotAMove'), { n: 201, move: 'Q' }));
      await field.fill('U '.repeat(200) + 'F2');
      await press(page, 'btn_ScrambleApply');
      await page.waitForSelector('[data-name="ScrambleBox"]', { state: 'hidden' });
      // Two hundred U turns are none; the F2 after them counts.
      const f2 = scrambled('F F')
        .map((face) => face.map((c) => 'RBGYOW'[c]).join(''))
        .join('');
      await waitCube(page, f2);

      await press(page, 'btn_Scramble');
      await field.fill('R U '.repeat(300000));
      await press(page, 'btn_ScrambleApply');
      await page.waitForFunction(() => (document.querySelector('[data-name="txt_ScrambleError"]')?.textContent || '') !== '');
      assert.equal(await error(), fill(packText('ScrambleTooLong'), { n: 1172, max: 1024 }));
      assert.ok(await page.isVisible(shown('ScrambleBox')), 'the dialog stays');
      await page.keyboard.press('Escape');
      await page.waitForSelector('[data-name="ScrambleBox"]', { state: 'hidden' });
      await waitCube(page, f2); // nothing entered, not the scramble before either
    });
  });

  test('keys colour, clear and turn; counts and the swipe hint follow', async () => {
    await withPage(ctx, 'entry-keys', async (page) => {
      await openEmptyCapture(page);
      for (const key of 'gggggggg') await page.keyboard.press(key);
      await page.waitForFunction(() => document.querySelector('[data-name="txt_CountGreen"]')?.textContent === '9/9');
      assert.equal(await textOf(page, 'txt_Hint'), packText('SwipeHintLeft'));
      await page.keyboard.press('Backspace'); // the selection wrapped to Front 0
      await page.waitForFunction(() => document.querySelector('[data-name="txt_CountGreen"]')?.textContent === '8/9');
      await page.keyboard.press('w');
      await page.keyboard.press('ArrowLeft'); // as a left swipe: the Right face comes to the front
      // The cube as shown: the Right face, Orange centre, now in front.
      await page.waitForFunction(() => (window.cubeApp.facelets() || '')[4] === 'O', null, { timeout: 5000 });
      for (const key of 'roby') await page.keyboard.press(key);
      await page.waitForFunction(() => (window.cubeApp.facelets() || '').startsWith('ROBY'));
      assert.equal(await textOf(page, 'txt_CountWhite'), '2/9');
    });
  });

  test('a link opens the capture screen with its cube, a bad one says what is wrong and keeps the cube', async () => {
    await withPage(ctx, 'entry-links', async (page) => {
      await page.goto('about:blank');
      await openApp(page, `${BASE_URL}#cube=${LINKED}`);
      await waitScene(page, 'GetCubeV2');
      await skipTutorial(page);
      await waitCube(page, LINKED);
      assert.equal(await page.evaluate(() => location.hash), '', 'a reload does not open it again');
      const stored = () => page.evaluate(() => localStorage.getItem('cubetutor.CaptureDraft'));
      const draft = await stored();
      // Closes the message box. (A tap on the spot of one that closed a
      // dialog less than 350 ms ago is taken for the second tap of a double
      // tap, so each close waits a little first.)
      const closeMessage = async () => {
        await page.waitForTimeout(400);
        await press(page, 'btn_CloseMessage');
        await page.waitForSelector(shown('MessageBox'), { state: 'detached' });
      };

      // A bad link: the screen opens with the draft as it was, and says why.
      await page.goto('about:blank');
      await openApp(page, `${BASE_URL}#cube=GGQ${LINKED.slice(3)}`);
      await waitScene(page, 'GetCubeV2');
      await skipTutorial(page);
      await page.waitForSelector(shown('MessageBox'));
      assert.equal(await textOf(page, 'txt_Message'), fill(packText('LinkLetter'), { n: 3, char: 'Q' }));
      await closeMessage();
      await waitCube(page, LINKED);
      assert.equal(await stored(), draft, 'the stored draft is untouched');

      // Links arriving while the app runs: one letter short; a NUL in it.
      await page.evaluate((l) => {
        location.hash = `cube=${l}`;
      }, LINKED.slice(1));
      await page.waitForSelector(shown('MessageBox'));
      assert.equal(await textOf(page, 'txt_Message'), fill(packText('LinkLength'), { n: 53 }));
      await closeMessage();
      await page.evaluate((l) => {
        location.hash = `cube=GG%00${l}`;
      }, LINKED.slice(3));
      await page.waitForSelector(shown('MessageBox'));
      assert.equal(await textOf(page, 'txt_Message'), fill(packText('LinkControl'), { n: 3, char: 'U+0000' }));
      await closeMessage();
      await waitCube(page, LINKED);
      assert.equal(await stored(), draft, 'a refused link stores nothing');
      assert.equal(await scene(page), 'GetCubeV2', 'a link is no back');
    });
  });

  test('a link while entering asks first, and Undo brings the entry back', async () => {
    await withPage(ctx, 'entry-link-while-entering', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Red');
      // A press reaches the app on its next frame: the entry is read once it
      // is on screen (and, in the same frame, stored).
      await page.waitForFunction((e) => ![null, e].includes(window.cubeApp.facelets()), EMPTY);
      const entered = await facelets(page);
      const stored = () => page.evaluate(() => localStorage.getItem('cubetutor.CaptureDraft'));
      const draft = await stored();
      assert.notEqual(draft, null, 'the entry is stored');
      await page.evaluate((l) => {
        location.hash = `cube=${l}`;
      }, LINKED);
      await page.waitForSelector(shown('ConfirmBox'));
      assert.equal(await textOf(page, 'txt_Confirm'), packText('LinkReplace'));
      assert.equal(await stored(), draft, 'nothing changes before the answer');
      await press(page, 'btn_ConfirmYes');
      await waitCube(page, LINKED);
      assert.equal(await scene(page), 'GetCubeV2', 'the link is no back');
      await press(page, 'btn_Undo');
      await waitCube(page, entered);
    });
  });

  test('four links by fragment change, Undo back to the cube entered before, then one back from the menu leaves the app', async () => {
    await withPage(ctx, 'entry-link-history', async (page) => {
      // A cube begun earlier, left for the menu.
      await openEmptyCapture(page);
      await press(page, 'btn_Red');
      await page.waitForFunction((e) => ![null, e].includes(window.cubeApp.facelets()), EMPTY);
      const entered = await facelets(page);
      await press(page, 'btn_MainMenu');
      await waitScene(page, 'MainMenu');
      const cubes = [LINKED, SCRAMBLED, LINKED, SCRAMBLED];
      for (const [k, letters] of cubes.entries()) {
        await page.evaluate((l) => {
          location.hash = `cube=${l}`;
        }, letters);
        if (k === 0) {
          // From elsewhere: the capture screen opens with it, unasked.
          await waitScene(page, 'GetCubeV2');
          await skipTutorial(page);
        } else {
          await page.waitForSelector(shown('ConfirmBox'));
          await page.waitForTimeout(400); // not the second tap of a double tap
          await press(page, 'btn_ConfirmYes');
        }
        await waitCube(page, letters);
      }
      // Each link one change: Undo goes back through them to the draft.
      for (const letters of [LINKED, SCRAMBLED, LINKED, entered]) {
        await press(page, 'btn_Undo');
        await waitCube(page, letters);
      }
      await press(page, 'btn_MainMenu');
      await waitScene(page, 'MainMenu');
      await page.waitForTimeout(300); // the screen's history entry is dropped
      await page.goBack();
      await page.waitForURL('about:blank', { timeout: 5000 });
    });
  });

  test('Share on the solution screen gives a link that opens the same cube', async () => {
    await withPage(ctx, 'entry-share', async (page) => {
      await page.addInitScript(() => {
        navigator.share = (data) => {
          window.sharedAddress = data.url;
          return Promise.resolve();
        };
      });
      await page.goto('about:blank');
      await openApp(page, `${BASE_URL}#cube=${LINKED}`);
      await waitScene(page, 'GetCubeV2');
      await skipTutorial(page);
      await waitCube(page, LINKED);
      await press(page, 'btn_Done');
      await waitScene(page, 'solutionListWithDynamicImages', 10000);
      if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
      const skip = page.locator(shown('btn_SkipTutorial'));
      if (await skip.isVisible()) await skip.tap();
      // Share is offered in the overview of all steps.
      await press(page, 'btn_Overview');
      await press(page, 'btn_Share');
      const address = await page.waitForFunction(() => window.sharedAddress).then((h) => h.jsonValue());
      assert.ok(address.endsWith(`#cube=${LINKED}`), address);
      assert.ok(address.startsWith(BASE_URL), address);

      const other = await ctx.newPage();
      try {
        await openApp(other, address);
        await waitScene(other, 'GetCubeV2');
        await skipTutorial(other);
        await waitCube(other, LINKED);
      } finally {
        await other.close();
      }
    });
  });

  test('six photos picked at once, oldest first, fill the cube', async () => {
    await withPage(ctx, 'entry-photos', async (page) => {
      const dir = path.join(WORK, 'photos');
      const letters = photogen(['--seed', '12', '--condition', 'warm', '--palette', 'bright', '--png', dir]);
      const files = fs.readdirSync(dir).sort().map((f) => path.join(dir, f));
      // Taken one after the other: their times give the order, not their names.
      files.reverse().forEach((f, i) => fs.utimesSync(f, new Date(2024, 0, 1, 12, 0, 10 - i), new Date(2024, 0, 1, 12, 0, 10 - i)));
      await openEmptyCapture(page);
      await press(page, 'btn_Photos');
      await page.waitForSelector(shown('btn_PickPhotos'));
      assert.equal(await textOf(page, 'txt_PhotosHint'), packText('PhotosHint'));
      const [chooser] = await Promise.all([page.waitForEvent('filechooser'), press(page, 'btn_PickPhotos')]);
      assert.ok(chooser.isMultiple());
      await chooser.setFiles(files);
      await page.waitForSelector('[data-name="ScanView"]', { state: 'hidden', timeout: 15000 });
      await waitCube(page, letters);
      assert.ok(await page.isVisible(shown('ColourButtons')));
    });
  });

  test('six photos at once with a repeat, then a broken file and a blank one: each refused by name, the rest wait', async () => {
    await withPage(ctx, 'entry-photos-refused', async (page) => {
      const dir = path.join(WORK, 'batch');
      const letters = photogen(['--seed', '32', '--condition', 'daylight', '--palette', 'classic', '--png', dir]).split('\n')[0];
      photogen(['--seed', '32', '--blank', 'grey', '--png', dir]);
      const face = (f) => path.join(dir, fs.readdirSync(dir).find((n) => n.startsWith(`face-${f}-`)));
      // Files of their own: the repeat is a copy of the Green photo.
      const file = (name, from) => {
        const to = path.join(dir, name);
        if (from) fs.copyFileSync(from, to);
        else fs.writeFileSync(to, 'this is not a picture');
        return to;
      };
      const six = [file('1.png', face(0)), file('2.png', face(1)), file('3.png', face(2)), file('4.png', face(0)), file('5.png', face(4)), file('6.png', face(5))];
      six.forEach((f, i) => fs.utimesSync(f, new Date(2024, 0, 1, 12, 0, i), new Date(2024, 0, 1, 12, 0, i)));
      const colour = (key) => packText(key);
      const word = (key, name, seen, asked, f) => fill(packText(key), { name, seen: seen ? colour(seen) : '', asked: colour(asked), hold: packText(`ScanHold${f}`) });
      const pick = async (files) => {
        const [chooser] = await Promise.all([page.waitForEvent('filechooser'), press(page, 'btn_PickPhotos')]);
        await chooser.setFiles(files);
      };
      const status = (t) => page.waitForFunction((text) => document.querySelector('[data-name="txt_ScanStatus"]')?.textContent === text, t, { timeout: 10000 });
      await openEmptyCapture(page);
      await press(page, 'btn_Photos');
      // All six faces listed with how to hold each.
      for (let f = 0; f < 6; f++) assert.equal(await textOf(page, `txt_PhotoFace${f}`), packText(`ScanHold${f}`));
      await pick(six);
      // The fourth is the Green face again: refused by name, the Red face asked for.
      await status(word('PhotoAlreadyRead', '4.png', 'Green', 'Red', 3));
      await page.waitForTimeout(1500);
      assert.equal(await textOf(page, 'txt_ScanStatus'), word('PhotoAlreadyRead', '4.png', 'Green', 'Red', 3), 'the word stays while the rest wait');
      const classes = await page.evaluate(() => [...Array(6).keys()].map((f) => document.querySelector(`[data-name="txt_PhotoFace${f}"]`).className));
      assert.deepEqual(classes.map((c) => (c.includes('done') ? 'v' : c.includes('asked') ? '>' : '.')).join(''), 'vvv>..');
      await pick([file('broken.jpg')]);
      await status(word('PhotoBroken', 'broken.jpg', '', 'Red', 3));
      await pick([path.join(dir, 'blank-grey.png')]);
      await status(word('PhotoNoFace', 'blank-grey.png', '', 'Red', 3));
      // The Red photo: taken, and the waiting Yellow and White ones go on.
      await pick([face(3)]);
      await page.waitForSelector('[data-name="ScanView"]', { state: 'hidden', timeout: 15000 });
      await waitCube(page, letters);
    });
  });

  test('without a camera the scan says so and offers photos', async () => {
    await withPage(ctx, 'entry-no-camera', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scan');
      await page.waitForFunction((t) => document.querySelector('[data-name="txt_ScanStatus"]')?.textContent === t, packText('CameraRefused'), {
        timeout: 10000,
      });
      assert.ok(await page.isVisible(shown('btn_PickPhotos')));
      assert.ok(!(await page.isVisible(shown('CameraView'))));
      await press(page, 'btn_ScanCancel');
      await page.waitForSelector(shown('ColourButtons'));
      assert.equal(await facelets(page), EMPTY);
    });
  });
});

describe('scanning with a camera that shows a face out of turn, then stops', () => {
  let ctx;
  let letters;
  before(async () => {
    const video = path.join(WORK, 'out-of-turn.y4m');
    fs.mkdirSync(WORK, { recursive: true });
    // Green, then Blue where Orange is asked for, then the faces in turn.
    letters = photogen(['--seed', '9', '--condition', 'daylight', '--palette', 'bright', '--order', '0,2,1,2,3,4,5', '--hold', '2', '--y4m', video]);
    ctx = await openContext({ ...PHONE, ...FAKE_CAMERA.device }, FAKE_CAMERA.args(video));
  });
  after(async () => {
    await ctx.close();
  });

  test('another face is refused at once naming both, and never taken', async () => {
    await withPage(ctx, 'entry-camera-other-face', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scan');
      const refused = fill(packText('ScanOtherFace'), { seen: packText('Blue'), asked: packText('Orange'), hold: packText('ScanHold1') });
      await page.waitForFunction((t) => document.querySelector('[data-name="txt_ScanStatus"]')?.textContent === t, refused, { timeout: 20000 });
      assert.ok(refused.startsWith('That is the Blue face. Show the Orange face: '), refused);
      assert.equal(await textOf(page, 'txt_ScanPrompt'), packText('ScanFace1'), 'nothing taken for the Orange face');
      await page.waitForSelector(shown('ScanView'), { state: 'hidden', timeout: 40000 });
      await waitCube(page, letters);
    });
  });

  test('a stopped camera track gives its word within 3 s and Try again starts it anew', async () => {
    await withPage(ctx, 'entry-camera-stopped', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scan');
      await page.waitForSelector('[data-name="CameraView"] video');
      await page.waitForFunction(() => window.cubeApp.camera().handed > 5);
      const stoppedAt = Date.now();
      await page.evaluate(() => document.querySelector('[data-name="CameraView"] video').srcObject.getVideoTracks()[0].stop());
      await page.waitForSelector(shown('CameraLost'), { timeout: 3000 });
      assert.ok(Date.now() - stoppedAt < 3000);
      assert.equal(await textOf(page, 'txt_CameraNoPicture'), packText('CameraNoPicture'));
      assert.ok(await page.isVisible(shown('btn_CameraPhotos')));
      await press(page, 'btn_CameraRetry');
      await page.waitForSelector(shown('CameraLost'), { state: 'hidden' });
      await page.waitForFunction(() => window.cubeApp.camera().running && window.cubeApp.camera().handed > 5, null, { timeout: 10000 });
      await press(page, 'btn_ScanCancel');
    });
  });
});

describe('scanning a camera that shows no cube', () => {
  let ctx;
  before(async () => {
    // Chromium's own test pattern: a green field and a turning disc.
    ctx = await openContext({ ...PHONE, ...FAKE_CAMERA.device }, ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream']);
  });
  after(async () => {
    await ctx.close();
  });

  test('says "No cube face found" after a few seconds and takes nothing', async () => {
    await withPage(ctx, 'entry-camera-no-cube', async (page) => {
      await openEmptyCapture(page);
      await press(page, 'btn_Scan');
      const word = fill(packText('ScanNoCubeFace'), { asked: packText('Green'), hold: packText('ScanHold0') });
      const started = Date.now();
      await page.waitForFunction((t) => document.querySelector('[data-name="txt_ScanStatus"]')?.textContent === t, word, { timeout: 15000 });
      assert.ok(Date.now() - started >= 2500, 'not before a few seconds');
      assert.ok(word.startsWith('No cube face found'));
      assert.equal(await facelets(page), EMPTY);
      await press(page, 'btn_ScanCancel');
    });
  });
});

describe('scanning with a camera', () => {
  let ctx;
  let letters;
  before(async () => {
    const video = path.join(WORK, 'scan.y4m');
    fs.mkdirSync(WORK, { recursive: true });
    letters = photogen(['--seed', '7', '--condition', 'daylight', '--palette', 'classic', '--y4m', video]);
    ctx = await openContext({ ...PHONE, ...FAKE_CAMERA.device }, FAKE_CAMERA.args(video));
  });
  after(async () => {
    await ctx.close();
    fs.rmSync(WORK, { recursive: true, force: true });
  });

  test('six faces shown in turn are scanned, and Done gives the solution of that cube', async () => {
    await withPage(ctx, 'entry-camera', async (page) => {
      const errors = watchErrors(page);
      await openEmptyCapture(page);
      await press(page, 'btn_Scan');
      await page.waitForSelector(shown('CameraView'));
      await page.waitForSelector('[data-name="CameraView"] video');
      // The prompts walk through the six faces; the scan ends on its own.
      const prompts = new Set();
      const deadline = Date.now() + 40000;
      while (await page.isVisible(shown('ScanView'))) {
        assert.ok(Date.now() < deadline, `the scan did not finish; prompts seen: ${[...prompts].length}`);
        prompts.add(await textOf(page, 'txt_ScanPrompt'));
        await page.waitForTimeout(150);
      }
      for (let f = 0; f < 6; f++) assert.ok(prompts.has(packText(`ScanFace${f}`)), `face ${f} was not asked for`);
      await waitCube(page, letters);
      const camera = await page.evaluate(() => window.cubeApp.camera());
      assert.equal(camera.running, false, 'the camera is let go');
      assert.ok(camera.handed > 60, `${camera.handed} frames read`);
      assert.ok((await page.evaluate(() => window.cubeApp.log())).some((l) => l.startsWith('Scan read: 6 faces')));

      await press(page, 'btn_Done');
      await waitScene(page, 'solutionListWithDynamicImages', 10000);
      assert.equal(await scene(page), 'solutionListWithDynamicImages');
      assert.deepStrictEqual(errors, []);
    });
  });
});
