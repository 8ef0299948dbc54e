// Registers the builder of every scene of the app with the engine's scene
// registry (engine::RegisterScene). Each screen's builder adds itself here.
#pragma once

void RegisterAllScenes();
