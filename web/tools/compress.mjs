// Brotli and gzip copies of the files of a folder, written beside each file
// as <name>.br and <name>.gz, for a server that sends them with
// Content-Encoding (web/tools/serve.mjs, or any static host; see README).
// A copy is written only when it is smaller than the file.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { listFiles } from './files.mjs';

// Files worth compressing, and whether brotli should treat them as text.
export const COMPRESSIBLE = new Map([
  ['.html', true], ['.css', true], ['.js', true], ['.mjs', true], ['.json', true], ['.webmanifest', true],
  ['.svg', true], ['.xml', true], ['.txt', true], ['.wasm', false], ['.bin', false],
]);

export function brotli(data, text) {
  return zlib.brotliCompressSync(data, {
    params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: zlib.constants.BROTLI_MAX_QUALITY,
      [zlib.constants.BROTLI_PARAM_MODE]: text ? zlib.constants.BROTLI_MODE_TEXT : zlib.constants.BROTLI_MODE_GENERIC,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    },
  });
}

export function gzip(data) {
  return zlib.gzipSync(data, { level: zlib.constants.Z_BEST_COMPRESSION });
}

// Writes the copies for every compressible file under dir (old copies are
// replaced or removed); returns [{ file, bytes, br, gz }] (0: no copy).
export function compressFolder(dir) {
  const rows = [];
  for (const file of listFiles(dir).sort()) {
    const ext = path.extname(file).toLowerCase();
    if (ext === '.br' || ext === '.gz') continue;
    const full = path.join(dir, file);
    for (const suffix of ['.br', '.gz']) fs.rmSync(full + suffix, { force: true });
    if (!COMPRESSIBLE.has(ext)) continue;
    const data = fs.readFileSync(full);
    const row = { file, bytes: data.length, br: 0, gz: 0 };
    for (const [suffix, packed] of [
      ['.br', brotli(data, COMPRESSIBLE.get(ext))],
      ['.gz', gzip(data)],
    ]) {
      if (packed.length >= data.length) continue;
      fs.writeFileSync(full + suffix, packed);
      row[suffix.slice(1)] = packed.length;
    }
    rows.push(row);
  }
  return rows;
}
