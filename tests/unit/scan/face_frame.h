// Frames of one flat-coloured face drawn in the reader's guide, for the
// reader's tests: stickers on black plastic, the face shifted and grown at
// will, with glare, a thumb or a shadow over a sticker.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "scan/face_reader.h"
#include "scan/lab_colour.h"

namespace face_frame {

using Rgb = std::array<uint8_t, 3>;

inline const std::array<Rgb, 9> kStickers = {{{200, 20, 35},
                                       {10, 80, 200},
                                       {10, 165, 75},
                                       {250, 215, 10},
                                       {250, 105, 10},
                                       {240, 240, 235},
                                       {200, 20, 35},
                                       {250, 105, 10},
                                       {250, 215, 10}}};

// A frame with one flat-coloured face drawn in the guide: stickers on black
// plastic, the face shifted by `shift` cells and grown by `scale`.
struct FaceFrame {
  int width, height;
  std::vector<uint8_t> rgba;

  FaceFrame(int w, int h, float shiftX = 0, float shiftY = 0, float scale = 1, int stride = 0,
            const std::array<Rgb, 9>& stickers = kStickers)
      : width(w), height(h) {
    stride_ = stride ? stride : 4 * w;
    rgba.assign(static_cast<size_t>(stride_) * h, 0);
    const scan::Rect guide = scan::GuideSquare(w, h);
    cell = guide.width / 3.0f * scale;
    x0 = guide.x + guide.width / 2.0f - 1.5f * cell + shiftX * cell;
    y0 = guide.y + guide.height / 2.0f - 1.5f * cell + shiftY * cell;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Rgb c = {90, 80, 70};  // the table behind the cube
        const float u = (x + 0.5f - x0) / cell, v = (y + 0.5f - y0) / cell;
        if (u >= -0.05f && u < 3.05f && v >= -0.05f && v < 3.05f) {
          c = {15, 15, 15};
          const int col = static_cast<int>(std::floor(u)), row = static_cast<int>(std::floor(v));
          const float a = u - col, b = v - row;
          if (col >= 0 && col < 3 && row >= 0 && row < 3 && a > 0.07f && a < 0.93f && b > 0.07f &&
              b < 0.93f)
            c = stickers[row * 3 + col];
        }
        Set(x, y, c);
      }
  }

  void Set(int x, int y, Rgb c) {
    uint8_t* p = rgba.data() + static_cast<size_t>(y) * stride_ + 4 * x;
    p[0] = c[0];
    p[1] = c[1];
    p[2] = c[2];
    p[3] = 255;
  }

  // A glare spot: white light added with a Gaussian fall-off of `sigma`
  // pixels, `strength` times full scale at its peak; the core clips.
  void Glare(float cx, float cy, float sigma, float strength) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const float r2 = (x - cx) * (x - cx) + (y - cy) * (y - cy);
        const float add = 255 * strength * std::exp(-r2 / (2 * sigma * sigma));
        if (add < 0.5f) continue;
        uint8_t* p = rgba.data() + static_cast<size_t>(y) * stride_ + 4 * x;
        for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(std::min(255.0f, p[c] + add));
      }
  }

  // Changes the right `share` of sticker i (0..1 of its width): paints it
  // `colour`, or, with no colour, keeps `light` of its light (a shadow).
  void OverSticker(int i, float share, std::optional<Rgb> colour, float light = 1) {
    const float sx = x0 + (i % 3) * cell, sy = y0 + (i / 3) * cell;
    for (int y = static_cast<int>(sy); y < static_cast<int>(sy + cell); ++y)
      for (int x = static_cast<int>(sx + cell * (1 - share)); x < static_cast<int>(sx + cell); ++x) {
        uint8_t* p = rgba.data() + static_cast<size_t>(y) * stride_ + 4 * x;
        for (int c = 0; c < 3; ++c)
          p[c] = colour ? (*colour)[c] : static_cast<uint8_t>(std::lround(p[c] * light));
      }
  }

  // The whole frame `light` times as bright (in linear light).
  void Expose(float light) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        uint8_t* p = rgba.data() + static_cast<size_t>(y) * stride_ + 4 * x;
        for (int c = 0; c < 3; ++c) p[c] = scan::LinearToSrgb(scan::SrgbToLinear(p[c]) * light);
      }
  }

  scan::FrameView View() const { return {rgba.data(), width, height, stride_}; }

 private:
  int stride_;
  float cell = 0, x0 = 0, y0 = 0;
};

// A frame of one flat colour, or of two split by a straight edge.
inline std::vector<uint8_t> Plain(int w, int h, Rgb left, Rgb right) {
  std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * 4, 255);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < 3; ++c) rgba[(static_cast<size_t>(y) * w + x) * 4 + c] = (x < w / 2 + 17 ? left : right)[c];
  return rgba;
}

}  // namespace face_frame
