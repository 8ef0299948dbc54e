// Last step of the web build: lists every file of the site with its size in
// files.json (the loading screen's progress and the offline cache use it) and
// writes the service worker with that list and a version made from the
// files' contents.
// Usage: node finish.mjs <site-dir> <service-worker-template>
import crypto from 'node:crypto';
import fs from 'node:fs';
import path from 'node:path';

const [site, template] = process.argv.slice(2);
if (!site || !template) {
  console.error('usage: node finish.mjs <site-dir> <sw-template>');
  process.exit(2);
}

function walk(rel = '') {
  const out = [];
  for (const e of fs.readdirSync(path.join(site, rel), { withFileTypes: true })) {
    const r = rel ? `${rel}/${e.name}` : e.name;
    if (e.isDirectory()) out.push(...walk(r));
    else if (e.isFile()) out.push(r);
  }
  return out;
}

const skip = new Set(['sw.js', 'files.json']);
const files = walk().filter((f) => !skip.has(f)).sort();
const hash = crypto.createHash('sha256');
const list = files.map((f) => {
  const data = fs.readFileSync(path.join(site, f));
  hash.update(f).update('\0').update(data);
  return { path: f, size: data.length };
});
const version = hash.digest('hex').slice(0, 12);
fs.writeFileSync(path.join(site, 'files.json'), JSON.stringify({ version, files: list }, null, 1));

const precache = ['./', 'files.json', ...files];
const sw = fs.readFileSync(template, 'utf8').replace(
  /\/\*BUILD\*\/[\s\S]*?\/\*END\*\//,
  `/*BUILD*/ ${JSON.stringify({ version, files: precache })} /*END*/`,
);
if (!sw.includes(version)) {
  console.error('finish: the service worker template has no BUILD marker');
  process.exit(1);
}
fs.writeFileSync(path.join(site, 'sw.js'), sw);
const total = list.reduce((s, f) => s + f.size, 0);
console.log(`site: ${list.length} files, ${total} bytes, version ${version}`);
