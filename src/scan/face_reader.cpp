#include "scan/face_reader.h"

#include <algorithm>
#include <cmath>

namespace scan {

namespace {

// Sample grid of a cell's central part, per side at most.
constexpr int kMaxSamplesPerSide = 48;
// The central part: this fraction of the cell's width and height.
constexpr float kCentralFraction = 0.5f;
// Kept band around the cell's typical brightness (a low percentile, so that
// a glare spot over part of the cell does not raise it).
constexpr float kAnchorPercentile = 0.35f;
constexpr float kShadowRatio = 0.6f;
constexpr float kHighlightRatio = 1.3f;
// A channel at or above this value is clipped.
constexpr int kClipped = 253;
// Fewer kept pixels than this share of the samples: the cell is not usable.
constexpr float kMinKept = 0.15f;

// Brightness of an encoded pixel, 0..255 (Rec. 709 weights).
inline int Luma(const uint8_t* p) { return (54 * p[0] + 183 * p[1] + 19 * p[2]) >> 8; }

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

CellColour ReadCell(const FrameView& frame, const Rect& cell) {
  CellColour out;
  if (frame.rgba == nullptr || frame.width <= 0 || frame.height <= 0 ||
      frame.stride < 4 * frame.width || cell.width <= 0 || cell.height <= 0)
    return out;
  // Central part, clipped to the frame.
  const float cw = cell.width * kCentralFraction, ch = cell.height * kCentralFraction;
  const float cx0 = cell.x + (cell.width - cw) / 2, cy0 = cell.y + (cell.height - ch) / 2;
  const int x0 = std::max(0, static_cast<int>(std::floor(cx0)));
  const int y0 = std::max(0, static_cast<int>(std::floor(cy0)));
  const int x1 = std::min(frame.width, static_cast<int>(std::ceil(cx0 + cw)));
  const int y1 = std::min(frame.height, static_cast<int>(std::ceil(cy0 + ch)));
  if (x1 <= x0 || y1 <= y0) return out;
  const int nx = std::min(kMaxSamplesPerSide, x1 - x0), ny = std::min(kMaxSamplesPerSide, y1 - y0);

  // The sampled pixels, in a fixed buffer: at most 48 x 48.
  std::array<const uint8_t*, kMaxSamplesPerSide * kMaxSamplesPerSide> samples;
  std::array<int, 256> lumaHistogram{};
  int count = 0, clipped = 0;
  for (int j = 0; j < ny; ++j) {
    const int y = y0 + static_cast<int>((j + 0.5f) * (y1 - y0) / ny);
    const uint8_t* row = frame.rgba + static_cast<size_t>(y) * frame.stride;
    for (int i = 0; i < nx; ++i) {
      const int x = x0 + static_cast<int>((i + 0.5f) * (x1 - x0) / nx);
      const uint8_t* p = row + 4 * x;
      samples[count++] = p;
      ++lumaHistogram[Luma(p)];
      if (std::max({p[0], p[1], p[2]}) >= kClipped) ++clipped;
    }
  }
  // Clipped pixels are glare, unless they make most of the cell (an
  // overexposed white sticker is clipped all over).
  const bool dropClipped = clipped * 2 < count;
  std::array<int, 256> unclippedLuma = lumaHistogram;
  int unclippedCount = count;
  if (dropClipped && clipped > 0) {
    unclippedLuma.fill(0);
    unclippedCount = 0;
    for (int s = 0; s < count; ++s) {
      const uint8_t* p = samples[s];
      if (std::max({p[0], p[1], p[2]}) >= kClipped) continue;
      ++unclippedLuma[Luma(p)];
      ++unclippedCount;
    }
  }
  const int anchor = std::max(1, Percentile(unclippedLuma, unclippedCount, kAnchorPercentile));
  const int low = static_cast<int>(anchor * kShadowRatio);
  const int high = std::max(anchor + 1, static_cast<int>(std::ceil(anchor * kHighlightRatio)));

  std::array<std::array<int, 256>, 3> channel{};
  std::array<int, 256> keptLuma{};
  int kept = 0, highlights = 0;
  for (int s = 0; s < count; ++s) {
    const uint8_t* p = samples[s];
    const int l = Luma(p);
    const bool isClipped = std::max({p[0], p[1], p[2]}) >= kClipped;
    if (l > high || (dropClipped && isClipped)) {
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
  if (kept == 0) return out;
  for (int c = 0; c < 3; ++c) {
    out.srgb[c] = static_cast<uint8_t>(Percentile(channel[c], kept, 0.5f));
    out.linear[c] = SrgbToLinear(out.srgb[c]);
  }
  out.lab = LinearToLab(out.linear);
  const int median = std::max(1, Percentile(keptLuma, kept, 0.5f));
  out.spread = static_cast<float>(Percentile(keptLuma, kept, 0.75f) -
                                  Percentile(keptLuma, kept, 0.25f)) /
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
      const int xa = square.x + square.width * col / 3, xb = square.x + square.width * (col + 1) / 3;
      const int ya = square.y + square.height * row / 3,
                yb = square.y + square.height * (row + 1) / 3;
      cells[row * 3 + col] = {xa, ya, xb - xa, yb - ya};
    }
  return cells;
}

CellRects GuideCells(int width, int height) { return CellsOf(GuideSquare(width, height)); }

FaceReading ReadFace(const FrameView& frame, const CellRects& cells) {
  FaceReading reading;
  reading.complete = true;
  for (int i = 0; i < 9; ++i) {
    reading.cells[i] = ReadCell(frame, cells[i]);
    if (!reading.cells[i].usable) reading.complete = false;
  }
  return reading;
}

FaceReading ReadFace(const FrameView& frame, const Rect& square) {
  return ReadFace(frame, CellsOf(square));
}

void FaceSteadiness::Reset() { *this = FaceSteadiness(); }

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
  return frames_ == 1 ? 0.0f : change;
}

double FaceSteadiness::Progress() const { return std::min(1.0, steadyFor_ / kSteadySeconds); }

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
