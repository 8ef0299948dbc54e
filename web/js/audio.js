// The click and error sounds, made with Web Audio. Making the audio context
// takes a while (tens of milliseconds on a phone), so it is made once the
// first screen is up, before the first tap, never inside an input handler;
// browsers keep it suspended until a gesture, and the first gesture only
// resumes it.
const played = [];
let ctx = null;
let failed = false;

function make() {
  if (ctx || failed) return ctx;
  const AC = window.AudioContext || window.webkitAudioContext;
  try {
    ctx = AC ? new AC() : null;
  } catch (e) {
    ctx = null;
  }
  failed = !ctx;
  return ctx;
}

function context() {
  const c = make();
  if (c && c.state === 'suspended') c.resume().catch(() => {});
  return c;
}

function tone(type, from, to, seconds, gain) {
  // A context that is still resuming plays the sound as soon as it runs.
  const c = context();
  if (!c || c.state === 'closed') return;
  const t = c.currentTime;
  const osc = c.createOscillator();
  const amp = c.createGain();
  osc.type = type;
  osc.frequency.setValueAtTime(from, t);
  osc.frequency.exponentialRampToValueAtTime(to, t + seconds);
  amp.gain.setValueAtTime(gain, t);
  amp.gain.exponentialRampToValueAtTime(0.0001, t + seconds);
  osc.connect(amp).connect(c.destination);
  osc.start(t);
  osc.stop(t + seconds + 0.02);
}

export const audio = Object.freeze({
  click() {
    played.push('click');
    tone('triangle', 1800, 900, 0.045, 0.25);
  },
  error() {
    played.push('error');
    tone('sawtooth', 220, 110, 0.22, 0.18);
    setTimeout(() => tone('sawtooth', 180, 90, 0.2, 0.15), 120);
  },
});

// The sounds asked for so far, by name.
export function soundsPlayed() {
  return played.slice();
}

// Makes the context now (call it when the page is idle).
export function prepareAudio() {
  make();
}

export function installAudio() {
  const gestures = ['pointerdown', 'keydown', 'touchstart'];
  const onGesture = () => {
    if (!ctx) return; // not made yet: the first sound makes it
    if (ctx.state === 'suspended') ctx.resume().catch(() => {});
    else for (const ev of gestures) window.removeEventListener(ev, onGesture, { capture: true });
  };
  for (const ev of gestures) window.addEventListener(ev, onGesture, { capture: true, passive: true });
}
