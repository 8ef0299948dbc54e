// Bundles the page's ES modules (web/js) into one minified classic script
// with esbuild, and writes its source map apart, for developers: the map is
// not part of the site, and the script names none.
//
// Usage: node page_bundle.mjs [--search DIR]... <entry.js> <out.js> <out.js.map>
// An import that is not found beside the importing module is looked up by
// file name in each --search folder (for generated modules, such as the
// engine's codes).
import fs from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import * as esbuild from 'esbuild';

// Resolves a relative import that has no file beside its importer to the
// file of that name in the first search folder that has one.
function generatedModules(search) {
  return {
    name: 'generated-modules',
    setup(build) {
      build.onResolve({ filter: /^\.\.?\// }, (args) => {
        const near = path.resolve(args.resolveDir, args.path);
        if (fs.existsSync(near)) return undefined;
        for (const dir of search) {
          const other = path.join(dir, path.basename(args.path));
          if (fs.existsSync(other)) return { path: other };
        }
        return { errors: [{ text: `"${args.path}" not found beside ${args.importer} nor in ${search.join(', ') || 'any search folder'}` }] };
      });
    },
  };
}

// The bundle of `entry` and its map: { code, map } (texts). `mapFile` is
// where the map will be written; its paths to the sources are relative to it.
export async function bundlePage(entry, { search = [], mapFile = `${entry}.bundle.map`, minify = true } = {}) {
  const result = await esbuild.build({
    entryPoints: [entry],
    bundle: true,
    format: 'iife',
    minify,
    // ES modules run in strict mode; the classic script keeps it.
    banner: { js: "'use strict';" },
    sourcemap: 'external',
    sourcesContent: true,
    outfile: mapFile.replace(/\.map$/, ''),
    write: false,
    logLevel: 'silent',
    plugins: [generatedModules(search)],
  });
  const code = result.outputFiles.find((f) => !f.path.endsWith('.map')).text;
  const map = result.outputFiles.find((f) => f.path.endsWith('.map')).text;
  return { code, map };
}

if (process.argv[1] && import.meta.url === pathToFileURL(path.resolve(process.argv[1])).href) {
  const args = process.argv.slice(2);
  const search = [];
  while (args[0] === '--search' && args.length >= 2) {
    search.push(path.resolve(args[1]));
    args.splice(0, 2);
  }
  const [entry, out, mapOut] = args;
  if (!entry || !out || !mapOut) {
    console.error('usage: node page_bundle.mjs [--search DIR]... <entry.js> <out.js> <out.js.map>');
    process.exit(2);
  }
  try {
    const { code, map } = await bundlePage(path.resolve(entry), { search, mapFile: path.resolve(mapOut) });
    fs.mkdirSync(path.dirname(path.resolve(out)), { recursive: true });
    fs.mkdirSync(path.dirname(path.resolve(mapOut)), { recursive: true });
    fs.writeFileSync(out, code);
    fs.writeFileSync(mapOut, map);
    console.log(`page: ${out}, ${Buffer.byteLength(code)} bytes; source map ${mapOut}`);
  } catch (e) {
    const errors = e.errors ? e.errors.map((m) => (m.location ? `${m.location.file}:${m.location.line}: ${m.text}` : m.text)) : [e.message];
    console.error(`page_bundle: ${errors.join('\n')}`);
    process.exit(1);
  }
}
