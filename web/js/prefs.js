// Stored preferences in localStorage under "cubetutor.<key>", each value
// encoded by the app as "s:text" or "i:number". The app keeps its values in
// memory and writes each change through: when the browser refuses to store
// (storage turned off, or full), the app goes on with what it has, and the
// page says once, in the user's language, that progress cannot be saved.
//
// Reading trusts no stored value: one that cannot be handed to the app (a
// NUL byte in it, or longer than the app takes) is left out on its own,
// with a log line; every other value is read.
import { MAX_TEXT_BYTES, engine } from './engine.js';
import { logLine } from './log.js';
import { onPlatformTexts, platformText } from './platform_texts.js';

const PREFIX = 'cubetutor.';
const encoder = new TextEncoder();
let noticeShown = false;

// The notice that storage fails, once a visit; it leaves by itself or with
// a tap.
function noticeText() {
  return platformText(
    'StorageUnavailable',
    'Your progress cannot be saved on this device (its storage is full or turned off). What you do now stays until you close the page.',
  );
}

function showStorageNotice() {
  if (noticeShown) return;
  noticeShown = true;
  const el = document.getElementById('notice');
  if (!el) return;
  el.textContent = noticeText();
  // The first refusal may come before the app has said its language.
  onPlatformTexts(() => {
    el.textContent = noticeText();
  });
  el.hidden = false;
  const hide = () => {
    el.hidden = true;
  };
  el.onclick = hide;
  setTimeout(hide, 8000);
}

function usable(key, value) {
  if (key.includes('\0') || value.includes('\0')) return 'a NUL byte';
  // Length-prefixed on the way in, the pair counts in full.
  if (encoder.encode(key).length + encoder.encode(value).length > MAX_TEXT_BYTES) return 'too long';
  return '';
}

// Another tab or window of the app changed a stored value: the app takes
// the new value (the capture screen then asks before it writes over it).
export function installPrefsWatch() {
  window.addEventListener('storage', (ev) => {
    if (ev.storageArea !== localStorage || !ev.key || !ev.key.startsWith(PREFIX)) return;
    const key = ev.key.slice(PREFIX.length);
    const value = ev.newValue;
    if (value !== null && usable(key, value)) return; // as at start: left out
    engine.prefChangedElsewhere(key, value);
  });
}

export const prefs = Object.freeze({
  // Every usable stored [key, value], read once at start.
  load() {
    const out = [];
    try {
      for (let i = 0; i < localStorage.length; i++) {
        const k = localStorage.key(i);
        if (!k || !k.startsWith(PREFIX)) continue;
        const key = k.slice(PREFIX.length);
        const value = localStorage.getItem(k) ?? '';
        const why = usable(key, value);
        if (why) logLine(`Stored preference ignored (${why}): ${key.replace(/\0/g, '\\0').slice(0, 60)}`);
        else out.push([key, value]);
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
      showStorageNotice();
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
