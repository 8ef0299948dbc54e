// The capture scene on the headless engine with the real language pack.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/data.h"
#include "app/lang.h"
#include "capture/capture_screen.h"
#include "cube/grid.h"
#include "platform/headless/headless_driver.h"
#include "scenes/all_scenes.h"
#include "scenes/cube_model.h"
#include "solver/solver.h"

// A cube scrambled by 40 random turns from `seed`.
inline Grid Scrambled(uint64_t seed) {
  MovesTest m;
  m.InitializeCube();
  m.random.Seed(seed);
  m.RandomMoves(40);
  return m.cube;
}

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
    return screen().selectedBlock ? screen().selectedBlock->name() : std::string("(none)");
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
  // Gives every sticker the material of its colour in `grid` (as if the
  // user had entered it); values outside 0..5 leave the sticker grey.
  void Enter(const Grid& grid) {
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) {
        auto& r = d.ComponentOf<engine::MeshRenderer>(notation::StickerName({f, i}));
        const int32_t c = grid[f][i];
        r.SetMaterial(c >= 0 && c < 6 ? screen().Materials[c] : screen().Gray);
      }
  }
  // Lets the cube's easing finish.
  void Settle() { d.StepSeconds(6.0f); }
};
