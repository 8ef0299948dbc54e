// The helpers the solution views cut their texts with.
//
// "Trimmed" means with leading and trailing ASCII white space (space, tab,
// line feed, carriage return, vertical tab, form feed) removed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace plan {

// Splits on every occurrence of `separator`, empty pieces included; always at
// least one piece.
std::vector<std::string> Split(std::string_view text, char separator);

std::string Trim(std::string_view text);

}  // namespace plan
