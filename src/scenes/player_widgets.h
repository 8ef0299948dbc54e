// The 3D player's widgets as the scenes build them: its view (the cube's
// place on screen, its status and move label) and its controls (scrubber,
// back, play/pause, forward, replay, speed), for every scene that plays
// moves on a cube.
#pragma once

#include <functional>
#include <string>

#include "cube3d/cube_model.h"
#include "cube3d/cube_player.h"
#include "platform/engine.h"

namespace player_widgets {

// The picture "Player/<name>"; none when it cannot be loaded.
engine::SpritePtr PlayerIcon(const std::string& name);

// A control of the player: an icon over a caption. The icon is a picture
// of "Player/<icon>", or a text when `icon` starts with '='; `kind` names
// the control for the style sheet ("control-<kind>").
struct PlayerControl {
  engine::GameObject* object;
  engine::Image* picture;
  engine::Text* text;
  engine::Text* caption;
};
PlayerControl MakePlayerControl(engine::GameObject* parent, const std::string& name,
                                const std::string& icon, const std::string& kind,
                                std::function<void()> onClick);

// A 3D player in `parent`: its view (the cube above a row of its move
// label and status) and, made by PlayerControls, the scrubber and the controls. The
// names of its objects hold `prefix` after their kind ("btn_" + prefix +
// "PlayPause"), so that two players of a scene have names of their own.
// `model` is the cube it plays on (one is built when it has none), so that
// one cube can have more than one player, or a player and a turnable cube.
CubePlayer* MakePlayer(engine::World& world, engine::GameObject* parent, const std::string& prefix,
                       const cube_model::StickerMaterials& materials, const engine::Prefab& click,
                       cube_model::CubeModel model = {});

void PlayerControls(engine::GameObject* parent, const std::string& prefix, CubePlayer* player);

}  // namespace player_widgets
