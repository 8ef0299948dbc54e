// WebGL2 renderer of the world's main camera and mesh renderers: a dark,
// slightly rounded cube body, stickers with rounded corners and a small
// bevel, lit by a key and a fill light so the cube reads as solid.
#pragma once

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine::web {

class Renderer {
 public:
  // Creates the WebGL2 context on the canvas; false when the browser has none
  // (the page's 3D views then say so). A context the browser loses is kept
  // for restoring; once restored, its objects are made again and the frame
  // is drawn anew.
  bool Init(const char* canvasSelector);
  bool ready() const { return context_ != 0; }
  // Draws the frame when it differs from the last one drawn, into the 3D
  // canvas as the page places and sizes it (js::CanvasSize) for this frame;
  // hides the canvas while the world has nothing 3D to show. Sets the
  // world's screen size to the canvas's.
  void Draw(World& world);

  // The canvas as last measured: its buffer's size in device pixels and the
  // device pixels per CSS pixel.
  struct Canvas {
    int width = 1;
    int height = 1;
    double ratio = 1.0;
  };
  const Canvas& canvas() const { return canvas_; }

  // Screen rectangle (device pixels, y up: x, y, w, h) that the object's
  // mesh or collider covers through the main camera; nothing when it is not
  // a 3D object or not in front of the camera.
  static std::optional<Vec4> ScreenRect(World& world, const GameObject& object);

 private:
  struct MeshBuffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei count = 0;
  };
  // The program, the meshes (and, as they are needed, the textures) in the
  // current context.
  void MakeGpuObjects();
  void BuildMeshes();
  static EM_BOOL OnContextLost(int eventType, const void* reserved, void* self);
  static EM_BOOL OnContextRestored(int eventType, const void* reserved, void* self);
  void Upload(MeshBuffers& m, const std::vector<float>& vertices,
              const std::vector<uint16_t>& indices);
  GLuint TextureFor(const TexturePtr& texture);

  // What a frame shows, to tell it from the frame drawn last.
  struct Picture {
    std::vector<float> scene;                    // canvas, view, textures ready, camera, background
    std::vector<const MeshRenderer*> renderers;  // those drawn, in order
    std::vector<float> shapes;                   // each: model matrix, mesh, texture
    std::vector<float> colours;                  // each: tint
  };
  enum class Change { None, Some, All };  // Some: only the tint of some renderers
  static bool Drawn(const MeshRenderer* r);
  void Describe(World& world, Picture& out) const;
  Change Compare(const Picture& now, std::vector<size_t>& recoloured) const;
  // The canvas region (x, y from the bottom left, w, h) that covers the
  // recoloured renderers of now_; nothing when one of them cannot be placed.
  std::optional<glm::ivec4> RegionOf(World& world, const std::vector<size_t>& recoloured) const;
  void DrawScene(World& world, const Camera& cam);

  int context_ = 0;
  bool lost_ = false;      // between the browser's "lost" and "restored"
  bool restored_ = false;  // restored, objects not made again yet
  GLuint program_ = 0;
  GLint uModel_ = -1, uViewProj_ = -1, uNormal_ = -1, uColor_ = -1, uEye_ = -1, uTex_ = -1,
        uUseTex_ = -1, uGloss_ = -1, uKey_ = -1, uFill_ = -1;
  MeshBuffers cube_, quad_, sticker_;
  GLuint white_ = 0;
  std::map<std::string, GLuint> textures_;
  Canvas canvas_;
  bool hidden_ = false;  // the page shows the canvas until told otherwise
  Picture drawn_, now_;
  std::vector<size_t> recoloured_;
  // The see-through renderers of a frame by distance, and those drawn on
  // top: kept between frames, so that drawing allocates nothing.
  std::vector<std::pair<float, MeshRenderer*>> clear_;
  std::vector<MeshRenderer*> onTop_;
};

}  // namespace engine::web
