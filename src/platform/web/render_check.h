// A built-in 3D scene of the browser backend: a turning, solved cube of 54
// stickers on a dark body. The page opens it instead of the first scene when
// its address carries "?render-check"; the renderer's look and the frame-time
// benchmark use it. "?render-check=still" keeps the cube still,
// "?render-check=pulse" keeps it still with the front centre pulsing (only
// a colour changes).
#pragma once

#include "platform/engine.h"

namespace engine::web {

inline constexpr const char* kRenderCheckScene = "WebRenderCheck";

void BuildRenderCheck(World& world);

}  // namespace engine::web
