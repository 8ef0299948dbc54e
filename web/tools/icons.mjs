// Draws the app icon (an isometric cube in the solved colours on the app's
// dark background) as SVG and as PNGs of the sizes the web manifest lists.
// Usage: node icons.mjs <out-dir>
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

const BG = '#141a24';
const BODY = '#07090d';
const FACES = { top: '#ffd500', left: '#009b48', right: '#ff5800' };

// Geometry in a 100x100 box: the cube's three visible faces as polygons.
function shapes(pad) {
  const s = (100 - 2 * pad) / 100;
  const P = (x, y) => [pad + x * s, pad + y * s];
  const c = [50, 52];
  const r = 38;
  const dx = r * Math.cos(Math.PI / 6);
  const dy = r * 0.5;
  const top = [c[0], c[1] - r];
  const left = [c[0] - dx, c[1] - dy];
  const right = [c[0] + dx, c[1] - dy];
  const bl = [c[0] - dx, c[1] + dy];
  const br = [c[0] + dx, c[1] + dy];
  const bottom = [c[0], c[1] + r];
  const out = [{ fill: BODY, pts: [top, right, br, bottom, bl, left].map((p) => P(...p)) }];
  // A face is the parallelogram o + u*a + v*b, cut into 3x3 stickers.
  const face = (o, a, b, fill) => {
    const g = 0.07;
    for (let i = 0; i < 3; i++)
      for (let j = 0; j < 3; j++) {
        const u0 = (i + g) / 3, u1 = (i + 1 - g) / 3, v0 = (j + g) / 3, v1 = (j + 1 - g) / 3;
        const at = (u, v) => P(o[0] + u * a[0] + v * b[0], o[1] + u * a[1] + v * b[1]);
        out.push({ fill, pts: [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)] });
      }
  };
  const sub = (p, q) => [p[0] - q[0], p[1] - q[1]];
  face(left, sub(top, left), sub(c, left), FACES.top);
  face(left, sub(c, left), sub(bl, left), FACES.left);
  face(c, sub(right, c), sub(bottom, c), FACES.right);
  return out;
}

function svg(pad, rounded) {
  const polys = shapes(pad)
    .map((s) => `<polygon fill="${s.fill}" points="${s.pts.map((p) => p.map((v) => v.toFixed(2)).join(',')).join(' ')}"/>`)
    .join('');
  const rx = rounded ? 18 : 0;
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 100 100"><rect width="100" height="100" rx="${rx}" fill="${BG}"/>${polys}</svg>\n`;
}

function inside(pts, x, y) {
  let s = 0;
  for (let i = 0; i < pts.length; i++) {
    const [ax, ay] = pts[i];
    const [bx, by] = pts[(i + 1) % pts.length];
    const cross = (bx - ax) * (y - ay) - (by - ay) * (x - ax);
    if (cross !== 0) {
      if (s === 0) s = Math.sign(cross);
      else if (Math.sign(cross) !== s) return false;
    }
  }
  return true;
}

const hex = (h) => [1, 3, 5].map((i) => parseInt(h.slice(i, i + 2), 16));

function png(size, pad, rounded) {
  const list = shapes(pad).map((s) => ({
    rgb: hex(s.fill),
    pts: s.pts,
    x0: Math.min(...s.pts.map((p) => p[0])),
    x1: Math.max(...s.pts.map((p) => p[0])),
    y0: Math.min(...s.pts.map((p) => p[1])),
    y1: Math.max(...s.pts.map((p) => p[1])),
  }));
  const bg = hex(BG);
  const rx = rounded ? 18 : 0;
  const raw = Buffer.alloc(size * (size * 4 + 1));
  const N = 4; // samples per axis
  for (let y = 0; y < size; y++) {
    raw[y * (size * 4 + 1)] = 0;
    for (let x = 0; x < size; x++) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < N; sy++)
        for (let sx = 0; sx < N; sx++) {
          const px = ((x + (sx + 0.5) / N) / size) * 100;
          const py = ((y + (sy + 0.5) / N) / size) * 100;
          // Rounded background square.
          const qx = Math.max(rx - px, px - (100 - rx), 0);
          const qy = Math.max(rx - py, py - (100 - rx), 0);
          if (rx > 0 && qx * qx + qy * qy > rx * rx) continue;
          let c = bg;
          for (const s of list)
            if (px >= s.x0 && px <= s.x1 && py >= s.y0 && py <= s.y1 && inside(s.pts, px, py)) c = s.rgb;
          r += c[0]; g += c[1]; b += c[2]; a += 255;
        }
      const n = N * N;
      const o = y * (size * 4 + 1) + 1 + x * 4;
      const cov = a / n;
      raw[o] = cov ? Math.round(r / (a / 255)) : 0;
      raw[o + 1] = cov ? Math.round(g / (a / 255)) : 0;
      raw[o + 2] = cov ? Math.round(b / (a / 255)) : 0;
      raw[o + 3] = Math.round(cov);
    }
  }
  const crcTable = new Int32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });
  const crc = (buf) => {
    let c = -1;
    for (const byte of buf) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ -1) >>> 0;
  };
  const chunk = (type, data) => {
    const len = Buffer.alloc(4);
    len.writeUInt32BE(data.length);
    const td = Buffer.concat([Buffer.from(type), data]);
    const c = Buffer.alloc(4);
    c.writeUInt32BE(crc(td));
    return Buffer.concat([len, td, c]);
  };
  const ihdr = Buffer.alloc(13);
  ihdr.writeUInt32BE(size, 0);
  ihdr.writeUInt32BE(size, 4);
  ihdr[8] = 8; ihdr[9] = 6; ihdr[10] = 0; ihdr[11] = 0; ihdr[12] = 0;
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', ihdr),
    chunk('IDAT', zlib.deflateSync(raw, { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

const out = process.argv[2];
if (!out) {
  console.error('usage: node icons.mjs <out-dir>');
  process.exit(2);
}
fs.mkdirSync(out, { recursive: true });
fs.writeFileSync(path.join(out, 'icon.svg'), svg(6, true));
fs.writeFileSync(path.join(out, 'icon-192.png'), png(192, 6, true));
fs.writeFileSync(path.join(out, 'icon-512.png'), png(512, 6, true));
// Maskable: full-bleed background, the cube inside the safe circle.
fs.writeFileSync(path.join(out, 'icon-maskable-512.png'), png(512, 16, false));
fs.writeFileSync(path.join(out, 'apple-touch-icon.png'), png(180, 10, false));
