// The layout check: every screen of the app (the table SCREENS below) at
// every size and in every language, in any browser engine. It drives the app
// through a small driver (see makeDriver in layout.test.mjs and
// engines/*.mjs) from screen to screen by tapping what a user taps, and on
// each screen resizes the window through the sizes and asks layoutProbe
// (layout_probe.mjs) what is wrong. On the step view it also measures the
// drawn cube from the screenshot's pixels.
//
// The driver d: { eval(fn, arg) -> value, evalSource(expression) -> value
// (a promise is awaited), resize(w, h) -> { width, height }
// (the viewport it got), screenshot({ x, y, width, height }) -> PNG of that
// part of the viewport, key(name) (a key press: 'Escape'), name (the
// engine's) }. Everything else goes through d.eval, so that one table serves
// every engine.
//
// Adding a screen: add an entry to SCREENS where the walk passes it, with
//   name     a short name for reports,
//   enter    async (d, ctx) => …  what a user does to get there from the
//            screen before (tap(d, 'btn_X'), waitShown(d, 'SomeDialog')),
//   main     the data-names of its main actions (must be on screen without
//            scrolling), optional,
//   cube     true where the drawn 3D cube is to be measured,
//   leave    async (d, ctx) => …  back to where the next entry starts,
//            optional,
//   pages    optional: a number of pages; enter(d, ctx, page) is then
//            called for each page from 0 and every page is checked.
// Entries only run where the build has their scene (an entry with `scene`
// is skipped when the walk does not reach it).
import { drawnBox, layoutProbe } from './layout_probe.mjs';

export const SIZES = [
  [320, 568],
  [360, 640],
  [375, 667],
  [390, 844],
  [412, 915],
  [768, 1024],
  [844, 390],
  [1280, 800],
];
export const LANGUAGES = ['English', 'Spanish', 'Russian', 'Japanese', 'Hindi'];

// The goal for the drawn cube's width on the step view: 60 % of the
// screen's width in portrait, 55 % of its height in landscape.
export function cubeGoal(width, height) {
  return width <= height ? 0.6 * width : 0.55 * height;
}

// A cube entered by its link (54 colour letters): a scramble that has steps
// in every layer.
export const LINKED = 'OBGOGWWROWRBBOYBORYYGRBGGOYYRGYRGRGRROOBYWYYOBGWWWWBBW';

// ------------------------------------------------------------ page helpers

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits until fn(arg) is true in the page (the page itself asks every
// 16 ms, up to `timeout` ms; fn may answer with a promise).
export async function waitFor(d, fn, arg, what, timeout = 15000) {
  const ok = await d.evalSource(`new Promise((resolve) => {
    const check = ${fn.toString()};
    const a = ${JSON.stringify(arg === undefined ? null : arg)};
    const until = performance.now() + ${Number(timeout)};
    const poll = () => {
      let now;
      try { now = Promise.resolve(check(a)); } catch (e) { now = Promise.resolve(false); }
      now.catch(() => false).then((done) => {
        if (done) resolve(true);
        else if (performance.now() > until) resolve(false);
        else setTimeout(poll, 16);
      });
    };
    poll();
  })`);
  if (!ok) throw new Error(`${d.name}: timed out waiting for ${what}`);
}

// (A container that lends its children to a grid has no box of its own.)
const isShown = (name) => {
  const el = [...document.querySelectorAll(`#ui [data-name="${name}"]`)].find(
    (e) => !e.closest('[data-hidden]') && (e.getClientRects().length > 0 || getComputedStyle(e).display === 'contents'),
  );
  return !!el;
};
export const waitShown = (d, name, timeout) => waitFor(d, isShown, name, `${name} to show`, timeout);
export const waitHidden = (d, name, timeout) => waitFor(d, (n) => !document.querySelector(`#ui [data-name="${n}"]:not([data-hidden])`) || ![...document.querySelectorAll(`#ui [data-name="${n}"]`)].some((e) => !e.closest('[data-hidden]')), name, `${name} to hide`, timeout);
export const shown = (d, name) => d.eval(isShown, name);
export const sceneOf = (d) => d.eval(() => (window.cubeApp ? window.cubeApp.scene() : ''));
export const waitScene = (d, scene, timeout) => waitFor(d, (s) => window.cubeApp && window.cubeApp.scene() === s, scene, `scene ${scene}`, timeout);

// Taps the shown, enabled button `name` (as a click: the same in every engine).
export async function tap(d, name) {
  await waitFor(
    d,
    (n) => {
      const el = [...document.querySelectorAll(`#ui [data-name="${n}"]`)].find((e) => !e.closest('[data-hidden]') && e.getClientRects().length > 0);
      if (!el || el.disabled) return false;
      el.click();
      return true;
    },
    name,
    `${name} to tap`,
  );
}

// The full-screen advert, when one is up: { shown }.
// The first one of a walk is checked before it is closed (d.onAdvert).
export const advertShown = (d) => d.eval(() => !document.getElementById('ad-interstitial').hidden);
export async function closeAdvert(d) {
  if (!(await advertShown(d))) return;
  if (d.onAdvert) {
    const check = d.onAdvert;
    d.onAdvert = null;
    await check();
  }
  await d.eval(() => document.getElementById('ad-interstitial-close').click());
}

// Two frames of the page: the app has laid out and drawn what it was told.
export const frames = (d) => d.eval(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))));

// Moves the scrubber of the step's player to `value` (its range is the
// step's moves), as a drag of its thumb does.
export const scrubTo = (d, value) =>
  d.eval((v) => {
    const input = document.querySelector('[data-name="Scrubber"] input');
    if (!input) return false;
    input.value = String(v === 'end' ? input.max : v);
    input.dispatchEvent(new Event('input', { bubbles: true }));
    return true;
  }, value);

const player = (d) => d.eval(() => (window.cubeApp.player ? window.cubeApp.player() : null));

// ------------------------------------------------------------ the screens

// Closes what comes over the steps on its own (a layer message, an
// advert); returns what it closed.
async function clearSteps(d) {
  const closed = [];
  for (let k = 0; k < 3; k++) {
    if (await advertShown(d)) {
      await closeAdvert(d);
      closed.push('advert');
    } else if (await shown(d, 'MessageBox')) {
      await tap(d, 'btn_CloseMessage');
      await waitHidden(d, 'MessageBox');
      closed.push('message');
      await sleep(100);
    } else break;
  }
  return closed;
}

// Next on the step view until `until()` holds or the plan ends.
async function nextUntil(d, until, limit = 80) {
  for (let k = 0; k < limit; k++) {
    if (await until()) return true;
    const enabled = await d.eval(() => {
      const b = document.querySelector('#ui button[data-name="Next_Step"]');
      return !!b && !b.disabled;
    });
    if (!enabled) return until();
    const before = (await player(d)).step;
    await tap(d, 'Next_Step');
    await waitFor(d, (b) => window.cubeApp.player() && window.cubeApp.player().step !== b, before, 'the next step');
  }
  return until();
}

export const SCREENS = [
  { name: 'menu', main: ['btn_CaptureCube'], enter: async (d) => waitScene(d, 'MainMenu') },
  {
    name: 'language dialog',
    enter: async (d) => {
      await tap(d, 'btn_Language');
      await waitShown(d, 'LanguageDialog');
    },
    leave: async (d) => {
      await tap(d, 'btn_CloseLanguage');
      await waitHidden(d, 'LanguageDialog');
    },
  },
  {
    name: 'capture tutorial',
    pages: 6,
    main: [],
    enter: async (d, ctx, page) => {
      if (page === 0) {
        await tap(d, 'btn_CaptureCube');
        await waitScene(d, 'GetCubeV2');
        await waitShown(d, 'Tutorial');
      } else {
        await tap(d, `btn_TutorialNext${page - 1}`);
      }
      await waitShown(d, `TutorialPage${page}`);
      ctx.main = [`btn_TutorialNext${page}`];
    },
    leave: async (d) => {
      await tap(d, 'btn_TutorialNext5');
      await waitHidden(d, 'Tutorial');
    },
  },
  {
    name: 'capture screen',
    main: ['btn_Done'],
    stickers: true,
    drawn: true,
    enter: async (d) => {
      await closeAdvert(d);
      await waitFor(d, () => window.cubeApp.facelets() !== null, null, 'the cube');
    },
  },
  {
    name: 'capture message',
    main: ['btn_CloseMessage'],
    enter: async (d) => {
      await tap(d, 'btn_Done'); // nothing entered yet: it says what to do
      await waitShown(d, 'MessageBox');
    },
    leave: async (d) => {
      await tap(d, 'btn_CloseMessage');
      await waitHidden(d, 'MessageBox');
    },
  },
  {
    name: 'scramble dialog',
    main: ['btn_ScrambleApply'],
    enter: async (d) => {
      await tap(d, 'btn_Scramble');
      await waitShown(d, 'ScrambleDialog');
    },
    leave: async (d) => {
      await tap(d, 'btn_ScrambleCancel');
      await waitHidden(d, 'ScrambleDialog');
    },
  },
  {
    name: 'photos',
    enter: async (d) => {
      await tap(d, 'btn_Photos');
      await waitShown(d, 'ScanView');
    },
    leave: async (d) => {
      await tap(d, 'btn_ScanCancel');
      await waitHidden(d, 'ScanView');
    },
  },
  {
    name: 'scan',
    enter: async (d) => {
      await tap(d, 'btn_Scan');
      await waitShown(d, 'ScanView');
      await sleep(500);
    },
    leave: async (d) => {
      await clearCaptureMessage(d);
      if (await shown(d, 'btn_ScanCancel')) await tap(d, 'btn_ScanCancel');
      await waitHidden(d, 'ScanView');
    },
  },
  {
    name: 'capture screen with a cube',
    main: ['btn_Done'],
    stickers: true,
    drawn: true,
    enter: async (d) => {
      await d.eval((l) => (location.hash = `cube=${l}`), LINKED);
      await waitFor(d, (l) => window.cubeApp.facelets() !== null && !document.querySelector('#ui [data-name="MessageBox"]:not([data-hidden])'), LINKED, 'the linked cube');
      await sleep(300);
    },
  },
  {
    name: 'confirm dialog',
    main: ['btn_ConfirmYes'],
    enter: async (d) => {
      await tap(d, 'btn_Clear');
      await waitShown(d, 'ConfirmDialog');
    },
    leave: async (d) => {
      await tap(d, 'btn_ConfirmNo');
      await waitHidden(d, 'ConfirmDialog');
    },
  },
  {
    name: 'solution tutorial',
    pages: 5,
    enter: async (d, ctx, page) => {
      if (page === 0) {
        await tap(d, 'btn_Done');
        await waitScene(d, 'solutionListWithDynamicImages', 20000);
        await closeAdvert(d);
        await waitShown(d, 'Tutorial');
      } else {
        await tap(d, 'btn_NextTut');
      }
      await waitShown(d, `TutorialPage${page}`);
      ctx.main = ['btn_NextTut'];
    },
    leave: async (d) => {
      await tap(d, 'btn_NextTut');
      await waitHidden(d, 'Tutorial');
    },
  },
  {
    name: 'step view',
    main: ['Next_Step', 'Previous_Step', 'btn_PlayPause'],
    cube: true,
    enter: async (d) => {
      await clearSteps(d);
      // A step with moves, played to its end: the check shows.
      await nextUntil(d, async () => ((await player(d)) || { moves: 0 }).moves > 0);
      await clearSteps(d);
      await scrubTo(d, 'end');
      await waitFor(d, () => { const p = window.cubeApp.player(); return p && p.move === p.moves && !p.playing; }, null, 'the step at its end');
    },
  },
  {
    name: 'list view',
    main: ['btn_NextSet'],
    enter: async (d) => {
      await tap(d, 'btn_ViewList');
      await waitShown(d, 'ListView');
    },
  },
  {
    name: 'short view',
    main: ['btn_ShortPlayPause'],
    enter: async (d) => {
      await tap(d, 'btn_ViewShort');
      await waitShown(d, 'ShortView');
      await waitFor(d, () => !document.querySelector('#ui [data-name="ShortNotice"]:not([data-hidden])') || document.querySelector('#ui [data-name="btn_ShortTryAgain"]:not([data-hidden])'), null, 'the short solution', 30000);
    },
    leave: async (d) => {
      await tap(d, 'btn_ViewSteps');
      await waitShown(d, 'StepsView');
    },
  },
  {
    name: 'overview',
    main: ['btn_CloseOverview'],
    enter: async (d) => {
      await tap(d, 'btn_Overview');
      await waitShown(d, 'OverviewItem15', 10000);
    },
    leave: async (d) => {
      await tap(d, 'btn_CloseOverview');
      await waitHidden(d, 'InstructionOverlay');
    },
  },
  {
    name: 'layer message',
    main: ['btn_CloseMessage'],
    enter: async (d, ctx) => {
      const reached = await nextUntil(d, async () => (await shown(d, 'MessageBox')) || (await advertShown(d)));
      await closeAdvert(d);
      if (!reached || !(await shown(d, 'MessageBox'))) ctx.skip = 'no layer message on this walk';
    },
    leave: clearSteps,
  },
  {
    name: 'finish card',
    main: ['btn_SolveAnother', 'btn_FinishMainMenu'],
    enter: async (d) => {
      await nextUntil(d, async () => false);
      await clearSteps(d);
      await scrubTo(d, 'end');
      await waitShown(d, 'FinishDialog', 20000);
    },
    leave: async (d) => {
      await tap(d, 'btn_FinishMainMenu');
      await waitScene(d, 'MainMenu');
    },
  },
  {
    name: 'tour',
    pages: 19,
    cubeShown: true,
    enter: async (d, ctx, page) => {
      if (page === 0) {
        await tap(d, 'btn_KnowYourCube');
        await waitScene(d, 'KnowYourCube');
        await closeAdvert(d);
      } else {
        const before = await d.eval(() => document.querySelector('#ui [data-name="instruction_text"]').textContent);
        await tap(d, 'btn_Next');
        if (page < 18) await waitFor(d, (b) => document.querySelector('#ui [data-name="instruction_text"]').textContent !== b, before, 'the next page');
      }
      if (page === 18) await waitShown(d, 'MessageBox');
      ctx.main = page === 18 ? ['btn_OK'] : ['btn_Next'];
    },
    leave: async (d) => {
      await tap(d, 'btn_OK');
      await tap(d, 'btn_MainMenu');
      await waitScene(d, 'MainMenu');
    },
  },
  {
    name: 'algorithm pages',
    pages: 23,
    enter: async (d, ctx, page) => {
      if (page === 0) {
        await tap(d, 'btn_Algorithm');
        await waitScene(d, 'Algorithms');
        await closeAdvert(d);
      } else {
        const before = await d.eval(() => document.querySelector('#ui [data-name="instruction_text"]').textContent);
        await tap(d, 'btn_Next');
        await waitFor(d, (b) => document.querySelector('#ui [data-name="instruction_text"]').textContent !== b, before, 'the next page');
      }
      ctx.main = page < 22 ? ['btn_Next'] : ['btn_Previous'];
    },
    leave: async (d) => {
      await tap(d, 'btn_MainMenu');
      await waitScene(d, 'MainMenu');
    },
  },
  {
    name: 'timer',
    main: ['btn_HowToSolve'],
    enter: async (d) => {
      await tap(d, 'btn_Timer');
      await waitScene(d, 'Timer');
      await closeAdvert(d);
      await waitFor(d, () => (document.querySelector('#ui [data-name="txt_Scramble"]') || {}).textContent, null, 'a scramble', 20000);
    },
  },
  {
    name: 'times',
    main: ['btn_CloseTimes'],
    enter: async (d) => {
      await tap(d, 'btn_Times');
      await waitShown(d, 'TimesSheet');
    },
    leave: async (d) => {
      await tap(d, 'btn_CloseTimes');
      await waitHidden(d, 'TimesPanel');
      await tap(d, 'btn_MainMenu');
      await waitScene(d, 'MainMenu');
    },
  },
];

async function clearCaptureMessage(d) {
  if (await shown(d, 'MessageBox')) {
    await tap(d, 'btn_CloseMessage');
    await waitHidden(d, 'MessageBox');
  }
}

// ------------------------------------------------------------ the walk

// The drawn cube on screen: the box of the 3D canvas's pixels that are not
// the page's background, in CSS px; null without a canvas or a cube.
export async function measureCube(d, canvas) {
  if (!canvas || canvas.width < 8 || canvas.height < 8) return null;
  await d.eval(() => {
    document.getElementById('ui').style.visibility = 'hidden';
    return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => r(true))));
  });
  try {
    const { png, region } = await d.screenshot(canvas);
    const b = drawnBox(png, undefined, undefined, region);
    if (!b) return null;
    const k = b.imageWidth / canvas.width;
    return {
      x: canvas.x + b.left / k,
      y: canvas.y + b.top / k,
      width: b.width / k,
      height: b.height / k,
    };
  } finally {
    await d.eval(() => {
      document.getElementById('ui').style.visibility = '';
      return true;
    });
  }
}

// The stickers of the capture screen: their smallest side on screen (CSS
// px), from the stickers of the face in front.
const stickerSize = (d) =>
  d.eval(() => {
    let least = Infinity;
    for (const face of ['Front', 'Right', 'Back', 'Left', 'Top', 'Bottom'])
      for (let i = 0; i < 9; i++) {
        const r = window.cubeApp.rect(`${face} ${i}`);
        if (r && r.width > 4 && r.height > 4 && face === 'Front') least = Math.min(least, r.width, r.height);
      }
    return Number.isFinite(least) ? least : null;
  });

// Checks one screen at every size; adds what is wrong to report.issues and
// the step view's drawn cube to report.cubes.
async function checkScreen(d, language, screen, label, main, sizes, report) {
  for (const [w, h] of sizes) {
    const got = await d.resize(w, h);
    // The probe lays the page out itself; the 3D view takes a frame to
    // follow the new size and one to draw.
    if (screen.cube || screen.drawn || screen.stickers) {
      await frames(d);
      await frames(d);
    }
    const size = `${got.width}x${got.height}`;
    const where = `${d.name} ${language} ${size} ${label}`;
    let res = await d.eval(layoutProbe, { mainActions: main });
    if (screen.cube || screen.drawn) {
      const cube = await measureCube(d, res.canvas);
      if (screen.cube) report.cubes.push({ engine: d.name, language, width: got.width, height: got.height, cube });
      if (!cube) report.issues.push(`${where}: no cube is drawn`);
      else {
        const goal = screen.cube ? cubeGoal(got.width, got.height) : 0;
        if (cube.width < goal) report.issues.push(`${where}: the drawn cube is ${Math.round(cube.width)} px wide, less than ${Math.round(goal)}`);
        // Nothing lies over the cube.
        res = await d.eval(layoutProbe, { mainActions: main, cube: { left: cube.x, top: cube.y, right: cube.x + cube.width, bottom: cube.y + cube.height } });
      }
      if (screen.cube && report.onStepView) await report.onStepView({ language, width: got.width, height: got.height });
    }
    if (screen.stickers && got.width === 360 && got.height === 640) {
      const s = await stickerSize(d);
      if (s !== null && s < 28) report.issues.push(`${where}: stickers are ${s.toFixed(1)} px, less than 28`);
    }
    for (const issue of res.issues) report.issues.push(`${where}: ${issue}`);
  }
}

// Walks every screen in one language at the given sizes. `open(d, language)`
// starts the app at the menu in that language with nothing stored.
export async function walkLanguage(d, language, { sizes = SIZES, screens = SCREENS, open, report, only = null }) {
  await open(d, language);
  let advertChecked = false;
  d.onAdvert = async () => {
    advertChecked = true;
    await checkScreen(d, language, { name: 'full-screen advert' }, 'full-screen advert', ['#ad-interstitial-close'], sizes, report);
  };
  for (const screen of screens) {
    const began = Date.now();
    const pages = screen.pages || 1;
    for (let page = 0; page < pages; page++) {
      const ctx = { main: screen.main || [], skip: '' };
      const label = pages > 1 ? `${screen.name} ${page}` : screen.name;
      try {
        await screen.enter(d, ctx, page);
      } catch (e) {
        report.issues.push(`${d.name} ${language} ${label}: could not be reached: ${e.message}`);
        return;
      }
      if (ctx.skip) {
        report.skipped.push(`${d.name} ${language} ${label}: ${ctx.skip}`);
        continue;
      }
      if (!only || only.some((o) => screen.name.startsWith(o))) await checkScreen(d, language, screen, label, ctx.main, sizes, report);
    }
    if (screen.leave) {
      try {
        await screen.leave(d);
      } catch (e) {
        report.issues.push(`${d.name} ${language} ${screen.name}: could not be left: ${e.message}`);
        return;
      }
    }
    if (report.times) report.times.push(`${d.name} ${language} ${screen.name}: ${Date.now() - began} ms`);
  }
  if (!advertChecked) report.skipped.push(`${d.name} ${language} full-screen advert: none came on this walk`);
}

// The drawn cube's width per size beside its goal, as a table.
export function cubeTable(cubes) {
  const rows = ['engine   language  size       drawn cube (w x h)   goal'];
  for (const c of cubes) {
    const goal = Math.round(cubeGoal(c.width, c.height));
    const drawn = c.cube ? `${Math.round(c.cube.width)} x ${Math.round(c.cube.height)}` : 'none';
    rows.push(`${c.engine.padEnd(8)} ${c.language.padEnd(9)} ${`${c.width}x${c.height}`.padEnd(10)} ${drawn.padEnd(20)} >= ${goal}`);
  }
  return rows.join('\n');
}
