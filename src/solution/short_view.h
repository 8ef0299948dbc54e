// ShortSolutionView: the solution scene's third view, "Short": the cube the
// solution screen shows, solved in as few face turns as the short solver
// finds, with the number of moves, the sequence in standard notation (half
// turns as X2, primes typeset) and a 3D player (cube3d/cube_player.h) that plays it
// on the cube in the user's colours, held the app's way (Top up, Front
// towards the user), with the player's controls.
//
// The solution comes from the platform's short solver service
// (engine::ShortSolutionService): asked for when the scene starts (Request,
// called by the scene's views), worked out away from the frames (in the
// browser a Web Worker whose tables were built while the cube was entered),
// and taken on a later frame. The other views never wait for it. Until it
// comes the view says it is working and shows the cube as it starts; when
// there is none (the solver could not be started, or it found none) the view
// says so and offers to try again. A solution that does not solve the cube
// is not shown.
//
// The sequence is a row of moves: the one the player is at is marked, and
// tapping one takes the player to it (the cube before that move).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/lang.h"
#include "cube/grid.h"
#include "platform/engine.h"
#include "solution/solution_model.h"

class CubePlayer;
class Data;

class ShortSolutionView : public engine::Component {
 public:
  // What is asked of the solver: at most kMaxLength face turns, looking on
  // for a shorter solution for kBudgetMs once one is found (some moves
  // fewer, at a small wait), giving up after kTimeLimitMs.
  static constexpr int kMaxLength = 21;
  static constexpr double kBudgetMs = 50;
  static constexpr double kTimeLimitMs = 3000;

  // ---- Set in the scene ----
  // Shared with the other views of the scene; made when not set.
  std::shared_ptr<solution::SolutionModel> model;
  CubePlayer* player = nullptr;
  engine::Text* countText = nullptr;        // "19 moves"
  engine::Text* orientationText = nullptr;  // how to hold the cube
  // Its children, kMaxLength of them, are the moves of the sequence: each a
  // button with a text.
  engine::GameObject* moveRow = nullptr;
  // Shown while working and when there is no solution: its text says which.
  engine::GameObject* notice = nullptr;
  engine::Text* noticeText = nullptr;
  engine::GameObject* tryAgainButton = nullptr;  // in the notice, when there is none
  // Shown with a solution only (the sequence's caption, the controls).
  std::vector<engine::GameObject*> shownWithSolution;
  engine::Prefab Click;

  // ---- Run by the engine ----
  // Asks for the solution unless Request has.
  void Start() override;
  // Takes the answer once it is there; marks the player's move.
  void Update() override;

  // ---- Bound to the controls ----
  void TryAgain();
  // The player goes to the cube before move `move`.
  void JumpToMove(int move);

  // ---- Called by the scene's views when the scene starts ----
  // Asks the service for a short solution of the cube the model's plan
  // starts from (the captured cube, or the cube the stored solution solves
  // when that is another one) and shows that cube, working.
  void Request();

  // ---- Read back ----
  enum class State {
    kNotAsked,  // Request has not run
    kWorking,   // asked, no answer yet
    kSolution,  // the solution is shown
    kNone,      // there is none to show (noticeText says why)
  };
  State state() const { return state_; }
  // The cube the solution is for, as the player starts it.
  const Grid& cube() const { return cube_; }
  // The solution shown, in standard notation ("" without one).
  const std::string& moves() const { return moves_; }
  // The move of the sequence that is marked; -1 for none.
  int markedMove() const { return marked_ < 0 ? -1 : marked_; }

 private:
  const Lang& lang() const;
  std::string Text(std::string_view key) const;
  void Take();
  void ShowSolution(const std::string& notation);
  void ShowNone(std::string_view key, bool offerAgain);
  void ShowNotice(std::string_view key, bool offerAgain);
  void Mark(int move);

  Data* data_ = nullptr;
  Lang ownLang_;  // used when there is no global object
  State state_ = State::kNotAsked;
  int request_ = 0;
  int builds_ = -1;  // the model build asked for
  Grid cube_{};
  std::string moves_;
  int shownMoves_ = 0;
  int marked_ = -2;
};
