// The arrow of a move picture as SVG.
#pragma once

#include <string>
#include <vector>

#include "geometry.h"

namespace picgen {

// The polyline with its points `spacing` apart along its length (ends kept).
std::vector<V2> Resample(const std::vector<V2>& line, double spacing);

// The arrow along `shaft` (canvas units, tail to head): a dark halo under a
// light shaft with a pointed head.
std::string ArrowSvg(const std::vector<V2>& shaft);

}  // namespace picgen
