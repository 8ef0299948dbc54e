// The app in three browser engines (drivers.mjs): the main walk (walk.mjs)
// and an offline start in Chromium, WebKit (WebKitGTK's MiniBrowser over
// WebDriver) and Firefox ESR (over WebDriver BiDi), with no console error;
// and the layout check (layout_check.mjs) in WebKit and Firefox at 390 x 844
// (MiniBrowser's window is at least 447 wide: it is checked at the width it
// takes) and 844 x 390, in every language.
//
// WebKit and Firefox draw in a window: tests/e2e/run.sh gives them a display
// under xvfb-run. An engine whose browser is not installed is skipped with
// the reason (scripts/deps.sh installs them).
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { DRIVERS, engineMissing, openFresh } from './drivers.mjs';
import { ARTIFACTS, startServer } from './lib.mjs';
import { LANGUAGES, cubeTable, walkLanguage } from './layout_check.mjs';
import { mainWalk, offlineStart } from './walk.mjs';

const OUT = path.join(ARTIFACTS, 'engines');
const ENGINE_SIZES = [
  [390, 844],
  [844, 390],
];
// CUBE_ENGINES=webkit,firefox walks only those; CUBE_LAYOUT_LANGUAGES as in
// layout.test.mjs.
const ENGINES = process.env.CUBE_ENGINES ? process.env.CUBE_ENGINES.split(',') : ['chromium', 'webkit', 'firefox'];
const CHECKED = process.env.CUBE_LAYOUT_LANGUAGES ? process.env.CUBE_LAYOUT_LANGUAGES.split(',') : LANGUAGES;
// Languages side by side, each in a browser of its own.
const PARALLEL = Math.max(1, Number(process.env.CUBE_LAYOUT_PARALLEL || 5));

async function withDriver(engine, body) {
  const d = await DRIVERS[engine]();
  try {
    return await body(d);
  } catch (e) {
    fs.mkdirSync(OUT, { recursive: true });
    const shot = await d.screenshot(null).catch(() => null);
    if (shot) fs.writeFileSync(path.join(OUT, `${engine}-failed.png`), shot.png);
    throw e;
  } finally {
    await d.close().catch(() => {});
  }
}

for (const engine of ENGINES) {
  describe(`the app in ${engine}`, () => {
    const missing = engineMissing(engine);

    test('the main walk and an offline start, with no console error', { skip: missing || false, timeout: 10 * 60 * 1000 }, async () => {
      const server = await startServer();
      const started = Date.now();
      try {
        await withDriver(engine, async (d) => {
          await d.resize(390, 844);
          const steps = await mainWalk(d, server.url);
          assert.deepEqual(await d.errors(), [], `${engine}: console errors on the walk`);
          await offlineStart(d, server.url, () => server.stop());
          steps.push('offline start');
          assert.deepEqual(await d.errors(), [], `${engine}: console errors offline`);
          fs.mkdirSync(OUT, { recursive: true });
          fs.writeFileSync(path.join(OUT, `${engine}-walk.txt`), `${steps.join('\n')}\n${((Date.now() - started) / 1000).toFixed(0)} s\n`);
        });
      } finally {
        await server.stop();
      }
    });

    if (engine === 'chromium') return; // layout.test.mjs checks it at every size

    test('the layout check at two sizes in every language', { skip: missing || false, timeout: 30 * 60 * 1000 }, async () => {
      const server = await startServer();
      const report = { issues: [], skipped: [], cubes: [], times: [] };
      const started = Date.now();
      report.errors = [];
      try {
        // Each language in a browser of its own, PARALLEL at a time.
        const waiting = [...CHECKED];
        const lane = async () => {
          for (let language = waiting.shift(); language; language = waiting.shift())
            await withDriver(engine, async (d) => {
              // The step view as each engine draws it (the scrubber, the fonts).
              const own = {
                ...report,
                onStepView: async ({ width, height }) => {
                  fs.mkdirSync(OUT, { recursive: true });
                  fs.writeFileSync(path.join(OUT, `${engine}-steps-${language}-${width}x${height}.png`), (await d.screenshot(null)).png);
                },
              };
              await walkLanguage(d, language, { sizes: ENGINE_SIZES, open: (drv, l) => openFresh(drv, server.url, l), report: own });
              report.errors.push(...(await d.errors()));
            });
        };
        await Promise.all(Array.from({ length: Math.min(PARALLEL, CHECKED.length) }, lane));
      } finally {
        await server.stop();
      }
      const seconds = ((Date.now() - started) / 1000).toFixed(0);
      fs.mkdirSync(OUT, { recursive: true });
      fs.writeFileSync(path.join(OUT, `${engine}-cube.txt`), `${cubeTable(report.cubes)}\n`);
      fs.writeFileSync(
        path.join(OUT, `${engine}-layout.txt`),
        [`${report.issues.length} issues, ${CHECKED.length} languages in ${seconds} s`, ...report.issues, '', 'skipped:', ...report.skipped, '', 'time per screen:', ...report.times, ''].join('\n'),
      );
      console.log(cubeTable(report.cubes));
      console.log(`layout check in ${engine}: ${CHECKED.length} languages x ${ENGINE_SIZES.length} sizes in ${seconds} s`);
      assert.deepEqual(report.issues, [], `${engine}: layout issues (all in ${path.relative(process.cwd(), OUT)}/${engine}-layout.txt)`);
      assert.deepEqual(report.errors, [], `${engine}: console errors`);
    });
  });
}
