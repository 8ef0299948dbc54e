// The calls from the page into the running app: the cube_web_* functions
// that the WebAssembly module exports. Until the app is up they do nothing.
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

export const engine = Object.freeze({
  // x, y: device pixels from the 3D canvas's bottom left.
  touch(id, phase, x, y) {
    if (app) app._cube_web_touch(id, phase, x, y);
  },
  key(code) {
    if (app) app._cube_web_key(code);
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
    if (app) app.ccall('cube_web_open_scene', null, ['string'], [name]);
  },
  adEvent(handle, code, message) {
    if (app) app.ccall('cube_web_ad_event', null, ['number', 'number', 'string'], [handle, code, message || '']);
  },
  // Screen rectangle of a 3D object in CSS pixels relative to the canvas
  // ([x, y, width, height]), or null.
  rect3d(name) {
    if (!app) return null;
    const p = app.ccall('cube_web_rect', 'number', ['string'], [name]);
    return p ? Array.from(app.HEAPF32.subarray(p >> 2, (p >> 2) + 4)) : null;
  },
  // The tree the app's Xml service makes of a text, as JSON text; null while
  // the app is not running.
  xmlJson(text) {
    return app ? app.ccall('cube_web_xml_json', 'string', ['string'], [text]) : null;
  },
  // The 54 colour letters of the 3D cube on screen, or null (none shown, or
  // the app is not running).
  facelets() {
    return (app && app.ccall('cube_web_facelets', 'string', [], [])) || null;
  },
  // The solution screen's player as JSON text, or null where none is shown.
  player() {
    return (app && app.ccall('cube_web_player', 'string', [], [])) || null;
  },
});
