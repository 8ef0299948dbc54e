// The short solver for the app (WebShortSolutions in
// src/platform/web/web_services.h): runs the solver's Web Worker
// (shortsolve-worker.js, whose protocol is documented there), which loads the
// solver and builds its tables off the page's thread, passes the app's
// requests to it and hands its answers back to the app. The app starts it
// when a screen that will need it opens (prepare), so the tables are built
// while the user enters the cube.
//
// When the worker cannot start (its files do not load, it reports an error,
// or it is not ready within START_TIMEOUT_MS), every request still open is
// answered "unavailable" and the next prepare or request starts a new one.
import { engine } from './engine.js';
import { logLine } from './log.js';
import { SHORT_ANSWER } from './protocol.js';

const WORKER = 'shortsolve-worker.js';
// Building the tables takes a fraction of a second; the files may take
// longer to come over a slow network, but not this long.
const START_TIMEOUT_MS = 30000;
// Longest texts taken from the worker (a solution is at most a few dozen
// moves).
const MAX_TEXT = 400;
const ANSWERS_KEPT = 20;

let worker = null;
let state = 'off'; // off | starting | ready | failed
let startTimer = 0;
const pending = new Map(); // request id -> when it was sent (performance.now())
// For the automation surface: when the worker started and was ready
// (performance.now()), its own figures, and the latest answers.
const figures = { starts: 0, startedAt: null, readyAt: null, setupMs: null, tableBytes: null, failure: null, answers: [] };

const text = (v) => String(v === undefined || v === null ? '' : v).slice(0, MAX_TEXT);
const finite = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

function answer(id, kind, { length = 0, moves = '', reason = '', ms = 0 } = {}) {
  const sent = pending.get(id);
  pending.delete(id);
  figures.answers.push({ id, kind, length, ms, roundTripMs: sent === undefined ? null : performance.now() - sent });
  if (figures.answers.length > ANSWERS_KEPT) figures.answers.shift();
  engine.shortAnswer(id, SHORT_ANSWER[kind], length, moves, reason, ms);
}

function fail(reason) {
  clearTimeout(startTimer);
  if (worker) worker.terminate();
  worker = null;
  state = 'failed';
  figures.failure = reason;
  logLine(`The short solver is unavailable: ${reason}`);
  for (const id of [...pending.keys()]) answer(id, 'kUnavailable', { reason });
}

function onMessage(m) {
  if (!m || typeof m !== 'object') return;
  if (m.type === 'ready') {
    clearTimeout(startTimer);
    state = 'ready';
    figures.readyAt = performance.now();
    figures.setupMs = finite(m.setupMs);
    figures.tableBytes = finite(m.tableBytes);
  } else if (m.type === 'error') {
    fail(text(m.message) || 'the solver did not start');
  } else if (pending.has(m.id)) {
    if (m.type === 'solution') {
      answer(m.id, 'kSolution', { length: Math.trunc(finite(m.length)), moves: text(m.moves), ms: finite(m.ms) });
    } else if (m.type === 'scramble') {
      answer(m.id, 'kScramble', { length: Math.trunc(finite(m.length)), moves: text(m.scramble), ms: finite(m.ms) });
    } else {
      answer(m.id, 'kRefused', { reason: text(m.reason) || 'refused', ms: finite(m.ms) });
    }
  }
}

function start() {
  state = 'starting';
  figures.starts++;
  figures.startedAt = performance.now();
  figures.readyAt = null;
  figures.failure = null;
  try {
    worker = new Worker(WORKER);
  } catch (e) {
    worker = null;
    fail(`the solver's worker could not be made (${e.message})`);
    return;
  }
  worker.onmessage = (ev) => onMessage(ev.data);
  worker.onerror = (ev) => {
    ev.preventDefault();
    fail(ev.message || 'the solver did not load');
  };
  startTimer = setTimeout(() => {
    if (state === 'starting') fail('the solver did not start in time');
  }, START_TIMEOUT_MS);
}

function send(id, message) {
  if (!worker) start();
  pending.set(id, performance.now());
  if (!worker) {
    // Answered after the app's call has returned.
    queueMicrotask(() => answer(id, 'kUnavailable', { reason: figures.failure || 'unavailable' }));
    return;
  }
  worker.postMessage(message);
}

export const shortSolver = Object.freeze({
  // Starts the worker unless it runs.
  prepare() {
    if (!worker) start();
  },
  // Asks for a solution of 54 colour codes; the answer goes to the app.
  request(id, facelets, options) {
    send(id, { type: 'solve', id, facelets: Array.from(facelets), options: { ...options } });
  },
  // Asks for a random-state scramble (seed: a whole number below 2^53, or
  // null for a new one); the answer goes to the app.
  scramble(id, seed) {
    send(id, Number.isSafeInteger(seed) && seed >= 0 ? { type: 'scramble', id, seed } : { type: 'scramble', id });
  },
  // { state, starts, startedAt, readyAt, setupMs, tableBytes, failure,
  // answers: [{ id, kind, length, ms, roundTripMs }] }: times in ms of
  // performance.now().
  figures: () => ({ state, ...figures, answers: figures.answers.map((a) => ({ ...a })) }),
});
