// The main walk of the app, the same in every browser engine (drivers.mjs):
// the menu; the capture screen by taps (a sticker, a colour) and a swipe
// that turns the cube; a link that brings a whole cube; Done; a step of
// the solution played to its end on the 3D player; the Short view; the
// tour; the algorithm pages. Taps and drags are real pointer input (a
// mouse in WebKit and Firefox, as on a desktop), at the places the elements
// have on screen. Returns the steps it took, for the report; throws with
// the step it was at when something does not come.
import { LINKED, advertShown, sceneOf, waitFor, waitScene, waitShown } from './layout_check.mjs';
import { openFresh } from './drivers.mjs';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The centre of a shown element (by data-name) or of a 3D object, in CSS px.
async function centreOf(d, name) {
  const r = await d.eval((n) => {
    const el = [...document.querySelectorAll(`#ui [data-name="${n}"]`)].find((e) => !e.closest('[data-hidden]') && e.getClientRects().length > 0);
    const b = el ? el.getBoundingClientRect() : window.cubeApp.rect(n);
    return b ? { x: b.x + b.width / 2, y: b.y + b.height / 2 } : null;
  }, name);
  if (!r) throw new Error(`${d.name}: ${name} is not on screen`);
  return r;
}

// A real tap on a shown element (scrolled into sight first), or on a 3D
// object where the camera shows it.
export async function tapOn(d, name) {
  await waitFor(
    d,
    (n) => {
      const el = [...document.querySelectorAll(`#ui [data-name="${n}"]`)].find((e) => !e.closest('[data-hidden]') && e.getClientRects().length > 0);
      if (el) el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
      return !!el || !!window.cubeApp.rect(n);
    },
    name,
    `${name} to show`,
  );
  const c = await centreOf(d, name);
  await d.tap(c.x, c.y);
}

async function closeAdvertByTap(d) {
  if (!(await advertShown(d))) return;
  const c = await d.eval(() => {
    const b = document.getElementById('ad-interstitial-close').getBoundingClientRect();
    return { x: b.x + b.width / 2, y: b.y + b.height / 2 };
  });
  await d.tap(c.x, c.y);
  await waitFor(d, () => document.getElementById('ad-interstitial').hidden, null, 'the advert to close');
}

const facelets = (d) => d.eval(() => window.cubeApp.facelets());
const player = (d) => d.eval(() => window.cubeApp.player());

// Waits for the full-screen advert that a menu button may bring, and closes it.
async function settle(d) {
  await sleep(300);
  await closeAdvertByTap(d);
}

export async function mainWalk(d, url) {
  const steps = [];
  const step = (what) => steps.push(what);
  await openFresh(d, url, 'English');
  await offlineCopy(d, url);
  step('menu');

  // The capture screen: its tutorial skipped, a sticker tapped and coloured,
  // a swipe that turns the cube.
  await tapOn(d, 'btn_CaptureCube');
  await waitScene(d, 'GetCubeV2');
  await settle(d);
  await waitShown(d, 'btn_TutorialSkip0');
  await tapOn(d, 'btn_TutorialSkip0');
  await waitFor(d, () => !document.querySelector('#ui [data-name="Tutorial"]:not([data-hidden])'), null, 'the tutorial to close');
  await waitFor(d, () => window.cubeApp.facelets() !== null && window.cubeApp.rect('Front 0') !== null, null, 'the cube');
  await sleep(600); // the cube eases into its pose
  await closeAdvertByTap(d);
  const start = await facelets(d);
  await tapOn(d, 'Front 0');
  await tapOn(d, 'btn_Red');
  await waitFor(d, () => (window.cubeApp.facelets() || '')[0] === 'R', null, 'Front 0 to turn red');
  step('capture by taps');
  const front = await d.eval(() => {
    const r = window.cubeApp.rect('Front 4');
    return { x: r.x + r.width / 2, y: r.y + r.height / 2, w: r.width };
  });
  const vw = await d.eval(() => innerWidth);
  const from = { x: Math.min(vw - 10, front.x + front.w * 3), y: front.y };
  await d.drag(from, { x: Math.max(10, from.x - 220), y: front.y });
  await waitFor(d, (s) => {
    const f = window.cubeApp.facelets();
    return !!f && f[4] !== s[4];
  }, start, 'a swipe to turn the cube', 10000);
  step('capture by a swipe');

  // A link with a whole cube, then Done.
  await d.eval((l) => {
    location.hash = `cube=${l}`;
    return true;
  }, LINKED);
  // Stickers have been entered: the screen asks before the link's cube
  // takes their place.
  await waitFor(
    d,
    (l) => window.cubeApp.facelets() === l || !!document.querySelector('#ui [data-name="ConfirmDialog"]:not([data-hidden])'),
    LINKED,
    'the linked cube or the question before it',
    15000,
  );
  if (await d.eval(() => !!document.querySelector('#ui [data-name="ConfirmDialog"]:not([data-hidden])'))) await tapOn(d, 'btn_ConfirmYes');
  await waitFor(d, (l) => window.cubeApp.facelets() === l, LINKED, 'the linked cube', 15000);
  step('a link');
  await tapOn(d, 'btn_Done');
  await waitScene(d, 'solutionListWithDynamicImages', 20000);
  await settle(d);
  await waitShown(d, 'btn_SkipTutorial');
  await tapOn(d, 'btn_SkipTutorial');
  step('Done');

  // A step with moves, played to its end.
  for (let k = 0; k < 40; k++) {
    const p = await player(d);
    if (p && p.moves > 0 && !p.playing) break;
    if (await d.eval(() => !!document.querySelector('#ui [data-name="MessageBox"]:not([data-hidden])'))) await tapOn(d, 'btn_CloseMessage');
    await closeAdvertByTap(d);
    if (p && p.moves === 0) {
      await tapOn(d, 'Next_Step');
      await waitFor(d, (b) => window.cubeApp.player().step !== b, p.step, 'the next step');
    }
    await sleep(100);
  }
  const p = await player(d);
  if (p.move === p.moves) {
    await tapOn(d, 'btn_Replay');
  } else {
    await tapOn(d, 'btn_PlayPause');
  }
  await waitFor(d, () => {
    const q = window.cubeApp.player();
    return q.move === q.moves && !q.playing;
  }, null, 'the step to play to its end', 30000);
  step('a step played to its end');

  await tapOn(d, 'btn_ViewShort');
  await waitFor(d, () => {
    const count = document.querySelector('#ui [data-name="txt_ShortCount"]');
    const retry = document.querySelector('#ui [data-name="btn_ShortTryAgain"]:not([data-hidden])');
    return (count && count.textContent.trim() !== '') || !!retry;
  }, null, 'the short solution', 30000);
  step('the Short view');
  await tapOn(d, 'btn_MainMenu');
  await waitScene(d, 'MainMenu');

  // The tour and the algorithm pages, a few pages each.
  for (const [button, scene] of [
    ['btn_KnowYourCube', 'KnowYourCube'],
    ['btn_Algorithm', 'Algorithms'],
  ]) {
    await tapOn(d, button);
    await waitScene(d, scene);
    await settle(d);
    for (let k = 0; k < 3; k++) {
      const before = await d.eval(() => document.querySelector('#ui [data-name="instruction_text"]').textContent);
      await tapOn(d, 'btn_Next');
      await waitFor(d, (b) => document.querySelector('#ui [data-name="instruction_text"]').textContent !== b, before, `${scene}: the next page`);
    }
    step(scene === 'Algorithms' ? 'the algorithm pages' : 'the tour');
    await tapOn(d, 'btn_MainMenu');
    await waitScene(d, 'MainMenu');
  }
  if ((await sceneOf(d)) !== 'MainMenu') throw new Error(`${d.name}: the walk ends away from the menu`);
  return steps;
}

// The offline copy is made: the service worker controls the page and has
// kept the app's files. The walk waits for it on the menu, as a user who
// reads the menu first.
export async function offlineCopy(d, url) {
  const controlled = () => waitFor(d, () => !!navigator.serviceWorker && !!navigator.serviceWorker.controller, null, 'the service worker to control the page', 20000);
  // Controlled from the next load on.
  await controlled().catch(async () => {
    await d.goto(url);
    await controlled();
  });
  // What the worker keeps is stored once the menu is up (sw.js).
  await waitFor(
    d,
    () =>
      caches.keys().then(async (keys) => {
        for (const k of keys) if ((await (await caches.open(k)).keys()).length > 5) return true;
        return false;
      }),
    null,
    'the offline copy',
    30000,
  );
}

// The app starts with the server gone: the service worker has kept it.
// `stop` stops the server.
export async function offlineStart(d, url, stop) {
  await offlineCopy(d, url);
  await stop();
  await d.goto(url);
  const until = Date.now() + 30000;
  for (;;) {
    const scene = await d.eval(() => (window.cubeApp ? window.cubeApp.scene() : ''));
    if (scene === 'MainMenu') return;
    if (Date.now() > until) throw new Error(`${d.name}: the app does not start offline`);
    await sleep(200);
  }
}
