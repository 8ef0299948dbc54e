// The page's entry: installs the host the C++ side calls, the input, the
// navigation, the house adverts and the automation surface, then loads and
// starts the app. web/tools/page_bundle.mjs bundles it with its imports.
import { installAudio, prepareAudio } from './audio.js';
import { installAutomation } from './automation.js';
import { installCamera } from './camera.js';
import { installHost } from './host.js';
import { configureHouseAds, installHouseAds } from './house_ads.js';
import { installInput } from './input.js';
import { installLinks } from './links.js';
import { loadApp, loadingScreen, onInteractive } from './loader.js';
import { logLine } from './log.js';
import { installNavigation } from './navigation.js';
import { installPrefsWatch } from './prefs.js';
import { resources } from './resources.js';

installHost();
installAudio();
installInput();
installNavigation();
installHouseAds();
installCamera();
installLinks();
installPrefsWatch();
installAutomation();

window.addEventListener('error', (ev) => logLine(`Error: ${ev.message}`));
loadApp({
  print: (t) => console.log(t),
  printErr: (t) => console.warn(t),
  beforeStart: () => configureHouseAds(resources.text('house_ads')),
}).catch((e) => {
  console.error(e);
  loadingScreen.fail(navigator.onLine === false ? 'You are offline and the app is not stored yet.' : `Could not load the app (${e.message}).`);
});

// Sound is made ready once the menu is up, before the first tap.
onInteractive(prepareAudio);

// The offline copy is made once the menu is up, from what the page has
// already downloaded (sw.js): it takes nothing from the start.
if ('serviceWorker' in navigator && window.isSecureContext) {
  onInteractive(() => {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn(`Offline use is not available: ${e.message}`));
  });
}
