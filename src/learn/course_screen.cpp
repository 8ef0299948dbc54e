/*
 * Runs the course scene as a small state machine: view_, lesson_ and page_ say where the user is,
 * and the button handlers change them and redraw. Show switches the objects of a view on or off;
 * ShowPage then fills in a lesson page and loads the player with a matching cube. Start has to run
 * first, since it finds the language and loads the progress that the rest reads. Changes to
 * progress_ are stored as soon as they are made, including the count of begun cases behind each
 * practice seed.
 */
#include "learn/course_screen.h"

#include <algorithm>
#include <cmath>

#include "app/data.h"
#include "app/lang.h"
#include "learn/course.h"
#include "learn/lesson_demos.h"
#include "learn/practice_screen.h"

namespace {

using text_keys::LessonKey;

}  // namespace

// ---- Engine ----

void CourseScreen::Start() {
  engine::GameObject* global = engine::Find(kGlobalName);
  Data* data = global ? global->GetComponent<Data>() : nullptr;
  // Points into the global object's Data and is not owned here, so that component has to outlive
  // this screen.
  lang_ = data ? &data->lang : nullptr;
  if (!lang_) engine::LogLine("The global object is missing; the course has no texts");
  progress_ = course_progress::Load();

  // The callback captures this screen, so the players must not call it once the screen is gone.
  const auto text = [this](std::string_view key) { return Text(key); };
  if (lessonPlayer) lessonPlayer->text = text;
  if (practice && practice->hintPlayer) practice->hintPlayer->text = text;

  using namespace text_keys;
  SetText("txt_CourseTitle", Text(kLearnToSolve));
  SetText("txt_CourseIntro", Text(kCourseIntro));
  SetText("txt_MainMenu", Text(kMainMenu));
  SetText("txt_WholeSolve", Text(kWholeSolve));
  SetText("txt_AllLessons", Text(kAllLessons));
  SetText("txt_Previous", Text(kPrevious));
  SetText("txt_Next", Text(kNext));
  SetText("txt_Practice", Text(kPractice));
  SetText("txt_ResetLesson", Text(kResetLesson));
  SetText("txt_ConfirmResetLesson", Text(kConfirmResetLesson));
  SetText("txt_ConfirmReset", Text(kReset));
  SetText("txt_CancelReset", Text(kCancel));
  SetText("txt_Undo", Text(kUndo));
  SetText("txt_Hint", Text(kHint));
  SetText("txt_NewCase", Text(kNewCase));
  SetText("txt_TakeBack", Text(kTakeBack));
  SetText("txt_HintDone", Text(kDone));
  // The players' controls: their captions (play and pause are the
  // player's own).
  for (const char* player : {"Lesson", "Hint"}) {
    const std::string b = std::string("btn_") + player;
    SetText(b + "MoveBack_Caption", Text(kPlayerMoveBack));
    SetText(b + "MoveForward_Caption", Text(kPlayerMoveForward));
    SetText(b + "Replay_Caption", Text(kPlayerReplay));
    SetText(b + "Speed_Caption", Text(kPlayerSpeed));
  }
  for (int n = 1; n <= kLessons; ++n) {
    std::string label = Text(kLessonButton);
    label = Lang::Fill(std::move(label), "n", std::to_string(n));
    SetText("txt_Lesson" + std::to_string(n), Lang::Fill(std::move(label), "name", Text(LessonKey(n))));
  }
  if (resetDialog) resetDialog->SetActive(false);
  // Comes last because Show draws the course view, which needs the language and the progress set
  // up above.
  Show(View::kCourse);
}

void CourseScreen::Update() {
  if (engine::Input().GetKeyDown(engine::Key::Escape)) OnBack();
}

bool CourseScreen::OnBack() {
  // An open reset dialog takes the back action for itself: it closes, and the view beneath stays
  // as it is.
  if (resetDialog && resetDialog->activeSelf()) {
    CancelReset();
    return true;
  }
  switch (view_) {
    case View::kPractice:
      LeavePractice();
      return true;
    case View::kLesson:
      AllLessons();
      return true;
    case View::kCourse:
      MainMenu();
      return true;
  }
  return true;
}

// ---- Views ----

void CourseScreen::Show(View view) {
  view_ = view;
  if (courseView) courseView->SetActive(view == View::kCourse);
  if (lessonView) lessonView->SetActive(view == View::kLesson);
  if (practiceView) practiceView->SetActive(view == View::kPractice);
  // The cube shows in a lesson and in practice; the course has none.
  if (cube.root) cube.root->SetActive(view != View::kCourse);
  if (lessonPlayer) lessonPlayer->enabled = view == View::kLesson;
  // This also runs from Start, before any practice has begun, so End must cope with having nothing
  // to end.
  if (view != View::kPractice && practice) practice->End();
  if (view == View::kCourse) ShowCourse();
}

void CourseScreen::ShowCourse() {
  using namespace text_keys;
  std::string mastered = Text(kCourseProgress);
  mastered = Lang::Fill(std::move(mastered), "n", std::to_string(progress_.Mastered()));
  SetText("txt_CourseProgress", Lang::Fill(std::move(mastered), "total", std::to_string(kLessons)));
  // NextLesson gives 0 when no lesson is left to suggest, and the closing text is shown instead of
  // a lesson name.
  const int next = progress_.NextLesson();
  SetText("txt_CourseNext", next == 0 ? Text(kCourseDone)
                                      : Lang::Fill(Text(kCourseNext), "lesson", Text(LessonKey(next))));
  for (int n = 1; n <= kLessons; ++n) {
    engine::Text* status = lessonStatus[static_cast<size_t>(n - 1)];
    if (!status) continue;
    const course_progress::LessonProgress& p = progress_.Of(n);
    if (p.mastered)
      status->SetText(Text(kLessonMastered));
    else if (p.casesDone > 0)
      status->SetText(Lang::Fill(Text(kLessonCasesDone), "n", std::to_string(p.casesDone)));
    else
      status->SetText(Text(kLessonNotStarted));
  }
}

// One goal page, the idea pages, one page per demo and one practice page. With 2 idea pages and 3
// demos that makes 7: page 0 the goal, 1 and 2 ideas, 3 to 5 cases, 6 practice. The result depends
// on lesson_, so set that before asking.
int CourseScreen::pageCount() const {
  return 1 + text_keys::kLessonIdeaPages + learn::DemoCount(lesson_) + 1;
}

CourseScreen::PageKind CourseScreen::KindOf(int page) const {
  if (page <= 0) return PageKind::kGoal;
  if (page <= text_keys::kLessonIdeaPages) return PageKind::kIdea;
  // The last page is excluded here, so a lesson without demos goes straight from its ideas to
  // practice.
  if (page < pageCount() - 1) return PageKind::kCase;
  return PageKind::kPractice;
}

void CourseScreen::ShowPage(int page) {
  using namespace text_keys;
  // Clamping here lets NextPage and PreviousPage pass a page one beyond either end; they simply
  // land on the first or last page again.
  page_ = std::clamp(page, 0, pageCount() - 1);
  std::string title = Lang::Fill(Text(kLessonButton), "n", std::to_string(lesson_));
  SetText("txt_LessonTitle", Lang::Fill(std::move(title), "name", Text(LessonKey(lesson_))));
  std::string counter = Lang::Fill(Text(kLessonPage), "n", std::to_string(page_ + 1));
  SetText("txt_LessonPage", Lang::Fill(std::move(counter), "total", std::to_string(pageCount())));

  const PageKind kind = KindOf(page_);
  // Parts shown first: texts are set on shown objects.
  if (lessonPlayerControls) lessonPlayerControls->SetActive(kind == PageKind::kCase);
  if (lessonPracticePanel) lessonPracticePanel->SetActive(kind == PageKind::kPractice);
  if (previousButton) previousButton->SetInteractable(page_ > 0);
  if (nextButton) nextButton->SetInteractable(page_ < pageCount() - 1);
  std::string text;
  switch (kind) {
    case PageKind::kGoal:
      text = Text(LessonKey(lesson_, "Goal"));
      break;
    case PageKind::kIdea:
      // Idea texts are numbered from 1, which page_ already matches because the goal takes page 0.
      text = Text(LessonKey(lesson_, "Idea", page_));
      break;
    case PageKind::kCase:
      // Subtracts the goal and idea pages to get a demo index from 0: with 2 idea pages, page 3 is
      // demo 0. The player below uses the same index, so text and moves belong together.
      text = Text(learn::DemoKey(lesson_, page_ - 1 - kLessonIdeaPages));
      break;
    case PageKind::kPractice: {
      const course_progress::LessonProgress& p = progress_.Of(lesson_);
      std::string figures = Lang::Fill(Text(kLessonProgress), "done", std::to_string(p.casesDone));
      figures = Lang::Fill(std::move(figures), "run", std::to_string(p.runWithoutHints));
      text = Text(kLessonPracticeIntro);
      SetText("txt_LessonProgress",
              p.mastered ? Text(kLessonMastered) + " \u00B7 " + figures : figures);
      break;
    }
  }
  SetText("txt_LessonText", text);

  // Each page loads its own track, which replaces whatever an earlier page or practice left on the
  // shared cube. Pages other than cases get the goal cube with no turns.
  if (!lessonPlayer) return;
  if (kind == PageKind::kCase) {
    const learn::Demo demo = learn::DemoOf(lesson_, page_ - 1 - kLessonIdeaPages);
    lessonPlayer->Load(learn::TaughtTrack(demo.start, demo.side, demo.turns),
                       {.turnPose = true, .autoplay = true});
  } else {
    lessonPlayer->Load(learn::TaughtTrack(learn::GoalOf(lesson_), FRONT, {}), {.turnPose = true});
  }
}

// ---- Controls ----

void CourseScreen::SpawnClick() {
  engine::Spawn(Click);
}

void CourseScreen::MainMenu() {
  SpawnClick();
  engine::LoadScene(scene_names::kMainMenu);
}

void CourseScreen::OpenLesson(int number) {
  if (!learn::IsLesson(number)) return;
  SpawnClick();
  // Set before ShowPage, which uses lesson_ for the page count, the texts and the demos.
  lesson_ = number;
  Show(View::kLesson);
  ShowPage(0);
}

void CourseScreen::AllLessons() {
  SpawnClick();
  Show(View::kCourse);
}

void CourseScreen::NextPage() {
  SpawnClick();
  ShowPage(page_ + 1);
}

void CourseScreen::PreviousPage() {
  SpawnClick();
  ShowPage(page_ - 1);
}

void CourseScreen::StartPractice() {
  SpawnClick();
  Show(View::kPractice);
  if (practice) practice->Begin(lesson_);
}

void CourseScreen::WholeSolve() {
  SpawnClick();
  Show(View::kPractice);
  // Lesson 0 asks for a whole solve. lesson_ keeps its value, so LeavePractice asks the session,
  // not lesson_, where to return.
  if (practice) practice->Begin(0);
}

void CourseScreen::LeavePractice() {
  SpawnClick();
  // Read before Show, because leaving the practice view ends the practice there.
  const bool whole = practice && practice->session().wholeSolve();
  if (whole) {
    Show(View::kCourse);
    return;
  }
  Show(View::kLesson);
  ShowPage(pageCount() - 1);
}

void CourseScreen::AskReset() {
  SpawnClick();
  if (resetDialog) resetDialog->SetActive(true);
}

void CourseScreen::ConfirmReset() {
  SpawnClick();
  progress_.Reset(lesson_);
  course_progress::Store(progress_);
  if (resetDialog) resetDialog->SetActive(false);
  // Redraws the same page so that its figures come from the progress just reset.
  ShowPage(page_);
}

void CourseScreen::CancelReset() {
  SpawnClick();
  if (resetDialog) resetDialog->SetActive(false);
}

// ---- For practice ----

void CourseScreen::RecordCase(int lesson, bool withHints) {
  progress_.RecordCase(lesson, withHints);
  course_progress::Store(progress_);
}

uint64_t CourseScreen::NextSeed() {
  // Takes the count before it is raised, so the first case uses 0. At kMaxCount the count stays
  // put, and from then on only the time changes the seed.
  const uint64_t begun = static_cast<uint64_t>(progress_.casesBegun);
  if (progress_.casesBegun < course_progress::kMaxCount) ++progress_.casesBegun;
  course_progress::Store(progress_);
  // The count makes every case another one; the moment it is asked for
  // makes the course differ from one user to the next.
  const uint64_t moment = static_cast<uint64_t>(std::llround(engine::Time().time * 1000.0f));
  // The product wraps modulo 2^64, and as the multiplier is odd, different counts give different
  // products. For the first case the product is 0 and the seed is just the time in milliseconds:
  // 12.5 seconds gives 12500.
  return begun * 0x9E3779B97F4A7C15ull ^ moment;
}

std::string CourseScreen::Text(std::string_view key) const {
  // Without a language every text is empty, but the screen still runs; Start has logged the
  // reason.
  return lang_ ? lang_->getString(std::string(key)) : std::string();
}

void CourseScreen::SetText(const std::string& name, std::string_view text) {
  engine::SetTextIn(engine::Find(name), std::string(text));
}
