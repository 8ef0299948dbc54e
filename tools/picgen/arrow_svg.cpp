/*
 * Spaces points evenly along a polyline and draws an arrow along one as layered SVG paths.
 */
#include "arrow_svg.h"

#include <algorithm>
#include <cmath>

#include "svg.h"

namespace picgen {

std::vector<V2> Resample(const std::vector<V2>& line, double spacing) {
  double total = 0;
  for (size_t i = 1; i < line.size(); ++i) total += Length(line[i] - line[i - 1]);
  // The spacing is adjusted to fit a whole number of steps: length 10 at spacing 3 gives 3 steps
  // of 3.33.
  const int n = std::max(1, int(std::lround(total / spacing)));
  std::vector<V2> out = {line.front()};
  size_t seg = 1;
  double walked = 0;  // length up to line[seg - 1]
  for (int k = 1; k < n; ++k) {
    const double at = total * k / n;
    // Never steps past the last segment, even if rounding puts `at` slightly beyond the end.
    while (seg + 1 < line.size() && walked + Length(line[seg] - line[seg - 1]) < at) {
      walked += Length(line[seg] - line[seg - 1]);
      ++seg;
    }
    const double len = Length(line[seg] - line[seg - 1]);
    out.push_back(line[seg - 1] +
                  (line[seg] - line[seg - 1]) * (len > 0 ? (at - walked) / len : 0));
  }
  out.push_back(line.back());
  return out;
}

std::string ArrowSvg(const std::vector<V2>& shaft) {
  const double width = 3.4, halo = 1.3, headLength = 7.5, headHalf = 5.2;
  // Walk back from the tip until the head's length is used up.
  const V2 tip = shaft.back();
  size_t i = shaft.size() - 1;
  while (i > 0 && Length(shaft[i - 1] - tip) < headLength) --i;
  const V2 base = i > 0 ? shaft[i - 1] : shaft.front();
  // The tip must differ from base, or this divides by zero.
  const V2 dir = (tip - base) * (1.0 / Length(tip - base));
  const V2 side{-dir.y, dir.x};
  const V2 headBase = tip - dir * headLength;
  PathData line;
  line.MoveTo(shaft.front());
  // Stops before base, so no shaft point lies within the head's length of the tip.
  for (size_t k = 1; k + 1 < i; ++k) line.LineTo(shaft[k]);
  // Runs 0.8 into the head so that no gap shows at the joint.
  line.LineTo(headBase + dir * 0.8);
  PathData head;
  head.Polygon({tip, headBase + side * headHalf, headBase - side * headHalf});
  const std::string w = FormatTenths(std::lround(width * 10));
  // The halo adds 1.3 on both sides: 3.4 + 2.6 = 6.0. Both dark paths come before both light ones,
  // so the head's halo can't cover the white shaft.
  const std::string hw = FormatTenths(std::lround((width + 2 * halo) * 10));
  const std::string h2 = FormatTenths(std::lround(2 * halo * 10));
  return "<g stroke-linecap=\"round\" stroke-linejoin=\"round\" stroke=\"#14151a\">"
         "<path d=\"" +
         line.str() + "\" fill=\"none\" stroke-width=\"" + hw + "\"/>" + "<path d=\"" + head.str() +
         "\" stroke-width=\"" + h2 + "\"/>" + "<path d=\"" + line.str() +
         "\" fill=\"none\" stroke=\"#fff\" stroke-width=\"" + w + "\"/>" + "<path d=\"" +
         head.str() + "\" fill=\"#fff\" stroke=\"none\"/></g>";
}

}  // namespace picgen
