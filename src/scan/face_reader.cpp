#include "scan/face_reader.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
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

}  // namespace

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
  for (int i = 0; i < 9; ++i) {
    reading.cells[i] = ReadCell(frame, cells[i], map);
    if (!reading.cells[i].usable) reading.complete = false;
  }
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
