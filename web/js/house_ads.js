// The house-ads network behind the app's AdsSdk in the browser (WebAds in
// src/platform/web): adverts for the app's own screens, drawn by the page,
// with no network traffic. This module is the whole network: what a unit
// shows, when it has loaded, that an interstitial shows once, and the
// banner's strip. Its inventory and load time are the resource "house_ads"
// (assets/house_ads.json); whether adverts are shown at all and the unit
// identifiers are the app's settings (assets/ads.json, read by AdManager),
// so a unit is only ever made when adverts are on.
import { engine } from './engine.js';
import { logLine } from './log.js';
import { onPlatformTexts, platformText } from './platform_texts.js';
import { AD_EVENT } from './protocol.js';

const $ = (id) => document.getElementById(id);
const MAX_DELAY_MS = 60000;

let loadDelayMs = 0;
let campaigns = [];
let turn = 0;
const filled = new Map(); // advert element -> what it shows, to fill again in another language
const units = new Map(); // handle -> { kind, state: new|loading|loaded|shown|closed|failed, campaign }

// Reads the inventory: { "loadDelayMs": n, "campaigns": [{ title, text,
// action?, scene?, titleKey?, textKey?, actionKey? }] }. The keys name the
// app's platform texts that say the same in the user's language (the
// English texts stand in until they come). Campaigns without a title or
// text are left out.
export function configureHouseAds(text) {
  loadDelayMs = 0;
  campaigns = [];
  if (!text) {
    logLine('House adverts: no inventory');
    return;
  }
  try {
    const c = JSON.parse(text);
    if (Number.isFinite(c.loadDelayMs) && c.loadDelayMs >= 0) loadDelayMs = Math.min(c.loadDelayMs, MAX_DELAY_MS);
    if (Array.isArray(c.campaigns)) {
      campaigns = c.campaigns.filter(
        (x) => x && typeof x.title === 'string' && typeof x.text === 'string' && (x.scene === undefined || typeof x.scene === 'string'),
      );
    }
  } catch (e) {
    logLine(`House adverts: inventory ignored: ${e.message}`);
  }
}

function post(handle, code, message) {
  engine.adEvent(handle, code, message);
}

function reserveBanner(on) {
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
}

function fill(root, campaign, handle) {
  root.querySelector('.ad-tag').textContent = platformText('AdLabel', 'Ad');
  root.querySelector('.ad-title, .ad-banner-text strong').textContent = platformText(campaign.titleKey, campaign.title);
  root.querySelector('.ad-text, .ad-banner-text span').textContent = platformText(campaign.textKey, campaign.text);
  const close = root.querySelector('.ad-close');
  if (close) close.setAttribute('aria-label', platformText('AdClose', 'Close advert'));
  const cta = root.querySelector('.ad-cta');
  cta.textContent = platformText(campaign.actionKey, campaign.action || 'Open');
  filled.set(root, { campaign, handle });
  cta.onclick = () => {
    const unit = units.get(handle);
    if (unit && unit.kind === 'interstitial') closeInterstitial(handle);
    if (campaign.scene) engine.openScene(campaign.scene);
  };
}

function showBanner(handle, unit) {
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
  fill(root, unit.campaign, handle);
  reserveBanner(true);
}

function closeInterstitial(handle) {
  const unit = units.get(handle);
  const root = $('ad-interstitial');
  if (root.hidden) return;
  root.hidden = true;
  if (unit) unit.state = 'closed';
  post(handle, AD_EVENT.Closed);
}

// The SDK's calls, from WebAds.
export const houseAds = Object.freeze({
  create(handle, kind) {
    units.set(handle, { kind, state: 'new', campaign: null });
    // The banner's strip is kept from the start, so that the screen does
    // not jump under the user's finger when the advert arrives.
    if (kind === 'banner') reserveBanner(true);
  },
  load(handle) {
    const unit = units.get(handle);
    if (!unit || unit.state === 'loading') return;
    if (campaigns.length === 0) {
      unit.state = 'failed';
      if (unit.kind === 'banner') reserveBanner(false);
      setTimeout(() => post(handle, AD_EVENT.Failed, 'No house adverts to show'), 0);
      return;
    }
    unit.state = 'loading';
    setTimeout(() => {
      unit.campaign = campaigns[turn++ % campaigns.length];
      unit.state = 'loaded';
      if (unit.kind === 'banner') showBanner(handle, unit);
      post(handle, AD_EVENT.Loaded);
    }, loadDelayMs);
  },
  // True while the unit has an advert to show: loaded, and for an
  // interstitial not shown yet (each is good for one showing).
  loaded(handle) {
    const unit = units.get(handle);
    return !!unit && unit.state === 'loaded';
  },
  show(handle) {
    const unit = units.get(handle);
    if (!unit || unit.kind !== 'interstitial' || unit.state !== 'loaded') return;
    unit.state = 'shown';
    const root = $('ad-interstitial');
    fill(root, unit.campaign, handle);
    root.hidden = false;
    const close = $('ad-interstitial-close');
    close.onclick = () => closeInterstitial(handle);
    // Once the app's frame is done: focusing lays the page out, which the
    // frame's own changes would make stale at once.
    queueMicrotask(() => close.focus());
    post(handle, AD_EVENT.Opening);
  },
});

export function interstitialShown() {
  return !$('ad-interstitial').hidden;
}

// Closes the full-screen advert as its close button does.
export function dismissInterstitial() {
  $('ad-interstitial-close').click();
}

export function installHouseAds() {
  // The language changed: the adverts on show say it again in the new one.
  onPlatformTexts(() => {
    for (const [root, { campaign, handle }] of filled) if (root.isConnected) fill(root, campaign, handle);
  });
  // Escape closes the full-screen advert before anything else sees the key.
  window.addEventListener(
    'keydown',
    (ev) => {
      if (ev.key === 'Escape' && interstitialShown()) {
        ev.stopImmediatePropagation();
        dismissInterstitial();
      }
    },
    true,
  );
}
