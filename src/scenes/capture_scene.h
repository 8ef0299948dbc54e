// The colour capture scene "GetCubeV2": the 3D cube with its 54 stickers,
// the camera, the colour buttons, done/clear/back, the message box and the
// six tutorial pages, all wired to a CaptureCube3 and its solver.
#pragma once

#include "platform/engine.h"

void BuildCaptureScene(engine::World& world);
