// The service worker: after one visit it has the whole app and the app
// starts with the server stopped; the first visit fetches no file twice (the
// worker fills its cache from what the page fetched); the short solver's
// worker, fetched once the capture screen has opened, is kept too; a new
// version takes over cleanly, fetching only the files that changed. A
// deploy of a new short solver: a page of the old version still asks for
// its own worker, and the new version keeps its own for offline use.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { openCapture, openCaptureFromMenu } from './capture_input.mjs';
import { PHONE, SITE, makeVariant, openApp, openContext, siteBuild, siteKept, startServer, watchErrors, withPage } from './lib.mjs';

// Waits until a service worker controls the page.
const controlled = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
    }
  });

// The caches of the app and, for the one of `version`, the kept files it lacks.
const cacheState = (page, version, kept) =>
  page.evaluate(
    async ([v, files]) => {
      const names = (await caches.keys()).filter((n) => n.startsWith('cube-tutor-'));
      const cache = await caches.open(`cube-tutor-${v}`);
      const missing = [];
      for (const f of files) if (!(await cache.match(f))) missing.push(f);
      return { names, missing };
    },
    [version, kept],
  );

// Paths the server answered more than once (but the worker's own script,
// which the browser checks for updates whenever it likes).
function repeated(requests) {
  const seen = new Map();
  for (const r of requests) if (r.path !== '/sw.js') seen.set(r.path, (seen.get(r.path) || 0) + 1);
  return [...seen].filter(([, n]) => n > 1).map(([p, n]) => `${p} x${n}`);
}

// The short solver's worker once it is ready or has failed.
const shortSolverSettled = (page) =>
  page
    .waitForFunction(() => ['ready', 'failed'].includes(window.cubeApp.shortSolver().state), null, { timeout: 30000 })
    .then(() => page.evaluate(() => window.cubeApp.shortSolver().state));

test('a first visit fetches every file once, and the app then starts with the server stopped', async () => {
  const server = await startServer();
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'offline', async (page) => {
      await openApp(page, server.url);
      await controlled(page);
      const { version } = siteBuild();
      const state = await cacheState(page, version, siteKept());
      assert.deepStrictEqual(state, { names: [`cube-tutor-${version}`], missing: [] });
      const requests = server.requests();
      assert.deepStrictEqual(repeated(requests), [], JSON.stringify(requests));
      // Everything with a compressed copy came compressed.
      const fileOf = (p) => path.join(SITE, p === '/' ? 'index.html' : p);
      const plain = requests.filter((r) => r.status === 200 && !r.encoding && fs.existsSync(`${fileOf(r.path)}.br`));
      assert.deepStrictEqual(plain, []);
      const firstScene = await page.evaluate(() => window.cubeApp.scene());
      // The menu alone does not download the short solver; the capture
      // screen starts it, and it is kept.
      assert.deepStrictEqual(requests.filter((r) => r.path.startsWith('/shortsolve')), []);
      assert.equal(await openCapture(page, server.url), '');
      assert.equal(await shortSolverSettled(page), 'ready');

      await server.stop();
      const errors = watchErrors(page);
      await page.reload();
      await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() !== '', null, { timeout: 20000 });
      await page.waitForSelector('#loading', { state: 'hidden', timeout: 20000 });
      assert.equal(await page.evaluate(() => window.cubeApp.scene()), firstScene);
      assert.deepStrictEqual(errors, []);
      // Offline, the short solver starts from the cache.
      assert.equal(await openCapture(page, page.url()), '');
      assert.equal(await shortSolverSettled(page), 'ready');
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});

test('a new version takes over cleanly and fetches only what changed', async () => {
  // Version B differs from A in one text of the language pack only.
  const b = makeVariant((assets) => {
    const file = path.join(assets, 'LanguagePackAll.xml');
    fs.writeFileSync(file, fs.readFileSync(file, 'utf8').replace('value="Solve my cube"', 'value="Solve my cube now"'));
  });
  const ctx = await openContext(PHONE);
  let server = await startServer();
  try {
    await withPage(ctx, 'update', async (page) => {
      const label = () => page.locator('[data-name="txt_CaptureCube"]').first().textContent();
      await openApp(page, server.url);
      await controlled(page);
      assert.equal(await label(), 'Solve my cube');

      // The same address now serves B.
      const { port } = server;
      await server.stop();
      server = await startServer(b.site, { port });
      const before = siteBuild();
      const after = siteBuild(b.site);
      assert.notEqual(after.version, before.version);

      // The open page is A's; the browser finds the new worker, which
      // installs beside it and takes over.
      const changed = page.evaluate(() => new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true })));
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await changed;
      await page.reload();
      await openApp(page, page.url());
      await page.waitForFunction(() => document.querySelector('[data-name="txt_CaptureCube"]').textContent === 'Solve my cube now');
      assert.equal(await page.evaluate(() => JSON.parse(document.getElementById('cube-build').textContent).version), after.version);

      // Only B's cache is left, complete.
      assert.deepStrictEqual(await cacheState(page, after.version, siteKept(b.site)), { names: [`cube-tutor-${after.version}`], missing: [] });
      // Files that did not change (the same hashed name in A and B) came
      // from A's cache, not from the server.
      const fetched = new Set(server.requests().map((r) => r.path.replace(/^\//, '')));
      for (const [role, f] of Object.entries(after.files)) {
        if (before.files[role].path === f.path) assert.ok(!fetched.has(f.path), `${f.path} was fetched again`);
      }
      assert.ok(fetched.has(after.files.resources.path), 'the changed resources were fetched');
      assert.deepStrictEqual(repeated(server.requests()), []);

      // And B starts offline.
      await server.stop();
      await page.reload();
      await openApp(page, page.url());
      assert.equal(await label(), 'Solve my cube now');
    });
  } finally {
    await ctx.close();
    await server.stop();
    b.remove();
  }
});

// Version B with another short solver's worker (its hashed names differ
// from A's), and the three worker files of a site.
const otherWorker = () =>
  makeVariant((assets, parts) => {
    const worker = path.join(parts, 'shortsolve-worker.js');
    fs.appendFileSync(worker, '\n// Version B.\n');
  });
const workerFiles = (site) => ['shortsolveWorker', 'shortsolveJs', 'shortsolveWasm'].map((role) => siteBuild(site).files[role].path);

test('after a deploy a page of the old version asks only for its own worker', async () => {
  const b = otherWorker();
  const ctx = await openContext(PHONE);
  let server = await startServer();
  try {
    await withPage(ctx, 'deploy-own-worker', async (page) => {
      // The menu of A, kept offline; the solver's worker not yet needed.
      await openApp(page, server.url);
      await controlled(page);
      const a = workerFiles(SITE);
      const bFiles = workerFiles(b.site);
      assert.notEqual(a[0], bFiles[0]);
      // The same address now serves B; the open page is A's.
      const { port } = server;
      await server.stop();
      server = await startServer(b.site, { port });
      assert.equal(await openCaptureFromMenu(page), '');
      await shortSolverSettled(page);
      const asked = server.requests().map((r) => r.path.replace(/^\//, '')).filter((p) => p.startsWith('shortsolve'));
      assert.ok(asked.includes(a[0]), `A's page asked for ${asked.join(', ')}`);
      for (const f of bFiles) assert.ok(!asked.includes(f), `A's page asked for B's ${f}`);
      // B no longer has A's worker: the page's solver says it is unavailable
      // rather than run another version's.
      assert.equal(await page.evaluate(() => window.cubeApp.shortSolver().state), 'failed');
    });
  } finally {
    await ctx.close();
    await server.stop();
    b.remove();
  }
});

test('an update keeps the new short solver offline where the old one was kept', async () => {
  const b = otherWorker();
  const ctx = await openContext(PHONE);
  let server = await startServer();
  try {
    await withPage(ctx, 'update-short-solver', async (page) => {
      // A's worker has run under A's service worker, and A's cache keeps it.
      await openApp(page, server.url);
      await controlled(page);
      assert.equal(await openCapture(page, server.url), '');
      assert.equal(await shortSolverSettled(page), 'ready');
      const before = siteBuild();
      assert.deepStrictEqual((await cacheState(page, before.version, workerFiles(SITE))).missing, []);

      // B is deployed and takes over.
      const { port } = server;
      await server.stop();
      server = await startServer(b.site, { port });
      const after = siteBuild(b.site);
      const changed = page.evaluate(() => new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true })));
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
      await changed;
      // B's cache has B's worker files before B's page has run them.
      const state = await cacheState(page, after.version, [...siteKept(b.site), ...workerFiles(b.site)]);
      assert.deepStrictEqual(state.missing, []);

      // Offline, B's page starts B's worker from the cache.
      await server.stop();
      await page.reload();
      await openApp(page, page.url());
      assert.equal(await page.evaluate(() => JSON.parse(document.getElementById('cube-build').textContent).version), after.version);
      assert.equal(await openCapture(page, page.url()), '');
      assert.equal(await shortSolverSettled(page), 'ready');
    });
  } finally {
    await ctx.close();
    await server.stop();
    b.remove();
  }
});
