/*
 * Load turns a track into one grid per move count, a label per move and a target pose, and the
 * later steps index into those. Advance then runs one thing at a time per fixed step: the pose
 * turn, else the layer turn, else the wait before the next move. StartTurn and CompleteTurn
 * bracket each layer turn, and played_ changes when the turn completes, not while it runs. Update
 * reads input and draws slightly ahead of the last step without changing the stored progress. The
 * scene must set the cube before Awake and Load, and UpdateControls brings the widgets in line
 * with the state after each change.
 */
#include "cube3d/cube_player.h"

#include <algorithm>
#include <cmath>

#include "app/lang.h"
#include "app/text_keys.h"
#include "cube/notation.h"
#include "cube/turns.h"

namespace {

using engine::Quat;
using engine::Vec3;

// Tint for stickers outside the turning layer; Highlight puts them back to white, which leaves the
// texture's colours as they are.
constexpr engine::Color kDimmed{0.5f, 0.5f, 0.53f, 1.0f};
constexpr engine::Color kLitBody{0.26f, 0.27f, 0.31f, 1.0f};
constexpr engine::Color kArrowTint{1.0f, 1.0f, 1.0f, 0.92f};
constexpr const char* kArrowTexture = "Player/TurnArrow";
constexpr const char* kArrowName = "TurnArrow";
constexpr float kArrowLift = 0.05f;  // above the stickers
constexpr float kArrowLength = 2.3f;
constexpr float kArrowWidth = 0.64f;
// Looking around: degrees per pixel of drag, as a share of the view's
// height, the limits, and how fast the cube springs back.
constexpr float kLookDegreesPerView = 200.0f;
constexpr float kLookPitchLimit = 75.0f;
constexpr float kLookYawLimit = 170.0f;
// The share of the remaining angle removed per second: at 60 frames a second, 9 / 60 = 0.15 of it
// goes each frame.
constexpr float kLookSpring = 9.0f;  // per second

using cube_model::EaseTurn;

// The layer's full angle: clockwise quarter turns are positive turns about
// the face's outward normal (math.h: positive is clockwise seen from the tip).
float FullAngle(const player::TrackMove& move) {
  return cube_model::TurnDegrees(move.Clockwise());
}

engine::MeshRenderer* RendererOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// ---- Engine ----

void CubePlayer::Awake() {
  // The cube must be set by now: without a root no arrow is made, and PlaceArrow and Highlight
  // then skip it.
  if (!cube.root || arrow_) return;
  arrow_ = cube.root->AddChild(kArrowName);
  auto* renderer = arrow_->AddComponent<engine::MeshRenderer>(engine::Mesh::Quad);
  renderer->material().name = kArrowName;
  renderer->material().color = kArrowTint;
  // Over the layer while it turns through the face the arrow lies on.
  renderer->material().onTop = true;
  if (engine::Resources* resources = engine::Services().resources)
    renderer->material().mainTexture = resources->LoadTexture(kArrowTexture);
  arrow_->SetActive(false);
}

// Paints painted_ rather than move 0, so a Load or Seek made before Start keeps its result. Before
// any Load, prefix_ holds a single default grid, so index 0 is valid.
void CubePlayer::Start() {
  Paint(painted_);
  ApplyRotation(0.0f);
  UpdateControls();
}

bool CubePlayer::reducedMotion() const {
  const engine::GameObject* o = gameObject();
  return o && o->world().reducedMotion();
}

float CubePlayer::Seconds(int move) const {
  const player::TrackMove& m = track_.moves[static_cast<size_t>(move)];
  return m.Clockwise() == 2 ? kHalfSeconds : kQuarterSeconds;
}

void CubePlayer::FixedUpdate() {
  Advance(engine::Time().deltaTime);
  UpdateControls();
}

// A hold freezes the pose turn and keeps the next move from starting, but a layer already turning
// runs on to its end; that one stops only through turn_.held, which Pause sets.
void CubePlayer::Advance(float dt) {
  const bool held = hold && hold();
  if (poseTurning()) {
    if (held) return;
    // At speed 2 the pose turn takes 0.6 / 2 = 0.3 seconds.
    poseT_ = std::min(1.0f, poseT_ + dt * speed() / kPoseSeconds);
    if (!poseTurning()) {
      // ApplyRotation stops blending once poseT_ reaches 1, so the exact target has to be stored
      // here or the cube would rest just short of it.
      shown_ = poseTo_;
      wait_ = kPoseHoldSeconds;
    }
    return;
  }
  if (turn_.move >= 0) {
    if (turn_.held) return;
    // Progress runs 0 to 1 when playing and 1 to 0 when undoing, hence the test at both ends. A
    // quarter turn at speed 1 moves by dt / 0.35, so a step of 0.02 seconds adds about 0.057.
    turn_.progress += static_cast<float>(turn_.direction) * dt * Rate(turn_.move);
    if (turn_.progress >= 1.0f || turn_.progress <= 0.0f) CompleteTurn();
    return;
  }
  if (held) return;
  // Reached only when no pose turn is running and nothing holds the player, which is what makes
  // autoplay wait for both.
  if (pendingPlay_) {
    pendingPlay_ = false;
    playing_ = true;
  }
  if (!playing_) return;
  if (played_ >= moves()) {
    playing_ = false;
    return;
  }
  // Waits shrink with speed like the turns do: the 0.15 second gap lasts 0.075 seconds at speed 2.
  wait_ -= dt * speed();
  if (wait_ > 0.0f) return;
  wait_ = 0.0f;
  StartTurn(played_, +1);
}

void CubePlayer::Update() {
  const engine::InputState& input = engine::Input();
  if (!(hold && hold())) {
    // Keys of a keyboard: space plays or pauses, the arrows step.
    if (input.GetKeyDown(engine::Key::Space)) PlayPause();
    if (input.GetKeyDown(engine::Key::LeftArrow)) MoveBack();
    if (input.GetKeyDown(engine::Key::RightArrow)) MoveForward();
  }
  UpdateLook();
  const float ahead = engine::Time().fixedRemainder;
  const bool held = hold && hold();
  float pose = 0.0f;
  if (poseTurning() && !held) pose = ahead * speed() / kPoseSeconds;
  if (turn_.move >= 0) {
    // The look-ahead goes into a copy. Adding it to turn_.progress would count the same time again
    // in the next fixed step.
    float p = turn_.progress;
    if (!turn_.held) p += static_cast<float>(turn_.direction) * ahead * Rate(turn_.move);
    layerAngle_ = EaseTurn(p) * FullAngle(track_.moves[static_cast<size_t>(turn_.move)]);
    PlacePieces(layerAngle_);
  }
  ApplyRotation(pose);
}

// ---- Loading ----

void CubePlayer::Load(player::Track track, LoadOptions options) {
  // The running turn is dropped before the track is replaced, because turn_.move is an index into
  // the old track's moves.
  if (turn_.move >= 0) ResetPieces();
  Highlight(-1);
  turn_ = {};
  track_ = std::move(track);
  // A track of 3 moves gets 4 grids, from the start to the end. Undoing and scrubbing then just
  // pick a grid, with no inverse turns to work out.
  prefix_.assign(track_.moves.size() + 1, track_.start);
  for (size_t k = 0; k < track_.moves.size(); ++k) {
    prefix_[k + 1] = prefix_[k];
    turns::Turn(prefix_[k + 1], track_.moves[k]);
  }
  // Every text the controls show, looked up now: changes while playing
  // cost no lookups.
  playCaption_ = Text(text_keys::kPlayerPlay);
  pauseCaption_ = Text(text_keys::kPlayerPause);
  checkText_ = Text(text_keys::kPlayerCheck);
  labels_.clear();
  labels_.reserve(track_.moves.size());
  const std::string pattern = Text(text_keys::kPlayerMoveLabel);
  const std::string total = std::to_string(track_.moves.size());
  for (size_t k = 0; k < track_.moves.size(); ++k) {
    // An empty pattern, as when `text` is unset, falls back to a built-in one so the label still
    // shows the move.
    std::string label = pattern.empty() ? "{n} / {total}  {move}" : pattern;
    label = Lang::ReplaceAll(std::move(label), "{n}", std::to_string(k + 1));
    label = Lang::ReplaceAll(std::move(label), "{total}", total);
    labels_.push_back(Lang::ReplaceAll(std::move(label), "{move}", track_.moves[k].label));
  }
  played_ = 0;
  playing_ = false;
  wait_ = 0.0f;
  Paint(0);

  const Quat target = cube_model::HeldRotation(track_.start, track_.pose.top, track_.pose.front);
  const bool turnPose =
      options.turnPose && !reducedMotion() && engine::QuatAngle(shown_, target) > 1.0f;
  // Taken before shown_ may jump to the target: the status test below compares against the old
  // pose, so the message also appears when reduced motion skips the animation.
  poseFrom_ = shown_;
  poseTo_ = target;
  poseT_ = turnPose ? 0.0f : 1.0f;
  if (!turnPose) shown_ = target;
  poseStatus_.clear();
  if (options.turnPose && engine::QuatAngle(poseFrom_, target) > 1.0f) {
    const int32_t front = track_.pose.front;
    // Guards the array index below, since the track's front colour may not be a real colour code.
    if (notation::IsColour(front)) {
      const std::string colour = Text(text_keys::kColourKeys[static_cast<size_t>(front)]);
      poseStatus_ = Lang::ReplaceAll(Text(text_keys::kPlayerTurnWhole), "{colour}", colour);
    }
  }
  pendingPlay_ = options.autoplay && moves() > 0;
  ApplyRotation(0.0f);
  // Neither value can match a real state (-1 already means a track without moves), so
  // UpdateControls rewrites both texts even if the new track has the same status and move index as
  // the old one.
  shownStatus_ = Status::Unset;
  labelMove_ = -2;
  UpdateControls();
  // Called last, so the callback finds the new track fully in place.
  if (moves() == 0 && onFinished) onFinished();
}

// ---- Controls ----

void CubePlayer::SpawnClick() {
  engine::Spawn(Click);
}

// Jumps to the end of a pose turn. The pose message stays until StartTurn clears it.
void CubePlayer::FinishPoseTurn() {
  if (!poseTurning()) return;
  poseT_ = 1.0f;
  shown_ = poseTo_;
  ApplyRotation(0.0f);
}

void CubePlayer::PlayPause() {
  SpawnClick();
  // A pending autoplay counts as playing, so pressing the button during the pose turn cancels it.
  if (playing_ || pendingPlay_)
    Pause();
  else
    Play();
}

void CubePlayer::Play() {
  if (moves() == 0) return;
  // Playing from the end starts over. Seek clears playing_, so it has to come before the flag is
  // set below.
  if (finished()) Seek(0);
  if (turn_.move >= 0) {
    // Playing goes forward, also from a move that was being turned back.
    turn_.held = false;
    turn_.direction = +1;
  }
  playing_ = true;
  pendingPlay_ = false;
  UpdateControls();
}

// Stops a layer part-way, but a pose turn carries on to its end.
void CubePlayer::Pause() {
  playing_ = false;
  pendingPlay_ = false;
  wait_ = 0.0f;
  if (turn_.move >= 0 && !turn_.held) {
    // Held where it was last drawn, between two steps.
    turn_.held = true;
    // Update stops adding the remainder once the turn is held, so it is added to the progress
    // here; otherwise the layer would jump back a little on pausing.
    turn_.progress =
        std::clamp(turn_.progress + static_cast<float>(turn_.direction) *
                                        engine::Time().fixedRemainder * Rate(turn_.move),
                   0.0f, 1.0f);
  }
  UpdateControls();
}

void CubePlayer::MoveForward() {
  StepOne(+1);
}

void CubePlayer::MoveBack() {
  StepOne(-1);
}

// With move 4 turning forward, a step forward completes it at once and starts move 5, while a step
// back reverses it from its present angle. At rest the step starts the neighbouring move, if there
// is one.
void CubePlayer::StepOne(int direction) {
  SpawnClick();
  playing_ = false;
  pendingPlay_ = false;
  wait_ = 0.0f;
  FinishPoseTurn();
  if (turn_.move >= 0) {
    turn_.held = false;
    if (turn_.direction != direction) {
      // A move turning the other way turns back to where it was.
      turn_.direction = direction;
      UpdateControls();
      return;
    }
    // This updates played_, which the lines below use to choose the move to start.
    CompleteTurn();
  }
  if (direction > 0 && played_ < moves()) StartTurn(played_, +1);
  if (direction < 0 && played_ > 0) StartTurn(played_ - 1, -1);
  UpdateControls();
}

void CubePlayer::Replay() {
  SpawnClick();
  if (moves() == 0) return;
  Seek(0);
  Play();
}

void CubePlayer::CycleSpeed() {
  SpawnClick();
  speedIndex_ = (speedIndex_ + 1) % static_cast<int>(kSpeeds.size());
  UpdateControls();
}

void CubePlayer::SetSpeed(float speed) {
  // Exact comparison works because 0.5, 1 and 2 are stored exactly as floats.
  for (size_t i = 0; i < kSpeeds.size(); ++i)
    if (kSpeeds[i] == speed) speedIndex_ = static_cast<int>(i);
  UpdateControls();
}

void CubePlayer::Seek(int played) {
  // Read before anything changes, so that seeking to the end again while already there does not
  // call onFinished twice.
  const bool wasFinished = finished();
  if (turn_.move >= 0) ResetPieces();
  Highlight(-1);
  turn_ = {};
  playing_ = false;
  pendingPlay_ = false;
  wait_ = 0.0f;
  // Has to precede the finished() test below, which is false while the pose turns.
  FinishPoseTurn();
  played_ = std::clamp(played, 0, moves());
  Paint(played_);
  UpdateControls();
  if (finished() && !wasFinished && onFinished) onFinished();
}

int CubePlayer::currentMove() const {
  if (moves() == 0) return -1;
  if (turn_.move >= 0) return turn_.move;
  // After the last of 8 moves played_ is 8, so the result is capped at index 7.
  return std::min(played_, moves() - 1);
}

// ---- Turns ----

void CubePlayer::StartTurn(int move, int direction) {
  poseStatus_.clear();
  // An undo begins at progress 1: the grid before the move, with its layer at the full angle,
  // looks the same as the grid after it, so the switch of painting does not show.
  turn_ = {move, direction, direction > 0 ? 0.0f : 1.0f, false};
  Paint(move);
  // CompleteTurn sets wait_ to the gap, so the turn's own time must be added after it: 0.15 + 0.35
  // = 0.5 seconds for a quarter turn. After the last move playing_ is already false and nothing is
  // added.
  if (reducedMotion()) {
    CompleteTurn();
    // Playing keeps its pace: the next move waits as long as this one
    // would have turned.
    if (playing_) wait_ += Seconds(move);
    return;
  }
  const player::TrackMove& m = track_.moves[static_cast<size_t>(move)];
  // Highlight and PlacePieces both read inLayer_, so it is set before either of them.
  inLayer_ = cube_model::LayerOf(m.face);
  Highlight(move);
  PlaceArrow(move);
  layerAngle_ = EaseTurn(turn_.progress) * FullAngle(m);
  PlacePieces(layerAngle_);
}

void CubePlayer::CompleteTurn() {
  if (turn_.move < 0) return;
  // Both values are copied out because turn_ is cleared before they are used; clearing it first
  // also lets finished() be true when onFinished runs.
  const int move = turn_.move;
  const bool forward = turn_.direction > 0;
  ResetPieces();
  Highlight(-1);
  turn_ = {};
  // Completing move 4 forward leaves 5 moves played, undoing it leaves 4.
  played_ = forward ? move + 1 : move;
  Paint(played_);
  if (playing_) wait_ = kGapSeconds;
  if (played_ == moves()) {
    playing_ = false;
    if (forward && onFinished) onFinished();
  }
  UpdateControls();
}

// painted_ can differ from played_: while move 4 is being undone, grid 4 is painted and played_ is
// still 5.
void CubePlayer::Paint(int prefix) {
  painted_ = std::clamp(prefix, 0, moves());
  cube_model::Paint(cube, materials, prefix_[static_cast<size_t>(painted_)]);
}

void CubePlayer::PlacePieces(float degrees) {
  if (turn_.move < 0) return;
  const player::TrackMove& m = track_.moves[static_cast<size_t>(turn_.move)];
  // The angle is measured from the pieces' places at rest, so repeated calls do not add up.
  cube_model::PlaceLayer(cube, inLayer_, m.face, degrees);
}

void CubePlayer::ResetPieces() {
  layerAngle_ = 0.0f;
  cube_model::ResetPieces(cube);
}

// Any move of 0 or more lights the layer in inLayer_, and -1 restores the normal colours and hides
// the arrow. The early return spares resetting 27 bodies and 54 stickers when nothing is lit.
void CubePlayer::Highlight(int move) {
  const bool on = move >= 0;
  if (!on && !highlighted_) return;
  highlighted_ = on;
  for (int k = 0; k < cube_model::kPieces; ++k) {
    engine::GameObject* piece = cube.pieces[static_cast<size_t>(k)];
    const bool lit = on && inLayer_[static_cast<size_t>(k)];
    if (auto* body = RendererOf(piece))
      body->material().color = lit ? kLitBody : cube_model::kBodyColour;
  }
  for (int face = 0; face < 6; ++face)
    for (int index = 0; index < 9; ++index) {
      auto* renderer = RendererOf(cube.stickers[face][index]);
      if (!renderer) continue;
      const glm::ivec3 place = cube_model::PieceOfSticker(face, index);
      const bool lit = !on || inLayer_[static_cast<size_t>(cube_model::PieceIndex(place))];
      renderer->material().color = lit ? engine::kWhite : kDimmed;
    }
  if (arrow_ && !on) arrow_->SetActive(false);
}

void CubePlayer::PlaceArrow(int move) {
  if (!arrow_) return;
  const player::TrackMove& m = track_.moves[static_cast<size_t>(move)];
  const Vec3 axis = cube_model::FaceNormal(m.face);
  // On the face in front, or on the top when the layer is the front or the
  // back: the row of the layer, pointing the way its stickers go.
  int shownOn = cube_model::FaceTowards(poseTo_, Vec3(0.0f, 0.0f, -1.0f));
  // The dot product is 1 or -1 when the face in front is the turning face or its opposite, and 0
  // for the four others.
  if (std::abs(glm::dot(cube_model::FaceNormal(shownOn), axis)) > 0.5f)
    shownOn = cube_model::FaceTowards(poseTo_, engine::kUp);
  const Vec3 n = cube_model::FaceNormal(shownOn);
  // Moving one unit along the axis reaches the middle of the layer's row: a Right turn drawn on
  // Front puts the arrow at (1, 0, -1.55).
  const Vec3 at = n * (1.5f + kArrowLift) + axis;
  const float sign = FullAngle(m) < 0.0f ? -1.0f : 1.0f;
  // The short path of that point over 5 degrees gives the direction of travel: for a clockwise
  // Right turn seen on Front it points up. Half turns have a positive angle and so point
  // clockwise.
  const Vec3 way = glm::normalize(engine::AngleAxis(sign * 5.0f, axis) * at - at);
  arrow_->SetLocalPosition(at);
  // The quad faces into the cube with its up axis across the motion, which leaves its long X side
  // running along `way`.
  arrow_->SetLocalRotation(engine::LookRotation(-n, glm::cross(-n, way)));
  arrow_->SetLocalScale(Vec3(kArrowLength, kArrowWidth, 1.0f));
  arrow_->SetActive(true);
}

void CubePlayer::ApplyRotation(float extraPose) {
  if (!cube.root) return;
  if (poseTurning()) shown_ = engine::QuatSlerp(poseFrom_, poseTo_, EaseTurn(poseT_ + extraPose));
  const Quat look =
      engine::AngleAxis(lookPitch_, engine::kRight) * engine::AngleAxis(lookYaw_, engine::kUp);
  // The look is applied after the pose, so a drag turns the cube about the parent's up and right
  // axes whichever pose it is held in.
  cube.root->SetLocalRotation(look * shown_);
}

void CubePlayer::UpdateLook() {
  const engine::InputState& input = engine::Input();
  const glm::ivec2 size = engine::ScreenSize();
  // On a view 1000 pixels high, a drag of 100 pixels turns the cube 20 degrees. The minimum of 1
  // avoids dividing by zero when the view has no height.
  const float perPixel = kLookDegreesPerView / static_cast<float>(std::max(1, size.y));
  for (const engine::Touch& t : input.touches()) {
    // The first finger down takes the look; others are ignored until it ends or is cancelled.
    if (lookFinger_ < 0 && t.phase == engine::TouchPhase::Began) {
      const bool onView = t.position.x >= 0.0f && t.position.y >= 0.0f &&
                          t.position.x <= static_cast<float>(size.x) &&
                          t.position.y <= static_cast<float>(size.y);
      if (onView) {
        lookFinger_ = t.fingerId;
        lookFrom_ = t.position;
      }
      continue;
    }
    if (t.fingerId != lookFinger_) continue;
    if (t.phase == engine::TouchPhase::Moved || t.phase == engine::TouchPhase::Ended) {
      const engine::Vec2 d = t.position - lookFrom_;
      lookFrom_ = t.position;
      lookYaw_ = std::clamp(lookYaw_ - d.x * perPixel, -kLookYawLimit, kLookYawLimit);
      lookPitch_ = std::clamp(lookPitch_ + d.y * perPixel, -kLookPitchLimit, kLookPitchLimit);
    }
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
      lookFinger_ = -1;
  }
  if (lookFinger_ < 0 && (lookYaw_ != 0.0f || lookPitch_ != 0.0f)) {
    // Capped at 1 so that a long frame lands on the held pose instead of swinging past it.
    const float k = std::min(1.0f, kLookSpring * engine::Time().deltaTime);
    lookYaw_ -= lookYaw_ * k;
    lookPitch_ -= lookPitch_ * k;
    // Shrinking by a share never quite gets to zero, so small angles snap there; without this
    // lookingAround() would stay true long after the cube seems still.
    if (std::abs(lookYaw_) < 0.05f && std::abs(lookPitch_) < 0.05f) lookYaw_ = lookPitch_ = 0.0f;
  }
}

bool CubePlayer::lookingAround() const {
  return lookFinger_ >= 0 || lookYaw_ != 0.0f || lookPitch_ != 0.0f;
}

// ---- Controls ----

std::string CubePlayer::Text(std::string_view key) const {
  return text ? text(key) : std::string();
}

// Runs every fixed step, so captions, labels and the status are set only when they differ from
// what was last shown; controlsSet_ forces the first pass.
void CubePlayer::UpdateControls() {
  const int n = moves();
  const bool pauseShown = playing_ || pendingPlay_;
  if (pauseShown != pauseShown_ || !controlsSet_) {
    pauseShown_ = pauseShown;
    if (playPauseIcon) playPauseIcon->SetSprite(pauseShown ? pauseIcon : playIcon);
    if (playPauseCaption) playPauseCaption->SetText(pauseShown ? pauseCaption_ : playCaption_);
  }
  if (speedIndex_ != speedShown_ || !controlsSet_) {
    speedShown_ = speedIndex_;
    static constexpr std::array<const char*, 3> kSpeedIcons = {"0.5\u00D7", "1\u00D7", "2\u00D7"};
    if (speedIcon) speedIcon->SetText(kSpeedIcons[static_cast<size_t>(speedIndex_)]);
  }
  controlsSet_ = true;

  const bool turningBack = turn_.move >= 0 && turn_.direction < 0;
  const bool turningOn = turn_.move >= 0 && turn_.direction > 0;
  if (playPauseButton) playPauseButton->SetInteractable(n > 0);
  if (replayButton) replayButton->SetInteractable(n > 0);
  // While move 0 plays, played_ is still 0, yet a step back can reverse it. The forward button has
  // the same exception for the last move being undone.
  if (backButton) backButton->SetInteractable(played_ > 0 || turningOn);
  if (forwardButton) forwardButton->SetInteractable(played_ < n || turningBack);
  if (scrubber) {
    scrubber->interactable = n > 0;
    if (scrubber->maxValue() != static_cast<float>(n))
      scrubber->SetRange(0.0f, static_cast<float>(n));
    // Follows completed moves, so it stays put while a layer turns.
    scrubber->SetValue(static_cast<float>(played_));
  }

  const int current = currentMove();
  if (moveLabel && current != labelMove_) {
    labelMove_ = current;
    moveLabel->SetText(current >= 0 ? std::string_view(labels_[static_cast<size_t>(current)])
                                    : std::string_view());
  }

  Status shown = Status::None;
  // The pose message comes before the check, and it lasts until the first layer turn starts.
  if (!poseStatus_.empty())
    shown = Status::Pose;
  else if (n > 0 && finished())
    shown = Status::Check;
  if (status && shown != shownStatus_) {
    shownStatus_ = shown;
    if (shown == Status::Pose)
      status->SetText(poseStatus_);
    else if (shown == Status::Check)
      status->SetText(checkText_);
    else
      status->SetText(std::string_view());
  }
}
