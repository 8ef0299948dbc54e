// Browser benchmark of the colour reader: one camera frame read through the
// guide by the WebAssembly build of the reader, in Chromium with the phone
// profile (goal: a 640x480 frame in under 4 ms). The frame is a generated
// photo (photogen) decoded by the browser into canvas ImageData, as the
// scan screen gets its camera frames; the time with copying the frame into
// the module's memory is shown too. Then a check of the whole path the scan
// screen takes: a generated scan video played by Chromium's fake camera,
// faces taken when steady for half a second, the cube read from the six.
// Builds what it needs: the native photogen (build/) and the module
// (build-web/, target scan_reader_web).
// Usage: node bench/web/scan.mjs [--runs N] [--json FILE]
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { FAKE_CAMERA, PHONE, ROOT, openContext, startServer } from '../../tests/e2e/lib.mjs';
import { machineState } from './machine.mjs';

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
    run('emcmake', ['cmake', '-S', '.', '-B', WEB, '-G', 'Ninja', '-DCMAKE_BUILD_TYPE=Release'], env);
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

// Takes faces from the camera as the scan screen does: a face is taken when
// its nine cells keep their colours (Lab within 7) for half a second, and
// the next one once the picture has changed. Returns the cube read from the
// first six faces taken.
window.scanCamera = async (timeoutMs) => {
  const reader = await createScanReader();
  const stream = await navigator.mediaDevices.getUserMedia({ video: { facingMode: 'environment' } });
  const video = document.createElement('video');
  video.srcObject = stream;
  video.muted = true;
  await video.play();
  const canvas = new OffscreenCanvas(video.videoWidth, video.videoHeight);
  const g = canvas.getContext('2d', { willReadFrequently: true });
  const n = 9 * reader._scan_cell_floats();
  const frame = reader._scan_alloc(canvas.width * canvas.height * 4);
  const cells = reader._scan_alloc(n * 4);
  const read = () => {
    g.drawImage(video, 0, 0);
    reader.HEAPU8.set(g.getImageData(0, 0, canvas.width, canvas.height).data, frame);
    const ok = reader._scan_read_face(frame, canvas.width, canvas.height, canvas.width * 4, 0, 0, 0, cells);
    return ok ? Array.from(reader.HEAPF32.subarray(cells / 4, cells / 4 + n)) : null;
  };
  const change = (a, b) => {
    let m = 0;
    for (let i = 0; i < 9; i++) m = Math.max(m, Math.hypot(a[8 * i + 3] - b[8 * i + 3], a[8 * i + 4] - b[8 * i + 4], a[8 * i + 5] - b[8 * i + 5]));
    return m;
  };
  const taken = [];
  let first = null, since = 0, done = false;
  const t0 = performance.now();
  while (taken.length < 6 && performance.now() - t0 < timeoutMs) {
    await new Promise((r) => requestAnimationFrame(r));
    const now = performance.now();
    const face = read();
    if (!face) {
      first = null;
      continue;
    }
    if (!first || change(first, face) > 7) {
      first = face;
      since = now;
      done = false;
    } else if (!done && now - since >= 500) {
      done = true;
      if (!taken.length || change(taken[taken.length - 1], face) > 7) taken.push(face);
    }
  }
  const seconds = (performance.now() - t0) / 1000;
  if (taken.length < 6) return { taken: taken.length, seconds };
  // The video loops, so the camera may start at any face: the Front face
  // (the green centre: the lowest a*) comes first.
  let front = 0;
  taken.forEach((face, f) => {
    if (face[4 * 8 + 4] < taken[front][4 * 8 + 4]) front = f;
  });
  const ordered = [...taken.slice(front), ...taken.slice(0, front)];
  const all = reader._scan_alloc(6 * n * 4);
  ordered.forEach((face, f) => reader.HEAPF32.set(face, all / 4 + f * n));
  const out = reader._scan_alloc(111 * 4);
  reader._scan_read_cube(all, out);
  const r = Array.from(reader.HEAP32.subarray(out / 4, out / 4 + 111));
  return { taken: 6, seconds, status: r[0], refusal: r[1], corrected: r[2], colours: r.slice(3, 57), leastSure: r.slice(57).reduce((a, b) => a + b, 0) };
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
console.log(`machine at start: ${machineState().text}`);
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
}
// The fake camera: a generated video of the six faces (Front, Right, Back,
// Left, Top, Bottom; each held 1.2 s after 0.4 s of turning).
const video = path.join(dir, 'scan.y4m');
const truth = execFileSync(path.join(NATIVE, 'tools/photogen/photogen'), ['--seed', '3', '--condition', 'warm', '--y4m', video, '--hold', '1.2', '--turn', '0.4'])
  .toString()
  .trim();
const server2 = await startServer(dir);
let camera = null;
try {
  const ctx = await openContext({ ...PHONE, ...FAKE_CAMERA.device }, FAKE_CAMERA.args(video));
  try {
    const page = await ctx.newPage();
    await page.goto(server2.url);
    camera = await page.evaluate((ms) => window.scanCamera(ms), 30000);
  } finally {
    await ctx.close();
  }
} finally {
  await server2.stop();
  fs.rmSync(dir, { recursive: true, force: true });
}
console.log('== fake camera: a generated scan video (warm light), faces taken when steady, the cube read from six');
if (camera.taken < 6) {
  console.log(`  only ${camera.taken} faces taken in ${camera.seconds.toFixed(1)} s: MISSED`);
} else {
  const LETTERS = 'RBGYOW';
  const read = camera.colours.map((c) => LETTERS[c] ?? '?').join('');
  const wrong = [...read].filter((c, i) => c !== truth[i]).length;
  console.log(`  6 faces taken in ${camera.seconds.toFixed(1)} s; status ${camera.status ? 'refused' : 'read'}; ${wrong} of 54 stickers differ from the cube photographed (${wrong === 0 ? 'met' : 'MISSED'}); ${camera.leastSure} outlined, ${camera.corrected} corrected`);
}
results.push({ fakeCamera: camera });

console.log(`machine at end: ${machineState().text}`);
if (JSON_OUT) {
  fs.mkdirSync(path.dirname(JSON_OUT), { recursive: true });
  fs.writeFileSync(JSON_OUT, JSON.stringify({ scanReader: results }, null, 1));
}
