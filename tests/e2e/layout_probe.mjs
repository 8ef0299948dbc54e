// The layout check's two halves, shared by every browser engine:
//
// - layoutProbe(options) runs in the page (any driver hands it over as a
//   function's source) and returns what is wrong with the screen shown:
//   overlapping texts or controls, clipped text, text that overflows its
//   box or breaks inside a word, controls smaller than 44 x 44 CSS px or
//   covered by something else, controls under the banner advert, and the
//   screen's main actions when they are not fully on screen.
// - drawnBox(png, ...) finds the cube drawn in a screenshot of the 3D view:
//   the box of its pixels that differ from the page's background.
//
// What the probe looks at: the topmost layer shown (the full-screen advert,
// else the screen's dialog or tutorial, else the screen itself) and the
// banner. Controls are buttons, text fields, sliders and links; texts are the
// presenter's text elements (and the page's own texts: adverts, notices)
// outside controls. Two items overlap when their boxes share more than a
// pixel each way and neither holds the other; a text's box is the box of its
// lines, not its element. Scrolling containers may hold more than they show:
// what is scrolled out of sight is not clipped, but a main action must be in
// sight without scrolling. The banner's own title and text end in an
// ellipsis by design and are not counted as clipped.
import zlib from 'node:zlib';

export function layoutProbe(options) {
  const opts = Object.assign({ mainActions: [], minTarget: 44, cube: null }, options || {});
  const issues = [];
  const vw = window.innerWidth;
  const vh = window.innerHeight;
  const round = (v) => Math.round(v);
  const fmt = (r) => `[${round(r.left)},${round(r.top)} ${round(r.right - r.left)}x${round(r.bottom - r.top)}]`;
  const nameOf = (el) => {
    if (!el) return '?';
    const named = el.closest('[data-name]');
    if (named && el.closest('#ui')) return named.dataset.name;
    if (el.id) return `#${el.id}`;
    const owner = el.closest('[id]');
    const cls = typeof el.className === 'string' && el.className ? `.${el.className.split(/\s+/)[0]}` : el.localName;
    return owner ? `#${owner.id} ${cls}` : cls;
  };
  const box = (r) => ({ left: r.left, top: r.top, right: r.right, bottom: r.bottom });
  const intersect = (a, b) => ({
    left: Math.max(a.left, b.left),
    top: Math.max(a.top, b.top),
    right: Math.min(a.right, b.right),
    bottom: Math.min(a.bottom, b.bottom),
  });
  const empty = (r) => r.right - r.left <= 0.5 || r.bottom - r.top <= 0.5;
  const union = (rs) =>
    rs.reduce(
      (u, r) => ({
        left: Math.min(u.left, r.left),
        top: Math.min(u.top, r.top),
        right: Math.max(u.right, r.right),
        bottom: Math.max(u.bottom, r.bottom),
      }),
      { left: Infinity, top: Infinity, right: -Infinity, bottom: -Infinity },
    );
  const viewport = { left: 0, top: 0, right: vw, bottom: vh };

  const hiddenEl = (el) => {
    if (el.closest('[data-hidden], [hidden]')) return true;
    if (el.getClientRects().length === 0) return true;
    for (let a = el; a && a !== document.documentElement; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.visibility === 'hidden' || s.display === 'none' || Number(s.opacity) === 0) return true;
    }
    return false;
  };
  // The part of `r` that the element's clipping ancestors let through; with
  // `scrolls`, only the ancestors that clip without scrolling.
  // (Inside a scrolling box, what lies beyond it scrolls into sight: with
  // `onlyFixed` the walk ends, in that direction, at the first box that
  // scrolls.)
  const clipOf = (el, onlyFixed) => {
    let c = { left: -Infinity, top: -Infinity, right: Infinity, bottom: Infinity };
    let doneX = false;
    let doneY = false;
    for (let a = el.parentElement; a && a !== document.documentElement; a = a.parentElement) {
      const s = getComputedStyle(a);
      if (s.display === 'contents') continue;
      const scrollsX = s.overflowX === 'auto' || s.overflowX === 'scroll';
      const scrollsY = s.overflowY === 'auto' || s.overflowY === 'scroll';
      const clipsX = s.overflowX !== 'visible' && !doneX;
      const clipsY = s.overflowY !== 'visible' && !doneY;
      if (onlyFixed) {
        if (scrollsX) doneX = true;
        if (scrollsY) doneY = true;
      }
      if (!clipsX && !clipsY) continue;
      const r = a.getBoundingClientRect();
      const inner = {
        left: r.left + a.clientLeft,
        top: r.top + a.clientTop,
        right: r.left + a.clientLeft + a.clientWidth,
        bottom: r.top + a.clientTop + a.clientHeight,
      };
      const k = {
        left: clipsX && !(onlyFixed && scrollsX) ? inner.left : -Infinity,
        top: clipsY && !(onlyFixed && scrollsY) ? inner.top : -Infinity,
        right: clipsX && !(onlyFixed && scrollsX) ? inner.right : Infinity,
        bottom: clipsY && !(onlyFixed && scrollsY) ? inner.bottom : Infinity,
      };
      c = intersect(c, k);
      if (s.position === 'fixed') break;
    }
    return intersect(c, {
      left: doneX ? -Infinity : 0,
      right: doneX ? Infinity : vw,
      top: doneY ? -Infinity : 0,
      bottom: doneY ? Infinity : vh,
    });
  };

  // ---- The layer on top ----
  const interstitial = document.getElementById('ad-interstitial');
  const banner = document.getElementById('ad-banner');
  const ui = document.getElementById('ui');
  const overlays = [...ui.querySelectorAll('.overlay')].filter((o) => !hiddenEl(o) && !o.classList.contains('blocker'));
  let scopes;
  if (interstitial && !interstitial.hidden) scopes = [interstitial];
  else if (overlays.length) scopes = [overlays[overlays.length - 1]];
  else scopes = [ui];
  const bannerShown = banner && !banner.hidden && banner.getBoundingClientRect().height > 0;
  if (bannerShown && !(interstitial && !interstitial.hidden)) scopes.push(banner);
  const notice = document.getElementById('notice');
  if (notice && !notice.hidden) scopes.push(notice);
  const bannerBox = bannerShown ? box(banner.getBoundingClientRect()) : null;

  const CONTROL = 'button, input, select, textarea, a[href], [role="button"]';
  const inScope = (sel) => scopes.flatMap((s) => [...(s.matches(sel) ? [s] : []), ...s.querySelectorAll(sel)]);
  const controls = inScope(CONTROL).filter((el) => !hiddenEl(el));

  // Text holders: the presenter's texts, and the page's own.
  const TEXT = '.ui-text, .ad-title, .ad-text, .ad-tag, .ad-banner-text strong, .ad-banner-text span, .notice, .ad-cta, .ad-close';
  // Texts for screen readers only (a box of a pixel or none) are not seen.
  const readerOnly = (el) => {
    for (let a = el; a && a !== document.body; a = a.parentElement) {
      if (a.classList.contains('sr-only')) return true;
      const r = a.getBoundingClientRect();
      if (r.width <= 1 && r.height <= 1) return true;
      if (a.matches(CONTROL)) break;
    }
    return false;
  };
  const textEls = inScope(TEXT).filter((el) => !hiddenEl(el) && el.textContent.trim() !== '' && !readerOnly(el));
  // The boxes of a text's lines: of its text, not of its elements.
  const lineRects = (el) => {
    const out = [];
    const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
    const range = document.createRange();
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      if (!node.data.trim()) continue;
      range.selectNodeContents(node);
      for (const r of range.getClientRects()) if (r.width > 0.5 && r.height > 0.5) out.push(box(r));
    }
    return out;
  };
  const ellipsisByDesign = (el) => !!el.closest('.ad-banner-text');

  // ---- Texts: clipped, overflowing, broken inside a word ----
  // A run of more letters than any word of a language (a link, a code)
  // may break anywhere.
  const LONGEST_WORD = 28;
  const wordAt = (text, i) => {
    let a = i;
    let b = i;
    while (a > 0 && !/\s/.test(text[a - 1])) a--;
    while (b < text.length && !/\s/.test(text[b])) b++;
    return text.slice(a, b);
  };
  const CJK = /[\u2E80-\u9FFF\uF900-\uFAFF\uFF00-\uFFEF\u3000-\u303F]/;
  const BREAKABLE_AFTER = /[\s\-\u00AD\u2010-\u2015\u2212/·:,;.!?)\]}、。]/;
  const texts = [];
  for (const el of textEls) {
    let lines = lineRects(el);
    if (!lines.length) continue;
    // An ellipsis cuts the text at its box, and a text that scrolls in its
    // box shows only what is in it; their lines reach past it.
    const own = getComputedStyle(el);
    const scrollsItself = own.overflowY === 'auto' || own.overflowY === 'scroll';
    if (ellipsisByDesign(el) || scrollsItself) lines = lines.map((r) => intersect(r, box(el.getBoundingClientRect()))).filter((r) => !empty(r));
    if (!lines.length) continue;
    const ink = union(lines);
    const owner = el.closest(CONTROL);
    texts.push({ el, ink, owner });
    if (!ellipsisByDesign(el)) {
      // Up and down, a glyph's box may reach past its line's box by a part
      // of its height (fonts whose ascent is higher than the line, as CJK
      // and Devanagari fonts are in Firefox): that is no overflow.
      const outside = (r, b) => {
        const slack = Math.max(1, 0.2 * (r.bottom - r.top));
        return r.left < b.left - 1 || r.right > b.right + 1 || r.top < b.top - slack || r.bottom > b.bottom + slack;
      };
      const fixedClip = clipOf(el, true);
      const cut = lines.some((r) => outside(r, fixedClip));
      if (cut) issues.push(`clipped text: ${nameOf(el)} "${el.textContent.trim().slice(0, 40)}" ${fmt(ink)} inside ${fmt(fixedClip)}`);
      else if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).textOverflow === 'ellipsis')
        issues.push(`clipped text (ellipsis): ${nameOf(el)} "${el.textContent.trim().slice(0, 40)}" ${fmt(ink)}`);
      const ownBox = box((owner || el).getBoundingClientRect());
      if (lines.some((r) => outside(r, ownBox)))
        issues.push(`text overflows its box: ${nameOf(el)} "${el.textContent.trim().slice(0, 40)}" ${fmt(ink)} box ${fmt(ownBox)}`);
    }
    // Breaks inside a word: two letters on either side of a line break.
    // Each text's lines are found from its line boxes; where a line starts
    // is searched for by halves (characters' tops only grow along a text).
    const breakAt = (prevCh, ch, data, i) => {
      if (/\s/.test(prevCh) || /\s/.test(ch)) return;
      if (BREAKABLE_AFTER.test(prevCh) || CJK.test(prevCh) || CJK.test(ch) || wordAt(data, i).length > LONGEST_WORD) return;
      const around = (data.slice(Math.max(0, i - 8), i) + '|' + data.slice(i, i + 8)).replace(/\s+/g, ' ');
      return `breaks inside a word: ${nameOf(el)} "${around.trim()}" ${fmt(union(lines))}`;
    };
    const range = document.createRange();
    // (A character at the start of a line may also give an empty box at the
    // end of the line before, in WebKit: its own box is the one with ink.)
    const charTop = (node, i) => {
      range.setStart(node, i);
      range.setEnd(node, Math.min(node.data.length, i + 1));
      const rs = [...range.getClientRects()];
      if (!rs.length) return -Infinity;
      const inked = rs.filter((r) => r.width > 0.5);
      return (inked.length ? inked[inked.length - 1] : rs[rs.length - 1]).top;
    };
    const walker = document.createTreeWalker(el, NodeFilter.SHOW_TEXT);
    let last = null; // { ch, top, bottom } of the last character before this text
    let found = '';
    for (let node = walker.nextNode(); node && !found; node = walker.nextNode()) {
      const data = node.data;
      if (!data.length) continue;
      range.selectNodeContents(node);
      const tops = [...new Set([...range.getClientRects()].filter((r) => r.height > 0.5).map((r) => Math.round(r.top)))].sort((x, y) => x - y);
      if (!tops.length) continue;
      const firstTop = charTop(node, 0);
      if (last && firstTop > last.bottom - 1) found = breakAt(last.ch, data[0], data, 0) || '';
      let from = 1;
      for (const top of tops.slice(1)) {
        let lo = from;
        let hi = data.length - 1;
        while (lo < hi) {
          const mid = (lo + hi) >> 1;
          if (charTop(node, mid) >= top - 1) hi = mid;
          else lo = mid + 1;
        }
        if (charTop(node, lo) >= top - 1) {
          found = found || breakAt(data[lo - 1], data[lo], data, lo) || '';
          from = lo + 1;
        }
      }
      range.setStart(node, data.length - 1);
      range.setEnd(node, data.length);
      const end = range.getClientRects();
      if (end.length) last = { ch: data[data.length - 1], bottom: end[end.length - 1].bottom };
    }
    if (found) issues.push(found);
  }

  // ---- Controls: size, covered, under the banner ----
  const items = [];
  for (const el of controls) {
    const r = box(el.getBoundingClientRect());
    const seen = intersect(r, clipOf(el, false));
    if (empty(seen)) continue; // scrolled out of sight
    items.push({ el, rect: seen, kind: 'control' });
    const w = r.right - r.left;
    const h = r.bottom - r.top;
    if (w < opts.minTarget - 0.5 || h < opts.minTarget - 0.5) issues.push(`target smaller than ${opts.minTarget}x${opts.minTarget}: ${nameOf(el)} ${fmt(r)}`);
    if (bannerBox && !banner.contains(el) && !empty(intersect(seen, bannerBox)))
      issues.push(`under the banner: ${nameOf(el)} ${fmt(seen)} banner ${fmt(bannerBox)}`);
    const cx = (seen.left + seen.right) / 2;
    const cy = (seen.top + seen.bottom) / 2;
    if (cx >= 0 && cy >= 0 && cx < vw && cy < vh) {
      const hit = document.elementFromPoint(cx, cy);
      if (hit && !el.contains(hit) && !(hit === document.documentElement))
        issues.push(`covered: ${nameOf(el)} ${fmt(seen)} under ${nameOf(hit)} ${fmt(box(hit.getBoundingClientRect()))}`);
    }
  }
  for (const t of texts) {
    if (t.owner) continue;
    const seen = intersect(t.ink, clipOf(t.el, false));
    if (!empty(seen)) items.push({ el: t.el, rect: seen, kind: 'text' });
  }
  // Pictures outside controls: each stack of layers counts once.
  for (const el of inScope('.picture, .ui-image-host')) {
    if (hiddenEl(el) || el.closest(CONTROL) || (el.classList.contains('ui-image-host') && el.parentElement.closest('.picture, .ui-image-host'))) continue;
    if (!el.querySelector('.ui-image:not(.is-empty)') && !el.matches('.picture')) continue;
    const seen = intersect(box(el.getBoundingClientRect()), clipOf(el, false));
    if (!empty(seen)) items.push({ el, rect: seen, kind: 'picture' });
  }
  if (opts.cube) items.push({ el: null, rect: opts.cube, kind: 'cube' });

  // ---- Overlaps ----
  for (let i = 0; i < items.length; i++) {
    for (let j = i + 1; j < items.length; j++) {
      const a = items[i];
      const b = items[j];
      if (a.el && b.el && (a.el.contains(b.el) || b.el.contains(a.el))) continue;
      const x = intersect(a.rect, b.rect);
      if (x.right - x.left > 1 && x.bottom - x.top > 1)
        issues.push(`overlap: ${a.el ? nameOf(a.el) : 'the drawn cube'} ${fmt(a.rect)} and ${b.el ? nameOf(b.el) : 'the drawn cube'} ${fmt(b.rect)}`);
    }
  }

  // ---- Main actions in sight ----
  for (const name of opts.mainActions) {
    const named = name.startsWith('#') ? [document.querySelector(name)].filter(Boolean) : [...ui.querySelectorAll(`[data-name="${name}"]`)];
    const el = named.find((e) => !hiddenEl(e));
    if (!el) {
      issues.push(`main action not shown: ${name}`);
      continue;
    }
    const r = box(el.getBoundingClientRect());
    const limit = bannerBox ? { ...viewport, bottom: bannerBox.top } : viewport;
    const seen = intersect(r, clipOf(el, false));
    const inside = (q) => q.left >= limit.left - 0.5 && q.top >= limit.top - 0.5 && q.right <= limit.right + 0.5 && q.bottom <= limit.bottom + 0.5;
    if (!inside(r) || Math.abs(seen.bottom - seen.top - (r.bottom - r.top)) > 1 || Math.abs(seen.right - seen.left - (r.right - r.left)) > 1)
      issues.push(`main action off screen: ${name} ${fmt(r)} in sight ${fmt(seen)} screen ${fmt(limit)}`);
  }

  // ---- Page overflow: the document itself scrolls sideways ----
  if (document.documentElement.scrollWidth > vw + 1) issues.push(`the page is wider than the screen: ${document.documentElement.scrollWidth} > ${vw}`);

  const canvas = document.getElementById('scene3d');
  const c = canvas && canvas.style.visibility !== 'hidden' ? canvas.getBoundingClientRect() : null;
  return { issues, canvas: c ? { x: c.left, y: c.top, width: c.width, height: c.height } : null, viewport: { width: vw, height: vh } };
}

// ---------------------------------------------------------------- pixels

// Decodes an 8-bit RGB or RGBA PNG (what browsers' screenshots are):
// { width, height, channels, data } with the rows unfiltered.
export function decodePng(buf) {
  if (buf.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const idat = [];
  while (at < buf.length) {
    const len = buf.readUInt32BE(at);
    const type = buf.toString('latin1', at + 4, at + 8);
    const body = buf.subarray(at + 8, at + 8 + len);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const depth = body[8];
      const colour = body[9];
      if (depth !== 8 || (colour !== 2 && colour !== 6) || body[12] !== 0) throw new Error(`PNG kind ${depth}/${colour}/${body[12]} not read`);
      channels = colour === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      idat.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + len;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const data = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = data.subarray(y * stride, (y + 1) * stride);
    const up = y > 0 ? data.subarray((y - 1) * stride, y * stride) : null;
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = up ? up[x] : 0;
      const c = up && x >= channels ? up[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c;
        const pa = Math.abs(p - a);
        const pb = Math.abs(p - b);
        const pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[x] = v & 0xff;
    }
  }
  return { width, height, channels, data };
}

// The box of the pixels of `png` (a Buffer) that differ from `background`
// ([r, g, b]) by more than `tolerance` in a channel, in the image's pixels
// (of `region` of it, { x, y, width, height }, when given):
// { left, top, width, height, imageWidth, imageHeight } relative to the
// region, or null when there are none.
export function drawnBox(png, background = [20, 26, 36], tolerance = 12, region = null) {
  const img = decodePng(png);
  const r = region || { x: 0, y: 0, width: img.width, height: img.height };
  const x0 = Math.max(0, r.x);
  const y0 = Math.max(0, r.y);
  const x1 = Math.min(img.width, r.x + r.width);
  const y1 = Math.min(img.height, r.y + r.height);
  let left = Infinity;
  let top = Infinity;
  let right = -1;
  let bottom = -1;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * img.width + x) * img.channels;
      const d = Math.max(
        Math.abs(img.data[i] - background[0]),
        Math.abs(img.data[i + 1] - background[1]),
        Math.abs(img.data[i + 2] - background[2]),
      );
      if (d <= tolerance) continue;
      if (x < left) left = x;
      if (x > right) right = x;
      if (y < top) top = y;
      if (y > bottom) bottom = y;
    }
  }
  if (right < 0) return null;
  return { left: left - r.x, top: top - r.y, width: right - left + 1, height: bottom - top + 1, imageWidth: r.width, imageHeight: r.height };
}
