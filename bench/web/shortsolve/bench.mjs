// Browser benchmark of the short solver beside cubejs and cubing.js, on the
// same cubes in the same run: for each, the time from the page's start to its
// first solution (loading and table set-up included) and the time of every
// solve after it (median, 90th percentile), with the mean length.
//
// The peers are dev dependencies of this folder only, run for timing:
//   npm ci --prefix bench/web/shortsolve
//   scripts/web-build.sh                 (the site with the short solver's worker)
//   node bench/web/shortsolve/bench.mjs [--cubes N] [--runs N] [--json FILE]
// Goals: our first solution < 150 ms after the start; median <= 0.5 ms a
// solve and at least 5x faster than cubing.js. Printed with the machine's
// load at the start and the end; every figure the median of the page loads
// (--runs) with the smallest and largest.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { DESKTOP, ROOT, SITE, openContext, siteBuild, startServer } from '../../../tests/e2e/lib.mjs';
import { machineState } from '../machine.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const CUBES = Number(opt('--cubes', 200));
const RUNS = Number(opt('--runs', 3));
const JSON_OUT = opt('--json', '');
const CUBESOLVE = process.env.CUBESOLVE || path.join(ROOT, 'build/tools/cubesolve/cubesolve');

// The peers run only where they are installed (npm ci --prefix
// bench/web/shortsolve); without them the short solver runs alone.
const PEERS = ['cubing', 'cubejs'].filter((p) => fs.existsSync(path.join(HERE, 'node_modules', p)));
for (const [file, hint] of [
  [path.join(SITE, 'index.html'), 'scripts/web-build.sh'],
  [CUBESOLVE, 'cmake --build build --target cubesolve'],
]) {
  if (!fs.existsSync(file)) {
    console.error(`bench: ${file} is missing; run ${hint}`);
    process.exit(1);
  }
}

// Random cubes from cubesolve's seeded scrambles: the URFDLB string (cubejs),
// the scramble (cubing.js) and the facelet grid (ours).
const LETTER_COLOUR = { U: 3, R: 4, F: 2, D: 5, L: 0, B: 1 };
const STRING_FACES = [4, 1, 0, 5, 3, 2]; // URFDLB segments as grid faces
function cubes() {
  const all = [];
  for (let seed = 1; seed <= CUBES; seed++) {
    const out = execFileSync(CUBESOLVE, ['--json', '--random', '--seed', String(seed)], { stdio: ['ignore', 'pipe', 'ignore'] });
    const { facelets, scramble } = JSON.parse(out);
    const grid = new Array(54);
    for (let n = 0; n < 54; n++) grid[STRING_FACES[Math.floor(n / 9)] * 9 + (n % 9)] = LETTER_COLOUR[facelets[n]];
    all.push({ facelets, scramble, grid });
  }
  return all;
}

const sorted = (xs) => [...xs].sort((a, b) => a - b);
const median = (xs) => {
  const s = sorted(xs);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const pct = (xs, p) => sorted(xs)[Math.min(xs.length - 1, Math.floor((p / 100) * xs.length))];
const mean = (xs) => xs.reduce((a, b) => a + b, 0) / xs.length;

async function runOnce(url, solver, set) {
  const ctx = await openContext(DESKTOP);
  try {
    await ctx.addInitScript((c) => {
      window.benchCubes = c;
    }, set);
    const page = await ctx.newPage();
    await page.goto(`${url}page.html?solver=${solver}`);
    const result = await page.evaluate(() => window.benchResult);
    if (result.error) throw new Error(`${solver}: ${result.error}`);
    return result;
  } finally {
    await ctx.close();
  }
}

// The peers' files as the page loads them. cubing.js imports a few packages
// by bare name, also inside its search worker, where no import map reaches:
// its copy gets those names as paths (nothing else in the files changes).
function servePeers(into) {
  const from = path.join(HERE, 'node_modules');
  fs.mkdirSync(into, { recursive: true });
  for (const name of fs.readdirSync(from)) {
    if (name === 'cubing') continue;
    fs.symlinkSync(path.join(from, name), path.join(into, name));
  }
  const bare = (spec) => {
    if (spec.startsWith('cubing/')) return `/node_modules/cubing/dist/lib/cubing/${spec.slice(7)}/index.js`;
    if (spec === 'random-uint-below') return '/node_modules/random-uint-below/dist/esm/index.js';
    if (spec.startsWith('three/')) return `/node_modules/${spec}`;
    return spec;
  };
  const copy = (src, dst) => {
    fs.mkdirSync(dst, { recursive: true });
    for (const e of fs.readdirSync(src, { withFileTypes: true })) {
      const s = path.join(src, e.name), d = path.join(dst, e.name);
      if (e.isDirectory()) copy(s, d);
      else if (e.name.endsWith('.js'))
        fs.writeFileSync(d, fs.readFileSync(s, 'utf8').replace(/((?:from|import)\s*\(?\s*)"([^".\/][^"]*)"/g, (m, p, spec) => `${p}"${bare(spec)}"`));
      else fs.copyFileSync(s, d);
    }
  };
  copy(path.join(from, 'cubing/dist/lib/cubing'), path.join(into, 'cubing/dist/lib/cubing'));
}

const set = cubes();
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'shortsolve-bench-'));
fs.copyFileSync(path.join(HERE, 'page.html'), path.join(dir, 'page.html'));
if (PEERS.length) servePeers(path.join(dir, 'node_modules'));
// The site's worker under the plain name the page uses, and the solver's
// files under the hashed names the worker has.
const built = siteBuild().files;
fs.symlinkSync(path.join(SITE, built.shortsolveWorker.path), path.join(dir, 'shortsolve-worker.js'));
for (const role of ['shortsolveJs', 'shortsolveWasm']) fs.symlinkSync(path.join(SITE, built[role].path), path.join(dir, built[role].path));
const startState = machineState();
const server = await startServer(dir);
const report = { cubes: CUBES, runs: RUNS, machineAtStart: startState.text, solvers: {} };
// A figure of every run: its median with the smallest and largest run.
const spread = (xs) => ({ median: median(xs), min: Math.min(...xs), max: Math.max(...xs), runs: xs.length });
try {
  for (const solver of ['ours', ...PEERS]) {
    const runs = [];
    for (let r = 0; r < RUNS; r++) runs.push(await runOnce(server.url, solver, set));
    // Every solve after the first of a run.
    const later = runs.map((res) => res.times.slice(1));
    report.solvers[solver] = {
      firstMs: spread(runs.map((res) => res.first)),
      setupMs: spread(runs.map((res) => res.setup)),
      medianMs: spread(later.map(median)),
      p90Ms: spread(later.map((t) => pct(t, 90))),
      meanMs: spread(later.map(mean)),
      meanLength: mean(runs[runs.length - 1].lengths),
    };
  }
} finally {
  await server.stop();
  fs.rmSync(dir, { recursive: true, force: true });
}
report.machineAtEnd = machineState().text;

const names = { ours: 'short solver (wasm worker)', cubing: 'cubing.js', cubejs: 'cubejs' };
const f = (x) => x.toFixed(x < 10 ? 2 : 1);
const fs3 = (x) => `${f(x.median)} (${f(x.min)}-${f(x.max)})`;
console.log(`${CUBES} cubes, ${RUNS} page loads a solver; each figure the median of the runs (smallest-largest)`);
console.log(`machine at start: ${report.machineAtStart}`);
console.log('solver                       first ms            set-up ms           median ms           p90 ms              mean length');
for (const [k, s] of Object.entries(report.solvers))
  console.log(`${names[k].padEnd(28)} ${fs3(s.firstMs).padEnd(19)} ${fs3(s.setupMs).padEnd(19)} ${fs3(s.medianMs).padEnd(19)} ${fs3(s.p90Ms).padEnd(19)} ${s.meanLength.toFixed(2)}`);
console.log(`machine at end: ${report.machineAtEnd}`);
const o = report.solvers.ours;
const c = report.solvers.cubing;
if (c) report.speedupOverCubing = c.medianMs.median / o.medianMs.median;
console.log(
  `goals: first ${f(o.firstMs.median)} ms < 150 ms ${o.firstMs.median < 150 ? 'met' : 'MISSED'}; ` +
    `median ${f(o.medianMs.median)} ms <= 0.5 ms ${o.medianMs.median <= 0.5 ? 'met' : 'MISSED'}` +
    (c ? `; ${report.speedupOverCubing.toFixed(1)}x cubing.js >= 5x ${report.speedupOverCubing >= 5 ? 'met' : 'MISSED'}` : ''),
);
if (JSON_OUT) fs.writeFileSync(JSON_OUT, JSON.stringify(report, null, 1));
