/*
 * Builds the on-screen half of a CubePlayer in two calls that a scene makes in order. MakePlayer
 * creates the component with its cube, view and labels; PlayerControls then takes that same player
 * and adds the scrubber and buttons. Keeping them apart lets a scene place widgets between the
 * two, as the solution scene does with its picture strip. Input goes from the widgets into the
 * player through a captured raw pointer, and the player holds pointers back to the widgets, so
 * both must stay alive together.
 */
#include "scenes/player_widgets.h"

#include <cmath>
#include <utility>

namespace player_widgets {

namespace {

using engine::GameObject;
using engine::MakeButton;
using engine::MakePanel;
using engine::MakeText;

engine::Button* ButtonOf(GameObject* o) {
  return o->GetComponent<engine::Button>();
}

}  // namespace

// Without a resource service the result is null and no texture is asked for.
engine::SpritePtr PlayerIcon(const std::string& name) {
  engine::Resources* resources = engine::Services().resources;
  return resources ? engine::MakeSprite(resources->LoadTexture("Player/" + name)) : nullptr;
}

PlayerControl MakePlayerControl(GameObject* parent, const std::string& name,
                                const std::string& icon, const std::string& kind,
                                std::function<void()> onClick) {
  GameObject* button =
      MakeButton(parent, name, "", "", "button player-control control-" + kind, std::move(onClick));
  // Only one of picture and text is filled in below, depending on `icon`; the other stays null, so
  // a caller must know which kind it asked for.
  PlayerControl control{button, nullptr, nullptr, nullptr};
  // "=1×" makes a text icon reading "1×", while "Back" loads the picture "Player/Back". An empty
  // icon takes the picture branch.
  if (!icon.empty() && icon[0] == '=') {
    control.text = MakeText(button, name + "_Icon", icon.substr(1), "player-icon")
                       ->GetComponent<engine::Text>();
  } else {
    control.picture = engine::MakeImage(button, name + "_Icon", PlayerIcon(icon), "player-icon")
                          ->GetComponent<engine::Image>();
  }
  // The caption starts empty. The solution scene finds it by its name, such as
  // "btn_ShortReplay_Caption", to give it a label, so the suffix must not change alone.
  control.caption = MakeText(button, name + "_Caption", "", "caption player-caption")
                        ->GetComponent<engine::Text>();
  return control;
}

CubePlayer* MakePlayer(engine::World& world, GameObject* parent, const std::string& prefix,
                       const cube_model::StickerMaterials& materials, const engine::Prefab& click,
                       cube_model::CubeModel model) {
  GameObject* playerView = MakePanel(parent, prefix + "PlayerView", "column player-view");
  auto* player = playerView->AddComponent<CubePlayer>();
  player->materials = materials;
  // A model that has a root is used as it is, which lets several players share one cube. Otherwise
  // a new one is built from the player's own materials, which is why those are assigned first.
  player->cube = model.root ? model : cube_model::BuildCubeModel(world, player->materials);
  player->Click = click;
  MakePanel(playerView, prefix + "CubeView", "viewport3d player-cube");
  GameObject* info = MakePanel(playerView, prefix + "PlayerInfo", "row player-info");
  player->moveLabel = MakeText(info, "txt_" + prefix + "PlayerMove", "", "title player-move")
                          ->GetComponent<engine::Text>();
  player->status = MakeText(info, "txt_" + prefix + "PlayerStatus", "", "text player-status")
                       ->GetComponent<engine::Text>();
  return player;
}

void PlayerControls(GameObject* parent, const std::string& prefix, CubePlayer* player) {
  GameObject* scrubber =
      engine::MakeSlider(parent, prefix + "Scrubber", 0.0f, 1.0f, 0.0f, "player-scrubber");
  player->scrubber = scrubber->GetComponent<engine::Slider>();
  player->scrubber->interactable = true;
  player->scrubber->step = 1.0f;
  // The slider reports a float but Seek takes a whole position. Rounding turns 6.9999 into 7,
  // where a bare cast would give 6.
  player->scrubber->onValueChanged = [player](float value) {
    player->Seek(static_cast<int>(std::lround(value)));
  };
  GameObject* controls = MakePanel(parent, prefix + "PlayerControls", "row player-controls");
  // The prefix goes after the kind: "Short" gives "btn_ShortPlayPause", an empty prefix
  // "btn_PlayPause".
  const std::string b = "btn_" + prefix;
  const PlayerControl back =
      MakePlayerControl(controls, b + "MoveBack", "Back", "back", [player] { player->MoveBack(); });
  const PlayerControl play = MakePlayerControl(controls, b + "PlayPause", "Play", "play",
                                               [player] { player->PlayPause(); });
  const PlayerControl forward = MakePlayerControl(controls, b + "MoveForward", "Forward", "forward",
                                                  [player] { player->MoveForward(); });
  const PlayerControl replay =
      MakePlayerControl(controls, b + "Replay", "Replay", "replay", [player] { player->Replay(); });
  const PlayerControl speed = MakePlayerControl(controls, b + "Speed", "=1\u00D7", "speed",
                                                [player] { player->CycleSpeed(); });
  player->backButton = ButtonOf(back.object);
  player->playPauseButton = ButtonOf(play.object);
  player->playPauseIcon = play.picture;
  // The picture already on the button doubles as the play icon, and only the pause icon is loaded
  // separately. This relies on "Play" being a picture icon: with a leading '=' `picture` would be
  // null here.
  player->playIcon = play.picture->sprite();
  player->pauseIcon = PlayerIcon("Pause");
  player->playPauseCaption = play.caption;
  player->forwardButton = ButtonOf(forward.object);
  player->replayButton = ButtonOf(replay.object);
  player->speedButton = ButtonOf(speed.object);
  // Speed is the one control made with a text icon, so its `text` is set and its `picture` is
  // null.
  player->speedIcon = speed.text;
}

}  // namespace player_widgets
