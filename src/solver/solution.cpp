/*
 * Converts between the solver's solution text and a structure of sets, each a list of steps.
 * Reading locates the header lines first, checks that they are complete and in order, and then
 * parses the lines between neighbouring headers into steps. Writing walks the sets in order and
 * prints header, orientation lines and moves again. Moves are stored as their line spells them,
 * from the step's side, and a hold is applied only when they are printed. Irregular spacing and
 * unreadable lines are kept in the step, so they survive a round trip.
 */
#include "solver/solution.h"

namespace method {

namespace {

constexpr std::string_view kBlanks = " \t\n\r\v\f";

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The whole line must equal the name: a header with a blank before or after it counts as an
// ordinary line.
int SetOf(std::string_view line) {
  for (int set = 0; set < kSets; ++set)
    if (line == kSetNames[static_cast<size_t>(set)]) return set;
  return -1;
}

// A move line as a step seen from `side`: its tokens after the first space,
// or, when it is not made of tokens, the line itself as the error text.
Step StepOf(std::string_view line, int side) {
  Step step;
  step.side = side;
  if (line.empty()) return step;
  if (line[0] != ' ') {
    step.error = line;
    return step;
  }
  step.moves.reserve(line.size() / 2);  // a token and its space at the least
  size_t at = 1;
  // The bound includes line.size() so that a trailing space is seen as one last empty piece and
  // recorded as a gap.
  while (at <= line.size()) {
    size_t end = line.find(' ', at);
    if (end == std::string_view::npos) end = line.size();
    const std::string_view piece = line.substr(at, end - at);
    at = end + 1;
    if (piece.empty()) {
      // A gap is an extra space, stored as the number of moves before it: " L  U" gives the moves
      // L, U and the gap 1.
      step.gaps.push_back(static_cast<int>(step.moves.size()));
      continue;
    }
    const std::optional<notation::Move> move = notation::ParseToken(piece);
    if (!move) {
      // Drops the moves and gaps gathered so far, so a step holds either moves or an error, not a
      // mix.
      step = Step{};
      step.side = side;
      step.error = line;
      return step;
    }
    step.moves.push_back(*move);
  }
  return step;
}

std::string Quoted(std::string_view name) {
  std::string quoted = "\"";
  quoted += name;
  quoted += '"';
  return quoted;
}

void AppendMoveLine(std::string& text, const Step& step, notation::Hold hold) {
  if (!step.error.empty()) {
    text += step.error;
    return;
  }
  size_t gap = 0;
  // Runs one past the last move to print trailing gaps. The gaps were recorded in ascending order,
  // so one cursor is enough; equal entries print several spaces.
  for (size_t k = 0; k <= step.moves.size(); ++k) {
    for (; gap < step.gaps.size() && step.gaps[gap] == static_cast<int>(k); ++gap) text += ' ';
    if (k == step.moves.size()) break;
    text += ' ';
    text += notation::TokenOf(notation::InHold(step.moves[k], hold));
  }
}

}  // namespace

std::string MoveLine(const Step& step, notation::Hold hold) {
  std::string line;
  AppendMoveLine(line, step, hold);
  return line;
}

// Read accepts unreadable move lines as error steps, so a reading without a problem can still hold
// some.
bool Solution::HasError() const {
  for (const std::vector<Step>& set : sets)
    for (const Step& step : set)
      if (!step.error.empty()) return true;
  return false;
}

// Blanks around the line are ignored. Gives -1 also for a name outside FRONT to LEFT, such as Top,
// and for a bare "Turn", whose final space is trimmed away.
int SideOfOrientationLine(std::string_view line) {
  const std::string_view trimmed = Trimmed(line);
  if (!trimmed.starts_with("Turn ")) return -1;
  const int side = notation::FaceOfName(trimmed.substr(5));
  return side >= FRONT && side <= LEFT ? side : -1;
}

std::string Write(const Solution& solution) {
  std::string text;
  text.reserve(1024);
  // A solution may have fewer sets than there are names; the text then ends early, as for an
  // unsolvable last layer.
  for (size_t set = 0; set < solution.sets.size() && set < kSetNames.size(); ++set) {
    text += kSetNames[set];
    text += '\n';
    const std::vector<Step>& steps = solution.sets[set];
    // Sets 0 to 7 hold one line each, empty when there is nothing to do.
    if (set < static_cast<size_t>(kMiddleLayerSet) && steps.empty()) text += '\n';
    for (const Step& step : steps) {
      // Cross steps have sides too, but the early sets must stay at one line, and Read refuses an
      // orientation line there. FRONT needs none, being what Read assumes without one.
      if (set >= static_cast<size_t>(kMiddleLayerSet) && step.side != FRONT) {
        text += "Turn ";
        text += notation::kFaceNames[static_cast<size_t>(step.side)];
        text += '\n';
      }
      AppendMoveLine(text, step, notation::kAppHold);
      text += '\n';
    }
  }
  return text;
}

// The solution is handed over only at the very end, so a refused text yields a problem and no
// half-read sets.
TextReading Read(std::string_view text) {
  TextReading reading;
  const auto refuse = [&reading](std::string problem) {
    reading.problem = std::move(problem);
    return reading;
  };
  if (text.empty()) return refuse("the solution text is empty");
  if (text.back() != '\n') return refuse("the solution text does not end with a line break");

  std::vector<std::string_view> lines;
  lines.reserve(64);
  for (size_t at = 0; at < text.size();) {
    // Always finds a break, because the text was checked to end with one.
    const size_t end = text.find('\n', at);
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }

  // Where each header stands.
  std::array<int, kSets> header;
  header.fill(-1);
  const int n = static_cast<int>(lines.size());
  for (int i = 0; i < n; ++i) {
    const int set = SetOf(lines[static_cast<size_t>(i)]);
    if (set < 0) continue;
    if (header[static_cast<size_t>(set)] >= 0)
      return refuse("header " + Quoted(kSetNames[static_cast<size_t>(set)]) +
                    " appears twice (lines " +
                    std::to_string(header[static_cast<size_t>(set)] + 1) + " and " +
                    std::to_string(i + 1) + ")");
    header[static_cast<size_t>(set)] = i;
  }
  // The solver's text for a last layer it cannot solve: sets 0 to 12, the
  // last one's header ending the text.
  int sets = kSets;
  // The shorter form counts only if nothing follows that header; with any line after it, the later
  // headers are reported as missing.
  if (header[kLastLayerSet] == n - 1 && header[kLastLayerSet + 1] < 0 &&
      header[kLastLayerSet + 2] < 0 && header[kLastLayerSet + 3] < 0)
    sets = kLastLayerSet + 1;
  for (int set = 0; set < sets; ++set)
    if (header[static_cast<size_t>(set)] < 0)
      return refuse("header " + Quoted(kSetNames[static_cast<size_t>(set)]) + " is missing");
  // Comparing neighbours proves the full order, which keeps every begin at or below its end
  // further down.
  for (int set = 1; set < sets; ++set)
    if (header[static_cast<size_t>(set)] < header[static_cast<size_t>(set - 1)])
      return refuse("header " + Quoted(kSetNames[static_cast<size_t>(set)]) + " stands before " +
                    Quoted(kSetNames[static_cast<size_t>(set - 1)]));

  Solution solution;
  solution.sets.resize(static_cast<size_t>(sets));
  for (int set = 0; set < sets; ++set) {
    const int begin = header[static_cast<size_t>(set)] + 1;
    const int end = set + 1 < sets ? header[static_cast<size_t>(set + 1)] : n;
    std::vector<Step>& steps = solution.sets[static_cast<size_t>(set)];
    steps.reserve(static_cast<size_t>(end - begin));
    const std::string_view name = kSetNames[static_cast<size_t>(set)];
    if (set < kMiddleLayerSet) {
      // An empty line counts as the one line and becomes a step without moves, so these sets
      // always hold exactly one step.
      if (end != begin + 1)
        return refuse("set " + Quoted(name) + " does not hold exactly one line");
      const std::string_view line = lines[static_cast<size_t>(begin)];
      if (SideOfOrientationLine(line) >= 0)
        return refuse("set " + Quoted(name) + " holds an orientation line (line " +
                      std::to_string(begin + 1) + ")");
      steps.push_back(StepOf(line, set < 4 ? kCrossSides[static_cast<size_t>(set)] : FRONT));
      continue;
    }
    // From here on a set may hold any number of lines, even none.
    for (int i = begin; i < end; ++i) {
      const std::string_view line = lines[static_cast<size_t>(i)];
      const int side = SideOfOrientationLine(line);
      if (side < 0) {
        steps.push_back(StepOf(line, FRONT));
        continue;
      }
      // An orientation line names the side of the move line after it.
      if (i + 1 >= end || Trimmed(lines[static_cast<size_t>(i + 1)]).empty() ||
          SideOfOrientationLine(lines[static_cast<size_t>(i + 1)]) >= 0)
        return refuse("the orientation line " + std::to_string(i + 1) + " of set " + Quoted(name) +
                      " is not followed by its move line");
      // Skips the move line just consumed: "Turn Right" and the line after it make one step, not
      // two.
      ++i;
      steps.push_back(StepOf(lines[static_cast<size_t>(i)], side));
    }
  }
  reading.solution = std::move(solution);
  return reading;
}

}  // namespace method
