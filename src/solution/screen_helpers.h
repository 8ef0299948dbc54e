// Small helpers shared by the solution screens.
#pragma once

#include <string>
#include <string_view>

#include "app/lang.h"
#include "platform/engine.h"

namespace solution_screen {

// The first descendant of `root` with this exact name, shown or not (depth
// first); null when none. The two views of the solution scene use the same
// object names, so each screen looks below its own object.
engine::GameObject* FindBelow(const engine::GameObject* root, std::string_view name);

// The Text of the object, else of its first descendant that has one.
engine::Text* TextIn(engine::GameObject* object);

// Sets the text of an object's Text (or its first descendant's); nothing
// when there is none.
void SetText(engine::GameObject* object, std::string text);

// The language table of the stored language, for screens that find no
// global object; empty when the pack cannot be read.
Lang LoadStoredLanguage();

}  // namespace solution_screen
