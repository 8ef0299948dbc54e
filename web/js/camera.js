// The rear camera for the scan screen (the app's CameraFeed). Its picture
// plays in the screen's camera view (the element with the class
// "camera-view"), whole and at the camera's own frame rate, with the
// reader's 3x3 guide over it; every new frame is also scaled down and
// handed to the app, which reads the face in the guide on its own turn.
import { engine } from './engine.js';
import { CAMERA_STATUS } from './protocol.js';

// Frames handed to the app are at most this long on their longer side: the
// reader samples at most 48 x 48 points a cell, and a smaller copy costs
// less to take from the video.
const FRAME_SIDE = 640;

let stream = null;
let video = null;
let guide = null;
let guideFraction = 0;
let grabCanvas = null;
let grabContext = null;
let wanted = false;
let running = false;
let lastTime = -1;
const stats = { presented: 0, handed: 0, grabMs: 0, frameRate: 0, width: 0, height: 0 };

function status(code, frameRate) {
  engine.cameraStatus(code, frameRate || 0);
}

// The shown camera view, or null.
function cameraView() {
  for (const el of document.querySelectorAll('#ui .camera-view')) if (!el.closest('[data-hidden]')) return el;
  return null;
}

// Where the guide goes: a centred square, guideFraction of the shorter side
// of the picture as it shows (whole, letterboxed) in the view.
function placeGuide() {
  if (!video || !guide || !video.videoWidth) return;
  const box = video.getBoundingClientRect();
  const scale = Math.min(box.width / video.videoWidth, box.height / video.videoHeight);
  const w = video.videoWidth * scale;
  const h = video.videoHeight * scale;
  const side = guideFraction * Math.min(w, h);
  guide.style.width = `${side}px`;
  guide.style.height = `${side}px`;
  guide.hidden = side <= 0;
}

// Keeps the video in the shown camera view (the page may have rebuilt it).
function attach() {
  const view = cameraView();
  if (!view || !video) return false;
  if (video.parentElement !== view) {
    view.prepend(guide);
    view.prepend(video);
  }
  placeGuide();
  return true;
}

function grab() {
  const w = video.videoWidth;
  const h = video.videoHeight;
  if (!w || !h) return;
  const k = Math.min(1, FRAME_SIDE / Math.max(w, h));
  const cw = Math.max(1, Math.round(w * k));
  const ch = Math.max(1, Math.round(h * k));
  if (!grabCanvas || grabCanvas.width !== cw || grabCanvas.height !== ch) {
    grabCanvas = document.createElement('canvas');
    grabCanvas.width = cw;
    grabCanvas.height = ch;
    grabContext = grabCanvas.getContext('2d', { willReadFrequently: true });
  }
  const t0 = performance.now();
  grabContext.drawImage(video, 0, 0, cw, ch);
  const pixels = grabContext.getImageData(0, 0, cw, ch).data;
  if (engine.cameraFrame(pixels, cw, ch, performance.now() / 1000)) stats.handed++;
  stats.grabMs += performance.now() - t0;
  stats.width = cw;
  stats.height = ch;
}

function onFrame() {
  if (!running) return;
  stats.presented++;
  attach();
  grab();
  if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(onFrame);
}

// Browsers without frame callbacks: a new frame is a new media time.
function poll() {
  if (!running) return;
  if (video.currentTime !== lastTime) {
    lastTime = video.currentTime;
    onFrame();
  } else {
    attach();
  }
  requestAnimationFrame(poll);
}

function release() {
  running = false;
  if (stream) for (const track of stream.getTracks()) track.stop();
  stream = null;
  if (video) video.remove();
  if (guide) guide.remove();
  video = null;
  guide = null;
}

function makeGuide() {
  const g = document.createElement('div');
  g.className = 'camera-guide';
  g.setAttribute('aria-hidden', 'true');
  for (let i = 0; i < 9; i++) g.appendChild(document.createElement('div'));
  return g;
}

let opening = false;

async function open() {
  if (opening || stream) return;
  opening = true;
  try {
    await openStream();
  } finally {
    opening = false;
  }
}

async function openStream() {
  if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) {
    status(CAMERA_STATUS.kUnavailable);
    return;
  }
  let s;
  try {
    s = await navigator.mediaDevices.getUserMedia({
      audio: false,
      video: { facingMode: { ideal: 'environment' }, width: { ideal: 1280 }, height: { ideal: 720 } },
    });
  } catch (e) {
    const refused = e && (e.name === 'NotAllowedError' || e.name === 'SecurityError');
    if (wanted) status(refused ? CAMERA_STATUS.kRefused : CAMERA_STATUS.kUnavailable);
    return;
  }
  if (!wanted) {
    for (const track of s.getTracks()) track.stop();
    return;
  }
  stream = s;
  video = document.createElement('video');
  video.className = 'camera-picture';
  video.muted = true;
  video.playsInline = true;
  video.setAttribute('playsinline', '');
  video.srcObject = stream;
  guide = makeGuide();
  try {
    await video.play();
  } catch (e) {
    release();
    if (wanted) status(CAMERA_STATUS.kUnavailable);
    return;
  }
  if (!wanted) {
    release();
    return;
  }
  const track = stream.getVideoTracks()[0];
  const settings = track && track.getSettings ? track.getSettings() : {};
  stats.frameRate = settings.frameRate || 0;
  running = true;
  lastTime = -1;
  status(CAMERA_STATUS.kRunning, stats.frameRate);
  if (track) track.addEventListener('ended', () => wanted && status(CAMERA_STATUS.kUnavailable));
  attach();
  if (video.requestVideoFrameCallback) video.requestVideoFrameCallback(onFrame);
  else requestAnimationFrame(poll);
}

export const camera = Object.freeze({
  start(fraction) {
    guideFraction = fraction > 0 ? fraction : 0;
    if (wanted) return;
    wanted = true;
    Object.assign(stats, { presented: 0, handed: 0, grabMs: 0, frameRate: 0 });
    open();
  },
  stop() {
    wanted = false;
    release();
  },
});

export function installCamera() {
  window.addEventListener('resize', placeGuide);
  // A page put away lets the camera go; back in sight, it starts again.
  document.addEventListener('visibilitychange', () => {
    if (!wanted) return;
    if (document.hidden) {
      release();
      status(CAMERA_STATUS.kStarting);
    } else if (!stream) {
      open();
    }
  });
}

// For the automation surface: frames the camera view showed and handed to
// the app, the time spent taking them, the camera's frame rate and the
// size of the frames handed over.
export function cameraStats() {
  return { ...stats, running };
}
