// The DOM presenter's page side: builds and updates the elements that the
// C++ presenter (src/platform/web/presenter.cpp) asks for, one element per
// UI object, nested as the objects are. Each element carries data-name = the
// object's name. Texts are only ever set as text, never parsed as HTML. An
// image shows an SVG picture as an inline <svg> that uses the picture's
// shared symbol (pictures.js), any other picture as an <img>; either carries
// the class "ui-image" and data-texture = the resource path.
import { engine } from './engine.js';
import { onPlatformTexts, platformText } from './platform_texts.js';
import { pictureSymbol, preparePictureSymbols } from './pictures.js';
import { resources } from './resources.js';
import { UI_FLAG } from './protocol.js';

const SVG = 'http://www.w3.org/2000/svg';
const PALETTE = new Set(['red', 'blue', 'green', 'yellow', 'orange', 'white']);
const ROLE_CLASS = /^[A-Za-z][\w-]*$/;

const root = document.getElementById('ui');
let layoutRevision = 0; // ui.layoutRevision()
const nodes = new Map(); // id -> { el, flags, body, pic, pending, slider, children, siblings, roles }
const nodeOf = new WeakMap(); // element -> node
let rootChildren = [];
let focusId = 0;

// A tap on a dialog that is closing must not reach what lies beneath: the
// second tap of a double tap arrives when the dialog is already gone. A tap
// that comes within CLOSING_MS of an overlay closing, on the spot of the tap
// that closed it (within DOUBLE_TAP_PX), is that second tap, and is dropped.
const CLOSING_MS = 350;
const DOUBLE_TAP_PX = 40;
let lastPress = { x: 0, y: 0, t: -Infinity };
let closingPress = null; // the tap that closed an overlay, and when it closed
let overlayOpenedAt = -Infinity; // when an overlay last came into sight
document.addEventListener(
  'pointerdown',
  (ev) => {
    lastPress = { x: ev.clientX, y: ev.clientY, t: performance.now() };
  },
  true,
);

// Called when an overlay (a dialog or a tutorial over the screen) shows or
// hides.
let overlayToggled = () => {};
export function onOverlayToggled(fn) {
  overlayToggled = fn;
}

// True while an overlay of the screen is in sight.
export function overlayShown() {
  for (const el of root.querySelectorAll('.overlay')) if (!el.closest('[data-hidden]')) return true;
  return false;
}

// Only a tap made while the overlay showed can have closed it (not the one
// that opened it, when a key or back closes it).
function overlayClosed() {
  const now = performance.now();
  const closing = now - lastPress.t < 1000 && lastPress.t > overlayOpenedAt;
  closingPress = closing ? { x: lastPress.x, y: lastPress.y, t: now } : null;
}

// True for the second tap of a double tap whose first closed an overlay.
// `ev` is a pointer or mouse event; a click from the keyboard is never one.
export function secondTapOnClosedOverlay(ev) {
  if (!closingPress || performance.now() - closingPress.t > CLOSING_MS) return false;
  if (ev.type === 'click' && ev.detail === 0) return false;
  return Math.hypot(ev.clientX - closingPress.x, ev.clientY - closingPress.y) <= DOUBLE_TAP_PX;
}

// The part of a slider's track before its thumb, for style.css (--fill):
// engines without a style of their own for that part draw it from this.
function showFill(input) {
  const min = Number(input.min) || 0;
  const max = Number(input.max);
  const span = Number.isFinite(max) && max > min ? max - min : 0;
  const f = span > 0 ? Math.max(0, Math.min(1, (Number(input.value) - min) / span)) : 0;
  input.style.setProperty('--fill', `${(f * 100).toFixed(2)}%`);
}

// Scrolls the nearest ancestor of `el` that scrolls (a strip of pictures
// sideways, rows of moves up and down; not the screen itself) so that `el`
// is in sight.
function keepInView(el) {
  const span = (lo, hi, from, to, margin) => {
    if (lo < from + margin) return lo - from - margin;
    if (hi > to - margin) return hi - to + margin;
    return 0;
  };
  requestAnimationFrame(() => {
    if (el.closest('[data-hidden]')) return;
    for (let a = el.parentElement; a && a !== root && !a.classList.contains('screen'); a = a.parentElement) {
      const s = getComputedStyle(a);
      const sideways = (s.overflowX === 'auto' || s.overflowX === 'scroll') && a.scrollWidth > a.clientWidth + 1;
      const upDown = (s.overflowY === 'auto' || s.overflowY === 'scroll') && a.scrollHeight > a.clientHeight + 1;
      if (!sideways && !upDown) continue;
      const r = el.getBoundingClientRect();
      const b = a.getBoundingClientRect();
      const left = sideways ? span(r.left, r.right, b.left, b.right, Math.min(24, b.width / 8)) : 0;
      const top = upDown ? span(r.top, r.bottom, b.top, b.bottom, 0) : 0;
      if (left === 0 && top === 0) return;
      const calm = window.matchMedia && window.matchMedia('(prefers-reduced-motion: reduce)').matches;
      a.scrollBy({ left, top, behavior: calm ? 'auto' : 'smooth' });
      return;
    }
  });
}

// The node's picture element, made anew when it must change kind ('img' or
// 'svg').
function setPicture(node, kind) {
  const pic = node.pic;
  if (pic && pic.localName === kind) return pic;
  let made;
  if (kind === 'svg') {
    made = document.createElementNS(SVG, 'svg');
    made.setAttribute('aria-hidden', 'true');
    made.setAttribute('focusable', 'false');
    made.appendChild(document.createElementNS(SVG, 'use'));
  } else {
    made = document.createElement('img');
    made.alt = '';
    made.draggable = false;
    made.decoding = 'async';
  }
  made.setAttribute('class', 'ui-image is-empty');
  if (pic) pic.replaceWith(made);
  else node.el.appendChild(made);
  node.pic = made;
  return made;
}

// Pictures to show once the app's work of this frame is done: their
// symbols are read together (pictures.js), before the page is laid out.
const picturesDue = new Set();
function showPictureSoon(node) {
  if (picturesDue.size === 0) queueMicrotask(showPicturesDue);
  picturesDue.add(node);
}
function showPicturesDue() {
  const due = [...picturesDue].filter((n) => n.pending && n.el.isConnected);
  picturesDue.clear();
  preparePictureSymbols(due.filter((n) => n.pending.path && !n.el.closest('[data-hidden]')).map((n) => n.pending.path));
  for (const n of due) {
    if (!n.pending) continue;
    if (n.pending.path && n.el.closest('[data-hidden]')) n.el.setAttribute('data-picture-waits', '');
    else showPicture(n);
  }
}

// Shows the node's pending picture: an SVG as an inline <svg> using its
// shared symbol, any other picture as an <img>, none as an empty element.
function showPicture(node) {
  const { path, alpha } = node.pending;
  node.pending = null;
  node.el.removeAttribute('data-picture-waits');
  const e = path ? resources.texture(path) : null;
  const symbol = e && e.type === 'image/svg+xml' ? pictureSymbol(path) : null;
  const url = e && !symbol ? resources.url(path) : '';
  const shows = !!(symbol || url);
  let pic = node.pic;
  if (!pic && !shows) return;
  if (!pic || pic.dataset.texture !== path || !shows) {
    if (symbol) {
      pic = setPicture(node, 'svg');
      pic.setAttribute('viewBox', symbol.viewBox);
      pic.firstChild.setAttribute('href', `#${symbol.id}`);
    } else {
      pic = setPicture(node, 'img');
      if (url) pic.src = url;
      else pic.removeAttribute('src');
    }
    if (shows) {
      pic.dataset.texture = path;
      if (e.width && e.height) {
        pic.setAttribute('width', String(e.width));
        pic.setAttribute('height', String(e.height));
      }
    } else {
      delete pic.dataset.texture;
    }
  }
  pic.style.opacity = alpha < 1 ? String(Math.max(0, alpha)) : '';
  pic.classList.toggle('is-empty', !shows || alpha <= 0);
}

// A text field: what the user types goes to the app as the whole text,
// Enter as a submit. Notation is typed as written: no capitals, no
// corrections.
// What each text field last handed the app; a button pressed hands over
// any text the app has not seen yet first, so that a press right after
// typing or pasting acts on what the field shows.
const sentTexts = new Map();
function sendText(id, input) {
  sentTexts.set(id, input.value);
  engine.inputText(id, input.value);
}
function sendUnsentTexts() {
  for (const [id, node] of nodes)
    if (node.input && node.input.value !== sentTexts.get(id)) sendText(id, node.input);
}

function makeInput(id, el) {
  const input = document.createElement('input');
  input.type = 'text';
  input.className = 'ui-input';
  input.autocomplete = 'off';
  input.spellcheck = false;
  input.setAttribute('autocapitalize', 'none');
  input.setAttribute('autocorrect', 'off');
  input.setAttribute('enterkeyhint', 'done');
  input.addEventListener('input', () => sendText(id, input));
  input.addEventListener('keydown', (ev) => {
    if (ev.key === 'Enter' && !ev.isComposing) {
      ev.preventDefault();
      sendText(id, input);
      engine.inputSubmit(id);
    }
  });
  el.classList.add('ui-input-host');
  el.appendChild(input);
  return input;
}

// Without WebGL2 every 3D view says so, in the user's language (a text the
// app hands over with its platform texts), and what else there is to do.
let no3D = false;
const NO_3D = 'This browser cannot show the 3D cube (WebGL2 is turned off or missing). You can still enter your cube by typing a scramble, opening a link or from photos.';

function no3DText() {
  return platformText('No3D', NO_3D);
}

function sayNo3D(el) {
  let note = el.querySelector(':scope > .no-3d');
  if (!note) {
    note = document.createElement('p');
    note.className = 'ui-text no-3d';
    note.setAttribute('role', 'note');
    el.appendChild(note);
  }
  note.textContent = no3DText();
}

export function showNo3D() {
  if (no3D) return;
  no3D = true;
  document.documentElement.classList.add('no-3d-views');
  for (const el of root.querySelectorAll('.viewport3d')) sayNo3D(el);
  onPlatformTexts(() => {
    for (const note of root.querySelectorAll('.viewport3d > .no-3d')) note.textContent = no3DText();
  });
}

export const ui = Object.freeze({
  root,
  // Empties the page for a (re)built tree; focus returns to the element of
  // the same object if it comes back.
  reset(sceneName, placeholder) {
    layoutRevision++;
    const active = document.activeElement;
    focusId = 0;
    for (const [id, n] of nodes) if (n.el === active) focusId = id;
    nodes.clear();
    sentTexts.clear();
    rootChildren = [];
    root.replaceChildren();
    root.dataset.scene = sceneName;
    root.toggleAttribute('data-scene-placeholder', !!placeholder);
  },
  // Adds the element of an object under its parent's element (0: the
  // root), at position index among the parent's UI children.
  create(id, parentId, index, flags, name) {
    layoutRevision++;
    let el;
    if (flags & UI_FLAG.kButton) {
      el = document.createElement('button');
      el.type = 'button';
      el.className = 'ui-node ui-button';
      el.addEventListener('click', (ev) => {
        ev.preventDefault();
        if (secondTapOnClosedOverlay(ev)) return;
        if (el.disabled) return;
        sendUnsentTexts();
        engine.click(id);
      });
    } else {
      el = document.createElement('div');
      el.className = 'ui-node';
    }
    el.dataset.name = name;
    const node = { el, flags, body: null, pic: null, pending: null, slider: null, input: null, children: [], siblings: null, roles: [] };
    nodeOf.set(el, node);
    // The picture element comes with the first picture to show.
    if (flags & UI_FLAG.kImage) el.classList.add('ui-image-host');
    if (flags & UI_FLAG.kSlidable) {
      // A slider the user moves: the browser's own, each move told to the
      // engine, which answers with the value it took.
      const input = document.createElement('input');
      input.type = 'range';
      input.className = 'ui-range';
      input.step = 'any';
      input.addEventListener('input', () => {
        engine.slide(id, Number(input.value));
        showFill(input);
      });
      node.slider = input;
      el.appendChild(input);
    } else if (flags & UI_FLAG.kSlider) {
      node.slider = document.createElement('div');
      node.slider.className = 'ui-slider';
      node.slider.setAttribute('role', 'progressbar');
      const fill = document.createElement('div');
      fill.className = 'ui-slider-fill';
      node.slider.appendChild(fill);
      el.appendChild(node.slider);
    }
    if (flags & UI_FLAG.kText) {
      el.classList.add('ui-text');
      node.body = document.createElement('span');
      node.body.className = 'ui-text-body';
      el.appendChild(node.body);
    }
    if (flags & UI_FLAG.kInput) node.input = makeInput(id, el);
    const parent = parentId ? nodes.get(parentId) : null;
    const container = parent ? parent.el : root;
    const siblings = parent ? parent.children : rootChildren;
    const before = siblings[index] ? siblings[index].el : null;
    container.insertBefore(el, before);
    siblings.splice(index, 0, node);
    node.siblings = siblings;
    nodes.set(id, node);
    if (id === focusId) queueMicrotask(() => el.focus({ preventScroll: true }));
  },
  remove(id) {
    layoutRevision++;
    const node = nodes.get(id);
    if (!node) return;
    const gone = new Set();
    const collect = (n) => {
      gone.add(n);
      for (const c of n.children) collect(c);
    };
    collect(node);
    for (const [k, v] of nodes)
      if (gone.has(v)) {
        nodes.delete(k);
        sentTexts.delete(k);
      }
    const i = node.siblings.indexOf(node);
    if (i >= 0) node.siblings.splice(i, 1);
    node.el.remove();
  },
  shown(id, on) {
    layoutRevision++;
    const node = nodes.get(id);
    if (!node) return;
    const wasShown = !node.el.hasAttribute('data-hidden');
    node.el.toggleAttribute('data-hidden', !on);
    if (wasShown !== on && node.roles.includes('overlay')) overlayToggled();
    if (on && !wasShown && node.roles.includes('overlay')) overlayOpenedAt = performance.now();
    if (!on) {
      if (wasShown && node.roles.includes('overlay')) overlayClosed();
      return;
    }
    if (node.roles.includes('keep-in-view')) keepInView(node.el);
    // Pictures set while they were out of sight are made now.
    const waiting = [node.el, ...node.el.querySelectorAll('[data-picture-waits]')];
    for (const el of waiting) {
      const n = nodeOf.get(el);
      if (n && n.pending && !el.closest('[data-hidden]')) showPictureSoon(n);
    }
  },
  enabled(id, on) {
    const node = nodes.get(id);
    if (node && node.flags & UI_FLAG.kButton) node.el.disabled = !on;
    if (node && node.flags & UI_FLAG.kSlidable) node.slider.disabled = !on;
  },
  name(id, name) {
    const node = nodes.get(id);
    if (node) node.el.dataset.name = name;
  },
  // Rich text, built node by node from runs the engine parsed: the text
  // is only ever set as textContent.
  textBegin(id) {
    layoutRevision++;
    const node = nodes.get(id);
    if (node && node.body) node.body.replaceChildren();
  },
  textRun(id, colourName, css, text) {
    const node = nodes.get(id);
    if (!node || !node.body || text === '') return;
    const name = colourName.toLowerCase();
    if (!colourName) {
      node.body.appendChild(document.createTextNode(text));
      return;
    }
    const span = document.createElement('span');
    if (PALETTE.has(name)) span.className = `rt-${name}`;
    else if (css) span.style.color = css;
    span.textContent = text;
    node.body.appendChild(span);
  },
  image(id, path, alpha) {
    layoutRevision++;
    const node = nodes.get(id);
    if (!node || !(node.flags & UI_FLAG.kImage)) return;
    node.pending = { path, alpha };
    // A picture out of sight is made when it comes into view: a screen
    // makes only the pictures it shows.
    if (path && node.el.closest('[data-hidden]')) node.el.setAttribute('data-picture-waits', '');
    else showPictureSoon(node);
  },
  slider(id, min, max, value, step) {
    const node = nodes.get(id);
    if (!node || !node.slider) return;
    if (node.flags & UI_FLAG.kSlidable) {
      const input = node.slider;
      input.min = String(min);
      input.max = String(max);
      input.step = step > 0 ? String(step) : 'any';
      if (Number(input.value) !== value) input.value = String(value);
      showFill(input);
      return;
    }
    const span = max - min;
    const f = span > 0 ? Math.max(0, Math.min(1, (value - min) / span)) : 0;
    node.slider.firstChild.style.width = `${(f * 100).toFixed(2)}%`;
    node.slider.setAttribute('aria-valuemin', String(min));
    node.slider.setAttribute('aria-valuemax', String(max));
    node.slider.setAttribute('aria-valuenow', String(value));
  },
  // Placement in fractions of the parent; x < 0 returns it to the flow.
  rect(id, x, y, w, h) {
    layoutRevision++;
    const node = nodes.get(id);
    if (!node) return;
    const st = node.el.style;
    if (x < 0) {
      node.el.classList.remove('is-placed');
      st.left = st.top = st.width = st.height = '';
      return;
    }
    node.el.classList.add('is-placed');
    st.left = `${(x * 100).toFixed(3)}%`;
    st.top = `${(y * 100).toFixed(3)}%`;
    st.width = `${(w * 100).toFixed(3)}%`;
    st.height = `${(h * 100).toFixed(3)}%`;
  },
  // A count of the changes that may move or resize elements (elements made,
  // removed, shown, hidden, placed, styled, their texts and pictures set):
  // the page's layout is as it was while it stays the same.
  layoutRevision() {
    return layoutRevision;
  },
  // The first shown 3D placeholder, or null: found without laying out
  // the page.
  viewport3dElement() {
    for (const el of root.querySelectorAll('.viewport3d')) if (!el.closest('[data-hidden]')) return el;
    return null;
  },
  // Text fields: the text the app set, the placeholder, and a part of the
  // text to select (UTF-16 offset and length) with the focus.
  inputText(id, text) {
    const node = nodes.get(id);
    if (!node || !node.input) return;
    if (node.input.value !== text) node.input.value = text;
    sentTexts.set(id, text);
  },
  inputPlaceholder(id, text) {
    const node = nodes.get(id);
    if (node && node.input) node.input.placeholder = text;
  },
  inputSelect(id, from, length) {
    const node = nodes.get(id);
    if (!node || !node.input) return;
    const input = node.input;
    // The field may come into view in this same update: focus it after.
    requestAnimationFrame(() => {
      if (input.closest('[data-hidden]')) return;
      input.focus({ preventScroll: true });
      input.setSelectionRange(from, from + length);
    });
  },
  // The object's role: CSS class names that style.css knows.
  style(id, roles) {
    layoutRevision++;
    const node = nodes.get(id);
    if (!node) return;
    const wasCurrent = node.roles.includes('current');
    for (const c of node.roles) node.el.classList.remove(c);
    node.roles = roles.split(/\s+/).filter((c) => ROLE_CLASS.test(c));
    for (const c of node.roles) node.el.classList.add(c);
    if (no3D && node.roles.includes('viewport3d')) sayNo3D(node.el);
    // The current one of a row that scrolls (the short solution's move)
    // comes into sight.
    if (!wasCurrent && node.roles.includes('current')) keepInView(node.el);
  },
});
