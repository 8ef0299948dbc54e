// The calls from C++ into the page (web/js, window.CubeHost). Strings that
// come back are malloc'd by the page and freed here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine::web::js {

// Takes ownership of a string the page allocated; nullopt for a null pointer.
std::optional<std::string> Adopt(char* p);

void Log(const char* line);
// Every stored value as length-prefixed pairs: "<bytes>:<key><bytes>:<value>...".
char* PrefsLoad();
void PrefsSet(const char* key, const char* encoded);
void PrefsRemove(const char* key);
char* ResourceText(const char* path);
int TextureSize(const char* path, int* width, int* height);  // 0 when missing
// The pictures of a folder, one a line: name, tab, width, tab, height.
char* FolderTextures(const char* folder);
char* XmlParse(const char* text, int length);  // null on error
char* XmlError();
void AudioClick();
void AudioError();
void AdCreate(int handle, int interstitial);
void AdLoad(int handle);
int AdLoaded(int handle);  // 1 while the unit has an advert to show
void AdShow(int handle);
void SceneLoaded(const char* name, int placeholder);
// A key reached the engine's input (the page's automation surface lists them).
void KeyDelivered(const char* name);
void Quit();
void Restart();                        // reloads the page
void PlatformTexts(const char* json);  // {"key": "text", ...}
// The short solver's worker (web/js/short_solver.js): start it unless it
// runs; ask it to solve 54 colour codes, answered through
// cube_web_short_answer.
void ShortSolverPrepare();
// A random-state scramble of `seed` (below 0: none), answered like a solve.
void ShortSolverScramble(int id, double seed);
void ShortSolverRequest(int id, const int32_t* facelets, int maxLength, double budgetMs,
                        double timeLimitMs);

// Presenter.
void UiReset(const char* scene, int placeholder);
void UiCreate(int id, int parent, int index, int flags, const char* name);
void UiRemove(int id);
void UiShown(int id, int on);
void UiEnabled(int id, int on);
// Rich text as runs: Begin empties the element, each run appends a piece in
// a palette colour name (may be empty) or a CSS colour.
void UiTextBegin(int id);
void UiTextRun(int id, const char* colorName, const char* css, const char* text);
void UiImage(int id, const char* path, float alpha);
// Placement in fractions of the parent; x < 0 returns the element to the flow.
void UiRect(int id, float x, float y, float w, float h);
void UiName(int id, const char* name);
// `step` > 0: a slider the user moves goes in whole steps.
void UiSlider(int id, float min, float max, float value, float step);
void UiStyle(int id, const char* classes);
// Text fields: the text the app set, the placeholder, and a selection
// (UTF-16 offset and length) to focus.
void UiInputText(int id, const char* text);
void UiInputPlaceholder(int id, const char* text);
void UiInputSelect(int id, int from, int length);

// Places the 3D canvas over the screen's 3D view (the whole stage on a
// screen without one) and sizes its buffer (web/js/canvas3d.js), at the
// start of a frame: the page is laid out then, so reading it costs no
// layout in the middle of the frame.
void CanvasMeasureBeforeFrame();
// Shows the canvas as placed at the frame's start: its size in device
// pixels and the device pixels per CSS pixel. False when the frame brought
// another 3D view (a screen that has just opened): it is placed at the next
// frame's start.
bool CanvasSize(int* width, int* height, double* ratio);
// Hides the 3D canvas (a screen with nothing 3D).
void CanvasHide();
// The browser has no WebGL2: every 3D view says so, in the user's language.
void CanvasUnavailable();
// Whether the WebGL context should multisample.
bool CanvasAntialias();
// The renderer drew a frame, or a region of width x height device pixels
// of it (the automation surface counts them).
void FrameDrawn(int width, int height);

}  // namespace engine::web::js
