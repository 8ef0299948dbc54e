// Browser side of Cube Tutor: loads the WebAssembly app with progress, and
// gives the C++ backend (src/platform/web) the DOM presenter, input, storage,
// resources, sound, house adverts, navigation and the automation surface
// window.cubeApp. The C++ side reaches this file through window.CubeHost.
(() => {
  'use strict';

  const $ = (id) => document.getElementById(id);
  const logLines = [];
  const sounds = [];
  const frameTimes = []; // work time of the latest frames, ms
  let Module = null;
  let currentScene = '';

  function logLine(line) {
    logLines.push(String(line));
    console.log(line);
  }

  // ---------------------------------------------------------------- loading

  const loading = {
    root: $('loading'),
    fill: document.querySelector('#loading .progress-fill'),
    bar: document.querySelector('#loading .progress'),
    status: document.querySelector('#loading .loading-status'),
    retry: document.querySelector('#loading .loading-retry'),
    set(fraction, text) {
      const pct = Math.max(0, Math.min(100, Math.round(fraction * 100)));
      this.fill.style.width = `${pct}%`;
      this.bar.setAttribute('aria-valuenow', String(pct));
      if (text !== undefined) this.status.textContent = text;
    },
    fail(message) {
      this.root.hidden = false;
      this.root.classList.remove('is-done');
      this.root.classList.add('is-error');
      this.status.textContent = message;
      this.retry.hidden = false;
    },
    done() {
      performance.mark('cube-interactive');
      this.set(1, 'Ready');
      this.root.classList.add('is-done');
      setTimeout(() => {
        this.root.hidden = true;
      }, 250);
    },
  };
  loading.retry.addEventListener('click', () => location.reload());

  // Fetches a file, reporting received bytes as they arrive.
  async function fetchWithProgress(url, onBytes) {
    const res = await fetch(url);
    if (!res.ok) throw new Error(`${url}: HTTP ${res.status}`);
    if (!res.body || !res.body.getReader) {
      const buf = new Uint8Array(await res.arrayBuffer());
      onBytes(buf.length);
      return buf;
    }
    const reader = res.body.getReader();
    const chunks = [];
    let total = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      total += value.length;
      onBytes(value.length);
    }
    const out = new Uint8Array(total);
    let at = 0;
    for (const c of chunks) {
      out.set(c, at);
      at += c.length;
    }
    return out;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = () => resolve();
      s.onerror = () => reject(new Error(`${src} did not load`));
      document.body.appendChild(s);
    });
  }

  // -------------------------------------------------------------- resources

  const resources = {
    index: { files: {}, folders: {} },
    bytes: new Uint8Array(0),
    urls: new Map(),
    decoder: new TextDecoder('utf-8'),
    entry(path) {
      const e = Object.prototype.hasOwnProperty.call(this.index.files, path) ? this.index.files[path] : null;
      return e;
    },
    text(path) {
      const e = this.entry(path);
      if (!e || e.width !== undefined) return null;
      return this.decoder.decode(this.bytes.subarray(e.offset, e.offset + e.size));
    },
    texture(path) {
      const e = this.entry(path);
      return e && e.width !== undefined ? e : null;
    },
    folder(folder) {
      const key = folder.replace(/^\/+|\/+$/g, '');
      return Object.prototype.hasOwnProperty.call(this.index.folders, key) ? this.index.folders[key] : [];
    },
    // A URL for a picture resource, made once: SVG as a data URL (cheap to
    // make, no blob registry round trip per picture), other pictures as
    // object URLs.
    url(path) {
      let u = this.urls.get(path);
      if (u) return u;
      const e = this.texture(path);
      if (!e) return '';
      const bytes = this.bytes.subarray(e.offset, e.offset + e.size);
      if (e.type === 'image/svg+xml') u = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(this.decoder.decode(bytes))}`;
      else u = URL.createObjectURL(new Blob([bytes], { type: e.type }));
      this.urls.set(path, u);
      return u;
    },
  };

  // ------------------------------------------------------------------ prefs

  const PREF_PREFIX = 'cubetutor.';
  const prefs = {
    // All stored values as "s:text" or "i:number", read once at start.
    load() {
      const out = [];
      try {
        for (let i = 0; i < localStorage.length; i++) {
          const k = localStorage.key(i);
          if (k && k.startsWith(PREF_PREFIX)) out.push([k.slice(PREF_PREFIX.length), localStorage.getItem(k) ?? '']);
        }
      } catch (e) {
        logLine(`Preferences could not be read: ${e.message}`);
      }
      return out;
    },
    set(key, encoded) {
      try {
        localStorage.setItem(PREF_PREFIX + key, encoded);
      } catch (e) {
        logLine(`Preference "${key}" could not be stored: ${e.message}`);
      }
    },
    remove(key) {
      try {
        localStorage.removeItem(PREF_PREFIX + key);
      } catch (e) {
        logLine(`Preference "${key}" could not be removed: ${e.message}`);
      }
    },
  };

  // -------------------------------------------------------------------- xml

  // Serialises a parsed document for the C++ side: \x01 name opens an
  // element, \x02 name \x03 value is an attribute, \x04 text is a text child,
  // \x05 closes the element. XML cannot carry these characters, so they are
  // safe separators. Returns null with the reason in xml.error on bad text.
  const xml = {
    error: '',
    parse(text) {
      this.error = '';
      let doc;
      try {
        doc = new DOMParser().parseFromString(text, 'application/xml');
      } catch (e) {
        this.error = e.message;
        return null;
      }
      const bad =
        doc.getElementsByTagNameNS('http://www.w3.org/1999/xhtml', 'parsererror')[0] ||
        doc.getElementsByTagNameNS('http://www.mozilla.org/newlayout/xml/parsererror.xml', 'parsererror')[0];
      if (bad || !doc.documentElement) {
        const msg = bad ? (bad.querySelector('div') || bad).textContent : 'no document element';
        this.error = (msg || 'malformed XML').trim().split('\n')[0];
        return null;
      }
      const out = [];
      const walk = (el) => {
        out.push('\x01', el.nodeName);
        for (const a of el.attributes) out.push('\x02', a.name, '\x03', a.value);
        for (let n = el.firstChild; n; n = n.nextSibling) {
          if (n.nodeType === Node.ELEMENT_NODE) walk(n);
          else if (n.nodeType === Node.CDATA_SECTION_NODE) out.push('\x04', n.data);
          else if (n.nodeType === Node.TEXT_NODE && /[^ \t\r\n]/.test(n.data)) out.push('\x04', n.data);
        }
        out.push('\x05');
      };
      walk(doc.documentElement);
      return out.join('');
    },
  };

  // ------------------------------------------------------------------ audio

  const audio = {
    ctx: null,
    context() {
      if (!this.ctx) {
        const AC = window.AudioContext || window.webkitAudioContext;
        if (!AC) return null;
        try {
          this.ctx = new AC();
        } catch (e) {
          return null;
        }
      }
      if (this.ctx.state === 'suspended') this.ctx.resume().catch(() => {});
      return this.ctx;
    },
    tone(type, from, to, seconds, gain) {
      // A context that is still resuming plays the sound as soon as it runs.
      const ctx = this.context();
      if (!ctx || ctx.state === 'closed') return;
      const t = ctx.currentTime;
      const osc = ctx.createOscillator();
      const amp = ctx.createGain();
      osc.type = type;
      osc.frequency.setValueAtTime(from, t);
      osc.frequency.exponentialRampToValueAtTime(to, t + seconds);
      amp.gain.setValueAtTime(gain, t);
      amp.gain.exponentialRampToValueAtTime(0.0001, t + seconds);
      osc.connect(amp).connect(ctx.destination);
      osc.start(t);
      osc.stop(t + seconds + 0.02);
    },
    click() {
      sounds.push('click');
      this.tone('triangle', 1800, 900, 0.045, 0.25);
    },
    error() {
      sounds.push('error');
      this.tone('sawtooth', 220, 110, 0.22, 0.18);
      setTimeout(() => this.tone('sawtooth', 180, 90, 0.2, 0.15), 120);
    },
  };
  // Browsers start sound only after a gesture: open the context on the first one.
  for (const ev of ['pointerdown', 'keydown', 'touchstart']) {
    window.addEventListener(ev, () => audio.context(), { capture: true, passive: true });
  }

  // ------------------------------------------------------------- presenter

  // Element flags (src/platform/web/presenter.h).
  const FLAG = { BUTTON: 1, TEXT: 2, IMAGE: 4, SLIDER: 8 };
  const PALETTE = new Set(['red', 'blue', 'green', 'yellow', 'orange', 'white']);
  const ROLE_CLASS = /^[A-Za-z][\w-]*$/;

  const ui = {
    root: $('ui'),
    nodes: new Map(), // id -> { el, flags, body, children, siblings, roles }
    rootChildren: [],
    focusId: 0,
    onClick: null,
    // Empties the page for a (re)built tree; focus returns to the element of
    // the same object if it comes back.
    reset(sceneName, placeholder) {
      const active = document.activeElement;
      this.focusId = 0;
      for (const [id, n] of this.nodes) if (n.el === active) this.focusId = id;
      this.nodes.clear();
      this.rootChildren = [];
      this.root.replaceChildren();
      this.root.dataset.scene = sceneName;
      this.root.toggleAttribute('data-scene-placeholder', !!placeholder);
    },
    // Adds the element of an object under its parent's element (0: the
    // root), at position index among the parent's UI children.
    create(id, parentId, index, flags, name) {
      let el;
      if (flags & FLAG.BUTTON) {
        el = document.createElement('button');
        el.type = 'button';
        el.className = 'ui-node ui-button';
        el.addEventListener('click', (ev) => {
          ev.preventDefault();
          if (!el.disabled && this.onClick) this.onClick(id);
        });
      } else {
        el = document.createElement('div');
        el.className = 'ui-node';
      }
      el.dataset.name = name;
      const node = { el, flags, body: null, img: null, slider: null, children: [], siblings: null, roles: [] };
      if (flags & FLAG.IMAGE) {
        node.img = document.createElement('img');
        node.img.className = 'ui-image is-empty';
        node.img.alt = '';
        node.img.draggable = false;
        node.img.decoding = 'async';
        el.classList.add('ui-image-host');
        el.appendChild(node.img);
      }
      if (flags & FLAG.SLIDER) {
        node.slider = document.createElement('div');
        node.slider.className = 'ui-slider';
        node.slider.setAttribute('role', 'progressbar');
        const fill = document.createElement('div');
        fill.className = 'ui-slider-fill';
        node.slider.appendChild(fill);
        el.appendChild(node.slider);
      }
      if (flags & FLAG.TEXT) {
        el.classList.add('ui-text');
        node.body = document.createElement('span');
        node.body.className = 'ui-text-body';
        el.appendChild(node.body);
      }
      const parent = parentId ? this.nodes.get(parentId) : null;
      const container = parent ? parent.el : this.root;
      const siblings = parent ? parent.children : this.rootChildren;
      const before = siblings[index] ? siblings[index].el : null;
      container.insertBefore(el, before);
      siblings.splice(index, 0, node);
      node.siblings = siblings;
      this.nodes.set(id, node);
      if (id === this.focusId) queueMicrotask(() => el.focus({ preventScroll: true }));
    },
    remove(id) {
      const node = this.nodes.get(id);
      if (!node) return;
      const gone = new Set();
      const collect = (n) => {
        gone.add(n);
        for (const c of n.children) collect(c);
      };
      collect(node);
      for (const [k, v] of this.nodes) if (gone.has(v)) this.nodes.delete(k);
      const i = node.siblings.indexOf(node);
      if (i >= 0) node.siblings.splice(i, 1);
      node.el.remove();
    },
    shown(id, on) {
      const node = this.nodes.get(id);
      if (node) node.el.toggleAttribute('data-hidden', !on);
    },
    enabled(id, on) {
      const node = this.nodes.get(id);
      if (node && node.flags & FLAG.BUTTON) node.el.disabled = !on;
    },
    name(id, name) {
      const node = this.nodes.get(id);
      if (node) node.el.dataset.name = name;
    },
    // Rich text, built node by node from runs the engine parsed: the text
    // is only ever set as textContent.
    textBegin(id) {
      const node = this.nodes.get(id);
      if (node && node.body) node.body.replaceChildren();
    },
    textRun(id, colourName, css, text) {
      const node = this.nodes.get(id);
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
      const node = this.nodes.get(id);
      if (!node || !node.img) return;
      const url = path ? resources.url(path) : '';
      const img = node.img;
      if (url) {
        if (img.dataset.texture !== path) {
          img.src = url;
          img.dataset.texture = path;
          const e = resources.texture(path);
          if (e && e.width && e.height) {
            img.width = e.width;
            img.height = e.height;
          }
        }
      } else {
        img.removeAttribute('src');
        delete img.dataset.texture;
      }
      img.style.opacity = alpha < 1 ? String(Math.max(0, alpha)) : '';
      img.classList.toggle('is-empty', !url || alpha <= 0);
    },
    slider(id, min, max, value) {
      const node = this.nodes.get(id);
      if (!node || !node.slider) return;
      const span = max - min;
      const f = span > 0 ? Math.max(0, Math.min(1, (value - min) / span)) : 0;
      node.slider.firstChild.style.width = `${(f * 100).toFixed(2)}%`;
      node.slider.setAttribute('aria-valuemin', String(min));
      node.slider.setAttribute('aria-valuemax', String(max));
      node.slider.setAttribute('aria-valuenow', String(value));
    },
    // Placement in fractions of the parent; x < 0 returns it to the flow.
    rect(id, x, y, w, h) {
      const node = this.nodes.get(id);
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
    // Page rectangle of the first shown 3D placeholder, or null.
    viewport3d() {
      for (const el of this.root.querySelectorAll('.viewport3d')) {
        if (el.closest('[data-hidden]')) continue;
        const r = el.getBoundingClientRect();
        if (r.width > 0 && r.height > 0) return r;
      }
      return null;
    },
    // The object's role: CSS class names that style.css knows.
    style(id, roles) {
      const node = this.nodes.get(id);
      if (!node) return;
      for (const c of node.roles) node.el.classList.remove(c);
      node.roles = roles.split(/\s+/).filter((c) => ROLE_CLASS.test(c));
      for (const c of node.roles) node.el.classList.add(c);
    },
  };

  // ------------------------------------------------------------------ input

  const canvas = $('scene3d');
  const PHASE = { BEGAN: 0, MOVED: 1, ENDED: 3, CANCELED: 4 };

  function pointerToEngine(ev, phase) {
    if (!Module || !Module._cube_web_touch) return;
    const r = canvas.getBoundingClientRect();
    const dpr = window.devicePixelRatio || 1;
    const x = (ev.clientX - r.left) * dpr;
    const y = (r.bottom - ev.clientY) * dpr; // y up
    Module._cube_web_touch(ev.pointerId, phase, x, y);
  }
  // Pointers that start on the 3D view (or on text over it) become engine
  // touches; controls keep theirs.
  const stage = $('stage');
  const captured = new Set();
  stage.addEventListener('pointerdown', (ev) => {
    if (ev.target.closest('button, a, input, .ui-scroll')) return;
    if (ev.pointerType === 'mouse' && ev.button !== 0) return;
    captured.add(ev.pointerId);
    try {
      stage.setPointerCapture(ev.pointerId);
    } catch (e) {
      /* the pointer may already be gone */
    }
    pointerToEngine(ev, PHASE.BEGAN);
  });
  stage.addEventListener('pointermove', (ev) => {
    if (captured.has(ev.pointerId)) pointerToEngine(ev, PHASE.MOVED);
  });
  for (const [type, phase] of [
    ['pointerup', PHASE.ENDED],
    ['pointercancel', PHASE.CANCELED],
  ]) {
    stage.addEventListener(type, (ev) => {
      if (!captured.delete(ev.pointerId)) return;
      pointerToEngine(ev, phase);
    });
  }
  stage.addEventListener('contextmenu', (ev) => ev.preventDefault());

  const KEYS = {
    ArrowLeft: 1, ArrowRight: 2, ArrowUp: 3, ArrowDown: 4, Escape: 5, Enter: 6, ' ': 7, Backspace: 8,
  };
  window.addEventListener('keydown', (ev) => {
    if (!Module || !Module._cube_web_key || ev.repeat) return;
    if (ev.target && ev.target.closest && ev.target.closest('input, textarea')) return;
    // Space and Enter on a focused control press that control only.
    if ((ev.key === ' ' || ev.key === 'Enter') && ev.target.closest && ev.target.closest('button, a')) return;
    const code = KEYS[ev.key] || (ev.key.length === 1 ? ev.key.toUpperCase().charCodeAt(0) : 0);
    if (code) Module._cube_web_key(code);
  });

  // ------------------------------------------------------------- navigation

  // The phone's back button returns to the main menu from any other screen;
  // at the menu it leaves the app. One history entry stands for "not at the
  // menu", so leaving always takes one press.
  const MENU = 'MainMenu';
  let firstScene = '';
  let pushed = false;
  const nav = {
    sceneLoaded(name) {
      if (!firstScene) firstScene = name;
      const atHome = name === MENU || name === firstScene;
      if (!atHome && !pushed) {
        history.pushState({ cubeScreen: true }, '');
        pushed = true;
      } else if (atHome && pushed) {
        pushed = false;
        history.back(); // drops the entry; popstate then sees the menu
      }
    },
  };
  // A reload on a screen starts at the menu again: step off that screen's
  // history entry so that back leaves from the menu at once.
  if (history.state && history.state.cubeScreen) history.back();
  window.addEventListener('popstate', () => {
    // Back over a full-screen advert closes the advert and stays put.
    if (pushed && !$('ad-interstitial').hidden) {
      history.pushState({ cubeScreen: true }, '');
      $('ad-interstitial-close').click();
      return;
    }
    if (pushed) {
      // Back pressed on a screen: go home, the entry is already gone.
      pushed = false;
      if (Module && Module._cube_web_back) Module._cube_web_back();
    }
  });

  // --------------------------------------------------------------- adverts

  const AD = { LOADED: 0, FAILED: 1, OPENING: 2, CLOSED: 3, LEAVING: 4 };
  const DEFAULT_CAMPAIGNS = [
    { title: 'Learn the algorithms', text: 'Every move sequence of the method, page by page.', action: 'Open', scene: 'Algorithms' },
    { title: 'Know your cube', text: 'Edges, corners, centres and layers explained.', action: 'Open', scene: 'KnowYourCube' },
  ];
  const ads = {
    config: { enabled: true, loadDelayMs: 1500, campaigns: DEFAULT_CAMPAIGNS },
    units: new Map(), // handle -> { kind, state, campaign }
    turn: 0,
    configure(text) {
      if (!text) return;
      try {
        const c = JSON.parse(text);
        if (typeof c.enabled === 'boolean') this.config.enabled = c.enabled;
        if (Number.isFinite(c.loadDelayMs) && c.loadDelayMs >= 0) this.config.loadDelayMs = Math.min(c.loadDelayMs, 60000);
        if (Array.isArray(c.campaigns)) {
          const good = c.campaigns.filter(
            (x) => x && typeof x.title === 'string' && typeof x.text === 'string' && (x.scene === undefined || typeof x.scene === 'string'),
          );
          if (good.length) this.config.campaigns = good;
        }
      } catch (e) {
        logLine(`Advert settings ignored: ${e.message}`);
      }
    },
    event(handle, code, message) {
      if (Module && Module.ccall) Module.ccall('cube_web_ad_event', null, ['number', 'number', 'string'], [handle, code, message || '']);
    },
    create(handle, kind) {
      this.units.set(handle, { kind, state: 'new', campaign: null });
      // The banner's strip is kept from the start, so that the screen does
      // not jump under the user's finger when the advert arrives.
      if (kind === 'banner' && this.config.enabled) this.reserveBanner(true);
    },
    reserveBanner(on) {
      const root = $('ad-banner');
      if (on) {
        root.hidden = false;
        $('app').classList.add('has-banner');
      } else {
        root.replaceChildren();
        root.hidden = true;
        $('app').classList.remove('has-banner');
      }
      window.dispatchEvent(new Event('resize'));
    },
    load(handle) {
      const unit = this.units.get(handle);
      if (!unit || unit.state === 'loading') return;
      if (!this.config.enabled) {
        if (unit.kind === 'banner') this.reserveBanner(false);
        setTimeout(() => this.event(handle, AD.FAILED, 'Adverts are turned off'), 0);
        return;
      }
      unit.state = 'loading';
      setTimeout(() => {
        const list = this.config.campaigns;
        unit.campaign = list[this.turn++ % list.length];
        unit.state = 'loaded';
        if (unit.kind === 'banner') this.showBanner(handle, unit);
        this.event(handle, AD.LOADED);
      }, this.config.loadDelayMs);
    },
    fill(root, campaign, handle) {
      root.querySelector('.ad-title, .ad-banner-text strong').textContent = campaign.title;
      root.querySelector('.ad-text, .ad-banner-text span').textContent = campaign.text;
      const cta = root.querySelector('.ad-cta');
      cta.textContent = campaign.action || 'Open';
      cta.onclick = () => {
        const unit = this.units.get(handle);
        if (unit && unit.kind === 'interstitial') this.closeInterstitial(handle);
        if (campaign.scene && Module && Module.ccall) Module.ccall('cube_web_open_scene', null, ['string'], [campaign.scene]);
      };
    },
    showBanner(handle, unit) {
      const root = $('ad-banner');
      root.replaceChildren();
      const tag = document.createElement('span');
      tag.className = 'ad-tag';
      tag.textContent = 'Ad';
      const body = document.createElement('div');
      body.className = 'ad-banner-text';
      body.append(document.createElement('strong'), document.createElement('span'));
      const cta = document.createElement('button');
      cta.type = 'button';
      cta.className = 'ad-cta';
      root.append(tag, body, cta);
      this.fill(root, unit.campaign, handle);
      this.reserveBanner(true);
    },
    show(handle) {
      const unit = this.units.get(handle);
      if (!unit || unit.kind !== 'interstitial' || unit.state !== 'loaded') return;
      unit.state = 'shown';
      const root = $('ad-interstitial');
      this.fill(root, unit.campaign, handle);
      root.hidden = false;
      const close = $('ad-interstitial-close');
      close.onclick = () => this.closeInterstitial(handle);
      close.focus();
      this.event(handle, AD.OPENING);
    },
    closeInterstitial(handle) {
      const unit = this.units.get(handle);
      const root = $('ad-interstitial');
      if (root.hidden) return;
      root.hidden = true;
      if (unit) unit.state = 'closed';
      this.event(handle, AD.CLOSED);
    },
  };
  window.addEventListener('keydown', (ev) => {
    if (ev.key === 'Escape' && !$('ad-interstitial').hidden) {
      ev.stopImmediatePropagation();
      $('ad-interstitial-close').click();
    }
  }, true);

  // ------------------------------------------------------------------- quit

  function quit() {
    const standalone = window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;
    if (standalone) window.close();
    $('app').hidden = true;
    $('ad-interstitial').hidden = true;
    $('goodbye').hidden = false;
    if (Module && Module._cube_web_stop) Module._cube_web_stop();
  }

  // ------------------------------------------------------- automation API

  function rect(name) {
    const key = String(name);
    for (const el of ui.root.querySelectorAll('[data-name]')) {
      if (el.dataset.name !== key) continue;
      if (el.closest('[data-hidden]') || el.getClientRects().length === 0) continue;
      const r = el.getBoundingClientRect();
      return { x: r.x, y: r.y, width: r.width, height: r.height };
    }
    if (Module && Module.ccall) {
      const p = Module.ccall('cube_web_rect', 'number', ['string'], [key]);
      if (p) {
        const f = Module.HEAPF32.subarray(p >> 2, (p >> 2) + 4);
        const c = canvas.getBoundingClientRect();
        return { x: c.left + f[0], y: c.top + f[1], width: f[2], height: f[3] };
      }
    }
    return null;
  }

  const cubeApp = Object.freeze({
    scene: () => currentScene,
    rect,
    log: () => logLines.slice(),
    sounds: () => sounds.slice(),
    // How long the app worked on each of its latest frames (ms).
    frameTimes: () => frameTimes.slice(),
    // The tree the app's Xml service makes of a text, as
    // { name, attributes, children } / { text }, or { error }.
    xml: (text) => {
      if (!Module || !Module.ccall) return { error: 'the app is not running' };
      return JSON.parse(Module.ccall('cube_web_xml_json', 'string', ['string'], [String(text)]));
    },
  });
  Object.defineProperty(window, 'cubeApp', { value: cubeApp, writable: false, configurable: false });

  // -------------------------------------------------------------- host API

  window.CubeHost = Object.freeze({
    log: logLine,
    resources,
    prefs,
    xml,
    audio,
    ui,
    ads,
    canvas,
    quit,
    frameDone(ms) {
      frameTimes.push(ms);
      if (frameTimes.length > 600) frameTimes.splice(0, frameTimes.length - 600);
    },
    sceneLoaded(name, placeholder) {
      currentScene = name;
      document.title = 'Cube Tutor';
      nav.sceneLoaded(name);
      if (!loading.root.hidden && !loading.root.classList.contains('is-done')) {
        requestAnimationFrame(() => loading.done());
      }
      ui.root.dataset.scene = name;
      if (placeholder) ui.root.dataset.scenePlaceholder = '';
    },
  });
  ui.onClick = (id) => {
    if (Module && Module._cube_web_click) Module._cube_web_click(id);
  };

  // ------------------------------------------------------------------ start

  async function start() {
    loading.set(0, 'Loading…');
    const info = await (await fetch('files.json', { cache: 'no-cache' })).json();
    const big = info.files.filter((f) => f.path === 'app.wasm' || f.path === 'resources.bin' || f.path === 'app.js');
    const total = big.reduce((s, f) => s + f.size, 0) || 1;
    let got = 0;
    const step = (n) => {
      got += n;
      loading.set((got / total) * 0.95, `Loading… ${Math.round((Math.min(got, total) / total) * 100)}%`);
    };
    const [wasm, bundle, index, , adSettings] = await Promise.all([
      fetchWithProgress('app.wasm', step),
      fetchWithProgress('resources.bin', step),
      fetch('resources.json').then((r) => {
        if (!r.ok) throw new Error(`resources.json: HTTP ${r.status}`);
        return r.json();
      }),
      loadScript('app.js').then(() => step((info.files.find((f) => f.path === 'app.js') || { size: 0 }).size)),
      fetch('ads.json')
        .then((r) => (r.ok ? r.text() : ''))
        .catch(() => ''),
    ]);
    resources.bytes = bundle;
    resources.index = index;
    ads.configure(adSettings);
    loading.set(0.97, 'Starting…');
    if (typeof window.createCubeApp !== 'function') throw new Error('app.js did not define the app');
    Module = await window.createCubeApp({
      wasmBinary: wasm.buffer,
      canvas,
      print: (t) => console.log(t),
      printErr: (t) => console.warn(t),
      onAbort: (what) => loading.fail(`The app stopped: ${what}`),
    });
  }

  window.addEventListener('error', (ev) => logLine(`Error: ${ev.message}`));
  start().catch((e) => {
    console.error(e);
    loading.fail(navigator.onLine === false ? 'You are offline and the app is not stored yet.' : `Could not load the app (${e.message}).`);
  });

  if ('serviceWorker' in navigator && window.isSecureContext) {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`Offline use is not available: ${e.message}`));
    });
  }
})();
