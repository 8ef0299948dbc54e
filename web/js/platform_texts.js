// The texts the page shows itself (advert labels, the house adverts, the
// notice that storage fails), in the user's language: the app hands them
// over from its language pack (App::SetPlatformTexts) whenever the language
// is set, as { key: text }. Until then, and for a key it did not give, the
// English text in the page's own code is shown.
import { logLine } from './log.js';

let texts = {};
const listeners = [];

// The text for `key`, else `fallback`.
export function platformText(key, fallback) {
  return Object.prototype.hasOwnProperty.call(texts, key) && typeof texts[key] === 'string' ? texts[key] : fallback;
}

// Runs fn after every change of the texts.
export function onPlatformTexts(fn) {
  listeners.push(fn);
}

export function setPlatformTexts(json) {
  try {
    const t = JSON.parse(json);
    if (!t || typeof t !== 'object' || Array.isArray(t)) throw new Error('not an object');
    texts = t;
  } catch (e) {
    logLine(`Platform texts ignored: ${e.message}`);
    return;
  }
  for (const fn of listeners) fn();
}
