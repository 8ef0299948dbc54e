// 3D: camera, mesh renderers with their own material, box colliders and ray
// casting. Conventions in math.h (left-handed, camera looks along +Z).
#pragma once

#include <limits>
#include <optional>
#include <string>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/services.h"

namespace engine {

// A renderer's material. Renderers hold their own copy: assigning a material
// to a renderer copies it, and changing the renderer's material changes that
// renderer only. Textures are shared (compare them by pointer). A material
// without a texture draws plain white, tinted by `color`.
struct Material {
  std::string name;
  Color color = kWhite;
  TexturePtr mainTexture;
  // Drawn after everything else and over it, whatever lies in front: a cue
  // that must stay in sight (the player's turn arrow).
  bool onTop = false;
};

// Mesh shapes, all centred on the object's origin, unit sized before scale:
//  Cube    — box from -0.5 to 0.5 on every axis;
//  Quad    — square in the local XY plane, its visible side facing -Z
//            (towards a camera at the default pose);
//  Sticker — as Quad, drawn with rounded corners (cube stickers).
enum class Mesh { Cube, Quad, Sticker };

class MeshRenderer : public ListedComponent<MeshRenderer> {
 public:
  MeshRenderer() : ListedComponent(false) {}
  explicit MeshRenderer(Mesh m) : ListedComponent(false), mesh(m) {}

  Mesh mesh = Mesh::Cube;

  Material& material() { return material_; }
  const Material& material() const { return material_; }
  void SetMaterial(const Material& m) { material_ = m; }

 private:
  Material material_;
};

struct Ray {
  Vec3 origin{0.0f};
  Vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class BoxCollider : public ListedComponent<BoxCollider> {
 public:
  BoxCollider() : ListedComponent(false) {}
  BoxCollider(Vec3 c, Vec3 s) : ListedComponent(false), center(c), size(s) {}

  // Box in the object's local space (scaled and turned with the object).
  Vec3 center{0.0f};
  Vec3 size{1.0f};

  // Distance along the ray to the box's surface, if hit within maxDistance.
  // A ray starting inside the box hits at distance 0.
  std::optional<float> Intersect(const Ray& ray, float maxDistance) const;
};

class Camera : public ListedComponent<Camera> {
 public:
  Camera() : ListedComponent(false) {}

  float fieldOfView = 60.0f;  // vertical, degrees
  // The narrowest view (width / height) that fieldOfView frames as it is.
  // On a narrower view the vertical angle widens so that the horizontal
  // angle stays what it is at this ratio: what fits a view of this shape
  // still fits a taller one. 0 keeps the vertical angle on every view.
  float minAspect = 0.0f;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};

  // The viewport is the whole screen (World::screenSize()).
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;
  // The vertical angle used for the view's present shape (degrees).
  float verticalFieldOfView() const;

  // View and projection for rendering: left-handed view, OpenGL clip depth
  // (-1..1).
  Mat4 ViewMatrix() const;
  Mat4 ProjectionMatrix() const;

  // A ray from the near plane through a screen point (pixels, y up).
  Ray ScreenPointToRay(Vec2 screenPoint) const;
  // World point to screen pixels (y up); z is the distance in front of the
  // camera along its view axis (negative behind it).
  Vec3 WorldToScreenPoint(Vec3 worldPoint) const;
};

struct RaycastHit {
  GameObject* gameObject = nullptr;
  BoxCollider* collider = nullptr;
  float distance = 0.0f;
  Vec3 point{0.0f};
};

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

// The nearest hit among the enabled colliders of objects that are active in
// the hierarchy of the current world, or nothing.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
std::optional<RaycastHit> Raycast(const Camera& camera, Vec2 screenPoint,
                                  float maxDistance = kInfinity);

// The first enabled camera on an active object of `world`, or null.
Camera* MainCamera(const World& world);

// A texture that is not backed by a file, e.g. to tell plain-coloured
// materials apart by their main texture.
TexturePtr MakeTexture(std::string name, int width = 1, int height = 1);

}  // namespace engine
