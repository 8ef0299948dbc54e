// Stored preferences in localStorage under "cubetutor.<key>", each value
// encoded by the app as "s:text" or "i:number". A storage that refuses is
// logged; the app carries on with its values in memory.
import { logLine } from './log.js';

const PREFIX = 'cubetutor.';

export const prefs = Object.freeze({
  // Every stored [key, value], read once at start.
  load() {
    const out = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        if (k && k.startsWith(PREFIX)) out.push([k.slice(PREFIX.length), localStorage.getItem(k) ?? '']);
      }
    } catch (e) {
      logLine(`Preferences could not be read: ${e.message}`);
    }
    return out;
  },
  set(key, encoded) {
    try {
      localStorage.setItem(PREFIX + key, encoded);
    } catch (e) {
      logLine(`Preference "${key}" could not be stored: ${e.message}`);
    }
  },
  remove(key) {
    try {
      localStorage.removeItem(PREFIX + key);
    } catch (e) {
      logLine(`Preference "${key}" could not be removed: ${e.message}`);
    }
  },
});
