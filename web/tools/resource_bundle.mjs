// Bundles the app's resources into one data file plus an index, so that the
// browser fetches two files instead of one per picture.
//
// Usage: node resource_bundle.mjs [--skip <resource path>]... <out-dir> <resource-dir>...
// Every file under each resource dir becomes a resource whose path is its
// relative path without extension ("Images/F/04G"). Later dirs win on clashes.
// Writes <out-dir>/resources.bin (the files one after another) and
// <out-dir>/resources.json:
//   { files: { path: { offset, size, ext, type, width?, height? } },
//     folders: { "Images/F": ["04G", ...] } }   (names sorted)
import fs from 'node:fs';
import path from 'node:path';
import { listFiles } from './files.mjs';

const TEXT_EXT = new Set(['.xml', '.txt', '.json']);
const TEXTURE_EXT = new Map([['.svg', 'image/svg+xml'], ['.png', 'image/png']]);
// When one resource path has several files, the first extension listed wins.
const PREFERENCE = ['.svg', '.png', '.xml', '.json', '.txt'];

// Pixel size of an SVG picture from its root element's width/height or viewBox.
function svgSize(text) {
  const m = /<svg\b[^>]*>/i.exec(text);
  if (!m) return null;
  const tag = m[0];
  const attr = (n) => {
    const a = new RegExp(`\\s${n}\\s*=\\s*["']([^"']*)["']`, 'i').exec(tag);
    return a ? a[1].trim() : null;
  };
  let w = parseFloat(attr('width') || '');
  let h = parseFloat(attr('height') || '');
  const vb = attr('viewBox');
  if ((!(w > 0) || !(h > 0)) && vb) {
    const p = vb.split(/[\s,]+/).map(Number);
    if (p.length === 4) {
      if (!(w > 0)) w = p[2];
      if (!(h > 0)) h = p[3];
    }
  }
  return w > 0 && h > 0 ? { width: Math.round(w), height: Math.round(h) } : null;
}

function pngSize(buf) {
  if (buf.length < 24 || buf.readUInt32BE(0) !== 0x89504e47) return null;
  return { width: buf.readUInt32BE(16), height: buf.readUInt32BE(20) };
}

const args = process.argv.slice(2);
const skip = new Set();
while (args[0] === '--skip') {
  skip.add(args[1]);
  args.splice(0, 2);
}
const [outDir, ...dirs] = args;
if (!outDir || dirs.length === 0) {
  console.error('usage: node resource_bundle.mjs <out-dir> <resource-dir>...');
  process.exit(2);
}

const chosen = new Map(); // resource path -> absolute file
for (const dir of dirs) {
  if (!fs.existsSync(dir)) {
    console.error(`resource_bundle: ${dir} is missing`);
    process.exit(1);
  }
  for (const rel of listFiles(dir)) {
    const ext = path.extname(rel).toLowerCase();
    if (!TEXT_EXT.has(ext) && !TEXTURE_EXT.has(ext)) continue;
    if (path.basename(rel) === 'CMakeLists.txt') continue;
    const key = rel.slice(0, rel.length - ext.length);
    if (skip.has(key)) continue;
    const prev = chosen.get(key);
    if (prev && prev.dir === dir && PREFERENCE.indexOf(path.extname(prev.file).toLowerCase()) < PREFERENCE.indexOf(ext)) continue;
    chosen.set(key, { dir, file: path.join(dir, rel) });
  }
}

const keys = [...chosen.keys()].sort();
const files = {};
const folders = {};
const parts = [];
let offset = 0;
for (const key of keys) {
  const file = chosen.get(key).file;
  const data = fs.readFileSync(file);
  const ext = path.extname(file).toLowerCase();
  const entry = { offset, size: data.length, ext };
  if (TEXTURE_EXT.has(ext)) {
    entry.type = TEXTURE_EXT.get(ext);
    const size = ext === '.svg' ? svgSize(data.toString('utf8')) : pngSize(data);
    entry.width = size ? size.width : 0;
    entry.height = size ? size.height : 0;
    const slash = key.lastIndexOf('/');
    const folder = slash < 0 ? '' : key.slice(0, slash);
    (folders[folder] ||= []).push(key.slice(slash + 1));
  } else {
    entry.type = 'text/plain';
  }
  files[key] = entry;
  parts.push(data);
  offset += data.length;
}
for (const f of Object.values(folders)) f.sort();

fs.mkdirSync(outDir, { recursive: true });
fs.writeFileSync(path.join(outDir, 'resources.bin'), Buffer.concat(parts));
fs.writeFileSync(path.join(outDir, 'resources.json'), JSON.stringify({ files, folders }));
console.log(`bundle: ${keys.length} resources, ${offset} bytes`);
