/*
 * Keeps per-frame callbacks and runs them from RunRoutines until they return false. Stopping a
 * routine only clears its owner, and CompactRoutines erases the entry after the run, so indices
 * and the executing function stay valid while callbacks start and stop routines.
 */
#include <algorithm>
#include <utility>

#include "platform/world.h"

// Routines: the per-frame callbacks that components start (component.h).

namespace engine {

// ---- Routines ----

RoutineId World::AddRoutine(Component* owner, Routine fn) {
  if (!fn || !owner || owner->destroyed_) return 0;
  // Pushing to routines_ during a run could reallocate it under the executing callback, so a
  // routine started there waits in newRoutines_ and first runs in the next RunRoutines.
  RoutineId id = nextRoutine_++;
  (runningRoutines_ ? newRoutines_ : routines_).push_back({owner, std::move(fn), id});
  return id;
}

void World::RemoveRoutine(RoutineId id) {
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& r : *list)
      if (r.id == id) {
        r.owner = nullptr;
        routinesDirty_ = true;
      }
}

void World::RemoveRoutinesOf(Component* owner) {
  for (auto* list : {&routines_, &newRoutines_})
    for (auto& r : *list)
      if (r.owner == owner) {
        r.owner = nullptr;
        routinesDirty_ = true;
      }
}

void World::RunRoutines() {
  runningRoutines_ = true;
  for (size_t i = 0; i < routines_.size(); ++i) {
    Component* owner = routines_[i].owner;
    if (!owner) continue;
    GameObject* o = owner->gameObject_;
    // An inactive object's routine is paused, not dropped: a WaitSeconds on it stops counting down
    // until the object is active again.
    if (o->destroyed() || !o->activeInHierarchy()) continue;
    if (!routines_[i].fn()) {
      routines_[i].owner = nullptr;
      routinesDirty_ = true;
    }
  }
  runningRoutines_ = false;
  if (!newRoutines_.empty()) {
    // Entries already stopped are moved along too; CompactRoutines then drops them.
    for (auto& r : newRoutines_) routines_.push_back(std::move(r));
    newRoutines_.clear();
  }
  CompactRoutines();
}

void World::CompactRoutines() {
  if (!routinesDirty_ || runningRoutines_) return;
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](const RoutineEntry& r) { return r.owner == nullptr; }),
                  routines_.end());
  routinesDirty_ = false;
}

// ---- Component routines ----

RoutineId Component::StartRoutine(Routine routine) {
  if (!gameObject_) return 0;
  return gameObject_->world().AddRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  if (gameObject_ && id) gameObject_->world().RemoveRoutine(id);
}

void Component::StopAllRoutines() {
  if (gameObject_) gameObject_->world().RemoveRoutinesOf(this);
}

Routine WaitSeconds(float seconds, std::function<void()> then) {
  return [remaining = seconds, then = std::move(then)]() mutable {
    // Waiting 0.5 s with frames of 0.2 s leaves 0.3, 0.1, then -0.1, so `then` runs on the third
    // call.
    remaining -= Time().deltaTime;
    if (remaining > 0.0f) return true;
    if (then) then();
    return false;
  };
}

}  // namespace engine
