// The plan's texts: the sets' titles as people read them, and the helpers
// the views cut their texts with.
//
// "Trimmed" means with leading and trailing ASCII white space (space, tab,
// line feed, carriage return, vertical tab, form feed) removed.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "solver/solution.h"

namespace plan {

// English set names as people read them (the list view's titles, cubesolve's
// --plan), by set number.
inline constexpr std::array<std::string_view, method::kSets> kSetTitles = {
    "Orange White Edge",
    "Blue White Edge",
    "Red White Edge",
    "Green White Edge",
    "Green Orange White Corner",
    "Green Red White Corner",
    "Blue Red White Corner",
    "Orange Blue White Corner",
    "Green Orange Edge",
    "Orange Blue Edge",
    "Blue Red Edge",
    "Red Green Edge",
    "Top Yellow Plus",
    "Top Yellow Corners",
    "Top Corners",
    "Top Edges"};

// Splits on every occurrence of `separator`, empty pieces included; always at
// least one piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Trim(std::string_view text);

}  // namespace plan
