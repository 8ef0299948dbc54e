// The 3D player on its own on the headless engine: a camera, the 27-piece
// cube and a CubePlayer with its controls, and a read-back of what the cube
// on screen shows, placed by where each sticker is in the world.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "platform/headless/headless_driver.h"
#include "solution/cube_model.h"
#include "solution/cube_player.h"
#include "solution/player_track.h"

namespace player_test {

// The grid the cube shows: each sticker's colour at the place where its
// object is, seen with Front towards the viewer (-Z) and Top up (+Y);
// nothing while a sticker is off the places of a resting cube.
inline std::optional<Grid> ShownGrid(const cube_model::CubeModel& model,
                                     const cube_model::StickerMaterials& materials) {
  Grid shown{};
  std::array<std::array<bool, 9>, 6> seen{};
  const engine::Vec3 centre = model.root->position();
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      const engine::GameObject* s = model.stickers[face][index];
      const engine::Vec3 at = s->position() - centre;
      int place = -1;
      for (int f = 0; f < 6 && place < 0; ++f)
        for (int i = 0; i < 9; ++i)
          if (glm::length(at - cube_model::StickerPosition(f, i)) < 0.1f) {
            place = f * 9 + i;
            break;
          }
      if (place < 0 || seen[place / 9][place % 9]) return std::nullopt;
      seen[place / 9][place % 9] = true;
      const engine::TexturePtr& t =
          s->GetComponent<engine::MeshRenderer>()->material().mainTexture;
      int32_t colour = -1;
      for (int k = 0; k < 6; ++k)
        if (materials.colours[k].mainTexture == t) colour = k;
      shown[place / 9][place % 9] = colour;
    }
  return shown;
}

// The grid of `grid` held with `side` ("Front" ... "Left") towards the user.
inline Grid Seen(const Grid& grid, const std::string& side) {
  MyCube view(grid);
  return view.RotateCube(side, grid);
}

class PlayerScene : public ::testing::Test {
 protected:
  static constexpr const char* kScene = "PlayerOnly";

  void SetUp() override {
    d.RegisterScene(kScene, [this](engine::World& world) {
      engine::GameObject* camera = world.CreateObject("Main Camera");
      camera->AddComponent<engine::Camera>();
      camera->SetPosition(cube_model::CameraPosition(14.0f, 26.0f, 24.0f));
      camera->LookAt(engine::Vec3(0.0f));
      engine::GameObject* screen = engine::MakeScreen(world, "PlayerCanvas");
      auto* p = screen->AddComponent<CubePlayer>();
      p->materials = cube_model::LoadStickerMaterials();
      p->cube = cube_model::BuildCubeModel(world, p->materials);
      p->moveLabel = engine::MakeText(screen, "txt_PlayerMove", "")->GetComponent<engine::Text>();
      p->status = engine::MakeText(screen, "txt_PlayerStatus", "")->GetComponent<engine::Text>();
      auto button = [&](const char* name, std::function<void()> f) {
        return engine::MakeButton(screen, name, "", "", "button", std::move(f))
            ->GetComponent<engine::Button>();
      };
      p->playPauseButton = button("btn_PlayPause", [p] { p->PlayPause(); });
      p->backButton = button("btn_MoveBack", [p] { p->MoveBack(); });
      p->forwardButton = button("btn_MoveForward", [p] { p->MoveForward(); });
      p->replayButton = button("btn_Replay", [p] { p->Replay(); });
      p->speedButton = button("btn_Speed", [p] { p->CycleSpeed(); });
      p->playIcon = engine::MakeSprite(engine::MakeTexture("Play"));
      p->pauseIcon = engine::MakeSprite(engine::MakeTexture("Pause"));
      p->playPauseIcon = engine::MakeImage(screen, "img_PlayPause")->GetComponent<engine::Image>();
      p->speedIcon = engine::MakeText(screen, "txt_SpeedIcon", "")->GetComponent<engine::Text>();
      p->scrubber = engine::MakeSlider(screen, "Scrubber", 0, 1, 0)->GetComponent<engine::Slider>();
      p->scrubber->interactable = true;
      p->scrubber->onValueChanged = [p](float v) { p->Seek(static_cast<int>(std::lround(v))); };
      p->text = [](std::string_view key) { return "<" + std::string(key) + ">"; };
    });
    d.LoadScene(kScene);
    d.StepFrame();
  }

  CubePlayer& player() { return d.ComponentOf<CubePlayer>("PlayerCanvas"); }
  std::optional<Grid> Shown() { return ShownGrid(player().cube, player().materials); }

  // A track from notation on `start`, held with Yellow up and Green in front.
  static player::Track Notation(const std::string& moves, const Grid& start = SolvedGrid()) {
    auto track = player::TrackOfNotation(start, {}, moves);
    EXPECT_TRUE(track.has_value()) << moves;
    return track.value_or(player::Track{});
  }

  // Frames until the player rests, at most `seconds`.
  void PlayOut(float seconds = 60.0f) {
    for (float t = 0; t < seconds && player().busy(); t += 1.0f / 60.0f) d.StepFrame();
  }

  engine::HeadlessDriver d;
};

}  // namespace player_test
