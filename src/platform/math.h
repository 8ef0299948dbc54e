// Maths conventions of the engine, on top of glm.
//
// Coordinates are LEFT-HANDED: +X right, +Y up, +Z forward (away from the
// viewer); a camera with identity rotation looks along +Z. Angles in the API
// are degrees. Quaternions compose like rotation matrices: `target = Q *
// target` applies Q about the world axes after target, and `Q * v` rotates a
// vector. The numeric axis-angle formula is glm's; with the left-handed axes a
// positive angle turns clockwise when looking along the axis towards the
// origin (e.g. +90 about Y turns +Z into +X).
#pragma once

#include <algorithm>

#define GLM_FORCE_SILENT_WARNINGS
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // glm::quat(w, x, y, z)
using Mat4 = glm::mat4;
using Color = glm::vec4;  // r, g, b, a in 0..1

inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};

inline Quat QuatIdentity() {
  return Quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// Rotation by `degrees` about `axis` (normalised here).
inline Quat AngleAxis(float degrees, Vec3 axis) {
  return glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

// Rotation by Euler angles in degrees, applied about the world axes in the
// order Z, then X, then Y (the usual game-engine order): Qy * Qx * Qz.
inline Quat QuatFromEuler(float x, float y, float z) {
  return AngleAxis(y, kUp) * AngleAxis(x, kRight) * AngleAxis(z, kForward);
}
inline Quat QuatFromEuler(Vec3 euler) {
  return QuatFromEuler(euler.x, euler.y, euler.z);
}

// Rotation that turns +Z towards `forward` and +Y towards `up` (identity for a
// zero forward; a forward parallel to `up` falls back to another up).
Quat LookRotation(Vec3 forward, Vec3 up = kUp);

inline float Clamp01(float t) {
  return std::clamp(t, 0.0f, 1.0f);
}

// Linear blends with the factor clamped to 0..1.
inline float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) {
  return glm::mix(a, b, Clamp01(t));
}
inline Vec4 Lerp(Vec4 a, Vec4 b, float t) {
  return glm::mix(a, b, Clamp01(t));
}

// Normalised linear quaternion blend, factor clamped to 0..1, along the
// shorter arc.
Quat QuatLerp(Quat a, Quat b, float t);
// Spherical blend, factor clamped to 0..1.
Quat QuatSlerp(Quat a, Quat b, float t);

// Angle in degrees between two rotations (0..180).
float QuatAngle(Quat a, Quat b);

// Named colours of the rich-text markup and of materials.
inline constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color kClear{0.0f, 0.0f, 0.0f, 0.0f};

}  // namespace engine
