// Pointers and keys for the engine. Pointers that start on the stage (the 3D
// view, or text over it) become engine touches, in the 3D canvas's buffer
// pixels from its bottom left; controls keep theirs. Keys go by the engine's key codes.
import { canvas } from './canvas3d.js';
import { engine } from './engine.js';
import { secondTapOnClosedOverlay } from './presenter.js';
import { TOUCH_PHASE, engineKey } from './protocol.js';

const stage = document.getElementById('stage');

function toEngine(ev, phase) {
  const r = canvas.getBoundingClientRect();
  const kx = r.width > 0 ? canvas.width / r.width : 1;
  const ky = r.height > 0 ? canvas.height / r.height : 1;
  const x = (ev.clientX - r.left) * kx;
  const y = (r.bottom - ev.clientY) * ky; // y up
  engine.touch(ev.pointerId, phase, x, y);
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

  window.addEventListener('keydown', (ev) => {
    if (ev.repeat) return;
    const target = ev.target && ev.target.closest ? ev.target : null;
    // Typing in a text field stays there; Escape still closes its dialog.
    if (target && target.closest('input, textarea') && ev.key !== 'Escape') return;
    // Space and Enter on a focused control press that control only.
    if ((ev.key === ' ' || ev.key === 'Enter') && target && target.closest('button, a')) return;
    const code = engineKey(ev.key);
    if (code >= 0) engine.key(code);
  });
}
