// Component: behaviour attached to a GameObject. See engine.h for the frame
// order in which the engine calls the lifecycle steps.
#pragma once

#include <functional>

#include "platform/component_lists.h"

namespace engine {

class GameObject;
class World;

// A routine is resumed once per frame, after every Update, for as long as it
// returns true; returning false ends it. One call is one frame's worth of
// work, so "return true" is the "wait until the next frame" of a coroutine.
// Keep state in the captures (or in the owner). A routine belongs to the
// component that started it: it is paused while that component's object is
// inactive in the hierarchy and ends when the component is destroyed.
using Routine = std::function<bool()>;
using RoutineId = int;  // 0 is no routine

// Returns a routine that waits `seconds` of frame time, then runs `then` once
// and ends.
Routine WaitSeconds(float seconds, std::function<void()> then);

class Component {
 public:
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject* gameObject() const { return gameObject_; }

  // Lifecycle, all optional:
  // Awake: once, when the component is added (for objects made by a scene
  //   builder or a prefab: once the whole builder has run, so fields that the
  //   builder sets are in place; a prefab spawned while another builder or
  //   Awake runs wakes when that one ends). Called whether or not the object
  //   is active.
  // Start: once, at the start of the first frame in which the component's
  //   object is active in the hierarchy and the component is enabled.
  // Update: every frame while active and enabled (after Start).
  // FixedUpdate: every fixed step (Time().fixedDeltaTime) while active/enabled.
  // OnDestroy: when the object is destroyed, its scene unloads, or the world
  //   shuts down (so static instance registrations can be cleared here).
  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void OnDestroy() {}

  // Disabled components get no Start/Update/FixedUpdate.
  bool enabled = true;

  bool started() const { return started_; }

  // Routines owned by this component (see Routine).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

 protected:
  // Built-in passive components (renderers, colliders, widgets) pass false:
  // they get no Start/Update/FixedUpdate calls and cost nothing per frame.
  explicit Component(bool frameCalls = true) : frameCalls_(frameCalls) {}

  // Called by the world when the component is attached, and when it is
  // destroyed: a component of a listed kind joins and leaves its kind's list
  // here (see ListedComponent).
  virtual void JoinLists(ComponentLists&) {}
  virtual void LeaveLists(ComponentLists&) {}

 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  bool frameCalls_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool onDestroyCalled_ = false;
};

// A kind of component that the world lists (World::Listed<T>()): declare it
// as `class T : public ListedComponent<T>`.
template <class T>
class ListedComponent : public Component {
 protected:
  using Component::Component;

 private:
  void JoinLists(ComponentLists& lists) final { lists.Add(static_cast<T*>(this)); }
  void LeaveLists(ComponentLists& lists) final { lists.Remove(static_cast<T*>(this)); }
};

}  // namespace engine
