// The app's resources: one data file (resources.bin) with an index
// (resources.json) that web/tools/resource_bundle.mjs writes:
//   { files: { path: { offset, size, ext, type, width?, height? } },
//     folders: { folder: [names] } }
// Pictures carry a width; everything else is text.
const has = (o, k) => Object.prototype.hasOwnProperty.call(o, k);
const decoder = new TextDecoder('utf-8');

let index = { files: {}, folders: {} };
let bytes = new Uint8Array(0);
const urls = new Map();

export function installResources(newIndex, newBytes) {
  index = newIndex;
  bytes = newBytes;
  urls.clear();
}

function entry(path) {
  return has(index.files, path) ? index.files[path] : null;
}

export const resources = Object.freeze({
  // A text resource, or null.
  text(path) {
    const e = entry(path);
    if (!e || e.width !== undefined) return null;
    return decoder.decode(bytes.subarray(e.offset, e.offset + e.size));
  },
  // A picture's index entry (type, width, height), or null.
  texture(path) {
    const e = entry(path);
    return e && e.width !== undefined ? e : null;
  },
  // Names of the pictures of a folder.
  folder(folder) {
    const key = folder.replace(/^\/+|\/+$/g, '');
    return has(index.folders, key) ? index.folders[key] : [];
  },
  // The text of an SVG picture resource, or null.
  svgText(path) {
    const e = this.texture(path);
    if (!e || e.type !== 'image/svg+xml') return null;
    return decoder.decode(bytes.subarray(e.offset, e.offset + e.size));
  },
  // A URL for a picture resource, made once: SVG as a data URL (cheap to
  // make, no blob registry round trip per picture), other pictures as
  // object URLs.
  url(path) {
    let u = urls.get(path);
    if (u) return u;
    const e = this.texture(path);
    if (!e) return '';
    const data = bytes.subarray(e.offset, e.offset + e.size);
    if (e.type === 'image/svg+xml') u = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(decoder.decode(data))}`;
    else u = URL.createObjectURL(new Blob([data], { type: e.type }));
    urls.set(path, u);
    return u;
  },
});
