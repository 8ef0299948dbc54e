// Pictures of the UI drawn from shared SVG symbols. Every SVG picture
// resource becomes one <symbol> of a hidden sprite in the page the first
// time an element shows it, and each element that shows it draws it with a
// <use>: the picture is read once and reused, and a screen full of move
// pictures costs no image document of its own per picture (an <img> of an
// SVG is a whole document to parse and lay out). Symbols are made for the
// pictures a screen asks for, nothing ahead, those of one frame read in one
// parse.
//
// The resources are the app's own, and still only drawing is taken from
// them: the elements and attributes below, ids renamed into the symbol's own
// space, references only to those ids, no scripts, styles, events or links.
import { resources } from './resources.js';

const SVG = 'http://www.w3.org/2000/svg';
const ELEMENTS = new Set([
  'g', 'defs', 'use', 'path', 'rect', 'circle', 'ellipse', 'line', 'polyline', 'polygon',
  'text', 'tspan', 'linearGradient', 'radialGradient', 'stop', 'clipPath',
]);
const ATTRIBUTES = new Set([
  'id', 'href', 'd', 'points', 'x', 'y', 'x1', 'y1', 'x2', 'y2', 'cx', 'cy', 'r', 'rx', 'ry',
  'width', 'height', 'transform', 'fill', 'fill-opacity', 'fill-rule', 'stroke', 'stroke-width',
  'stroke-opacity', 'stroke-linecap', 'stroke-linejoin', 'stroke-dasharray', 'opacity',
  'font-family', 'font-size', 'font-weight', 'text-anchor', 'dominant-baseline', 'offset',
  'stop-color', 'stop-opacity', 'gradientUnits', 'gradientTransform', 'clip-path', 'clip-rule',
  'clipPathUnits', 'visibility',
]);

let sprite = null;
let next = 0;
const symbols = new Map(); // resource path -> { id, viewBox } or null (unusable)

function spriteRoot() {
  if (!sprite) {
    sprite = document.createElementNS(SVG, 'svg');
    sprite.setAttribute('aria-hidden', 'true');
    sprite.setAttribute('focusable', 'false');
    sprite.id = 'ui-pictures';
    // Not display:none: gradients and clips of hidden SVGs do not draw.
    sprite.style.cssText = 'position:absolute;width:0;height:0;overflow:hidden';
    document.body.appendChild(sprite);
  }
  return sprite;
}

// A copy of the drawing of `from` (children and attributes on the lists),
// its ids prefixed with `prefix`.
function copyDrawing(from, to, prefix) {
  const local = (v) => (v.startsWith('#') && /^#[\w.-]+$/.test(v) ? `#${prefix}${v.slice(1)}` : null);
  for (let n = from.firstChild; n; n = n.nextSibling) {
    if (n.nodeType === Node.TEXT_NODE) {
      to.appendChild(document.createTextNode(n.data));
      continue;
    }
    if (n.nodeType !== Node.ELEMENT_NODE || n.namespaceURI !== SVG || !ELEMENTS.has(n.localName)) continue;
    const el = document.createElementNS(SVG, n.localName);
    for (const a of n.attributes) {
      const name = a.localName;
      if (!ATTRIBUTES.has(name) || (a.namespaceURI && name !== 'href')) continue;
      let value = a.value;
      if (name === 'id') value = `${prefix}${value}`;
      else if (name === 'href') value = local(value);
      else if (/url\(/i.test(value)) {
        const m = /^\s*url\(\s*(#[\w.-]+)\s*\)\s*$/i.exec(value);
        value = m ? `url(${local(m[1])})` : null;
      }
      if (value !== null) el.setAttribute(name, value);
    }
    copyDrawing(n, el, prefix);
    to.appendChild(el);
  }
}

// The symbol of a parsed <svg> root, or null when it is no usable picture.
function symbolOf(root) {
  if (!root || root.namespaceURI !== SVG || root.localName !== 'svg') return null;
  let viewBox = root.getAttribute('viewBox');
  if (!viewBox || !/^[\d.\s,-]+$/.test(viewBox)) {
    const w = parseFloat(root.getAttribute('width'));
    const h = parseFloat(root.getAttribute('height'));
    if (!(w > 0 && h > 0)) return null;
    viewBox = `0 0 ${w} ${h}`;
  }
  const id = `pic${next++}`;
  const symbol = document.createElementNS(SVG, 'symbol');
  symbol.id = id;
  symbol.setAttribute('viewBox', viewBox);
  copyDrawing(root, symbol, `${id}-`);
  spriteRoot().appendChild(symbol);
  return { id, viewBox };
}

function makeSymbol(path) {
  const text = resources.svgText(path);
  if (!text) return null;
  return symbolOf(new DOMParser().parseFromString(text, 'image/svg+xml').documentElement);
}

// Reads the symbols of many pictures at once: their texts as the children
// of one document, parsed in one go (a parse of its own costs about half a
// millisecond for each small picture; a screen of move pictures has a
// hundred). A text with a declaration of its own, or a batch the parser
// refuses, is read picture by picture.
export function preparePictureSymbols(paths) {
  const batch = [];
  const texts = [];
  for (const path of new Set(paths)) {
    if (symbols.has(path)) continue;
    const e = resources.texture(path);
    if (!e || e.type !== 'image/svg+xml') continue;
    const text = resources.svgText(path);
    if (!text || /<[?!]/.test(text)) continue;
    batch.push(path);
    texts.push(text);
  }
  if (batch.length < 2) return;
  const doc = new DOMParser().parseFromString(`<svg xmlns="${SVG}">${texts.join('')}</svg>`, 'image/svg+xml');
  // A refused text makes the parser stop with an error element in the
  // document (where it stopped, which may well be inside a picture).
  if (doc.documentElement.localName !== 'svg' || doc.getElementsByTagName('parsererror').length) return;
  const roots = [...doc.documentElement.children];
  if (roots.length !== batch.length) return;
  batch.forEach((path, i) => symbols.set(path, symbolOf(roots[i])));
}

// The shared symbol of an SVG picture resource ({ id, viewBox }), made on
// first use; null for a picture that is not SVG or cannot be read.
export function pictureSymbol(path) {
  if (!symbols.has(path)) symbols.set(path, makeSymbol(path));
  return symbols.get(path);
}
