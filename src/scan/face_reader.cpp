#include "scan/face_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace scan {

namespace {

// Sample grid of a cell's box, per side at most.
constexpr int kMaxSamplesPerSide = 48;
// The box read in each cell: this fraction of the cell's width and height,
// placed where the cell looks most uniform within kMaxShift of the centre
// (the face is rarely exactly in the guide: tilted, turned, off centre).
constexpr float kBoxFraction = 0.34f;
constexpr float kShiftStep = 0.1f;
constexpr int kShiftSteps = 2;  // -2..2 steps each way
// Uniformity samples per cell side when searching for the box.
constexpr int kSearchSamplesPerCell = 32;
// Kept band around the box's median brightness.
constexpr float kShadowRatio = 0.7f;
constexpr float kHighlightRatio = 1.25f;
// Cost of a box all washed out to white, in units of brightness variance:
// more than a box half on the plastic between stickers, less than a box
// that glare has washed out.
constexpr double kClippedCost = 20000;
// A channel at or above this value is clipped.
constexpr int kClipped = 253;
// Fewer kept pixels than this share of the samples: the cell is not usable.
constexpr float kMinKept = 0.15f;

// Brightness of an encoded pixel, 0..255 (Rec. 709 weights).
inline int Luma(const uint8_t* p) {
  return (54 * p[0] + 183 * p[1] + 19 * p[2]) >> 8;
}

bool FrameUsable(const FrameView& frame) {
  return frame.rgba != nullptr && frame.width > 0 && frame.height > 0 &&
         frame.stride >= 4 * frame.width;
}

// Value below which `fraction` of the histogram's `total` counts lie.
int Percentile(const std::array<int, 256>& histogram, int total, float fraction) {
  const int target = std::max(1, static_cast<int>(std::ceil(fraction * total)));
  int seen = 0;
  for (int v = 0; v < 256; ++v) {
    seen += histogram[v];
    if (seen >= target) return v;
  }
  return 255;
}

// Sums of brightness, warmth and their squares over a coarse grid of the region around
// the cells, to find the most uniform box of each cell quickly.
class UniformityMap {
 public:
  UniformityMap(const FrameView& frame, const CellRects& cells) {
    int x0 = frame.width, y0 = frame.height, x1 = 0, y1 = 0, side = 0;
    for (const Rect& c : cells) {
      if (c.width <= 0 || c.height <= 0) continue;
      const int margin = std::max(c.width, c.height) / 3 + 1;
      x0 = std::min(x0, c.x - margin);
      y0 = std::min(y0, c.y - margin);
      x1 = std::max(x1, c.x + c.width + margin);
      y1 = std::max(y1, c.y + c.height + margin);
      side = std::max(side, std::min(c.width, c.height));
    }
    x0_ = std::max(0, x0);
    y0_ = std::max(0, y0);
    x1 = std::min(frame.width, x1);
    y1 = std::min(frame.height, y1);
    if (x1 <= x0_ || y1 <= y0_ || side <= 0) return;
    step_ = std::max(1, side / kSearchSamplesPerCell);
    nx_ = (x1 - x0_) / step_;
    ny_ = (y1 - y0_) / step_;
    if (nx_ <= 0 || ny_ <= 0) return;
    sum_.assign(static_cast<size_t>(nx_ + 1) * (ny_ + 1), 0);
    sum2_.assign(sum_.size(), 0);
    chroma_.assign(sum_.size(), 0);
    chroma2_.assign(sum_.size(), 0);
    clipped_.assign(sum_.size(), 0);
    for (int j = 0; j < ny_; ++j) {
      const uint8_t* row = frame.rgba + static_cast<size_t>(y0_ + j * step_) * frame.stride;
      int64_t rowSum = 0, rowSum2 = 0, rowChroma = 0, rowChroma2 = 0;
      int32_t rowClipped = 0;
      for (int i = 0; i < nx_; ++i) {
        const uint8_t* p = row + 4 * (x0_ + i * step_);
        const int l = Luma(p);
        rowSum += l;
        rowSum2 += l * l;
        const int warmth = p[0] - p[2];  // tells yellow from white, red from pink
        rowChroma += warmth;
        rowChroma2 += warmth * warmth;
        rowClipped += std::min({p[0], p[1], p[2]}) >= kClipped ? 1 : 0;  // washed to white
        sum_[At(i + 1, j + 1)] = sum_[At(i + 1, j)] + rowSum;
        sum2_[At(i + 1, j + 1)] = sum2_[At(i + 1, j)] + rowSum2;
        chroma_[At(i + 1, j + 1)] = chroma_[At(i + 1, j)] + rowChroma;
        chroma2_[At(i + 1, j + 1)] = chroma2_[At(i + 1, j)] + rowChroma2;
        clipped_[At(i + 1, j + 1)] = clipped_[At(i + 1, j)] + rowClipped;
      }
    }
  }

  // Variance of brightness plus that of warmth (red minus blue) over the
  // pixel box, and its share of clipped
  // pixels; a large variance when the box leaves the mapped region.
  double Variance(float bx0, float by0, float bx1, float by1, double& clippedShare) const {
    clippedShare = 0;
    if (nx_ <= 0) return 0;
    const int i0 = std::clamp(static_cast<int>(std::lround((bx0 - x0_) / step_)), 0, nx_);
    const int i1 = std::clamp(static_cast<int>(std::lround((bx1 - x0_) / step_)), 0, nx_);
    const int j0 = std::clamp(static_cast<int>(std::lround((by0 - y0_) / step_)), 0, ny_);
    const int j1 = std::clamp(static_cast<int>(std::lround((by1 - y0_) / step_)), 0, ny_);
    const int n = (i1 - i0) * (j1 - j0);
    if (n <= 0) return 1e12;
    auto box = [&](const std::vector<int64_t>& t) {
      return static_cast<double>(t[At(i1, j1)] - t[At(i0, j1)] - t[At(i1, j0)] + t[At(i0, j0)]);
    };
    const double s = box(sum_), s2 = box(sum2_), c = box(chroma_), c2 = box(chroma2_);
    clippedShare = static_cast<double>(clipped_[At(i1, j1)] - clipped_[At(i0, j1)] -
                                       clipped_[At(i1, j0)] + clipped_[At(i0, j0)]) /
                   n;
    return s2 / n - (s / n) * (s / n) + c2 / n - (c / n) * (c / n);
  }

 private:
  size_t At(int i, int j) const { return static_cast<size_t>(j) * (nx_ + 1) + i; }
  int x0_ = 0, y0_ = 0, step_ = 1, nx_ = 0, ny_ = 0;
  std::vector<int64_t> sum_, sum2_, chroma_, chroma2_;
  std::vector<int32_t> clipped_;
};

CellColour ReadCell(const FrameView& frame, const Rect& cell, const UniformityMap& map) {
  CellColour out;
  if (cell.width <= 0 || cell.height <= 0) return out;
  // The most uniform box near the cell's centre; shifts cost a little so
  // that a flat cell keeps its box in the middle, and clipped pixels cost
  // much (a clipped glare spot is uniform too).
  const float bw = cell.width * kBoxFraction, bh = cell.height * kBoxFraction;
  float bestX = cell.x + (cell.width - bw) / 2, bestY = cell.y + (cell.height - bh) / 2;
  double best = -1;
  for (int oy = -kShiftSteps; oy <= kShiftSteps; ++oy)
    for (int ox = -kShiftSteps; ox <= kShiftSteps; ++ox) {
      const float bx = cell.x + (cell.width - bw) / 2 + ox * kShiftStep * cell.width;
      const float by = cell.y + (cell.height - bh) / 2 + oy * kShiftStep * cell.height;
      double clippedShare = 0;
      const double variance = map.Variance(bx, by, bx + bw, by + bh, clippedShare);
      const double score =
          (variance + 1.0) * (1.0 + 0.25 * (ox * ox + oy * oy)) + kClippedCost * clippedShare;
      if (best < 0 || score < best) {
        best = score;
        bestX = bx;
        bestY = by;
      }
    }
  const int x0 = std::max(0, static_cast<int>(std::floor(bestX)));
  const int y0 = std::max(0, static_cast<int>(std::floor(bestY)));
  const int x1 = std::min(frame.width, static_cast<int>(std::ceil(bestX + bw)));
  const int y1 = std::min(frame.height, static_cast<int>(std::ceil(bestY + bh)));
  if (x1 <= x0 || y1 <= y0) return out;
  const int nx = std::min(kMaxSamplesPerSide, x1 - x0), ny = std::min(kMaxSamplesPerSide, y1 - y0);

  // The sampled pixels, in a fixed buffer: at most 48 x 48.
  std::array<const uint8_t*, kMaxSamplesPerSide * kMaxSamplesPerSide> samples;
  int count = 0, clipped = 0;
  for (int j = 0; j < ny; ++j) {
    const int y = y0 + static_cast<int>((j + 0.5f) * (y1 - y0) / ny);
    const uint8_t* row = frame.rgba + static_cast<size_t>(y) * frame.stride;
    for (int i = 0; i < nx; ++i) {
      const uint8_t* p = row + 4 * (x0 + static_cast<int>((i + 0.5f) * (x1 - x0) / nx));
      samples[count++] = p;
      if (std::max({p[0], p[1], p[2]}) >= kClipped) ++clipped;
    }
  }
  // Clipped pixels are glare, unless they make most of the box (an
  // overexposed white sticker is clipped all over).
  const bool dropClipped = clipped * 2 < count;
  std::array<int, 256> lumaHistogram{};
  int considered = 0;
  for (int s = 0; s < count; ++s) {
    const uint8_t* p = samples[s];
    if (dropClipped && std::max({p[0], p[1], p[2]}) >= kClipped) continue;
    ++lumaHistogram[Luma(p)];
    ++considered;
  }
  const int anchor = std::max(1, Percentile(lumaHistogram, considered, 0.5f));
  const int low = static_cast<int>(anchor * kShadowRatio);
  const int high = std::max(anchor + 2, static_cast<int>(std::ceil(anchor * kHighlightRatio)));

  std::array<std::array<int, 256>, 3> channel{};
  std::array<int, 256> keptLuma{};
  int kept = 0, highlights = 0;
  for (int s = 0; s < count; ++s) {
    const uint8_t* p = samples[s];
    const int l = Luma(p);
    if (l > high || (dropClipped && std::max({p[0], p[1], p[2]}) >= kClipped)) {
      ++highlights;
      continue;
    }
    if (l < low) continue;
    ++channel[0][p[0]];
    ++channel[1][p[1]];
    ++channel[2][p[2]];
    ++keptLuma[l];
    ++kept;
  }
  out.kept = static_cast<float>(kept) / count;
  out.highlight = static_cast<float>(highlights) / count;
  out.clipped = static_cast<float>(clipped) / count;
  if (kept == 0) return out;
  for (int c = 0; c < 3; ++c) {
    out.srgb[c] = static_cast<uint8_t>(Percentile(channel[c], kept, 0.5f));
    out.linear[c] = SrgbToLinear(out.srgb[c]);
  }
  out.lab = LinearToLab(out.linear);
  const int median = std::max(1, Percentile(keptLuma, kept, 0.5f));
  out.spread =
      static_cast<float>(Percentile(keptLuma, kept, 0.75f) - Percentile(keptLuma, kept, 0.25f)) /
      median;
  out.usable = out.kept >= kMinKept;
  return out;
}

// The gap between two neighbouring stickers, looked for across the line
// between cells a and b (b right of or below a): the brightness profile
// from a's middle to b's middle, averaged over the middle half of the
// cells' shared side, must show a thin dip (dark plastic, or the groove
// between two pieces) or a thin peak (light plastic) near the line: lower
// (higher) by kLineContrast than the profile on both sides of it within
// kLineReach of a cell, and no wider than kMaxLineWidth of a cell at half
// its depth. A colour edge, a smooth gradient or a flat wall is no gap.
constexpr int kProfileSamples = 48;
// A patch of a sticker this close to the colour read (CIEDE2000, lightness
// counting half) is the same colour; darker than kShadowLight of it with
// the same colour, in shadow.
constexpr float kPatchLightness = 2.0f;
constexpr float kSameColour = 7.0f;
constexpr float kShadowLight = 0.75f;
constexpr float kGlareEvenness = 0.4f;  // how far a channel's rise may be off the mean rise
constexpr float kClippedPatch = 0.97f;  // a patch this bright in a channel is clipped
constexpr int kAcrossSamples = 16;
constexpr float kLineWindow = 0.3f;  // the gap lies within this share of a cell of the line
constexpr float kLineReach = 0.25f;
constexpr float kLineContrast = 0.08f;
constexpr float kMinLineDepth = 6.0f;  // in 8-bit levels
constexpr float kNoiseMargin = 5.0f;   // times the profile's noise
constexpr float kMaxLineWidth = 0.35f;
// A gap this far (in cells) from the others of its line is not one.
constexpr float kGapStray = 0.12f;

// Where the gap lies (a pixel column for a vertical line, a row for a
// horizontal one), or NaN when none is seen.
float GapBetween(const FrameView& frame, const Rect& a, const Rect& b) {
  constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
  const bool across = b.x > a.x;  // b to the right: a vertical line
  const float from = across ? a.x + a.width / 2.0f : a.y + a.height / 2.0f;
  const float to = across ? b.x + b.width / 2.0f : b.y + b.height / 2.0f;
  const float line = across ? static_cast<float>(b.x) : static_cast<float>(b.y);
  const float side0 = across ? a.y + a.height * 0.25f : a.x + a.width * 0.25f;
  const float side1 = across ? a.y + a.height * 0.75f : a.x + a.width * 0.75f;
  const float cell = across ? static_cast<float>(a.width) : static_cast<float>(a.height);
  if (to - from < 4 || side1 - side0 < 1) return kNone;
  std::array<float, kProfileSamples> profile{};
  for (int k = 0; k < kProfileSamples; ++k) {
    const float t = from + (to - from) * (k + 0.5f) / kProfileSamples;
    int sum = 0, n = 0;
    for (int j = 0; j < kAcrossSamples; ++j) {
      const float w = side0 + (side1 - side0) * (j + 0.5f) / kAcrossSamples;
      const int x = static_cast<int>(across ? t : w), y = static_cast<int>(across ? w : t);
      if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
      sum += Luma(frame.rgba + static_cast<size_t>(y) * frame.stride + 4 * x);
      ++n;
    }
    if (n == 0) return kNone;
    profile[k] = static_cast<float>(sum) / n;
  }
  // The profile's own noise: the typical step from one sample to the next.
  std::array<float, kProfileSamples - 1> steps{};
  for (int k = 0; k + 1 < kProfileSamples; ++k) steps[k] = std::abs(profile[k + 1] - profile[k]);
  std::nth_element(steps.begin(), steps.begin() + steps.size() / 2, steps.end());
  const float noise = kNoiseMargin * steps[steps.size() / 2];

  const float perSample = (to - from) / kProfileSamples;
  const int reach = std::max(2, static_cast<int>(kLineReach * cell / perSample));
  // Width at half depth of the dip (sign 1) or peak (sign -1) at `at`.
  auto width = [&](int at, float level, float sign) {
    int first = at, last = at;
    while (first > 0 && sign * (level - profile[first - 1]) > 0) --first;
    while (last + 1 < kProfileSamples && sign * (level - profile[last + 1]) > 0) ++last;
    return (last - first + 1) * perSample / cell;
  };
  // The clearest dip and the clearest peak (depth against the least
  // depth). A dip is the gap itself (dark plastic, or the groove between
  // two pieces of light plastic, which lies between two light peaks): it
  // is taken when there is one.
  std::array<float, 2> at = {kNone, kNone}, best = {0, 0};
  for (int m = 0; m < kProfileSamples; ++m) {
    const float t = from + (m + 0.5f) * perSample;
    if (std::abs(t - line) > kLineWindow * cell) continue;
    const int l0 = std::max(0, m - reach), r1 = std::min(kProfileSamples - 1, m + reach);
    if (l0 == m || r1 == m) continue;
    for (int kind = 0; kind < 2; ++kind) {
      const float sign = kind == 0 ? 1.0f : -1.0f;
      // The side's extreme in the other direction: its brightest for a dip.
      float left = sign * profile[l0], right = sign * profile[m];
      for (int k = l0; k <= m; ++k) left = std::max(left, sign * profile[k]);
      for (int k = m; k <= r1; ++k) right = std::max(right, sign * profile[k]);
      const float rim = std::min(left, right) * sign;  // back in levels
      const float depth = sign * (rim - profile[m]);
      const float least = std::max({kMinLineDepth, noise, kLineContrast * std::abs(rim)});
      if (depth >= least && depth / least > best[kind] &&
          width(m, (rim + profile[m]) / 2, sign) <= kMaxLineWidth) {
        best[kind] = depth / least;
        at[kind] = t;
      }
    }
  }
  return std::isnan(at[0]) ? at[1] : at[0];
}

// The stickers as the gaps between them place them: each cell's sticker
// between the gaps seen around it (a gap not seen is taken from the same
// line in the other rows or columns, else from the guide), the outer
// stickers one sticker's width beyond the inner gaps.
struct Point {
  float x = 0, y = 0;
};
// A sticker's corners: top left, top right, bottom left, bottom right.
using Quad = std::array<Point, 4>;

struct Lattice {
  int lines = 0;  // gaps seen, of 12
  std::array<Quad, 9> stickers{};
};

// A straight line through three places, one per row (column): a gap's
// place against the row's (column's) middle, least squares.
struct Line {
  float at = 0, slope = 0, mid = 0;
  float operator()(float w) const { return at + slope * (w - mid); }
};

Line FitLine(const std::array<float, 3>& place, const std::array<float, 3>& where) {
  Line line;
  line.mid = (where[0] + where[1] + where[2]) / 3;
  line.at = (place[0] + place[1] + place[2]) / 3;
  float num = 0, den = 0;
  for (int i = 0; i < 3; ++i) {
    num += (where[i] - line.mid) * (place[i] - line.at);
    den += (where[i] - line.mid) * (where[i] - line.mid);
  }
  line.slope = den > 0 ? num / den : 0;
  return line;
}

Lattice FindLattice(const FrameView& frame, const CellRects& cells) {
  Lattice out;
  // vertical[row][k]: the gap between columns k and k+1 in that row;
  // horizontal[col][k]: between rows k and k+1 in that column.
  std::array<std::array<float, 2>, 3> vertical{}, horizontal{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      vertical[i][k] = GapBetween(frame, cells[i * 3 + k], cells[i * 3 + k + 1]);
      horizontal[i][k] = GapBetween(frame, cells[k * 3 + i], cells[(k + 1) * 3 + i]);
      out.lines += std::isnan(vertical[i][k]) ? 0 : 1;
      out.lines += std::isnan(horizontal[i][k]) ? 0 : 1;
    }
  // A gap not seen is placed from those seen: by a straight fit of the
  // seen gaps' places against their line (0 or 1), the pitch from the
  // other direction's gaps when one line has none, else the guide's.
  auto fill = [](std::array<std::array<float, 2>, 3>& lines, float guide0, float guideCell,
                 float otherPitch) {
    float sum[2] = {0, 0};
    int n[2] = {0, 0};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 2; ++k)
        if (!std::isnan(lines[i][k])) {
          sum[k] += lines[i][k];
          ++n[k];
        }
    float pitch = otherPitch > 0 ? otherPitch : guideCell;
    float first = guide0;
    if (n[0] && n[1]) {
      const float seen = sum[1] / n[1] - sum[0] / n[0];
      if (seen > 0.7f * guideCell && seen < 1.3f * guideCell) pitch = seen;
      first = (sum[0] / n[0] + sum[1] / n[1] - pitch) / 2;
    } else if (n[0]) {
      first = sum[0] / n[0];
    } else if (n[1]) {
      first = sum[1] / n[1] - pitch;
    }
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 2; ++k)
        if (std::isnan(lines[i][k])) lines[i][k] = first + k * pitch;
  };
  // The pitch each direction's own gaps show, when both its lines are seen somewhere.
  auto pitchOf = [](const std::array<std::array<float, 2>, 3>& lines, float guideCell) {
    float sum[2] = {0, 0};
    int n[2] = {0, 0};
    for (const auto& line : lines)
      for (int k = 0; k < 2; ++k)
        if (!std::isnan(line[k])) {
          sum[k] += line[k];
          ++n[k];
        }
    if (!n[0] || !n[1]) return 0.0f;
    const float seen = sum[1] / n[1] - sum[0] / n[0];
    return seen > 0.7f * guideCell && seen < 1.3f * guideCell ? seen : 0.0f;
  };
  const float cellW = static_cast<float>(cells[0].width), cellH = static_cast<float>(cells[0].height);
  // A gap far off the others of its line (a shadow edge or a thumb's side
  // taken for it) is not seen.
  auto drop = [](std::array<std::array<float, 2>, 3>& lines, float cell) {
    for (int k = 0; k < 2; ++k) {
      std::array<float, 3> seen{};
      int n = 0;
      for (int i = 0; i < 3; ++i)
        if (!std::isnan(lines[i][k])) seen[n++] = lines[i][k];
      if (n < 3) continue;
      const float median =
          std::max(std::min(seen[0], seen[1]), std::min(std::max(seen[0], seen[1]), seen[2]));
      for (int i = 0; i < 3; ++i)
        if (std::abs(lines[i][k] - median) > kGapStray * cell) lines[i][k] = std::numeric_limits<float>::quiet_NaN();
    }
  };
  drop(vertical, cellW);
  drop(horizontal, cellH);
  const float pitchX = pitchOf(vertical, cellW), pitchY = pitchOf(horizontal, cellH);
  fill(vertical, static_cast<float>(cells[1].x), cellW, pitchY);
  fill(horizontal, static_cast<float>(cells[3].y), cellH, pitchX);
  // The four lines of each direction (the face's outer edges one pitch
  // beyond the inner gaps), straight across the face: the face may be
  // turned about the view.
  auto lines = [](const std::array<std::array<float, 2>, 3>& gaps, const std::array<float, 3>& where,
                  float cell) {
    std::array<std::array<float, 3>, 4> place{};
    for (int i = 0; i < 3; ++i) {
      float pitch = gaps[i][1] - gaps[i][0];
      if (pitch < 0.7f * cell || pitch > 1.3f * cell) pitch = cell;
      place[0][i] = gaps[i][0] - pitch;
      place[1][i] = gaps[i][0];
      place[2][i] = gaps[i][1];
      place[3][i] = gaps[i][1] + pitch;
    }
    std::array<Line, 4> out;
    for (int k = 0; k < 4; ++k) out[k] = FitLine(place[k], where);
    return out;
  };
  std::array<float, 3> rowMid{}, colMid{};
  for (int i = 0; i < 3; ++i) {
    rowMid[i] = cells[i * 3].y + cells[i * 3].height / 2.0f;
    colMid[i] = cells[i].x + cells[i].width / 2.0f;
  }
  const std::array<Line, 4> across = lines(vertical, rowMid, cellW);  // x against y
  const std::array<Line, 4> down = lines(horizontal, colMid, cellH);   // y against x
  auto corner = [&](int i, int j) {
    Point p{across[i](rowMid[1]), down[j](colMid[1])};
    for (int k = 0; k < 3; ++k) {
      p.y = down[j](p.x);
      p.x = across[i](p.y);
    }
    return p;
  };
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col)
      out.stickers[row * 3 + col] = {corner(col, row), corner(col + 1, row), corner(col, row + 1),
                                     corner(col + 1, row + 1)};
  return out;
}

// How much of the sticker (its inner part, clear of the plastic and its
// rounded corners) shows another colour than the one read: 4 x 4 patches,
// each its mean colour, each the colour read (lightness counting half, a
// face is rarely evenly lit), the same colour in shadow, washed towards
// white by glare, or something else over the sticker.
void MeasureCover(const FrameView& frame, const Quad& sticker, CellColour& cell) {
  constexpr int kPatches = 4, kPerPatch = 4;
  constexpr float kInset = 0.15f;
  const float side = std::hypot(sticker[3].x - sticker[0].x, sticker[3].y - sticker[0].y);
  if (side < 2 * kPatches * kPerPatch) return;  // too small to tell parts apart
  // A point of the sticker at (s, t), 0..1 across and down it.
  auto at = [&](float s, float t) {
    const float x = (1 - t) * ((1 - s) * sticker[0].x + s * sticker[1].x) +
                    t * ((1 - s) * sticker[2].x + s * sticker[3].x);
    const float y = (1 - t) * ((1 - s) * sticker[0].y + s * sticker[1].y) +
                    t * ((1 - s) * sticker[2].y + s * sticker[3].y);
    return Point{x, y};
  };
  const float step = (1 - 2 * kInset) / kPatches;
  const float luminance = 0.2126f * cell.linear[0] + 0.7152f * cell.linear[1] + 0.0722f * cell.linear[2];
  const float chroma = std::hypot(cell.lab.a, cell.lab.b);
  int patches = 0, covered = 0, shadowed = 0, glared = 0, paler = 0, richer = 0;
  for (int pj = 0; pj < kPatches; ++pj)
    for (int pi = 0; pi < kPatches; ++pi) {
      Linear sum{};
      int n = 0;
      for (int j = 0; j < kPerPatch; ++j)
        for (int i = 0; i < kPerPatch; ++i) {
          const Point p0 = at(kInset + (pi + (i + 0.5f) / kPerPatch) * step,
                              kInset + (pj + (j + 0.5f) / kPerPatch) * step);
          const int x = static_cast<int>(p0.x), y = static_cast<int>(p0.y);
          if (x < 0 || y < 0 || x >= frame.width || y >= frame.height) continue;
          const uint8_t* p = frame.rgba + static_cast<size_t>(y) * frame.stride + 4 * x;
          for (int c = 0; c < 3; ++c) sum[c] += SrgbToLinear(p[c]);
          ++n;
        }
      if (n == 0) continue;
      ++patches;
      for (float& v : sum) v /= n;
      const Lab lab = LinearToLab(sum);
      if (DeltaE2000(lab, cell.lab, kPatchLightness) < kSameColour) continue;
      const float y = 0.2126f * sum[0] + 0.7152f * sum[1] + 0.0722f * sum[2];
      if (y > luminance / kShadowLight && std::hypot(lab.a, lab.b) < chroma) ++paler;
      if (y < luminance && std::hypot(lab.a, lab.b) > chroma + kSameColour) ++richer;
      // The same colour darker or lighter: a shadow edge across the sticker
      // (the colour read on either side of it).
      if ((y < kShadowLight * luminance || y * kShadowLight > luminance) && y > 0) {
        Linear lit = sum;
        for (float& v : lit) v *= luminance / y;
        if (DeltaE2000(LinearToLab(lit), cell.lab) < kSameColour) {
          ++shadowed;
          continue;
        }
      }
      // Glare adds the light's own colour: every channel up by about as much.
      const std::array<float, 3> up = {sum[0] - cell.linear[0], sum[1] - cell.linear[1],
                                       sum[2] - cell.linear[2]};
      const float mean = (up[0] + up[1] + up[2]) / 3;
      float uneven = 0;
      for (float u : up) uneven = std::max(uneven, std::abs(u - mean));
      const bool clipped = std::max({sum[0], sum[1], sum[2]}) >= kClippedPatch;
      if (y > luminance / kShadowLight && mean > 0 &&
          (clipped || (uneven < kGlareEvenness * mean && std::hypot(lab.a, lab.b) < chroma + 5))) {
        ++glared;
        continue;
      }
      ++covered;
    }
  if (patches == 0) return;
  cell.covered = static_cast<float>(covered) / patches;
  cell.shadowed = static_cast<float>(shadowed) / patches;
  cell.glared = static_cast<float>(glared) / patches;
  cell.paler = static_cast<float>(paler) / patches;
  cell.richer = static_cast<float>(richer) / patches;
}

}  // namespace

bool WashedOut(const CellColour& cell) {
  return cell.usable && cell.lab.L >= 97.5f && std::hypot(cell.lab.a, cell.lab.b) < 12.0f;
}

Doubt CellDoubt(const CellColour& cell) {
  if (!cell.usable) return Doubt::kCovered;
  if (WashedOut(cell) || cell.glared >= kDoubtfulShare) return Doubt::kGlare;
  // Part of it in another colour: the same colour darker (a shadow edge;
  // the patches across the edge itself are of neither), else something
  // over it.
  if (cell.covered + cell.shadowed >= kDoubtfulShare)
    return cell.shadowed > 0 && 2 * cell.shadowed >= cell.covered ? Doubt::kShadow
                                                                   : Doubt::kCovered;
  const float y = 0.2126f * cell.linear[0] + 0.7152f * cell.linear[1] + 0.0722f * cell.linear[2];
  if (y < kDarkLuminance) return Doubt::kDark;
  return Doubt::kNone;
}

bool LooksLikeFace(const FaceReading& reading) {
  return reading.complete && reading.gridLines >= kMinGridLines;
}

Rect GuideSquare(int width, int height) {
  const int side = static_cast<int>(std::lround(std::min(width, height) * kGuideFraction));
  return {(width - side) / 2, (height - side) / 2, side, side};
}

CellRects CellsOf(const Rect& square) {
  CellRects cells{};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      const int xa = square.x + square.width * col / 3,
                xb = square.x + square.width * (col + 1) / 3;
      const int ya = square.y + square.height * row / 3,
                yb = square.y + square.height * (row + 1) / 3;
      cells[row * 3 + col] = {xa, ya, xb - xa, yb - ya};
    }
  return cells;
}

CellRects GuideCells(int width, int height) {
  return CellsOf(GuideSquare(width, height));
}

FaceReading ReadFace(const FrameView& frame, const CellRects& cells) {
  FaceReading reading;
  if (!FrameUsable(frame)) return reading;
  reading.complete = true;
  const UniformityMap map(frame, cells);
  const Lattice lattice = FindLattice(frame, cells);
  for (int i = 0; i < 9; ++i) {
    reading.cells[i] = ReadCell(frame, cells[i], map);
    if (!reading.cells[i].usable) reading.complete = false;
    else MeasureCover(frame, lattice.stickers[i], reading.cells[i]);
  }
  reading.gridLines = lattice.lines;
  return reading;
}

FaceReading ReadFace(const FrameView& frame, const Rect& square) {
  return ReadFace(frame, CellsOf(square));
}

void FaceSteadiness::Reset() {
  *this = FaceSteadiness();
}

float FaceSteadiness::Add(const FaceReading& reading, double seconds) {
  if (!reading.complete) {
    Reset();
    return 0;
  }
  float change = 0;
  if (frames_ > 0)
    for (int i = 0; i < 9; ++i)
      change = std::max(change, DeltaE2000(first_.cells[i].lab, reading.cells[i].lab));
  if (frames_ == 0 || change > kMaxChange) {
    first_ = reading;
    sum_ = {};
    frames_ = 0;
    start_ = seconds;
  }
  for (int i = 0; i < 9; ++i)
    for (int c = 0; c < 3; ++c) sum_[i][c] += reading.cells[i].linear[c];
  ++frames_;
  steadyFor_ = std::max(0.0, seconds - start_);
  return change;
}

double FaceSteadiness::Progress() const {
  return std::min(1.0, steadyFor_ / kSteadySeconds);
}

FaceReading FaceSteadiness::Taken() const {
  if (frames_ == 0) return {};
  FaceReading mean = first_;
  for (int i = 0; i < 9; ++i) {
    CellColour& cell = mean.cells[i];
    for (int c = 0; c < 3; ++c) {
      cell.linear[c] = sum_[i][c] / frames_;
      cell.srgb[c] = LinearToSrgb(cell.linear[c]);
    }
    cell.lab = LinearToLab(cell.linear);
  }
  return mean;
}

}  // namespace scan
