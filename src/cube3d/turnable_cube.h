// TurnableCube: a 3D cube the user turns as a real one, on the 27-piece
// model (cube_model.h), for any screen that lets the user solve: a swipe that
// starts on a sticker turns that sticker's layer the way the finger goes; a
// swipe that starts beside the cube turns the whole cube; keys do the same.
//
// State. One facelet grid in the cube's own frame (the cube's centres never
// move: whole-cube turns change how the cube is held, not the grid), the
// layer turns made since Load (each can be taken back), and the pose: the
// rotation that holds the cube on screen. Screens read grid() and turns(),
// and may refuse a turn (mayTurn) or hear of every change (changed).
//
// Drag-to-turn. A swipe starting on a sticker moves along one of the two
// directions of that sticker's face (the one nearer the swipe on screen):
// the layer across that direction turns so that the sticker goes the way of
// the swipe. A swipe along a middle row or column (which no face turn moves)
// turns the whole cube that way instead, as one starting beside the cube
// does: sideways about the vertical, up or down about the screen's
// horizontal. One swipe is one quarter turn, taken as soon as the finger has
// gone kSwipeShare of the view's shorter side.
//
// Keys. U D F B L R turn the face that is up, down, towards the user, at the
// back, on the left, on the right as the cube is held now, a quarter
// clockwise as seen facing it, with Shift counter-clockwise; the arrow keys
// turn the whole cube (left and right about the vertical, up and down about
// the horizontal); Backspace or Ctrl+Z (Command+Z) takes the last layer turn
// back.
//
// Motion. A layer turn takes kTurnSeconds and a whole-cube turn
// kWholeSeconds, eased in and out, advanced in FixedUpdate (so a headless
// driver plays them frame by frame) and drawn in Update where they are
// between two steps. A turn asked for while another is moving finishes the
// moving one at once. With reduced motion every turn jumps to its end.
//
// Outlines. Two sets of stickers can be outlined (e.g. a piece and the place
// it goes): by their places in the cube's own frame, so they stay where they
// are whatever the pose.
#pragma once

#include <functional>
#include <vector>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "cube3d/cube_model.h"
#include "cube3d/player_track.h"
#include "platform/engine.h"

class TurnableCube : public engine::Component {
 public:
  static constexpr float kTurnSeconds = 0.2f;
  static constexpr float kWholeSeconds = 0.25f;
  // How far a finger goes before its swipe turns, as a share of the view's
  // shorter side.
  static constexpr float kSwipeShare = 0.04f;

  // ---- Set in the scene ----
  cube_model::CubeModel cube;
  cube_model::StickerMaterials materials;
  cube_model::Outlines outlines{};  // optional: cube_model::AddOutlines
  // Asked before a layer turn is taken (by a swipe, a key or TurnLayer);
  // false refuses it: nothing turns. Unset: every turn is taken.
  std::function<bool(notation::Move)> mayTurn;
  // Asked before Undo takes a turn back; false refuses. Unset: allowed.
  std::function<bool()> mayUndo;
  // After every layer turn taken or taken back (the grid has changed).
  std::function<void()> changed;

  // ---- Run by the engine ----
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // ---- Operations ----
  // Shows `grid` held as `pose`, at once, outlines off. `turns` are the
  // turns that made it, so far as they can be taken back (a screen that
  // hands the cube to a player and back keeps them); none by default.
  void Load(const Grid& grid, player::HeldPose pose, std::vector<notation::Move> turns = {});
  // A layer turn in the cube's own frame, animated and recorded; false when
  // refused (mayTurn) or no face.
  bool TurnLayer(notation::Move turn);
  // Takes the last layer turn back, animated; false when there is none or
  // it is refused (mayUndo).
  bool Undo();
  // A quarter turn of the whole cube about one of the world's axes (+X, +Y
  // or +Z, or their opposites): +90 degrees when `positive`, else -90;
  // animated, not recorded (it changes how the cube is held, not the grid).
  void TurnWhole(engine::Vec3 worldAxis, bool positive);
  // The whole cube turned about `worldAxis` (a world axis) the way that takes
  // the point of the cube at `from` (a world direction) towards `towards`.
  void TurnWholeMoving(engine::Vec3 worldAxis, engine::Vec3 from, engine::Vec3 towards);
  // Layer turn of the face seen at `direction` from the cube (a world
  // direction: -Z towards the user, +Y up), clockwise as seen facing it.
  bool TurnFaceSeenAt(engine::Vec3 direction, bool counterClockwise);
  // Outlines `first` in kFirstOutline and `second` in kSecondOutline; all
  // others hidden. Empty lists hide every outline.
  void Outline(const std::vector<notation::Facelet>& first,
               const std::vector<notation::Facelet>& second);

  // ---- Read back ----
  const Grid& grid() const { return grid_; }
  const std::vector<notation::Move>& turns() const { return turns_; }
  // A layer or the whole cube is moving.
  bool turning() const { return layer_.face >= 0 || whole_ < 1.0f; }
  // The pose the cube is held in (where a whole-cube turn is going).
  engine::Quat pose() const { return poseTo_; }
  // How the cube is held now, by the colours of the centres up and towards
  // the user (for a player that takes the cube over).
  player::HeldPose heldPose() const;
  // The face (cube frame) that is now at `direction` (world).
  int FaceAt(engine::Vec3 direction) const;

  static constexpr engine::Color kFirstOutline{1.0f, 0.16f, 0.84f, 1.0f};
  static constexpr engine::Color kSecondOutline{1.0f, 1.0f, 1.0f, 1.0f};

 private:
  struct LayerMotion {
    int face = -1;          // turning; -1 none
    float degrees = 0.0f;   // full angle of the turn
    float progress = 0.0f;  // 0..1
    Grid after{};           // painted when it ends
  };
  void StartLayer(notation::Move turn, const Grid& before);
  void FinishMotion();
  void DrawLayer(float ahead);
  void ApplyPose(float ahead);
  void HandleKeys();
  void HandleTouches();
  void Swipe(engine::Vec2 from, engine::Vec2 to);
  bool reducedMotion() const;
  const engine::Camera* camera() const;

  Grid grid_ = SolvedGrid();
  std::vector<notation::Move> turns_;
  LayerMotion layer_;
  cube_model::Layer inLayer_{};
  engine::Quat poseFrom_ = engine::QuatIdentity();
  engine::Quat poseTo_ = engine::QuatIdentity();
  float whole_ = 1.0f;  // progress of the whole-cube turn
  // The finger that swipes, where it began, and whether it has turned.
  int finger_ = -1;
  engine::Vec2 from_{0.0f};
  bool swiped_ = false;
};
