// ComponentLists: the world's lists of the attached components of some
// kinds, one list per kind, each in the order its components were attached.
//
// A kind joins by deriving from ListedComponent<T> (component.h): the world
// adds a component to its kind's list when the component is attached and
// removes it when the component is destroyed. The core keeps the lists
// without knowing any kind: a renderer asks for the cameras and mesh
// renderers, a ray cast for the colliders, each by its own type.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace engine {

class ComponentLists {
 public:
  // The components of kind T (empty while there are none); T may be an
  // incomplete type here.
  template <class T>
  const std::vector<T*>& Of() const {
    return ListOf<T>().items;
  }
  template <class T>
  void Add(T* component) {
    ListOf<T>().items.push_back(component);
  }
  template <class T>
  void Remove(T* component) {
    std::vector<T*>& items = ListOf<T>().items;
    items.erase(std::remove(items.begin(), items.end(), component), items.end());
  }

 private:
  struct ListBase {
    virtual ~ListBase() = default;
  };
  template <class T>
  struct List : ListBase {
    std::vector<T*> items;
  };
  // One address per kind, the same in every translation unit.
  template <class T>
  static const void* KindKey() {
    static const char key = 0;
    return &key;
  }
  template <class T>
  List<T>& ListOf() const {
    std::unique_ptr<ListBase>& list = lists_[KindKey<T>()];
    if (!list) list = std::make_unique<List<T>>();
    return static_cast<List<T>&>(*list);
  }

  mutable std::map<const void*, std::unique_ptr<ListBase>> lists_;
};

}  // namespace engine
