// window.cubeApp: a small read-only surface for tests and tools. The current
// scene, an object's screen rectangle by name (UI elements, or 3D objects
// projected through the camera), the log, the sounds asked for, the keys
// that reached the engine, the app's work time per frame, the frames the 3D
// view drew and its canvas, the tree the app's Xml service makes of a text,
// the colours of the 3D cube on screen, the solution screen's player, the
// course's practice, and
// what the scan's camera showed and handed over, and the short solver's
// figures.
import { soundsPlayed } from './audio.js';
import { cameraStats } from './camera.js';
import { engine } from './engine.js';
import { canvas } from './canvas3d.js';
import { logLines } from './log.js';
import { ui } from './presenter.js';
import { shortSolver } from './short_solver.js';

const FRAMES_KEPT = 600;
const frameTimes = []; // work time of the latest frames, ms
const keys = [];
let currentScene = '';
const drawn = { frames: 0, pixels: 0, largest: 0 };

export function recordScene(name) {
  currentScene = name;
}

export function recordFrame(ms) {
  frameTimes.push(ms);
  if (frameTimes.length > FRAMES_KEPT) frameTimes.splice(0, frameTimes.length - FRAMES_KEPT);
}

// The 3D view drew a frame, or a region of width x height pixels of it.
export function recordDrawnFrame(width, height) {
  drawn.frames++;
  drawn.pixels += width * height;
  drawn.largest = Math.max(drawn.largest, width * height);
}

export function recordKey(name) {
  keys.push(name);
}

function rect(name) {
  const key = String(name);
  for (const el of ui.root.querySelectorAll('[data-name]')) {
    if (el.dataset.name !== key) continue;
    if (el.closest('[data-hidden]') || el.getClientRects().length === 0) continue;
    const r = el.getBoundingClientRect();
    return { x: r.x, y: r.y, width: r.width, height: r.height };
  }
  const f = engine.rect3d(key);
  if (!f) return null;
  const c = canvas.getBoundingClientRect();
  return { x: c.left + f[0], y: c.top + f[1], width: f[2], height: f[3] };
}

export function installAutomation() {
  const cubeApp = Object.freeze({
    scene: () => currentScene,
    rect,
    log: logLines,
    sounds: soundsPlayed,
    // Names of the keys that reached the engine, oldest first.
    keys: () => keys.slice(),
    // How long the app worked on each of its latest frames (ms).
    frameTimes: () => frameTimes.slice(),
    // What the 3D view has drawn so far: frames (a frame in which nothing
    // changed is not drawn), the pixels they covered (a frame that only
    // recolours draws just a region) and the largest of them.
    framesDrawn: () => ({ ...drawn }),
    // The 3D canvas: its buffer's size and the CSS pixels it covers.
    canvas: () => {
      const r = canvas.getBoundingClientRect();
      return { width: canvas.width, height: canvas.height, cssWidth: r.width, cssHeight: r.height };
    },
    // { name, attributes, children } / { text }, or { error }.
    xml: (text) => {
      const json = engine.xmlJson(String(text));
      return json === null ? { error: 'the app is not running' } : JSON.parse(json);
    },
    // The 54 colour letters (R B G Y O W, X for grey) the 3D cube on screen
    // shows, Front, Right, Back, Left, Top, Bottom in the pose shown; null
    // where no cube is shown.
    facelets: () => engine.facelets(),
    // The player of the solution screen's step: { step, move, moves,
    // playing } (step: the place in the walk from 0; move: the moves of the
    // step played; playing: the cube is turning or about to), and the set
    // and whether a layer or the whole cube is turning just now; null where
    // no player is shown.
    player: () => {
      const json = engine.player();
      return json === null ? null : JSON.parse(json);
    },
    // The course's practice (a case of a lesson, or a whole solve: lesson
    // 0): { lesson, caseDone, earlierStagesWhole, moves, hintsUsed,
    // mastered, hintLevel, hintPlaying, turning, method } (method: the
    // method's moves from the cube as it is to the stage done, in the
    // cube's own frame: for tests that solve a case); null outside practice.
    practice: () => {
      const json = engine.practice();
      return json === null ? null : JSON.parse(json);
    },
    // The camera: frames its view presented and handed to the app, the ms
    // spent taking them, its frame rate, the frames' size, whether it runs.
    camera: () => cameraStats(),
    // The short solver's worker: { state (off, starting, ready, failed),
    // starts, startedAt, readyAt (ms of performance.now()), setupMs and
    // tableBytes (the worker's own), failure, answers: [{ id, kind, length,
    // ms, roundTripMs }] }.
    shortSolver: () => shortSolver.figures(),
    // The timer: { state (waiting, idle, inspection, holding, ready,
    // running), scramble, inspection, elapsedMs, times: [{ ms, penalty ('',
    // '+2', 'DNF'), scramble, date }] }, oldest first; null where no timer
    // is shown.
    timer: () => {
      const json = engine.timer();
      return json === null ? null : JSON.parse(json);
    },
  });
  Object.defineProperty(window, 'cubeApp', { value: cubeApp, writable: false, configurable: false });
}
