// Web Worker around the short solver (shortsolve.js + shortsolve.wasm, built
// from src/main/shortsolve_worker.cpp). The tables are built as soon as the
// worker starts, off the page's thread; requests that arrive meanwhile wait.
//
// Protocol (postMessage, plain objects):
//   worker -> page  { type: 'ready', setupMs, tableBytes }
//                   once, when the tables are built (setupMs: their build time)
//   page -> worker  { type: 'solve', id, facelets, options }
//                   facelets: the facelet grid as 54 colour codes (Front
//                   stickers 0..8, then Right, Back, Left, Top, Bottom);
//                   options (all optional): maxLength (default 21),
//                   budgetMs (default 0: the first solution), timeLimitMs
//                   (default 0: none)
//   worker -> page  { type: 'solution', id, moves, length, ms }
//                   moves in standard notation, half turns as X2 ("R U2 F'")
//                   { type: 'refused', id, reason, broken, centresStandard, ms }
//                   reason: 'badInput' (facelets is not 54 integers),
//                   'impossibleColours', 'unsolvable' (broken lists the
//                   diagnosis' invariant ids), 'noSolutionWithinMaxLength',
//                   'timeLimit'
//   page -> worker  { type: 'scramble', id, seed }
//                   a random-state scramble: seed (optional) a whole number
//                   below 2^53, the same scramble for the same seed; without
//                   one the worker draws a seed from crypto.getRandomValues
//   worker -> page  { type: 'scramble', id, scramble, length, seed, ms }
//                   scramble in standard notation for a cube held White on
//                   top, Green in front ("D2 L' F ..."), at most 21 moves
//   worker -> page  { type: 'error', message } when the solver cannot start
/* global createShortSolve */
'use strict';
// The solver's own files: their plain names here; the build writes in the
// hashed names of the files built with this worker (web/tools/finish.mjs),
// so that a worker only ever loads its own solver.
const FILES = /*SHORTSOLVE*/ { js: 'shortsolve.js', wasm: 'shortsolve.wasm' } /*END*/;
importScripts(FILES.js);

let solver = null;
const waiting = [];

function solve(msg) {
  const id = msg.id;
  const started = performance.now();
  const cells = msg.facelets;
  if (!Array.isArray(cells) || cells.length !== 54 || !cells.every((c) => Number.isInteger(c) && Math.abs(c) < 2 ** 31)) {
    postMessage({ type: 'refused', id, reason: 'badInput', broken: [], ms: 0 });
    return;
  }
  const o = msg.options || {};
  const num = (v, fallback) => (typeof v === 'number' && Number.isFinite(v) ? v : fallback);
  const ptr = solver._malloc(54 * 4);
  try {
    solver.HEAP32.set(cells, ptr >> 2);
    const length = solver._shortsolve_solve(ptr, Math.trunc(num(o.maxLength, 21)), num(o.budgetMs, 0), num(o.timeLimitMs, 0));
    const result = JSON.parse(solver.UTF8ToString(solver._shortsolve_result()));
    const ms = performance.now() - started;
    if (length >= 0) postMessage({ type: 'solution', id, moves: result.moves, length: result.length, ms });
    else postMessage({ type: 'refused', id, reason: result.reason, broken: result.broken || [], centresStandard: result.centresStandard, ms });
  } finally {
    solver._free(ptr);
  }
}

function scramble(msg) {
  const started = performance.now();
  let seed = msg.seed;
  if (!(Number.isSafeInteger(seed) && seed >= 0)) {
    const words = crypto.getRandomValues(new Uint32Array(2));
    seed = (words[0] & 0x1fffff) * 2 ** 32 + words[1];
  }
  const high = Math.floor(seed / 2 ** 32);
  const low = seed - high * 2 ** 32;
  const length = solver._shortsolve_scramble(high, low);
  const result = JSON.parse(solver.UTF8ToString(solver._shortsolve_result()));
  postMessage({ type: 'scramble', id: msg.id, scramble: result.scramble, length, seed, ms: performance.now() - started });
}

function handle(msg) {
  if (msg.type === 'solve') solve(msg);
  else scramble(msg);
}

self.onmessage = (event) => {
  const msg = event.data || {};
  if (msg.type !== 'solve' && msg.type !== 'scramble') return;
  if (solver) handle(msg);
  else waiting.push(msg);
};

createShortSolve({ locateFile: (file) => (file.endsWith('.wasm') ? FILES.wasm : file) })
  .then((module) => {
    module._shortsolve_init();
    solver = module;
    postMessage({ type: 'ready', setupMs: module._shortsolve_setup_ms(), tableBytes: module._shortsolve_table_bytes() });
    while (waiting.length) handle(waiting.shift());
  })
  .catch((e) => postMessage({ type: 'error', message: String((e && e.message) || e) }));
