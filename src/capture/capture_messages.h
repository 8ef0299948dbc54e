// The capture screen's words on colours it cannot take: a colour set no
// cube has, a cube that cannot be solved, a link that is no cube. Each is
// built from the language pack's texts (`text` looks a key up) and the
// facts found; what comes from outside (a link's characters) is shown as
// literal text, never as markup.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "cube/cube_link.h"
#include "cube/diagnosis.h"
#include "cube/grid.h"

namespace capture_messages {

using TextOf = std::function<std::string(std::string_view key)>;

// Colours that are no possible set: the general text, the colours whose
// count is off, and a word on the outlined pieces.
std::string Invalid(const TextOf& text, const Grid& colours);
// Valid colours that could not be solved: the general text, then what
// seems to be wrong with the grid.
std::string NotSolvable(const TextOf& text, const Diagnosis& diagnosis);
// What is wrong with a link that is no cube; "" for a good link and for a
// fragment that is not a link of this app.
std::string LinkFault(const TextOf& text, const cube_link::Reading& reading);

// A character as it can be shown: control characters by number ("U+000A").
std::string Showable(const std::string& character);

}  // namespace capture_messages
