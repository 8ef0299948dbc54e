// The shared canvas of every picture layer.
#pragma once

namespace picgen {

// Every layer of a picture covers this whole canvas, so layers stack exactly.
inline constexpr const char* kViewBox = "0 0 100 100";
inline constexpr double kCanvas = 100;

}  // namespace picgen
