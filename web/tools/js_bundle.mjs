// Bundles the page's ES modules (web/js) into one classic script: every
// module becomes a function scope that runs once, in dependency order, and
// returns its exports; an import becomes a read of those exports.
//
// Usage: node js_bundle.mjs [--search DIR]... <entry.js> <out.js>
// An import that is not found beside the importing module is looked up by
// file name in each --search folder (for generated modules).
//
// The modules keep to a small, checked subset of the syntax:
//   import { a, b as c } from './x.js';     import * as x from './x.js';
//   export function f() {}   export async function f() {}   export class C {}
//   export const a = ...;    export { a, b as c };
// Imports and exports start a line at the top level; a module exports no
// `let` or `var` (the bundle hands out values, not live bindings), has no
// default export and no cycle of imports. Anything else is refused.
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

export class BundleError extends Error {}

const IMPORT = /^import\s*(\{[^}]*\}|\*\s*as\s+[A-Za-z_$][\w$]*)\s*from\s*(['"])([^'"]+)\2\s*;?/;
const EXPORT_DECL = /^export\s+(async\s+function\s*\*?|function\s*\*?|class|const)\s+([A-Za-z_$][\w$]*)/;
const EXPORT_LIST = /^export\s*\{([^}]*)\}\s*;?/;

// "a, b as c" -> [['a', 'a'], ['b', 'c']] (local name first for imports,
// exported name second for exports).
function names(list, where) {
  return list
    .split(',')
    .map((s) => s.trim())
    .filter(Boolean)
    .map((s) => {
      const m = /^([A-Za-z_$][\w$]*)(?:\s+as\s+([A-Za-z_$][\w$]*))?$/.exec(s);
      if (!m) throw new BundleError(`${where}: cannot read "${s}"`);
      return [m[1], m[2] || m[1]];
    });
}

function resolve(from, spec, search) {
  if (!spec.startsWith('./') && !spec.startsWith('../')) {
    throw new BundleError(`${from}: only relative imports are bundled ("${spec}")`);
  }
  const near = path.resolve(path.dirname(from), spec);
  if (fs.existsSync(near)) return near;
  for (const dir of search) {
    const other = path.join(dir, path.basename(spec));
    if (fs.existsSync(other)) return other;
  }
  throw new BundleError(`${from}: "${spec}" not found`);
}

// Reads one module: its imports, its exports and its body with the import
// lines removed and the export keywords dropped.
function parse(file, search) {
  const text = fs.readFileSync(file, 'utf8');
  const lines = text.split('\n');
  const imports = []; // { file, bindings: [[imported, local]] } or { file, namespace }
  const exports = []; // [local, exported]
  const body = [];
  for (let i = 0; i < lines.length; i++) {
    let line = lines[i];
    const where = `${path.basename(file)}:${i + 1}`;
    if (/^import\b/.test(line)) {
      // An import may run over several lines up to its closing quote.
      let stmt = line;
      while (!IMPORT.test(stmt) && i + 1 < lines.length && !/;\s*$/.test(stmt)) stmt += `\n${lines[++i]}`;
      const m = IMPORT.exec(stmt);
      if (!m) throw new BundleError(`${where}: unsupported import`);
      const target = resolve(file, m[3], search);
      if (m[1].startsWith('{')) imports.push({ file: target, bindings: names(m[1].slice(1, -1), where) });
      else imports.push({ file: target, namespace: m[1].replace(/^\*\s*as\s+/, '') });
      body.push('');
      continue;
    }
    if (/^export\b/.test(line)) {
      if (/^export\s+(let|var|default)\b/.test(line)) throw new BundleError(`${where}: export let/var/default is not supported`);
      const list = EXPORT_LIST.exec(line);
      if (list) {
        exports.push(...names(list[1], where));
        body.push('');
        continue;
      }
      const decl = EXPORT_DECL.exec(line);
      if (!decl) throw new BundleError(`${where}: unsupported export`);
      exports.push([decl[2], decl[2]]);
      line = line.replace(/^export\s+/, '');
    }
    body.push(line);
  }
  const seen = new Set();
  for (const [, exported] of exports) {
    if (seen.has(exported)) throw new BundleError(`${path.basename(file)}: "${exported}" is exported twice`);
    seen.add(exported);
  }
  return { file, imports, exports, body: body.join('\n') };
}

// The modules reachable from the entry, each after the modules it imports.
function order(entry, search) {
  const modules = new Map();
  const done = [];
  const visiting = [];
  const visit = (file) => {
    if (done.some((m) => m.file === file)) return;
    if (visiting.includes(file)) {
      const cycle = [...visiting.slice(visiting.indexOf(file)), file].map((f) => path.basename(f));
      throw new BundleError(`import cycle: ${cycle.join(' -> ')}`);
    }
    visiting.push(file);
    if (!modules.has(file)) modules.set(file, parse(file, search));
    const m = modules.get(file);
    for (const imp of m.imports) visit(imp.file);
    visiting.pop();
    done.push(m);
  };
  visit(path.resolve(entry));
  return done;
}

export function bundle(entry, search = []) {
  const mods = order(entry, search);
  const ids = new Map();
  for (const m of mods) {
    let id = `$${path.basename(m.file, '.js').replace(/\W/g, '_')}`;
    while ([...ids.values()].includes(id)) id += '_';
    ids.set(m.file, id);
  }
  const byFile = new Map(mods.map((m) => [m.file, m]));
  const parts = ['// Built from web/js by web/tools/js_bundle.mjs.', '(() => {', "'use strict';"];
  for (const m of mods) {
    const head = [];
    for (const imp of m.imports) {
      const source = byFile.get(imp.file);
      if (imp.namespace) {
        head.push(`const ${imp.namespace} = ${ids.get(imp.file)};`);
        continue;
      }
      const offered = new Set(source.exports.map(([, exported]) => exported));
      for (const [imported] of imp.bindings) {
        if (!offered.has(imported)) {
          throw new BundleError(`${path.basename(m.file)}: "${imported}" is not exported by ${path.basename(imp.file)}`);
        }
      }
      const list = imp.bindings.map(([imported, local]) => (imported === local ? local : `${imported}: ${local}`));
      head.push(`const { ${list.join(', ')} } = ${ids.get(imp.file)};`);
    }
    const out = m.exports.map(([local, exported]) => (local === exported ? local : `${exported}: ${local}`));
    parts.push(
      `// ---- ${path.relative(path.dirname(path.resolve(entry)), m.file)}`,
      `const ${ids.get(m.file)} = (() => {`,
      ...head,
      m.body.replace(/\s+$/, ''),
      `return Object.freeze({ ${out.join(', ')} });`,
      '})();',
    );
  }
  parts.push('})();', '');
  return parts.join('\n');
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const args = process.argv.slice(2);
  const search = [];
  while (args[0] === '--search') {
    search.push(path.resolve(args[1]));
    args.splice(0, 2);
  }
  const [entry, out] = args;
  if (!entry || !out) {
    console.error('usage: node js_bundle.mjs [--search DIR]... <entry.js> <out.js>');
    process.exit(2);
  }
  try {
    fs.writeFileSync(out, bundle(entry, search));
  } catch (e) {
    if (!(e instanceof BundleError)) throw e;
    console.error(`js_bundle: ${e.message}`);
    process.exit(1);
  }
}
