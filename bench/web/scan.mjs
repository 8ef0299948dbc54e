// Browser benchmark of the colour reader: one camera frame read through the
// guide by the WebAssembly build of the reader, in Chromium with the phone
// profile (goal: a 640x480 frame in under 4 ms). The frame is a generated
// photo (photogen) decoded by the browser into canvas ImageData, as the
// scan screen gets its camera frames; the time with copying the frame into
// the module's memory is shown too.
// Builds what it needs: the native photogen (build/) and the module
// (build-web/, target scan_reader_web).
// Usage: node bench/web/scan.mjs [--runs N] [--json FILE]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { PHONE, ROOT, openContext, startServer } from '../../tests/e2e/lib.mjs';

const args = process.argv.slice(2);
const opt = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const RUNS = Number(opt('--runs', 100));
const JSON_OUT = opt('--json', '');
const JOBS = process.env.CUBE_JOBS || '6';
const NATIVE = path.join(ROOT, process.env.CUBE_NATIVE_BUILD_DIR || 'build');
const WEB = path.join(ROOT, process.env.CUBE_WEB_BUILD_DIR || 'build-web');

const run = (cmd, argv, env = {}) =>
  execFileSync(cmd, argv, { cwd: ROOT, stdio: ['ignore', 'ignore', 'inherit'], env: { ...process.env, ...env } });

function build() {
  if (!fs.existsSync(path.join(NATIVE, 'build.ninja')))
    run('cmake', ['-S', '.', '-B', NATIVE, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=RelWithDebInfo']);
  run('cmake', ['--build', NATIVE, '-j', JOBS, '--target', 'photogen']);
  const env = { NODE_PATH: process.env.NODE_PATH || '/usr/share/nodejs' };
  if (!fs.existsSync(path.join(WEB, 'build.ninja')))
    run('emcmake', ['cmake', '-S', '.', '-B', WEB, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release', '-DCMAKE_CXX_FLAGS=-fexceptions'], env);
  run('cmake', ['--build', WEB, '-j', JOBS, '--target', 'scan_reader_web'], env);
}

const median = (xs) => {
  const s = [...xs].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};
const pct = (xs, p) => {
  const s = [...xs].sort((a, b) => a - b);
  return s[Math.min(s.length - 1, Math.floor((p / 100) * s.length))];
};

const PAGE = `<!doctype html><meta charset="utf-8"><title>reader benchmark</title>
<script src="scan_reader.js"></script>
<script>
window.bench = async (file, runs) => {
  const reader = await createScanReader();
  const image = await createImageBitmap(await (await fetch(file)).blob());
  const canvas = new OffscreenCanvas(image.width, image.height);
  const g = canvas.getContext('2d', { willReadFrequently: true });
  g.drawImage(image, 0, 0);
  const frame = g.getImageData(0, 0, image.width, image.height);
  const bytes = frame.data.length;
  const ptr = reader._scan_alloc(bytes);
  const out = reader._scan_alloc(9 * reader._scan_cell_floats() * 4);
  const read = () => reader._scan_read_face(ptr, image.width, image.height, image.width * 4, 0, 0, 0, out);
  reader.HEAPU8.set(frame.data, ptr);
  for (let i = 0; i < 50; i++) read();  // warm-up: the engine compiles the hot code
  // The page's clock ticks in 0.1 ms steps: each sample times a batch.
  const BATCH = 20;
  const readMs = [], withCopyMs = [];
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    for (let k = 0; k < BATCH; k++) read();
    readMs.push((performance.now() - t0) / BATCH);
  }
  for (let i = 0; i < runs; i++) {
    const t0 = performance.now();
    for (let k = 0; k < BATCH; k++) {
      reader.HEAPU8.set(frame.data, ptr);
      read();
    }
    withCopyMs.push((performance.now() - t0) / BATCH);
  }
  const cells = Array.from(reader.HEAPF32.subarray(out / 4, out / 4 + 72));
  reader._scan_free(ptr);
  reader._scan_free(out);
  return { width: image.width, height: image.height, readMs, withCopyMs, cells };
};
</script>`;

build();
const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'cube-scan-bench-'));
const sizes = [[640, 480], [1280, 720], [1920, 1080]];
for (const [w, h] of sizes) {
  const out = path.join(dir, `${w}x${h}`);
  execFileSync(path.join(NATIVE, 'tools/photogen/photogen'), ['--seed', '7', '--condition', 'warm', '--size', `${w}x${h}`, '--png', out]);
  fs.copyFileSync(path.join(out, 'face-0-Front.png'), path.join(dir, `frame-${w}x${h}.png`));
}
for (const f of ['scan_reader.js', 'scan_reader.wasm']) fs.copyFileSync(path.join(WEB, 'src/scan/web', f), path.join(dir, f));
fs.writeFileSync(path.join(dir, 'index.html'), PAGE);

const server = await startServer(dir);
const results = [];
try {
  const ctx = await openContext(PHONE);
  try {
    const page = await ctx.newPage();
    await page.goto(server.url);
    console.log(`== colour reader (WebAssembly) on one camera frame, phone profile, ${RUNS} batches of 20 reads`);
    for (const [w, h] of sizes) {
      const r = await page.evaluate(([file, runs]) => window.bench(file, runs), [`frame-${w}x${h}.png`, RUNS]);
      const usable = r.cells.filter((_, i) => i % 8 === 7).every((v) => v === 1);
      results.push({ size: `${w}x${h}`, readMedianMs: median(r.readMs), readP95Ms: pct(r.readMs, 95), withCopyMedianMs: median(r.withCopyMs), allCellsUsable: usable });
      const goal = w === 640 && h === 480 ? ` (goal < 4 ms: ${median(r.readMs) < 4 && median(r.withCopyMs) < 4 ? 'met' : 'MISSED'})` : '';
      console.log(`  ${`${w}x${h}`.padEnd(10)} read median ${median(r.readMs).toFixed(3)} ms, p95 ${pct(r.readMs, 95).toFixed(3)} ms; with the copy into memory median ${median(r.withCopyMs).toFixed(3)} ms${goal}${usable ? '' : ' (cells unusable!)'}`);
    }
  } finally {
    await ctx.close();
  }
} finally {
  await server.stop();
  fs.rmSync(dir, { recursive: true, force: true });
}
if (JSON_OUT) {
  fs.mkdirSync(path.dirname(JSON_OUT), { recursive: true });
  fs.writeFileSync(JSON_OUT, JSON.stringify({ scanReader: results }, null, 1));
}
