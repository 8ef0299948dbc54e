// Service worker: keeps the app's files in a cache so that it starts with
// no network after the first visit. The build writes the file lists and a
// version into BUILD below; a new version replaces the old cache.
//
// BUILD.files are kept at install. BUILD.later (the short solver's worker
// and its solver) are fetched by the page only once a cube is being
// entered, and kept when they come; a new version keeps its own at install
// when the version before had kept its, so that what worked offline still
// does after an update.
//
// The page registers it once its first screen is up, so that it fills its
// cache from what the page has just downloaded: on a first visit every file
// is taken from the browser's HTTP cache (fetched once, never twice). An
// update takes files under hashed names (the same bytes in every version
// that has them) from the cache of the version before, and fetches only
// what changed.
'use strict';
const BUILD = /*BUILD*/ { version: 'dev', files: [], later: [] } /*END*/;
const CACHE = `cube-tutor-${BUILD.version}`;
const PREFIX = 'cube-tutor-';
const HASHED = /\.[0-9a-f]{12}\.[a-z0-9]+$/;

// A hashed name without its hash: what a file is, whatever its version.
const plainName = (file) => file.replace(/\.[0-9a-f]{12}(\.[a-z0-9]+)$/, '$1');

// Whether the cache of some version before this one keeps a version of `file`.
async function keptBefore(file) {
  const plain = plainName(file);
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const keys = await (await caches.open(name)).keys();
    if (keys.some((req) => plainName(new URL(req.url).pathname.split('/').pop()) === plain)) return true;
  }
  return false;
}

async function fromOldCaches(file) {
  for (const name of await caches.keys()) {
    if (!name.startsWith(PREFIX) || name === CACHE) continue;
    const hit = await (await caches.open(name)).match(file);
    if (hit) return hit;
  }
  return null;
}

async function keep(cache, file, firstInstall) {
  if (await cache.match(file)) return;
  if (HASHED.test(file)) {
    const old = await fromOldCaches(file);
    if (old) {
      await cache.put(file, old);
      return;
    }
  }
  // Hashed names never change their bytes, and on a first install the page
  // has just fetched everything: the browser's copy serves. A file under a
  // plain name is checked with the server on an update.
  const mode = HASHED.test(file) || firstInstall ? 'force-cache' : 'no-cache';
  const res = await fetch(new Request(file, { cache: mode }));
  if (!res.ok) throw new Error(`${file}: HTTP ${res.status}`);
  await cache.put(file, res);
}

self.addEventListener('install', (event) => {
  const firstInstall = !self.registration.active;
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      const later = firstInstall ? [] : await Promise.all((BUILD.later || []).map(async (f) => ((await keptBefore(f)) ? f : null)));
      await Promise.all([...BUILD.files, ...later.filter(Boolean)].map((f) => keep(cache, f, firstInstall)));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      const names = await caches.keys();
      await Promise.all(names.filter((k) => k.startsWith(PREFIX) && k !== CACHE).map((k) => caches.delete(k)));
      await self.clients.claim();
    })(),
  );
});

self.addEventListener('fetch', (event) => {
  const req = event.request;
  if (req.method !== 'GET') return;
  const url = new URL(req.url);
  if (url.origin !== self.location.origin) return;
  event.respondWith(
    (async () => {
      // (A version that a newer one has replaced finds its cache gone and
      // does not make it again.)
      const cache = (await caches.has(CACHE)) ? await caches.open(CACHE) : null;
      // Pages of the app's scope are the app itself.
      const hit = !cache ? null : req.mode === 'navigate' ? await cache.match('./') : await cache.match(req, { ignoreSearch: true });
      if (hit) return hit;
      try {
        const res = await fetch(req);
        // What the browser asks for beyond the list (the icons of the
        // manifest, the short solver's worker) is kept once it has come.
        if (cache && res.ok && res.type === 'basic' && !req.headers.has('range')) await cache.put(req, res.clone());
        return res;
      } catch (e) {
        return new Response('Offline', { status: 503, headers: { 'Content-Type': 'text/plain' } });
      }
    })(),
  );
});
