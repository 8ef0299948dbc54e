// The shared XML conformance cases against the browser's Xml service
// (DOMParser through the C++ backend), as the native reader runs them.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { ROOT, BASE_URL, DESKTOP, openContext, openApp, withPage } from './lib.mjs';

const cases = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/xml_cases/cases.json'), 'utf8')).cases;
let ctx;
before(async () => {
  ctx = await openContext(DESKTOP);
});
after(async () => {
  await ctx.close();
});

test('every XML conformance case gives the same tree in the browser', async () => {
  await withPage(ctx, 'xml-conformance', async (page) => {
    await openApp(page);
    const results = await page.evaluate((list) => list.map((c) => window.cubeApp.xml(c.xml)), cases);
    const failures = [];
    cases.forEach((c, i) => {
      const got = results[i];
      if (c.error) {
        if (!got.error) failures.push(`${c.name}: accepted ${JSON.stringify(c.xml)}`);
        return;
      }
      if (got.error) {
        failures.push(`${c.name}: refused (${got.error})`);
        return;
      }
      try {
        assert.deepStrictEqual(got, c.tree);
      } catch {
        failures.push(`${c.name}: got ${JSON.stringify(got)}`);
      }
    });
    assert.deepStrictEqual(failures, []);
    assert.ok(cases.length > 10);
  });
});
