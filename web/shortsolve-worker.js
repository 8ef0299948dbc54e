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
//   worker -> page  { type: 'error', message } when the solver cannot start
/* global createShortSolve */
'use strict';
importScripts('shortsolve.js');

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

self.onmessage = (event) => {
  const msg = event.data || {};
  if (msg.type !== 'solve') return;
  if (solver) solve(msg);
  else waiting.push(msg);
};

createShortSolve({ locateFile: (file) => file })
  .then((module) => {
    module._shortsolve_init();
    solver = module;
    postMessage({ type: 'ready', setupMs: module._shortsolve_setup_ms(), tableBytes: module._shortsolve_table_bytes() });
    while (waiting.length) solve(waiting.shift());
  })
  .catch((e) => postMessage({ type: 'error', message: String((e && e.message) || e) }));
