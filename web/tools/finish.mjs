// Last step of the web build: gives the files that the page loads, the short
// solver's worker and its files, and the icons names made from their
// contents (app.3f2a…c1.wasm), so that a browser may keep them for good and
// a page only ever runs its own worker; writes into the worker the names of
// its solver's files, and into the page the names and sizes of its files
// (the loader and its progress read them) with preload hints; writes the
// service worker with the lists of files it keeps for offline use and a
// version made from the contents; and writes a brotli and a gzip copy of
// every file worth it.
//
// Usage: node finish.mjs <site-dir> <service-worker-template>
// Prints one line; exits non-zero when the page or the template lacks its
// markers.
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { compressFolder } from './compress.mjs';
import { listFiles } from './files.mjs';

// The page's own files under hashed names: [role, file as built].
const HASHED = [
  ['style', 'style.css'],
  ['page', 'page.js'],
  ['appJs', 'app.js'],
  ['appWasm', 'app.wasm'],
  ['resources', 'resources.bin'],
  ['resourceIndex', 'resources.json'],
];
// Loaded by the page's loader; preloaded from the page's head so that they
// come in parallel with the page's own script.
const PRELOAD = [
  ['appWasm', 'fetch'],
  ['resources', 'fetch'],
  ['resourceIndex', 'fetch'],
  ['appJs', 'script'],
];
// The short solver's worker and the solver it loads, under hashed names:
// the solver's two files first, their names written into the worker, then
// the worker. The page starts the worker only once a cube is being entered,
// so a first visit that only sees the menu does not download them; the
// service worker keeps them once they have come, and a new version keeps
// its own at once where the version before had kept its (LATER).
const WORKER_FILES = [
  ['shortsolveJs', 'shortsolve.js'],
  ['shortsolveWasm', 'shortsolve.wasm'],
];
const WORKER = ['shortsolveWorker', 'shortsolve-worker.js'];
const WORKER_MARKER = /\/\*SHORTSOLVE\*\/[\s\S]*?\/\*END\*\//;
// Kept for offline use besides the page's own files: the manifest. What
// the browser asks for beyond them is kept once it has come: the other
// icons, and the worker's files.
const ALSO_KEPT = ['./', 'manifest.webmanifest'];
const PAGE_ICON = 'icon.svg';

export const HASHED_NAME = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

const digest = (data) => crypto.createHash('sha256').update(data).digest('hex');

// Renames a file of the site to its hashed name; returns the new name.
function hashName(site, file) {
  const full = path.join(site, file);
  const ext = path.extname(file);
  const name = `${file.slice(0, -ext.length)}.${digest(fs.readFileSync(full)).slice(0, 12)}${ext}`;
  fs.renameSync(full, path.join(site, name));
  return name;
}

export function finishSite(site, template) {
  const read = (f) => fs.readFileSync(path.join(site, f), 'utf8');
  const write = (f, text) => fs.writeFileSync(path.join(site, f), text);

  // The icons first, wherever the page, its style and the manifest name
  // them (those files get their own hashed names after).
  const icons = {};
  const naming = ['index.html', 'style.css', 'manifest.webmanifest'];
  const texts = Object.fromEntries(naming.map((f) => [f, read(f)]));
  for (const icon of fs.readdirSync(path.join(site, 'icons')).sort()) {
    icons[icon] = hashName(site, `icons/${icon}`);
    for (const f of naming) texts[f] = texts[f].replaceAll(`"icons/${icon}"`, `"${icons[icon]}"`);
  }
  for (const f of naming) write(f, texts[f]);

  const names = {};
  const sizes = {};
  for (const [role, file] of [...HASHED, ...WORKER_FILES]) {
    sizes[role] = fs.statSync(path.join(site, file)).size;
    names[role] = hashName(site, file);
  }
  const worker = read(WORKER[1]);
  if (!WORKER_MARKER.test(worker)) throw new Error(`${WORKER[1]} has no SHORTSOLVE marker`);
  const solverFiles = { js: names.shortsolveJs, wasm: names.shortsolveWasm };
  write(WORKER[1], worker.replace(WORKER_MARKER, `/*SHORTSOLVE*/ ${JSON.stringify(solverFiles)} /*END*/`));
  sizes[WORKER[0]] = fs.statSync(path.join(site, WORKER[1])).size;
  names[WORKER[0]] = hashName(site, WORKER[1]);
  const roles = [...HASHED, WORKER, ...WORKER_FILES].map(([role]) => role);

  let html = read('index.html');
  const need = ['href="style.css"', 'src="page.js"', '<!--BUILD-->'];
  for (const n of need) if (!html.includes(n)) throw new Error(`index.html has no ${n}`);
  html = html.replace('href="style.css"', `href="${names.style}"`).replace('src="page.js"', `src="${names.page}"`);

  // The version covers every file the site serves.
  const files = listFiles(site)
    .filter((f) => !/\.(br|gz)$/.test(f) && f !== 'sw.js' && f !== 'index.html')
    .sort();
  const hash = crypto.createHash('sha256');
  for (const f of files) hash.update(f).update('\0').update(fs.readFileSync(path.join(site, f))).update('\0');
  hash.update(html);
  const version = hash.digest('hex').slice(0, 12);

  const build = { version, files: Object.fromEntries(roles.map((role) => [role, { path: names[role], size: sizes[role] }])) };
  const head = [
    ...PRELOAD.map(([role, as]) => `<link rel="preload" href="${names[role]}" as="${as}"${as === 'fetch' ? ' crossorigin' : ''}>`),
    // Read by the page's loader; JSON is data, never run.
    `<script type="application/json" id="cube-build">${JSON.stringify(build)}</script>`,
  ];
  html = html.replace('<!--BUILD-->', head.join('\n  '));
  write('index.html', html);

  const kept = [...ALSO_KEPT, icons[PAGE_ICON], ...HASHED.map(([role]) => names[role])];
  const later = [WORKER, ...WORKER_FILES].map(([role]) => names[role]);
  const sw = fs.readFileSync(template, 'utf8').replace(
    /\/\*BUILD\*\/[\s\S]*?\/\*END\*\//,
    `/*BUILD*/ ${JSON.stringify({ version, files: kept, later })} /*END*/`,
  );
  if (!sw.includes(version)) throw new Error('the service worker template has no BUILD marker');
  fs.writeFileSync(path.join(site, 'sw.js'), sw);

  const rows = compressFolder(site);
  return { version, names, rows };
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const [site, template] = process.argv.slice(2);
  if (!site || !template) {
    console.error('usage: node finish.mjs <site-dir> <sw-template>');
    process.exit(2);
  }
  try {
    const { version, rows } = finishSite(site, template);
    const sum = (k) => rows.reduce((s, r) => s + (r[k] || r.bytes), 0);
    console.log(`site: ${rows.length} compressible files, ${sum('bytes')} bytes, ${sum('br')} brotli, ${sum('gz')} gzip, version ${version}`);
  } catch (e) {
    console.error(`finish: ${e.message}`);
    process.exit(1);
  }
}
