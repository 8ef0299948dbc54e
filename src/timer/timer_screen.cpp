/*
 * Runs the timer screen: it shows a scramble, times the solve made on it, and keeps the list of
 * solves with averages, plot and export. Start loads what is stored; then each Update feeds
 * touches and keys to watch_, moves a finished solve into solves_ and redraws phase and time.
 * Scrambles come from a service that answers later, so PollScrambles collects them, one for the
 * screen and one kept ahead in next_. Penalty changes, deletions, undo and new solves all end in
 * Changed, which stores the list and redraws what depends on it.
 */
#include "timer/timer_screen.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <random>

#include "app/ad_manager.h"
#include "app/data.h"
#include "app/solution_place.h"
#include "app/text_keys.h"
#include "cube/move.h"
#include "cube/random_source.h"
#include "cube/scramble.h"
#include "solver/solver.h"
#include "timer/times_store.h"

namespace timer {

namespace {

using engine::GameObject;
using Phase = Stopwatch::Phase;

// A scramble of random moves, when the scramble maker is not there.
constexpr int kFallbackMoves = 25;
constexpr const char* kNoValue = "\u2013";  // an en dash: no average yet

int64_t SystemMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The offset is the one in force at `ms`, not now, so a solve made in summer keeps its summer time
// when it is shown in winter. tm_gmtoff is in seconds east of UTC: 7200 gives 120. A failed
// conversion counts as UTC.
int SystemOffsetMinutes(int64_t ms) {
  const std::time_t t = static_cast<std::time_t>(ms / 1000);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

// Update calls these setters each frame, so they write only when the value differs; a null object
// is passed over.
void SetText(engine::Text* text, const std::string& value) {
  if (text && text->text() != value) text->SetText(value);
}

void SetRole(GameObject* o, const std::string& role) {
  if (o && o->role() != role) o->SetRole(role);
}

void Show(GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->SetActive(on);
}

// Asks for the whole chain of parents, unlike Show, which compares the object's own switch: a
// dialog inside a hidden panel does not count as shown.
bool Shown(const GameObject* o) {
  return o && o->activeInHierarchy();
}

std::string Shown(const std::optional<Result>& r) {
  return r ? FormatResult(*r) : kNoValue;
}

// A row of the list: "12. 14.02 (+2)", "13. DNF (12.34)".
std::string RowLabel(int number, const Solve& s) {
  // ResultOf already holds the two seconds, so the mark after a +2 only explains the time: 12.02
  // measured reads "14.02 (+2)". A DNF has no time as a result, so its measured time is taken from
  // `ms`.
  std::string label = std::to_string(number) + ". ";
  switch (s.penalty) {
    case Penalty::kNone:
      return label + FormatResult(ResultOf(s));
    case Penalty::kPlusTwo:
      return label + FormatResult(ResultOf(s)) + " (+2)";
    case Penalty::kDnf:
      return label + "DNF (" + FormatMs(s.ms) + ")";
  }
  return label;
}

}  // namespace

// Without a Data object the screen reads its texts from ownLang_, which Start loads in that case.
std::string TimerScreen::Text(std::string_view key) const {
  return (data_ ? data_->lang : ownLang_).getString(std::string(key));
}

void TimerScreen::SpawnClick() {
  engine::Spawn(Click);
}

void TimerScreen::Start() {
  GameObject* global = engine::Find(kGlobalName);
  data_ = global ? global->GetComponent<Data>() : nullptr;
  if (!data_) ownLang_ = LoadStoredLanguage();
  // Clocks that were set before Start are kept, so a caller can supply fixed ones; the system's
  // fill in only where none is given.
  if (!wallClock) wallClock = SystemMs;
  if (!utcOffset) utcOffset = SystemOffsetMinutes;
  watch_.SetInspection(LoadInspection());
  solves_ = LoadTimes();
  if (engine::ShortSolutionService* service = engine::Services().shortSolutions) service->Prepare();
  for (GameObject* o : {TimesPanel, ExportDialog, UndoBar, SelectedBar}) Show(o, false);
  SetTexts();
  // The scramble made ahead on the last visit is shown at once; it is not
  // shown twice.
  engine::Prefs* prefs = engine::Services().prefs;
  // With a seed the kept scramble is ignored, because it would break the repeatable sequence that
  // the seed stands for.
  const std::string kept =
      prefs && !seed ? prefs->GetString(pref_keys::kTimerNextScramble) : std::string();
  // Deleted before it is judged, so an unreadable one does not come back on the next visit either.
  if (prefs) prefs->DeleteKey(pref_keys::kTimerNextScramble);
  if (!kept.empty() && scramble::Read(kept).ok() && engine::Services().shortSolutions) {
    ShowScramble(kept);
    RequestNext();
  } else {
    RequestCurrent();
  }
  // Takes an answer that is already there, so that it need not wait for the first Update.
  PollScrambles();
  ShowStats();
  ShowList();
  ShowPlot();
  ShowPhase();
  ShowTime();
}

void TimerScreen::SetTexts() {
  struct Label {
    const char* object;
    std::string_view key;
  };
  static constexpr Label kLabels[] = {
      {"txt_MainMenu", text_keys::kMainMenu},
      {"txt_NextScramble", text_keys::kNextScramble},
      {"txt_HowToSolve", text_keys::kHowToSolve},
      {"txt_Times", text_keys::kTimerTimes},
      {"txt_TimesTitle", text_keys::kTimerTimes},
      {"txt_Export", text_keys::kTimerExport},
      {"txt_QuickLabel0", text_keys::kTimerBest},
      {"txt_QuickLabel1", text_keys::kTimerAverageOf5},
      {"txt_QuickLabel2", text_keys::kTimerAverageOf12},
      {"txt_RowLabel0", text_keys::kTimerSingle},
      {"txt_RowLabel1", text_keys::kTimerAverageOf5},
      {"txt_RowLabel2", text_keys::kTimerAverageOf12},
      {"txt_ColumnNow", text_keys::kTimerCurrent},
      {"txt_ColumnBest", text_keys::kTimerBest},
      {"txt_PlotCaption", text_keys::kTimerPlot},
      {"txt_Delete", text_keys::kTimerDelete},
      {"txt_HowToSolveSelected", text_keys::kHowToSolve},
      {"txt_Deleted", text_keys::kTimerDeleted},
      {"txt_UndoDelete", text_keys::kUndo},
      {"txt_ExportTitle", text_keys::kTimerExportTitle},
      {"txt_ExportText", text_keys::kTimerExportText},
      {"txt_ExportCsv", text_keys::kTimerExportCsv},
  };
  // Also the labels of the panel and the dialog, hidden at start.
  for (const Label& l : kLabels)
    engine::SetTextIn(Screen ? Screen->FindDescendant(l.object) : nullptr, Text(l.key));
  engine::SetTextIn(InspectionButton, Text(watch_.inspection() ? text_keys::kTimerInspectionOn
                                                               : text_keys::kTimerInspectionOff));
}

bool TimerScreen::Blocked() const {
  return Shown(TimesPanel) || Shown(ExportDialog);
}

// ------------------------------------------------------------------ frames

void TimerScreen::Update() {
  // The order matters. Input comes before Tick so that a release is judged by its own event time.
  // The finished solve is taken before the drawing, because in kIdle ShowTime shows the last entry
  // of solves_ and would otherwise show the solve before it for a frame.
  PollScrambles();
  HandleInput();
  watch_.Tick(engine::Time().realtime);
  if (const std::optional<Stopwatch::Finished> f = watch_.TakeFinished()) Finished(*f);
  ShowPhase();
  ShowTime();
}

void TimerScreen::HandleInput() {
  const engine::InputState& in = engine::Input();
  using engine::Key;
  // A full-screen advert (opened with the screen) takes what is pressed.
  if (AdManager::Instance && AdManager::Instance->FullScreenShowing()) {
    // Forgetting the fingers makes their later Ended events harmless: erase finds nothing, so no
    // Release follows from them.
    fingers_.clear();
    spaceDown_ = false;
    return;
  }
  if (Blocked()) {
    // Presses on the panel are not the timer's.
    fingers_.clear();
    spaceDown_ = false;
    if (in.GetKeyDown(Key::Escape)) {
      if (Shown(ExportDialog))
        CloseExport();
      else
        CloseTimes();
    } else if (!Shown(ExportDialog) && !solves_.empty()) {
      // A higher index is a newer solve, and the list has the newest on top, so Up adds one and
      // Down takes one off. With 12 solves and none selected either key picks index 11; Down then
      // goes to 10, and Up at 11 stays there.
      const int newest = static_cast<int>(solves_.size()) - 1;
      if (in.GetKeyDown(Key::UpArrow))
        Select(selected_ < 0 ? newest : std::min(newest, selected_ + 1));
      else if (in.GetKeyDown(Key::DownArrow))
        Select(selected_ < 0 ? newest : std::max(0, selected_ - 1));
    }
    return;
  }
  if (in.GetKeyDown(Key::Escape)) {
    // Cancel clears the watch's own flags as well, and the held fingers and the space bar are
    // forgotten with it, so that letting go afterwards starts nothing.
    watch_.Cancel();
    fingers_.clear();
    spaceDown_ = false;
    return;
  }
  const auto pressed = [this] { return spaceDown_ || !fingers_.empty(); };
  // Taken before this frame's touches are handled. The check further down asks for both this and
  // the phase then, so another key cannot stop a solve that began in this same frame, nor stop
  // again one that a touch or the space bar has just stopped.
  const bool running = watch_.phase() == Phase::kRunning;
  for (const engine::Touch& t : in.touches()) {
    switch (t.phase) {
      case engine::TouchPhase::Began: {
        // Fingers and space bar act together as one button: only the first of them down is a
        // press, and only the last one up is a release. While the solve runs any new finger
        // counts, so a tap stops it even if something else is still held down.
        const bool was = pressed();
        fingers_.insert(t.fingerId);
        if (!was || watch_.phase() == Phase::kRunning) Press(t.time);
        break;
      }
      case engine::TouchPhase::Ended:
        // erase returns 0 for a finger whose start was not counted here, such as one put down
        // while the panel was open, so its end is no release.
        if (fingers_.erase(t.fingerId) && !pressed()) Release(t.time);
        break;
      case engine::TouchPhase::Canceled:
        // Taken by the browser (a scroll): the hold starts nothing.
        if (fingers_.erase(t.fingerId) && !pressed()) watch_.LetGo();
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        break;
    }
  }
  if (in.GetKeyDown(Key::Space)) {
    const bool was = pressed();
    spaceDown_ = true;
    if (!was || watch_.phase() == Phase::kRunning) Press(in.KeyTime(Key::Space));
  }
  // A key-up without a key-down seen by the timer is ignored, as for fingers.
  if (in.GetKeyUp(Key::Space) && spaceDown_) {
    spaceDown_ = false;
    if (!pressed()) Release(in.KeyTime(Key::Space));
  }
  // Any other key stops a running solve.
  if (running && watch_.phase() == Phase::kRunning)
    for (int k = 0; k < static_cast<int>(Key::Count); ++k) {
      const auto key = static_cast<Key>(k);
      // Space is handled above, and Escape has already returned from this method. Stop is used
      // instead of Press because the release of these keys is never passed on to the watch.
      if (key != Key::Space && key != Key::Escape && in.GetKeyDown(key)) {
        watch_.Stop(in.KeyTime(key));
        break;
      }
    }
}

// A press refused here needs no care at its release: the watch is still idle with no tap noted,
// and ignores it. During a solve the press always goes through, so that a running solve can be
// stopped.
void TimerScreen::Press(double t) {
  // No solve without a scramble to solve.
  if (!watch_.InSolve() && scramble_.empty()) return;
  watch_.Press(t);
}

void TimerScreen::Release(double t) {
  watch_.Release(t);
}

void TimerScreen::Finished(const Stopwatch::Finished& f) {
  Solve solve;
  solve.ms = f.ms;
  solve.penalty = f.penalty;
  // Copied before Advance below, which replaces scramble_ with the next one.
  solve.scramble = scramble_;
  solve.date = wallClock();
  solves_.push_back(std::move(solve));
  // A new solve ends the offer to undo. The selection may stay, since adding at the end shifts no
  // index.
  deleted_.reset();
  Show(UndoBar, false);
  Advance();  // the next scramble, made while this solve ran
  Changed();
}

// --------------------------------------------------------------- scrambles

std::optional<uint64_t> TimerScreen::NextSeed() {
  if (!seed) return std::nullopt;
  // Each request gets its own seed, counted up from the first: 100, 101, 102. The fallback draws
  // from the same count.
  return *seed + seedsUsed_++;
}

std::string TimerScreen::Fallback() {
  const std::optional<uint64_t> s = NextSeed();
  // Without a seed the clock is mixed with random_device, so that fallback scrambles differ from
  // visit to visit.
  RandomSource random(s ? *s : static_cast<uint64_t>(wallClock()) ^ std::random_device{}());
  return notation::Print(scramble::RandomMoves(random, kFallbackMoves), notation::kScramblerHold);
}

void TimerScreen::RequestCurrent() {
  engine::ShortSolutionService* service = engine::Services().shortSolutions;
  if (!service) {
    randomMoves_ = true;
    ShowScramble(Fallback());
    return;
  }
  // Clears scramble_ too, so Press starts no solve until PollScrambles brings the answer. Without
  // a service the random moves above are there at once.
  ShowScramble("");
  currentRequest_ = service->RequestScramble(NextSeed());
}

void TimerScreen::RequestNext() {
  if (engine::ShortSolutionService* service = engine::Services().shortSolutions)
    nextRequest_ = service->RequestScramble(NextSeed());
}

void TimerScreen::PollScrambles() {
  engine::ShortSolutionService* service = engine::Services().shortSolutions;
  if (!service) return;
  using Kind = engine::ShortSolutionAnswer::Kind;
  // An answer must be a scramble, must parse and must have moves. The empty check is needed
  // because ShowScramble takes an empty text to mean that one is still being made.
  const auto usable = [](const engine::ShortSolutionAnswer& a) {
    return a.kind == Kind::kScramble && scramble::Read(a.moves).ok() && !a.moves.empty();
  };
  if (currentRequest_) {
    if (const std::optional<engine::ShortSolutionAnswer> a = service->Take(currentRequest_)) {
      currentRequest_ = 0;
      // Set before ShowScramble, which reads it to choose the note under the scramble.
      randomMoves_ = !usable(*a);
      if (randomMoves_)
        engine::LogLine("No random-state scramble (" + a->reason + "); random moves are used");
      ShowScramble(randomMoves_ ? Fallback() : a->moves);
      // The next scramble is asked for only once the current one is settled, so the one the user
      // waits for is not held up by a request ahead of it.
      if (!next_ && !nextRequest_) RequestNext();
    }
  }
  if (nextRequest_) {
    if (const std::optional<engine::ShortSolutionAnswer> a = service->Take(nextRequest_)) {
      // An unusable answer is dropped without a retry here. Advance then finds neither next_ nor a
      // request and asks for a current scramble instead.
      nextRequest_ = 0;
      if (usable(*a)) KeepNext(a->moves);
    }
  }
}

void TimerScreen::KeepNext(std::optional<std::string> scramble) {
  // Memory and preference change together: the stored copy lets Start show this scramble at once
  // after the screen was left, and nullopt removes it as soon as it has been shown.
  next_ = std::move(scramble);
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs) return;
  if (next_)
    prefs->SetString(pref_keys::kTimerNextScramble, *next_);
  else
    prefs->DeleteKey(pref_keys::kTimerNextScramble);
}

void TimerScreen::ShowScramble(const std::string& text) {
  const notation::Reading reading = scramble::Read(text);
  // A text that does not parse is treated as none, so whatever is in scramble_ can be read again
  // later for the model, the solution or a stored solve.
  scramble_ = text.empty() || !reading.ok() ? "" : text;
  SetText(ScrambleText, scramble_);
  SetText(ScrambleNote, scramble_.empty() ? Text(text_keys::kTimerMakingScramble)
                        : randomMoves_    ? Text(text_keys::kTimerRandomMoves)
                                          : "");
  Show(Model.root, !scramble_.empty());
  if (scramble_.empty() || !Model.root) return;
  const Grid grid = scramble::ScrambledCube(reading.moves);
  cube_model::Paint(Model, Materials, grid);
  Model.root->SetRotation(cube_model::HeldRotation(grid, WHITE, GREEN));
}

void TimerScreen::NextScramble() {
  if (watch_.InSolve()) return;
  SpawnClick();
  Advance();
  // The request just promoted to current may already be answered; polling now saves a frame with
  // an empty scramble.
  PollScrambles();
}

void TimerScreen::Advance() {
  // Three ways on. A scramble kept ahead is shown and another is requested. If it is still being
  // made, its request becomes the current one, and exchange leaves nextRequest_ at 0 so that
  // PollScrambles asks for a further one after the answer. Otherwise a current one is requested,
  // unless one is already awaited, so repeated taps do not pile up requests.
  if (next_) {
    randomMoves_ = false;
    ShowScramble(*next_);
    KeepNext(std::nullopt);
    RequestNext();
  } else if (nextRequest_) {
    currentRequest_ = std::exchange(nextRequest_, 0);
    ShowScramble("");
  } else if (!currentRequest_) {
    RequestCurrent();
  }
}

// ---------------------------------------------------------------- display

std::string TimerScreen::StateName() const {
  // "waiting" is this screen's own state: the watch is merely idle and does not know that a
  // scramble is missing.
  if (watch_.phase() == Phase::kIdle && scramble_.empty()) return "waiting";
  return PhaseName(watch_.phase());
}

double TimerScreen::ElapsedSeconds() const {
  return watch_.Elapsed(engine::Time().realtime);
}

void TimerScreen::ShowPhase() {
  std::string role = "screen timer space-bar";
  std::string_view hint;
  switch (watch_.phase()) {
    case Phase::kIdle:
      hint = watch_.inspection() ? text_keys::kTimerTapToInspect : text_keys::kTimerHold;
      break;
    case Phase::kInspection:
      role += " solving inspecting";
      hint = text_keys::kTimerInspecting;
      break;
    case Phase::kHolding:
      role += " solving holding";
      hint = text_keys::kTimerKeepHolding;
      break;
    case Phase::kReady:
      role += " solving ready";
      hint = text_keys::kTimerLetGo;
      break;
    case Phase::kRunning:
      role += " solving running";
      hint = text_keys::kTimerTapToStop;
      break;
  }
  // The role changes only with the phase, so it doubles as the sign that a new hint is due. In
  // kIdle the hint is also checked on other frames, because a scramble can arrive or go while the
  // role stays the same.
  if (role != shownRole_) {
    shownRole_ = role;
    SetRole(Screen, role);
    SetText(HintText, scramble_.empty() && !watch_.InSolve() ? "" : Text(hint));
  } else if (watch_.phase() == Phase::kIdle) {
    SetText(HintText, scramble_.empty() ? "" : Text(hint));
  }
}

void TimerScreen::ShowTime() {
  const double now = engine::Time().realtime;
  std::string shown;
  const double inspected = watch_.Inspected(now);
  switch (watch_.phase()) {
    case Phase::kRunning:
      // Cut to whole milliseconds, then to hundredths: 12.3478 s shows as 12.34.
      shown = FormatMs(static_cast<int64_t>(watch_.Elapsed(now) * 1000.0));
      break;
    case Phase::kInspection:
    case Phase::kHolding:
    case Phase::kReady:
      // Holding and ready also occur without an inspection; Inspected is then 0 and the display
      // stands at 0.00. With one, the countdown goes on during the hold, rounded up: after 3.2 s
      // it shows 12, and 1 during the last second.
      if (watch_.phase() == Phase::kInspection || inspected > 0) {
        // The seconds left, then the penalty a start now would get.
        shown = inspected < kInspectionSeconds
                    ? std::to_string(static_cast<int>(std::ceil(kInspectionSeconds - inspected)))
                    : PenaltyMark(watch_.PenaltyIfStartedAt(now));
      } else {
        shown = FormatMs(0);
      }
      break;
    case Phase::kIdle:
      // The result is computed from the list, so a penalty toggled on the last solve, or its
      // deletion, changes the big display as well.
      shown = !solves_.empty() ? FormatResult(ResultOf(solves_.back())) : FormatMs(0);
      break;
  }
  SetText(TimeText, shown);
}

void TimerScreen::ShowStats() {
  const Summary s = Summarise(solves_);
  const std::array<std::optional<Result>, 3> now = {s.best, s.currentOf5, s.currentOf12};
  const std::array<std::optional<Result>, 3> best = {s.best, s.bestOf5, s.bestOf12};
  for (size_t i = 0; i < 3; ++i) {
    // Row 0 is the single, rows 1 and 2 the averages of 5 and 12. The quick view shows the best
    // single beside the current averages, while the "now" column of row 0 has the latest solve.
    SetText(QuickStats[i], Shown(i == 0 ? best[i] : now[i]));
    SetText(StatsNow[i], i == 0 ? (solves_.empty() ? kNoValue : Shown(ResultOf(solves_.back())))
                                : Shown(now[i]));
    SetText(StatsBest[i], Shown(best[i]));
  }
  SetText(SolveCount, Lang::Fill(Text(text_keys::kTimerSolves), "n", std::to_string(s.count)));
  if (auto* b = ExportButton ? ExportButton->GetComponent<engine::Button>() : nullptr)
    b->SetInteractable(!solves_.empty());
}

void TimerScreen::ShowList() {
  const int count = static_cast<int>(solves_.size());
  const int listed = std::min(count, kListed);
  // Rows are kept between calls and only added or removed at the end, so a row's number k never
  // changes while the solve it shows does.
  while (static_cast<int>(rows_.size()) < listed) {
    const int k = static_cast<int>(rows_.size());
    rows_.push_back(engine::MakeButton(List, "btn_Time" + std::to_string(k),
                                       "txt_Time" + std::to_string(k), "", "button time-row",
                                       [this, k] {
                                         // Worked out at the click, not when the button is made,
                                         // since solves_ has changed by then. With 12 solves row 2
                                         // is index 9, the solve labelled "10.".
                                         const int index = static_cast<int>(solves_.size()) - 1 - k;
                                         if (!watch_.InSolve()) Select(index);
                                       }));
  }
  while (static_cast<int>(rows_.size()) > listed) {
    engine::Destroy(rows_.back());
    rows_.pop_back();
  }
  for (int k = 0; k < listed; ++k) {
    const int index = count - 1 - k;
    engine::SetTextIn(rows_[static_cast<size_t>(k)],
                      RowLabel(index + 1, solves_[static_cast<size_t>(index)]));
    SetRole(rows_[static_cast<size_t>(k)],
            index == selected_ ? "button time-row selected" : "button time-row");
  }
  std::string note;
  if (count == 0)
    note = Text(text_keys::kTimerNoTimes);
  else if (count > listed)
    note = Lang::Fill(Lang::Fill(Text(text_keys::kTimerListed), "n", std::to_string(listed)),
                      "count", std::to_string(count));
  SetText(ListNote, note);
  // Also needed when the rows are unchanged: the selected bar follows selected_ and the penalty of
  // that solve.
  ShowSelected();
}

void TimerScreen::ShowPlot() {
  const int count = static_cast<int>(solves_.size());
  const int plotted = std::min(count, kPlotted);
  const int first = count - plotted;
  int64_t fastest = 0, slowest = 0, earliest = 0, latest = 0;
  bool anyTime = false;
  for (int i = first; i < count; ++i) {
    const Solve& s = solves_[static_cast<size_t>(i)];
    const Result r = ResultOf(s);
    if (i == first) earliest = latest = s.date;
    // Minimum and maximum are taken over all plotted solves because the dates come from a clock
    // that can be set back, so list order need not be date order.
    earliest = std::min(earliest, s.date);
    latest = std::max(latest, s.date);
    // Placed after the dates: a DNF still has its place along the time axis, but its 0
    // centiseconds must not become the fastest time.
    if (r.dnf) continue;
    if (!anyTime) fastest = slowest = r.centiseconds;
    anyTime = true;
    fastest = std::min(fastest, r.centiseconds);
    slowest = std::max(slowest, r.centiseconds);
  }
  while (static_cast<int>(points_.size()) < plotted)
    points_.push_back(
        engine::MakePanel(Plot, "PlotPoint" + std::to_string(points_.size()), "plot-point"));
  while (static_cast<int>(points_.size()) > plotted) {
    engine::Destroy(points_.back());
    points_.pop_back();
  }
  for (int j = 0; j < plotted; ++j) {
    const Solve& s = solves_[static_cast<size_t>(first + j)];
    const Result r = ResultOf(s);
    // By date; solves of one moment side by side.
    const float x = latest > earliest ? static_cast<float>(s.date - earliest) /
                                            static_cast<float>(latest - earliest)
                    : plotted > 1 ? static_cast<float>(j) / static_cast<float>(plotted - 1)
                                  : 0.5f;
    // Fast at the bottom; DNF above the slowest.
    const float y = r.dnf ? 0.0f
                    : slowest > fastest
                        ? 0.1f + 0.9f * static_cast<float>(slowest - r.centiseconds) /
                                     static_cast<float>(slowest - fastest)
                        : 0.55f;
    GameObject* point = points_[static_cast<size_t>(j)];
    // Keeps points off the edges by mapping 0..1 to 0.02..0.98 across and 0.04..0.96 down. Between
    // 10.00 and 20.00 a time of 12.50 has y = 0.1 + 0.9 * 0.75 = 0.775 and lands at 0.753. A DNF,
    // with y = 0, lies at 0.04.
    point->SetUiRect({0.02f + 0.96f * x, 0.04f + 0.92f * y, 0.0f, 0.0f});
    SetRole(point, r.dnf                            ? "plot-point dnf"
                   : s.penalty == Penalty::kPlusTwo ? "plot-point plus-two"
                                                    : "plot-point");
  }
  // With nothing but DNFs both captions are blank, as slowest and fastest were never set from a
  // time.
  SetText(PlotTop, anyTime ? FormatResult(Result::Time(slowest)) : "");
  SetText(PlotBottom, anyTime ? FormatResult(Result::Time(fastest)) : "");
  Show(Plot, plotted > 0);
}

void TimerScreen::ShowSelected() {
  // selected_ is -1 for none; the upper bound guards the indexing below against a list that has
  // become shorter.
  const bool any = selected_ >= 0 && selected_ < static_cast<int>(solves_.size());
  Show(SelectedBar, any);
  if (!any) return;
  const Solve& s = solves_[static_cast<size_t>(selected_)];
  std::string text = Lang::Fill(Text(text_keys::kTimerSolveOf), "n", std::to_string(selected_ + 1));
  text = Lang::Fill(std::move(text), "date", FormatDate(s.date, utcOffset(s.date), false));
  SetText(SelectedText, text + "\n" + s.scramble);
  SetRole(engine::Find("btn_PlusTwo"),
          s.penalty == Penalty::kPlusTwo ? "button secondary small on" : "button secondary small");
  SetRole(engine::Find("btn_Dnf"),
          s.penalty == Penalty::kDnf ? "button secondary small on" : "button secondary small");
}

// ------------------------------------------------------------- the list

void TimerScreen::ShowTimes() {
  if (watch_.InSolve()) return;
  SpawnClick();
  Show(TimesPanel, true);
  ShowList();
}

void TimerScreen::CloseTimes() {
  SpawnClick();
  // The export dialog is closed with the panel, so it cannot be left open to block the timer.
  Show(ExportDialog, false);
  Show(TimesPanel, false);
}

void TimerScreen::Select(int index) {
  if (index < 0 || index >= static_cast<int>(solves_.size())) return;
  SpawnClick();
  selected_ = index;
  ShowList();
}

void TimerScreen::TogglePlusTwo() {
  TogglePenalty(Penalty::kPlusTwo);
}

void TimerScreen::ToggleDnf() {
  TogglePenalty(Penalty::kDnf);
}

void TimerScreen::TogglePenalty(Penalty penalty) {
  if (watch_.InSolve() || selected_ < 0 || selected_ >= static_cast<int>(solves_.size())) return;
  SpawnClick();
  Penalty& p = solves_[static_cast<size_t>(selected_)].penalty;
  // One field holds the penalty, so choosing DNF on a +2 replaces it, and choosing the same again
  // clears it. `ms` is untouched: 12.34 becomes 14.34 with +2 and 12.34 again without.
  p = p == penalty ? Penalty::kNone : penalty;
  Changed();
}

void TimerScreen::Changed() {
  // Every change rewrites the whole list to storage at once, so leaving the screen needs no saving
  // step.
  StoreTimes(solves_);
  ShowStats();
  ShowList();
  ShowPlot();
}

void TimerScreen::Delete() {
  if (watch_.InSolve() || selected_ < 0 || selected_ >= static_cast<int>(solves_.size())) return;
  SpawnClick();
  // The copy and its index must be taken before the erase. There is room for one deletion: a
  // second one replaces the first, which can then no longer be undone.
  deleted_ = {selected_, solves_[static_cast<size_t>(selected_)]};
  solves_.erase(solves_.begin() + selected_);
  // The old index would now mean the next newer solve, or lie past the end.
  selected_ = -1;
  Show(UndoBar, true);
  Changed();
}

void TimerScreen::UndoDelete() {
  if (!deleted_) return;
  SpawnClick();
  // Puts the solve back at its old place, which keeps the order by age that the averages rely on.
  // The limit keeps the insert position within the list.
  const int at = std::min(deleted_->first, static_cast<int>(solves_.size()));
  solves_.insert(solves_.begin() + at, deleted_->second);
  selected_ = at;
  deleted_.reset();
  Show(UndoBar, false);
  Changed();
}

// ------------------------------------------------------- how to solve it

void TimerScreen::HowToSolve() {
  if (watch_.InSolve() || scramble_.empty()) return;
  SpawnClick();
  OpenSolution(scramble_);
}

void TimerScreen::HowToSolveSelected() {
  if (watch_.InSolve() || selected_ < 0 || selected_ >= static_cast<int>(solves_.size())) return;
  SpawnClick();
  OpenSolution(solves_[static_cast<size_t>(selected_)].scramble);
}

void TimerScreen::OpenSolution(const std::string& scrambleText) {
  const notation::Reading reading = scramble::Read(scrambleText);
  if (!reading.ok()) return;
  const Grid cube = scramble::ScrambledCube(reading.moves);
  MovesTest solver;
  // The solver turns its own grid until it is solved, so it works on a copy and `cube` still holds
  // the scrambled state for originalCube below.
  solver.cube = cube;
  solver.GenerateSolution();  // stores the solution text
  // Both checks are needed before the scene changes: notSolvable reports a flipped top edge, and
  // the second asks whether the cube really ended up solved.
  if (solver.notSolvable || !solver.IsStep5Layer3Complete()) {
    engine::LogLine("The scramble's cube could not be solved: " + scrambleText);
    return;
  }
  if (data_) {
    data_->originalCube = cube;
    data_->solvedAt = engine::Time().time;
  }
  solution_place::Discard();  // a new solution starts at its first step
  if (AdManager::Instance) AdManager::Instance->LoadVideo();
  engine::LoadScene(scene_names::kSolution);
}

// ------------------------------------------------------------ the rest

void TimerScreen::ToggleInspection() {
  // The mode is fixed while a solve is under way; the stored choice is read back by Start on the
  // next visit.
  if (watch_.InSolve()) return;
  SpawnClick();
  watch_.SetInspection(!watch_.inspection());
  StoreInspection(watch_.inspection());
  SetTexts();
  shownRole_.clear();  // the hint changes
}

void TimerScreen::Export() {
  if (watch_.InSolve() || solves_.empty()) return;
  SpawnClick();
  SetText(ExportNote, "");
  Show(ExportDialog, true);
}

std::string TimerScreen::FileName(const char* extension) const {
  // Read once, so that the date and the offset belong to the same moment even around midnight or a
  // clock change.
  const int64_t now = wallClock();
  return "cube-tutor-times-" + FormatDate(now, utcOffset(now), false).substr(0, 10) + "." +
         extension;
}

void TimerScreen::SaveFile(const std::string& name, const std::string& type,
                           const std::string& contents) {
  SpawnClick();
  engine::Downloads* downloads = engine::Services().downloads;
  // A missing download service and a failed save end in the same note. The dialog stays open, so
  // the other format can still be chosen.
  const bool saved = downloads && downloads->Save(name, type, contents);
  SetText(ExportNote, saved ? Lang::Fill(Text(text_keys::kTimerExported), "name", name)
                            : Text(text_keys::kTimerExportFailed));
}

void TimerScreen::ExportAsText() {
  SaveFile(FileName("txt"), "text/plain;charset=utf-8", ExportText(solves_, utcOffset));
}

void TimerScreen::ExportAsCsv() {
  SaveFile(FileName("csv"), "text/csv;charset=utf-8", ExportCsv(solves_, utcOffset));
}

void TimerScreen::CloseExport() {
  SpawnClick();
  Show(ExportDialog, false);
}

void TimerScreen::MainMenu() {
  if (watch_.InSolve()) return;
  SpawnClick();
  engine::LoadScene(scene_names::kMainMenu);
}

bool TimerScreen::OnBack() {
  // Back undoes one layer at a time: first the solve under way, then the export dialog, then the
  // times panel, and only then does it leave for the menu. The dialog comes before the panel
  // because both can be open together. It returns true in each case.
  if (watch_.InSolve()) {
    watch_.Cancel();
    fingers_.clear();
    spaceDown_ = false;
  } else if (Shown(ExportDialog)) {
    CloseExport();
  } else if (Shown(TimesPanel)) {
    CloseTimes();
  } else {
    MainMenu();
  }
  return true;
}

}  // namespace timer
