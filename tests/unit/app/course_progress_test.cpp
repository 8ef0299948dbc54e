// Progress through the course: cases done, mastering by three cases in a row
// without hints, resetting a lesson, and the stored form that survives
// reloads and refuses what is not its own.
#include "app/course_progress.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/memory_services.h"

namespace {

using course_progress::Progress;

TEST(CourseProgress, ThreeCasesInARowWithoutHintsMasterALesson) {
  struct Case {
    const char* cases;  // one letter a case: h with hints, c clean
    int done, run;
    bool mastered;
  };
  for (const Case& c : {Case{"", 0, 0, false}, Case{"cc", 2, 2, false}, Case{"ccc", 3, 3, true},
                        Case{"cchc", 4, 1, false}, Case{"hhccc", 5, 3, true},
                        // Mastered stays mastered after a case with hints.
                        Case{"ccch", 4, 0, true}, Case{"chchcc", 6, 2, false}}) {
    SCOPED_TRACE(c.cases);
    Progress progress;
    for (const char* k = c.cases; *k; ++k) progress.RecordCase(3, *k == 'h');
    EXPECT_EQ(progress.Of(3), (course_progress::LessonProgress{c.done, c.run, c.mastered}));
    EXPECT_EQ(progress.Of(2), course_progress::LessonProgress{}) << "other lessons keep theirs";
    EXPECT_EQ(progress.Mastered(), c.mastered ? 1 : 0);
  }
}

TEST(CourseProgress, TheNextLessonIsTheFirstNotMasteredAndResetStartsOneAfresh) {
  Progress progress;
  EXPECT_EQ(progress.NextLesson(), 1);
  for (int lesson : {1, 2, 4})
    for (int k = 0; k < 3; ++k) progress.RecordCase(lesson, false);
  EXPECT_EQ(progress.Mastered(), 3);
  EXPECT_EQ(progress.NextLesson(), 3);
  progress.Reset(1);
  EXPECT_EQ(progress.Of(1), course_progress::LessonProgress{});
  EXPECT_EQ(progress.NextLesson(), 1);
  for (int lesson = 1; lesson <= course_progress::kLessons; ++lesson)
    for (int k = 0; k < 3; ++k) progress.RecordCase(lesson, false);
  EXPECT_EQ(progress.NextLesson(), 0);
  // Numbers that name no lesson change nothing.
  const Progress before = progress;
  progress.RecordCase(0, false);
  progress.RecordCase(8, true);
  progress.Reset(-1);
  EXPECT_EQ(progress, before);
}

TEST(CourseProgress, StoredFormReadsBackAndRefusesWhatIsNotProgress) {
  Progress progress;
  progress.lessons[0] = {4, 3, true};
  progress.lessons[6] = {12, 0, true};
  progress.lessons[2] = {1, 1, false};
  progress.casesBegun = 19;
  const std::string text = course_progress::Encode(progress);
  EXPECT_EQ(text, "1;4,3,1;0,0,0;1,1,0;0,0,0;0,0,0;0,0,0;12,0,1;19");
  EXPECT_EQ(course_progress::Decode(text), progress);
  EXPECT_EQ(course_progress::Decode(course_progress::Encode(Progress{})), Progress{});
  for (const char* bad :
       {"", "1", "2;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",
        "1;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",         // six lessons
        "1;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0;",  // a field more
        "1;0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",     // a lesson short of a count
        "1;2,3,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",   // a run longer than the cases
        "1;2,2,1;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",   // mastered with two cases
        "1;0,0,2;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",
        "1;-1,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",
        "1; 1,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0",
        "1;1,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;x",
        "1;9999999,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0"}) {
    EXPECT_EQ(course_progress::Decode(bad), std::nullopt) << bad;
  }
}

TEST(CourseProgress, LoadGivesWhatStoreWroteAndRemovesWhatIsNone) {
  engine::ScopedMemoryServices services;
  EXPECT_EQ(course_progress::Load(), Progress{}) << "nothing stored: nothing done";
  Progress progress;
  progress.RecordCase(5, false);
  course_progress::Store(progress);
  EXPECT_EQ(course_progress::Load(), progress);
  services.prefs.SetString("LearnProgress", "1;broken");
  EXPECT_EQ(course_progress::Load(), Progress{});
  EXPECT_FALSE(services.prefs.HasKey("LearnProgress"));
  ASSERT_FALSE(services.log.Lines().empty());
  EXPECT_EQ(services.log.Lines().back(),
            "The stored course progress is refused; the course starts afresh");
}

}  // namespace
