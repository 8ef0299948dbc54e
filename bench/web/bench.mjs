// Browser benchmarks of the built site (scripts/web-build.sh first) in
// Debian's Chromium on a phone profile (390x844 CSS pixels, 3 device pixels
// per CSS pixel) with this machine's software GL. Every figure is printed
// beside its goal as the median of --runs runs (at least 5) with the
// smallest and largest value, and the machine's load when the benchmark
// starts and ends:
//   transfer   first visit: bytes over the wire, every file fetched once
//   coldstart  first visit at 10 Mbit/s and 40 ms round trip: interactive
//              menu (and the peer's first solution in the same runs, with
//              --peer, see bench/web/peer.mjs)
//   frames     the capture screen while the cube turns (frames per second);
//              what still 3D screens draw
//   scenes     Done -> solution painted, opening each screen, leaving a 3D
//              screen for the menu (tap to the first frame painted after)
//   player     the solution screen's 3D player: the app's work in each frame
//              while a layer turns, and Next to the first frame painted with
//              the cube moving
//   scan       the capture screen's scan through Chromium's fake camera (a
//              generated video of the six faces): the preview's frames
//              beside the camera's, the page's frame rate and the app's work
//              per frame while it reads, reading a face in the app, taking a
//              frame from the video, and the time to scan the six faces
//   timer      the timer screen: opening it to its first scramble shown,
//              Next scramble -> the new scramble painted (made ahead in the
//              short solver's worker) beside the worker's own round trip for
//              a scramble, and the page's frames and the app's work per frame
//              during a solve beside the idle screen's
//   short      the short solver's worker in the page: its start-up (from the
//              capture screen's start, where the page makes it, to its
//              tables built), locally and on a first visit over the slow
//              network; Done -> the Short view's solution painted (the view
//              tapped as soon as the solution screen is up)
// Usage: node bench/web/bench.mjs [--runs N] [--only transfer,coldstart,frames,scenes,player,scan,timer,short]
//                                 [--site DIR] [--against DIR] [--peer] [--json FILE]
// --site times another built site (an older build, for a before/after).
// --against times a second built site in the same run (say, main's build
// beside a change): the first visit and the cold start in the same rounds,
// one site after the other in each, with the ratio of each round; the other
// sections once for each site, that one first; its figures are marked
// "against".
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { enterCube, openCapture, scrambled, swipe, tapButton } from '../../tests/e2e/capture_input.mjs';
import { FAKE_CAMERA, PHONE, ROOT, SITE, openContext, startServer } from '../../tests/e2e/lib.mjs';
import { machineState } from './machine.mjs';
import { peerInstalled, preparePeer } from './peer.mjs';

const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const RUNS = Math.max(5, Number(opt('--runs', 5)));
const ONLY = new Set(opt('--only', 'transfer,coldstart,frames,scenes,player,scan,timer,short').split(','));
const SITE_DIR = path.resolve(opt('--site', SITE));
const AGAINST_DIR = opt('--against', '') ? path.resolve(opt('--against', '')) : '';
const PEER = args.includes('--peer');
const JSON_OUT = opt('--json', '');

// 10 Mbit/s both ways, 40 ms from request to answer.
const SLOW_NETWORK = { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 };
const SCENES = {
  menu: 'MainMenu',
  capture: 'GetCubeV2',
  tour: 'KnowYourCube',
  algorithms: 'Algorithms',
  timer: 'Timer',
  solution: 'solutionListWithDynamicImages',
};

// ------------------------------------------------------------------ report

const results = {};
// The site the figures being reported are of: '' for --site, 'against'.
let tag = '';

function stats(xs) {
  const s = xs.filter((x) => Number.isFinite(x)).sort((a, b) => a - b);
  const n = s.length;
  const median = n ? (n % 2 ? s[(n - 1) / 2] : (s[n / 2 - 1] + s[n / 2]) / 2) : NaN;
  return { median, min: s[0], max: s[n - 1], n, values: xs };
}

// One line: the figure's median and spread beside its goal.
function report(section, label, xs, { unit = 'ms', digits = 0, goal = '', met = null, key = label } = {}) {
  if (tag) {
    label = `[${tag}] ${label}`;
    key = `[${tag}] ${key}`;
  }
  const s = stats(xs);
  const f = (v) => (Number.isFinite(v) ? v.toFixed(digits) : '-');
  const verdict = met === null ? '' : !Number.isFinite(s.median) ? 'not measured' : met(s.median) ? 'met' : 'MISSED';
  console.log(
    `  ${label.padEnd(38)} ${`${f(s.median)} ${unit}`.padStart(11)}  (${f(s.min)}–${f(s.max)}, ${s.n} runs)` +
      `${goal ? `   goal ${goal}` : ''}${verdict ? `: ${verdict}` : ''}`,
  );
  (results[section] ||= {})[key] = { ...s, unit, goal, verdict };
}

function note(section, label, text) {
  if (tag) label = `[${tag}] ${label}`;
  console.log(`  ${label.padEnd(38)} ${text}`);
  (results[section] ||= {})[label] = { note: text };
}

// ------------------------------------------------------------------ pages

// A new page of `ctx` on the slow network.
async function slowPage(ctx) {
  const page = await ctx.newPage();
  const cdp = await ctx.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', SLOW_NETWORK);
  return page;
}

async function appReady(page) {
  await page.waitForFunction(() => performance.getEntriesByName('cube-interactive').length > 0, null, { timeout: 60000 });
}

const interactiveMs = (page) => page.evaluate(() => performance.getEntriesByName('cube-interactive')[0].startTime);

// Waits until a service worker controls the page and the network is quiet.
async function workerSettled(page) {
  await page.evaluate(async () => {
    if (!('serviceWorker' in navigator)) return;
    const reg = await Promise.race([navigator.serviceWorker.ready, new Promise((r) => setTimeout(() => r(null), 15000))]);
    if (reg && !navigator.serviceWorker.controller) {
      await new Promise((r) => {
        navigator.serviceWorker.addEventListener('controllerchange', r, { once: true });
        setTimeout(r, 15000);
      });
    }
  });
  await page.waitForTimeout(1000);
}

// Arms a measure in the page: from the next click to the first frame
// painted after `scene` is up (and, for the solution, the first step's
// pictures are there to draw: an inline picture draws at once, an <img> once
// it has loaded); with `scene` null, after the solution screen's 3D player
// has started to move the cube (given up, as null, when it does not within a
// second). Resolves window.__benchDone to { tap, page }: milliseconds from
// the tap (the click's time stamp, when the browser took the touch) and from
// the moment the page got the click.
function arm(page, scene) {
  return page.evaluate((target) => {
    window.__benchDone = new Promise((resolve) => {
      let t0 = 0;
      let got = 0;
      let fired = false;
      const ui = document.getElementById('ui');
      const ready = () => {
        if (!t0 || !window.cubeApp) return false;
        if (target === null) {
          const p = window.cubeApp.player();
          return p !== null && p.turning;
        }
        if (window.cubeApp.scene() !== target || !ui.firstElementChild) return false;
        if (target !== 'solutionListWithDynamicImages') return true;
        const pics = [...ui.querySelectorAll('[data-name^="StepPicture0_"] .ui-image[data-texture]')];
        return pics.length > 0 && pics.every((p) => p.localName !== 'img' || (p.complete && p.naturalWidth > 0));
      };
      const check = () => {
        if (fired || !ready()) return;
        fired = true;
        observer.disconnect();
        // The frame in which it became ready is painted before the next
        // frame starts.
        requestAnimationFrame((t) => resolve({ tap: t - t0, page: t - got }));
      };
      const observer = new MutationObserver(check);
      observer.observe(ui, { subtree: true, childList: true, attributes: true });
      const poll = (t) => {
        check();
        if (fired) return;
        if (target === null && t - got > 1000) {
          fired = true;
          observer.disconnect();
          resolve(null);
        } else {
          requestAnimationFrame(poll);
        }
      };
      window.addEventListener(
        'click',
        (ev) => {
          t0 = ev.timeStamp;
          got = performance.now();
          requestAnimationFrame(poll);
        },
        { capture: true, once: true },
      );
    });
  }, scene);
}

// What arm() measured; null when it did not come within 15 s (a tap that
// missed, say, on a machine too busy for the entry's swipes): the sample
// is left out and counted.
const measured = (page) =>
  page.evaluate(() => Promise.race([window.__benchDone, new Promise((resolve) => setTimeout(() => resolve(null), 15000))]));
let missedSamples = 0;

async function closeAdvert(page) {
  if (await page.isVisible('#ad-interstitial')) await page.locator('#ad-interstitial-close').tap();
}

// The capture screen with a scrambled cube entered by taps and swipes as a
// user does, ready for Done; why not, when the build lacks the screen.
async function enterACube(page, url) {
  const missing = await openCapture(page, url);
  if (missing) return missing;
  await closeAdvert(page);
  await enterCube(page, scrambled("R U F' D L' B R' U' F F L D' B' U R R D F'"));
  return null;
}

async function skipTutorial(page) {
  for (const name of ['btn_TutorialSkip0', 'btn_SkipTutorial']) {
    const skip = page.locator(`[data-name="${name}"]`);
    if (await skip.isVisible()) await skip.tap();
  }
}

// Frames painted per second and what the 3D view drew while `ms` pass.
const framesDuring = (page, ms) =>
  page.evaluate(async (wait) => {
    const drawn = () => (window.cubeApp.framesDrawn ? window.cubeApp.framesDrawn() : null);
    const d0 = drawn();
    let frames = 0;
    const start = performance.now();
    await new Promise((resolve) => {
      const tick = (t) => {
        frames++;
        if (t - start < wait) requestAnimationFrame(tick);
        else resolve();
      };
      requestAnimationFrame(tick);
    });
    const seconds = (performance.now() - start) / 1000;
    const d1 = drawn();
    const c = document.getElementById('scene3d');
    return {
      fps: frames / seconds,
      drawnPerSecond: d0 ? (d1.frames - d0.frames) / seconds : NaN,
      // The share of the canvas a drawn frame covered, on average.
      share: d0 && d1.frames > d0.frames ? (d1.pixels - d0.pixels) / (d1.frames - d0.frames) / (c.width * c.height) : NaN,
      canvas: [c.width, c.height],
    };
  }, ms);

// ---------------------------------------------------------------- sections

// The sites measured side by side in the first visit and the cold start:
// this one, and the one --against names.
const pairedSites = () => [{ dir: SITE_DIR, tag: '' }, ...(AGAINST_DIR ? [{ dir: AGAINST_DIR, tag: 'against' }] : [])];

// The ratio of this site's figure to the --against site's, round by round.
function reportRatio(section, label, mine, theirs, options = {}) {
  if (!theirs || !theirs.length) return;
  const ratios = mine.map((m, i) => m / theirs[i]);
  report(section, `${label}: this / against`, ratios, { unit: '×', digits: 3, ...options });
}

async function transfer() {
  console.log(`== first visit over the wire (phone profile, ${RUNS} runs; the server's answers, page and service worker)`);
  const figures = pairedSites().map((site) => ({ ...site, bytes: [], requests: [], twice: [], wasm: [] }));
  for (let i = 0; i < RUNS; i++) {
    for (const { dir, bytes, requests, twice, wasm } of figures) {
      const server = await startServer(dir);
      const ctx = await openContext(PHONE);
      try {
        const page = await ctx.newPage();
        const cdp = await ctx.newCDPSession(page);
        await cdp.send('Network.enable');
        let headerBytes = 0;
        cdp.on('Network.responseReceived', (e) => {
          headerBytes += Number(e.response.encodedDataLength) || 0;
        });
        await page.goto(server.url);
        await appReady(page);
        await workerSettled(page);
        const answered = server.requests();
        const seen = new Map();
        for (const r of answered) seen.set(r.path, (seen.get(r.path) || 0) + 1);
        // Bodies as sent plus the page's response headers (the worker's own
        // requests, if any, count their bodies).
        bytes.push((answered.reduce((s, r) => s + r.bytes, 0) + headerBytes) / 1024);
        wasm.push(answered.filter((r) => /^\/?app\.[\w]+\.wasm$/.test(r.path.split('?')[0])).reduce((s, r) => s + r.bytes, 0) / 1024);
        requests.push(answered.length);
        twice.push([...seen.values()].filter((n) => n > 1).length);
      } finally {
        await ctx.close();
        await server.stop();
      }
    }
  }
  for (const f of figures) {
    tag = f.tag;
    report('transfer', 'over the wire', f.bytes, { unit: 'KB', digits: 1, goal: '≤ 260 KB', met: (m) => m <= 260 });
    report('transfer', "  of which the app's wasm", f.wasm, { unit: 'KB', digits: 1, key: 'app wasm' });
    report('transfer', 'requests', f.requests, { unit: '' });
    report('transfer', 'files fetched more than once', f.twice, { unit: 'files', goal: '0 (every file once)', met: (m) => m === 0 });
  }
  tag = '';
  if (figures.length > 1) reportRatio('transfer', 'over the wire', figures[0].bytes, figures[1].bytes);
}

async function coldStart() {
  const peer = PEER && peerInstalled();
  console.log(`== cold start at 10 Mbit/s, 40 ms round trip (phone profile, empty cache, ${RUNS} runs)`);
  if (PEER && !peer) console.log('  (--peer: the peer is not installed; run `npm ci` in bench/web/cubing)');
  const server = await startServer(SITE_DIR);
  const againstServer = AGAINST_DIR ? await startServer(AGAINST_DIR) : null;
  const peerServer = peer ? await startServer(preparePeer(path.join(ROOT, 'build-web/bench-peer'))) : null;
  const app = [];
  const against = [];
  const other = [];
  try {
    for (let i = 0; i < RUNS; i++) {
      for (const [url, out, mark] of [
        [server.url, app, 'cube-interactive'],
        ...(againstServer ? [[againstServer.url, against, 'cube-interactive']] : []),
        ...(peerServer ? [[peerServer.url, other, 'peer-first-solution']] : []),
      ]) {
        const ctx = await openContext(PHONE);
        try {
          const page = await slowPage(ctx);
          await page.goto(url);
          await page.waitForFunction((m) => performance.getEntriesByName(m).length > 0, mark, { timeout: 60000 });
          out.push(await page.evaluate((m) => performance.getEntriesByName(m)[0].startTime, mark));
        } finally {
          await ctx.close();
        }
      }
    }
  } finally {
    await server.stop();
    if (againstServer) await againstServer.stop();
    if (peerServer) await peerServer.stop();
  }
  report('coldstart', 'interactive menu', app, { goal: '< 600 ms', met: (m) => m < 600 });
  if (againstServer) {
    tag = 'against';
    report('coldstart', 'interactive menu', against);
    tag = '';
    reportRatio('coldstart', 'interactive menu', app, against, { goal: '≤ 0.85× the other build', met: (m) => m <= 0.85 });
  }
  if (peerServer) report('coldstart', 'cubing.js first solution (same runs)', other);
}

async function frames() {
  console.log(`== frames on 3D screens (phone profile, software GL, ${RUNS}+ samples)`);
  const server = await startServer(SITE_DIR);
  const ctx = await openContext(PHONE);
  try {
    const page = await ctx.newPage();
    const missing = await openCapture(page, server.url);
    if (missing) {
      note('frames', 'capture screen', `not measured: ${missing}`);
      return;
    }
    await closeAdvert(page);
    await page.waitForTimeout(2000);
    const cdp = await ctx.newCDPSession(page);
    const turning = [];
    const drawn = [];
    let canvas = null;
    for (let i = 0; i < Math.max(8, RUNS); i++) {
      await swipe(page, cdp, i % 2 ? 'left' : 'right');
      const f = await framesDuring(page, 1000);
      turning.push(f.fps);
      drawn.push(f.drawnPerSecond);
      canvas = f.canvas;
    }
    report('frames', 'capture screen while the cube turns', turning, { unit: 'fps', digits: 1, goal: '≥ 50 fps', met: (m) => m >= 50 });
    report('frames', '  of which the 3D view drew', drawn, { unit: 'fps', digits: 1 });
    note('frames', '  3D canvas', `${canvas[0]}x${canvas[1]} device pixels`);

    // Still: the cube at rest; only the selected sticker pulses.
    await page.waitForTimeout(5000);
    const still = [];
    const share = [];
    for (let i = 0; i < RUNS; i++) {
      const f = await framesDuring(page, 1000);
      still.push(f.drawnPerSecond);
      share.push(f.share * 100);
    }
    report('frames', 'capture screen still: frames drawn', still, { unit: '/s', digits: 1 });
    report('frames', '  share of the canvas each one drew', share, { unit: '%', digits: 2 });

    // The tour's cube spins all the time (a setting of its scene): every
    // frame is drawn, in full.
    await page.goto(server.url);
    await appReady(page);
    await page.locator('#ui button[data-name="btn_KnowYourCube"]').tap();
    await page.waitForFunction((n) => window.cubeApp.scene() === n, SCENES.tour);
    await closeAdvert(page);
    await page.waitForTimeout(1000);
    const tour = [];
    for (let i = 0; i < RUNS; i++) tour.push((await framesDuring(page, 1000)).drawnPerSecond);
    report('frames', 'tour (its cube spins): frames drawn', tour, { unit: '/s', digits: 1 });

    const quiet = [];
    for (let i = 0; i < RUNS; i++) {
      await page.goto(`${server.url}?render-check=still`);
      await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() === 'WebRenderCheck');
      await page.waitForTimeout(500);
      quiet.push((await framesDuring(page, 1000)).drawnPerSecond);
    }
    report('frames', 'still 3D view (render check): drawn', quiet, { unit: '/s', digits: 1, goal: 'no frame', met: (m) => m === 0 });
  } finally {
    await ctx.close();
    await server.stop();
  }
}

async function scenes(dir = SITE_DIR) {
  console.log(`== tap to painted (phone profile, software GL, ${RUNS} runs${tag ? `; ${tag}` : ''})`);
  const server = await startServer(dir);
  const timings = { done: [], open: {}, leave: {} };
  const fromPage = { done: [], open: {}, leave: {} };
  try {
    // Done -> solution: a cube entered by taps and swipes as a user does.
    for (let i = 0; i < RUNS; i++) {
      const ctx = await openContext(PHONE);
      try {
        const page = await ctx.newPage();
        const missing = await enterACube(page, server.url);
        if (missing) {
          note('scenes', 'Done -> solution', `not measured: ${missing}`);
          break;
        }
        await arm(page, SCENES.solution);
        await tapButton(page, 'btn_Done');
        const m = await measured(page);
        if (!m) {
          missedSamples++;
          continue;
        }
        timings.done.push(m.tap);
        fromPage.done.push(m.page);
      } finally {
        await ctx.close();
      }
    }
    // Opening each screen from the menu, and back to the menu from it.
    const ctx = await openContext(PHONE);
    try {
      const page = await ctx.newPage();
      await page.goto(server.url);
      await appReady(page);
      await page.waitForTimeout(500);
      for (const [name, button] of [
        ['capture', 'btn_CaptureCube'],
        ['tour', 'btn_KnowYourCube'],
        ['algorithms', 'btn_Algorithm'],
        ['timer', 'btn_Timer'],
      ]) {
        timings.open[name] = [];
        timings.leave[name] = [];
        fromPage.open[name] = [];
        fromPage.leave[name] = [];
        for (let i = 0; i < RUNS; i++) {
          await arm(page, SCENES[name]);
          await page.locator(`#ui button[data-name="${button}"]`).tap();
          const opened = await measured(page);
          if (opened) {
            timings.open[name].push(opened.tap);
            fromPage.open[name].push(opened.page);
          } else {
            missedSamples++;
          }
          await closeAdvert(page);
          await skipTutorial(page);
          await page.waitForTimeout(400);
          await arm(page, SCENES.menu);
          await page.locator('#ui button[data-name="btn_MainMenu"]').first().tap();
          const left = await measured(page);
          if (left) {
            timings.leave[name].push(left.tap);
            fromPage.leave[name].push(left.page);
          } else {
            missedSamples++;
          }
          await page.waitForTimeout(400);
        }
      }
    } finally {
      await ctx.close();
    }
  } finally {
    await server.stop();
  }
  // Each figure from the tap, then from the moment the page got the click
  // (what the browser's input routing adds is the difference).
  const both = (label, tap, got, options = {}) => {
    report('scenes', label, tap, options);
    report('scenes', '  from the click reaching the page', got, { key: `${label}, from the click reaching the page` });
  };
  if (missedSamples) note('scenes', 'samples left out', `${missedSamples} (no screen within 15 s of the tap)`);
  missedSamples = 0;
  if (timings.done.length) both('Done -> solution painted', timings.done, fromPage.done, { goal: '< 80 ms', met: (m) => m < 80 });
  for (const [name, xs] of Object.entries(timings.open)) both(`open ${name}`, xs, fromPage.open[name], { goal: '< 80 ms', met: (m) => m < 80 });
  for (const name of ['capture', 'tour']) {
    if (timings.leave[name]) both(`leave ${name} (3D) for the menu`, timings.leave[name], fromPage.leave[name], { goal: '< 80 ms', met: (m) => m < 80 });
  }
  for (const name of ['algorithms', 'timer']) {
    if (timings.leave[name]) both(`leave ${name} for the menu`, timings.leave[name], fromPage.leave[name]);
  }
}

// The app's work (ms) in each frame in which the player turns a layer,
// over `ms`: read in a frame callback that runs after the app's own, so the
// work and the player's state are those of the same frame.
const turningWork = (page, ms) =>
  page.evaluate(async (wait) => {
    const out = [];
    const start = performance.now();
    await new Promise((resolve) => {
      const tick = (t) => {
        const p = window.cubeApp.player();
        const work = window.cubeApp.frameTimes();
        if (p && p.turning && work.length) out.push(work[work.length - 1]);
        if (t - start < wait) requestAnimationFrame(tick);
        else resolve();
      };
      requestAnimationFrame(tick);
    });
    return out;
  }, ms);

async function playerFrames(dir = SITE_DIR) {
  console.log(`== the solution screen's 3D player (phone profile, software GL, ${RUNS}+ samples${tag ? `; ${tag}` : ''})`);
  const server = await startServer(dir);
  const ctx = await openContext(PHONE);
  try {
    const page = await ctx.newPage();
    const missing = await enterACube(page, server.url);
    if (missing) {
      note('player', 'player', `not measured: ${missing}`);
      return;
    }
    await tapButton(page, 'btn_Done');
    await page.waitForFunction((n) => window.cubeApp.scene() === n, SCENES.solution, { timeout: 10000 });
    await closeAdvert(page);
    await skipTutorial(page);
    if (!(await page.evaluate(() => typeof window.cubeApp.player === 'function' && window.cubeApp.player() !== null))) {
      note('player', 'player', 'not measured: the build has no player');
      return;
    }
    await page.waitForTimeout(500);
    const button = (name) => page.locator(`#ui button[data-name="${name}"]`);
    const message = async () => {
      await closeAdvert(page);
      if (await page.isVisible('[data-name="MessageBox"]')) await button('btn_CloseMessage').tap();
      await closeAdvert(page);
    };

    // Steps played one after the other: the frames in which a layer turns.
    const work = [];
    const next = [];
    const nextFromPage = [];
    for (let i = 0; (work.length < 200 || next.length < Math.max(8, RUNS)) && i < 60; i++) {
      await message();
      await arm(page, null);
      await button('Next_Step').tap();
      const ms = await measured(page);
      if (ms !== null) {
        next.push(ms.tap);
        nextFromPage.push(ms.page);
      }
      await message();
      work.push(...(await turningWork(page, 1500)));
      if (!(await page.isEnabled('#ui button[data-name="Next_Step"]'))) break;
    }
    const sorted = [...work].sort((a, b) => a - b);
    const p95 = sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor(0.95 * sorted.length))] : NaN;
    report('player', 'work per frame while a layer turns', work, { digits: 2, goal: 'median ≤ 0.5 ms', met: (m) => m <= 0.5 });
    report('player', '  95th percentile of those frames', [p95], { digits: 2, goal: '< 3 ms', met: (m) => m < 3 });
    report('player', 'Next -> first frame with the cube moving', next, { goal: '< 50 ms', met: (m) => m < 50 });
    report('player', '  from the click reaching the page', nextFromPage, { key: 'Next, from the click reaching the page' });
  } finally {
    await ctx.close();
    await server.stop();
  }
}

async function scanFrames() {
  console.log(`== the scan through a fake camera (phone profile, software GL, ${RUNS} scans)`);
  const native = path.join(ROOT, process.env.CUBE_NATIVE_BUILD_DIR || 'build');
  const photogen = path.join(native, 'tools/photogen/photogen');
  if (!fs.existsSync(photogen)) {
    note('scan', 'scan', `not measured: no ${path.relative(ROOT, photogen)} (build the native tools)`);
    return;
  }
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-scan-'));
  const video = path.join(dir, 'scan.y4m');
  // 30 frames a second, as a phone's camera gives them; each face held 1.5 s.
  const truth = execFileSync(photogen, ['--seed', '5', '--condition', 'daylight', '--fps', '30', '--y4m', video], { encoding: 'utf8' }).trim();
  const server = await startServer(SITE_DIR);
  const ctx = await openContext({ ...PHONE, ...FAKE_CAMERA.device }, FAKE_CAMERA.args(video));
  const out = { cameraFps: [], previewFps: [], handedFps: [], pageFps: [], workMs: [], readMs: [], grabMs: [], seconds: [], wrong: [] };
  try {
    const page = await ctx.newPage();
    for (let run = 0; run < RUNS; run++) {
      const missing = await openCapture(page, server.url);
      if (missing) {
        note('scan', 'scan', `not measured: ${missing}`);
        return;
      }
      await closeAdvert(page);
      await page.locator('#ui button[data-name="btn_Scan"]').tap();
      await page.waitForFunction(() => window.cubeApp.camera().running, null, { timeout: 15000 });
      const t0 = Date.now();
      const samples = [];
      while ((await page.evaluate(() => !!document.querySelector('[data-name="ScanView"]:not([data-hidden])'))) && Date.now() - t0 < 60000) {
        const c0 = await page.evaluate(() => window.cubeApp.camera());
        const work0 = await page.evaluate(() => window.cubeApp.frameTimes().length);
        const f = await framesDuring(page, 1000);
        const c1 = await page.evaluate(() => window.cubeApp.camera());
        const work = await page.evaluate((n) => window.cubeApp.frameTimes().slice(n), Math.max(0, work0 - 1));
        if (!c1.running) break;
        samples.push({ c0, c1, fps: f.fps, work });
      }
      const letters = await page.evaluate(() => window.cubeApp.facelets());
      const log = await page.evaluate(() => window.cubeApp.log());
      const line = log.filter((l) => l.startsWith('Scan read:')).pop() || '';
      const m = /in ([\d.]+) s, (\d+) frames at ([\d.]+) ms each/.exec(line);
      const last = await page.evaluate(() => window.cubeApp.camera());
      for (const { c0, c1, fps, work } of samples.slice(1)) {
        out.previewFps.push(c1.presented - c0.presented);
        out.handedFps.push(c1.handed - c0.handed);
        out.pageFps.push(fps);
        const sorted = [...work].sort((a, b) => a - b);
        if (sorted.length) out.workMs.push(sorted[Math.floor(sorted.length / 2)]);
      }
      out.cameraFps.push(last.frameRate);
      out.grabMs.push(last.handed ? last.grabMs / last.handed : NaN);
      out.seconds.push(m ? Number(m[1]) : NaN);
      out.readMs.push(m ? Number(m[3]) : NaN);
      out.wrong.push(letters ? [...letters].filter((c, i) => c !== truth[i]).length : 54);
    }
  } finally {
    await ctx.close();
    await server.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  const camera = stats(out.cameraFps).median;
  report('scan', 'camera frame rate', out.cameraFps, { unit: 'fps', digits: 1 });
  report('scan', 'preview frames shown a second', out.previewFps, {
    unit: 'fps',
    digits: 1,
    goal: `the camera's (${camera.toFixed(0)} fps)`,
    met: (v) => v >= camera - 1,
  });
  report('scan', '  of them handed to the app', out.handedFps, { unit: 'fps', digits: 1 });
  report('scan', 'page frames while scanning', out.pageFps, { unit: 'fps', digits: 1, goal: '≥ 50 fps', met: (v) => v >= 50 });
  report('scan', "  the app's work per frame", out.workMs, { unit: 'ms', digits: 2 });
  report('scan', 'reading a face in the app, a frame', out.readMs, { unit: 'ms', digits: 2, goal: '< 4 ms', met: (v) => v < 4 });
  report('scan', 'taking a frame from the video (page)', out.grabMs, { unit: 'ms', digits: 2 });
  report('scan', 'six faces scanned (video: 2.1 s a face)', out.seconds, { unit: 's', digits: 1 });
  report('scan', 'stickers read wrong', out.wrong, { unit: 'of 54', digits: 0, goal: '0', met: (v) => v === 0 });
}

// The short solver's worker once it is ready (or has failed): its figures
// (window.cubeApp.shortSolver()).
// Arms a measure in the page: from the next click to the first frame painted
// after the timer's scramble has changed from what it shows now. Resolves
// window.__benchScramble to the milliseconds from the click's time stamp.
function armScramble(page) {
  return page.evaluate(() => {
    const text = () => {
      const el = document.querySelector('[data-name="txt_Scramble"]');
      return el ? el.innerText : '';
    };
    const before = text();
    window.__benchScramble = new Promise((resolve) => {
      let t0 = 0;
      const poll = () => {
        const now = text();
        if (now && now !== before) requestAnimationFrame((t) => resolve(t - t0));
        else requestAnimationFrame(poll);
      };
      window.addEventListener(
        'click',
        (ev) => {
          t0 = ev.timeStamp;
          requestAnimationFrame(poll);
        },
        { capture: true, once: true },
      );
    });
  });
}

// The app's work (ms) in every frame while `ms` pass, and the frames painted
// per second.
const workDuring = (page, ms) =>
  page.evaluate(async (wait) => {
    const out = [];
    let frames = 0;
    const start = performance.now();
    await new Promise((resolve) => {
      const tick = (t) => {
        frames++;
        const work = window.cubeApp.frameTimes();
        if (work.length) out.push(work[work.length - 1]);
        if (t - start < wait) requestAnimationFrame(tick);
        else resolve();
      };
      requestAnimationFrame(tick);
    });
    return { work: out, fps: frames / ((performance.now() - start) / 1000) };
  }, ms);

async function timerScreen() {
  console.log(`== the timer (phone profile, software GL, ${RUNS} runs; ${machineState().text})`);
  const server = await startServer(SITE_DIR);
  const open = [];
  const reopen = [];
  const next = [];
  const roundTrip = [];
  const solving = { fps: [], work: [] };
  const idle = { fps: [], work: [] };
  try {
    for (let i = 0; i < RUNS; i++) {
      const ctx = await openContext(PHONE);
      try {
        const page = await ctx.newPage();
        await page.goto(server.url);
        await appReady(page);
        const menu = page.locator('#ui button[data-name="btn_Timer"]');
        if (!(await menu.count())) {
          note('timer', 'timer', 'not measured: the build has no timer');
          return;
        }
        // Opening the timer on a first visit: the worker starts with it.
        await armScramble(page);
        await menu.tap();
        open.push(await page.evaluate(() => window.__benchScramble));
        await closeAdvert(page);
        await page.waitForFunction(() => window.cubeApp.timer().state === 'idle', null, { timeout: 20000 });
        const nextButton = page.locator('#ui button[data-name="btn_NextScramble"]');
        for (let k = 0; k < 4; k++) {
          await page.waitForTimeout(300); // a user reads the scramble
          await armScramble(page);
          await nextButton.tap();
          next.push(await page.evaluate(() => window.__benchScramble));
        }
        const answers = (await page.evaluate(() => window.cubeApp.shortSolver())).answers;
        for (const a of answers) if (a.kind === 'kScramble' && a.roundTripMs !== null) roundTrip.push(a.roundTripMs);

        // A solve: held, let go, the frames while it runs, a tap.
        const cdp = await ctx.newCDPSession(page);
        const spot = await page.locator('[data-name="txt_Time"]').boundingBox();
        const at = [{ x: spot.x + spot.width / 2, y: spot.y + spot.height / 2 }];
        const quiet = await workDuring(page, 1500);
        idle.fps.push(quiet.fps);
        idle.work.push(...quiet.work);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
        await page.waitForFunction(() => window.cubeApp.timer().state === 'ready', null, { timeout: 3000 });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await page.waitForFunction(() => window.cubeApp.timer().state === 'running');
        const during = await workDuring(page, 1500);
        solving.fps.push(during.fps);
        solving.work.push(...during.work);
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at });
        await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
        await page.waitForFunction(() => window.cubeApp.timer().state === 'idle');

        // Opening it again: the scramble made ahead on the last visit.
        await page.locator('#ui button[data-name="btn_MainMenu"]').tap();
        await page.waitForFunction(() => window.cubeApp.scene() === 'MainMenu');
        await armScramble(page);
        await menu.tap();
        reopen.push(await page.evaluate(() => window.__benchScramble));
        await closeAdvert(page);
      } finally {
        await ctx.close();
      }
    }
  } finally {
    await server.stop();
  }
  report('timer', 'open the timer -> first scramble shown', open, { goal: '< 1000 ms (the worker starts with it)', met: (m) => m < 1000 });
  report('timer', '  opened again (the one made ahead)', reopen, { goal: '< 100 ms', met: (m) => m < 100, key: 'open the timer again -> first scramble shown' });
  report('timer', 'Next scramble -> new scramble painted', next, { goal: '< 50 ms', met: (m) => m < 50 });
  report('timer', '  peer: worker round trip for one', roundTrip, { digits: 1, key: 'worker round trip for a scramble' });
  report('timer', 'frames a second during a solve', solving.fps, { unit: 'fps', goal: '>= 55', met: (m) => m >= 55 });
  report('timer', '  peer: on the idle timer', idle.fps, { unit: 'fps', key: 'frames a second, idle' });
  report('timer', 'app work per frame during a solve', solving.work, { digits: 2, goal: 'median < 2 ms of the 16.7', met: (m) => m < 2 });
  report('timer', '  peer: on the idle timer', idle.work, { digits: 2, key: 'app work per frame, idle' });
  console.log(`  (at the end: ${machineState().text})`);
}

async function shortSolverReady(page) {
  await page.waitForFunction(() => ['ready', 'failed'].includes(window.cubeApp.shortSolver().state), null, { timeout: 60000 });
  return page.evaluate(() => window.cubeApp.shortSolver());
}

// Arms a measure in the page: from the next click (Done) to the first frame
// painted after the Short view shows its solution's move count. Resolves
// window.__benchShort to the milliseconds.
function armShort(page) {
  return page.evaluate(() => {
    window.__benchShort = new Promise((resolve) => {
      let t0 = 0;
      const shown = () => {
        const count = document.querySelector('[data-name="ShortView"]:not([data-hidden]) [data-name="txt_ShortCount"]');
        return count && /\d/.test(count.innerText);
      };
      const poll = () => {
        if (shown()) requestAnimationFrame((t) => resolve(t - t0));
        else requestAnimationFrame(poll);
      };
      window.addEventListener(
        'click',
        (ev) => {
          t0 = ev.timeStamp;
          requestAnimationFrame(poll);
        },
        { capture: true, once: true },
      );
    });
  });
}

async function short() {
  console.log(`== the short solution (phone profile, software GL, ${RUNS} runs)`);
  const server = await startServer(SITE_DIR);
  const startup = { local: [], slow: [], tables: [], slowTables: [] };
  const done = [];
  const answered = [];
  const lengths = [];
  try {
    // Worker start-up on a first visit over the slow network: the capture
    // screen opened as soon as the menu is up.
    for (let i = 0; i < RUNS; i++) {
      const ctx = await openContext(PHONE);
      try {
        const page = await slowPage(ctx);
        const missing = await openCapture(page, server.url);
        if (missing) break;
        const f = await shortSolverReady(page);
        if (f.state === 'ready') {
          startup.slow.push(f.readyAt - f.startedAt);
          startup.slowTables.push(f.setupMs);
        }
      } finally {
        await ctx.close();
      }
    }
    // Locally: the worker's start-up, then a cube entered by taps and swipes
    // and Done -> the Short view's solution painted.
    for (let i = 0; i < RUNS; i++) {
      const ctx = await openContext(PHONE);
      try {
        const page = await ctx.newPage();
        await page.addInitScript(() => localStorage.setItem('cubetutor.SolutionTutored', 'i:1'));
        const missing = await openCapture(page, server.url);
        if (missing) {
          note('short', 'Done -> Short solution painted', `not measured: ${missing}`);
          break;
        }
        await closeAdvert(page);
        const f = await shortSolverReady(page);
        if (f.state === 'ready') {
          startup.local.push(f.readyAt - f.startedAt);
          startup.tables.push(f.setupMs);
        }
        await enterCube(page, scrambled("R U F' D L' B R' U' F F L D' B' U R R D F'"));
        await armShort(page);
        await tapButton(page, 'btn_Done');
        await page.waitForSelector('#ui button[data-name="btn_ViewShort"]', { state: 'visible', timeout: 10000 });
        await closeAdvert(page);
        await page.locator('#ui button[data-name="btn_ViewShort"]').tap();
        done.push(await page.evaluate(() => window.__benchShort));
        const answers = (await page.evaluate(() => window.cubeApp.shortSolver())).answers;
        if (answers.length) {
          answered.push(answers[answers.length - 1].roundTripMs);
          lengths.push(answers[answers.length - 1].length);
        }
      } finally {
        await ctx.close();
      }
    }
  } finally {
    await server.stop();
  }
  report('short', 'worker start-up (local)', startup.local);
  report('short', '  of which its tables', startup.tables);
  report('short', 'worker start-up (first visit, slow net)', startup.slow);
  report('short', '  of which its tables', startup.slowTables);
  report('short', 'Done -> Short solution painted', done);
  report('short', 'request -> answer in the page', answered);
  report('short', 'solution length', lengths, { unit: 'moves' });
}

// -------------------------------------------------------------------- run

if (!fs.existsSync(path.join(SITE_DIR, 'index.html'))) {
  console.error(`bench: ${SITE_DIR} is not built (scripts/web-build.sh)`);
  process.exit(1);
}
console.log(`site ${path.relative(ROOT, SITE_DIR) || SITE_DIR}`);
if (AGAINST_DIR) {
  if (!fs.existsSync(path.join(AGAINST_DIR, 'index.html'))) {
    console.error(`bench: ${AGAINST_DIR} is not built (scripts/web-build.sh)`);
    process.exit(1);
  }
  console.log(`against ${AGAINST_DIR}`);
}
const machineAtStart = machineState().text;
console.log(`machine at start: ${machineAtStart}`);
if (ONLY.has('transfer')) await transfer();
if (ONLY.has('coldstart')) await coldStart();
if (ONLY.has('frames')) await frames();
// With --against, the other site's figures first, then this site's.
for (const [name, section] of [
  ['scenes', scenes],
  ['player', playerFrames],
]) {
  if (!ONLY.has(name)) continue;
  for (const site of pairedSites().reverse()) {
    tag = site.tag;
    await section(site.dir);
  }
  tag = '';
}
if (ONLY.has('scan')) await scanFrames();
if (ONLY.has('timer')) await timerScreen();
if (ONLY.has('short')) await short();
const machineAtEnd = machineState().text;
console.log(`machine at end: ${machineAtEnd}`);
if (JSON_OUT) {
  fs.mkdirSync(path.dirname(path.resolve(JSON_OUT)), { recursive: true });
  fs.writeFileSync(JSON_OUT, JSON.stringify({ site: SITE_DIR, runs: RUNS, machineAtStart, machineAtEnd, results }, null, 1));
}
