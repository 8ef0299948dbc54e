// The peer that bench.mjs times beside the app (bench/web/cubing): its
// package, installed there with its own lock file by `npm ci` in that
// folder (never by ./test or CI), made servable as a browser would get it
// from any bundler: bare import specifiers resolved to file paths, and
// brotli and gzip copies written. Only module paths are changed; nothing of
// the peer is read for any other purpose.
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { compressFolder } from '../../web/tools/compress.mjs';
import { listFiles } from '../../web/tools/files.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const PEER = path.join(HERE, 'cubing');
const MODULES = path.join(PEER, 'node_modules');

// Bare specifier -> path on the site, for the packages the peer imports.
function resolveSpecifier(spec) {
  let m = /^cubing\/([\w-]+)$/.exec(spec);
  if (m) return `/node_modules/cubing/dist/lib/cubing/${m[1]}/index.js`;
  if (spec === 'random-uint-below') return '/node_modules/random-uint-below/dist/esm/index.js';
  m = /^three\/(src\/.+)$/.exec(spec);
  if (m) return `/node_modules/three/${m[1]}`;
  return null;
}

function rewrite(text) {
  return text.replace(/((?:\bfrom|\bimport)\s*\(?\s*)"([^"./][^"]*)"/g, (all, head, spec) => {
    const to = resolveSpecifier(spec);
    return to ? `${head}"${to}"` : all;
  });
}

export function peerInstalled() {
  return fs.existsSync(path.join(MODULES, 'cubing', 'package.json'));
}

// Writes the servable peer into outDir (made afresh); returns outDir.
export function preparePeer(outDir) {
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  fs.copyFileSync(path.join(PEER, 'index.html'), path.join(outDir, 'index.html'));
  for (const dir of ['cubing/dist/lib/cubing', 'random-uint-below/dist/esm']) {
    for (const rel of listFiles(path.join(MODULES, dir))) {
      if (!rel.endsWith('.js')) continue;
      const to = path.join(outDir, 'node_modules', dir, rel);
      fs.mkdirSync(path.dirname(to), { recursive: true });
      fs.writeFileSync(to, rewrite(fs.readFileSync(path.join(MODULES, dir, rel), 'utf8')));
    }
  }
  // Only the peer's 3D view uses this one, which the timed page does not load.
  fs.symlinkSync(path.join(MODULES, 'three'), path.join(outDir, 'node_modules', 'three'));
  compressFolder(outDir);
  return outDir;
}
