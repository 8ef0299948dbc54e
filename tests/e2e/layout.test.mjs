// The layout check in Chromium: every screen of layout_check.mjs at every
// size and in every language. It fails naming each element and rectangle
// that overlaps another, is clipped, overflows its box or breaks inside a
// word, each target smaller than 44 x 44 or under the banner, and each main
// action off screen; on the step view the drawn cube must be 60 % of the
// screen's width in portrait (55 % of its height in landscape).
//
// Leaves in tests/e2e/artifacts/layout/: the report (report.txt), the drawn
// cube's width per size beside its goal (cube.txt) and a screenshot of the
// step view at 360 x 640 and 390 x 844 in each language.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { openFresh, playwrightDriver } from './drivers.mjs';
import { ARTIFACTS, BASE_URL, FAKE_CAMERA, openContext } from './lib.mjs';
import { LANGUAGES, SIZES, cubeTable, walkLanguage } from './layout_check.mjs';

const OUT = path.join(ARTIFACTS, 'layout');
const SHOT_SIZES = new Set(['360x640', '390x844']);
// CUBE_LAYOUT_LANGUAGES=English,Russian checks only those (while working on a screen).
const CHECKED = process.env.CUBE_LAYOUT_LANGUAGES ? process.env.CUBE_LAYOUT_LANGUAGES.split(',') : LANGUAGES;
// CUBE_LAYOUT_SCREENS=capture,menu checks only the screens whose names start so (the walk still passes the others).
const ONLY = process.env.CUBE_LAYOUT_SCREENS ? process.env.CUBE_LAYOUT_SCREENS.split(',') : null;

// Languages are walked side by side, each in a browser of its own (they
// would share their stored preferences in one): CUBE_LAYOUT_PARALLEL of them
// at a time.
const PARALLEL = Math.max(1, Number(process.env.CUBE_LAYOUT_PARALLEL || 5));

async function walkInOwnBrowser(language, report, errors) {
  const ctx = await openContext(
    { viewport: { width: 390, height: 844 }, deviceScaleFactor: 1, isMobile: true, hasTouch: true, ...FAKE_CAMERA.device },
    ['--use-fake-device-for-media-stream', '--use-fake-ui-for-media-stream'],
  );
  try {
    const page = ctx.pages()[0] || (await ctx.newPage());
    const d = playwrightDriver(page);
    const own = {
      ...report,
      onStepView: async ({ width, height }) => {
        if (SHOT_SIZES.has(`${width}x${height}`)) await page.screenshot({ path: path.join(OUT, `steps-${language}-${width}x${height}.png`) });
      },
    };
    await walkLanguage(d, language, { sizes: SIZES, open: (drv, l) => openFresh(drv, BASE_URL, l), report: own, only: ONLY });
    errors.push(...d.errors());
  } finally {
    await ctx.close();
  }
}

describe('every screen holds on every size and language (Chromium)', () => {
  before(() => {
    fs.mkdirSync(OUT, { recursive: true });
  });

  test('the layout check', { timeout: 30 * 60 * 1000 }, async () => {
    const report = { issues: [], skipped: [], cubes: [], times: [] };
    const errors = [];
    const started = Date.now();
    const waiting = [...CHECKED];
    const lane = async () => {
      for (let language = waiting.shift(); language; language = waiting.shift()) await walkInOwnBrowser(language, report, errors);
    };
    await Promise.all(Array.from({ length: Math.min(PARALLEL, CHECKED.length) }, lane));
    const seconds = ((Date.now() - started) / 1000).toFixed(0);
    const order = (a, b) => LANGUAGES.indexOf(a.language) - LANGUAGES.indexOf(b.language) || a.width - b.width || a.height - b.height;
    report.cubes.sort(order);
    fs.writeFileSync(path.join(OUT, 'cube.txt'), `${cubeTable(report.cubes)}\n`);
    fs.writeFileSync(
      path.join(OUT, 'report.txt'),
      [`${report.issues.length} issues, ${CHECKED.length} languages in ${seconds} s`, ...report.issues, '', 'skipped:', ...report.skipped, '', 'time per screen:', ...report.times, ''].join('\n'),
    );
    console.log(cubeTable(report.cubes));
    console.log(`layout check: ${CHECKED.length} languages x ${SIZES.length} sizes in ${seconds} s, ${PARALLEL} at a time`);
    assert.deepEqual(report.issues, [], `layout issues (all in ${path.relative(process.cwd(), OUT)}/report.txt)`);
    assert.deepEqual(errors, []);
  });
});
