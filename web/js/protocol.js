// What the page and the engine say to each other in numbers: the codes come
// from the engine's own enums (engine_codes.js is generated at build time by
// web/tools/engine_codes.mjs); this module adds which browser key is which
// engine key.
import { AD_EVENT, CAMERA_STATUS, KEY, SHARE_OUTCOME, SHORT_ANSWER, TOUCH_PHASE, UI_FLAG } from './engine_codes.js';

export { AD_EVENT, CAMERA_STATUS, KEY, SHARE_OUTCOME, SHORT_ANSWER, TOUCH_PHASE, UI_FLAG };

// KeyboardEvent.key -> name of the engine's key. Letters are added below.
export const DOM_KEYS = Object.freeze({
  ArrowUp: 'UpArrow',
  ArrowDown: 'DownArrow',
  ArrowLeft: 'LeftArrow',
  ArrowRight: 'RightArrow',
  Escape: 'Escape',
  Enter: 'Return',
  ' ': 'Space',
  Backspace: 'Backspace',
});

// The engine's code of a browser key, or -1 when the engine has no such key.
export function engineKey(domKey) {
  let name = Object.prototype.hasOwnProperty.call(DOM_KEYS, domKey) ? DOM_KEYS[domKey] : null;
  if (name === null && /^[a-z]$/i.test(domKey)) name = domKey.toUpperCase();
  return name !== null && Object.prototype.hasOwnProperty.call(KEY, name) ? KEY[name] : -1;
}
