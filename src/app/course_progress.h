// Progress through the course "Learn to solve": for each of its seven
// lessons the practice cases done, the run of cases done in a row without a
// hint, and whether the lesson is mastered (three such cases in a row; it
// stays mastered until the lesson is reset). Kept in the preference
// "LearnProgress", written after every change, so that it survives reloads
// and new visits; the main menu shows it ("3 of 7 lessons mastered") and the
// next lesson to take.
//
// Stored form (one line):
//   "1;<lesson 1>;...;<lesson 7>;<cases begun>"
// each lesson "<cases done>,<run without hints>,<mastered 0|1>", e.g.
//   "1;4,3,1;1,0,0;0,0,0;0,0,0;0,0,0;0,0,0;0,0,0;6"
// `cases begun` counts every case made, so that each new case is another.
// A stored value that is not this form is refused with one log line and
// removed; the course then starts afresh.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace course_progress {

inline constexpr int kLessons = 7;
// Lessons are numbered 1..kLessons.
constexpr bool IsLesson(int number) {
  return number >= 1 && number <= kLessons;
}
// Cases in a row without a hint that master a lesson.
inline constexpr int kRunToMaster = 3;
// Larger counts are no progress of ours.
inline constexpr int kMaxCount = 1000000;

struct LessonProgress {
  int casesDone = 0;
  int runWithoutHints = 0;
  bool mastered = false;
  bool operator==(const LessonProgress&) const = default;
};

struct Progress {
  std::array<LessonProgress, kLessons> lessons{};
  int casesBegun = 0;

  // Lesson `number` (1..7); lesson 1's for a number that names none.
  const LessonProgress& Of(int number) const;
  // Lessons mastered, 0..7.
  int Mastered() const;
  // The first lesson not mastered (1..7), or 0 when every one is.
  int NextLesson() const;
  // A case of lesson `number` done; `withHints` when any hint was shown.
  // Three in a row without hints master the lesson. Other numbers change
  // nothing.
  void RecordCase(int number, bool withHints);
  // Lesson `number` back to nothing done.
  void Reset(int number);
  bool operator==(const Progress&) const = default;
};

std::string Encode(const Progress& progress);
std::optional<Progress> Decode(std::string_view text);

// The stored progress; nothing stored gives no progress, and a stored value
// that is none is removed with the log line "The stored course progress is
// refused; the course starts afresh".
Progress Load();
// Writes `progress` through the Prefs service (nothing without one).
void Store(const Progress& progress);

}  // namespace course_progress
