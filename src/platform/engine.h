// The engine core: scene objects, components, routines, prefabs, scenes,
// 3D (camera, renderers, colliders, ray casts), UI widgets, input and time.
// Screens include this header and reach the platform only through it and
// platform/services.h.
//
// Conventions (math.h): glm; LEFT-HANDED, +Y up, the camera looks along +Z;
// Euler angles in degrees, QuatFromEuler(x, y, z) applies Z, then X, then Y
// about the world axes; `target = Q * target` applies Q about the world axes.
// Screen points are pixels with the origin bottom left and y up.
//
// Frame order (World::Step, one call per frame):
//   1. input     — the backend has filled World::input() for this frame
//                  (touches, keys that went down); Time() advances by the
//                  frame length (capped at maximumDeltaTime).
//   2. Start     — for every component not started yet whose object is active
//                  in the hierarchy (also ones added by another Start).
//   3. FixedUpdate steps — the frame length is added to an accumulator; one
//                  step per whole fixedDeltaTime (0.02 s) in it, the remainder
//                  carried to the next frame (a 0.05 s frame runs 2 steps and
//                  carries 0.01 s, which Time().fixedRemainder then holds).
//                  Inside a step Time().deltaTime is the step.
//   4. Update    — every started, enabled component on an active object.
//   5. routines  — each live routine is called once (see component.h).
//   6. destroys  — objects passed to Destroy are removed (OnDestroy first).
//   7. scene load — a LoadScene request of this frame unloads the scene
//                  (OnDestroy of everything not kept), runs the new scene's
//                  builder, calls Awake for what it made, and tells the App
//                  service. The new scene's Start runs in the next frame.
// Components added during step 2 start in the same step; components added
// later in a frame start in the next frame. Button presses come from the
// backend between frames.
//
// Lifetime: objects are owned by the world (roots) or their parent; raw
// pointers stay valid until the object is destroyed at the end of a frame or
// its scene unloads.
//
// Scenes: each world has one SceneRegistry (scene_registry.h) that the app
// fills at start-up: a builder per scene name, the scene shown for unknown
// names (without one, an unknown name loads an empty scene; "Unknown scene:
// <name>" is logged either way) and the app's home scene. The engine names
// no scene of its own.
//
// Back: World::Back() hands the platform's back gesture to the loaded
// scene's BackHandler (back_request.h).
//
// Component kinds that others look up (cameras, mesh renderers, colliders)
// derive from ListedComponent<T>; World::Listed<T>() gives the attached ones.
#pragma once

#include "platform/back_request.h"
#include "platform/component.h"
#include "platform/game_object.h"
#include "platform/input.h"
#include "platform/math.h"
#include "platform/rendering.h"
#include "platform/scene_registry.h"
#include "platform/services.h"
#include "platform/ui.h"
#include "platform/ui_build.h"
#include "platform/world.h"
