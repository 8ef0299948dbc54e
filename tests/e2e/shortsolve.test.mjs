// The short solver's Web Worker in the built site: it announces its tables,
// solves, and refuses what is no solvable cube, with the messages of its
// protocol (web/shortsolve-worker.js).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { BASE_URL, DESKTOP, nativeTool, openContext, siteBuild, withPage } from './lib.mjs';

// The worker under its hashed name, as the page finds it.
const WORKER = siteBuild().files.shortsolveWorker.path;

// Facelet grids as 54 colour codes (Front 0..8, Right, Back, Left, Top, Bottom).
const R_U_F = [2,2,4,2,2,4,5,5,4,2,1,1,2,4,4,2,4,4,0,0,0,3,1,1,3,1,1,2,2,5,0,0,5,0,0,1,3,3,3,3,3,3,0,0,5,4,4,3,5,5,1,5,5,1];
const RANDOM = [3,3,4,2,2,4,4,1,3,1,0,1,1,4,5,2,4,1,4,0,0,4,1,2,0,2,0,5,5,4,5,0,0,1,2,2,2,1,5,1,3,5,2,0,3,5,3,0,3,5,3,3,4,5];
const FLIPPED = [2,3,2,2,2,2,2,2,2,4,4,4,4,4,4,4,4,4,1,1,1,1,1,1,1,1,1,0,0,0,0,0,0,0,0,0,3,3,3,3,3,3,3,2,3,5,5,5,5,5,5,5,5,5];

let ctx;
before(async () => {
  ctx = await openContext(DESKTOP);
});
after(async () => {
  await ctx.close();
});

test('the worker builds its tables, solves and refuses by its protocol', async () => {
  await withPage(ctx, 'shortsolve-worker', async (page) => {
    await page.goto(`${BASE_URL}files.json`);
    const replies = await page.evaluate(async ({ file, ...cubes }) => {
      const worker = new Worker(file);
      const replies = {};
      const done = new Promise((resolve, reject) => {
        worker.onerror = (e) => reject(new Error(e.message));
        worker.onmessage = (e) => {
          const m = e.data;
          replies[m.type === 'ready' || m.type === 'error' ? m.type : m.id] = m;
          if (Object.keys(replies).length === 6) resolve();
        };
      });
      // Sent before the worker is ready: these wait for the tables.
      worker.postMessage({ type: 'solve', id: 'rUf', facelets: cubes.R_U_F, options: { maxLength: 3 } });
      worker.postMessage({ type: 'solve', id: 'random', facelets: cubes.RANDOM });
      worker.postMessage({ type: 'solve', id: 'flipped', facelets: cubes.FLIPPED });
      worker.postMessage({ type: 'solve', id: 'short', facelets: cubes.RANDOM.slice(1) });
      worker.postMessage({ type: 'solve', id: 'tooShort', facelets: cubes.RANDOM, options: { maxLength: 5 } });
      await done;
      worker.terminate();
      return replies;
    }, { file: WORKER, R_U_F, RANDOM, FLIPPED });
    assert.equal(replies.ready.type, 'ready');
    assert.ok(replies.ready.setupMs > 0 && replies.ready.setupMs < 5000, `set-up ${replies.ready.setupMs} ms`);
    assert.ok(replies.ready.tableBytes > 1e6 && replies.ready.tableBytes < 16e6);
    // R U F has one solution of three moves: its inverse.
    assert.deepEqual([replies.rUf.type, replies.rUf.moves, replies.rUf.length], ['solution', "F' U' R'", 3]);
    assert.equal(replies.random.type, 'solution');
    assert.ok(replies.random.length <= 21 && replies.random.length > 10);
    assert.match(replies.random.moves, /^([URFDLB]['2]? ){10,20}[URFDLB]['2]?$/);
    assert.deepEqual([replies.flipped.type, replies.flipped.reason, replies.flipped.broken], ['refused', 'unsolvable', ['flippedEdge']]);
    assert.deepEqual([replies.short.type, replies.short.reason], ['refused', 'badInput']);
    assert.deepEqual([replies.tooShort.type, replies.tooShort.reason], ['refused', 'noSolutionWithinMaxLength']);
  });
});

test('the worker makes random-state scrambles: a seed gives the one cubesolve gives', async () => {
  await withPage(ctx, 'shortsolve-worker-scramble', async (page) => {
    await page.goto(`${BASE_URL}files.json`);
    const replies = await page.evaluate(async (file) => {
      const worker = new Worker(file);
      const replies = {};
      const done = new Promise((resolve, reject) => {
        worker.onerror = (e) => reject(new Error(e.message));
        worker.onmessage = (e) => {
          if (e.data.type !== 'scramble') return;
          replies[e.data.id] = e.data;
          if (Object.keys(replies).length === 4) resolve();
        };
      });
      worker.postMessage({ type: 'scramble', id: 'seeded', seed: 5 });
      worker.postMessage({ type: 'scramble', id: 'large', seed: 2 ** 53 - 1 });
      worker.postMessage({ type: 'scramble', id: 'new1' });
      worker.postMessage({ type: 'scramble', id: 'new2', seed: -3 }); // no seed: a new one
      await done;
      worker.terminate();
      return replies;
    }, WORKER);
    const move = "[URFDLB]['2]?";
    for (const id of ['seeded', 'large', 'new1', 'new2']) {
      const r = replies[id];
      assert.match(r.scramble, new RegExp(`^(${move} ){1,20}${move}$`), id);
      assert.equal(r.scramble.split(' ').length, r.length, id);
      assert.ok(r.length >= 2 && r.length <= 21, id);
    }
    assert.equal(replies.seeded.seed, 5);
    assert.equal(replies.seeded.scramble, nativeTool('cubesolve', ['--scramble-random', '--seed', '5']));
    assert.equal(replies.large.scramble, nativeTool('cubesolve', ['--scramble-random', '--seed', String(2 ** 53 - 1)]));
    assert.notEqual(replies.new1.scramble, replies.new2.scramble);
    assert.ok(Number.isSafeInteger(replies.new2.seed) && replies.new2.seed >= 0);
  });
});
