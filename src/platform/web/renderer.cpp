#include "platform/web/renderer.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/web/js_host.h"

// clang-format off
// Rasterises a picture resource into a texture once it has decoded.
EM_JS(void, cube_js_gl_load_texture, (GLuint id, const char* path), {
  var url = CubeHost.resources.url(UTF8ToString(path));
  if (!url) return;
  var img = new Image();
  img.onload = function() {
    // Decoding ends some time after the call, when the context or the texture may be gone.
    var gl = GLctx;
    var tex = GL.textures[id];
    if (!gl || !tex) return;
    // This changes the binding between frames, which is why DrawScene does not carry its record of
    // the bound texture from one frame to the next.
    gl.bindTexture(gl.TEXTURE_2D, tex);
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, true);
    // Replaces the white pixel under the same id, so the id cached in textures_ stays valid.
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, gl.RGBA, gl.UNSIGNED_BYTE, img);
    // Pixel store settings belong to the context, so this is switched back off for later uploads.
    gl.pixelStorei(gl.UNPACK_PREMULTIPLY_ALPHA_WEBGL, false);
    gl.generateMipmap(gl.TEXTURE_2D);
    // Mipmap filtering needs the levels made just above; until then the texture uses the plain
    // linear filter set in TextureFor.
    gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, gl.LINEAR_MIPMAP_LINEAR);
    CubeHost.textures.loaded();
  };
  img.src = url;
});
EM_JS(int, cube_js_textures_ready, (), { return CubeHost.textures.count(); });
// clang-format on

namespace engine::web {

namespace {

const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormal;
out vec3 vNormal;
out vec3 vWorld;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormal * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

// Key light from the upper left in front, a weaker fill from the lower
// right, a little ambient, and a soft highlight; colours are premultiplied.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec3 vNormal;
in vec3 vWorld;
in vec2 vUv;
uniform vec4 uColor;
uniform vec3 uEye;
uniform vec3 uKey;
uniform vec3 uFill;
uniform float uGloss;
uniform bool uUseTex;
uniform sampler2D uTex;
out vec4 outColor;
void main() {
  vec3 n = normalize(vNormal);
  vec3 v = normalize(uEye - vWorld);
  if (dot(n, v) < 0.0) n = -n;
  vec4 base = uColor;
  if (uUseTex) base *= texture(uTex, vUv);
  float key = max(dot(n, uKey), 0.0);
  float fill = max(dot(n, uFill), 0.0);
  vec3 h = normalize(uKey + v);
  float spec = pow(max(dot(n, h), 0.0), 48.0) * uGloss;
  vec3 lit = base.rgb * min(0.44 + 0.56 * key + 0.2 * fill, 1.12) + vec3(spec) * base.a;
  outColor = vec4(lit * base.a, base.a);
}
)";

// An error is logged, cut to the 1023 characters that fit the buffer, and the shader name is
// returned in either case.
GLuint Compile(GLenum type, const char* src) {
  GLuint s = glCreateShader(type);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {0};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    LogLine(std::string("WebGL shader error: ") + log);
  }
  return s;
}

// Eight floats per vertex: position, normal, texture coordinate. The stride and offsets in Upload,
// the attribute locations in kVertex and the divisions by 8 in BuildMeshes depend on this layout.
void Push(std::vector<float>& v, Vec3 p, Vec3 n, Vec2 uv) {
  v.insert(v.end(), {p.x, p.y, p.z, n.x, n.y, n.z, uv.x, uv.y});
}

// Maps the unit square to texture space with y turned over, since pictures are uploaded top row
// first: the upper left corner (-0.5, 0.5) becomes (0, 0).
Vec2 UvOf(Vec3 p) {
  return {p.x + 0.5f, 0.5f - p.y};
}

// Outline of a rounded square of half size 0.5 - inset, corner radius r.
std::vector<std::pair<Vec2, Vec2>> RoundedOutline(float inset, float radius, int perCorner) {
  std::vector<std::pair<Vec2, Vec2>> out;  // point, outward direction
  // Distance of the corner arcs' centres from the middle along each axis.
  const float c = 0.5f - inset - radius;
  const Vec2 centres[4] = {{c, c}, {-c, c}, {-c, -c}, {c, -c}};
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i <= perCorner; ++i) {
      // Each corner covers a quarter turn from k * 90 degrees: k = 1, i = 3 of 6 is 1.5 quarters,
      // or 135 degrees. Both ends are included, so a corner's last point and the next one's first
      // share a direction and span a straight side.
      float a = (static_cast<float>(k) + static_cast<float>(i) / perCorner) * 1.5707963f;
      Vec2 d{std::cos(a), std::sin(a)};
      out.push_back({centres[k] + d * radius, d});
    }
  }
  return out;
}

Mat4 ViewProj(const Camera& cam) {
  return cam.ProjectionMatrix() * cam.ViewMatrix();
}

}  // namespace

EM_BOOL Renderer::OnContextLost(int, const void*, void* self) {
  static_cast<Renderer*>(self)->lost_ = true;
  LogLine("The 3D view lost its WebGL context; it is drawn again once the browser restores it");
  return EM_TRUE;  // the default would give the context up for good
}

EM_BOOL Renderer::OnContextRestored(int, const void*, void* self) {
  static_cast<Renderer*>(self)->restored_ = true;
  return EM_TRUE;
}

bool Renderer::Init(const char* canvasSelector) {
  EmscriptenWebGLContextAttributes attrs;
  emscripten_webgl_init_context_attributes(&attrs);
  attrs.majorVersion = 2;
  attrs.minorVersion = 0;
  attrs.alpha = EM_TRUE;
  attrs.premultipliedAlpha = EM_TRUE;
  attrs.antialias = js::CanvasAntialias() ? EM_TRUE : EM_FALSE;
  attrs.depth = EM_TRUE;
  // Kept between frames, so that a frame can redraw a part of the view.
  attrs.preserveDrawingBuffer = EM_TRUE;
  attrs.stencil = EM_FALSE;
  attrs.powerPreference = EM_WEBGL_POWER_PREFERENCE_LOW_POWER;
  EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(canvasSelector, &attrs);
  if (ctx <= 0) {
    LogLine("WebGL2 is not available: the 3D views say so");
    js::CanvasUnavailable();
    return false;
  }
  emscripten_webgl_make_context_current(ctx);
  context_ = static_cast<int>(ctx);
  emscripten_set_webglcontextlost_callback(canvasSelector, this, EM_FALSE,
                                           &Renderer::OnContextLost);
  emscripten_set_webglcontextrestored_callback(canvasSelector, this, EM_FALSE,
                                               &Renderer::OnContextRestored);
  MakeGpuObjects();
  return true;
}

void Renderer::MakeGpuObjects() {
  GLuint vs = Compile(GL_VERTEX_SHADER, kVertex);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, kFragment);
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  glDeleteShader(vs);
  glDeleteShader(fs);
  uModel_ = glGetUniformLocation(program_, "uModel");
  uViewProj_ = glGetUniformLocation(program_, "uViewProj");
  uNormal_ = glGetUniformLocation(program_, "uNormal");
  uColor_ = glGetUniformLocation(program_, "uColor");
  uEye_ = glGetUniformLocation(program_, "uEye");
  uTex_ = glGetUniformLocation(program_, "uTex");
  uUseTex_ = glGetUniformLocation(program_, "uUseTex");
  uGloss_ = glGetUniformLocation(program_, "uGloss");
  uKey_ = glGetUniformLocation(program_, "uKey");
  uFill_ = glGetUniformLocation(program_, "uFill");
  BuildMeshes();
}

void Renderer::Upload(MeshBuffers& m, const std::vector<float>& vertices,
                      const std::vector<uint16_t>& indices) {
  glGenVertexArrays(1, &m.vao);
  // The vertex array records the attribute setup and the index buffer bound below, so drawing
  // later needs only this one bind.
  glBindVertexArray(m.vao);
  glGenBuffers(1, &m.vbo);
  glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  glGenBuffers(1, &m.ibo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint16_t)),
               indices.data(), GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<void*>(6 * sizeof(float)));
  // Unbound so that later buffer binds cannot alter this mesh's recorded index buffer.
  glBindVertexArray(0);
  m.count = static_cast<GLsizei>(indices.size());
}

void Renderer::BuildMeshes() {
  // Cube: six faces of a unit box.
  {
    std::vector<float> v;
    std::vector<uint16_t> idx;
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& n : normals) {
      // A helper axis that is not parallel to the normal; a parallel one would make the cross
      // product zero.
      Vec3 a = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
      Vec3 u = glm::cross(n, a);
      Vec3 w = glm::cross(n, u);
      // Index of the face's first vertex: before the third face v holds 64 floats, so base is 8.
      // Faces do not share vertices because their normals differ.
      auto base = static_cast<uint16_t>(v.size() / 8);
      const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
      for (const Vec2& c : corners) {
        Vec3 p = n * 0.5f + u * (c.x * 0.5f) + w * (c.y * 0.5f);
        Push(v, p, n, {(c.x + 1) * 0.5f, (1 - c.y) * 0.5f});
      }
      idx.insert(idx.end(),
                 {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                  static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
    }
    Upload(cube_, v, idx);
  }
  // Quad: unit square in XY, facing -Z.
  {
    std::vector<float> v;
    const Vec3 n{0, 0, -1};
    for (Vec3 p :
         {Vec3(-0.5f, -0.5f, 0), Vec3(0.5f, -0.5f, 0), Vec3(0.5f, 0.5f, 0), Vec3(-0.5f, 0.5f, 0)})
      Push(v, p, n, UvOf(p));
    Upload(quad_, v, {0, 1, 2, 0, 2, 3});
  }
  // Sticker: a rounded square whose face is raised towards -Z on a narrow
  // bevel, so the light catches its edge.
  {
    const int perCorner = 6;
    const float radius = 0.15f, bevel = 0.06f, height = 0.035f;
    auto outer = RoundedOutline(0.0f, radius, perCorner);
    // Shrinking the radius by the inset leaves the arc centres where they were: 0.5 - 0.15 and 0.5
    // - 0.06 - 0.09 are both 0.35. Points with the same index thus lie on the same ray, and the
    // bevel has an even width.
    auto inner = RoundedOutline(bevel, radius - bevel, perCorner);
    std::vector<float> v;
    std::vector<uint16_t> idx;
    // Four corners of perCorner + 1 points, 28 here.
    const auto n = static_cast<uint16_t>(outer.size());
    for (size_t i = 0; i < outer.size(); ++i) {
      const Vec2 d = outer[i].second;
      // Perpendicular to the slope, which runs 0.06 inwards while it rises 0.035 towards -Z.
      const Vec3 normal = glm::normalize(Vec3(d.x * height, d.y * height, -bevel));
      Vec3 po{outer[i].first, 0.0f};
      Vec3 pi{inner[i].first, -height};
      // Outer and inner points alternate, so pair i sits at indices 2i and 2i + 1.
      Push(v, po, normal, UvOf(po));
      Push(v, pi, normal, UvOf(pi));
    }
    for (uint16_t i = 0; i < n; ++i) {
      // The last pair joins up with the first and closes the ring: i = 27 gives j = 0.
      auto j = static_cast<uint16_t>((i + 1) % n);
      auto o0 = static_cast<uint16_t>(2 * i), i0 = static_cast<uint16_t>(2 * i + 1);
      auto o1 = static_cast<uint16_t>(2 * j), i1 = static_cast<uint16_t>(2 * j + 1);
      idx.insert(idx.end(), {o0, o1, i1, o0, i1, i0});
    }
    // The flat face.
    const auto centre = static_cast<uint16_t>(v.size() / 8);
    // The face gets its own copy of the inner outline, because its normal points straight along -Z
    // while the bevel's is tilted. With 56 bevel vertices, centre is 56 and the copy starts at 57.
    Push(v, {0, 0, -height}, {0, 0, -1}, {0.5f, 0.5f});
    for (size_t i = 0; i < inner.size(); ++i) {
      Vec3 p{inner[i].first, -height};
      Push(v, p, {0, 0, -1}, UvOf(p));
    }
    for (uint16_t i = 0; i < n; ++i) {
      auto a = static_cast<uint16_t>(centre + 1 + i);
      // The remainder closes the fan: for i = 27, a is 84 and b is 57 again.
      auto b = static_cast<uint16_t>(centre + 1 + (i + 1) % n);
      idx.insert(idx.end(), {centre, a, b});
    }
    Upload(sticker_, v, idx);
  }
  // Plain white texture for untextured materials.
  glGenTextures(1, &white_);
  glBindTexture(GL_TEXTURE_2D, white_);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
}

// Returns 0 for a material without a picture, which DrawScene takes as untextured. Otherwise there
// is one GL texture per path, shared by the materials that name it.
GLuint Renderer::TextureFor(const TexturePtr& texture) {
  if (!texture || texture->path.empty()) return 0;
  auto it = textures_.find(texture->path);
  if (it != textures_.end()) return it->second;
  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  const uint8_t px[4] = {255, 255, 255, 255};
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Stored before loading starts, so the picture is requested once, however many frames pass
  // before it has decoded. If the page has no URL for it, the white pixel stays.
  textures_[texture->path] = id;
  cube_js_gl_load_texture(id, texture->path.c_str());
  return id;
}

namespace {

// Differences this small are not drawn: for the matrices of the cube's
// scenes (the camera some 10 to 20 units away, a view a thousand or two
// pixels wide) they move nothing by a tenth of a pixel, and the colours
// change by under half a step of an 8-bit channel. An object that eases towards its place
// stops costing frames once it is there to the eye; slow drift still adds
// up against the frame last drawn and is drawn when it shows.
constexpr float kShapeTolerance = 1e-4f;
constexpr float kColourTolerance = 1.0f / 512.0f;

// Compares element by element with an absolute tolerance; empty ranges count as equal. The caller
// must make sure both arrays hold n values.
bool Near(const float* a, const float* b, size_t n, float tolerance) {
  for (size_t i = 0; i < n; ++i)
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  return true;
}

}  // namespace

// Splits the frame by what a change in it costs: a difference in scene, renderers or shapes means
// a full redraw, one in colours alone a partial one. The vectors are refilled in place and so keep
// their memory between frames.
void Renderer::Describe(World& world, Picture& out) const {
  // The page's texture count is part of the picture, so a change in it redraws the scene although
  // no object moved. Before the first texture exists the call into the page is saved.
  out.scene.assign({static_cast<float>(canvas_.width), static_cast<float>(canvas_.height),
                    static_cast<float>(textures_.empty() ? 0 : cube_js_textures_ready())});
  out.renderers.clear();
  out.shapes.clear();
  out.colours.clear();
  Camera* cam = world.mainCamera();
  if (!cam) return;
  const Mat4 vp = ViewProj(*cam);
  out.scene.insert(out.scene.end(), glm::value_ptr(vp), glm::value_ptr(vp) + 16);
  out.scene.insert(out.scene.end(), glm::value_ptr(cam->backgroundColor),
                   glm::value_ptr(cam->backgroundColor) + 4);
  for (MeshRenderer* r : world.renderers()) {
    if (!Drawn(r)) continue;
    out.renderers.push_back(r);
    const Mat4 m = r->gameObject()->localToWorld();
    out.shapes.insert(out.shapes.end(), glm::value_ptr(m), glm::value_ptr(m) + 16);
    const Material& mat = r->material();
    // Mesh and texture are written as whole numbers, so a change is at least 1 and far above
    // kShapeTolerance.
    out.shapes.push_back(static_cast<float>(r->mesh));
    // A float holds integers exactly up to 24 bits, hence the mask.
    out.shapes.push_back(
        static_cast<float>(reinterpret_cast<uintptr_t>(mat.mainTexture.get()) & 0xffffff));
    // Four floats per renderer in the order of out.renderers; Compare and Draw index them as 4 *
    // i.
    out.colours.insert(out.colours.end(), glm::value_ptr(mat.color), glm::value_ptr(mat.color) + 4);
  }
}

// Draw, Describe and DrawScene share this test, so the picture compared and the picture drawn
// cover the same objects.
bool Renderer::Drawn(const MeshRenderer* r) {
  const GameObject* o = r->gameObject();
  return r->enabled && o && o->activeInHierarchy() && !o->destroyed();
}

// The indices put into recoloured refer to now.renderers. They are filled in only when nothing but
// colours differs.
Renderer::Change Renderer::Compare(const Picture& now, std::vector<size_t>& recoloured) const {
  recoloured.clear();
  const Picture& was = drawn_;
  // Sizes and renderer lists are compared first: the reads that follow rely on both pictures
  // having the same layout. An emptied drawn_ fails here and so leads to a full redraw.
  if (was.scene.size() != now.scene.size() || was.renderers != now.renderers ||
      !Near(was.scene.data(), now.scene.data(), now.scene.size(), kShapeTolerance) ||
      !Near(was.shapes.data(), now.shapes.data(), now.shapes.size(), kShapeTolerance))
    return Change::All;
  for (size_t i = 0; i < now.renderers.size(); ++i)
    if (!Near(&was.colours[4 * i], &now.colours[4 * i], 4, kColourTolerance))
      recoloured.push_back(i);
  return recoloured.empty() ? Change::None : Change::Some;
}

// Gives x, y, width and height in pixels, clipped to the canvas. Zeros mean that the objects are
// out of view, nullopt that no rectangle can be given, in which case Draw redraws everything.
std::optional<glm::ivec4> Renderer::RegionOf(World& world,
                                             const std::vector<size_t>& recoloured) const {
  // A margin for the stickers' raised faces and the rasteriser's rounding.
  constexpr float kMargin = 3.0f;
  // Starts inside out, so the first rectangle sets both corners.
  Vec2 lo{1e9f}, hi{-1e9f};
  for (size_t i : recoloured) {
    auto r = ScreenRect(world, *now_.renderers[i]->gameObject());
    if (!r) return std::nullopt;
    lo = glm::min(lo, Vec2(r->x, r->y));
    hi = glm::max(hi, Vec2(r->x + r->z, r->y + r->w));
  }
  // Rounded outwards: edges at 100.4 and 150.2 become 97 and 154, a width of 57.
  const int x0 = std::max(0, static_cast<int>(std::floor(lo.x - kMargin)));
  const int y0 = std::max(0, static_cast<int>(std::floor(lo.y - kMargin)));
  const int x1 = std::min(canvas_.width, static_cast<int>(std::ceil(hi.x + kMargin)));
  const int y1 = std::min(canvas_.height, static_cast<int>(std::ceil(hi.y + kMargin)));
  if (x1 <= x0 || y1 <= y0) return glm::ivec4(0, 0, 0, 0);
  return glm::ivec4(x0, y0, x1 - x0, y1 - y0);
}

void Renderer::Draw(World& world) {
  if (!context_) return;
  if (restored_ && !emscripten_is_webgl_context_lost(context_)) {
    // The context is back without any of its objects: made again, and the
    // whole frame drawn anew.
    restored_ = false;
    lost_ = false;
    textures_.clear();
    white_ = 0;
    emscripten_webgl_make_context_current(context_);
    MakeGpuObjects();
    drawn_ = Picture{};
    LogLine("The 3D view has its WebGL context again");
  }
  if (lost_ || emscripten_is_webgl_context_lost(context_)) {
    drawn_ = Picture{};
    return;
  }
  // A screen without 3D hides the canvas, buffer and all: no layout to
  // measure, nothing to composite, and a buffer of the same size is there
  // again for the next 3D screen.
  Camera* cam = world.mainCamera();
  const auto& all = world.renderers();
  if (!cam || std::none_of(all.begin(), all.end(), Drawn)) {
    if (!hidden_) {
      js::CanvasHide();
      hidden_ = true;
      drawn_ = Picture{};
    }
    return;
  }
  // Placed at the frame's start, before the page changed: a screen that has
  // just opened is drawn in its own 3D view from the next frame on (its page
  // first), with no layout forced in the middle of the frame.
  if (!js::CanvasSize(&canvas_.width, &canvas_.height, &canvas_.ratio)) {
    if (!hidden_) {
      js::CanvasHide();
      hidden_ = true;
      drawn_ = Picture{};
    }
    return;
  }
  hidden_ = false;
  if (world.screenSize() != glm::ivec2(canvas_.width, canvas_.height))
    world.SetScreenSize(canvas_.width, canvas_.height);

  // A canvas that is not drawn to keeps showing its last frame (its buffer
  // is preserved): a frame in which nothing moved costs nothing, and one in
  // which only colours changed (the capture screen's pulsing sticker) draws
  // just the region of the objects concerned.
  Describe(world, now_);
  std::optional<glm::ivec4> region;
  switch (Compare(now_, recoloured_)) {
    case Change::None:
      return;
    case Change::Some:
      region = RegionOf(world, recoloured_);
      break;
    case Change::All:
      break;
  }
  if (region) {
    for (size_t i : recoloured_) std::copy_n(&now_.colours[4 * i], 4, &drawn_.colours[4 * i]);
    if (region->z == 0) return;  // out of view
    glEnable(GL_SCISSOR_TEST);
    glScissor(region->x, region->y, region->z, region->w);
    js::FrameDrawn(region->z, region->w);
  } else {
    std::swap(drawn_, now_);
    js::FrameDrawn(canvas_.width, canvas_.height);
  }
  DrawScene(world, *cam);
  glDisable(GL_SCISSOR_TEST);
}

void Renderer::DrawScene(World& world, const Camera& cam) {
  glViewport(0, 0, canvas_.width, canvas_.height);
  const Color bg = cam.backgroundColor;
  // Multiplied by alpha, as the context was created with premultiplied alpha.
  glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, bg.a);
  glClearDepthf(1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Both sides of a face are drawn; the fragment shader turns a normal that points away from the
  // eye.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);

  const GameObject* camObj = cam.gameObject();
  const Quat camRot = camObj->rotation();
  const Vec3 eye = camObj->position();
  // Lights are fixed to the viewer, so every pose of the cube is lit well.
  const Vec3 key = glm::normalize(camRot * Vec3(-0.55f, 0.75f, -0.65f));
  const Vec3 fill = glm::normalize(camRot * Vec3(0.7f, -0.35f, -0.5f));
  glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(ViewProj(cam)));
  glUniform3fv(uEye_, 1, glm::value_ptr(eye));
  glUniform3fv(uKey_, 1, glm::value_ptr(key));
  glUniform3fv(uFill_, 1, glm::value_ptr(fill));
  glUniform1i(uTex_, 0);
  glActiveTexture(GL_TEXTURE0);

  // Opaque first, then see-through ones from far to near, then those on
  // top. The same texture, mesh and gloss are not set again.
  std::vector<std::pair<float, MeshRenderer*>>& clear = clear_;
  clear.clear();
  onTop_.clear();
  // These starting values match no real state, so the first object sets everything.
  GLuint boundTexture = 0;
  int usesTexture = -1;
  const MeshBuffers* boundMesh = nullptr;
  float gloss = -1.0f;
  auto draw = [&](MeshRenderer* r) {
    const GameObject* o = r->gameObject();
    const Material& m = r->material();
    const Mat4 model = o->localToWorld();
    // The inverse transpose keeps normals perpendicular under uneven scaling, such as a sticker
    // scaled by 0.92 in x and y but 1 in z.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    glUniformMatrix4fv(uModel_, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(uNormal_, 1, GL_FALSE, glm::value_ptr(normal));
    glUniform4fv(uColor_, 1, glm::value_ptr(m.color));
    // A texture created in this call gets bound by it. Its id is new and so differs from
    // boundTexture, and the check below brings the record up to date.
    const GLuint tex = TextureFor(m.mainTexture);
    if (usesTexture != (tex ? 1 : 0)) {
      usesTexture = tex ? 1 : 0;
      glUniform1i(uUseTex_, usesTexture);
    }
    const GLuint bind = tex ? tex : white_;
    if (bind != boundTexture) {
      boundTexture = bind;
      glBindTexture(GL_TEXTURE_2D, bind);
    }
    const MeshBuffers& mesh = r->mesh == Mesh::Cube   ? cube_
                              : r->mesh == Mesh::Quad ? quad_
                                                      : sticker_;
    const float g = r->mesh == Mesh::Sticker ? 0.45f : 0.12f;
    if (g != gloss) {
      gloss = g;
      glUniform1f(uGloss_, g);
    }
    if (&mesh != boundMesh) {
      boundMesh = &mesh;
      glBindVertexArray(mesh.vao);
    }
    // The null pointer is an offset of 0 into the index buffer recorded in the mesh's vertex
    // array.
    glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr);
  };
  for (MeshRenderer* r : world.renderers()) {
    if (!Drawn(r)) continue;
    const GameObject* o = r->gameObject();
    // Tested before alpha, so a see-through object marked onTop is not sorted with the others.
    if (r->material().onTop) {
      onTop_.push_back(r);
      continue;
    }
    if (r->material().color.a < 0.999f) {
      // Measured from the eye to the object's origin: objects at 17 and 19 units are drawn 19
      // first.
      clear.push_back({glm::length(o->position() - eye), r});
      continue;
    }
    draw(r);
  }
  std::sort(clear.begin(), clear.end(),
            [](const auto& a, const auto& b) { return a.first > b.first; });
  // See-through objects are still hidden by opaque ones in front, but write no depth, so they do
  // not cut each other out.
  glDepthMask(GL_FALSE);
  for (auto& [d, r] : clear) draw(r);
  // Without the depth test these cover whatever is there, in the order the world lists them.
  glDisable(GL_DEPTH_TEST);
  for (MeshRenderer* r : onTop_) draw(r);
  glEnable(GL_DEPTH_TEST);
  // Depth writes must be on again before the next frame, since glClear leaves the depth buffer
  // alone while they are off.
  glDepthMask(GL_TRUE);
  glBindVertexArray(0);
}

// Bounds the projected corners of the object's box as x, y, width and height. The mesh is
// preferred to the collider; with neither, or without a main camera, there is no rectangle.
std::optional<Vec4> Renderer::ScreenRect(World& world, const GameObject& object) {
  Camera* cam = world.mainCamera();
  if (!cam) return std::nullopt;
  std::vector<Vec3> corners;
  auto box = [&](Vec3 centre, Vec3 size, bool flat) {
    const Mat4 m = object.localToWorld();
    for (int i = 0; i < 8; ++i) {
      // The bits of i choose the sides in x, y and z. A flat box has no depth, so the four corners
      // with the z bit set would only repeat the others.
      if (flat && (i & 4)) continue;
      Vec3 c{(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f,
             flat ? 0.0f : ((i & 4) ? 0.5f : -0.5f)};
      corners.push_back(Vec3(m * Vec4(centre + c * size, 1.0f)));
    }
  };
  // Meshes other than the cube count as a flat unit square at z = 0; RegionOf's margin makes up
  // for the sticker's raised face.
  if (auto* r = object.GetComponent<MeshRenderer>())
    box(Vec3(0.0f), Vec3(1.0f), r->mesh != Mesh::Cube);
  else if (auto* c = object.GetComponent<BoxCollider>())
    box(c->center, c->size, false);
  else
    return std::nullopt;
  Vec2 lo{1e9f}, hi{-1e9f};
  for (const Vec3& w : corners) {
    Vec3 s = cam->WorldToScreenPoint(w);
    // A corner level with or behind the camera has no usable projection, so no rectangle is given
    // for the object.
    if (s.z <= 0.0f) return std::nullopt;
    lo = glm::min(lo, Vec2(s));
    hi = glm::max(hi, Vec2(s));
  }
  return Vec4(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

}  // namespace engine::web
