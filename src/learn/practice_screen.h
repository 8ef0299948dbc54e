// PracticeScreen: practice of one lesson, or a whole solve, on the turnable
// cube (cube3d/turnable_cube.h), part of the course screen (course_screen.h).
//
// The state is a PracticeSession (practice_session.h); the turnable cube is
// its view and input. Every turn the cube takes is handed to the session at
// once, so both always hold the same turns; the session says when the stage
// is done, when an earlier one is broken and what the hints are.
//
//   - The task and the moves made show above the cube (for a whole solve the
//     stage, the time from the first turn and the moves); how to turn the
//     cube shows below it until the first turn. The broken-stage notice and
//     the hint player take the task's place while they show.
//   - A turn that breaks an earlier stage shows a notice with "Take back",
//     which takes the turns back to the last cube on which the earlier
//     stages were whole; the notice goes when they are whole again (and
//     while a hint plays the method's moves, which may break one on the
//     way).
//   - Hint: level 1 outlines the piece and its place and names them, level 2
//     names the sequence and the hold, level 3 hands the cube to a player
//     with the method's moves from where the user is (its controls: back,
//     play, forward, in place of Undo, Hint and New case); each move it
//     plays is a turn of the session, and "Done" (or the case done) gives
//     the cube back to the user's hands.
//   - Done: "Done in 11 moves — the method's way takes 8", the hints used,
//     and "Lesson mastered" when this case made it; the cube takes no more
//     turns. A case done without hints counts towards mastering the lesson.
//   - New case: another case of the lesson (or another cube).
//
// No advert shows while practising: the screen never asks for one.
#pragma once

#include <string>
#include <string_view>

#include "cube3d/cube_player.h"
#include "cube3d/turnable_cube.h"
#include "learn/practice_session.h"
#include "platform/engine.h"

class CourseScreen;

class PracticeScreen : public engine::Component {
 public:
  // ---- Set in the scene ----
  CourseScreen* course = nullptr;
  TurnableCube* turnable = nullptr;
  CubePlayer* hintPlayer = nullptr;
  engine::Text* backLabel = nullptr;  // "Back to the lesson", or "All lessons"
  engine::Text* title = nullptr;
  engine::Text* task = nullptr;     // the task, or the stage of a whole solve
  engine::Text* figures = nullptr;  // moves (and time)
  engine::Text* hintText = nullptr;
  engine::GameObject* hintPlayerControls = nullptr;  // with "Done"
  engine::GameObject* brokenPanel = nullptr;
  engine::Text* brokenText = nullptr;
  engine::GameObject* donePanel = nullptr;
  engine::Text* doneText = nullptr;
  engine::GameObject* practiceControls = nullptr;  // Undo, Hint, New case
  engine::Button* undoButton = nullptr;
  engine::Button* hintButton = nullptr;
  engine::Prefab Click;

  // ---- Run by the engine ----
  void Update() override;
  // The keys of the hint player's controls stay with it while it plays; a
  // finished hint gives the cube back to the user's hands.

  // ---- Driven by the course screen ----
  // A new case of lesson 1..7, or a whole cube for 0.
  void Begin(int lesson);
  // Stops (the view is left): the hint player gives the cube back.
  void End();

  // ---- Bound to the controls ----
  void Undo();
  void Hint();      // btn_Hint: the next hint level
  void NewCase();   // btn_NewCase
  void TakeBack();  // btn_TakeBack
  void HintDone();  // the hint player's "Done": the cube back to the user

  // ---- Read back ----
  const learn::PracticeSession& session() const { return session_; }
  bool active() const { return active_; }
  bool hintPlaying() const { return hintPlaying_; }
  // The cube shown is turning: the user's, or the hint player's while it
  // has the cube (one stopped mid-turn by "Done" is no longer shown).
  bool turning() const;

 private:
  void Mirror();
  void AfterChange();
  void ShowOutlines();
  void ShowFigures(bool force);
  void ShowDone();
  void GiveCubeBack();
  std::string StageName(int lesson) const;
  std::string Text(std::string_view key) const;
  std::string Fill(std::string text, std::string_view field, std::string_view value) const;
  double Now() const;
  void SpawnClick();

  learn::PracticeSession session_;
  learn::Hint hint_;
  bool active_ = false;
  bool hintPlaying_ = false;
  int playerBase_ = 0;  // session turns when the hint player took over
  int shownSeconds_ = -1;
  int shownMoves_ = -1;
};
