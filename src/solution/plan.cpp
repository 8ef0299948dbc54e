#include "solution/plan.h"

#include <string_view>

namespace {

std::string NarrowBlanks(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text)
    if (c != ' ' || result.empty() || result.back() != ' ') result += c;
  return result;
}

bool IsMoveLine(const std::string& line) {
  return !plan::Trim(line).empty() && plan::OrientationOf(line).empty();
}

}  // namespace

// ---- Steps ----

Instructions::Sets::Steps::Steps(const std::string& orientation, const std::string& rawSteps,
                                 const MyCube& myCube)
    : orientation(orientation),
      rawSteps(NarrowBlanks(plan::Trim(plan::ConvertSolution(rawSteps, orientation)))) {
  CopyCube(myCube.cube, cube);
}

void Instructions::Sets::Steps::PerformMoves(MyCube& myCube) {
  std::vector<std::string> pieces = plan::Split(rawSteps, ' ');
  static_cast<void>(myCube.RotateCube(orientation, myCube.cube));
  for (const std::string& piece : pieces)
    if (!plan::Trim(piece).empty()) myCube.Move(piece, orientation);
  CopyCube(myCube.cube, afterCube);
}

void Instructions::Sets::Steps::SetCube(const Grid& cube) {
  CopyCube(cube, this->cube);
}

void Instructions::Sets::Steps::CopyCube(const Grid& fromCube, Grid& toCube) {
  for (std::size_t face = 0; face < fromCube.size(); ++face)
    for (std::size_t sticker = 0; sticker < fromCube[face].size(); ++sticker)
      toCube[face][sticker] = fromCube[face][sticker];
}

std::string Instructions::Sets::Steps::Simplify(const std::string& solution) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 4> kRewrites = {{
      {"R U' R' U' F' U F", "U' U R U' R' U' F' U F"},
      {"U' R U' R' U' F' U F", "U U U R U' R' U' F' U F"},
      {"L' U L U F U' F'", "U U' L' U L U F U' F'"},
      {"U L' U L U F U' F'", "U' U' U' L' U L U F U' F'"},
  }};
  std::string text = solution;
  for (const auto& [pattern, replacement] : kRewrites) {
    std::string rewritten;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(pattern, from)) != std::string::npos;
         from = at + pattern.size()) {
      rewritten.append(text, from, at - from);
      rewritten += replacement;
    }
    rewritten.append(text, from);
    text = std::move(rewritten);
  }
  return text;
}

// ---- Sets ----

Instructions::Sets::Sets(int i, const plan::SetTexts& subSteps, MyCube& myCube) {
  bool known = i >= 0 && i < plan::kNumberOfSets;
  if (known) name = plan::kSetNames[i];
  const std::optional<std::string>* text = known ? &subSteps[i] : nullptr;
  if (!text || !*text) readable = false;

  std::vector<std::string> temp = plan::Split(text && *text ? **text : std::string(), '\n');
  if (plan::FirstLoneOrientationLine(temp, 0, temp.size()) < temp.size()) readable = false;
  NumSteps = GetNumberOfSteps(temp);
  CopyCube(myCube.cube, cube);
  if (NumSteps == 0) {
    alreadySolved = true;
    return;
  }

  steps.reserve(NumSteps);
  for (std::size_t k = 0; k < temp.size() && static_cast<int>(steps.size()) < NumSteps; ++k) {
    if (plan::Trim(temp[k]).empty()) continue;
    std::string side = plan::OrientationOf(temp[k]);
    if (!side.empty()) {
      // An orientation line belongs to the move line after it; without one it
      // names nothing and is passed over.
      if (k + 1 >= temp.size() || !IsMoveLine(temp[k + 1])) continue;
      steps.emplace_back(side, temp[k + 1], myCube);
      ++k;
    } else if (i < 4) {
      steps.emplace_back("Front", temp[k], myCube);
      steps.back().orientation = plan::kCrossSides[i];
    } else {
      steps.emplace_back("Front", temp[k], myCube);
    }
    steps.back().PerformMoves(myCube);
    CopyCube(myCube.cube, steps.back().afterCube);
  }
  if (static_cast<int>(steps.size()) < NumSteps) {
    readable = false;
    NumSteps = static_cast<int>(steps.size());
    alreadySolved = NumSteps == 0;
  }
}

int Instructions::Sets::GetNumberOfSteps(const std::vector<std::string>& temp) {
  int count = 0;
  for (const std::string& line : temp)
    if (IsMoveLine(line)) ++count;
  return count;
}

void Instructions::Sets::CopyCube(const Grid& cubeFrom, Grid& cubeTo) {
  Steps::CopyCube(cubeFrom, cubeTo);
}

void Instructions::Sets::SetCube(const Grid& cube) {
  CopyCube(cube, this->cube);
}

// ---- Instructions ----

Instructions::Instructions(const plan::SetTexts& Steps, MyCube& myCube) {
  sets.reserve(plan::kNumberOfSets);
  for (int i = 0; i < plan::kNumberOfSets; ++i) {
    sets.emplace_back(i, Steps, myCube);
    readable = readable && sets.back().readable;
  }
}
