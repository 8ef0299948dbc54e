/*
 * Holds the state changes of the UI components and the small markup language for coloured text.
 * Setters called by the program store a value and mark the world's UI as changed, most of them
 * skipping this when nothing differs. User actions (Press, Type, Submit, SlideTo) first check that
 * the component is enabled and its object active and not destroyed, then run the bound callback,
 * and return false if refused. Markup is split into coloured runs by ParseRichText, and NamedColor
 * turns a run's colour name into a value.
 */
#include "platform/ui.h"

#include <cctype>
#include <cmath>
#include <utility>

#include "platform/game_object.h"
#include "platform/text_encoding.h"
#include "platform/world.h"

namespace engine {

namespace {

void MarkUiChanged(const Component& c) {
  // A component not yet attached to an object has no world to notify, so its setters just store
  // the value.
  if (c.gameObject()) c.gameObject()->world().TouchUi();
}

}  // namespace

SpritePtr MakeSprite(TexturePtr texture, Vec4 rect, Vec2 pivot, float pixelsPerUnit) {
  if (!texture) return nullptr;
  auto s = std::make_shared<Sprite>();
  s->texture = std::move(texture);
  s->rect = rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit;
  return s;
}

SpritePtr MakeSprite(TexturePtr texture) {
  if (!texture) return nullptr;
  // The size has to be read before the texture pointer is moved away in the call below.
  const Vec4 rect(0.0f, 0.0f, static_cast<float>(texture->width),
                  static_cast<float>(texture->height));
  return MakeSprite(std::move(texture), rect);
}

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_.assign(text.data(), text.size());
  MarkUiChanged(*this);
}

void Button::SetInteractable(bool on) {
  if (on == interactable_) return;
  interactable_ = on;
  MarkUiChanged(*this);
}

bool Button::CanPress() const {
  const GameObject* o = gameObject();
  return interactable_ && enabled && o && o->activeInHierarchy() && !o->destroyed();
}

bool Button::Press() {
  if (!CanPress()) return false;
  if (onClick) {
    // A copy: the binding may replace onClick or destroy this button.
    auto fn = onClick;
    fn();
  }
  // True means the press was accepted, even when no onClick is bound.
  return true;
}

void InputField::SetText(std::string_view text) {
  // Text set by the program is cut to maxLength bytes between characters, whereas Type refuses
  // longer text outright.
  text_ = std::string(text.substr(0, Utf8Prefix(text, maxLength)));
  tooLong_ = 0;
  // Counts up even when the same text is set again; typing leaves it alone.
  ++setRevision_;
  MarkUiChanged(*this);
}

bool InputField::CanType() const {
  const GameObject* o = gameObject();
  return enabled && o && o->activeInHierarchy() && !o->destroyed();
}

bool InputField::Type(std::string_view text) {
  // Overlong input is not shortened: with maxLength 10, typing 12 bytes leaves the text empty and
  // tooLong_ at 12, and onChanged still runs so that the app can react.
  if (text.size() > maxLength) return TypeTooLong(text.size());
  if (!CanType()) return false;
  text_ = std::string(text);
  tooLong_ = 0;
  if (onChanged) {
    // Called through a copy, since the callback may rebind onChanged or destroy this field while
    // it runs.
    auto fn = onChanged;
    fn();
  }
  return true;
}

bool InputField::TypeTooLong(size_t bytes) {
  if (!CanType()) return false;
  text_.clear();
  tooLong_ = bytes;
  if (onChanged) {
    auto fn = onChanged;
    fn();
  }
  return true;
}

bool InputField::Submit() {
  if (!CanType()) return false;
  if (onSubmit) {
    auto fn = onSubmit;
    fn();
  }
  return true;
}

void InputField::Select(size_t from, size_t length) {
  selection_ = Selection{from, length};
  MarkUiChanged(*this);
}

std::optional<InputField::Selection> InputField::TakeSelection() {
  // Hands a requested selection out once; later calls get nothing until Select is called again.
  return std::exchange(selection_, std::nullopt);
}

float Slider::normalizedValue() const {
  // An empty range (min equal to max) gives 0 instead of a division by zero.
  return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
}

void Slider::SetRange(float min, float max) {
  // Reversed bounds are put in order, because std::clamp requires min <= max. A value pulled into
  // the new range does not trigger onValueChanged.
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  value_ = std::clamp(value_, min_, max_);
  MarkUiChanged(*this);
}

void Slider::SetValue(float value) {
  value = std::clamp(value, min_, max_);
  if (value == value_) return;
  value_ = value;
  MarkUiChanged(*this);
}

bool Slider::CanSlide() const {
  const GameObject* o = gameObject();
  return interactable && enabled && o && o->activeInHierarchy() && !o->destroyed();
}

bool Slider::SlideTo(float value) {
  if (!CanSlide()) return false;
  // Steps count from min_, not from zero, and SetValue clamps afterwards. With range 0..10 and
  // step 4, sliding to 10 rounds to 12 and ends at 10, so the maximum stays reachable off the step
  // grid.
  if (step > 0.0f) value = min_ + std::round((value - min_) / step) * step;
  SetValue(value);
  // Runs for each accepted slide, even if rounding left the value unchanged; SetValue alone does
  // not call it.
  if (onValueChanged) onValueChanged(value_);
  return true;
}

void Image::SetSprite(SpritePtr sprite) {
  if (sprite == sprite_) return;
  sprite_ = std::move(sprite);
  MarkUiChanged(*this);
}

void Image::SetColor(Color c) {
  if (c == color_) return;
  color_ = c;
  MarkUiChanged(*this);
}

bool IsUiObject(const GameObject& o) {
  // A role is enough to count as UI, even without any of the components below.
  if (!o.role().empty()) return true;
  for (const auto& c : o.components()) {
    const Component* p = c.get();
    if (dynamic_cast<const Text*>(p) || dynamic_cast<const Button*>(p) ||
        dynamic_cast<const Slider*>(p) || dynamic_cast<const Image*>(p) ||
        dynamic_cast<const InputField*>(p))
      return true;
  }
  return false;
}

Text* TextIn(GameObject* object) {
  if (!object) return nullptr;
  if (auto* t = object->GetComponent<Text>()) return t;
  return object->GetComponentInChildren<Text>(true);
}

void SetTextIn(GameObject* object, std::string text) {
  if (Text* t = TextIn(object)) t->SetText(std::move(text));
}

// Splits text at colour tags, with a stack so that a closing tag returns to the enclosing colour.
// "a<color=red>b</color>c" gives "a" without colour, "b" in red and "c" without colour. A tag left
// open colours the rest of the text, and colour names are not checked here.
std::vector<RichTextRun> ParseRichText(std::string_view text) {
  std::vector<RichTextRun> runs;
  std::vector<std::string> stack;
  std::string current;
  auto flush = [&] {
    if (current.empty()) return;
    const std::string colour = stack.empty() ? std::string() : stack.back();
    // Neighbouring pieces of one colour are joined, so a red tag nested in red does not split the
    // run.
    if (!runs.empty() && runs.back().color == colour) {
      runs.back().text += current;
    } else {
      runs.push_back({current, colour});
    }
    current.clear();
  };
  constexpr std::string_view kOpen = "<color=";
  constexpr std::string_view kClose = "</color>";
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      if (text.substr(i, kOpen.size()) == kOpen) {
        const size_t end = text.find('>', i);
        const size_t nextLt = text.find('<', i + 1);
        // The '>' must come before any further '<'; otherwise this '<' is ordinary text and
        // scanning goes on with the next character.
        if (end != std::string_view::npos && (nextLt == std::string_view::npos || nextLt > end)) {
          std::string_view name = text.substr(i + kOpen.size(), end - i - kOpen.size());
          if (name.size() >= 2 && (name.front() == '"' || name.front() == '\'') &&
              name.back() == name.front())
            name = name.substr(1, name.size() - 2);
          // A tag with an empty name, quoted or not, stays visible as text.
          if (!name.empty()) {
            // Text collected so far belongs to the old colour, so it must be flushed before the
            // stack changes.
            flush();
            stack.emplace_back(name);
            i = end + 1;
            continue;
          }
        }
      } else if (text.substr(i, kClose.size()) == kClose && !stack.empty()) {
        flush();
        stack.pop_back();
        i += kClose.size();
        continue;
      }
    }
    current += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string LiteralText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out += c;
    // The invisible character separates '<' from what follows, so ParseRichText no longer
    // recognizes a tag in "<color=red>". It stays in the string, and PlainText does not remove it.
    if (c == '<') out += "\xE2\x81\xA0";  // U+2060 WORD JOINER
  }
  return out;
}

std::string PlainText(std::string_view text) {
  std::string out;
  for (const auto& r : ParseRichText(text)) out += r.text;
  return out;
}

std::optional<Color> NamedColor(std::string_view name) {
  auto rgb = [](int r, int g, int b) {
    return Color(static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f,
                 static_cast<float>(b) / 255.0f, 1.0f);
  };
  if (!name.empty() && name[0] == '#') {
    const std::string_view hex = name.substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts opaque and is replaced only by an eight-digit form: "#FF8000" gives 255, 128, 0
    // with alpha 1, and "#FF800080" has alpha 128/255.
    int v[4] = {0, 0, 0, 255};
    for (size_t k = 0; k < hex.size() / 2; ++k) {
      int byte = 0;
      for (size_t j = 0; j < 2; ++j) {
        // The cast matters because std::tolower is undefined for negative char values, which
        // non-ASCII bytes can be.
        const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[k * 2 + j])));
        int d;
        if (ch >= '0' && ch <= '9') {
          d = ch - '0';
        } else if (ch >= 'a' && ch <= 'f') {
          d = ch - 'a' + 10;
        } else {
          return std::nullopt;
        }
        byte = byte * 16 + d;
      }
      v[k] = byte;
    }
    Color c = rgb(v[0], v[1], v[2]);
    c.a = static_cast<float>(v[3]) / 255.0f;
    return c;
  }
  struct Named {
    std::string_view name;
    int r, g, b;
  };
  static constexpr Named kNames[] = {
      {"red", 255, 0, 0},      {"blue", 0, 0, 255},       {"green", 0, 128, 0},
      {"yellow", 255, 255, 0}, {"orange", 255, 165, 0},   {"white", 255, 255, 255},
      {"black", 0, 0, 0},      {"grey", 128, 128, 128},   {"gray", 128, 128, 128},
      {"cyan", 0, 255, 255},   {"aqua", 0, 255, 255},     {"magenta", 255, 0, 255},
      {"purple", 128, 0, 128}, {"brown", 165, 42, 42},    {"lime", 0, 255, 0},
      {"navy", 0, 0, 128},     {"silver", 192, 192, 192}, {"teal", 0, 128, 128},
      {"maroon", 128, 0, 0},   {"olive", 128, 128, 0},    {"lightblue", 173, 216, 230},
  };
  // Names match in lower case only, while hex digits may be in either case.
  for (const auto& n : kNames)
    if (n.name == name) return rgb(n.r, n.g, n.b);
  return std::nullopt;
}

}  // namespace engine
