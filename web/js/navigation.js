// The phone's back button and leaving the app. Back on a screen other than
// the menu is answered by that screen as its own way back does (a dialog on
// top closes first; a screen may stay); at the menu it leaves the app. One
// history entry stands for "not at the menu", so leaving always takes one
// press.
import { engine } from './engine.js';
import { dismissInterstitial, interstitialShown } from './house_ads.js';

const MENU = 'MainMenu';
let firstScene = '';
let pushed = false;

export function sceneShown(name) {
  if (!firstScene) firstScene = name;
  const atHome = name === MENU || name === firstScene;
  if (!atHome && !pushed) {
    history.pushState({ cubeScreen: true }, '');
    pushed = true;
  } else if (atHome && pushed) {
    pushed = false;
    history.back(); // drops the entry; popstate then sees the menu
  }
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
  window.addEventListener('popstate', () => {
    // Back over a full-screen advert closes the advert and stays put.
    if (pushed && interstitialShown()) {
      history.pushState({ cubeScreen: true }, '');
      dismissInterstitial();
      return;
    }
    if (pushed) {
      // Back pressed on a screen: the screen answers it. Its entry comes back
      // at once; arriving at the menu drops it again.
      engine.back();
      history.pushState({ cubeScreen: true }, '');
    }
  });
}
