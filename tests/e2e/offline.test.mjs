// After one visit the service worker has the whole app: it starts again
// with the server stopped.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { PHONE, openContext, openApp, startServer, watchErrors, withPage } from './lib.mjs';

test('the app loads again with the server stopped', async () => {
  const server = await startServer();
  const ctx = await openContext(PHONE);
  try {
    await withPage(ctx, 'offline', async (page) => {
      await openApp(page, server.url);
      // Wait until the worker controls the page and has stored every file.
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller) {
          await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r, { once: true }));
        }
      });
      const missing = await page.evaluate(async () => {
        const info = await (await fetch('files.json')).json();
        const names = await caches.keys();
        const cache = await caches.open(names.find((n) => n.startsWith('cube-tutor-')));
        const out = [];
        for (const f of info.files) if (!(await cache.match(f.path))) out.push(f.path);
        return out;
      });
      assert.deepStrictEqual(missing, []);
      const firstScene = await page.evaluate(() => window.cubeApp.scene());

      await server.stop();
      const errors = watchErrors(page);
      await page.reload();
      await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() !== '', null, { timeout: 20000 });
      await page.waitForSelector('#loading', { state: 'hidden', timeout: 20000 });
      assert.equal(await page.evaluate(() => window.cubeApp.scene()), firstScene);
      assert.deepStrictEqual(errors, []);
    });
  } finally {
    await ctx.close();
    await server.stop();
  }
});
