/*
 * Builds, blends and compares rotations on top of glm, with guards where a zero length or a
 * rounded cosine would give NaN.
 */
#include "platform/math.h"

#include <cmath>

namespace engine {

Quat LookRotation(Vec3 forward, Vec3 up) {
  const float len = glm::length(forward);
  // Written as a negated test so that a NaN length also ends in the identity.
  if (!(len > 1e-6f)) return QuatIdentity();
  const Vec3 f = forward / len;
  Vec3 r = glm::cross(up, f);
  if (glm::length(r) < 1e-6f) {
    // Forward parallel to up: any right-angled up will do.
    r = glm::cross(std::abs(f.y) < 0.9f ? kUp : kForward, f);
  }
  r = glm::normalize(r);
  const Vec3 u = glm::cross(f, r);
  glm::mat3 m(r, u, f);  // columns: where X, Y and Z go
  return glm::normalize(glm::quat_cast(m));
}

Quat QuatLerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  if (glm::dot(a, b) < 0.0f) b = -b;
  Quat q(a.w + (b.w - a.w) * t, a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t,
         a.z + (b.z - a.z) * t);
  const float len = glm::length(q);
  return len > 1e-9f ? q / len : QuatIdentity();
}

Quat QuatSlerp(Quat a, Quat b, float t) {
  return glm::normalize(glm::slerp(a, b, Clamp01(t)));
}

float QuatAngle(Quat a, Quat b) {
  // q and -q are the same rotation, hence abs; min keeps rounding from leaving acos's domain. d =
  // 0.7071 gives 2 * 45 = 90 degrees.
  const float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  return glm::degrees(2.0f * std::acos(d));
}

}  // namespace engine
