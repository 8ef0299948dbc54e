#include "platform/web/presenter.h"

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <unordered_map>

#include "platform/text_encoding.h"
#include "platform/web/js_host.h"

namespace engine::web {

namespace {

// A role alone qualifies an object, so a container without a widget still gets an element.
bool IsUi(const GameObject& o) {
  if (!o.role().empty()) return true;
  return o.GetComponent<Text>() || o.GetComponent<Button>() || o.GetComponent<Image>() ||
         o.GetComponent<Slider>() || o.GetComponent<InputField>();
}

// The rich text as runs the page builds node by node. Colours of the cube
// palette become class names, others a CSS colour.
void SendText(int id, const std::string& text) {
  js::UiTextBegin(id);
  for (const RichTextRun& run : ParseRichText(text)) {
    std::string css;
    if (!run.color.empty()) {
      // A name that NamedColor does not know leaves css empty; the name itself is sent either way.
      if (auto c = NamedColor(run.color)) {
        char buf[40];
        // Adding 0.5 before the cast rounds to the nearest step instead of cutting off: 0.5 * 255
        // + 0.5 gives 128. The longest normal result, "rgba(255,255,255,1.000)", has 23 characters
        // and fits the buffer.
        std::snprintf(
            buf, sizeof buf, "rgba(%d,%d,%d,%.3f)", static_cast<int>(c->r * 255.0f + 0.5f),
            static_cast<int>(c->g * 255.0f + 0.5f), static_cast<int>(c->b * 255.0f + 0.5f), c->a);
        css = buf;
      }
    }
    js::UiTextRun(id, run.color.c_str(), css.c_str(), run.text.c_str());
  }
}

// UTF-16 units of UTF-8 text: where a byte offset lies for the page.
int Utf16Length(std::string_view text) {
  int units = 0;
  for (size_t at = 0; at < text.size();) {
    const size_t bytes = Utf8CharBytes(text[at]);
    // A four-byte character lies outside the basic plane and takes a surrogate pair. An "a", a
    // two-byte accented letter and a four-byte emoji are 7 bytes but 1 + 1 + 2 = 4 units.
    units += bytes == 4 ? 2 : 1;
    at += bytes;
  }
  return units;
}

}  // namespace

// Not a pure read: TakeSelection hands over a pending selection request, so an object should be
// described once per Sync and its State then be sent.
Presenter::State Presenter::Describe(GameObject& o, int parentId) {
  State s;
  s.parent = parentId;
  s.name = o.name();
  s.role = o.role();
  s.rect = o.uiRect();
  s.shown = o.activeInHierarchy();
  if (auto* b = o.GetComponent<Button>()) {
    s.flags |= kButton;
    s.enabled = b->interactable() && b->enabled;
  }
  if (auto* t = o.GetComponent<Text>()) {
    s.flags |= kText;
    s.text = t->text();
  }
  if (auto* img = o.GetComponent<Image>()) {
    s.flags |= kImage;
    if (img->sprite() && img->sprite()->texture) s.image = img->sprite()->texture->path;
    s.alpha = img->color().a;
  }
  if (auto* sl = o.GetComponent<Slider>()) {
    s.flags |= kSlider;
    // Packed into one vector so that Update can compare range and value together.
    s.slider = {sl->minValue(), sl->maxValue(), sl->value()};
    s.step = sl->step;
    if (sl->onValueChanged) {
      // A slider the user moves: an input that is off while the slider
      // is not interactable.
      s.flags |= kSlidable;
      s.enabled = sl->interactable && sl->enabled;
    }
  }
  if (auto* field = o.GetComponent<InputField>()) {
    s.flags |= kInput;
    s.inputRevision = field->setRevision();
    s.inputText = field->text();
    s.placeholder = field->placeholder;
    s.select = field->TakeSelection();
  }
  return s;
}

// Parents are pushed before their children, so an element exists before anything is created inside
// it. A non-UI object adds no node but passes its parent id on: with panel 5, a plain object below
// it and text 9 below that, the text gets parent 5. A destroyed object drops its whole subtree.
void Presenter::Collect(GameObject& o, int parentId, std::vector<Node>& out) {
  if (o.destroyed()) return;
  int here = parentId;
  if (IsUi(o)) {
    out.push_back({&o, Describe(o, parentId)});
    here = o.id();
  }
  for (const auto& c : o.children()) Collect(*c, here, out);
}

GameObject* Presenter::Object(int id) const {
  auto it = objects_.find(id);
  // An object can be destroyed after the last Sync while its element is still on the page, hence
  // the second test.
  if (it == objects_.end() || it->second->destroyed()) return nullptr;
  return it->second;
}

void Presenter::Create(const Node& n, int index) {
  const State& s = n.state;
  js::UiCreate(n.object->id(), s.parent, index, s.flags, s.name.c_str());
  // With `all` set the old state is not compared, so the same State can stand in for both.
  Update(n.object->id(), s, s, true);
}

void Presenter::Update(int id, const State& was, const State& now, bool all) {
  // For a new element only departures from the defaults are sent: hidden, disabled, a role, a
  // rect. An existing element gets each change in either direction.
  if (all ? !now.shown : was.shown != now.shown) js::UiShown(id, now.shown);
  if ((now.flags & (kButton | kSlidable)) && (all ? !now.enabled : was.enabled != now.enabled))
    js::UiEnabled(id, now.enabled);
  if ((now.flags & kText) && (all || was.text != now.text)) SendText(id, now.text);
  if ((now.flags & kImage) && (all || was.image != now.image || was.alpha != now.alpha))
    js::UiImage(id, now.image.c_str(), now.alpha);
  if ((now.flags & kSlider) && (all || was.slider != now.slider || was.step != now.step))
    js::UiSlider(id, now.slider.x, now.slider.y, now.slider.z, now.step);
  if (all ? !now.role.empty() : was.role != now.role) js::UiStyle(id, now.role.c_str());
  // Presence is compared first, so was.rect is read only when both states have a rect.
  const bool rectChanged = was.rect.has_value() != now.rect.has_value() ||
                           (now.rect && (was.rect->x != now.rect->x || was.rect->y != now.rect->y ||
                                         was.rect->w != now.rect->w || was.rect->h != now.rect->h));
  if (all ? now.rect.has_value() : rectChanged) {
    if (now.rect)
      js::UiRect(id, now.rect->x, now.rect->y, now.rect->w, now.rect->h);
    else
      js::UiRect(id, -1.0f, 0.0f, 0.0f, 0.0f);
  }
  // UiCreate has already passed the name of a new element.
  if (!all && was.name != now.name) js::UiName(id, now.name.c_str());
  if (now.flags & kInput) {
    // Text the user typed is in the page already; only what the app set is sent.
    if (all || was.inputRevision != now.inputRevision) js::UiInputText(id, now.inputText.c_str());
    if (all || was.placeholder != now.placeholder)
      js::UiInputPlaceholder(id, now.placeholder.c_str());
    // Not compared with the old state, because a selection is a one-time request. It follows the
    // text so that its offsets apply to the new content.
    if (now.select) {
      const std::string_view text = now.inputText;
      // Offsets are in bytes and are clamped to the text: from 5 in a text of 3 bytes becomes 3,
      // with length 0.
      const size_t from = std::min(now.select->from, text.size());
      const size_t to = std::min(from + now.select->length, text.size());
      js::UiInputSelect(id, Utf16Length(text.substr(0, from)),
                        Utf16Length(text.substr(from, to - from)));
    }
  }
}

void Presenter::Sync(World& world) {
  const bool newScene = world.sceneName() != scene_;
  if (!newScene && world.uiRevision() == revision_) return;
  revision_ = world.uiRevision();

  std::vector<Node> nodes;
  for (const auto& r : world.sceneRoots()) Collect(*r, 0, nodes);
  for (const auto& r : world.persistentRoots()) Collect(*r, 0, nodes);

  objects_.clear();
  std::unordered_map<int, const State*> now;
  now.reserve(nodes.size());
  for (const Node& n : nodes) {
    objects_[n.object->id()] = n.object;
    now[n.object->id()] = &n.state;
  }

  // The elements already made that are still there, in page order: when
  // one of them has another parent or place, the page is built afresh.
  bool rebuild = newScene;
  if (!rebuild) {
    std::vector<std::pair<int, int>> kept;
    for (const auto& [id, parent] : structure_)
      if (now.count(id)) kept.emplace_back(id, parent);
    size_t k = 0;
    for (const Node& n : nodes) {
      if (!states_.count(n.object->id())) continue;
      if (k >= kept.size() || kept[k] != std::make_pair(n.object->id(), n.state.parent)) {
        rebuild = true;
        break;
      }
      ++k;
    }
    rebuild = rebuild || k != kept.size();
  }
  if (rebuild) {
    const bool placeholder =
        !HasRegisteredScene(world.sceneName()) && !world.HasScene(world.sceneName());
    js::UiReset(world.sceneName().c_str(), placeholder);
    scene_ = world.sceneName();
    states_.clear();
  } else {
    // The elements of objects that are gone (a removed element takes its
    // insides along).
    for (auto it = states_.begin(); it != states_.end();) {
      if (now.count(it->first)) {
        ++it;
        continue;
      }
      js::UiRemove(it->first);
      it = states_.erase(it);
    }
  }

  // An object's element is made once its parent's is and the parent shows
  // (a root's at once): a screen makes the elements of what it shows, and
  // of its hidden objects whose parent shows; what lies inside a hidden
  // object is made when that object first shows. The others are brought
  // in line property by property.
  structure_.clear();
  std::unordered_map<int, int> childCount;  // elements made under each parent
  for (const Node& n : nodes) {
    const int id = n.object->id();
    const int parent = n.state.parent;
    auto made = states_.find(id);
    if (made != states_.end()) {
      Update(id, made->second, n.state, false);
      made->second = n.state;
    } else {
      if (parent != 0 && (!states_.count(parent) || !now[parent]->shown)) continue;
      Create(n, childCount[parent]);
      states_[id] = n.state;
    }
    ++childCount[parent];
    structure_.emplace_back(id, parent);
  }
}

}  // namespace engine::web
