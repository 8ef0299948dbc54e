/*
 * Bridges C++ to the page's CubeHost object in two layers: each EM_JS function holds a JavaScript
 * body that converts arguments and calls the host, and a thin function in engine::web::js forwards
 * to it, so callers need no Emscripten macros. Text going out is decoded from UTF-8 on the
 * JavaScript side. Text coming back is written into a buffer from the module's own malloc, which
 * the caller owns and normally passes to Adopt to copy and free. Numeric results go through
 * pointers, with a 0 return meaning that nothing was written.
 */
#include "platform/web/js_host.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(void, cube_js_log, (const char* line), { CubeHost.log(UTF8ToString(line)); });


// The buffer is one byte larger than the text because stringToUTF8 writes a terminating NUL within
// the size it is given; without the extra byte the last character would be dropped. With nothing
// stored the result is an empty string, not null.
EM_JS(char*, cube_js_prefs_load, (), {
  var s = "";
  CubeHost.prefs.load().forEach(function(kv) {
    // Lengths count UTF-8 bytes, not JavaScript characters, since the reader walks a byte string:
    // key "é" with value "a:b" becomes "2:é3:a:b". Because the reader skips by length, keys and
    // values may themselves hold colons or digits.
    s += lengthBytesUTF8(kv[0]) + ":" + kv[0] + lengthBytesUTF8(kv[1]) + ":" + kv[1];
  });
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});
EM_JS(void, cube_js_prefs_set, (const char* key, const char* value), {
  CubeHost.prefs.set(UTF8ToString(key), UTF8ToString(value));
});
EM_JS(void, cube_js_prefs_remove, (const char* key), { CubeHost.prefs.remove(UTF8ToString(key)); });

// Null means the host has no such text, while an empty text yields a valid pointer to a lone NUL,
// so the two stay distinct after Adopt.
EM_JS(char*, cube_js_resource_text, (const char* path), {
  var s = CubeHost.resources.text(UTF8ToString(path));
  if (s === null) return 0;
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});
// HEAP32 is indexed in 4-byte units, hence the shift: address 4096 is element 1024. The "| 0"
// forces an integer, turning an undefined size into 0.
EM_JS(int, cube_js_texture_size, (const char* path, int* w, int* h), {
  var e = CubeHost.resources.texture(UTF8ToString(path));
  if (!e) return 0;
  HEAP32[w >> 2] = e.width | 0;
  HEAP32[h >> 2] = e.height | 0;
  return 1;
});
EM_JS(char*, cube_js_folder_textures, (const char* folder), {
  var base = UTF8ToString(folder);
  var s = CubeHost.resources.folder(base).map(function(name) {
    // An empty folder name adds no slash, so the lookup path is "name" rather than "/name".
    var e = CubeHost.resources.texture(base ? base + "/" + name : name);
    // A name whose texture is not found keeps its line with sizes 0 and 0, so the caller must be
    // ready for zero sizes. Tabs and line breaks are the separators, so a name must contain
    // neither.
    return name + "\t" + (e ? e.width | 0 : 0) + "\t" + (e ? e.height | 0 : 0);
  }).join("\n");
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

// The length is in bytes and bounds the read, so the text needs no terminating NUL; a NUL inside
// it still ends the decoding early.
EM_JS(char*, cube_js_xml_parse, (const char* text, int length), {
  var src = UTF8ToString(text, length);
  var s = CubeHost.xml.parse(src);
  if (s === null) return 0;
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});
// The fallback message covers a host that holds no error text, so the result is not null even
// then.
EM_JS(char*, cube_js_xml_error, (), {
  var s = CubeHost.xml.error || "malformed XML";
  var n = lengthBytesUTF8(s) + 1;
  var p = _malloc(n);
  stringToUTF8(s, p, n);
  return p;
});

EM_JS(void, cube_js_audio_click, (), { CubeHost.audio.click(); });
EM_JS(void, cube_js_audio_error, (), { CubeHost.audio.error(); });

EM_JS(void, cube_js_ad_create, (int handle, int interstitial), {
  CubeHost.ads.create(handle, interstitial ? "interstitial" : "banner");
});
EM_JS(void, cube_js_ad_load, (int handle), { CubeHost.ads.load(handle); });
EM_JS(int, cube_js_ad_loaded, (int handle), { return CubeHost.ads.loaded(handle) ? 1 : 0; });
EM_JS(void, cube_js_ad_show, (int handle), { CubeHost.ads.show(handle); });

EM_JS(void, cube_js_scene_loaded, (const char* name, int placeholder), {
  CubeHost.sceneLoaded(UTF8ToString(name), !!placeholder);
});
EM_JS(void, cube_js_quit, (), { CubeHost.quit(); });
EM_JS(void, cube_js_restart, (), { location.reload(); });
EM_JS(void, cube_js_platform_texts, (const char* json), { CubeHost.platformTexts(UTF8ToString(json)); });
EM_JS(void, cube_js_short_prepare, (), { CubeHost.shortSolver.prepare(); });
// Exactly 54 values are read, so the caller's array must hold that many. Array.from copies them
// out of the WebAssembly heap; a bare subarray would be a view that changes when the memory is
// reused.
EM_JS(void, cube_js_short_request,
      (int id, const int32_t* facelets, int maxLength, double budgetMs, double timeLimitMs), {
  var cells = Array.from(HEAP32.subarray(facelets >> 2, (facelets >> 2) + 54));
  CubeHost.shortSolver.request(id, cells, { maxLength: maxLength, budgetMs: budgetMs, timeLimitMs: timeLimitMs });
});
// Seed 0 is a real seed; a negative one reaches the host as null.
EM_JS(void, cube_js_short_scramble, (int id, double seed), {
  CubeHost.shortSolver.scramble(id, seed >= 0 ? seed : null);
});
EM_JS(void, cube_js_key_delivered, (const char* name), { CubeHost.keyDelivered(UTF8ToString(name)); });

EM_JS(void, cube_js_ui_reset, (const char* scene, int placeholder), {
  CubeHost.ui.reset(UTF8ToString(scene), !!placeholder);
});
EM_JS(void, cube_js_ui_create, (int id, int parent, int index, int flags, const char* name), {
  CubeHost.ui.create(id, parent, index, flags, UTF8ToString(name));
});
EM_JS(void, cube_js_ui_remove, (int id), { CubeHost.ui.remove(id); });
EM_JS(void, cube_js_ui_shown, (int id, int on), { CubeHost.ui.shown(id, !!on); });
EM_JS(void, cube_js_ui_enabled, (int id, int on), { CubeHost.ui.enabled(id, !!on); });
EM_JS(void, cube_js_ui_text_begin, (int id), { CubeHost.ui.textBegin(id); });
EM_JS(void, cube_js_ui_text_run, (int id, const char* name, const char* css, const char* text), {
  CubeHost.ui.textRun(id, UTF8ToString(name), UTF8ToString(css), UTF8ToString(text));
});
EM_JS(void, cube_js_ui_image, (int id, const char* path, float alpha), {
  CubeHost.ui.image(id, UTF8ToString(path), alpha);
});
EM_JS(void, cube_js_ui_rect, (int id, float x, float y, float w, float h), {
  CubeHost.ui.rect(id, x, y, w, h);
});
EM_JS(void, cube_js_ui_name, (int id, const char* name), { CubeHost.ui.name(id, UTF8ToString(name)); });
EM_JS(void, cube_js_ui_slider, (int id, float min, float max, float value, float step), {
  CubeHost.ui.slider(id, min, max, value, step);
});
EM_JS(void, cube_js_ui_style, (int id, const char* classes), { CubeHost.ui.style(id, UTF8ToString(classes)); });
EM_JS(void, cube_js_ui_input_text, (int id, const char* text), { CubeHost.ui.inputText(id, UTF8ToString(text)); });
EM_JS(void, cube_js_ui_input_placeholder, (int id, const char* text), {
  CubeHost.ui.inputPlaceholder(id, UTF8ToString(text));
});
EM_JS(void, cube_js_ui_input_select, (int id, int from, int length), { CubeHost.ui.inputSelect(id, from, length); });

EM_JS(void, cube_js_canvas_measure_before_frame, (), { CubeHost.canvas3d.measureBeforeFrame(); });
// The ratio is a double, so its address is shifted by 3 for 8-byte elements, against 2 for the two
// ints.
EM_JS(int, cube_js_canvas_size, (int* w, int* h, double* ratio), {
  var m = CubeHost.canvas3d.measure();
  if (!m) return 0;
  HEAP32[w >> 2] = m.width;
  HEAP32[h >> 2] = m.height;
  HEAPF64[ratio >> 3] = m.ratio;
  return 1;
});
EM_JS(void, cube_js_canvas_hide, (), { CubeHost.canvas3d.hide(); });
EM_JS(void, cube_js_canvas_unavailable, (), { CubeHost.canvas3d.unavailable(); });
EM_JS(int, cube_js_canvas_antialias, (), { return CubeHost.canvas3d.antialias() ? 1 : 0; });
EM_JS(void, cube_js_frame_drawn, (int w, int h), { CubeHost.canvas3d.drawn(w, h); });
// clang-format on

namespace engine::web::js {

// The text is copied up to its first NUL and the buffer released at once, so the pointer must not
// be used or adopted again.
std::optional<std::string> Adopt(char* p) {
  if (!p) return std::nullopt;
  std::string s(p);
  std::free(p);
  return s;
}

// The line is decoded into a JavaScript string before the host sees it, so the caller may reuse
// its buffer after the return. The other text arguments work the same way.
void Log(const char* line) {
  cube_js_log(line);
}
char* PrefsLoad() {
  return cube_js_prefs_load();
}
void PrefsSet(const char* key, const char* encoded) {
  cube_js_prefs_set(key, encoded);
}
void PrefsRemove(const char* key) {
  cube_js_prefs_remove(key);
}
char* ResourceText(const char* path) {
  return cube_js_resource_text(path);
}
int TextureSize(const char* path, int* width, int* height) {
  return cube_js_texture_size(path, width, height);
}
char* FolderTextures(const char* folder) {
  return cube_js_folder_textures(folder);
}
char* XmlParse(const char* text, int length) {
  return cube_js_xml_parse(text, length);
}
char* XmlError() {
  return cube_js_xml_error();
}
void AudioClick() {
  cube_js_audio_click();
}
void AudioError() {
  cube_js_audio_error();
}
void AdCreate(int handle, int interstitial) {
  cube_js_ad_create(handle, interstitial);
}
void AdLoad(int handle) {
  cube_js_ad_load(handle);
}
int AdLoaded(int handle) {
  return cube_js_ad_loaded(handle);
}
void AdShow(int handle) {
  cube_js_ad_show(handle);
}
void SceneLoaded(const char* name, int placeholder) {
  cube_js_scene_loaded(name, placeholder);
}
void Quit() {
  cube_js_quit();
}
void Restart() {
  cube_js_restart();
}
void PlatformTexts(const char* json) {
  cube_js_platform_texts(json);
}
void ShortSolverPrepare() {
  cube_js_short_prepare();
}
void ShortSolverScramble(int id, double seed) {
  cube_js_short_scramble(id, seed);
}
// Has no result to wait on: the answer arrives separately. The cells are copied during the call,
// so the array need not outlive it.
void ShortSolverRequest(int id, const int32_t* facelets, int maxLength, double budgetMs,
                        double timeLimitMs) {
  cube_js_short_request(id, facelets, maxLength, budgetMs, timeLimitMs);
}
// InputQueue::Deliver calls this after PressKey, for keys going down only, and so at most once per
// delivered frame.
void KeyDelivered(const char* name) {
  cube_js_key_delivered(name);
}
void UiReset(const char* scene, int placeholder) {
  cube_js_ui_reset(scene, placeholder);
}
void UiCreate(int id, int parent, int index, int flags, const char* name) {
  cube_js_ui_create(id, parent, index, flags, name);
}
void UiRemove(int id) {
  cube_js_ui_remove(id);
}
void UiShown(int id, int on) {
  cube_js_ui_shown(id, on);
}
void UiEnabled(int id, int on) {
  cube_js_ui_enabled(id, on);
}
void UiTextBegin(int id) {
  cube_js_ui_text_begin(id);
}
// Runs must follow UiTextBegin in reading order: "a<color=red>b</color>" takes one call for "a"
// with an empty colour name, then one for "b".
void UiTextRun(int id, const char* colorName, const char* css, const char* text) {
  cube_js_ui_text_run(id, colorName, css, text);
}
void UiImage(int id, const char* path, float alpha) {
  cube_js_ui_image(id, path, alpha);
}
void UiRect(int id, float x, float y, float w, float h) {
  cube_js_ui_rect(id, x, y, w, h);
}
void UiName(int id, const char* name) {
  cube_js_ui_name(id, name);
}
void UiSlider(int id, float min, float max, float value, float step) {
  cube_js_ui_slider(id, min, max, value, step);
}
void UiStyle(int id, const char* classes) {
  cube_js_ui_style(id, classes);
}
void UiInputText(int id, const char* text) {
  cube_js_ui_input_text(id, text);
}
void UiInputPlaceholder(int id, const char* text) {
  cube_js_ui_input_placeholder(id, text);
}
// Offsets here are UTF-16 units while InputField::Selection counts bytes, so they must be
// converted first: in "é=" the "=" is at byte 2 but at offset 1 here.
void UiInputSelect(int id, int from, int length) {
  cube_js_ui_input_select(id, from, length);
}
void CanvasMeasureBeforeFrame() {
  cube_js_canvas_measure_before_frame();
}
// On false the three outputs keep their earlier values, so they must not be read as a fresh size.
bool CanvasSize(int* width, int* height, double* ratio) {
  return cube_js_canvas_size(width, height, ratio) != 0;
}
void CanvasHide() {
  cube_js_canvas_hide();
}
void CanvasUnavailable() {
  cube_js_canvas_unavailable();
}
bool CanvasAntialias() {
  return cube_js_canvas_antialias() != 0;
}
void FrameDrawn(int width, int height) {
  cube_js_frame_drawn(width, height);
}

}  // namespace engine::web::js
