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
// Every request has a time to be answered in once the worker is ready
// (answerTimeoutMs): a worker that lets one pass, or dies, is started again
// once and given the open requests again; if the new one fails them too,
// they are answered "unavailable" with the reason "stoppedAnswering" (the
// Short view then says so and offers to try again, which starts afresh).
import { engine } from './engine.js';
import { buildInfo } from './loader.js';
import { logLine } from './log.js';
import { SHORT_ANSWER } from './protocol.js';

// The worker built with this page, under its hashed name (the page names its
// files, web/tools/finish.mjs): a page never starts another version's.
const workerFile = () => (buildInfo().files || {}).shortsolveWorker?.path || 'shortsolve-worker.js';
// Building the tables takes a fraction of a second; the files may take
// longer to come over a slow network, but not this long.
const START_TIMEOUT_MS = 30000;
// A solve takes well under a second, and never much longer than its time
// limit or budget; a scramble is one solve.
const ANSWER_TIMEOUT_MS = 10000;
const ANSWER_GRACE_MS = 5000;
export const STOPPED_ANSWERING = 'stoppedAnswering';
// How many times a worker that stopped answering is started again before
// its requests are given up.
const RESTARTS = 1;
// Longest texts taken from the worker (a solution is at most a few dozen
// moves).
const MAX_TEXT = 400;
const ANSWERS_KEPT = 20;

let worker = null;
let state = 'off'; // off | starting | ready | failed
let startTimer = 0;
let restarts = 0; // since the last answer
// Open requests by id: the message, when it was first sent
// (performance.now()) and the timer of its answer (0 until the worker is
// ready).
const pending = new Map();
// For the automation surface: when the worker started and was ready
// (performance.now()), its own figures, and the latest answers.
const figures = { starts: 0, restarts: 0, startedAt: null, readyAt: null, setupMs: null, tableBytes: null, failure: null, answers: [] };

const text = (v) => String(v === undefined || v === null ? '' : v).slice(0, MAX_TEXT);
const finite = (v) => (typeof v === 'number' && Number.isFinite(v) ? v : 0);

// The time a request has to be answered in once the worker is ready.
function answerTimeoutMs(message) {
  const o = message.options || {};
  const limit = Math.max(finite(o.timeLimitMs), finite(o.budgetMs));
  return limit > 0 ? limit + ANSWER_GRACE_MS : ANSWER_TIMEOUT_MS;
}

function armTimer(id) {
  const p = pending.get(id);
  if (!p || p.timer) return;
  p.timer = setTimeout(() => stalled(`no answer within ${answerTimeoutMs(p.message)} ms`), answerTimeoutMs(p.message));
}

function answer(id, kind, { length = 0, moves = '', reason = '', ms = 0 } = {}) {
  const p = pending.get(id);
  if (p) clearTimeout(p.timer);
  pending.delete(id);
  figures.answers.push({ id, kind, length, ms, roundTripMs: p === undefined ? null : performance.now() - p.sentAt });
  if (figures.answers.length > ANSWERS_KEPT) figures.answers.shift();
  engine.shortAnswer(id, SHORT_ANSWER[kind], length, moves, reason, ms);
}

function stop() {
  clearTimeout(startTimer);
  for (const p of pending.values()) {
    clearTimeout(p.timer);
    p.timer = 0;
  }
  if (worker) worker.terminate();
  worker = null;
}

function fail(reason, word = reason) {
  stop();
  state = 'failed';
  figures.failure = reason;
  logLine(`The short solver is unavailable: ${reason}`);
  for (const id of [...pending.keys()]) answer(id, 'kUnavailable', { reason: word });
}

// The worker let a request's time pass, or died once it was ready: it is
// started again with the open requests, once; then they are given up.
function stalled(why) {
  if (restarts >= RESTARTS) {
    fail(`the solver stopped answering (${why})`, STOPPED_ANSWERING);
    return;
  }
  restarts++;
  figures.restarts++;
  logLine(`The short solver is started again: ${why}`);
  stop();
  start();
  if (worker) for (const p of pending.values()) worker.postMessage(p.message);
}

function onMessage(m) {
  if (!m || typeof m !== 'object') return;
  if (m.type === 'ready') {
    clearTimeout(startTimer);
    state = 'ready';
    figures.readyAt = performance.now();
    figures.setupMs = finite(m.setupMs);
    figures.tableBytes = finite(m.tableBytes);
    for (const id of pending.keys()) armTimer(id);
  } else if (m.type === 'error') {
    fail(text(m.message) || 'the solver did not start');
  } else if (pending.has(m.id)) {
    restarts = 0;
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
    worker = new Worker(workerFile());
  } catch (e) {
    worker = null;
    fail(`the solver's worker could not be made (${e.message})`);
    return;
  }
  worker.onmessage = (ev) => onMessage(ev.data);
  worker.onerror = (ev) => {
    ev.preventDefault();
    // One that fails once it was ready died at work: started again, once.
    if (state === 'ready') stalled(ev.message || 'the solver stopped');
    else fail(ev.message || 'the solver did not load');
  };
  startTimer = setTimeout(() => {
    if (state === 'starting') fail('the solver did not start in time');
  }, START_TIMEOUT_MS);
}

function send(id, message) {
  if (!worker) {
    restarts = 0;
    start();
  }
  pending.set(id, { message, sentAt: performance.now(), timer: 0 });
  if (!worker) {
    // Answered after the app's call has returned.
    queueMicrotask(() => answer(id, 'kUnavailable', { reason: figures.failure || 'unavailable' }));
    return;
  }
  worker.postMessage(message);
  if (state === 'ready') armTimer(id);
}

export const shortSolver = Object.freeze({
  // Starts the worker unless it runs.
  prepare() {
    if (!worker) {
      restarts = 0;
      start();
    }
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
  // { state, starts, restarts, startedAt, readyAt, setupMs, tableBytes,
  // failure, answers: [{ id, kind, length, ms, roundTripMs }] }: times in ms
  // of performance.now().
  figures: () => ({ state, ...figures, answers: figures.answers.map((a) => ({ ...a })) }),
});
