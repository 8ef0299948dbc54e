// CubePlayer: the 3D player of the solution screen. It shows a track
// (player_track.h) on the 27-piece cube model (cube_model.h): the cube in
// the colours of the track's start, held in the track's pose, and plays the
// moves one by one as layer turns.
//
// State. The cube's state is one facelet grid: the grid after `played()`
// moves of the track. A turn paints the stickers with the grid before the
// move and rotates the nine pieces of the layer about its axis; when the turn
// ends the grid takes the move, the pieces go back to their places and the
// stickers are painted anew, so the drawing cannot drift from the state.
// Turning back paints the grid before the move and rotates the layer from
// the move's full angle back to none.
//
// Time. The motion advances in FixedUpdate, in fixed steps (so a headless
// driver plays it frame by frame and deterministically); Update draws it
// where it is between two steps (Time().fixedRemainder). A quarter turn takes
// kQuarterSeconds at speed 1 (half turns kHalfSeconds), eased in and out;
// playing waits kGapSeconds between moves. Speeds are 0.5, 1 and 2. With
// reduced motion (World::reducedMotion) a move jumps to its end at once and
// the pose changes at once; playing still waits as long as a turn would take
// before the next move.
//
// While a layer turns, its pieces' bodies are lit a little and the other
// stickers dimmed; an arrow on a face the user sees (the one in front, or the
// top when the layer is the front or back) shows which way the layer goes.
//
// Poses. Load with a pose other than the one shown turns the whole cube to
// it first (kPoseSeconds) while the status says which colour now faces the
// user. A drag that starts on the 3D view turns the cube to look around; it
// springs back to the held pose when the finger lifts.
//
// Controls (all optional; set by the scene): play/pause, one move back, one
// move forward, replay, speed, a scrubber over the moves, the move label
// ("3 / 8  R′"), and the status line (the pose change, or the check once the
// last move has played). On a keyboard, space plays or pauses and the left
// and right arrows step one move.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cube/grid.h"
#include "cube3d/cube_model.h"
#include "cube3d/player_track.h"
#include "platform/engine.h"

class CubePlayer : public engine::Component {
 public:
  static constexpr float kQuarterSeconds = 0.35f;
  static constexpr float kHalfSeconds = 0.5f;
  static constexpr float kGapSeconds = 0.15f;
  static constexpr float kPoseSeconds = 0.6f;
  static constexpr float kPoseHoldSeconds = 0.25f;  // after a pose change, before playing
  static constexpr std::array<float, 3> kSpeeds = {0.5f, 1.0f, 2.0f};

  // ---- Set in the scene ----
  cube_model::CubeModel cube;
  cube_model::StickerMaterials materials;
  engine::Text* moveLabel = nullptr;
  engine::Text* status = nullptr;
  engine::Image* playPauseIcon = nullptr;  // shows playIcon or pauseIcon
  engine::SpritePtr playIcon, pauseIcon;
  engine::Text* playPauseCaption = nullptr;
  engine::Text* speedIcon = nullptr;
  engine::Button* playPauseButton = nullptr;
  engine::Button* backButton = nullptr;
  engine::Button* forwardButton = nullptr;
  engine::Button* replayButton = nullptr;
  engine::Button* speedButton = nullptr;
  engine::Slider* scrubber = nullptr;
  engine::Prefab Click;
  // Language lookup for the labels ("" when unset).
  std::function<std::string(std::string_view key)> text;
  // While it returns true, playing waits (a message or an overlay is up).
  std::function<bool()> hold;
  // Called when the player arrives at the end of its track (by playing,
  // stepping or scrubbing), also for a track without moves when loaded.
  std::function<void()> onFinished;

  // ---- Run by the engine ----
  // Adds the direction arrow to the cube.
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // ---- Loading ----
  struct LoadOptions {
    bool turnPose = false;  // turn the whole cube from the pose shown to the track's
    bool autoplay = false;  // then play the moves
  };
  // Shows the track's start in its pose, paused at move 0 (or playing).
  void Load(player::Track track, LoadOptions options);
  void Load(player::Track track) { Load(std::move(track), LoadOptions{}); }

  // ---- Bound to the controls ----
  void PlayPause();
  void MoveBack();
  void MoveForward();
  void Replay();
  void CycleSpeed();
  // One of kSpeeds; other values change nothing.
  void SetSpeed(float speed);
  // Shows the cube after `played` moves at once (clamped to 0..moves()),
  // paused.
  void Seek(int played);
  void Play();
  void Pause();

  // ---- Read back ----
  const player::Track& track() const { return track_; }
  int moves() const { return static_cast<int>(track_.moves.size()); }
  // Moves completed: the grid shown at rest is the start after these.
  int played() const { return played_; }
  bool playing() const { return playing_; }
  // A layer or the whole cube is moving (or held mid-way by a pause).
  bool turning() const { return turn_.move >= 0 || poseTurning(); }
  bool poseTurning() const { return poseT_ < 1.0f; }
  // The move that is turning, or else the next one to play, or else the
  // last one; -1 for a track without moves.
  int currentMove() const;
  bool finished() const { return played_ == moves() && !turning(); }
  // Playing, turning or about to play: the cube is not at rest.
  bool busy() const { return playing_ || turning() || pendingPlay_; }
  float speed() const { return kSpeeds[static_cast<size_t>(speedIndex_)]; }
  // The grid after played() moves, in the cube's own frame.
  const Grid& grid() const { return prefix_[static_cast<size_t>(played_)]; }
  // The grid painted on the stickers now.
  const Grid& painted() const { return prefix_[static_cast<size_t>(painted_)]; }
  // The layer's angle now (degrees; 0 at rest).
  float layerAngle() const { return layerAngle_; }
  // A finger is turning the cube to look around, or it is springing back.
  bool lookingAround() const;
  // The pose the cube is held in (without looking around).
  engine::Quat heldRotation() const { return shown_; }

 private:
  struct Turn {
    int move = -1;          // the move turning; -1: none
    int direction = 0;      // +1 plays it, -1 undoes it
    float progress = 0.0f;  // 0: the grid before the move, 1: after it
    bool held = false;      // paused mid-way
  };
  enum class Status { Unset, None, Pose, Check };

  float Seconds(int move) const;
  float Rate(int move) const { return speed() / Seconds(move); }
  void StartTurn(int move, int direction);
  void CompleteTurn();
  void FinishPoseTurn();
  // One move on (+1) or back (-1), paused.
  void StepOne(int direction);
  void Advance(float dt);
  void Paint(int prefix);
  void PlacePieces(float degrees);
  void ResetPieces();
  void Highlight(int move);
  void PlaceArrow(int move);
  void ApplyRotation(float extraPose);
  void UpdateControls();
  void UpdateLook();
  std::string Text(std::string_view key) const;
  void SpawnClick();
  bool reducedMotion() const;

  player::Track track_;
  std::vector<Grid> prefix_ = std::vector<Grid>(1);  // prefix_[k]: the start after k moves
  int played_ = 0;
  int painted_ = 0;
  Turn turn_;
  float layerAngle_ = 0.0f;
  bool playing_ = false;
  bool pendingPlay_ = false;  // autoplay waits for the pose turn
  float wait_ = 0.0f;         // seconds before the next move plays
  int speedIndex_ = 1;
  std::vector<std::string> labels_;  // the move label of every move

  engine::Quat poseFrom_ = engine::QuatIdentity();
  engine::Quat poseTo_ = engine::QuatIdentity();
  float poseT_ = 1.0f;
  engine::Quat shown_ = engine::QuatIdentity();  // the pose drawn (without the look)
  std::string poseStatus_;                       // what the status says about the pose change

  // Looking around.
  int lookFinger_ = -1;
  engine::Vec2 lookFrom_{0.0f};
  float lookYaw_ = 0.0f;
  float lookPitch_ = 0.0f;

  engine::GameObject* arrow_ = nullptr;
  // Which pieces turn with the current move.
  std::array<bool, cube_model::kPieces> inLayer_{};
  bool highlighted_ = false;
  // What the controls show, so that they change only when it does.
  bool controlsSet_ = false;
  bool pauseShown_ = false;
  int speedShown_ = -1;
  int labelMove_ = -2;
  Status shownStatus_ = Status::Unset;
  std::string playCaption_, pauseCaption_, checkText_;
};
