// The click and error sounds, made with Web Audio. Browsers start sound only
// after a gesture: the context opens on the first one.
const played = [];
let ctx = null;

function context() {
  if (!ctx) {
    const AC = window.AudioContext || window.webkitAudioContext;
    if (!AC) return null;
    try {
      ctx = new AC();
    } catch (e) {
      return null;
    }
  }
  if (ctx.state === 'suspended') ctx.resume().catch(() => {});
  return ctx;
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

export function installAudio() {
  for (const ev of ['pointerdown', 'keydown', 'touchstart']) {
    window.addEventListener(ev, () => context(), { capture: true, passive: true });
  }
}
