// The 3D player on its own on the headless engine: a camera, the 27-piece
// cube and a CubePlayer with its controls; what the cube on screen shows is
// read back by cube_model::ShownFacelets.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cube/grid.h"
#include "cube/my_cube.h"
#include "cube3d/cube_model.h"
#include "cube3d/cube_player.h"
#include "cube3d/player_track.h"
#include "cube3d/shown_facelets.h"
#include "platform/headless/headless_driver.h"

namespace player_test {

// A grid as the read-back spells it: 54 colour letters, Front 0..8 first.
inline std::string Letters(const Grid& grid) {
  std::string out;
  for (const auto& face : grid)
    for (int32_t cell : face) out += notation::ColourLetter(cell);
  return out;
}

// The letters of `grid` held with `side` ("Front" ... "Left") towards the
// user: what the read-back gives for the cube in that pose.
inline std::string Seen(const Grid& grid, const std::string& side = "Front") {
  MyCube view(grid);
  return Letters(view.RotateCube(side, grid));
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
  std::optional<std::string> Shown() { return cube_model::ShownFacelets(d.world()); }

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
