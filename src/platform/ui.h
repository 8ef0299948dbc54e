// UI widgets as components, sprites, and the rich-text markup.
//
// Presentation. The browser mirrors the UI into DOM elements nested like the
// objects. An object belongs to the UI when it carries a widget (Text,
// Button, Slider, Image) or a role. Every element gets data-name = the
// object's name; hidden objects are not displayed; a Button that is not
// interactable is disabled. The role is a space separated list of CSS class
// names that web/style.css styles, applied verbatim. Common roles:
//   "screen"        the root panel of a scene's UI (fills the viewport)
//   "panel"         a box grouping other elements
//   "overlay"       a panel covering the whole screen (tutorials, blockers)
//   "dialog"        a message box or dialog on top of the screen
//   "title"         a heading text;  "text" body text;  "caption" small text
//   "button"        a button; add "primary", "secondary", "icon", "colour",
//                   "nav" for variants, e.g. "button primary"
//   "row"/"column"  flex containers laying children out in a line
//   "picture-row"   a row of pictures (move pictures); "picture" one of them
//   "progress"      a Slider shown as a progress bar
//   "viewport3d"    a placeholder where the 3D canvas shows through
// Objects with a UiRect (game_object.h) are placed absolutely in their
// parent; the others flow in their parent's layout.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/math.h"
#include "platform/services.h"

namespace engine {

class GameObject;

// A picture made from (part of) a texture.
struct Sprite {
  TexturePtr texture;
  Vec4 rect{0.0f};  // x, y, width, height in texture pixels
  Vec2 pivot{0.5f, 0.5f};
  float pixelsPerUnit = 100.0f;
};
using SpritePtr = std::shared_ptr<const Sprite>;

SpritePtr MakeSprite(TexturePtr texture, Vec4 rect, Vec2 pivot = {0.5f, 0.5f},
                     float pixelsPerUnit = 100.0f);
// The whole texture, pivot at the centre, 100 pixels per unit. Null texture
// gives null.
SpritePtr MakeSprite(TexturePtr texture);

// Text with rich-text markup: <color=name>…</color> (names below or #rrggbb /
// #rrggbbaa), kept in the string as set. "\n" is a line break.
class Text : public Component {
 public:
  Text() : Component(false) {}
  explicit Text(std::string t) : Component(false), text_(std::move(t)) {}

  const std::string& text() const { return text_; }
  // Reuses the text's storage: a text no longer than one shown before
  // costs no allocation.
  void SetText(std::string_view text);

 private:
  std::string text_;
};

class Button : public Component {
 public:
  Button() : Component(false) {}
  explicit Button(std::function<void()> click) : Component(false), onClick(std::move(click)) {}

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);

  // The binding run on a press.
  std::function<void()> onClick;

  // True when a user could press it: interactable, enabled and shown.
  bool CanPress() const;
  // Runs onClick if CanPress(); returns whether it ran.
  bool Press();

 private:
  bool interactable_ = true;
};

class Slider : public Component {
 public:
  Slider() : Component(false) {}
  Slider(float min, float max, float value) : Component(false) {
    SetRange(min, max);
    SetValue(value);
  }

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  float value() const { return value_; }
  // 0..1 position of the value within the range.
  float normalizedValue() const;
  void SetRange(float min, float max);  // re-clamps the value
  void SetValue(float value);           // clamped to the range

  // False for display-only sliders (progress bars).
  bool interactable = false;
  // A user moves it in whole multiples of `step` from minValue (0: to any
  // value).
  float step = 0.0f;
  // Run when the user moves the slider (SlideTo), with the new value. A
  // slider with one is one a user can move (the browser shows it so).
  std::function<void(float)> onValueChanged;
  // True when a user could move it: interactable, enabled and shown.
  bool CanSlide() const;
  // The user moves the slider to `value`: when CanSlide(), sets the value
  // (to the nearest step, clamped) and runs onValueChanged; returns whether
  // it did.
  bool SlideTo(float value);

 private:
  float min_ = 0.0f;
  float max_ = 1.0f;
  float value_ = 0.0f;
};

// Shows a sprite; without one it shows nothing.
class Image : public Component {
 public:
  Image() : Component(false) {}
  explicit Image(SpritePtr s) : Component(false), sprite_(std::move(s)) {}

  const SpritePtr& sprite() const { return sprite_; }
  void SetSprite(SpritePtr sprite);
  Color color() const { return color_; }
  void SetColor(Color c);

 private:
  SpritePtr sprite_;
  Color color_ = kWhite;
};

// A one-line text field. The platform shows `text()` and hands back what
// the user types (Type); the app may set the text itself (SetText), which
// the platform then shows. Typed text never comes back as if the app had
// set it, so nothing the user types in between is lost.
class InputField : public Component {
 public:
  InputField() : Component(false) {}

  // The most text a field takes, in bytes: as much as the page hands the
  // app at once (web/js/engine.js, MAX_TEXT_BYTES).
  static constexpr size_t kMostBytes = size_t{1} << 20;

  const std::string& text() const { return text_; }
  // The app sets the text (cut to maxLength between characters).
  void SetText(std::string_view text);
  // Counts SetText calls: the platform shows the text again when it moves.
  uint64_t setRevision() const { return setRevision_; }

  std::string placeholder;          // shown greyed while the field is empty
  size_t maxLength = kMostBytes;    // bytes
  std::function<void()> onChanged;  // the user changed the text
  std::function<void()> onSubmit;   // the user pressed Enter in the field

  // True when a user could type into it: enabled and shown.
  bool CanType() const;
  // The user typed: when CanType(), takes the text and runs onChanged;
  // returns whether it did. A text longer than maxLength is never cut: the
  // field then holds no text and tooLong() gives the typed text's size, so
  // that the screen says so rather than take part of it.
  bool Type(std::string_view text);
  // The user typed a text of `bytes` bytes that the platform could not hand
  // over: as Type with a text that long.
  bool TypeTooLong(size_t bytes);
  // The size in bytes of the text typed last when it was too long to take;
  // 0 when the field holds what was typed.
  size_t tooLong() const { return tooLong_; }
  // The user pressed Enter: when CanType(), runs onSubmit.
  bool Submit();

  // Asks the platform to focus the field with bytes [from, from + length)
  // of the text selected (where a fault is); taken by the platform.
  void Select(size_t from, size_t length);
  struct Selection {
    size_t from = 0, length = 0;
  };
  std::optional<Selection> TakeSelection();

 private:
  std::string text_;
  size_t tooLong_ = 0;
  uint64_t setRevision_ = 0;
  std::optional<Selection> selection_;
};

// True for objects the DOM presenter mirrors: a role or a widget.
bool IsUiObject(const GameObject& object);

// The Text of the object, else of its first descendant that has one (shown
// or not, depth first); null when there is none or `object` is null.
Text* TextIn(GameObject* object);
// Sets the text of TextIn(object); nothing when there is none.
void SetTextIn(GameObject* object, std::string text);

// Rich text cut into runs of one colour. `color` is the markup's colour name
// as written ("" outside any colour tag); nested tags use the innermost.
// Malformed or unknown tags stay as literal text.
struct RichTextRun {
  std::string text;
  std::string color;
};
std::vector<RichTextRun> ParseRichText(std::string_view text);
// The markup text without tags.
std::string PlainText(std::string_view text);
// `text` from outside (a file name, what the user typed) made to show as
// itself inside rich text: a word joiner after every "<" keeps it from
// being read as a tag.
std::string LiteralText(std::string_view text);
// Colour of a markup colour name: red, blue, green, yellow, orange, white,
// black, grey/gray, cyan, magenta, purple, brown, #rrggbb, #rrggbbaa.
std::optional<Color> NamedColor(std::string_view name);

}  // namespace engine
