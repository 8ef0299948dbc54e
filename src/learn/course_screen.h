// CourseScreen: the screen of the scene "LearnToSolve", the course that
// teaches the method stage by stage (learn/course.h). Three views, one shown
// at a time, and back goes one up:
//
//   course    the seven lessons with their progress, the course's progress
//             and the next lesson, and "Solve a whole cube";  back: the menu
//   lesson    the pages of one lesson: its goal on the 3D cube, the idea
//             (kLessonIdeaPages pages), one page for each case it shows
//             (the case's sequence played on the cube, with the player's
//             controls), and the page that starts practice (progress, reset);
//             back: the course
//   practice  PracticeScreen (practice_screen.h) on the same cube;  back:
//             the lesson's last page (a whole solve: the course)
//
// One 27-piece cube serves all views: the lesson's player shows goals and
// cases, the turnable cube and the hint player take it over in practice.
// Progress (app/course_progress.h) is read when the screen starts and stored
// after every change, so a reload finds it as it was.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "app/course_progress.h"
#include "app/text_keys.h"
#include "cube3d/cube_model.h"
#include "cube3d/cube_player.h"
#include "platform/engine.h"

class Lang;
class PracticeScreen;

class CourseScreen : public engine::Component, public engine::BackHandler {
 public:
  enum class View { kCourse, kLesson, kPractice };

  // ---- Set in the scene ----
  engine::GameObject* courseView = nullptr;
  engine::GameObject* lessonView = nullptr;
  engine::GameObject* practiceView = nullptr;
  engine::GameObject* resetDialog = nullptr;
  // The lesson buttons' status lines ("Mastered", "Cases done: 2"), by
  // lesson number - 1.
  std::array<engine::Text*, text_keys::kLessons> lessonStatus{};
  // The lesson page's parts: the player's controls (case pages) and the
  // practice panel (the last page).
  engine::GameObject* lessonPlayerControls = nullptr;
  engine::GameObject* lessonPracticePanel = nullptr;
  engine::Button* previousButton = nullptr;
  engine::Button* nextButton = nullptr;
  cube_model::CubeModel cube;
  CubePlayer* lessonPlayer = nullptr;
  PracticeScreen* practice = nullptr;
  engine::Prefab Click;

  // ---- Run by the engine ----
  void Start() override;
  // The back gesture: one view up; the course leaves for the menu.
  bool OnBack() override;
  void Update() override;

  // ---- Bound to the controls ----
  void MainMenu();
  void OpenLesson(int number);  // btn_Lesson1 … btn_Lesson7
  void AllLessons();            // the lesson's back button
  void NextPage();
  void PreviousPage();
  void StartPractice();  // btn_Practice
  void WholeSolve();     // btn_WholeSolve
  void AskReset();       // btn_ResetLesson: asks first
  void ConfirmReset();
  void CancelReset();
  // Practice's back: the lesson's practice page, or the course after a
  // whole solve.
  void LeavePractice();

  // ---- For practice ----
  const course_progress::Progress& progress() const { return progress_; }
  // Records a case done and stores the progress.
  void RecordCase(int lesson, bool withHints);
  // The seed of a new case (counts the case as begun and stores it).
  uint64_t NextSeed();
  // The text of `key` in the user's language, "" without one.
  std::string Text(std::string_view key) const;

  // ---- Read back ----
  View view() const { return view_; }
  int lesson() const { return lesson_; }
  int page() const { return page_; }
  int pageCount() const;

 private:
  enum class PageKind { kGoal, kIdea, kCase, kPractice };
  PageKind KindOf(int page) const;
  void Show(View view);
  void ShowCourse();
  void ShowPage(int page);
  void SpawnClick();
  void SetText(const std::string& name, std::string_view text);

  Lang* lang_ = nullptr;
  course_progress::Progress progress_;
  View view_ = View::kCourse;
  int lesson_ = 1;
  int page_ = 0;
};
