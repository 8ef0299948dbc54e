// The page's bundler (web/tools/js_bundle.mjs): modules run once, in
// dependency order, with the bindings they import; what it cannot bundle
// faithfully it refuses.
import { test, describe } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { BundleError, bundle } from '../../web/tools/js_bundle.mjs';

// Writes files { name: text } into a fresh folder and returns its path.
function folder(files) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'js-bundle-'));
  for (const [name, text] of Object.entries(files)) {
    fs.mkdirSync(path.dirname(path.join(dir, name)), { recursive: true });
    fs.writeFileSync(path.join(dir, name), text);
  }
  return dir;
}

// Runs a bundle; the modules report through out.push().
function run(code) {
  const out = [];
  vm.runInNewContext(code, { out });
  return out;
}

describe('bundling', () => {
  test('imports see the exports of their modules, renamed or as a namespace', () => {
    const dir = folder({
      'main.js': [
        "import { twice, name as label } from './lib/util.js';",
        "import * as counts from './counts.js';",
        "import {",
        '  Box,',
        "} from './box.js';",
        'out.push(twice(21), label, counts.total(), new Box(3).size, counts.LIMIT);',
      ].join('\n'),
      'lib/util.js': "const n = 'util';\nexport function twice(x) { return 2 * x; }\nexport { n as name };\n",
      'counts.js': "export const LIMIT = 7;\nexport const total = () => LIMIT + 1;\n",
      'box.js': 'export class Box {\n  constructor(size) { this.size = size; }\n}\n',
    });
    assert.deepStrictEqual(run(bundle(path.join(dir, 'main.js'))), [42, 'util', 8, 3, 7]);
  });

  test('a module imported twice runs once, before the modules that import it', () => {
    const dir = folder({
      'main.js': "import { a } from './a.js';\nimport { b } from './b.js';\nout.push('main', a, b);\n",
      'a.js': "import { base } from './base.js';\nout.push('a');\nexport const a = base + 1;\n",
      'b.js': "import { base } from './base.js';\nout.push('b');\nexport const b = base + 2;\n",
      'base.js': "out.push('base');\nexport const base = 10;\n",
    });
    assert.deepStrictEqual(run(bundle(path.join(dir, 'main.js'))), ['base', 'a', 'b', 'main', 11, 12]);
  });

  test('a module missing beside its importer is taken from a search folder', () => {
    const dir = folder({ 'src/main.js': "import { CODE } from './generated.js';\nout.push(CODE);\n", 'gen/generated.js': 'export const CODE = 5;\n' });
    assert.deepStrictEqual(run(bundle(path.join(dir, 'src/main.js'), [path.join(dir, 'gen')])), [5]);
  });

  test('modules keep their own names apart', () => {
    const dir = folder({
      'main.js': "import { value } from './other.js';\nconst hidden = 'main';\nout.push(hidden, value);\n",
      'other.js': "const hidden = 'other';\nexport const value = hidden;\n",
    });
    assert.deepStrictEqual(run(bundle(path.join(dir, 'main.js'))), ['main', 'other']);
  });
});

describe('refusals', () => {
  const cases = [
    ['an exported let', { 'main.js': 'export let x = 1;\n' }, /export let\/var\/default/],
    ['a default export', { 'main.js': 'export default 1;\n' }, /export let\/var\/default/],
    ['an export it cannot read', { 'main.js': 'export * from "./a.js";\n' }, /unsupported export/],
    ['a cycle', { 'main.js': "import { b } from './b.js';\nexport const a = 1;\n", 'b.js': "import { a } from './main.js';\nexport const b = 2;\n" }, /import cycle: main.js -> b.js -> main.js/],
    ['a name the module does not export', { 'main.js': "import { nope } from './a.js';\n", 'a.js': 'export const yes = 1;\n' }, /"nope" is not exported by a.js/],
    ['a missing module', { 'main.js': "import { a } from './gone.js';\n" }, /"\.\/gone\.js" not found/],
    ['a package import', { 'main.js': "import { a } from 'lodash';\n" }, /only relative imports/],
    ['a name exported twice', { 'main.js': 'export const a = 1;\nexport { a };\n' }, /"a" is exported twice/],
  ];
  for (const [what, files, message] of cases) {
    test(`refuses ${what}`, () => {
      const dir = folder(files);
      assert.throws(() => bundle(path.join(dir, 'main.js')), (e) => e instanceof BundleError && message.test(e.message));
    });
  }
});
