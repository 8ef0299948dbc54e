/*
 * Carries camera frames, picked photos, links and downloads between the browser page and the
 * engine. Requests go out through the EM_JS functions to CubeHost, and the page answers through
 * the exported cube_web_* functions at the end, which pass their arguments to the one object
 * returned by Web(). Pixels cross in two steps: the page asks for a buffer, fills it with RGBA
 * bytes, then reports it written. Frames, photos and share results then wait in members until the
 * app reads or takes them.
 */
#include "platform/web/web_devices.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/web/js_host.h"
#include "platform/web/web_services.h"

// clang-format off
EM_JS(void, cube_js_camera_start, (double guide), { CubeHost.camera.start(guide); });
EM_JS(void, cube_js_camera_stop, (), { CubeHost.camera.stop(); });
EM_JS(void, cube_js_photos_pick, (int most), { CubeHost.photos.pick(most); });
// The fragment with its length in bytes: it may hold a NUL, which the app
// names rather than stop at.
EM_JS(char*, cube_js_links_take_opened, (int* length), {
  var s = CubeHost.links.takeOpened();
  if (!s) return 0;
  var n = lengthBytesUTF8(s);
  var p = _malloc(n + 1);
  if (!p) return 0;
  stringToUTF8(s, p, n + 1);
  HEAP32[length >> 2] = n;
  return p;
});
EM_JS(int, cube_js_download, (const char* name, const char* type, const char* contents), {
  return CubeHost.downloads.save(UTF8ToString(name), UTF8ToString(type), UTF8ToString(contents)) ? 1 : 0;
});
EM_JS(void, cube_js_links_share, (const char* fragment, const char* title), {
  CubeHost.links.share(UTF8ToString(fragment), UTF8ToString(title));
});
// clang-format on

namespace engine::web {

namespace {

// Frames and photos larger than this (a side, in pixels) are refused: the
// page scales them down before it hands them over.
constexpr int kLargestSide = 8192;

// Both sides must lie in 1 to 8192. At the limit a picture needs 8192 * 8192 * 4 = 268435456
// bytes, which a 32-bit size_t still holds.
bool SizeFits(int width, int height) {
  return width > 0 && height > 0 && width <= kLargestSide && height <= kLargestSide;
}

}  // namespace

// ---------------------------------------------------------------- camera

void WebCameraFeed::Start(double guideFraction) {
  // Set before the page is called: SetStatus refuses everything but kOff while the feed is off, so
  // even an answer given during the call must find kStarting here.
  status_ = CameraStatus::kStarting;
  frame_ = {};
  number_ = 0;
  cube_js_camera_start(guideFraction);
}

// Once the status is kOff, FrameBuffer returns null and FrameWritten drops what the page still
// sends. The pixel memory stays allocated for the next start.
void WebCameraFeed::Stop() {
  status_ = CameraStatus::kOff;
  frame_ = {};
  frameRate_ = 0;
  cube_js_camera_stop();
}

void WebCameraFeed::SetStatus(CameraStatus status, double frameRate) {
  // A late answer after Stop does not start the camera again.
  if (status_ == CameraStatus::kOff && status != CameraStatus::kOff) return;
  status_ = status;
  // A negative rate or a NaN fails the comparison and is stored as 0.
  frameRate_ = frameRate > 0 ? frameRate : 0;
}

// While the size stays the same the page writes over the same memory, so the pixels behind the
// frame last handed out change with it. A 640 x 480 frame takes 1228800 bytes.
std::uint8_t* WebCameraFeed::FrameBuffer(int width, int height) {
  if (!SizeFits(width, height) || status_ != CameraStatus::kRunning) return nullptr;
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (pixels_.size() != bytes) {
    pixels_.assign(bytes, 0);
    frame_ = {};  // the old frame's pixels are gone
  }
  return pixels_.data();
}

// Publishes the buffer as the latest frame, unless the camera has stopped or the buffer's byte
// count does not match the size.
void WebCameraFeed::FrameWritten(int width, int height, double seconds) {
  const size_t bytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  if (!SizeFits(width, height) || pixels_.size() != bytes || status_ != CameraStatus::kRunning)
    return;
  // The stride is width * 4, so 2560 bytes for a width of 640. The pixel address usually repeats,
  // but the number grows with each accepted frame and is 1 for the first after Start.
  frame_ = {pixels_.data(), width, height, width * 4, seconds, ++number_};
}

// ---------------------------------------------------------------- photos

void WebPhotoPicker::Pick(int most) {
  if (most > 0) cube_js_photos_pick(most);
}

// The exchange leaves the list empty, so each photo is handed out once.
std::vector<PickedPhoto> WebPhotoPicker::TakePicked() {
  return std::exchange(picked_, {});
}

// Only one picture is written at a time: a second call before PhotoWritten discards the first and
// its pixels.
std::uint8_t* WebPhotoPicker::PhotoBuffer(int width, int height) {
  if (!SizeFits(width, height)) return nullptr;
  writing_ = {};
  writing_.width = width;
  writing_.height = height;
  writing_.rgba.assign(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  return writing_.rgba.data();
}

// Moves the finished picture into the list and leaves writing_ empty. The page must not write to
// the old pointer after this.
void WebPhotoPicker::PhotoWritten(std::string name) {
  writing_.name = std::move(name);
  picked_.push_back(std::exchange(writing_, {}));
}

// Queues an entry that carries only the name, so the app still learns of the file. The picture in
// writing_ is left alone.
void WebPhotoPicker::PhotoFailed(std::string name) {
  PickedPhoto photo;
  photo.name = std::move(name);
  picked_.push_back(std::move(photo));
}

// ------------------------------------------------------------ downloads

bool WebDownloads::Save(const std::string& fileName, const std::string& mimeType,
                        const std::string& contents) {
  return cube_js_download(fileName.c_str(), mimeType.c_str(), contents.c_str()) != 0;
}

// ---------------------------------------------------------------- links

std::string WebLinks::TakeOpened() {
  int length = 0;
  char* p = cube_js_links_take_opened(&length);
  if (!p) return "";
  // Built from the reported length, not up to the first NUL, so that a NUL inside the fragment
  // survives.
  std::string fragment(p, static_cast<size_t>(length > 0 ? length : 0));
  // Pairs with the _malloc in cube_js_links_take_opened; the string above holds its own copy.
  std::free(p);
  return fragment;
}

void WebLinks::Share(const std::string& fragment, const std::string& title) {
  // Cleared before the page is called, so that an earlier outcome is not taken for this one and an
  // answer given during the call is not wiped.
  result_ = {};
  cube_js_links_share(fragment.c_str(), title.c_str());
}

ShareResult WebLinks::TakeShareResult() {
  return std::exchange(result_, {});
}

void WebLinks::Shared(ShareOutcome outcome, std::string address) {
  result_ = {outcome, std::move(address)};
}

}  // namespace engine::web

// ---------------------------------------------------------------- page
// What the page calls (web/js/camera.js, photos.js, links.js, prefs.js).
// Status and outcome numbers are the engine's enums, CameraStatus and
// ShareOutcome.

extern "C" {

// The range is checked before the cast. kUnavailable serves as the highest status, so an
// enumerator added after it is dropped until this bound moves.
EMSCRIPTEN_KEEPALIVE void cube_web_camera_status(int status, double frameRate) {
  if (status < 0 || status > static_cast<int>(engine::CameraStatus::kUnavailable)) return;
  engine::web::Web().camera.SetStatus(static_cast<engine::CameraStatus>(status), frameRate);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* cube_web_camera_buffer(int width, int height) {
  return engine::web::Web().camera.FrameBuffer(width, height);
}

EMSCRIPTEN_KEEPALIVE void cube_web_camera_frame(int width, int height, double seconds) {
  engine::web::Web().camera.FrameWritten(width, height, seconds);
}

EMSCRIPTEN_KEEPALIVE void cube_web_photos_pending(int count) {
  engine::web::Web().photos.SetPending(count);
}

EMSCRIPTEN_KEEPALIVE std::uint8_t* cube_web_photo_buffer(int width, int height) {
  return engine::web::Web().photos.PhotoBuffer(width, height);
}

// A null name becomes an empty one, since a std::string must not be built from a null pointer.
EMSCRIPTEN_KEEPALIVE void cube_web_photo_read(const char* name) {
  engine::web::Web().photos.PhotoWritten(name ? name : "");
}

EMSCRIPTEN_KEEPALIVE void cube_web_photo_failed(const char* name) {
  engine::web::Web().photos.PhotoFailed(name ? name : "");
}

EMSCRIPTEN_KEEPALIVE void cube_web_share_result(int outcome, const char* address) {
  // kFailed is the upper bound here, as kUnavailable is for the camera status.
  if (outcome < 0 || outcome > static_cast<int>(engine::ShareOutcome::kFailed)) return;
  engine::web::Web().links.Shared(static_cast<engine::ShareOutcome>(outcome),
                                  address ? address : "");
}

// Another tab stored `encoded` under `key`, or removed it (null).
EMSCRIPTEN_KEEPALIVE void cube_web_pref_changed_elsewhere(const char* key, const char* encoded) {
  if (key) engine::web::Web().prefs.ChangedElsewhere(key, encoded);
}

}  // extern "C"
