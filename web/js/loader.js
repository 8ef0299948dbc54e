// Start-up: the loading screen with its progress, the downloads of the app
// (the WebAssembly module, its JavaScript, the resource bundle and its
// index) and the start of the app once everything is there.
import { attachApp } from './engine.js';
import { canvas } from './canvas3d.js';
import { installResources } from './resources.js';

const root = document.getElementById('loading');
const fillBar = root.querySelector('.progress-fill');
const bar = root.querySelector('.progress');
const statusLine = root.querySelector('.loading-status');
const retry = root.querySelector('.loading-retry');

const whenInteractive = [];

// Runs fn once the first screen is up (after the loading screen's last frame).
export function onInteractive(fn) {
  whenInteractive.push(fn);
}

export const loadingScreen = Object.freeze({
  set(fraction, text) {
    const pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
    fillBar.style.width = `${pct}%`;
    bar.setAttribute('aria-valuenow', String(pct));
    if (text !== undefined) statusLine.textContent = text;
  },
  fail(message) {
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

// Fetches a file, reporting received bytes as they arrive.
export async function fetchBytes(url, onBytes) {
  const res = await fetch(url);
  if (!res.ok) throw new Error(`${url}: HTTP ${res.status}`);
  if (!res.body || !res.body.getReader) {
    const buf = new Uint8Array(await res.arrayBuffer());
    onBytes(buf.length);
    return buf;
  }
  const reader = res.body.getReader();
  const chunks = [];
  let total = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    chunks.push(value);
    total += value.length;
    onBytes(value.length);
  }
  const out = new Uint8Array(total);
  let at = 0;
  for (const c of chunks) {
    out.set(c, at);
    at += c.length;
  }
  return out;
}

export async function fetchJson(url) {
  const res = await fetch(url);
  if (!res.ok) throw new Error(`${url}: HTTP ${res.status}`);
  return res.json();
}

export function loadScript(src) {
  return new Promise((resolve, reject) => {
    const s = document.createElement('script');
    s.src = src;
    s.onload = () => resolve();
    s.onerror = () => reject(new Error(`${src} did not load`));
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
  const [wasm, bundle, index] = await Promise.all([
    fetchBytes(files.appWasm.path, step),
    fetchBytes(files.resources.path, step),
    fetchJson(files.resourceIndex.path),
    loadScript(files.appJs.path).then(() => step(files.appJs.size)),
  ]);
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
