// The capture scene on the headless engine with the real language pack.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "app/data.h"
#include "app/lang.h"
#include "capture/capture_screen.h"
#include "cube/grid.h"
#include "cube3d/cube_model.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "solver/solver.h"

// A cube scrambled by 40 random turns from `seed`.
inline Grid Scrambled(uint64_t seed) {
  MovesTest m;
  m.InitializeCube();
  m.random.Seed(seed);
  m.RandomMoves(40);
  return m.cube;
}

// The faces as the camera sees them once the cube has settled.
struct View {
  std::string nearest;  // face whose stickers are nearest the camera
  std::string highest;  // face whose stickers are highest
  // The front face's stickers by row and column as seen, and each index's cell.
  std::map<std::pair<int, int>, int> cellToIndex;
};

inline View Look(engine::HeadlessDriver& d, const std::string& front) {
  View v;
  const engine::Vec3 eye = d.Object("Main Camera").position();
  float bestDistance = 1e9f, bestHeight = -1e9f;
  for (int f = 0; f < 6; ++f) {
    engine::Vec3 centre(0.0f);
    for (int i = 0; i < 9; ++i) centre += d.Object(notation::StickerName({f, i})).position();
    centre /= 9.0f;
    if (glm::length(centre - eye) < bestDistance) {
      bestDistance = glm::length(centre - eye);
      v.nearest = notation::kFaceNames[f];
    }
    if (centre.y > bestHeight) {
      bestHeight = centre.y;
      v.highest = notation::kFaceNames[f];
    }
  }
  const engine::Vec3 mid = d.Object(front + " 4").position();
  for (int i = 0; i < 9; ++i) {
    const engine::Vec3 p = d.Object(front + " " + std::to_string(i)).position() - mid;
    v.cellToIndex[{static_cast<int>(std::lround(-p.y)) + 1,
                   static_cast<int>(std::lround(p.x)) + 1}] = i;
  }
  return v;
}

// The colour buttons by colour code.
inline const std::array<std::string, 6> kColourButtons{"btn_Red",    "btn_Blue",   "btn_Green",
                                                       "btn_Yellow", "btn_Orange", "btn_White"};

class CaptureScene : public ::testing::Test {
 protected:
  engine::HeadlessDriver d;
  Lang english{kLanguagePack, kDefaultLanguage};

  // Opens "GetCubeV2"; `tutored` stores the tutorial as seen first.
  void Open(bool tutored = true) {
    if (tutored) d.prefs().SetInt("CaptureCubeTutored", 1);
    RegisterAllScenes(d.world());
    d.LoadScene("GetCubeV2");
    d.StepFrame();
  }

  CaptureCube3& screen() { return d.ComponentOf<CaptureCube3>("CaptureCanvas"); }
  std::string Selected() {
    const std::optional<notation::Facelet> selected = screen().model.selected();
    return selected ? notation::StickerName(*selected) : std::string("(none)");
  }
  const engine::Material& MaterialOf(int face, int index) {
    return d.MaterialOf(notation::StickerName({face, index}));
  }
  // The colour code a sticker shows, 6 for grey, -1 for anything else.
  int ColourOf(int face, int index) {
    const engine::TexturePtr& t = MaterialOf(face, index).mainTexture;
    for (int k = 0; k < 6; ++k)
      if (screen().Materials[k].mainTexture == t) return k;
    return t == screen().Gray.mainTexture ? 6 : -1;
  }
  // The colours the screen shows, as a grid (kNoColour for grey).
  Grid Shown() {
    Grid g{};
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) {
        const int c = ColourOf(f, i);
        g[f][i] = c == 6 ? notation::kNoColour : c;
      }
    return g;
  }
  // Enters the colours of `grid` at once (values outside 0..5 leave the
  // sticker grey), as a typed scramble or a link does.
  void Enter(const Grid& grid) { screen().EnterColours(grid); }
  // Lets the cube's easing finish.
  void Settle() { d.StepSeconds(6.0f); }
};
