// Pointers and keys for the engine. Pointers that start on the stage (the 3D
// view, or text over it) become engine touches, in the 3D canvas's buffer
// pixels from its bottom left; controls keep theirs. Keys go by the engine's
// key codes, down and up. Every event goes with its time (performance.now()'s
// clock), so that the app can time what the user did to the millisecond
// whichever frame it comes in.
import { canvas } from './canvas3d.js';
import { engine } from './engine.js';
import { overlayShown, secondTapOnClosedOverlay, ui } from './presenter.js';
import { TOUCH_PHASE, engineKey } from './protocol.js';

const stage = document.getElementById('stage');

// When the event happened: its timeStamp, which browsers give on the clock
// of performance.now(); the time now for one that looks like another clock.
function eventMs(ev) {
  const now = performance.now();
  const t = ev.timeStamp;
  return typeof t === 'number' && t > 0 && t <= now + 1000 ? t : now;
}

function toEngine(ev, phase) {
  const r = canvas.getBoundingClientRect();
  const kx = r.width > 0 ? canvas.width / r.width : 1;
  const ky = r.height > 0 ? canvas.height / r.height : 1;
  const x = (ev.clientX - r.left) * kx;
  const y = (r.bottom - ev.clientY) * ky; // y up
  engine.touch(ev.pointerId, phase, x, y, eventMs(ev));
}

// A screen whose role has "space-bar" takes the space bar for itself (a
// timer started and stopped by it), also while one of its buttons has the
// focus, unless a dialog is open; while its role also has "solving" it
// takes every key (any key stops the timer).
function keyForScreen(ev) {
  const screen = ui.root.querySelector('.screen.space-bar:not([data-hidden])');
  if (!screen || overlayShown()) return false;
  return ev.key === ' ' || screen.classList.contains('solving');
}

export function installInput() {
  const captured = new Set();
  stage.addEventListener('pointerdown', (ev) => {
    if (ev.target.closest('button, a, input, .ui-scroll')) return;
    if (ev.pointerType === 'mouse' && ev.button !== 0) return;
    if (secondTapOnClosedOverlay(ev)) return;
    captured.add(ev.pointerId);
    try {
      stage.setPointerCapture(ev.pointerId);
    } catch (e) {
      /* the pointer may already be gone */
    }
    toEngine(ev, TOUCH_PHASE.Began);
  });
  stage.addEventListener('pointermove', (ev) => {
    if (captured.has(ev.pointerId)) toEngine(ev, TOUCH_PHASE.Moved);
  });
  for (const [type, phase] of [
    ['pointerup', TOUCH_PHASE.Ended],
    ['pointercancel', TOUCH_PHASE.Canceled],
  ]) {
    stage.addEventListener(type, (ev) => {
      if (!captured.delete(ev.pointerId)) return;
      toEngine(ev, phase);
    });
  }
  stage.addEventListener('contextmenu', (ev) => ev.preventDefault());

  // Keys whose going down reached the engine: only these are told going up.
  const held = new Set();
  window.addEventListener('keydown', (ev) => {
    const target = ev.target && ev.target.closest ? ev.target : null;
    const forScreen = keyForScreen(ev) && engineKey(ev.key) >= 0;
    if (forScreen) ev.preventDefault(); // no click of a focused button, no scrolling
    if (ev.repeat) return;
    // Typing in a text field stays there; Escape still closes its dialog.
    if (target && target.closest('input, textarea') && ev.key !== 'Escape') return;
    // Space and Enter on a focused control press that control only.
    if (!forScreen && (ev.key === ' ' || ev.key === 'Enter') && target && target.closest('button, a')) return;
    const code = engineKey(ev.key);
    if (code < 0) return;
    held.add(code);
    const control = ev.ctrlKey || ev.metaKey;
    // Ctrl+Z outside a text field is the app's undo, not the browser's.
    if (control && code === engineKey('z')) ev.preventDefault();
    engine.key(code, true, eventMs(ev), (ev.shiftKey ? 1 : 0) | (control ? 2 : 0));
  });
  window.addEventListener('keyup', (ev) => {
    if (keyForScreen(ev) && engineKey(ev.key) >= 0) ev.preventDefault();
    const code = engineKey(ev.key);
    if (held.delete(code)) engine.key(code, false, eventMs(ev));
  });
  // Keys held while the page loses the focus are let go then.
  window.addEventListener('blur', () => {
    for (const code of held) engine.key(code, false, performance.now());
    held.clear();
  });
}
