// The DOM presenter: mirrors the UI objects of the world into DOM elements
// nested as the objects are (web/js/presenter.js builds them). Objects
// belong to the UI when they carry a widget or a role; their element's
// parent is the element of the nearest UI ancestor. Only what can show is
// built: an object inside a hidden one gets its element when that one first
// shows; objects added or removed add or remove their elements, and the
// page is built afresh only for a new screen or when an element would move.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace engine::web {

class Presenter {
 public:
  // Element flags; the page reads them from here (web/js/protocol.js).
  enum Flags { kButton = 1, kText = 2, kImage = 4, kSlider = 8, kSlidable = 16, kInput = 32 };

  // Brings the page in line with the world; cheap when nothing changed.
  void Sync(World& world);
  // Forgets everything: the next Sync builds the page afresh.
  void Reset() {
    revision_ = 0;
    scene_.clear();
  }
  // The object of an element, if it is still there.
  GameObject* Object(int id) const;

 private:
  struct State {
    int parent = 0;
    int flags = 0;
    std::string name;
    std::string role;
    std::optional<UiRect> rect;
    bool shown = true;
    bool enabled = true;
    std::string text;
    std::string image;
    Vec3 slider{0.0f};
    float step = 0.0f;
    float alpha = 1.0f;
    // A text field: what the app set last (sent when it set it again) and
    // its placeholder; a selection it asked for, sent once.
    uint64_t inputRevision = 0;
    std::string inputText;
    std::string placeholder;
    std::optional<InputField::Selection> select;
  };
  struct Node {
    GameObject* object;
    State state;
  };

  void Collect(GameObject& o, int parentId, std::vector<Node>& out);
  static State Describe(GameObject& o, int parentId);
  void Create(const Node& n, int index);
  // Sends what differs (everything with `all`, for a new element).
  void Update(int id, const State& was, const State& now, bool all);

  uint64_t revision_ = 0;
  std::string scene_;
  // The objects whose elements are made: (id, parent) in page order, and
  // what each element shows.
  std::vector<std::pair<int, int>> structure_;
  std::map<int, State> states_;
  std::map<int, GameObject*> objects_;
};

}  // namespace engine::web
