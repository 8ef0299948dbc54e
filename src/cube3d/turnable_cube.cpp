/*
 * Turns touches and keys into turns of a cube model and animates them. Input ends in TurnLayer,
 * Undo or TurnWhole, which settle running motion with FinishMotion and then change grid_ or
 * poseTo_ at once, so the stored state is already the result while the picture catches up.
 * FixedUpdate advances the progress and Update draws from it. At rest the pieces sit in their home
 * places and the sticker colours alone tell the state.
 */
#include "cube3d/turnable_cube.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "cube/turns.h"

namespace {

using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr float kFirstOutlineSize = 1.14f;
constexpr float kSecondOutlineSize = 1.08f;

// The world axis nearest `v` (one of +-X, +-Y, +-Z).
Vec3 NearestAxis(Vec3 v) {
  const Vec3 a = glm::abs(v);
  if (a.x >= a.y && a.x >= a.z) return Vec3(v.x < 0.0f ? -1.0f : 1.0f, 0.0f, 0.0f);
  if (a.y >= a.z) return Vec3(0.0f, v.y < 0.0f ? -1.0f : 1.0f, 0.0f);
  return Vec3(0.0f, 0.0f, v.z < 0.0f ? -1.0f : 1.0f);
}

// Whether a turn by +90 degrees about `axis` takes `point` towards `towards`.
bool PositiveMoves(Vec3 axis, Vec3 point, Vec3 towards) {
  // Looks at the straight path from the point to where the turn leaves it. For a sticker 1 out
  // from the centre and 2/3 along the swipe, the right turn gains 1 and loses 2/3 in that
  // direction, so 1/3 remains and the sign holds. A point on the axis does not move and gives
  // false.
  return glm::dot(engine::AngleAxis(90.0f, axis) * point - point, towards) > 0.0f;
}

engine::MeshRenderer* RendererOf(engine::GameObject* o) {
  return o ? o->GetComponent<engine::MeshRenderer>() : nullptr;
}

}  // namespace

// ---- Engine ----

void TurnableCube::Start() {
  cube_model::Paint(cube, materials, grid_);
  ApplyPose(0.0f);
}

bool TurnableCube::reducedMotion() const {
  const engine::GameObject* o = gameObject();
  return o && o->world().reducedMotion();
}

const engine::Camera* TurnableCube::camera() const {
  const engine::GameObject* o = gameObject();
  return o ? engine::MainCamera(o->world()) : nullptr;
}

void TurnableCube::FixedUpdate() {
  const float dt = engine::Time().deltaTime;
  if (layer_.face >= 0) {
    layer_.progress += dt / kTurnSeconds;
    // Reset and repaint belong together: the turned pieces go home and take the colours of the
    // turned grid, so the picture stays the same. Without the reset the turn would show twice.
    if (layer_.progress >= 1.0f) {
      cube_model::ResetPieces(cube);
      layer_.face = -1;
      cube_model::Paint(cube, materials, layer_.after);
    }
  }
  if (whole_ < 1.0f) whole_ = std::min(1.0f, whole_ + dt / kWholeSeconds);
}

void TurnableCube::Update() {
  HandleKeys();
  HandleTouches();
  const float ahead = engine::Time().fixedRemainder;
  DrawLayer(ahead);
  ApplyPose(ahead);
}

// ---- Operations ----

void TurnableCube::Load(const Grid& grid, player::HeldPose pose,
                        std::vector<notation::Move> turns) {
  // Must come before the new grid is set: a layer turn left running would later paint its own end
  // state over it.
  FinishMotion();
  grid_ = grid;
  turns_ = std::move(turns);
  poseTo_ = poseFrom_ = cube_model::HeldRotation(grid, pose.top, pose.front);
  whole_ = 1.0f;
  // Drops a finger still down; it has to touch again before it can swipe the new cube.
  finger_ = -1;
  cube_model::Paint(cube, materials, grid_);
  Outline({}, {});
  ApplyPose(0.0f);
}

bool TurnableCube::TurnLayer(notation::Move turn) {
  if (turn.face < 0 || turn.face > 5) return false;
  // Asked before FinishMotion, so a refused turn leaves a running animation alone.
  if (mayTurn && !mayTurn(turn)) return false;
  FinishMotion();
  const Grid before = grid_;
  turns::Turn(grid_, turn);
  turns_.push_back(turn);
  StartLayer(turn, before);
  if (changed) changed();
  return true;
}

bool TurnableCube::Undo() {
  if (turns_.empty()) return false;
  if (mayUndo && !mayUndo()) return false;
  FinishMotion();
  const notation::Move last = turns_.back();
  turns_.pop_back();
  const Grid before = grid_;
  // The inverse is played but not recorded, so repeated calls walk back through the list; mayTurn
  // is not asked.
  turns::Turn(grid_, last.Inverse());
  StartLayer(last.Inverse(), before);
  if (changed) changed();
  return true;
}

void TurnableCube::TurnWhole(Vec3 worldAxis, bool positive) {
  FinishMotion();
  poseFrom_ = poseTo_;
  // Multiplying on the left turns about a world axis whatever the pose; normalizing keeps rounding
  // errors from building up over many turns.
  poseTo_ = glm::normalize(engine::AngleAxis(positive ? 90.0f : -90.0f, NearestAxis(worldAxis)) *
                           poseTo_);
  whole_ = reducedMotion() ? 1.0f : 0.0f;
  ApplyPose(0.0f);
}

void TurnableCube::TurnWholeMoving(Vec3 worldAxis, Vec3 from, Vec3 towards) {
  const Vec3 axis = NearestAxis(worldAxis);
  TurnWhole(axis, PositiveMoves(axis, from, towards));
}

int TurnableCube::FaceAt(Vec3 direction) const {
  // Uses the pose being turned to, so during a whole-cube turn the answer is already that of its
  // end.
  return cube_model::FaceTowards(poseTo_, direction);
}

bool TurnableCube::TurnFaceSeenAt(Vec3 direction, bool counterClockwise) {
  return TurnLayer({FaceAt(direction), counterClockwise ? -1 : 1});
}

player::HeldPose TurnableCube::heldPose() const {
  return {grid_[static_cast<size_t>(FaceAt(engine::kUp))][4],
          grid_[static_cast<size_t>(FaceAt(Vec3(0.0f, 0.0f, -1.0f)))][4]};
}

void TurnableCube::Outline(const std::vector<notation::Facelet>& first,
                           const std::vector<notation::Facelet>& second) {
  for (auto& face : outlines)
    for (engine::GameObject* outline : face)
      if (outline) outline->SetActive(false);
  const auto show = [this](const std::vector<notation::Facelet>& stickers, float size,
                           engine::Color colour) {
    for (const notation::Facelet& f : stickers) {
      if (f.face < 0 || f.face > 5 || f.sticker < 0 || f.sticker > 8) continue;
      engine::GameObject* outline =
          outlines[static_cast<size_t>(f.face)][static_cast<size_t>(f.sticker)];
      // A sticker already shown is skipped, so one in both lists keeps the first size and colour.
      if (!outline || outline->activeSelf()) continue;
      outline->SetActive(true);
      outline->SetLocalScale(Vec3(size, size, 1.0f));
      if (auto* renderer = RendererOf(outline)) renderer->material().color = colour;
    }
  };
  show(first, kFirstOutlineSize, kFirstOutline);
  show(second, kSecondOutlineSize, kSecondOutline);
}

// ---- Motion ----

void TurnableCube::StartLayer(notation::Move turn, const Grid& before) {
  layer_.face = turn.face;
  layer_.degrees = cube_model::TurnDegrees(turn.Clockwise());
  layer_.progress = 0.0f;
  // Relies on the caller having turned grid_ already: the layer moves with the colours of `before`
  // and is repainted with these at its end.
  layer_.after = grid_;
  inLayer_ = cube_model::LayerOf(turn.face);
  cube_model::Paint(cube, materials, before);
  if (reducedMotion())
    FinishMotion();
  else
    DrawLayer(0.0f);
}

void TurnableCube::FinishMotion() {
  if (layer_.face >= 0) {
    cube_model::ResetPieces(cube);
    layer_.face = -1;
    cube_model::Paint(cube, materials, layer_.after);
  }
  if (whole_ < 1.0f) {
    whole_ = 1.0f;
    ApplyPose(0.0f);
  }
}

void TurnableCube::DrawLayer(float ahead) {
  if (layer_.face < 0) return;
  // At progress 0.5 with 0.01 s since the last fixed step, t is 0.5 + 0.01 / 0.2 = 0.55.
  const float t = layer_.progress + ahead / kTurnSeconds;
  cube_model::PlaceLayer(cube, inLayer_, layer_.face, cube_model::EaseTurn(t) * layer_.degrees);
}

void TurnableCube::ApplyPose(float ahead) {
  if (!cube.root) return;
  const float t = whole_ < 1.0f ? cube_model::EaseTurn(whole_ + ahead / kWholeSeconds) : 1.0f;
  cube.root->SetLocalRotation(engine::QuatSlerp(poseFrom_, poseTo_, t));
}

// ---- Input ----

void TurnableCube::HandleKeys() {
  const engine::InputState& input = engine::Input();
  using engine::Key;
  const bool undoKey = input.GetKeyDown(Key::Backspace) ||
                       (input.GetKeyDown(Key::Z) && input.Modifiers(Key::Z).control);
  if (undoKey) Undo();
  struct FaceKey {
    Key key;
    Vec3 direction;
  };
  static constexpr FaceKey kFaceKeys[] = {
      {Key::U, {0.0f, 1.0f, 0.0f}}, {Key::D, {0.0f, -1.0f, 0.0f}}, {Key::F, {0.0f, 0.0f, -1.0f}},
      {Key::B, {0.0f, 0.0f, 1.0f}}, {Key::L, {-1.0f, 0.0f, 0.0f}}, {Key::R, {1.0f, 0.0f, 0.0f}},
  };
  for (const FaceKey& k : kFaceKeys) {
    // Face keys pressed in the same frame are taken one after another in table order, each
    // finishing the turn before it.
    if (!input.GetKeyDown(k.key) || input.Modifiers(k.key).control) continue;
    TurnFaceSeenAt(k.direction, input.Modifiers(k.key).shift);
  }
  // Arrows: the front goes the way of the arrow.
  const Vec3 front(0.0f, 0.0f, -1.0f);
  if (input.GetKeyDown(Key::LeftArrow)) TurnWholeMoving(engine::kUp, front, -engine::kRight);
  if (input.GetKeyDown(Key::RightArrow)) TurnWholeMoving(engine::kUp, front, engine::kRight);
  if (input.GetKeyDown(Key::UpArrow)) TurnWholeMoving(engine::kRight, front, engine::kUp);
  if (input.GetKeyDown(Key::DownArrow)) TurnWholeMoving(engine::kRight, front, -engine::kUp);
}

void TurnableCube::HandleTouches() {
  const engine::InputState& input = engine::Input();
  const glm::ivec2 size = engine::ScreenSize();
  // A view of 800 by 600 gives 0.04 * 600 = 24. The minimum of 1 keeps the reach above zero, so
  // Swipe is not called with two equal points, which have no direction to normalize.
  const float reach = kSwipeShare * static_cast<float>(std::max(1, std::min(size.x, size.y)));
  for (const engine::Touch& t : input.touches()) {
    if (finger_ < 0 && t.phase == engine::TouchPhase::Began) {
      finger_ = t.fingerId;
      from_ = t.position;
      swiped_ = false;
      continue;
    }
    if (t.fingerId != finger_) continue;
    // Ended counts too, so a quick flick whose distance first shows when the finger lifts still
    // turns.
    if (!swiped_ &&
        (t.phase == engine::TouchPhase::Moved || t.phase == engine::TouchPhase::Ended) &&
        glm::length(t.position - from_) >= reach) {
      swiped_ = true;
      Swipe(from_, t.position);
    }
    if (t.phase == engine::TouchPhase::Ended || t.phase == engine::TouchPhase::Canceled)
      finger_ = -1;
  }
}

void TurnableCube::Swipe(Vec2 from, Vec2 to) {
  const engine::Camera* lens = camera();
  if (!lens || !cube.root) return;
  // The ray and the projections below need the cube at rest, with the pose on screen equal to
  // poseTo_.
  FinishMotion();
  const Vec2 way = glm::normalize(to - from);
  const Vec3 centre = cube.root->position();
  const Quat held = poseTo_;
  // Where a point of the cube (its own space) shows on screen.
  const auto screen = [&](Vec3 local) {
    const Vec3 p = lens->WorldToScreenPoint(centre + held * local);
    return Vec2(p.x, p.y);
  };
  std::optional<notation::Facelet> sticker;
  if (const std::optional<engine::RaycastHit> hit = engine::Raycast(*lens, from)) {
    for (engine::GameObject* o = hit->gameObject; o && !sticker; o = o->parent()) {
      if (o == cube.root) break;
      sticker = notation::ParseStickerName(o->name());
    }
  }
  if (!sticker) {
    // Beside the cube: sideways about the vertical, up or down about the
    // horizontal; the front goes the way of the finger.
    const Vec3 front(0.0f, 0.0f, -1.5f);
    const bool sideways = std::abs(way.x) >= std::abs(way.y);
    const Vec3 axis = sideways ? engine::kUp : engine::kRight;
    // Tries a small turn each way and takes the one whose shift on screen agrees with the swipe,
    // so the sign need not be known beforehand. When neither agrees, nothing turns.
    for (bool positive : {true, false}) {
      const Vec3 moved = engine::AngleAxis(positive ? 20.0f : -20.0f, axis) * front;
      const Vec2 shift = [&] {
        const Vec3 a = lens->WorldToScreenPoint(centre + moved);
        const Vec3 b = lens->WorldToScreenPoint(centre + front);
        return Vec2(a.x - b.x, a.y - b.y);
      }();
      if (glm::dot(shift, way) > 0.0f) {
        TurnWhole(axis, positive);
        return;
      }
    }
    return;
  }
  // On a sticker: the direction of its face nearest the swipe.
  const Vec3 point = cube_model::StickerPosition(sticker->face, sticker->sticker);
  const Vec3 normal = cube_model::FaceNormal(sticker->face);
  Vec3 along(0.0f);
  float best = -2.0f;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {1.0f, -1.0f}) {
      Vec3 e(0.0f);
      e[axis] = sign;
      // Leaves out the two directions along the normal; the four within the face remain.
      if (std::abs(glm::dot(e, normal)) > 0.5f) continue;
      const Vec2 d = screen(point + e * 0.5f) - screen(point);
      if (glm::length(d) < 1e-4f) continue;
      const float match = glm::dot(glm::normalize(d), way);
      if (match > best) {
        best = match;
        along = e;
      }
    }
  // A cosine is at least -1, so best stays at -2 only when each direction had almost no length on
  // screen.
  if (best < -1.5f) return;
  const Vec3 axis = glm::cross(normal, along);
  const glm::ivec3 place = cube_model::PieceOfSticker(sticker->face, sticker->sticker);
  // Tells which layer across the axis holds the piece: with axis +X and place (-1, 1, 1) the level
  // is -1, and the face sought below has the normal -X.
  const int level = static_cast<int>(std::lround(glm::dot(Vec3(place), axis)));
  // The vectors here are in the cube's own frame; held turns them into the world directions
  // TurnWholeMoving expects.
  if (level == 0) {
    // A middle row or column: no face turn moves it, so the whole cube goes.
    TurnWholeMoving(held * axis, held * point, held * along);
    return;
  }
  int face = -1;
  for (int f = 0; f < 6; ++f)
    if (glm::dot(cube_model::FaceNormal(f), axis * static_cast<float>(level)) > 0.5f) face = f;
  if (face < 0) return;
  // A turn by +90 degrees about the outward normal is taken as clockwise. Normal, point and
  // direction are all in the cube's frame, so the pose plays no part.
  const bool clockwise = PositiveMoves(cube_model::FaceNormal(face), point, along);
  TurnLayer({face, clockwise ? 1 : -1});
}
