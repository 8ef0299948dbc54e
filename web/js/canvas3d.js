// The 3D canvas, sized to need: it covers the screen's 3D view (the first
// shown "viewport3d" placeholder; the whole stage on a screen with 3D but
// without one), its drawing buffer holds at most MAX_PIXEL_RATIO device
// pixels per CSS pixel, and it is hidden on screens with nothing 3D.
//
// Why 2: a phone at 3 device pixels per CSS pixel has 2.25 times the pixels
// of 2, and the GPU fills every one of them on every frame while the cube
// turns; at 2 the stickers' edges and the cube's outline are still finer
// than the eye resolves at arm's length (the browser scales the buffer up
// smoothly), while 1.5 starts to look soft on the stickers' rounded corners.
// Multisampling stays on where it shows: below 2 device pixels per CSS
// pixel (desktop screens); at 2 and above the steps of an unsmoothed edge
// are a fraction of a CSS pixel and the samples would cost four times the
// fill for nothing visible.
import { ui } from './presenter.js';

export const MAX_PIXEL_RATIO = 2;

export const canvas = document.getElementById('scene3d');
const stage = document.getElementById('stage');

export function pixelRatio() {
  return Math.min(window.devicePixelRatio || 1, MAX_PIXEL_RATIO);
}

// Whether the WebGL context should multisample (asked once, when it is made).
export function antialias() {
  return pixelRatio() < 2;
}

let placed = '';
// What measureBeforeFrame found: the 3D view it measured (null for the
// whole stage), the page's layout revision then (presenter.js) and the
// canvas's size; and whether the last frame's drawing asked for the canvas
// (a screen with nothing 3D measures nothing, and the buffer keeps its size
// for the next 3D screen).
let measured = null;
let asked = false;
// Whether the stage or the view changed its size since they were measured:
// told by a ResizeObserver after the browser's own layout, or by a resize
// of the window (a new pixel ratio).
let resized = true;
const sizes = typeof ResizeObserver === 'function' ? new ResizeObserver(() => (resized = true)) : null;
let observed = null;
if (sizes) sizes.observe(stage);
window.addEventListener('resize', () => (resized = true));

function observe(view) {
  if (!sizes || view === observed) return;
  if (observed) sizes.unobserve(observed);
  if (view) sizes.observe(view);
  observed = view;
}

// Hides the canvas (a screen with nothing 3D); its buffer stays as it is.
export function hideCanvas() {
  canvas.style.visibility = 'hidden';
}

// Places the canvas over the 3D view and sizes its buffer, at the start of a
// frame, before the app changes the page, and only when the page's elements
// or sizes changed since the last time: the page is laid out then, so
// reading the rectangles costs no layout of its own (read after the app's
// changes it would force one in the middle of the frame).
export function measureBeforeFrame() {
  if (!asked) return;
  asked = false;
  const revision = ui.layoutRevision();
  if (measured && !resized && revision === measured.revision) return;
  resized = false;
  const view = ui.viewport3dElement();
  observe(view);
  const s = stage.getBoundingClientRect();
  let x = 0;
  let y = 0;
  let w = s.width;
  let h = s.height;
  if (view) {
    // The view's part inside the stage, in whole CSS pixels.
    const v = view.getBoundingClientRect();
    const left = Math.max(s.left, Math.floor(v.left));
    const top = Math.max(s.top, Math.floor(v.top));
    const right = Math.min(s.right, Math.ceil(v.right));
    const bottom = Math.min(s.bottom, Math.ceil(v.bottom));
    if (right - left >= 8 && bottom - top >= 8) {
      x = left - s.left;
      y = top - s.top;
      w = right - left;
      h = bottom - top;
    }
  }
  const place = `${x},${y},${w},${h}`;
  if (place !== placed) {
    placed = place;
    const st = canvas.style;
    st.left = `${x}px`;
    st.top = `${y}px`;
    st.width = `${w}px`;
    st.height = `${h}px`;
  }
  const ratio = pixelRatio();
  const pw = Math.max(1, Math.round(w * ratio));
  const ph = Math.max(1, Math.round(h * ratio));
  if (canvas.width !== pw) canvas.width = pw;
  if (canvas.height !== ph) canvas.height = ph;
  measured = { view, revision, width: pw, height: ph, ratio };
}

// The canvas for this frame's drawing: shown over the 3D view measured at
// the frame's start, its { width, height } in device pixels and the pixel
// ratio; null when the app's changes in this frame brought another 3D view
// (a screen that has just opened), which is measured at the next frame's
// start: its 3D is drawn one frame after its page.
export function measureCanvas() {
  asked = true;
  if (!measured) return null;
  if (ui.layoutRevision() !== measured.revision && ui.viewport3dElement() !== measured.view) return null;
  canvas.style.visibility = '';
  return measured;
}
