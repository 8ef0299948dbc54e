// Links into the app (the app's Links): the fragment the page was opened
// with, or that the address changed to, handed to the app once and then
// taken out of the address (a reload does not open it again); and sharing
// a link to the app, through the system's share sheet where there is one,
// else the clipboard.
//
// A link opened while the app runs changes the address's fragment, which
// adds a history entry: once read, the page steps back off it
// (navigation.js), so that links never add entries and leaving the app
// stays one back from the menu however many came.
import { engine } from './engine.js';
import { leaveLinkEntry } from './navigation.js';
import { SHARE_OUTCOME } from './protocol.js';

let opened = '';

function decoded(hash) {
  try {
    return decodeURIComponent(hash);
  } catch (e) {
    return hash; // a damaged escape: the app says what is wrong with it
  }
}

function readAddress() {
  const hash = location.hash;
  if (!hash || hash.length < 2) return;
  opened = decoded(hash);
}

// The fragment changed while the page is open: a link arrived.
function linkArrived() {
  const hash = location.hash;
  if (!hash || hash.length < 2) return;
  opened = decoded(hash);
  leaveLinkEntry();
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
  window.addEventListener('hashchange', linkArrived);
}
