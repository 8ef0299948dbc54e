/*
 * Keeps a practice session in step with whichever view holds the cube, and redraws the screen from
 * the session. The user's turns arrive through the turnable cube's changed callback and Mirror,
 * while the hint player's are picked up by polling in Update. Both routes end in AfterChange,
 * which reads only the session, so the session must be brought up to date first. The flag
 * hintPlaying_ says which view has the cube, and GiveCubeBack is the one way back from the player
 * to the user while a case goes on.
 */
#include "learn/practice_screen.h"

#include <cmath>
#include <cstdio>

#include "app/lang.h"
#include "app/text_keys.h"
#include "learn/course.h"
#include "learn/course_screen.h"
#include "learn/lesson_demos.h"

namespace {

using text_keys::LessonKey;

// "m:ss", or "h:mm:ss" from an hour on.
std::string Clock(double seconds) {
  // Part seconds are dropped and negative times show as zero: 3725.9 becomes 3725, which prints as
  // "1:02:05".
  const long total = std::max(0L, static_cast<long>(std::floor(seconds)));
  char out[32];
  if (total >= 3600)
    std::snprintf(out, sizeof out, "%ld:%02ld:%02ld", total / 3600, total / 60 % 60, total % 60);
  else
    std::snprintf(out, sizeof out, "%ld:%02ld", total / 60, total % 60);
  return out;
}

}  // namespace

// ---- Driven by the course screen ----

void PracticeScreen::Begin(int lesson) {
  // Without a course to give the seed or a cube to turn, nothing is touched and the earlier state
  // stays.
  if (!course || !turnable) return;
  const uint64_t seed = course->NextSeed();
  session_.Begin(learn::IsLesson(lesson) ? learn::MakeCase(lesson, seed)
                                         : learn::MakeWholeCube(seed));
  active_ = true;
  // Drops what the last case left behind, since its hint may still have been playing when this one
  // starts.
  hint_ = {};
  hintPlaying_ = false;
  if (hintPlayer) hintPlayer->enabled = false;
  turnable->enabled = true;
  // Both gates read the flags at the moment they are asked, so they close when a hint starts
  // playing or the case is done without being set again.
  turnable->mayTurn = [this](notation::Move) {
    return active_ && !hintPlaying_ && !session_.caseDone();
  };
  turnable->mayUndo = [this] { return active_ && !hintPlaying_ && !session_.caseDone(); };
  // Mirror has to come first: AfterChange draws from the session, which lags behind the cube until
  // Mirror has run.
  turnable->changed = [this] {
    Mirror();
    AfterChange();
  };
  turnable->Load(session_.cube(), {});

  using namespace text_keys;
  if (title) title->SetText(session_.wholeSolve() ? Text(kWholeSolve) : Text(LessonKey(lesson)));
  if (backLabel)
    backLabel->SetText(session_.wholeSolve() ? Text(kAllLessons) : Text(kBackToLesson));
  if (hintText) hintText->SetText(Text(kPracticeHowTo));
  if (hintPlayerControls) hintPlayerControls->SetActive(false);
  if (donePanel) donePanel->SetActive(false);
  shownSeconds_ = -1;
  shownMoves_ = -1;
  AfterChange();
}

void PracticeScreen::End() {
  if (!active_) return;
  // Done while active_ is still true. GiveCubeBack enables the turnable cube and runs AfterChange,
  // which may draw outlines, so the clearing and disabling below must follow it.
  if (hintPlaying_) GiveCubeBack();
  active_ = false;
  if (turnable) {
    turnable->Outline({}, {});
    turnable->enabled = false;
  }
}

// ---- Engine ----

void PracticeScreen::Update() {
  if (!active_) return;
  if (hintPlaying_ && hintPlayer) {
    // Each move the player has played (or taken back) is a turn of the
    // session, so its figures and checks follow the player.
    const int target = playerBase_ + hintPlayer->played();
    bool moved = false;
    // Stops at the move that completes the case, even if the track has more, so nothing is added
    // to a finished case.
    while (session_.moves() < target && !session_.caseDone()) {
      const player::TrackMove& m =
          hintPlayer->track().moves[static_cast<size_t>(session_.moves() - playerBase_)];
      session_.Turn(m, Now());
      moved = true;
    }
    while (session_.moves() > target && session_.Undo()) moved = true;
    if (moved) AfterChange();
    // Waits until the player is no longer busy, so the cube does not change hands in the middle of
    // an animation.
    if (hintPlayer->finished() && !hintPlayer->busy()) GiveCubeBack();
  }
  // The clock of a whole solve advances with no turn made, so it is refreshed here. Passing false
  // lets ShowFigures skip frames on which nothing shown has changed.
  if (session_.wholeSolve()) ShowFigures(false);
}

// ---- Controls ----

void PracticeScreen::SpawnClick() {
  engine::Spawn(Click);
}

void PracticeScreen::Undo() {
  SpawnClick();
  if (turnable) turnable->Undo();
}

void PracticeScreen::TakeBack() {
  SpawnClick();
  if (!turnable) return;
  // Each undo is handed to the session (changed), which says when the
  // earlier stages are whole again.
  while (!session_.earlierStagesWhole() && turnable->Undo()) {
  }
}

void PracticeScreen::NewCase() {
  SpawnClick();
  // Read before Begin replaces the session it comes from.
  const int lesson = session_.lesson();
  if (hintPlaying_) GiveCubeBack();
  Begin(lesson);
}

void PracticeScreen::Hint() {
  SpawnClick();
  if (!active_ || session_.caseDone() || hintPlaying_ || !turnable) return;
  hint_ = session_.NextHint();
  using namespace text_keys;
  // Read after NextHint, so that the level belongs to the hint just fetched.
  const int level = session_.hintLevel();
  std::string text;
  // The level's own text is appended to this with +=, hence the closing space.
  if (hint_.earlierBroken)
    text = Fill(Text(kHintRebuild), "stage", StageName(learn::StageReached(session_.cube()))) + " ";
  if (level == 1) {
    std::string piece;
    switch (hint_.kind) {
      case learn::PieceKind::kEdge:
      case learn::PieceKind::kCorner: {
        piece = Text(hint_.kind == learn::PieceKind::kEdge ? kHintEdge : kHintCorner);
        const char* fields[] = {"colour", "colour2", "colour3"};
        // Fills one field per colour, three at most: a piece with two colours fills "colour" and
        // "colour2" only.
        for (size_t k = 0; k < hint_.colours.size() && k < 3; ++k)
          piece = Fill(std::move(piece), fields[k],
                       Text(kColourKeys[static_cast<size_t>(hint_.colours[k])]));
        text += Fill(Text(kHintPiece), "piece", piece);
        break;
      }
      case learn::PieceKind::kTopEdges:
        text += Text(kHintTopEdges);
        break;
      case learn::PieceKind::kTopCorners:
        text += Text(kHintTopCorners);
        break;
      case learn::PieceKind::kTopCornerPlaces:
        text += Text(kHintTopCornerPlaces);
        break;
      case learn::PieceKind::kTopEdgePlaces:
        text += Text(kHintTopEdgePlaces);
        break;
      case learn::PieceKind::kNone:
        break;
    }
    ShowOutlines();
  } else if (level == 2) {
    std::string hold = Text(kHintHold);
    // The hold is named by a centre colour: the side indexes the solved face colours, and that
    // colour indexes the text keys.
    hold = Fill(
        std::move(hold), "colour",
        Text(
            kColourKeys[static_cast<size_t>(kSolvedFaceColours[static_cast<size_t>(hint_.side)])]));
    text += Fill(std::move(hold), "moves", hint_.sequence);
    ShowOutlines();
  } else if (hint_.kind != learn::PieceKind::kNone) {
    text += Text(kHintPlay);
    turnable->Outline({}, {});
    if (hintPlayer) {
      // The player takes the cube over from where the user is, held as the
      // moves are taught.
      hintPlaying_ = true;
      // Must be taken before the player makes a move, because Update counts the played moves from
      // here.
      playerBase_ = session_.moves();
      turnable->enabled = false;
      hintPlayer->enabled = true;
      hintPlayer->Load(learn::TaughtTrack(session_.cube(), hint_.side, hint_.turns),
                       {.turnPose = true, .autoplay = true});
      if (hintPlayerControls) hintPlayerControls->SetActive(true);
    }
  }
  if (hintText) hintText->SetText(text);
  AfterChange();
}

void PracticeScreen::HintDone() {
  SpawnClick();
  if (hintPlaying_) GiveCubeBack();
}

void PracticeScreen::GiveCubeBack() {
  // Cleared first, because the AfterChange at the end chooses the controls and notices by this
  // flag.
  hintPlaying_ = false;
  if (hintPlayerControls) hintPlayerControls->SetActive(false);
  if (!turnable) return;
  player::HeldPose pose;
  if (hintPlayer) {
    hintPlayer->Pause();
    hintPlayer->enabled = false;
    pose = hintPlayer->track().pose;
  }
  turnable->enabled = active_;
  // The cube comes from the session, not from the player, so a hint stopped halfway keeps just the
  // moves already recorded. The turns go with it because Mirror compares counts: after 7 session
  // moves, an empty list would make the next turn count as 1 and Mirror would undo six.
  turnable->Load(session_.cube(), pose, session_.turnsMade());
  AfterChange();
}

bool PracticeScreen::turning() const {
  if (hintPlaying_) return hintPlayer && hintPlayer->turning();
  return turnable && turnable->turning();
}

// ---- State to view ----

void PracticeScreen::Mirror() {
  if (!turnable) return;
  // The cube took one turn, or took one back.
  const std::vector<notation::Move>& made = turnable->turns();
  const int count = static_cast<int>(made.size());
  // The difference in counts tells what happened. With 6 session moves and 5 on the cube, one is
  // undone; with 5 and 6, the cube's last turn is added. It must therefore run after each single
  // turn.
  while (session_.moves() > count && session_.Undo()) {
  }
  if (count == session_.moves() + 1) session_.Turn(made.back(), Now());
}

void PracticeScreen::AfterChange() {
  using namespace text_keys;
  const bool done = session_.caseDone();
  // While the hint player has the cube its own sequence may break an
  // earlier stage on the way; the notice is for the user's turns.
  const bool broken = !done && !hintPlaying_ && !session_.earlierStagesWhole();
  if (brokenPanel) brokenPanel->SetActive(broken);
  // The player's controls and "Done" stand in for the practice controls.
  if (practiceControls) practiceControls->SetActive(!hintPlaying_);
  // The notice, or the hint's moves, take the task's place (the title
  // names the lesson), so that the cube keeps its room on a small phone.
  if (task) task->gameObject()->SetActive(!broken && !hintPlaying_);
  // The hint player's lines (its move, how to hold the cube) are about the
  // moves it plays: gone with them.
  if (hintPlayer)
    for (engine::Text* line : {hintPlayer->status, hintPlayer->moveLabel})
      if (line) line->gameObject()->SetActive(hintPlaying_);
  if (broken && brokenText)
    brokenText->SetText(
        Fill(Text(kPracticeBroken), "stage", StageName(learn::StageReached(session_.cube()))));
  if (task) {
    if (session_.wholeSolve()) {
      const int stage = session_.stage();
      // Stage 0 means that no stage is left to do, so the last one is named instead of a "stage
      // 0".
      std::string line =
          Fill(Text(kWholeStage), "n", std::to_string(stage == 0 ? kLessons : stage));
      line = Fill(std::move(line), "total", std::to_string(kLessons));
      task->SetText(Fill(std::move(line), "stage", StageName(stage == 0 ? kLessons : stage)));
    } else {
      task->SetText(Text(LessonKey(session_.lesson(), "Task")));
    }
  }
  // How to turn the cube shows until the first turn, or a hint, takes its place.
  if (hintText && session_.hintLevel() == 0 && session_.moves() > 0) hintText->SetText("");
  if (undoButton) undoButton->SetInteractable(!done && !hintPlaying_ && session_.moves() > 0);
  if (hintButton) hintButton->SetInteractable(!done && !hintPlaying_);
  // Outlines follow the piece while the user turns.
  if (!hintPlaying_ && session_.hintLevel() >= 1 && session_.hintLevel() <= 2 && !done) {
    // Worked out afresh from the present cube, without going through NextHint, since this is a
    // redraw and not a request for another hint.
    const learn::Hint now =
        learn::HintFor(session_.stage() == 0 ? 1 : session_.stage(), session_.cube());
    // Only the outlines are updated; the sequence and side stay those already told to the user. If
    // the cube now calls for another set the outlines go, but hint_ is kept, so turning back to
    // the same set brings them up again.
    if (now.set == hint_.set) {
      hint_.piece = now.piece;
      hint_.target = now.target;
      ShowOutlines();
    } else if (turnable) {
      turnable->Outline({}, {});
    }
  }
  ShowFigures(true);
  if (done) ShowDone();
}

void PracticeScreen::ShowOutlines() {
  if (turnable) turnable->Outline(hint_.piece, hint_.target);
}

void PracticeScreen::ShowFigures(bool force) {
  if (!figures) return;
  using namespace text_keys;
  const int moves = session_.moves();
  if (!session_.wholeSolve()) {
    if (moves != shownMoves_ || force)
      figures->SetText(Fill(Text(kPracticeMoves), "n", std::to_string(moves)));
    shownMoves_ = moves;
    return;
  }
  const int seconds = static_cast<int>(std::floor(session_.seconds(Now())));
  // Update calls this every frame, so the text is rebuilt only when a shown figure changes: 61.2
  // and 61.9 seconds both count as 61.
  if (!force && seconds == shownSeconds_ && moves == shownMoves_) return;
  shownSeconds_ = seconds;
  shownMoves_ = moves;
  std::string line = Fill(Text(kWholeProgress), "time", Clock(session_.seconds(Now())));
  figures->SetText(Fill(std::move(line), "moves", std::to_string(moves)));
}

void PracticeScreen::ShowDone() {
  using namespace text_keys;
  if (turnable) turnable->Outline({}, {});
  if (hintText && !hintPlaying_) hintText->SetText("");
  // The visible panel doubles as the flag for this. AfterChange can run again on a finished case,
  // for instance when the hint player gives the cube back, and Begin hides the panel for the next
  // case.
  if (donePanel && donePanel->activeSelf()) return;  // recorded once
  std::string text;
  if (session_.wholeSolve()) {
    text = Fill(Text(kWholeDone), "time", Clock(session_.seconds(Now())));
    text = Fill(std::move(text), "moves", std::to_string(session_.moves()));
    text = Fill(std::move(text), "hints", std::to_string(session_.hintsUsed()));
  } else {
    // Mastery is read on both sides of RecordCase, so the message appears only for the case that
    // tips it from false to true, not for later cases of a mastered lesson.
    const bool before = course && course->progress().Of(session_.lesson()).mastered;
    if (course) course->RecordCase(session_.lesson(), session_.hintsUsed() > 0);
    const bool now = course && course->progress().Of(session_.lesson()).mastered;
    text = Fill(Text(kPracticeDone), "moves", std::to_string(session_.moves()));
    text = Fill(std::move(text), "method", std::to_string(session_.methodMoves()));
    if (session_.hintsUsed() > 0)
      text += " " + Fill(Text(kPracticeHintsUsed), "n", std::to_string(session_.hintsUsed()));
    if (now && !before) text += "\n" + Text(kLessonMasteredNow);
  }
  if (doneText) doneText->SetText(text);
  if (donePanel) donePanel->SetActive(true);
}

std::string PracticeScreen::StageName(int lesson) const {
  // A number that names no lesson, such as 0, falls back to lesson 1.
  return Text(LessonKey(learn::IsLesson(lesson) ? lesson : 1));
}

std::string PracticeScreen::Text(std::string_view key) const {
  return course ? course->Text(key) : std::string();
}

std::string PracticeScreen::Fill(std::string text, std::string_view field,
                                 std::string_view value) const {
  return Lang::Fill(std::move(text), field, value);
}

double PracticeScreen::Now() const {
  return engine::Time().time;
}
