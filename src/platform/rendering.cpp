/*
 * Turns screen points into world rays, finds the nearest box such a ray meets, and builds the view
 * and projection matrices. A pick goes from pixel to ray in the camera, then through the listed
 * colliders of the current world, each testing the ray in its own local space. Projection, picking
 * and world-to-screen conversion share verticalFieldOfView and aspect, so they must keep using
 * both for picks to match the picture.
 */
#include "platform/rendering.h"

#include <cmath>

#include "platform/game_object.h"
#include "platform/world.h"

namespace engine {

std::optional<float> BoxCollider::Intersect(const Ray& ray, float maxDistance) const {
  const Mat4 m = gameObject()->localToWorld();
  // An object scaled to zero on some axis has no inverse matrix, so it counts as missed.
  if (std::abs(glm::determinant(m)) < 1e-12f) return std::nullopt;
  const Mat4 inv = glm::inverse(m);
  // The local ray keeps the world parameter: p(t) = o + t d maps to o' + t d'.
  const Vec3 o = Vec3(inv * Vec4(ray.origin, 1.0f));
  // w = 0 keeps translation out of the direction. It is not normalized again: its changed length
  // is what keeps t a world distance under scale.
  const Vec3 d = Vec3(inv * Vec4(ray.direction, 0.0f));
  const Vec3 lo = center - size * 0.5f;
  const Vec3 hi = center + size * 0.5f;
  float tmin = -kInfinity;
  float tmax = kInfinity;
  for (int a = 0; a < 3; ++a) {
    // A ray parallel to this pair of faces would divide by zero; it either stays between them
    // throughout, leaving the range as it is, or misses the box.
    if (std::abs(d[a]) < 1e-12f) {
      if (o[a] < lo[a] || o[a] > hi[a]) return std::nullopt;
      continue;
    }
    float t1 = (lo[a] - o[a]) / d[a];
    float t2 = (hi[a] - o[a]) / d[a];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    // The ray is inside the box only where the ranges of all three axes overlap: x in 2..5 and y
    // in 6..8 leave 6..5, a miss.
    if (tmin > tmax) return std::nullopt;
  }
  if (tmax < 0.0f) return std::nullopt;
  const float t = std::max(tmin, 0.0f);
  if (t > maxDistance) return std::nullopt;
  return t;
}

int Camera::pixelWidth() const {
  return gameObject()->world().screenSize().x;
}
int Camera::pixelHeight() const {
  return gameObject()->world().screenSize().y;
}
float Camera::aspect() const {
  return static_cast<float>(pixelWidth()) / static_cast<float>(std::max(pixelHeight(), 1));
}

float Camera::verticalFieldOfView() const {
  const float a = aspect();
  if (minAspect <= 0.0f || a >= minAspect) return fieldOfView;
  // Keeps the horizontal extent that minAspect would give. With 60 degrees, minAspect 1 and a view
  // of 0.5, tan 30 = 0.577 doubles to 1.155, which makes about 98 degrees.
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f) * minAspect / a;
  return glm::degrees(2.0f * std::atan(tanHalf));
}

Mat4 Camera::ViewMatrix() const {
  const GameObject* o = gameObject();
  // Built from position and rotation alone, so the object's scale does not distort the view.
  const Mat4 camToWorld = glm::translate(Mat4(1.0f), o->position()) * glm::mat4_cast(o->rotation());
  return glm::inverse(camToWorld);
}

Mat4 Camera::ProjectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(verticalFieldOfView()), aspect(), nearClipPlane,
                               farClipPlane);
}

Ray Camera::ScreenPointToRay(Vec2 p) const {
  const float w = static_cast<float>(pixelWidth());
  const float h = static_cast<float>(std::max(pixelHeight(), 1));
  const float nx = 2.0f * p.x / w - 1.0f;
  const float ny = 2.0f * p.y / h - 1.0f;
  const float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
  const Vec3 dirCam(nx * tanHalf * aspect(), ny * tanHalf, 1.0f);
  const Quat rot = gameObject()->rotation();
  Ray r;
  // dirCam has z = 1, so scaling it by nearClipPlane lands exactly on the near plane; it must not
  // be normalized before this. Hit distances therefore count from that plane, not from the camera.
  r.origin = gameObject()->position() + rot * (dirCam * nearClipPlane);
  r.direction = glm::normalize(rot * dirCam);
  return r;
}

Vec3 Camera::WorldToScreenPoint(Vec3 worldPoint) const {
  const Vec3 local =
      glm::inverse(gameObject()->rotation()) * (worldPoint - gameObject()->position());
  const float tanHalf = std::tan(glm::radians(verticalFieldOfView()) * 0.5f);
  // Avoids dividing by zero for a point level with the camera; the z returned below is still the
  // real one. Behind the camera, x and y come out mirrored, so check z first.
  const float z = std::abs(local.z) < 1e-9f ? 1e-9f : local.z;
  const float nx = local.x / (z * tanHalf * aspect());
  const float ny = local.y / (z * tanHalf);
  return Vec3((nx + 1.0f) * 0.5f * static_cast<float>(pixelWidth()),
              (ny + 1.0f) * 0.5f * static_cast<float>(pixelHeight()), local.z);
}

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) {
  World* w = World::Current();
  if (!w) return std::nullopt;
  std::optional<RaycastHit> best;
  for (BoxCollider* c : w->Listed<BoxCollider>()) {
    const GameObject* o = c->gameObject();
    if (!c->enabled || o->destroyed() || !o->activeInHierarchy()) continue;
    const float limit = best ? best->distance : maxDistance;
    auto t = c->Intersect(ray, limit);
    // On equal distances the collider listed first wins.
    if (!t || (best && *t >= best->distance)) continue;
    best = RaycastHit{c->gameObject(), c, *t, ray.origin + ray.direction * *t};
  }
  return best;
}

std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint, float maxDistance) {
  return Raycast(camera.ScreenPointToRay(screenPoint), maxDistance);
}

Camera* MainCamera(const World& world) {
  for (Camera* c : world.Listed<Camera>())
    if (c->enabled && !c->gameObject()->destroyed() && c->gameObject()->activeInHierarchy())
      return c;
  return nullptr;
}

Camera* World::mainCamera() const {
  return MainCamera(*this);
}

TexturePtr MakeTexture(std::string name, int width, int height) {
  auto t = std::make_shared<Texture>();
  t->name = std::move(name);
  t->width = width;
  t->height = height;
  return t;
}

}  // namespace engine
