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

// Hides the canvas (a screen with nothing 3D); its buffer stays as it is.
export function hideCanvas() {
  canvas.style.visibility = 'hidden';
}

// Shows the canvas over the 3D view and sizes its buffer; returns its
// { width, height } in device pixels and the pixel ratio used.
export function measureCanvas() {
  canvas.style.visibility = '';
  const s = stage.getBoundingClientRect();
  const v = ui.viewport3d();
  let x = 0;
  let y = 0;
  let w = s.width;
  let h = s.height;
  if (v) {
    // The view's part inside the stage, in whole CSS pixels.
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
  return { width: pw, height: ph, ratio };
}
