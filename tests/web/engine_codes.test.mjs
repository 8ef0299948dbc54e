// The codes the page sends are the engine's: read from its C++ enums at
// build time (web/tools/engine_codes.mjs) and mapped from browser keys by
// web/js/protocol.js.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import vm from 'node:vm';
import { fileURLToPath } from 'node:url';
import { engineCodes, moduleText, readEnum } from '../../web/tools/engine_codes.mjs';
import { bundlePage } from '../../web/tools/page_bundle.mjs';

const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

test('enumerators are read with their values as C++ gives them', () => {
  const text = `
    // enum Decoy { Wrong };
    enum class Key : int {
      Up,          // 0
      Down = 5,    /* explicit */
      Left,
      Mask = 0x10,
      Count
    };
    enum Other { A };`;
  assert.deepStrictEqual(readEnum(text, 'Key'), { Up: 0, Down: 5, Left: 6, Mask: 16 });
  assert.deepStrictEqual(readEnum(text, 'Other'), { A: 0 });
  assert.equal(readEnum(text, 'Decoy'), null);
  assert.throws(() => readEnum('enum Bad { X = Y + 1 };', 'Bad'), /cannot read "X = Y \+ 1"/);
});

// protocol.js with the codes of this checkout's headers.
async function protocol() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'engine-codes-'));
  fs.writeFileSync(path.join(dir, 'engine_codes.js'), moduleText(engineCodes(ROOT)));
  fs.writeFileSync(
    path.join(dir, 'entry.js'),
    `import * as p from '${path.relative(dir, path.join(ROOT, 'web/js/protocol.js'))}';\nresult.p = p;\n`,
  );
  const result = {};
  const { code } = await bundlePage(path.join(dir, 'entry.js'), { search: [dir] });
  vm.runInNewContext(code, { result });
  return result.p;
}

test('browser keys map to the engine keys of input.h, letters and Backspace included', async () => {
  const p = await protocol();
  const header = fs.readFileSync(path.join(ROOT, 'src/platform/input.h'), 'utf8');
  const order = Object.keys(readEnum(header, 'Key'));
  const cases = [
    ['Backspace', 'Backspace'],
    ['a', 'A'],
    ['Z', 'Z'],
    ['ArrowLeft', 'LeftArrow'],
    ['Enter', 'Return'],
    [' ', 'Space'],
    ['Escape', 'Escape'],
    ['1', null],
    ['é', null],
    ['Tab', null],
    ['toString', null],
  ];
  for (const [domKey, engineName] of cases) {
    assert.equal(p.engineKey(domKey), engineName === null ? -1 : order.indexOf(engineName), domKey);
  }
  for (const target of Object.values(p.DOM_KEYS)) assert.ok(order.includes(target), `the engine has no key ${target}`);
});
