// TimerScreen: the timer of the scene "Timer". It shows a random-state
// scramble in large type and, beside it, the scrambled cube held as the
// scramble is meant (White on top, Green in front), still; under them the
// time. Holding the screen (anywhere but a control) or the space bar for
// 0.3 s and letting go starts a solve, any tap or key stops it, Escape drops
// it (timer/stopwatch.h); with inspection on, a first tap starts 15 s of
// inspection. While a solve is under way the time fills the screen and
// nothing else reacts to touches; the banner advert is hidden (the screen's
// role carries "solving").
//
// Every solve is kept with its scramble, date and penalty (timer/
// times_store.h) and the next scramble is shown at once: the short solver's
// worker makes one ahead (ShortSolutionService::RequestScramble), so the
// page never waits for the search. Without the worker a scramble of random
// moves is made in place, and the screen says so.
//
// "Your times" lists the solves, newest first, with the best result, the
// current and best averages of 5 and 12 and a plot of the times by date. A
// solve picked in the list (or with the arrow keys) can get +2 or DNF (a
// second press takes it off), be deleted (Undo brings it back) or be
// solved: "How do I solve this?" opens the step-by-step solution of that
// scramble's cube, as it does for the current scramble. The times can be
// exported as a text file or as CSV (timer/times_export.h).
//
// Objects by name: "btn_NextScramble", "btn_HowToSolve", "btn_Export" (and
// the others the scene names), the list's rows "btn_Time<k>" (k 0 the
// newest), the plot's points "PlotPoint<k>" (k 0 the oldest plotted).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/lang.h"
#include "cube3d/cube_model.h"
#include "platform/engine.h"
#include "timer/solve_times.h"
#include "timer/stopwatch.h"
#include "timer/times_export.h"

class Data;

namespace timer {

class TimerScreen : public engine::Component, public engine::BackHandler {
 public:
  // Rows of the list at most (the newest); the export has every solve.
  static constexpr int kListed = 500;
  // Points of the plot at most (the newest).
  static constexpr int kPlotted = 200;

  // ---- Set in the scene ----
  engine::Prefab Click;
  engine::GameObject* Screen = nullptr;  // its role gets the phase of a solve
  cube_model::CubeModel Model;
  cube_model::StickerMaterials Materials;
  engine::Text* ScrambleText = nullptr;
  engine::Text* ScrambleNote = nullptr;  // "Making a scramble…", random moves
  engine::Text* TimeText = nullptr;
  engine::Text* HintText = nullptr;
  engine::GameObject* InspectionButton = nullptr;
  // The three figures under the time: best, average of 5, average of 12.
  std::array<engine::Text*, 3> QuickStats{};
  engine::GameObject* TimesPanel = nullptr;
  // Rows of the table in the panel: best single, average of 5 and of 12,
  // each with its current and best value; and the number of solves.
  std::array<engine::Text*, 3> StatsNow{};
  std::array<engine::Text*, 3> StatsBest{};
  engine::Text* SolveCount = nullptr;
  engine::GameObject* Plot = nullptr;  // the points are made in it
  engine::Text* PlotTop = nullptr;     // the slowest time plotted
  engine::Text* PlotBottom = nullptr;  // the fastest
  engine::GameObject* List = nullptr;  // the rows are made in it
  engine::Text* ListNote = nullptr;    // no times yet, or how many are listed
  engine::GameObject* SelectedBar = nullptr;
  engine::Text* SelectedText = nullptr;
  engine::GameObject* UndoBar = nullptr;
  engine::GameObject* ExportButton = nullptr;  // off while there is nothing to export
  engine::GameObject* ExportDialog = nullptr;
  engine::Text* ExportNote = nullptr;

  // Where the dates and scrambles come from (tests set them). The wall
  // clock in ms since 1970-01-01 UTC and the time zone's offset; by
  // default the system's.
  std::function<int64_t()> wallClock;
  UtcOffset utcOffset;
  // Scrambles from this seed on (seed, seed + 1, ...) instead of new ones.
  std::optional<uint64_t> seed;

  // ---- Engine calls ----
  void Start() override;
  void Update() override;
  bool OnBack() override;

  // ---- Bound to the controls (nothing happens during a solve) ----
  void NextScramble();
  void HowToSolve();          // the current scramble
  void HowToSolveSelected();  // the scramble of the solve picked in the list
  void ToggleInspection();
  void ShowTimes();
  void CloseTimes();
  void Select(int index);  // a solve by its index (0 the oldest)
  void TogglePlusTwo();    // on the solve picked
  void ToggleDnf();
  void Delete();
  void UndoDelete();
  void Export();  // opens the export dialog
  void ExportAsText();
  void ExportAsCsv();
  void CloseExport();
  void MainMenu();

  // ---- Read back ----
  const Stopwatch& stopwatch() const { return watch_; }
  const std::vector<Solve>& solves() const { return solves_; }
  const std::string& scramble() const { return scramble_; }  // "" while one is made
  int selected() const { return selected_; }                 // -1: none
  // "waiting" (no scramble yet), "idle", "inspection", "holding", "ready",
  // "running".
  std::string StateName() const;
  // The time shown while running, at the frame's clock.
  double ElapsedSeconds() const;

 private:
  std::string Text(std::string_view key) const;
  bool Blocked() const;  // the times panel or a dialog is up
  void HandleInput();
  void Press(double t);
  void Release(double t);
  void LetGo();
  void Finished(const Stopwatch::Finished& f);
  void ShowScramble(const std::string& text);
  // The next scramble shown: the one made ahead, else the one being made.
  void Advance();
  void RequestCurrent();
  void RequestNext();
  void PollScrambles();
  // The scramble made ahead (nothing: none), also kept for the next visit.
  void KeepNext(std::optional<std::string> scramble);
  std::string Fallback();  // a scramble of random moves
  std::optional<uint64_t> NextSeed();
  void OpenSolution(const std::string& scrambleText);
  void TogglePenalty(Penalty penalty);
  // Stores the solves and shows what changed.
  void Changed();
  void ShowPhase();
  void ShowTime();
  void ShowStats();
  void ShowList();
  void ShowPlot();
  void ShowSelected();
  void SetTexts();
  void SaveFile(const std::string& name, const std::string& type, const std::string& contents);
  std::string FileName(const char* extension) const;
  void SpawnClick();

  Data* data_ = nullptr;
  Lang ownLang_;
  Stopwatch watch_;
  std::vector<Solve> solves_;
  std::string scramble_;
  std::optional<std::string> next_;
  int currentRequest_ = 0;  // request ids of the short solver service; 0 none
  int nextRequest_ = 0;
  bool randomMoves_ = false;  // the scramble shown is a fallback
  uint64_t seedsUsed_ = 0;
  std::set<int> fingers_;
  bool spaceDown_ = false;
  int selected_ = -1;
  std::optional<std::pair<int, Solve>> deleted_;
  std::vector<engine::GameObject*> rows_;
  std::vector<engine::GameObject*> points_;
  std::string shownRole_;
};

}  // namespace timer
