// A small static file server for the built site, with what a production
// host should do as well (README, "Serving the app"):
//   - a brotli or gzip copy written by the build (<file>.br, <file>.gz) is
//     sent in place of the file to a browser that accepts it, with
//     Content-Encoding, and every file that has copies is sent with
//     Vary: Accept-Encoding;
//   - files under hashed names (app.3f2a…c1.wasm) may be kept for a year
//     without asking again; everything else (the page, the service worker,
//     the manifest, the icons) is revalidated each time;
//   - each answer has a strong ETag of the bytes sent; If-None-Match with a
//     current tag is answered 304 Not Modified without a body.
// No dependencies.
//
// Usage: node serve.mjs <root> <port> [host] [--log]
// --log prints one JSON line per answer: { method, path, status, encoding, bytes }.
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const args = process.argv.slice(2).filter((a) => a !== '--log');
const LOG = process.argv.includes('--log');
const root = path.resolve(args[0] || '.');
const port = Number(args[1] || 8080);
const host = args[2] || '127.0.0.1';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.wasm': 'application/wasm',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.xml': 'application/xml; charset=utf-8',
  '.txt': 'text/plain; charset=utf-8',
  '.bin': 'application/octet-stream',
  '.data': 'application/octet-stream',
};
const HASHED_NAME = /\.[0-9a-f]{12}\.[a-z0-9]+$/;
const LONG_LIVED = 'public, max-age=31536000, immutable';
const REVALIDATE = 'no-cache';
// Preferred first.
const ENCODINGS = [
  ['br', '.br'],
  ['gzip', '.gz'],
];

// Strong tags of the files' bytes, kept while a file keeps its size and time.
const tags = new Map();
function etagOf(file, st) {
  const key = `${file}\0${st.size}\0${st.mtimeMs}`;
  let tag = tags.get(key);
  if (!tag) {
    tag = `"${crypto.createHash('sha256').update(fs.readFileSync(file)).digest('base64url').slice(0, 27)}"`;
    tags.set(key, tag);
  }
  return tag;
}

// Codings the request accepts (q > 0), by name.
function accepted(header) {
  const out = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) out.add(name);
  }
  return out;
}

// True when If-None-Match names the tag (weak comparison, as the header asks).
function matches(header, tag) {
  if (!header) return false;
  if (header.trim() === '*') return true;
  return header.split(',').some((t) => t.trim().replace(/^W\//, '') === tag);
}

function statFile(file) {
  try {
    const st = fs.statSync(file);
    return st.isFile() ? st : null;
  } catch {
    return null;
  }
}

function send(res, status, body, headers = {}) {
  res.writeHead(status, { 'Content-Type': 'text/plain; charset=utf-8', ...headers });
  res.end(body);
}

function log(req, status, encoding, bytes, pathname) {
  if (LOG) console.log(JSON.stringify({ method: req.method, path: pathname, status, encoding, bytes }));
}

const server = http.createServer((req, res) => {
  if (req.method !== 'GET' && req.method !== 'HEAD') {
    send(res, 405, 'Method not allowed\n', { Allow: 'GET, HEAD' });
    return;
  }
  let pathname;
  try {
    pathname = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
  } catch {
    send(res, 400, 'Bad request\n');
    return;
  }
  if (pathname.includes('\0')) {
    send(res, 400, 'Bad request\n');
    return;
  }
  // Resolve inside the root only; anything that escapes it is not found.
  let file = path.resolve(root, '.' + path.posix.normalize('/' + pathname));
  if (file !== root && !file.startsWith(root + path.sep)) {
    send(res, 404, 'Not found\n');
    return;
  }
  let st = statFile(file);
  if (!st && fs.existsSync(file) && fs.statSync(file).isDirectory()) {
    file = path.join(file, 'index.html');
    st = statFile(file);
  }
  if (!st) {
    log(req, 404, '', 0, pathname);
    send(res, 404, 'Not found\n');
    return;
  }

  // The copy to send: the first coding the browser accepts that has one.
  const ok = accepted(req.headers['accept-encoding']);
  let encoding = '';
  let body = file;
  let bodyStat = st;
  let varies = false;
  for (const [name, suffix] of ENCODINGS) {
    const copy = statFile(file + suffix);
    if (!copy) continue;
    varies = true;
    if (!encoding && ok.has(name)) {
      encoding = name;
      body = file + suffix;
      bodyStat = copy;
    }
  }
  const tag = etagOf(body, bodyStat);
  const headers = {
    'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
    'Cache-Control': HASHED_NAME.test(path.basename(file)) ? LONG_LIVED : REVALIDATE,
    ETag: tag,
    'X-Content-Type-Options': 'nosniff',
  };
  if (varies) headers.Vary = 'Accept-Encoding';
  if (path.basename(file) === 'sw.js') headers['Service-Worker-Allowed'] = '/';

  if (matches(req.headers['if-none-match'], tag)) {
    delete headers['Content-Type'];
    res.writeHead(304, headers);
    res.end();
    log(req, 304, encoding, 0, pathname);
    return;
  }
  if (encoding) headers['Content-Encoding'] = encoding;
  headers['Content-Length'] = bodyStat.size;
  res.writeHead(200, headers);
  log(req, 200, encoding, req.method === 'HEAD' ? 0 : bodyStat.size, pathname);
  if (req.method === 'HEAD') {
    res.end();
    return;
  }
  fs.createReadStream(body).pipe(res);
});

server.on('error', (e) => {
  console.error(`serve: ${e.message}`);
  process.exit(1);
});
server.listen(port, host, () => {
  console.log(`Serving ${root} on http://localhost:${server.address().port}`);
});
for (const sig of ['SIGINT', 'SIGTERM']) {
  process.on(sig, () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();
  });
}
