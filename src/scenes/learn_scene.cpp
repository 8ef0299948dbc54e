/*
 * Builds the course, lesson and practice views side by side under one screen and wires them to two
 * controllers, CourseScreen and PracticeScreen. The callbacks forward to these controllers, which
 * get pointers to the panels, texts and buttons made here. There is one cube model in the scene:
 * the lesson player, the hint player and the turnable practice cube are all given the same one.
 * Each controller is therefore added before the widgets that call it, and the model before
 * everything that moves it.
 */
#include "scenes/learn_scene.h"

#include <string>

#include "app/data.h"
#include "app/text_keys.h"
#include "cube3d/cube_model.h"
#include "cube3d/turnable_cube.h"
#include "learn/course_screen.h"
#include "learn/practice_screen.h"
#include "scenes/app_prefabs.h"
#include "scenes/player_widgets.h"

namespace {

using engine::GameObject;
using engine::MakeButton;
using engine::MakePanel;
using engine::MakeText;

// Gets the Text component of an object just made, for the controller fields that hold components
// instead of objects. The pointer is used unchecked, so it must not be null.
engine::Text* TextOf(GameObject* o) {
  return o->GetComponent<engine::Text>();
}
// The same for the Button component, again without a null check.
engine::Button* ButtonOf(GameObject* o) {
  return o->GetComponent<engine::Button>();
}

// The camera of the cube: above the front, a little from the right, as the
// solution's player has it.
constexpr float kCameraDistance = 12.5f;
constexpr float kFieldOfView = 30.0f;
// In degrees, like the azimuth below, which turns the view towards the Right face.
constexpr float kCameraElevation = 26.0f;
constexpr float kCameraAzimuth = 24.0f;

}  // namespace

// Layout: each view is a column of the screen. The course lists the lessons
// under its progress; a lesson shows its cube above its text, the player's
// controls or the practice panel, and the page buttons near the thumb;
// practice shows the task and figures, the cube, the hint and the controls.
void BuildLearnScene(engine::World& world) {
  // Spawned just when missing: coming from a scene that already made the global object keeps that
  // one and its Data, while a learn screen opened on its own still gets one.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());

  // Unlike the capture scene, this one passes no minimum aspect and leaves that to MakeCamera.
  cube_model::MakeCamera(world, kCameraDistance, kFieldOfView, kCameraElevation, kCameraAzimuth);

  const engine::Prefab click = app_prefabs::ClickPrefab();
  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  // The sole cube of the scene. Copies of this struct go to the course, both players and the
  // turnable cube, and all of them point at the same sticker objects, so a change made through one
  // is seen by the others.
  const cube_model::CubeModel model = cube_model::BuildCubeModel(world, materials);
  // The outlines hang on the shared stickers, but here just the turnable cube is told about them.
  const cube_model::Outlines outlines = cube_model::AddOutlines(model);

  GameObject* screen = engine::MakeScreen(world, "LearnCanvas", "screen learn");
  // Added before any widget because the callbacks below capture this pointer. They copy the
  // pointer, not the component, so they depend on the screen object keeping it.
  auto* course = screen->AddComponent<CourseScreen>();
  course->Click = click;
  course->cube = model;

  // ---- The course ----
  GameObject* courseView = MakePanel(screen, "CourseView", "column learn-view course-view");
  course->courseView = courseView;
  GameObject* courseHeader = MakePanel(courseView, "CourseHeader", "row screen-header");
  MakeButton(courseHeader, "btn_MainMenu", "txt_MainMenu", "", "button secondary",
             [course] { course->MainMenu(); });
  MakeText(courseHeader, "txt_CourseTitle", "", "title");
  MakeText(courseView, "txt_CourseIntro", "", "text course-intro");
  GameObject* courseProgress = MakePanel(courseView, "CourseProgress", "column course-progress");
  MakeText(courseProgress, "txt_CourseProgress", "", "label");
  MakeText(courseProgress, "txt_CourseNext", "", "text");
  GameObject* lessons = MakePanel(courseView, "LessonList", "column lesson-list");
  // Lessons count from 1 in object names and in OpenLesson, while the status array counts from 0:
  // lesson 1 is "btn_Lesson1" and lessonStatus[0]. The callback copies n, so each button keeps its
  // own lesson number. The array needs at least kLessons entries.
  for (int n = 1; n <= text_keys::kLessons; ++n) {
    const std::string number = std::to_string(n);
    GameObject* button = MakeButton(lessons, "btn_Lesson" + number, "txt_Lesson" + number, "",
                                    "button lesson-button", [course, n] { course->OpenLesson(n); });
    // The status text is a child of the lesson's button, so it belongs to the button's area and
    // moves with it.
    course->lessonStatus[static_cast<size_t>(n - 1)] =
        TextOf(MakeText(button, "txt_Lesson" + number + "Status", "", "caption lesson-status"));
  }
  MakeButton(courseView, "btn_WholeSolve", "txt_WholeSolve", "", "button primary whole-solve",
             [course] { course->WholeSolve(); });

  // ---- A lesson ----
  GameObject* lessonView = MakePanel(screen, "LessonView", "column learn-view lesson-view");
  course->lessonView = lessonView;
  GameObject* lessonHeader = MakePanel(lessonView, "LessonHeader", "row screen-header");
  MakeButton(lessonHeader, "btn_AllLessons", "txt_AllLessons", "", "button secondary",
             [course] { course->AllLessons(); });
  MakeText(lessonHeader, "txt_LessonTitle", "", "title");
  MakeText(lessonHeader, "txt_LessonPage", "", "caption lesson-page");
  // Made between the header and the text, which is the cube's place in the lesson column. It works
  // on the shared model instead of getting a cube of its own.
  CubePlayer* lessonPlayer =
      player_widgets::MakePlayer(world, lessonView, "Lesson", materials, click, model);
  course->lessonPlayer = lessonPlayer;
  MakeText(lessonView, "txt_LessonText", "", "text instruction lesson-text");
  GameObject* playback = MakePanel(lessonView, "LessonPlayback", "column lesson-playback");
  player_widgets::PlayerControls(playback, "Lesson", lessonPlayer);
  // The course holds this panel and the practice panel separately because a lesson shows one or
  // the other in the same place.
  course->lessonPlayerControls = playback;
  GameObject* practicePanel =
      MakePanel(lessonView, "LessonPracticePanel", "column lesson-practice");
  MakeText(practicePanel, "txt_LessonProgress", "", "label");
  GameObject* practiceButtons = MakePanel(practicePanel, "LessonPracticeButtons", "row");
  MakeButton(practiceButtons, "btn_ResetLesson", "txt_ResetLesson", "", "button secondary",
             [course] { course->AskReset(); });
  MakeButton(practiceButtons, "btn_Practice", "txt_Practice", "", "button primary",
             [course] { course->StartPractice(); });
  course->lessonPracticePanel = practicePanel;
  GameObject* nav = MakePanel(lessonView, "LessonNav", "row page-nav");
  course->previousButton = ButtonOf(MakeButton(nav, "btn_Previous", "txt_Previous", "",
                                               "button nav", [course] { course->PreviousPage(); }));
  course->nextButton = ButtonOf(MakeButton(nav, "btn_Next", "txt_Next", "", "button nav primary",
                                           [course] { course->NextPage(); }));

  // ---- Practice and the whole solve ----
  GameObject* practiceView = MakePanel(screen, "PracticeView", "column learn-view practice-view");
  course->practiceView = practiceView;
  auto* practice = practiceView->AddComponent<PracticeScreen>();
  course->practice = practice;
  // The two controllers refer to each other, so the links can be set just now that both exist. The
  // course reaches practice through its field, and practice gets back to the course through this
  // one.
  practice->course = course;
  practice->Click = click;
  auto* turnable = practiceView->AddComponent<TurnableCube>();
  turnable->cube = model;
  turnable->materials = materials;
  turnable->outlines = outlines;
  // Starts disabled because the lesson player has the same model. Before enabling it, make sure
  // that no player is still moving those stickers.
  turnable->enabled = false;
  practice->turnable = turnable;
  GameObject* practiceHeader = MakePanel(practiceView, "PracticeHeader", "row screen-header");
  // The field wants the label, not the button, so the label object is looked up by name below the
  // button. The name passed to FindDescendant must equal the label name given to MakeButton; if
  // just one is renamed, TextOf has no object to read.
  practice->backLabel =
      TextOf(MakeButton(practiceHeader, "btn_BackToLesson", "txt_BackToLesson", "",
                        "button secondary", [course] { course->LeavePractice(); })
                 ->FindDescendant("txt_BackToLesson"));
  practice->title = TextOf(MakeText(practiceHeader, "txt_PracticeTitle", "", "title"));
  GameObject* status = MakePanel(practiceView, "PracticeStatus", "column practice-status");
  practice->task = TextOf(MakeText(status, "txt_PracticeTask", "", "text"));
  practice->figures = TextOf(MakeText(status, "txt_PracticeFigures", "", "label"));
  GameObject* broken = MakePanel(practiceView, "BrokenPanel", "row learn-notice practice-broken");
  practice->brokenText = TextOf(MakeText(broken, "txt_PracticeBroken", "", "text"));
  MakeButton(broken, "btn_TakeBack", "txt_TakeBack", "", "button secondary",
             [practice] { practice->TakeBack(); });
  // The panel holds the message and the Take back button together, so both appear and go as one.
  practice->brokenPanel = broken;
  CubePlayer* hintPlayer =
      player_widgets::MakePlayer(world, practiceView, "Hint", materials, click, model);
  // Disabled for the same reason as the turnable cube: it shares the model and should not act on
  // it before a hint is asked for.
  hintPlayer->enabled = false;
  practice->hintPlayer = hintPlayer;
  practice->hintText = TextOf(MakeText(practiceView, "txt_HintText", "", "text hint-text"));
  GameObject* hintPlayback = MakePanel(practiceView, "HintPlayback", "column hint-playback");
  player_widgets::PlayerControls(hintPlayback, "Hint", hintPlayer);
  // Placed in the same panel as the player's controls, so the way out of a hint is on screen
  // whenever those controls are.
  MakeButton(hintPlayback, "btn_HintDone", "txt_HintDone", "", "button secondary",
             [practice] { practice->HintDone(); });
  practice->hintPlayerControls = hintPlayback;
  GameObject* done = MakePanel(practiceView, "DonePanel", "column learn-notice practice-done");
  practice->doneText = TextOf(MakeText(done, "txt_PracticeDone", "", "text"));
  practice->donePanel = done;
  GameObject* controls =
      MakePanel(practiceView, "PracticeControls", "row page-nav practice-controls");
  // Handed over as a whole row, so practice can show or hide its three buttons with one object.
  practice->practiceControls = controls;
  practice->undoButton = ButtonOf(MakeButton(controls, "btn_Undo", "txt_Undo", "", "button nav",
                                             [practice] { practice->Undo(); }));
  practice->hintButton = ButtonOf(MakeButton(controls, "btn_Hint", "txt_Hint", "", "button nav",
                                             [practice] { practice->Hint(); }));
  // Undo and Hint are kept as Button components by the practice screen; this button needs just its
  // callback, so no field holds it.
  MakeButton(controls, "btn_NewCase", "txt_NewCase", "", "button nav primary",
             [practice] { practice->NewCase(); });

  // ---- Asked before a lesson's progress goes ----
  GameObject* box = MakePanel(screen, "ResetDialog", "overlay");
  // The dialog's overlay hangs from the screen and not from the lesson view, so it does not depend
  // on which view is showing. AskReset leads here, and progress is to go just on ConfirmReset.
  GameObject* dialog = MakePanel(box, "ResetLessonDialog", "dialog");
  MakeText(dialog, "txt_ConfirmResetLesson", "", "text");
  GameObject* answers = MakePanel(dialog, "ResetAnswers", "row");
  MakeButton(answers, "btn_CancelReset", "txt_CancelReset", "", "button secondary",
             [course] { course->CancelReset(); });
  MakeButton(answers, "btn_ConfirmReset", "txt_ConfirmReset", "", "button primary",
             [course] { course->ConfirmReset(); });
  // This builder sets no view, panel or dialog inactive, so the choice of what shows first lies
  // with the controllers that receive them. A new panel added here needs a field and the same care
  // there.
  course->resetDialog = box;
}
