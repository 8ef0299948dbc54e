#include "solution/list_screen.h"

#include <functional>

#include "app/data.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "cube/move.h"
#include "solution/plan.h"
#include "solution/plan_text.h"
#include "solver/solution.h"

namespace {

constexpr int kLastSet = method::kSets - 1;

// The colour in front that a list sentence names, by its word in the
// English sentences and by the side held towards the user.
constexpr std::string_view kOrange = "Orange";
constexpr std::string_view kBlue = "Blue";
constexpr std::string_view kRed = "Red";
constexpr std::string_view kGreen = "Green";

// "Yellow face pointing to top, <colour> face pointing to you" in the view's
// words: the English ones, or the language's.
using Hold = std::function<std::string(std::string_view colour)>;

std::string EnglishHold(std::string_view colour) {
  return "Yellow face pointing to top, " + std::string(colour) + " face pointing to you";
}

std::string Opening(int set, const Hold& hold) {
  switch (set) {
    case 0:
      return "1. \n" + hold(kOrange) + "\n  ";
    case 1:
      return "1. \n" + hold(kBlue) + "\n  ";
    case 2:
      return "1. \n" + hold(kRed) + "\n  ";
    default:
      break;
  }
  if (set <= 7) return "1. \n" + hold(kGreen) + "\n  ";
  return "1. " + hold(kGreen) + "\n  ";
}

// The colour in front after an orientation line of a middle-layer step.
std::string_view TurnColour(const std::string& line) {
  switch (method::SideOfOrientationLine(line)) {
    case LEFT:
      return kRed;
    case RIGHT:
      return kOrange;
    case BACK:
      return kBlue;
    default:
      return {};
  }
}

// The colour an orientation sentence names, by the ninth character of a
// header row (R, B, L, F).
std::string_view FacingColour(char c) {
  switch (c) {
    case 'R':
      return kOrange;
    case 'B':
      return kBlue;
    case 'L':
      return kRed;
    case 'F':
      return kGreen;
    default:
      return {};
  }
}

std::string EnglishFacing(std::string_view colour) {
  return "Face with yellow as center facing top\nFace with " + std::string(colour) +
         " as center facing towanrds you";
}

// The lines of set `set` as the list reads them: each step's moves as the
// user holding its side names them, a space before each. From the middle
// layer on, a step seen from another side than the front has its
// orientation line before it, and the lines end with an empty one, as the
// set's lines of the stored text do.
std::vector<std::string> LinesOf(const method::Solution& solution, int set) {
  std::vector<std::string> lines;
  if (set < 0 || set >= static_cast<int>(solution.sets.size())) return lines;
  for (const method::Step& step : solution.sets[static_cast<size_t>(set)]) {
    if (set >= method::kMiddleLayerSet && step.side != FRONT)
      lines.push_back("Turn " + std::string(notation::kFaceNames[static_cast<size_t>(step.side)]));
    lines.push_back(method::MoveLine(step, notation::SideHold(step.side)));
  }
  if (set >= method::kMiddleLayerSet) lines.emplace_back();
  return lines;
}

// The text block of set `set` from its lines (relative moves converted):
// the same in the view's English, which the rows are cut from, and in the
// user's language, which is shown.
std::string Block(int set, const std::vector<std::string>& lines, const Hold& hold,
                  const std::function<std::vector<std::string>(std::vector<std::string>,
                                                               const Hold&)>& substeps) {
  std::string block;
  if (set <= 7) {
    if (!lines.empty() && !lines[0].empty()) block = Opening(set, hold) + plan::Trim(lines[0]);
  } else if (set <= 11) {
    for (const std::string& line : substeps(lines, hold)) block += line;
  } else {
    block = Opening(set, hold);
    for (const std::string& line : lines) block += plan::Trim(line) + "\n  ";
  }
  return block;
}

}  // namespace

engine::GameObject* Moves::Below(std::string_view name) const {
  return gameObject()->FindDescendant(name);
}

std::string Moves::Say(std::string_view key, std::string english) const {
  if (!lang_) return english;
  std::string text = lang_->getString(std::string(key));
  return text.empty() ? english : text;
}

std::string Moves::GetCurrentStep(int c) {
  if (c >= 0 && c < kLastSet) return std::string(method::kSetTitles[c]);
  return std::string(method::kSetTitles[kLastSet]);
}

std::string Moves::LayerOf(int c) {
  if (c <= 7) return "Layer 1";
  if (c <= 11) return "Layer 2";
  return "Layer 3";
}

void Moves::Start() {
  if (!model) model = std::make_shared<solution::SolutionModel>();
  if (!pictureSets) pictureSets = std::make_shared<pictures::PictureSets>();
  pictures.sets = pictureSets;
  if (!graphicalImages) graphicalImages = Below(pictures::kContainerName);
  pictures.container = graphicalImages;
  pictureSets->EnsureLoaded();
  if (startImage) startImage->SetActive(true);

  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  if (data) {
    lang_ = &data->lang;
  } else {
    ownLang_ = LoadStoredLanguage();
    lang_ = &ownLang_;
  }
  std::optional<Grid> captured;
  if (data) captured = data->originalCube;
  model->Ensure(captured);

  // The set shown last (app/solution_place.h), else the first.
  const std::optional<solution_place::Place> place = solution_place::Load();
  current = place && hasSolution() ? place->listSet : 0;
  currentG = 0;
  if (previousButton) previousButton->SetInteractable(current > 0);
  if (!hasSolution()) {
    // The step view tells the user; the list has nothing to show.
    if (nextButton) nextButton->SetInteractable(false);
    if (nextRowButton) nextRowButton->SetInteractable(false);
    if (previousRowButton) previousRowButton->SetInteractable(false);
    pictures.ShowSlots(0);
    return;
  }
  if (nextButton) nextButton->SetInteractable(current != kLastSet);
  SetCurrentMoves(current);
}

void Moves::SetCurrentMoves(int c) {
  if (!hasSolution() || current < 0 || current > kLastSet) return;
  if (std::optional<solution_place::Place> place = solution_place::Load();
      place && place->listSet != c) {
    place->listSet = c;
    solution_place::Store(*place);
  }
  const int layer = c <= 7 ? 1 : c <= 11 ? 2 : 3;
  engine::SetTextIn(Below("InstructionsText"),
                    Say(text_keys::ListLayerKey(layer), LayerOf(c)) + "\n" +
                        Say(text_keys::ListSetKey(c), GetCurrentStep(c)));
  if (T) T->SetText("");

  const std::vector<std::string> lines = LinesOf(model->solution, current);
  bool nothing = true;
  for (const std::string& line : lines) nothing = nothing && plan::Trim(line).empty();
  if (nothing) {
    if (T) T->SetText(Say(text_keys::kListAlreadySolved, "Already Solved"));
    // The rows of the set before stay as they were; its pictures are not
    // this set's, so they are put out of sight.
    pictures.ShowSlots(0);
    if (nextRowButton) nextRowButton->SetInteractable(false);
    if (previousRowButton) previousRowButton->SetInteractable(false);
    return;
  }
  if (nextRowButton) nextRowButton->SetInteractable(true);
  if (previousRowButton) previousRowButton->SetInteractable(true);

  const auto substeps = [](std::vector<std::string> t, const Hold& hold) {
    return Numbered(std::move(t), hold);
  };
  const Hold shown = [this](std::string_view colour) {
    return Say(text_keys::ListHoldKey(colour), EnglishHold(colour));
  };
  if (T) T->SetText(Block(current, lines, shown, substeps));
  GraphicalSteps(Block(current, lines, EnglishHold, substeps));
}

std::vector<std::string> Moves::ProcessSubsteps(std::vector<std::string> t) const {
  return Numbered(std::move(t), EnglishHold);
}

std::vector<std::string> Moves::Numbered(std::vector<std::string> t,
                                         const std::function<std::string(std::string_view)>& hold) {
  int number = 1;
  for (std::size_t i = 0; i < t.size();) {
    if (const std::string_view colour = TurnColour(t[i]); !colour.empty()) {
      t[i] = std::to_string(number) + ". \n " + hold(colour) + "\n";
      if (i + 1 < t.size()) t[i + 1] = "  " + t[i + 1] + "\n";
      ++number;
      i += 2;
    } else if (!t[i].empty() && t[i] != " ") {
      t[i] = std::to_string(number) + ". \n " + hold(kGreen) + "\n  " + t[i] + "\n";
      ++number;
      ++i;
    } else {
      ++i;
    }
  }
  return t;
}

void Moves::GraphicalSteps(const std::string& steps) {
  moves = Split(steps);
  lG = static_cast<int>(moves.size());
  MapRowsToPlan();
  // The first row that has moves is shown at once (a set's first rows may
  // be its sentences, which have no pictures).
  currentG = 0;
  for (int row = 0; row < lG; ++row) {
    bool hasMove = false;
    for (const std::string& piece : plan::Split(moves[static_cast<size_t>(row)], ' '))
      if (pictures::PictureSets::MoveStringToInt(plan::Trim(piece)) >= 0) hasMove = true;
    if (hasMove) {
      currentG = row;
      break;
    }
  }
  if (!moves.empty())
    static_cast<void>(SetCurrentSubSteps(moves[static_cast<size_t>(currentG)], currentG));
}

std::vector<std::string> Moves::Split(const std::string& steps) {
  engine::LogLine(steps);
  std::vector<std::string> lines = plan::Split(steps, '\n');
  orientatinInstructions.assign(lines.size(), std::nullopt);
  std::size_t nextFree = 0;
  std::vector<std::string> moveLines;
  for (std::string& line : lines) {
    line = plan::Trim(line);
    if (line.empty()) continue;
    if (line[0] == 'T' || (line.size() >= 2 && line[1] == '.')) {
      if (line.size() >= 9)
        if (const std::string_view colour = FacingColour(line[8]); !colour.empty())
          if (nextFree < orientatinInstructions.size())
            orientatinInstructions[nextFree++] = EnglishFacing(colour);
      continue;
    }
    moveLines.push_back(line);
  }
  std::string rows;
  for (const std::string& line : moveLines) {
    std::vector<std::string> pieces = plan::Split(plan::Trim(line), ' ');
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      if ((i + 1) % 16 == 0) rows += "\n";
      rows += pieces[i] + " ";
    }
    rows += "\n";
  }
  return plan::Split(rows, '\n');
}

// Walks rows and plan moves side by side, comparing tokens. Rows with 3 and 2 moves start at 0 and
// 3. A row of plain words has no moves, so it matches and shares its start with the row after it.
// At the first mismatch the walk stops, since the offsets of later rows could no longer be relied
// on.
void Moves::MapRowsToPlan() {
  rowStart_.assign(moves.size(), -1);
  setMoves_ = model ? model->MovesOfSet(current) : std::vector<const solution::MoveFrame*>{};
  mapped_ = model ? model->builds() : -1;
  int next = 0;
  const int end = static_cast<int>(setMoves_.size());
  for (std::size_t r = 0; r < moves.size(); ++r) {
    int count = 0;
    bool matches = true;
    for (const std::string& piece : plan::Split(moves[r], ' ')) {
      const std::string token = plan::Trim(piece);
      if (pictures::PictureSets::MoveStringToInt(token) < 0) continue;
      const int at = next + count;
      if (at >= end || setMoves_[at]->token != token) matches = false;
      ++count;
    }
    if (!matches) return;  // this row and the ones after it have no colours
    rowStart_[r] = next;
    next += count;
  }
}

// `setMoves_` holds pointers to frames that belong to the model, so they may be followed only
// while its build number equals the one noted by MapRowsToPlan.
const std::vector<const solution::MoveFrame*>* Moves::MappedMoves() const {
  // A rebuilt model has moves of its own: the old mapping points nowhere.
  if (!model || model->builds() != mapped_) return nullptr;
  return &setMoves_;
}

// Reads the colours from `newCube`, which the caller has to set for this move beforehand.
bool Moves::SetMove(int pos, int rM) {
  return pictures.DrawMove(pos, rM, newCube);
}

bool Moves::SetCurrentSubSteps(const std::string& sets, int oI) {
  engine::LogLine("orientatinInstructions.Length = " +
                  std::to_string(orientatinInstructions.size()) + ", oI = " + std::to_string(oI));
  bool ok = true;
  int drawn = 0;
  int moveIndex = 0;
  const std::vector<const solution::MoveFrame*>* mapped = MappedMoves();
  const bool known =
      mapped && oI >= 0 && oI < static_cast<int>(rowStart_.size()) && rowStart_[oI] >= 0;
  const std::vector<std::string> pieces = plan::Split(sets, ' ');
  for (int pos = 0; pos < static_cast<int>(pieces.size()); ++pos) {
    const int code = pictures::PictureSets::MoveStringToInt(plan::Trim(pieces[pos]));
    if (code < 0) continue;
    const int at = known ? rowStart_[oI] + moveIndex : -1;
    newCube = at >= 0 && at < static_cast<int>(mapped->size()) ? (*mapped)[at]->view : Grid{};
    ++moveIndex;
    if (pos >= pictures::kSlots) {
      ok = false;
      continue;
    }
    if (!SetMove(pos, code)) ok = false;
    drawn = pos + 1;
  }
  if (engine::GameObject* container = pictures.container)
    for (int slot = 0; slot < container->childCount(); ++slot)
      if (auto* frame = container->child(slot)->GetComponent<engine::Image>())
        frame->SetSprite(sprites[12]);
  pictures.ShowSlots(drawn);
  std::string orientation;
  if (oI >= 0 && oI < static_cast<int>(orientatinInstructions.size()) &&
      orientatinInstructions[oI]) {
    orientation = *orientatinInstructions[oI];
    // Shown in the user's language.
    for (const std::string_view colour : text_keys::kListFrontColours)
      if (orientation == EnglishFacing(colour))
        orientation = Say(text_keys::ListFacingKey(colour), orientation);
  }
  engine::SetTextIn(Below("OrientationText"), orientation);
  return ok;
}

void Moves::Next() {
  if (!hasSolution() || current >= kLastSet) return;
  ++current;
  if (nextButton) nextButton->SetInteractable(current != kLastSet);
  if (previousButton) previousButton->SetInteractable(current != 0);
  SetCurrentMoves(current);
}

void Moves::Previous() {
  if (!hasSolution() || current <= 0) return;
  --current;
  if (previousButton) previousButton->SetInteractable(current != 0);
  if (nextButton) nextButton->SetInteractable(current != kLastSet);
  SetCurrentMoves(current);
}

void Moves::NextStep() {
  // Until a set with moves has been shown there are no rows, and lG - 1 would give the index -1.
  if (moves.empty()) return;
  // Stops at the last row instead of wrapping round; a further press draws that row again.
  currentG = std::min(currentG + 1, lG - 1);
  if (!SetCurrentSubSteps(moves[currentG], currentG)) engine::LogLine("Error prone. ");
}

void Moves::PreviousStep() {
  if (moves.empty()) return;
  currentG = std::max(currentG - 1, 0);
  if (!SetCurrentSubSteps(moves[currentG], currentG)) engine::LogLine("Error prone. ");
}

void Moves::DisableStartImage() {
  if (startImage) startImage->SetActive(false);
}

void Moves::MainMenu() {
  engine::LoadScene(scene_names::kMainMenu);
}
