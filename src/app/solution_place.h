// The place reached in the stored solution, kept in the preference
// "SolutionPlace" so that the main menu can offer to continue there
// ("Continue: step 7 of 17") and the solution scene opens there again, also
// after a reload or on a new visit.
//
// A place belongs to one stored solution text: it carries a fingerprint of
// the text, and a place whose fingerprint is not that of the solution
// stored now (a new solve, another cube) is not used. Solving a cube on the
// capture screen removes it. The solution screen checks a loaded position
// against its plan before it goes there.
//
// Stored form: "1;<fingerprint>;<set>;<step>;<number>;<count>;<steps|list|short>;<list set>"
// — the step-by-step position (set 0..15, step within it), its number in
// the walk (1 = the first step) of `count` steps, the view shown and the set
// the list view shows.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace solution_place {

// The views of the solution screen: step by step, the list, the short
// solution.
enum class View { kSteps, kList, kShort };

struct Place {
  int set = 0;
  int step = 0;
  int number = 1;  // 1 .. count
  int count = 1;
  View view = View::kSteps;  // the view shown
  int listSet = 0;           // the set the list view shows
  bool operator==(const Place&) const = default;

  // The last step of the walk has been shown.
  bool finished() const { return number >= count; }
};

// A short fingerprint of a solution text (64-bit FNV-1a, 16 hex digits).
std::string Fingerprint(std::string_view solutionText);

std::string Encode(const Place& place, std::string_view fingerprint);
// The place, when `text` is one stored for the solution of `fingerprint`.
std::optional<Place> Decode(std::string_view text, std::string_view fingerprint);

// Stores the place for the solution stored now (nothing without one).
void Store(const Place& place);
// The place of the solution stored now; nothing when there is no solution,
// no place, or the place is another solution's. A value that is no place
// at all is removed with the log line "The stored place in the solution is
// refused".
std::optional<Place> Load();
void Discard();

}  // namespace solution_place
