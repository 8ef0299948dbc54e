// The server that ./run starts, against the built site: compressed answers
// decode to the very bytes of the files, with the right headers; hashed
// names may be kept for a year, the rest is revalidated; ETags give 304.
import { test, describe, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import zlib from 'node:zlib';
import { SITE, siteBuild, startServer } from './lib.mjs';

// One raw answer for a path of the site as sent on the wire (not
// normalised): status, headers and the body as sent (not decoded).
function get(sitePath, headers = {}, method = 'GET') {
  return new Promise((resolve, reject) => {
    const req = http.request({ host: '127.0.0.1', port: server.port, path: `/${sitePath}`, method, headers }, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({ status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks) }));
    });
    req.on('error', reject);
    req.end();
  });
}

const DECODE = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, '': (b) => b };

let server;
before(async () => {
  server = await startServer();
});
after(async () => {
  await server.stop();
});

describe('compressed answers', () => {
  const build = siteBuild();
  const files = ['index.html', 'sw.js', 'manifest.webmanifest', ...Object.values(build.files).map((f) => f.path)];
  // What the browser accepts -> the coding the server must choose.
  const cases = [
    ['gzip, deflate, br', 'br'],
    ['br;q=1.0, gzip;q=0.8', 'br'],
    ['gzip', 'gzip'],
    ['br;q=0, gzip', 'gzip'],
    ['identity', ''],
    [undefined, ''],
  ];
  for (const file of files) {
    test(`${file} decodes to the file's bytes in every coding`, async () => {
      const bytes = fs.readFileSync(path.join(SITE, file));
      const tags = new Map(); // coding -> its tags
      for (const [accept, coding] of cases) {
        const res = await get(file === 'index.html' ? '' : file, accept === undefined ? {} : { 'Accept-Encoding': accept });
        assert.equal(res.status, 200);
        assert.equal(res.headers['content-encoding'] || '', coding, `${file} for "${accept}"`);
        assert.equal(res.headers.vary, 'Accept-Encoding');
        assert.equal(Number(res.headers['content-length']), res.body.length);
        assert.ok(DECODE[coding](res.body).equals(bytes), `${file} for "${accept}" differs from the file`);
        if (!tags.has(coding)) tags.set(coding, new Set());
        tags.get(coding).add(res.headers.etag);
      }
      // One strong tag per coding, another for each coding.
      const all = [...tags.values()].flatMap((t) => [...t]);
      assert.ok([...tags.values()].every((t) => t.size === 1), all.join(' '));
      assert.equal(new Set(all).size, tags.size);
      assert.ok(all.every((t) => /^"[^"]+"$/.test(t)), all.join(' '));
    });
  }
  test('a brotli copy is much smaller than the wasm file', async () => {
    const wasm = build.files.appWasm;
    const res = await get(wasm.path, { 'Accept-Encoding': 'br' });
    assert.ok(res.body.length < wasm.size / 2, `${res.body.length} of ${wasm.size}`);
  });
});

describe('caching', () => {
  const build = siteBuild();
  test('hashed names are kept for a year; the page, the worker and the manifest are revalidated', async () => {
    for (const f of Object.values(build.files)) {
      const res = await get(f.path);
      assert.equal(res.headers['cache-control'], 'public, max-age=31536000, immutable', f.path);
    }
    for (const p of ['', 'index.html', 'sw.js', 'manifest.webmanifest']) {
      const res = await get(p);
      assert.equal(res.headers['cache-control'], 'no-cache', p);
    }
  });

  test('If-None-Match with a current tag is answered 304 without a body', async () => {
    const url = build.files.appJs.path;
    const first = await get(url, { 'Accept-Encoding': 'br' });
    const tag = first.headers.etag;
    // Tag list -> status.
    const cases = [
      [tag, 304],
      [`W/${tag}`, 304],
      [`"stale", ${tag}`, 304],
      ['*', 304],
      ['"stale"', 200],
    ];
    for (const [header, status] of cases) {
      const res = await get(url, { 'Accept-Encoding': 'br', 'If-None-Match': header });
      assert.equal(res.status, status, header);
      if (status === 304) {
        assert.equal(res.body.length, 0);
        assert.equal(res.headers.etag, tag);
        assert.equal(res.headers.vary, 'Accept-Encoding');
      }
    }
    // The brotli copy's tag is not the gzip copy's.
    const gz = await get(url, { 'Accept-Encoding': 'gzip', 'If-None-Match': tag });
    assert.equal(gz.status, 200);
    assert.notEqual(gz.headers.etag, tag);
  });

  test('HEAD answers the headers only', async () => {
    const res = await get(build.files.appWasm.path, { 'Accept-Encoding': 'br' }, 'HEAD');
    assert.equal(res.status, 200);
    assert.equal(res.headers['content-encoding'], 'br');
    assert.ok(Number(res.headers['content-length']) > 0);
    assert.equal(res.body.length, 0);
  });

  test('paths outside the site are not found', async () => {
    // build-web/site/../../package.json exists: none of these may reach it.
    for (const p of ['../../package.json', '%2e%2e/%2e%2e/package.json', 'icons%2F..%2F..%2F..%2Fpackage.json', 'no-such-file.js']) {
      const res = await get(p);
      assert.equal(res.status, 404, p);
    }
  });
});
