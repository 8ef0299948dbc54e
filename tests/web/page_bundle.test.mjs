// The page's bundle (web/tools/page_bundle.mjs): generated modules are found
// in the search folders, the script runs in strict mode as the modules do,
// names no source map, and the map is written apart with the sources.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { execFileSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { bundlePage } from '../../web/tools/page_bundle.mjs';

const TOOL = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../web/tools/page_bundle.mjs');

// Writes files { name: text } into a fresh folder and returns its path.
function folder(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'page-bundle-'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  return dir;
}

const MODULES = {
  'js/main.js': [
    "import { CODES } from './codes.js';",
    "import * as shapes from './shapes.js';",
    'out.push(CODES.SPIN, shapes.area(3));',
    'try { undeclaredName = 1; out.push("sloppy"); } catch (e) { out.push(e.name); }',
  ].join('\n'),
  'js/shapes.js': 'export function area(side) { return side * side; }\n',
  'gen/codes.js': 'export const CODES = Object.freeze({ SPIN: 7 });\n',
};

test('a generated module comes from the search folder; strict, minified, its map apart', () => {
  const dir = folder(MODULES);
  const out = path.join(dir, 'site/page.js');
  const map = path.join(dir, 'maps/page.js.map');
  execFileSync(process.execPath, [TOOL, '--search', path.join(dir, 'gen'), path.join(dir, 'js/main.js'), out, map]);

  const code = fs.readFileSync(out, 'utf8');
  const seen = [];
  vm.runInNewContext(code, { out: seen });
  assert.deepStrictEqual(seen, [7, 9, 'ReferenceError']);
  assert.doesNotMatch(code, /sourceMappingURL/);
  assert.doesNotMatch(code, /side \* side/, 'minified');
  assert.deepStrictEqual(fs.readdirSync(path.join(dir, 'site')), ['page.js'], 'nothing but the script in the site');

  const m = JSON.parse(fs.readFileSync(map, 'utf8'));
  const sources = m.sources.map((s) => path.resolve(path.dirname(map), s)).sort();
  assert.deepStrictEqual(sources, ['gen/codes.js', 'js/main.js', 'js/shapes.js'].map((f) => path.join(dir, f)));
  assert.equal(m.sourcesContent.length, 3);
});

test('an import found neither beside its module nor in a search folder stops the bundle, named', async () => {
  const dir = folder({ 'js/main.js': "import { CODES } from './codes.js';\nout.push(CODES);\n" });
  await assert.rejects(bundlePage(path.join(dir, 'js/main.js'), { search: [path.join(dir, 'gen')] }), /"\.\/codes\.js" not found/);
  const run = () =>
    execFileSync(process.execPath, [TOOL, path.join(dir, 'js/main.js'), path.join(dir, 'page.js'), path.join(dir, 'page.js.map')], {
      stdio: 'pipe',
    });
  assert.throws(run, (e) => e.status === 1 && /page_bundle: .*main\.js:1: "\.\/codes\.js" not found/.test(e.stderr.toString()));
  assert.equal(fs.existsSync(path.join(dir, 'page.js')), false);
});
