// Start-up: the loading screen with its progress, the downloads of the app
// (the WebAssembly module, its JavaScript, the resource bundle and its
// index) and the start of the app once everything is there.
//
// A download that fails, or that stalls (no data for STALL_MS), stops the
// start: the others are cancelled, the loading screen says what went wrong
// and offers "Try again" (a reload), and nothing writes progress over the
// message. What arrives is checked before the app sees it: the index must
// be an index of the bundle that came with it.
import { attachApp } from './engine.js';
import { canvas } from './canvas3d.js';
import { installResources } from './resources.js';

const root = document.getElementById('loading');
const fillBar = root.querySelector('.progress-fill');
const bar = root.querySelector('.progress');
const statusLine = root.querySelector('.loading-status');
const retry = root.querySelector('.loading-retry');

const whenInteractive = [];
// A download with no data for this long has stalled.
export const STALL_MS = 15000;
let failed = false;

// Runs fn once the first screen is up (after the loading screen's last frame).
export function onInteractive(fn) {
  whenInteractive.push(fn);
}

export const loadingScreen = Object.freeze({
  set(fraction, text) {
    if (failed) return; // the failure's message stays
    const pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fillBar.style.width = `${pct}%`;
    bar.setAttribute('aria-valuenow', String(pct));
    if (text !== undefined) statusLine.textContent = text;
  },
  fail(message) {
    failed = true;
    root.hidden = false;
    root.classList.remove('is-done');
    root.classList.add('is-error');
    statusLine.textContent = message;
    retry.hidden = false;
  },
  // The first screen is up: fade the loading screen out.
  done() {
    if (root.hidden || root.classList.contains('is-done')) return;
    performance.mark('cube-interactive');
    for (const fn of whenInteractive.splice(0)) setTimeout(fn, 0);
    this.set(1, 'Ready');
    root.classList.add('is-done');
    setTimeout(() => {
      root.hidden = true;
    }, 250);
  },
});

// A fetch that is cancelled when `signal` aborts, or when nothing arrives
// for STALL_MS (then it fails with "stalled"). Returns the response and a
// keepAlive() to call whenever data arrives, and done() once all is in.
async function watchedFetch(url, signal) {
  const stall = new AbortController();
  let timer = 0;
  const keepAlive = () => {
    clearTimeout(timer);
    timer = setTimeout(() => stall.abort(), STALL_MS);
  };
  const done = () => clearTimeout(timer);
  const onAbort = () => stall.abort();
  if (signal) signal.addEventListener('abort', onAbort, { once: true });
  keepAlive();
  try {
    const res = await fetch(url, { signal: stall.signal });
    if (!res.ok) throw new Error(`${url}: HTTP ${res.status}`);
    return { res, keepAlive, done, stalled: () => stall.signal.aborted && !(signal && signal.aborted) };
  } catch (e) {
    done();
    if (stall.signal.aborted && !(signal && signal.aborted)) throw new Error(`${url}: the download stalled`);
    throw e;
  }
}

// Fetches a file, reporting received bytes as they arrive.
export async function fetchBytes(url, onBytes, signal) {
  const { res, keepAlive, done, stalled } = await watchedFetch(url, signal);
  const reader = res.body && res.body.getReader ? res.body.getReader() : null;
  const chunks = [];
  let total = 0;
  try {
    if (!reader) {
      const buf = new Uint8Array(await res.arrayBuffer());
      onBytes(buf.length);
      return buf;
    }
    for (;;) {
      const { done: end, value } = await reader.read();
      if (end) break;
      keepAlive();
      chunks.push(value);
      total += value.length;
      onBytes(value.length);
    }
  } catch (e) {
    if (stalled()) throw new Error(`${url}: the download stalled`);
    throw e;
  } finally {
    done();
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

export async function fetchJson(url, signal) {
  const bytes = await fetchBytes(url, () => {}, signal);
  try {
    return JSON.parse(new TextDecoder('utf-8').decode(bytes));
  } catch (e) {
    throw new Error(`${url}: ${e.message}`);
  }
}

// Whether `index` is an index of `bundle` (see resources.js): an object of
// files, each inside the bundle, and of folders, each a list of names.
export function indexProblem(index, bundle) {
  const isObject = (o) => o !== null && typeof o === 'object' && !Array.isArray(o);
  if (!isObject(index) || !isObject(index.files) || !isObject(index.folders)) return 'it is not an index';
  for (const [path, e] of Object.entries(index.files)) {
    if (!isObject(e) || !Number.isSafeInteger(e.offset) || !Number.isSafeInteger(e.size) || e.offset < 0 || e.size < 0 || e.offset + e.size > bundle.length)
      return `its entry ${JSON.stringify(path.slice(0, 80))} is not in the bundle`;
  }
  for (const names of Object.values(index.folders))
    if (!Array.isArray(names) || names.some((n) => typeof n !== 'string')) return 'a folder of it is not a list of names';
  return '';
}

export function loadScript(src, signal) {
  return new Promise((resolve, reject) => {
    const s = document.createElement('script');
    const timer = setTimeout(() => reject(new Error(`${src}: the download stalled`)), STALL_MS * 2);
    s.src = src;
    s.onload = () => {
      clearTimeout(timer);
      resolve();
    };
    s.onerror = () => {
      clearTimeout(timer);
      reject(new Error(`${src} did not load`));
    };
    if (signal) signal.addEventListener('abort', () => clearTimeout(timer), { once: true });
    document.body.appendChild(s);
  });
}

// Names and sizes of the app's files, written into the page by the build
// (web/tools/finish.mjs): { version, files: { role: { path, size } } }.
export function buildInfo() {
  const el = document.getElementById('cube-build');
  return JSON.parse(el ? el.textContent : '{}');
}

// Downloads the app and starts it. beforeStart() runs once the resources are
// installed, before the app's first scene loads. Throws on any failure.
export async function loadApp({ print, printErr, beforeStart }) {
  loadingScreen.set(0, 'Loading…');
  retry.onclick = () => location.reload();
  const { files } = buildInfo();
  if (!files || !files.appWasm || !files.appJs || !files.resources || !files.resourceIndex) {
    throw new Error('the page does not name its files');
  }
  const total = files.appWasm.size + files.resources.size + files.appJs.size || 1;
  let got = 0;
  const step = (n) => {
    got += n;
    loadingScreen.set((got / total) * 0.95, `Loading… ${Math.round((Math.min(got, total) / total) * 100)}%`);
  };
  // The first failure cancels the other downloads.
  const cancel = new AbortController();
  const all = Promise.all([
    fetchBytes(files.appWasm.path, step, cancel.signal),
    fetchBytes(files.resources.path, step, cancel.signal),
    fetchJson(files.resourceIndex.path, cancel.signal),
    loadScript(files.appJs.path, cancel.signal).then(() => step(files.appJs.size)),
  ]);
  all.catch(() => cancel.abort());
  const [wasm, bundle, index] = await all;
  if (bundle.length !== files.resources.size) throw new Error('the resource bundle arrived incomplete');
  const problem = indexProblem(index, bundle);
  if (problem) throw new Error(`the resource index is damaged: ${problem}`);
  installResources(index, bundle);
  beforeStart();
  loadingScreen.set(0.97, 'Starting…');
  if (typeof window.createCubeApp !== 'function') throw new Error('the app script did not define the app');
  const module = await window.createCubeApp({
    wasmBinary: wasm.buffer,
    canvas,
    print,
    printErr,
    onAbort: (what) => loadingScreen.fail(`The app stopped: ${what}`),
  });
  attachApp(module);
}
