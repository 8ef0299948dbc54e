// Browser benchmarks of the built site (scripts/web-build.sh first):
//   transfer  size of every file of the app, plain and gzip-compressed
//             (goals: < 1.5 MB and < 600 KB);
//   startup   navigation to an interactive main menu on a warm server, first
//             visit (empty profile) and repeat visit (goal: < 800 ms);
//   frames    frame times on a 3D screen (goal: median < 8 ms).
// Usage: node bench/web/bench.mjs [--runs N] [--json FILE]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { PHONE, SITE, openContext, startServer } from '../../tests/e2e/lib.mjs';

const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const RUNS = Number(opt('--runs', 7));
const JSON_OUT = opt('--json', '');

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length ? (s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2) : NaN;
};
const pct = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
};
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
const verdict = (ok) => (ok ? 'met' : 'MISSED');

function transfer() {
  const files = [];
  const walk = (rel) => {
    for (const e of fs.readdirSync(path.join(SITE, rel), { withFileTypes: true })) {
      const r = rel ? `${rel}/${e.name}` : e.name;
      if (e.isDirectory()) walk(r);
      else files.push(r);
    }
  };
  walk('');
  let raw = 0;
  let gz = 0;
  const rows = [];
  for (const f of files.sort()) {
    const data = fs.readFileSync(path.join(SITE, f));
    const z = zlib.gzipSync(data, { level: 9 }).length;
    raw += data.length;
    gz += z;
    rows.push({ file: f, bytes: data.length, gzip: z });
  }
  return { raw, gzip: gz, files: rows };
}

async function interactiveMs(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('cube-interactive').length > 0, null, { timeout: 30000 });
  return page.evaluate(() => {
    const nav = performance.getEntriesByType('navigation')[0];
    const mark = performance.getEntriesByName('cube-interactive')[0];
    return mark.startTime - (nav ? nav.startTime : 0);
  });
}

async function startup(url) {
  const first = [];
  const repeat = [];
  for (let i = 0; i < RUNS; i++) {
    const ctx = await openContext(PHONE);
    try {
      const page = await ctx.newPage();
      first.push(await interactiveMs(page, url));
      // Let the service worker take over, then come back.
      await page.evaluate(async () => {
        if (!('serviceWorker' in navigator)) return;
        await navigator.serviceWorker.ready;
      });
      repeat.push(await interactiveMs(page, url));
    } finally {
      await ctx.close();
    }
  }
  return { first, repeat };
}

// Frame times over three seconds: the requestAnimationFrame interval next to
// the app's own work per frame. open(page) brings up the 3D screen.
async function frames(url, open) {
  const ctx = await openContext(PHONE);
  try {
    const page = await ctx.newPage();
    await page.goto(url);
    await page.waitForFunction(() => window.cubeApp && window.cubeApp.scene() !== '', null, { timeout: 30000 });
    await page.waitForSelector('#loading', { state: 'hidden' });
    if (open && !(await open(page))) return null;
    const sceneName = await page.evaluate(() => window.cubeApp.scene());
    await page.waitForTimeout(800);
    const intervals = await page.evaluate(
      () =>
        new Promise((resolve) => {
          const out = [];
          let last = 0;
          const end = performance.now() + 3000;
          const tick = (t) => {
            if (last) out.push(t - last);
            last = t;
            if (t < end) requestAnimationFrame(tick);
            else resolve(out);
          };
          requestAnimationFrame(tick);
        }),
    );
    const work = (await page.evaluate(() => window.cubeApp.frameTimes())).slice(-intervals.length);
    return { scene: sceneName, work, intervals };
  } finally {
    await ctx.close();
  }
}

// The capture screen, past its first-visit tutorial; false when the build
// has no capture screen yet.
async function openCapture(page) {
  const button = page.locator('#ui button[data-name="btn_CaptureCube"]');
  if (!(await button.count())) return false;
  await button.tap();
  await page.waitForFunction(() => window.cubeApp.scene() === 'GetCubeV2', null, { polling: 100 });
  if (await page.evaluate(() => document.getElementById('ui').hasAttribute('data-scene-placeholder'))) return false;
  const skip = page.locator('#ui button:visible', { hasText: /skip/i }).first();
  if (await skip.count()) await skip.tap();
  return true;
}

const server = await startServer();
try {
  const t = transfer();
  console.log('== transfer size of the whole app');
  for (const r of t.files.filter((x) => x.bytes > 8000)) console.log(`  ${r.file.padEnd(24)} ${kb(r.bytes).padStart(10)} ${kb(r.gzip).padStart(10)} gzip`);
  console.log(`  total (${t.files.length} files)  ${kb(t.raw)} plain (goal < 1536 KB: ${verdict(t.raw < 1.5 * 1024 * 1024)}), ${kb(t.gzip)} gzip (goal < 600 KB: ${verdict(t.gzip < 600 * 1024)})`);

  console.log(`== navigation to an interactive main menu, phone profile, ${RUNS} runs`);
  const s = await startup(server.url);
  console.log(`  first visit   median ${median(s.first).toFixed(0)} ms (min ${Math.min(...s.first).toFixed(0)}, max ${Math.max(...s.first).toFixed(0)})`);
  console.log(`  repeat visit  median ${median(s.repeat).toFixed(0)} ms (min ${Math.min(...s.repeat).toFixed(0)}, max ${Math.max(...s.repeat).toFixed(0)})`);
  console.log(`  goal < 800 ms: ${verdict(median(s.first) < 800 && median(s.repeat) < 800)}`);

  console.log('== frame time on a 3D screen (390x844 at 3x, software WebGL)');
  const shots = [];
  for (const [label, url, open] of [
    ['capture screen', server.url, openCapture],
    ['turning render check', `${server.url}?render-check`, null],
  ]) {
    const f = await frames(url, open);
    if (!f) {
      console.log(`  ${label}: not in this build`);
      continue;
    }
    shots.push(f);
    console.log(`  ${label} (${f.scene}): app work per frame median ${median(f.work).toFixed(2)} ms, p95 ${pct(f.work, 95).toFixed(2)} ms (goal median < 8 ms: ${verdict(median(f.work) < 8)})`);
    console.log(`    frame interval (requestAnimationFrame) median ${median(f.intervals).toFixed(2)} ms, p95 ${pct(f.intervals, 95).toFixed(2)} ms`);
  }

  if (JSON_OUT) {
    fs.mkdirSync(path.dirname(JSON_OUT), { recursive: true });
    fs.writeFileSync(
      JSON_OUT,
      JSON.stringify(
        {
          transfer: { bytes: t.raw, gzipBytes: t.gzip },
          startupMs: { firstMedian: median(s.first), repeatMedian: median(s.repeat), first: s.first, repeat: s.repeat },
          frames: shots.map((f) => ({ scene: f.scene, workMedianMs: median(f.work), workP95Ms: pct(f.work, 95), intervalMedianMs: median(f.intervals) })),
        },
        null,
        1,
      ),
    );
  }
} finally {
  await server.stop();
}
