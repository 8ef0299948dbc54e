#include "solution/list_screen.h"

#include "app/data.h"
#include "app/solution_place.h"
#include "cube/move.h"
#include "solution/plan.h"
#include "solution/plan_text.h"
#include "solver/solution.h"

namespace {

constexpr int kLastSet = method::kSets - 1;

std::string Opening(int set) {
  switch (set) {
    case 0:
      return "1. \nYellow face pointing to top, Orange face pointing to you\n  ";
    case 1:
      return "1. \nYellow face pointing to top, Blue face pointing to you\n  ";
    case 2:
      return "1. \nYellow face pointing to top, Red face pointing to you\n  ";
    default:
      break;
  }
  if (set <= 7) return "1. \nYellow face pointing to top, Green face pointing to you\n  ";
  return "1. Yellow face pointing to top, Green face pointing to you\n  ";
}

// The numbered sentence of a middle-layer step after an orientation line,
// after its number.
const char* Sentence(const std::string& line) {
  switch (method::SideOfOrientationLine(line)) {
    case LEFT:
      return ". \n Yellow face pointing to top, Red face pointing to you\n";
    case RIGHT:
      return ". \n Yellow face pointing to top, Orange face pointing to you\n";
    case BACK:
      return ". \n Yellow face pointing to top, Blue face pointing to you\n";
    default:
      return nullptr;
  }
}
constexpr const char* kFrontSentence =
    ". \n Yellow face pointing to top, Green face pointing to you\n  ";

const char* OrientationSentence(char c) {
  switch (c) {
    case 'R':
      return "Face with yellow as center facing top\nFace with Orange as center facing towanrds "
             "you";
    case 'B':
      return "Face with yellow as center facing top\nFace with Blue as center facing towanrds you";
    case 'L':
      return "Face with yellow as center facing top\nFace with Red as center facing towanrds you";
    case 'F':
      return "Face with yellow as center facing top\nFace with Green as center facing towanrds you";
    default:
      return nullptr;
  }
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

}  // namespace

engine::GameObject* Moves::Below(std::string_view name) const {
  return gameObject()->FindDescendant(name);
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
  engine::SetTextIn(Below("InstructionsText"), LayerOf(c) + "\n" + GetCurrentStep(c));
  if (T) T->SetText("");

  const std::vector<std::string> lines = LinesOf(model->solution, current);
  bool nothing = true;
  for (const std::string& line : lines) nothing = nothing && plan::Trim(line).empty();
  if (nothing) {
    if (T) T->SetText("Already Solved");
    // The rows of the set before stay as they were; its pictures are not
    // this set's, so they are put out of sight.
    pictures.ShowSlots(0);
    if (nextRowButton) nextRowButton->SetInteractable(false);
    if (previousRowButton) previousRowButton->SetInteractable(false);
    return;
  }
  if (nextRowButton) nextRowButton->SetInteractable(true);
  if (previousRowButton) previousRowButton->SetInteractable(true);

  std::string block;
  if (current <= 7) {
    if (!lines.empty() && !lines[0].empty()) block = Opening(current) + plan::Trim(lines[0]);
  } else if (current <= 11) {
    for (const std::string& line : ProcessSubsteps(lines)) block += line;
  } else {
    block = Opening(current);
    for (const std::string& line : lines) block += plan::Trim(line) + "\n  ";
  }
  if (T) T->SetText(block);
  GraphicalSteps(block);
}

std::vector<std::string> Moves::ProcessSubsteps(std::vector<std::string> t) const {
  int number = 1;
  for (std::size_t i = 0; i < t.size();) {
    if (const char* sentence = Sentence(t[i])) {
      t[i] = std::to_string(number) + sentence;
      if (i + 1 < t.size()) t[i + 1] = "  " + t[i + 1] + "\n";
      ++number;
      i += 2;
    } else if (!t[i].empty() && t[i] != " ") {
      t[i] = std::to_string(number) + kFrontSentence + t[i] + "\n";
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
  currentG = 0;
  lG = static_cast<int>(moves.size());
  MapRowsToPlan();
  if (!moves.empty()) static_cast<void>(SetCurrentSubSteps(moves[0], 0));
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
        if (const char* sentence = OrientationSentence(line[8]))
          if (nextFree < orientatinInstructions.size())
            orientatinInstructions[nextFree++] = sentence;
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

const std::vector<const solution::MoveFrame*>* Moves::MappedMoves() const {
  // A rebuilt model has moves of its own: the old mapping points nowhere.
  if (!model || model->builds() != mapped_) return nullptr;
  return &setMoves_;
}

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
  if (oI >= 0 && oI < static_cast<int>(orientatinInstructions.size()) && orientatinInstructions[oI])
    orientation = *orientatinInstructions[oI];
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
  if (moves.empty()) return;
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
