// window.CubeHost: what the C++ side of the browser backend calls
// (src/platform/web/js_host.cpp, renderer.cpp and the entry point).
import { audio } from './audio.js';
import { recordDrawnFrame, recordFrame, recordKey, recordScene } from './automation.js';
import { camera } from './camera.js';
import { downloads } from './downloads.js';
import { antialias, hideCanvas, measureBeforeFrame, measureCanvas } from './canvas3d.js';
import { houseAds } from './house_ads.js';
import { links } from './links.js';
import { loadingScreen } from './loader.js';
import { logLine } from './log.js';
import { quit, sceneShown } from './navigation.js';
import { photos } from './photos.js';
import { setPlatformTexts } from './platform_texts.js';
import { prefs } from './prefs.js';
import { showNo3D, ui } from './presenter.js';
import { resources } from './resources.js';
import { shortSolver } from './short_solver.js';
import { xml } from './xml.js';

let texturesLoaded = 0;

export function installHost() {
  window.CubeHost = Object.freeze({
    log: logLine,
    resources,
    prefs,
    xml,
    audio,
    ui,
    ads: houseAds,
    shortSolver,
    canvas3d: Object.freeze({ measureBeforeFrame, measure: measureCanvas, hide: hideCanvas, antialias, drawn: recordDrawnFrame, unavailable: showNo3D }),
    camera,
    photos,
    links,
    downloads,
    quit,
    // Pictures of the 3D view that have decoded into their textures.
    textures: Object.freeze({
      loaded: () => {
        texturesLoaded++;
      },
      count: () => texturesLoaded,
    }),
    platformTexts: setPlatformTexts,
    frameDone: recordFrame,
    keyDelivered: recordKey,
    sceneLoaded(name, placeholder) {
      recordScene(name);
      document.title = 'Cube Tutor';
      sceneShown(name);
      requestAnimationFrame(() => loadingScreen.done());
      ui.root.dataset.scene = name;
      if (placeholder) ui.root.dataset.scenePlaceholder = '';
    },
  });
}
