// Every key of the language pack that the app looks up. Screens take their
// keys from here; the pack test checks that each language defines them all.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "app/course_progress.h"
#include "cube/notation.h"

namespace text_keys {

// Colour words: every lookup marks these up, so every language defines them.
inline constexpr std::array<std::string_view, 6> kColourKeys{"Red",    "Blue",   "Green",
                                                             "Yellow", "Orange", "White"};

// Main menu.
inline constexpr std::string_view kDrawCube = "DrawCube";
// "Continue: step {step} of {steps}": back to the place reached in the
// stored solution.
inline constexpr std::string_view kContinueStep = "ContinueStep";
inline constexpr std::string_view kAlgorithm = "Algorithm";
inline constexpr std::string_view kKnowYourCube = "KnowYourCube";

// Capture screen.
inline constexpr std::string_view kCaptureInstructions = "CaptureInstructions";
inline constexpr std::string_view kInputAllColors = "InputAllColors";
inline constexpr std::string_view kInvalid = "Invalid";
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::string_view kNotSolvable = "NotSolvable";
inline constexpr int kCaptureTutPages = 6;
inline std::string CaptureTutKey(int page) {
  return "CaptureCubeTut" + std::to_string(page);
}
// Why a colour set cannot be a real cube, one key per kind of fault.
inline constexpr std::string_view kNotSolvableEdgeFlip = "NotSolvableEdgeFlip";
inline constexpr std::string_view kNotSolvableCornerTwist = "NotSolvableCornerTwist";
inline constexpr std::string_view kNotSolvableSwap = "NotSolvableSwap";
inline constexpr std::string_view kNotSolvableCentres = "NotSolvableCentres";
// Undo, and the questions before Clear and Start again.
inline constexpr std::string_view kUndo = "Undo";
inline constexpr std::string_view kStartAgain = "StartAgain";
inline constexpr std::string_view kConfirmClear = "ConfirmClear";
inline constexpr std::string_view kConfirmStartAgain = "ConfirmStartAgain";
// The capture draft changed or went in another tab: which cube to go on with.
inline constexpr std::string_view kDraftChangedElsewhere = "DraftChangedElsewhere";
inline constexpr std::string_view kDraftGoneElsewhere = "DraftGoneElsewhere";
inline constexpr std::string_view kKeepThisCube = "KeepThisCube";
inline constexpr std::string_view kTakeOtherCube = "TakeOtherCube";

// Faster ways in: scan, photos, a typed scramble, a link; guidance while
// entering. Texts with {…} have values put in: {n} a number, {move} and
// {char} what the user typed or the link held, {counts} a list such as
// "Red 10, Green 8", {colour} and {colour2} colour words, {name} a file
// name, {link} an address.
inline constexpr std::string_view kScan = "Scan";
inline constexpr std::string_view kPhotos = "Photos";
inline constexpr std::string_view kScramble = "Scramble";
// Asking for each face in turn: how to hold and turn the cube.
inline constexpr int kScanFaces = 6;
inline std::string ScanFaceKey(int face) {
  return "ScanFace" + std::to_string(face);
}
inline constexpr std::string_view kScanStarting = "ScanStarting";
inline constexpr std::string_view kScanNoFace = "ScanNoFace";
inline constexpr std::string_view kScanHoldStill = "ScanHoldStill";
inline constexpr std::string_view kScanPrevious = "ScanPrevious";
inline constexpr std::string_view kCameraRefused = "CameraRefused";
inline constexpr std::string_view kPickPhotos = "PickPhotos";
inline constexpr std::string_view kPhotosHint = "PhotosHint";
inline constexpr std::string_view kReadingPhotos = "ReadingPhotos";
inline constexpr std::string_view kPhotoNoFace = "PhotoNoFace";
// The face shown is refused: another face than the one asked for ({seen}
// and {asked} are colour words, {hold} the way to hold the face asked
// for), a face already read, glare or the dark on the face asked for, no
// cube face; for photos also "{name}", the picture's file name.
inline constexpr std::string_view kScanOtherFace = "ScanOtherFace";
inline constexpr std::string_view kScanAlreadyRead = "ScanAlreadyRead";
inline constexpr std::string_view kScanTooBright = "ScanTooBright";
inline constexpr std::string_view kScanTooDark = "ScanTooDark";
inline constexpr std::string_view kScanNoCubeFace = "ScanNoCubeFace";
inline constexpr std::string_view kPhotoOtherFace = "PhotoOtherFace";
inline constexpr std::string_view kPhotoAlreadyRead = "PhotoAlreadyRead";
inline constexpr std::string_view kPhotoTooBright = "PhotoTooBright";
inline constexpr std::string_view kPhotoTooDark = "PhotoTooDark";
inline constexpr std::string_view kPhotoBroken = "PhotoBroken";
// The camera stopped sending pictures, and the button that starts it again.
inline constexpr std::string_view kCameraNoPicture = "CameraNoPicture";
inline constexpr std::string_view kCameraTryAgain = "CameraTryAgain";
// How to hold each face for its photo (the list on the photos panel).
inline std::string ScanHoldKey(int face) {
  return "ScanHold" + std::to_string(face);
}
inline constexpr std::string_view kScanUnreadableCentre = "ScanUnreadableCentre";
inline constexpr std::string_view kScanSameCentres = "ScanSameCentres";
inline constexpr std::string_view kScanImpossible = "ScanImpossible";
inline constexpr std::string_view kScanCheck = "ScanCheck";
inline constexpr std::string_view kScanRead = "ScanRead";
inline constexpr std::string_view kScrambleTitle = "ScrambleTitle";
inline constexpr std::string_view kApply = "Apply";
inline constexpr std::string_view kScrambleEmpty = "ScrambleEmpty";
inline constexpr std::string_view kScrambleWide = "ScrambleWide";
inline constexpr std::string_view kScrambleLowerCase = "ScrambleLowerCase";
inline constexpr std::string_view kScrambleRotation = "ScrambleRotation";
inline constexpr std::string_view kScrambleSlice = "ScrambleSlice";
inline constexpr std::string_view kScrambleNotAMove = "ScrambleNotAMove";
// A typed text longer than the field takes: {n} and {max} in KB.
inline constexpr std::string_view kScrambleTooLong = "ScrambleTooLong";
inline constexpr std::string_view kLinkLetter = "LinkLetter";
inline constexpr std::string_view kLinkLength = "LinkLength";
inline constexpr std::string_view kLinkCentres = "LinkCentres";
inline constexpr std::string_view kLinkCounts = "LinkCounts";
// A character of a link that is a control character (a NUL, a line break).
inline constexpr std::string_view kLinkControl = "LinkControl";
// A link that arrives while colours are entered: asked first.
inline constexpr std::string_view kLinkReplace = "LinkReplace";
inline constexpr std::string_view kOpenLink = "OpenLink";
// The capture screen's instruction for a cube handed over from a solution's
// step ("My cube doesn't match"): step {step} of {steps}.
inline constexpr std::string_view kCorrectTheCube = "CorrectTheCube";
inline constexpr std::string_view kCountsOff = "CountsOff";
inline constexpr std::string_view kImpossiblePieces = "ImpossiblePieces";
// The hint once the face in front is entered: the swipe to the next face.
inline constexpr std::string_view kSwipeHintLeft = "SwipeHintLeft";
inline constexpr std::string_view kSwipeHintRight = "SwipeHintRight";
inline constexpr std::string_view kSwipeHintUp = "SwipeHintUp";
inline constexpr std::string_view kSwipeHintDown = "SwipeHintDown";
inline constexpr std::string_view kAllEntered = "AllEntered";
// Sharing the cube from the solution screen.
inline constexpr std::string_view kShare = "Share";
inline constexpr std::string_view kShareTitle = "ShareTitle";
inline constexpr std::string_view kShareCopied = "ShareCopied";
inline constexpr std::string_view kShareFailed = "ShareFailed";

inline std::vector<std::string> EntryKeys() {
  std::vector<std::string> keys;
  for (auto k : {kScan,
                 kPhotos,
                 kScramble,
                 kScanStarting,
                 kScanNoFace,
                 kScanHoldStill,
                 kScanPrevious,
                 kCameraRefused,
                 kPickPhotos,
                 kPhotosHint,
                 kReadingPhotos,
                 kPhotoNoFace,
                 kScanOtherFace,
                 kScanAlreadyRead,
                 kScanTooBright,
                 kScanTooDark,
                 kScanNoCubeFace,
                 kPhotoOtherFace,
                 kPhotoAlreadyRead,
                 kPhotoTooBright,
                 kPhotoTooDark,
                 kPhotoBroken,
                 kCameraNoPicture,
                 kCameraTryAgain,
                 kScanUnreadableCentre,
                 kScanSameCentres,
                 kScanImpossible,
                 kScanCheck,
                 kScanRead,
                 kScrambleTitle,
                 kApply,
                 kScrambleEmpty,
                 kScrambleWide,
                 kScrambleLowerCase,
                 kScrambleRotation,
                 kScrambleSlice,
                 kScrambleNotAMove,
                 kScrambleTooLong,
                 kLinkLetter,
                 kLinkLength,
                 kLinkCentres,
                 kLinkCounts,
                 kLinkControl,
                 kLinkReplace,
                 kOpenLink,
                 kCorrectTheCube,
                 kCountsOff,
                 kImpossiblePieces,
                 kSwipeHintLeft,
                 kSwipeHintRight,
                 kSwipeHintUp,
                 kSwipeHintDown,
                 kAllEntered,
                 kShare,
                 kShareTitle,
                 kShareCopied,
                 kShareFailed})
    keys.emplace_back(k);
  for (int i = 0; i < kScanFaces; ++i) keys.push_back(ScanFaceKey(i));
  for (int i = 0; i < kScanFaces; ++i) keys.push_back(ScanHoldKey(i));
  return keys;
}

// Solution screens.
inline constexpr std::string_view kMainMenu = "MainMenu";
inline constexpr std::string_view kAlreadySolved = "Already Solved";
inline constexpr std::string_view kLayer1Solved = "Layer1Solved";
inline constexpr std::string_view kLayer2Solved = "Layer2Solved";
inline constexpr int kSolutionTutPages = 5;
inline std::string SolutionTutKey(int page) {
  return "SolutionTut" + std::to_string(page);
}
inline constexpr int kSets = 16;
inline std::string StepKey(int set) {
  return "Step" + std::to_string(set);
}
inline constexpr std::string_view kOrientationTop = "OrientaitionTop";
// The viewing sides: the four side faces.
inline constexpr std::array<std::string_view, 4> kViewSides{
    notation::kFaceNames[FRONT], notation::kFaceNames[RIGHT], notation::kFaceNames[BACK],
    notation::kFaceNames[LEFT]};
inline std::string OrientationKey(std::string_view side) {
  return "Orientaition" + std::string(side);
}
// The numbered items of the solution screen's instruction overlay: "1" to "16".
inline constexpr int kOverlayItems = 16;
inline std::string OverlayKey(int item) {
  return std::to_string(item);
}
inline constexpr std::string_view kSolutionMissing = "SolutionMissing";
inline constexpr std::string_view kSolutionUnreadable = "SolutionUnreadable";
inline constexpr std::string_view kBackToCapture = "BackToCapture";
inline constexpr std::string_view kViewSteps = "ViewSteps";
inline constexpr std::string_view kViewList = "ViewList";
// The short solution's view: its toggle, what it says while the solver
// works and when there is no solution, and how to read the notation.
inline constexpr std::string_view kViewShort = "ViewShort";
inline constexpr std::string_view kShortWorking = "ShortWorking";
inline constexpr std::string_view kShortUnavailable = "ShortUnavailable";
inline constexpr std::string_view kShortStopped = "ShortStopped";
inline constexpr std::string_view kShortNotFound = "ShortNotFound";
inline constexpr std::string_view kShortTryAgain = "ShortTryAgain";
inline constexpr std::string_view kShortNotation = "ShortNotation";
// The 3D player of the step-by-step view. The move label holds {n}, {total}
// and {move}; the pose change {colour} (a colour word, marked up); the
// finish card's summary {moves} and {time}.
inline constexpr std::string_view kPlayerMoveLabel = "PlayerMoveLabel";
inline constexpr std::string_view kPlayerTurnWhole = "PlayerTurnWhole";
inline constexpr std::string_view kPlayerCheck = "PlayerCheck";
inline constexpr std::string_view kPlayerNoMatch = "PlayerNoMatch";
inline constexpr std::string_view kPlayerPlay = "PlayerPlay";
inline constexpr std::string_view kPlayerPause = "PlayerPause";
inline constexpr std::string_view kPlayerMoveBack = "PlayerMoveBack";
inline constexpr std::string_view kPlayerMoveForward = "PlayerMoveForward";
inline constexpr std::string_view kPlayerReplay = "PlayerReplay";
inline constexpr std::string_view kPlayerSpeed = "PlayerSpeed";
inline constexpr std::string_view kPlayerSolved = "PlayerSolved";
inline constexpr std::string_view kPlayerSolvedMoves = "PlayerSolvedMoves";
inline constexpr std::string_view kPlayerSolvedMovesTime = "PlayerSolvedMovesTime";
inline constexpr std::string_view kPlayerSolveAnother = "PlayerSolveAnother";

// The solution's list view: its layer headers ("ListLayer1" .. 3), set
// names ("ListSet0" .. 15), the sentences of how to hold the cube, by the
// colour in front ("ListHoldOrange": "Yellow face pointing to top, Orange
// face pointing to you"; "ListFacingOrange": the two lines of the row's
// orientation), the text of a solved set and the labels of its hint and
// buttons. The English texts are the view's own fixed ones.
inline constexpr int kListLayers = 3;
inline std::string ListLayerKey(int layer) {
  return "ListLayer" + std::to_string(layer);
}
inline std::string ListSetKey(int set) {
  return "ListSet" + std::to_string(set);
}
// The colours a list sentence names as the one in front.
inline constexpr std::array<std::string_view, 4> kListFrontColours{"Orange", "Blue", "Red",
                                                                   "Green"};
inline std::string ListHoldKey(std::string_view colour) {
  return "ListHold" + std::string(colour);
}
inline std::string ListFacingKey(std::string_view colour) {
  return "ListFacing" + std::string(colour);
}
inline constexpr std::string_view kListAlreadySolved = "ListAlreadySolved";
inline constexpr std::string_view kListStart = "ListStart";
inline constexpr std::string_view kListPreviousRow = "ListPreviousRow";
inline constexpr std::string_view kListNextRow = "ListNextRow";
inline constexpr std::string_view kListPreviousSet = "ListPreviousSet";
inline constexpr std::string_view kListNextSet = "ListNextSet";
inline std::vector<std::string> ListKeys() {
  std::vector<std::string> keys;
  for (int layer = 1; layer <= kListLayers; ++layer) keys.push_back(ListLayerKey(layer));
  for (int set = 0; set < kSets; ++set) keys.push_back(ListSetKey(set));
  for (auto colour : kListFrontColours) {
    keys.push_back(ListHoldKey(colour));
    keys.push_back(ListFacingKey(colour));
  }
  for (auto k : {kListAlreadySolved, kListStart, kListPreviousRow, kListNextRow, kListPreviousSet,
                 kListNextSet})
    keys.emplace_back(k);
  return keys;
}

// Texts the platform shows itself (App::SetPlatformTexts): advert labels
// and the house adverts of the browser build, the notice that storage fails,
// what a 3D view says when the browser cannot draw in 3D.
inline constexpr std::array<std::string_view, 9> kPlatformTexts{"AdLabel",
                                                                "AdClose",
                                                                "AdOpen",
                                                                "AdAlgorithmsTitle",
                                                                "AdAlgorithmsText",
                                                                "AdKnowYourCubeTitle",
                                                                "AdKnowYourCubeText",
                                                                "StorageUnavailable",
                                                                "No3D"};

// Shared labels.
inline constexpr std::string_view kComingSoon = "ComingSoon";
inline constexpr std::string_view kBackToMenu = "BackToMenu";
inline constexpr std::string_view kNext = "Next";
inline constexpr std::string_view kPrevious = "Previous";
inline constexpr std::string_view kSkip = "Skip";
inline constexpr std::string_view kOk = "OK";
inline constexpr std::string_view kDone = "Done";
inline constexpr std::string_view kClear = "Clear";
inline constexpr std::string_view kCancel = "Cancel";
inline constexpr std::string_view kExit = "Exit";
inline constexpr std::string_view kLanguage = "Language";

// Know-your-cube tour: pages 0 to 18.
inline constexpr int kTourPages = 19;
inline std::string TourKey(int page) {
  return "KnowYourCube" + std::to_string(page);
}

// Algorithm pages: "Algorithm" + 0..20 and 25..49, plus four extra forms.
// What the pack's texts teach, page by page (panel pictures should match):
//   0  notation: each letter names a face as held, Yellow up; captions 1-6
//      name the faces F R U L B D (panel 0: six cubes, one face marked each)
//   1  a letter alone is a clockwise quarter turn; captions 8-13 F .. D
//   2  an apostrophe is counter-clockwise; captions 15-20 F' .. D' (panel 1)
//   3  the same letter twice is a half turn; captions 26-31 F F .. D D
//   4  (31_1) stage 1, the white cross: the goal
//   5  (31_2) edge on top, white up: U to its place, then that side twice (F F)
//   6  (31_3) edge on top, white facing you: U L F' L'
//   7  (32)   edge in the middle layer, green front / white right: F;
//              other cases lift it first, e.g. R U R' F F
//   8  (33)   edge at the bottom but flipped: F F, then U L F' L'
//   9  (33_1) stage 2, the white corners: the goal
//   10 (34)   corner above its place, white facing you: U R U' R'
//   11 (35)   corner above its place, white facing right: U' F' U F
//   12 (36)   corner above its place, white on top: F' U F R U' U' R'
//   13 (37)   corner at the bottom but twisted: F' U F U' F' U F
//   14 (38)   stage 3, the middle layer: match the front colour, insert
//   15 (39)   insert to the right: U R U' R' U' F' U F
//   16 (40)   insert to the left: U' L' U L U F U' F'
//   17 (41)   edge in a wrong slot or flipped; captions 42 take it out with
//              R U' R' U' F' U F, 43 turn U to match, 44 insert
//   18 (45)   stage 4, yellow cross: line left-right F R U R' U' F' (dot: same first)
//   19 (46)   yellow L at back and left: F U R U' R' F'
//   20 (47)   yellow corners: R U R' U R U U R', repeated
//   21 (48)   corners into place, matching pair at the back:
//              R' F R' B B R F' R' B B R R U'
//   22 (49)   edges into place, solved edge at the back: F F U L R' F F L' R U F F
//              (U' both times for the other direction)
inline std::string AlgorithmKey(int n) {
  return "Algorithm" + std::to_string(n);
}
inline constexpr std::array<std::string_view, 4> kAlgorithmExtraKeys{
    "Algorithm31_1", "Algorithm31_2", "Algorithm31_3", "Algorithm33_1"};
inline std::vector<std::string> AlgorithmKeys() {
  std::vector<std::string> keys;
  for (int i = 0; i <= 20; ++i) keys.push_back(AlgorithmKey(i));
  for (int i = 25; i <= 49; ++i) keys.push_back(AlgorithmKey(i));
  for (auto k : kAlgorithmExtraKeys) keys.emplace_back(k);
  return keys;
}

// The timer: its menu button and title, what to do in each phase of a
// solve, the scramble, the times with their averages and plot, the export.
// {n}, {count} numbers, {date} a date, {name} a file name.
inline constexpr std::string_view kTimer = "Timer";
inline constexpr std::string_view kTimerHold = "TimerHold";
inline constexpr std::string_view kTimerKeepHolding = "TimerKeepHolding";
inline constexpr std::string_view kTimerLetGo = "TimerLetGo";
inline constexpr std::string_view kTimerTapToStop = "TimerTapToStop";
inline constexpr std::string_view kTimerTapToInspect = "TimerTapToInspect";
inline constexpr std::string_view kTimerInspecting = "TimerInspecting";
inline constexpr std::string_view kTimerInspectionOn = "TimerInspectionOn";
inline constexpr std::string_view kTimerInspectionOff = "TimerInspectionOff";
inline constexpr std::string_view kTimerMakingScramble = "TimerMakingScramble";
inline constexpr std::string_view kTimerRandomMoves = "TimerRandomMoves";
inline constexpr std::string_view kNextScramble = "NextScramble";
inline constexpr std::string_view kHowToSolve = "HowToSolve";
inline constexpr std::string_view kTimerTimes = "TimerTimes";
inline constexpr std::string_view kTimerBest = "TimerBest";
inline constexpr std::string_view kTimerSingle = "TimerSingle";
inline constexpr std::string_view kTimerAverageOf5 = "TimerAverageOf5";
inline constexpr std::string_view kTimerAverageOf12 = "TimerAverageOf12";
inline constexpr std::string_view kTimerCurrent = "TimerCurrent";
inline constexpr std::string_view kTimerSolves = "TimerSolves";
inline constexpr std::string_view kTimerPlot = "TimerPlot";
inline constexpr std::string_view kTimerNoTimes = "TimerNoTimes";
inline constexpr std::string_view kTimerListed = "TimerListed";
inline constexpr std::string_view kTimerSolveOf = "TimerSolveOf";
inline constexpr std::string_view kTimerDelete = "TimerDelete";
inline constexpr std::string_view kTimerDeleted = "TimerDeleted";
inline constexpr std::string_view kTimerExport = "TimerExport";
inline constexpr std::string_view kTimerExportTitle = "TimerExportTitle";
inline constexpr std::string_view kTimerExportText = "TimerExportText";
inline constexpr std::string_view kTimerExportCsv = "TimerExportCsv";
inline constexpr std::string_view kTimerExported = "TimerExported";
inline constexpr std::string_view kTimerExportFailed = "TimerExportFailed";
inline constexpr std::array<std::string_view, 32> kTimerKeys{kTimer,
                                                             kTimerHold,
                                                             kTimerKeepHolding,
                                                             kTimerLetGo,
                                                             kTimerTapToStop,
                                                             kTimerTapToInspect,
                                                             kTimerInspecting,
                                                             kTimerInspectionOn,
                                                             kTimerInspectionOff,
                                                             kTimerMakingScramble,
                                                             kTimerRandomMoves,
                                                             kNextScramble,
                                                             kHowToSolve,
                                                             kTimerTimes,
                                                             kTimerBest,
                                                             kTimerSingle,
                                                             kTimerAverageOf5,
                                                             kTimerAverageOf12,
                                                             kTimerCurrent,
                                                             kTimerSolves,
                                                             kTimerPlot,
                                                             kTimerNoTimes,
                                                             kTimerListed,
                                                             kTimerSolveOf,
                                                             kTimerDelete,
                                                             kTimerDeleted,
                                                             kTimerExport,
                                                             kTimerExportTitle,
                                                             kTimerExportText,
                                                             kTimerExportCsv,
                                                             kTimerExported,
                                                             kTimerExportFailed};

// The course "Learn to solve" (the menu's button, the course, its lessons,
// practice and the whole solve). Texts with {…} have values put in: {n},
// {total}, {done}, {run}, {moves}, {method}, {hints} numbers, {time} a time
// such as "1:05", {lesson}, {name} and {stage} a lesson's name, {colour} …
// {colour3} colour words, {piece} a piece (kHintEdge or kHintCorner filled
// in), {moves} in kHintHold a sequence such as "R U R' U'".
inline constexpr std::string_view kLearnToSolve = "LearnToSolve";
inline constexpr std::string_view kCourseIntro = "CourseIntro";
inline constexpr std::string_view kCourseProgress = "CourseProgress";
inline constexpr std::string_view kCourseNext = "CourseNext";
inline constexpr std::string_view kCourseDone = "CourseDone";
inline constexpr std::string_view kLessonButton = "LessonButton";
inline constexpr std::string_view kLessonNotStarted = "LessonNotStarted";
inline constexpr std::string_view kLessonCasesDone = "LessonCasesDone";
inline constexpr std::string_view kLessonMastered = "LessonMastered";
inline constexpr std::string_view kWholeSolve = "WholeSolve";
inline constexpr std::string_view kAllLessons = "AllLessons";
inline constexpr std::string_view kBackToLesson = "BackToLesson";
inline constexpr std::string_view kLessonPage = "LessonPage";
inline constexpr std::string_view kLessonPracticeIntro = "LessonPracticeIntro";
inline constexpr std::string_view kLessonProgress = "LessonProgress";
inline constexpr std::string_view kPractice = "Practice";
inline constexpr std::string_view kResetLesson = "ResetLesson";
inline constexpr std::string_view kConfirmResetLesson = "ConfirmResetLesson";
inline constexpr std::string_view kReset = "Reset";
inline constexpr std::string_view kPracticeHowTo = "PracticeHowTo";
inline constexpr std::string_view kPracticeMoves = "PracticeMoves";
inline constexpr std::string_view kPracticeDone = "PracticeDone";
inline constexpr std::string_view kPracticeHintsUsed = "PracticeHintsUsed";
inline constexpr std::string_view kLessonMasteredNow = "LessonMasteredNow";
inline constexpr std::string_view kPracticeBroken = "PracticeBroken";
inline constexpr std::string_view kTakeBack = "TakeBack";
inline constexpr std::string_view kHint = "Hint";
inline constexpr std::string_view kNewCase = "NewCase";
inline constexpr std::string_view kHintPiece = "HintPiece";
inline constexpr std::string_view kHintEdge = "HintEdge";
inline constexpr std::string_view kHintCorner = "HintCorner";
inline constexpr std::string_view kHintTopEdges = "HintTopEdges";
inline constexpr std::string_view kHintTopCorners = "HintTopCorners";
inline constexpr std::string_view kHintTopCornerPlaces = "HintTopCornerPlaces";
inline constexpr std::string_view kHintTopEdgePlaces = "HintTopEdgePlaces";
inline constexpr std::string_view kHintRebuild = "HintRebuild";
inline constexpr std::string_view kHintHold = "HintHold";
inline constexpr std::string_view kHintPlay = "HintPlay";
inline constexpr std::string_view kWholeStage = "WholeStage";
inline constexpr std::string_view kWholeProgress = "WholeProgress";
inline constexpr std::string_view kWholeDone = "WholeDone";
inline constexpr std::string_view kNewCube = "NewCube";
// Every lesson's texts: "Lesson<n>" its name, "Lesson<n>Goal", the idea
// "Lesson<n>Idea1" and "Idea2", one caption a case it demonstrates
// "Lesson<n>Case1" …, and the practice task "Lesson<n>Task".
using course_progress::kLessons;
inline constexpr int kLessonIdeaPages = 2;
// Demonstrated cases, by lesson number - 1.
inline constexpr std::array<int, kLessons> kLessonCases = {4, 4, 3, 3, 2, 2, 2};
inline std::string LessonKey(int lesson, std::string_view part = "", int page = 0) {
  std::string key = "Lesson" + std::to_string(lesson);
  key += part;
  if (page > 0) key += std::to_string(page);
  return key;
}
inline std::vector<std::string> LearnKeys() {
  std::vector<std::string> keys;
  for (auto k : {kLearnToSolve,
                 kCourseIntro,
                 kCourseProgress,
                 kCourseNext,
                 kCourseDone,
                 kLessonButton,
                 kLessonNotStarted,
                 kLessonCasesDone,
                 kLessonMastered,
                 kWholeSolve,
                 kAllLessons,
                 kBackToLesson,
                 kLessonPage,
                 kLessonPracticeIntro,
                 kLessonProgress,
                 kPractice,
                 kResetLesson,
                 kConfirmResetLesson,
                 kReset,
                 kPracticeHowTo,
                 kPracticeMoves,
                 kPracticeDone,
                 kPracticeHintsUsed,
                 kLessonMasteredNow,
                 kPracticeBroken,
                 kTakeBack,
                 kHint,
                 kNewCase,
                 kHintPiece,
                 kHintEdge,
                 kHintCorner,
                 kHintTopEdges,
                 kHintTopCorners,
                 kHintTopCornerPlaces,
                 kHintTopEdgePlaces,
                 kHintRebuild,
                 kHintHold,
                 kHintPlay,
                 kWholeStage,
                 kWholeProgress,
                 kWholeDone,
                 kNewCube})
    keys.emplace_back(k);
  for (int lesson = 1; lesson <= kLessons; ++lesson) {
    for (std::string_view part : {"", "Goal", "Task"}) keys.push_back(LessonKey(lesson, part));
    for (int page = 1; page <= kLessonIdeaPages; ++page)
      keys.push_back(LessonKey(lesson, "Idea", page));
    for (int k = 1; k <= kLessonCases[static_cast<size_t>(lesson - 1)]; ++k)
      keys.push_back(LessonKey(lesson, "Case", k));
  }
  return keys;
}

// The whole list, each key once.
inline std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (auto k : kColourKeys) keys.emplace_back(k);
  for (auto k : {kDrawCube,
                 kContinueStep,
                 kAlgorithm,
                 kKnowYourCube,
                 kCaptureInstructions,
                 kInputAllColors,
                 kInvalid,
                 kLoading,
                 kNotSolvable,
                 kNotSolvableEdgeFlip,
                 kNotSolvableCornerTwist,
                 kNotSolvableSwap,
                 kNotSolvableCentres,
                 kUndo,
                 kStartAgain,
                 kConfirmClear,
                 kConfirmStartAgain,
                 kDraftChangedElsewhere,
                 kDraftGoneElsewhere,
                 kKeepThisCube,
                 kTakeOtherCube,
                 kMainMenu,
                 kAlreadySolved,
                 kLayer1Solved,
                 kLayer2Solved,
                 kOrientationTop,
                 kSolutionMissing,
                 kSolutionUnreadable,
                 kBackToCapture,
                 kViewSteps,
                 kViewList,
                 kViewShort,
                 kShortWorking,
                 kShortUnavailable,
                 kShortStopped,
                 kShortNotFound,
                 kShortTryAgain,
                 kShortNotation,
                 kPlayerMoveLabel,
                 kPlayerTurnWhole,
                 kPlayerCheck,
                 kPlayerNoMatch,
                 kPlayerPlay,
                 kPlayerPause,
                 kPlayerMoveBack,
                 kPlayerMoveForward,
                 kPlayerReplay,
                 kPlayerSpeed,
                 kPlayerSolved,
                 kPlayerSolvedMoves,
                 kPlayerSolvedMovesTime,
                 kPlayerSolveAnother,
                 kComingSoon,
                 kBackToMenu,
                 kNext,
                 kPrevious,
                 kSkip,
                 kOk,
                 kDone,
                 kClear,
                 kCancel,
                 kExit,
                 kLanguage})
    keys.emplace_back(k);
  for (auto k : kPlatformTexts) keys.emplace_back(k);
  for (auto k : kTimerKeys) keys.emplace_back(k);
  for (int i = 0; i < kCaptureTutPages; ++i) keys.push_back(CaptureTutKey(i));
  for (int i = 0; i < kSolutionTutPages; ++i) keys.push_back(SolutionTutKey(i));
  for (int i = 0; i < kSets; ++i) keys.push_back(StepKey(i));
  for (auto side : kViewSides) keys.push_back(OrientationKey(side));
  for (int i = 1; i <= kOverlayItems; ++i) keys.push_back(OverlayKey(i));
  for (int i = 0; i < kTourPages; ++i) keys.push_back(TourKey(i));
  for (const std::string& k : AlgorithmKeys()) keys.push_back(k);
  for (const std::string& k : EntryKeys()) keys.push_back(k);
  for (const std::string& k : LearnKeys()) keys.push_back(k);
  for (const std::string& k : ListKeys()) keys.push_back(k);
  return keys;
}

}  // namespace text_keys
