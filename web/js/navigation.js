// The phone's back button and leaving the app. Back on a screen other than
// the menu is answered by that screen as its own way back does (a dialog on
// top closes first; a screen may stay); at the menu it closes a dialog that
// is open, else it leaves the app. One history entry stands for "not at the
// menu, or a dialog open there", so leaving always takes one press. A link
// opened while the app runs (a change of the address's fragment) is no
// back: the links module reads it, and the page steps back off the entry
// the browser added for it.
import { engine } from './engine.js';
import { dismissInterstitial, interstitialShown } from './house_ads.js';
import { onOverlayToggled, overlayShown } from './presenter.js';

const MENU = 'MainMenu';
let firstScene = '';
let atHome = true;
let pushed = false;
// The page is stepping back off a link's entry: that popstate is no back,
// and the app's own entry waits until the step has landed (a traversal is
// asynchronous, and an entry pushed meanwhile would be stepped over).
let leavingLink = false;
let leavingTimer = 0;

// Keeps the history entry while back is the app's to answer.
function syncEntry() {
  if (leavingLink) return;
  const wanted = !atHome || overlayShown();
  if (wanted && !pushed) {
    history.pushState({ cubeScreen: true }, '');
    pushed = true;
  } else if (!wanted && pushed) {
    pushed = false;
    history.back(); // drops the entry; popstate then finds nothing to do
  }
}

// Called once a link's fragment is read: goes back to the entry before it,
// when the fragment came with an entry of its own (the app's entries carry
// a state, a fragment navigation's has none; a replaced address adds none).
export function leaveLinkEntry() {
  if (history.state !== null || leavingLink) return;
  leavingLink = true;
  history.back();
  // Should the step never land, the app's entry is not kept waiting.
  leavingTimer = setTimeout(landed, 3000);
}

function landed() {
  clearTimeout(leavingTimer);
  leavingLink = false;
  syncEntry();
}

export function sceneShown(name) {
  if (!firstScene) firstScene = name;
  atHome = name === MENU || name === firstScene;
  syncEntry();
}

// The app asked to quit: an installed app closes its window, a page shows
// its goodbye.
export function quit() {
  const standalone = window.matchMedia && window.matchMedia('(display-mode: standalone)').matches;
  if (standalone) window.close();
  document.getElementById('app').hidden = true;
  document.getElementById('ad-interstitial').hidden = true;
  document.getElementById('goodbye').hidden = false;
  engine.stop();
}

export function installNavigation() {
  // A reload on a screen starts at the menu again: step off that screen's
  // history entry so that back leaves from the menu at once.
  if (history.state && history.state.cubeScreen) history.back();
  // The entry the app starts on is marked as the app's, so that a link's
  // entry (which has no state) can be told from it.
  else if (history.state === null) history.replaceState({ cubeBase: true }, '');
  onOverlayToggled(syncEntry);
  window.addEventListener('popstate', () => {
    if (leavingLink) {
      landed();
      return;
    }
    // A fragment navigation (a link opened into the running app) arrives as
    // popstate too; its hashchange follows, where the link is read.
    if (location.hash.length > 1) return;
    // Back over a full-screen advert closes the advert and stays put.
    if (pushed && interstitialShown()) {
      history.pushState({ cubeScreen: true }, '');
      dismissInterstitial();
      return;
    }
    if (pushed) {
      // Back pressed on a screen or over the menu's dialog: the screen
      // answers it. Its entry comes back while back is still the app's;
      // arriving at the menu, or the dialog closing there, drops it again.
      pushed = false;
      engine.back();
      syncEntry();
    }
  });
}
