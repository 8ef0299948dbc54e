/*
 * Advances the world by one frame. RunPendingStarts sets the started flag that FixedUpdate and
 * Update then require. The lists are walked by index, with the size read anew on each pass,
 * because a callback may append to them; null entries are skipped and erased only after the walk,
 * so positions hold meanwhile.
 */
#include <algorithm>
#include <utility>

#include "platform/world.h"

// The frame loop: one call of Step is one frame (engine.h gives the order).

namespace engine {

namespace {

bool Runnable(const Component* c) {
  return c && c->enabled && !c->gameObject()->destroyed() && c->gameObject()->activeInHierarchy();
}

}  // namespace

// ---- Frame ----

void World::RunPendingStarts() {
  bool any = false;
  for (size_t i = 0; i < pendingStart_.size(); ++i) {
    Component* c = pendingStart_[i];
    if (!c) {
      any = true;
      continue;
    }
    // A component that is not awake or not runnable keeps its place and is tried again next frame.
    if (!c->awoken_ || !Runnable(c)) continue;
    // The slot is cleared before the call, since Start may grow the list and must not run twice.
    pendingStart_[i] = nullptr;
    any = true;
    c->started_ = true;
    c->Start();
  }
  if (any)
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), nullptr),
                        pendingStart_.end());
}

void World::Step(float frameSeconds) {
  stepping_ = true;
  float dt = frameSeconds > 0.0f ? frameSeconds : 0.0f;
  dt = std::min(dt, time_.maximumDeltaTime);
  timeAccum_ += dt;
  time_.time = static_cast<float>(timeAccum_);
  time_.deltaTime = dt;
  ++time_.frameCount;
  // Without a clock value, realtime grows by the uncapped frame length: with a cap of 0.1, a 0.5 s
  // frame adds 0.5 here but 0.1 to time.
  const double clock = clock_ ? *clock_ : time_.realtime + std::max(0.0f, frameSeconds);
  time_.realtime = std::max(time_.realtime, clock);
  clock_.reset();
  input_.StampUnknownTimes(time_.realtime);

  RunPendingStarts();

  const float fixed = time_.fixedDeltaTime;
  if (fixed > 0.0f) {
    fixedAccum_ += dt;
    time_.inFixedStep = true;
    time_.deltaTime = fixed;
    // The tolerance lets a sum that rounding left just short of a step still run it; the small
    // negative remainder this can leave is reset to 0 below.
    while (fixedAccum_ + 1e-6 >= fixed) {
      fixedAccum_ -= fixed;
      for (size_t i = 0; i < behaviours_.size(); ++i) {
        Component* c = behaviours_[i];
        if (c && c->started_ && Runnable(c)) c->FixedUpdate();
      }
    }
    if (fixedAccum_ < 0.0) fixedAccum_ = 0.0;
    time_.fixedRemainder = static_cast<float>(fixedAccum_);
    time_.inFixedStep = false;
    time_.deltaTime = dt;
  }

  for (size_t i = 0; i < behaviours_.size(); ++i) {
    Component* c = behaviours_[i];
    if (c && c->started_ && Runnable(c)) c->Update();
  }

  RunRoutines();
  RunDestroys();

  if (pendingScene_) {
    // The request is taken and cleared before the build, so one made during the build is not wiped
    // here.
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    stepping_ = false;
    UnloadScene();
    RunDestroys();
    BuildScene(name);
  }
  stepping_ = false;

  if (behavioursDirty_) {
    behaviours_.erase(std::remove(behaviours_.begin(), behaviours_.end(), nullptr),
                      behaviours_.end());
    behavioursDirty_ = false;
  }
  CompactRoutines();
}

}  // namespace engine
