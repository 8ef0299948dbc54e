// Links into the app (the app's Links): the fragment the page was opened
// with, or that the address changed to, handed to the app once and then
// taken out of the address (a reload does not open it again); and sharing
// a link to the app, through the system's share sheet where there is one,
// else the clipboard.
import { engine } from './engine.js';
import { SHARE_OUTCOME } from './protocol.js';

let opened = '';

function readAddress() {
  const hash = location.hash;
  if (!hash || hash.length < 2) return;
  try {
    opened = decodeURIComponent(hash);
  } catch (e) {
    opened = hash; // a damaged escape: the app says what is wrong with it
  }
}

async function copy(address) {
  if (!navigator.clipboard || !navigator.clipboard.writeText) return false;
  try {
    await navigator.clipboard.writeText(address);
    return true;
  } catch (e) {
    return false;
  }
}

export const links = Object.freeze({
  takeOpened() {
    const fragment = opened;
    opened = '';
    if (fragment) history.replaceState(history.state, '', location.pathname + location.search);
    return fragment;
  },
  async share(fragment, title) {
    const address = location.origin + location.pathname + location.search + fragment;
    if (navigator.share) {
      try {
        await navigator.share({ title, url: address });
        engine.shareResult(SHARE_OUTCOME.kShared, address);
        return;
      } catch (e) {
        if (e && e.name === 'AbortError') {
          engine.shareResult(SHARE_OUTCOME.kCanceled, address);
          return;
        }
      }
    }
    engine.shareResult((await copy(address)) ? SHARE_OUTCOME.kCopied : SHARE_OUTCOME.kFailed, address);
  },
});

export function installLinks() {
  readAddress();
  window.addEventListener('hashchange', readAddress);
}
