#include "solution/plan_text.h"

#include <algorithm>
#include <utility>

#include "cube/move.h"

namespace plan {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\v\f";

// The piece as a user holding viewing side `side` (1..3) towards them names
// it: a quarter-turn token of the cube's frame renamed, anything else as it
// is.
std::string ConvertPiece(const std::string& piece, int side) {
  const std::optional<notation::Move> move = notation::ParseToken(piece);
  if (!move) return piece;
  return std::string(notation::TokenOf(notation::InHold(*move, notation::SideHold(side))));
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return "";
  std::size_t last = text.find_last_not_of(kWhiteSpace);
  return std::string(text.substr(first, last - first + 1));
}

std::string OrientationOf(std::string_view line) {
  std::string trimmed = Trim(line);
  for (std::string_view side : {"Left", "Back", "Right", "Front"}) {
    if (trimmed.size() == side.size() + 5 && trimmed.starts_with("Turn ") &&
        trimmed.ends_with(side))
      return std::string(side);
  }
  return "";
}

std::size_t FirstLoneOrientationLine(const std::vector<std::string>& lines, std::size_t begin,
                                     std::size_t end) {
  end = std::min(end, lines.size());
  for (std::size_t j = begin; j < end; ++j) {
    if (OrientationOf(lines[j]).empty()) continue;
    if (j + 1 >= end || Trim(lines[j + 1]).empty() || !OrientationOf(lines[j + 1]).empty())
      return j;
    ++j;
  }
  return end;
}

std::string ConvertSolution(const std::string& solution, const std::string& side) {
  std::vector<std::string> pieces = Split(solution, ' ');
  if (pieces.size() < 2) return "";
  const int seenFrom = notation::FaceOfName(side);
  const bool renamed = seenFrom == RIGHT || seenFrom == BACK || seenFrom == LEFT;
  std::string result;
  result.reserve(solution.size());
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    result += ' ';
    result += renamed ? ConvertPiece(pieces[i], seenFrom) : pieces[i];
  }
  return result;
}

}  // namespace plan

namespace {

int SetNumberOf(const std::string& line) {
  for (int i = 0; i < plan::kNumberOfSets; ++i)
    if (line == plan::kSetNames[i]) return i;
  return -1;
}

std::string Quoted(std::string_view name) {
  // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict) about
  // "\"" + std::string(name).
  std::string quoted;
  quoted.reserve(name.size() + 2);
  quoted += '"';
  quoted += name;
  quoted += '"';
  return quoted;
}

}  // namespace

void SolutionSets::Process() {
  steps = plan::Split(testString, '\n');
  n = static_cast<int>(steps.size());
}

void SolutionSets::ResetAccumulators() {
  for (int set = 8; set < plan::kNumberOfSets; ++set) Accumulator(set)->clear();
}

std::string* SolutionSets::Accumulator(int set) {
  switch (set) {
    case 8:
      return &GreenOrangeEdge;
    case 9:
      return &OrangeBlueEdge;
    case 10:
      return &BlueRedEdge;
    case 11:
      return &RedGreenEdge;
    case 12:
      return &TopYellowPlus;
    case 13:
      return &TopYellowCorner;
    case 14:
      return &TopCorners;
    default:
      return &TopEdges;
  }
}

void SolutionSets::CreateSets() {
  Process();
  ResetAccumulators();
  Steps = {};
  problem = CheckLayout();
  if (!problem.empty()) {
    status = PlanStatus::Unreadable;
    return;
  }
  for (int i = 0; i < n; ++i) {
    int set = SetNumberOf(steps[i]);
    if (set < 0) continue;
    if (set < 8) {
      if (i + 1 >= n) continue;
      const std::string& next = steps[i + 1];
      Steps[set] = set < 3 ? plan::ConvertSolution(next, plan::kCrossSides[set]) : next;
      continue;
    }
    std::string* collected = Accumulator(set);
    for (int j = i + 1; j < n; ++j) {
      if (set + 1 < plan::kNumberOfSets && steps[j] == plan::kSetNames[set + 1]) break;
      *collected += steps[j];
      *collected += '\n';
    }
    Steps[set] = *collected;
  }
  status = PlanStatus::Readable;
}

std::string SolutionSets::CheckLayout() const {
  if (testString.empty()) return "the solution text is empty";
  if (testString.back() != '\n') return "the solution text does not end with a line break";

  std::array<int, plan::kNumberOfSets> at;
  at.fill(-1);
  for (int i = 0; i < n; ++i) {
    int set = SetNumberOf(steps[i]);
    if (set < 0) continue;
    if (at[set] >= 0)
      return "header " + Quoted(plan::kSetNames[set]) + " appears twice (lines " +
             std::to_string(at[set] + 1) + " and " + std::to_string(i + 1) + ")";
    at[set] = i;
  }
  for (int set = 0; set < plan::kNumberOfSets; ++set)
    if (at[set] < 0) return "header " + Quoted(plan::kSetNames[set]) + " is missing";
  for (int set = 1; set < plan::kNumberOfSets; ++set)
    if (at[set] < at[set - 1])
      return "header " + Quoted(plan::kSetNames[set]) + " stands before " +
             Quoted(plan::kSetNames[set - 1]);

  for (int set = 0; set < 8; ++set) {
    if (at[set + 1] != at[set] + 2)
      return "set " + Quoted(plan::kSetNames[set]) + " does not hold exactly one line";
    if (!plan::OrientationOf(steps[at[set] + 1]).empty())
      return "set " + Quoted(plan::kSetNames[set]) + " holds an orientation line (line " +
             std::to_string(at[set] + 2) + ")";
  }
  for (int set = 8; set < plan::kNumberOfSets; ++set) {
    std::size_t end = set + 1 < plan::kNumberOfSets ? at[set + 1] : n;
    std::size_t lone = plan::FirstLoneOrientationLine(steps, at[set] + 1, end);
    if (lone < end)
      return "the orientation line " + std::to_string(lone + 1) + " of set " +
             Quoted(plan::kSetNames[set]) + " is not followed by its move line";
  }
  return "";
}
