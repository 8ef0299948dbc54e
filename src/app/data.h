// Data: the component of the persistent object "Global". It holds what lives
// for the whole run: the captured grids, the shared language table and the
// once-per-run flags of the solution screen.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "app/capture_draft.h"
#include "app/lang.h"
#include "cube/grid.h"
#include "platform/engine.h"

// Scene names.
namespace scene_names {
inline constexpr const char* kMainMenu = "MainMenu";
inline constexpr const char* kCapture = "GetCubeV2";
inline constexpr const char* kKnowYourCube = "KnowYourCube";
inline constexpr const char* kAlgorithms = "Algorithms";
inline constexpr const char* kSolution = "solutionListWithDynamicImages";
inline constexpr const char* kTimer = "Timer";
// The course "Learn to solve".
inline constexpr const char* kLearn = "LearnToSolve";
}  // namespace scene_names

// Stored preference keys.
namespace pref_keys {
inline constexpr const char* kSolution = "Solution";
inline constexpr const char* kCurrentLanguage = "CurrentLanguage";
inline constexpr const char* kSolutionTutored = "SolutionTutored";
inline constexpr const char* kCaptureCubeTutored = "CaptureCubeTutored";
// The cube being entered on the capture screen (app/capture_draft.h).
inline constexpr const char* kCaptureDraft = "CaptureDraft";
// The place reached in the stored solution (app/solution_place.h).
inline constexpr const char* kSolutionPlace = "SolutionPlace";
// Progress through the course "Learn to solve" (app/course_progress.h).
inline constexpr const char* kLearnProgress = "LearnProgress";
// The timer's solves, whether it inspects, and stored times it could not
// read (timer/times_store.h).
inline constexpr const char* kTimerTimes = "TimerTimes";
inline constexpr const char* kTimerInspection = "TimerInspection";
inline constexpr const char* kTimerTimesRefused = "TimerTimesRefused";
// The scramble the timer made ahead and has not shown yet: the first one
// shown when the timer opens again.
inline constexpr const char* kTimerNextScramble = "TimerNextScramble";
}  // namespace pref_keys

// The language pack resource and the language used when none is stored.
inline constexpr const char* kLanguagePack = "LanguagePackAll";
inline constexpr const char* kDefaultLanguage = "English";

// The app's languages: the pack's name of each (the value stored under
// "CurrentLanguage") and how the language calls itself.
struct LanguageChoice {
  const char* language;
  const char* ownName;
};
inline constexpr std::array<LanguageChoice, 5> kLanguages{{
    {"English", "English"},
    {"Spanish", "Español"},
    {"Russian", "Русский"},
    {"Japanese", "日本語"},
    {"Hindi", "हिन्दी"},
}};
// Whether `language` is exactly one of kLanguages.
bool IsAppLanguage(std::string_view language);
// The name of the global object.
inline constexpr const char* kGlobalName = "Global";

class Data : public engine::Component {
 public:
  // The captured grid, kept unchanged; the solution screen starts from it.
  Grid originalCube{};
  // When (engine time, seconds) the capture screen last solved the entered
  // cube in this run; negative when it has not.
  float solvedAt = -1.0f;
  // A cube handed to the capture screen to correct ("My cube doesn't match"
  // on the solution screen): the cube as it should be before a step, held
  // as the step holds it, and which step that is (its number in the walk of
  // `steps`). The capture screen takes it as it starts and enters it as one
  // change that Undo takes back.
  struct CubeToCorrect {
    capture_draft::Draft draft;
    int step = 1;
    int steps = 1;
  };
  std::optional<CubeToCorrect> cubeToCorrect;
  // Set when the capture screen solves a corrected cube: its solution opens
  // at the first step that has moves, past the sets already solved.
  bool openAtFirstMoves = false;
  // Set once the solution screen has shown its layer messages in this run.
  bool Layer1SolvedVisited = false;
  bool Layer2SolvedVisited = false;
  // The language table every screen reads its texts from. It is always a
  // table: empty (every lookup logs and returns "") until a language loads.
  Lang lang;

  // The registered instance; null while there is none.
  static Data* instanceRef;

  // Single-instance rule: the first Data registers itself and keeps its
  // object across scene loads; an object carrying a second one is destroyed
  // at once, before any other of its operations runs.
  void Awake() override;
  void Start() override { SetUpLanguage(); }
  void OnDestroy() override;

  // Stores "English" under "CurrentLanguage" when the key is missing, then
  // loads the stored language into `lang`. A stored value that is not one of
  // the app's languages is replaced by "English" in storage and logged ("The
  // stored language <value> is not one of the app's; English is used"). A
  // pack that cannot be used (missing, malformed, empty, without the
  // language) leaves `lang` as it was and is logged ("The language pack
  // cannot be used: <why>"); languageProblem says why.
  void SetUpLanguage();
  // Why the last language set-up failed; empty when it worked.
  std::string languageProblem;
  // Whether there are texts to show (the screens are blank without).
  bool HasTexts() const { return !lang.Strings().empty(); }
  // Hands the platform its own texts (text_keys::kPlatformTexts) in the
  // language of `lang`; nothing while there are none.
  void SharePlatformTexts() const;

  // The name of set `i` (key "Step" followed by i).
  std::string GetStepName(int i) const;
  // Which side to hold towards oneself: "OrientaitionTop" followed by
  // "Orientaition" + o (o one of "Front", "Right", "Back", "Left").
  std::string GetOrientationInstructions(const std::string& o) const;

 private:
  // Logs a line of the language set-up unless it was the last one logged.
  void LogOnce(const std::string& line);
  std::string lastLanguageLine_;
};

// The table of the stored language ("English" when none is stored), for a
// screen that finds no global object; empty when the pack cannot be read.
// Stores nothing.
Lang LoadStoredLanguage();
