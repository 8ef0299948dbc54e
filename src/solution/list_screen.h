// Moves: the solution as a list. It shows one set at a time as a block of
// text (the set's moves, numbered, with sentences saying which side to hold,
// in the user's language), cuts the block into rows and draws the move
// pictures of one row at a time, the first row with moves as soon as a set
// is shown. The rows are cut from the block in the view's own English words
// (their first characters tell sentence rows from move rows). Two buttons move between the 16 sets,
// two more between the rows of the set shown.
//
// The text comes from the scene's solution model (solution_model.h), and so
// do the pictures: each shows the cube as it is before its move, on the cube
// the model's plan starts from.
//
// Scene objects found by name below the component's own object (the list
// view): "InstructionsText", "OrientationText", "Images_GraphicalStep".
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/lang.h"
#include "cube/grid.h"
#include "pictures/slot_pictures.h"
#include "platform/engine.h"
#include "solution/solution_model.h"

class Moves : public engine::Component {
 public:
  // ---- Set in the scene ----
  engine::Button* nextButton = nullptr;      // next set
  engine::Button* previousButton = nullptr;  // previous set
  engine::Button* nextRowButton = nullptr;   // next row (off for an already-solved set)
  engine::Button* previousRowButton = nullptr;
  engine::GameObject* startImage = nullptr;       // shown when the screen starts
  engine::GameObject* graphicalImages = nullptr;  // parent of the 16 picture slots
  engine::Text* T = nullptr;                      // the text block of the set shown
  std::array<engine::SpritePtr, 13> sprites{};    // entry 12: the frame of every slot
  // Shared with the other views of the scene; made at start when not set.
  std::shared_ptr<solution::SolutionModel> model;
  std::shared_ptr<pictures::PictureSets> pictureSets;
  pictures::SlotPictures pictures;  // the slots of this view

  int current = 0;                 // the set shown, 0 to 15
  int currentG = 0;                // the row whose pictures are shown
  int lG = 0;                      // number of rows of the set shown
  std::vector<std::string> moves;  // the rows of the set shown
  std::vector<std::optional<std::string>> orientatinInstructions;
  Grid newCube{};  // the colours of the picture being drawn (the view before its move)

  // ---- Run by the engine ----
  void Start() override;

  // ---- Bound to the controls ----
  void Next();
  void Previous();
  void NextStep();
  void PreviousStep();
  void DisableStartImage();
  void MainMenu();

  // ---- Internal (public for tests) ----
  void SetCurrentMoves(int c);
  static std::string GetCurrentStep(int c);
  static std::string LayerOf(int c);
  std::vector<std::string> ProcessSubsteps(std::vector<std::string> t) const;
  // ProcessSubsteps with the sentence of how to hold the cube given by
  // `hold` (colour in front -> sentence).
  static std::vector<std::string> Numbered(
      std::vector<std::string> t, const std::function<std::string(std::string_view)>& hold);
  void GraphicalSteps(const std::string& steps);
  std::vector<std::string> Split(const std::string& steps);
  // Draws the row's pictures; false when a slot could not be drawn into.
  bool SetCurrentSubSteps(const std::string& sets, int oI);
  // Draws move code `rM` into slot `pos` in the colours of `newCube`.
  bool SetMove(int pos, int rM);
  // False when there is no readable stored solution (nothing is shown).
  bool hasSolution() const { return model && model->ready(); }

 private:
  engine::GameObject* Below(std::string_view name) const;
  // The language's text for `key`, or the view's own English one.
  std::string Say(std::string_view key, std::string english) const;
  void MapRowsToPlan();
  // The moves of the set shown, when the mapping of the rows still holds.
  const std::vector<const solution::MoveFrame*>* MappedMoves() const;

  // The moves of the set shown, with the cube before each, and per row of
  // `moves` the index of its first move in them; -1 when the row's moves
  // could not be matched to the plan. Valid for the model build `mapped_`.
  const Lang* lang_ = nullptr;  // the global object's, or ownLang_
  Lang ownLang_;
  std::vector<const solution::MoveFrame*> setMoves_;
  std::vector<int> rowStart_;
  int mapped_ = -1;
};
