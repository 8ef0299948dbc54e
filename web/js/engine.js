// The calls from the page into the running app: the cube_web_* functions
// that the WebAssembly module exports. Until the app is up they do nothing.
//
// A text handed to the app is copied into its heap (never onto its stack,
// which a long text would overrun) and is at most MAX_TEXT_BYTES of UTF-8;
// a longer one is refused: nothing reaches the app, the call gives what it
// gives for "not running", and the log says so.
import { logLine } from './log.js';

export const MAX_TEXT_BYTES = 1 << 20; // 1 MiB

let app = null;

export function attachApp(module) {
  app = module;
  // The system's reduced-motion setting, now and whenever it changes.
  const query = window.matchMedia ? window.matchMedia('(prefers-reduced-motion: reduce)') : null;
  if (query) {
    engine.reducedMotion(query.matches);
    query.addEventListener('change', (ev) => engine.reducedMotion(ev.matches));
  }
}

export function appRunning() {
  return app !== null;
}

// Calls use(pointer) with `text` in the app's heap as a NUL-terminated
// UTF-8 string, freed afterwards; undefined when it is refused.
function withText(text, what, use) {
  const s = String(text);
  const bytes = app.lengthBytesUTF8(s);
  if (bytes > MAX_TEXT_BYTES) {
    logLine(`${what} of ${bytes} bytes is refused: the app takes texts of at most ${MAX_TEXT_BYTES} bytes`);
    return undefined;
  }
  const p = app._malloc(bytes + 1);
  if (!p) {
    logLine(`${what} of ${bytes} bytes is refused: no memory for it`);
    return undefined;
  }
  try {
    app.stringToUTF8(s, p, bytes + 1);
    return use(p);
  } finally {
    app._free(p);
  }
}

export const engine = Object.freeze({
  // x, y: device pixels from the 3D canvas's bottom left.
  // ms: when it happened (an event's timeStamp, performance.now()'s clock).
  touch(id, phase, x, y, ms) {
    if (app) app._cube_web_touch(id, phase, x, y, ms);
  },
  // down: going down (true) or up; modifiers: 1 Shift, 2 Control (or
  // Command) held.
  key(code, down, ms, modifiers = 0) {
    if (app) app._cube_web_key(code, down ? 1 : 0, ms, modifiers);
  },
  click(id) {
    if (app) app._cube_web_click(id);
  },
  // The user moved the slider of element `id` to `value`.
  slide(id, value) {
    if (app) app._cube_web_slide(id, value);
  },
  // The system's reduced-motion setting.
  reducedMotion(on) {
    if (app) app._cube_web_reduced_motion(on ? 1 : 0);
  },
  back() {
    if (app) app._cube_web_back();
  },
  stop() {
    if (app) app._cube_web_stop();
  },
  openScene(name) {
    if (app) withText(name, 'A scene name', (p) => app._cube_web_open_scene(p));
  },
  adEvent(handle, code, message) {
    if (app) withText(message || '', 'An advert message', (p) => app._cube_web_ad_event(handle, code, p));
  },
  // The short solver's answer to request `id` (kind: a SHORT_ANSWER code).
  // (web/js/short_solver.js keeps both texts far below the limit.)
  shortAnswer(id, kind, length, moves, reason, ms) {
    if (!app) return;
    withText(moves, 'A short solution', (m) =>
      withText(reason, 'A short solver message', (r) => app._cube_web_short_answer(id, kind, length, m, r, ms)),
    );
  },
  // The timer screen's state as JSON text, or null.
  timer() {
    return (app && app.ccall('cube_web_timer', 'string', [], [])) || null;
  },
  // Screen rectangle of a 3D object in CSS pixels relative to the canvas
  // ([x, y, width, height]), or null.
  rect3d(name) {
    if (!app) return null;
    const p = withText(name, 'An object name', (q) => app._cube_web_rect(q));
    return p ? Array.from(app.HEAPF32.subarray(p >> 2, (p >> 2) + 4)) : null;
  },
  // The tree the app's Xml service makes of a text, as JSON text ({"error":
  // why} for a refused text); null while the app is not running.
  xmlJson(text) {
    if (!app) return null;
    const json = withText(text, 'An XML text', (p) => app.UTF8ToString(app._cube_web_xml_json(p)));
    return json ?? JSON.stringify({ error: `the text is longer than ${MAX_TEXT_BYTES} bytes` });
  },
  // The user typed into a text field (its whole text now), or pressed Enter.
  // A text too long to hand over is not cut: the field is told how long it
  // was, and says so.
  inputText(id, text) {
    if (!app) return;
    const s = String(text);
    const bytes = app.lengthBytesUTF8(s);
    if (bytes > MAX_TEXT_BYTES) {
      logLine(`Typed text of ${bytes} bytes is too long to hand over (at most ${MAX_TEXT_BYTES} bytes)`);
      app._cube_web_input_too_long(id, bytes);
      return;
    }
    withText(s, 'Typed text', (p) => app._cube_web_input_text(id, p));
  },
  // Another tab stored `encoded` under `key` (null: removed it).
  prefChangedElsewhere(key, encoded) {
    if (!app) return;
    withText(key, 'A stored key', (k) => {
      if (encoded === null) app._cube_web_pref_changed_elsewhere(k, 0);
      else withText(encoded, 'A stored value', (v) => app._cube_web_pref_changed_elsewhere(k, v));
    });
  },
  inputSubmit(id) {
    if (app) app._cube_web_input_submit(id);
  },
  // The camera: its status (CAMERA_STATUS) and frame rate, and frames of
  // RGBA pixels (ImageData.data) handed into the app's memory.
  cameraStatus(status, frameRate) {
    if (app) app._cube_web_camera_status(status, frameRate || 0);
  },
  cameraFrame(rgba, width, height, seconds) {
    if (!app) return false;
    const p = app._cube_web_camera_buffer(width, height);
    if (!p) return false;
    app.HEAPU8.set(rgba, p);
    app._cube_web_camera_frame(width, height, seconds);
    return true;
  },
  // Photos the user picked: how many are still being read, each one read
  // (RGBA pixels) or not a picture.
  photosPending(count) {
    if (app) app._cube_web_photos_pending(count);
  },
  photoRead(name, rgba, width, height) {
    if (!app) return;
    const p = app._cube_web_photo_buffer(width, height);
    if (!p) {
      engine.photoFailed(name);
      return;
    }
    app.HEAPU8.set(rgba, p);
    withText(name, 'A photo name', (n) => app._cube_web_photo_read(n));
  },
  photoFailed(name) {
    if (app) withText(name, 'A photo name', (n) => app._cube_web_photo_failed(n));
  },
  // How sharing a link ended (SHARE_OUTCOME) and the whole address.
  shareResult(outcome, address) {
    if (app) withText(address, 'A shared address', (p) => app._cube_web_share_result(outcome, p));
  },
  // The 54 colour letters of the 3D cube on screen, or null (none shown, or
  // the app is not running).
  facelets() {
    if (!app) return null;
    const p = app._cube_web_facelets();
    return p ? app.UTF8ToString(p) : null;
  },
  // The solution screen's player as JSON text, or null where none is shown.
  player() {
    return (app && app.ccall('cube_web_player', 'string', [], [])) || null;
  },
  // The course's practice as JSON text, or null outside practice.
  practice() {
    return (app && app.ccall('cube_web_practice', 'string', [], [])) || null;
  },
});
