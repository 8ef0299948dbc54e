/*
 * Counts practice cases per lesson and converts the counts to and from one line of preference
 * text. RecordCase and Reset change a Progress in memory only; the caller has to pass it to Store
 * for the change to last. Decode takes the text whole or not at all, and Load answers a refusal
 * with a fresh Progress.
 */
#include "app/course_progress.h"

#include <algorithm>
#include <vector>

#include "app/data.h"
#include "app/stored_fields.h"
#include "platform/services.h"

namespace course_progress {

namespace {

constexpr std::string_view kVersion = "1";

// "4,3,1" is accepted; "1,2,0" is refused because the run is longer than the cases done.
std::optional<LessonProgress> DecodeLesson(std::string_view text) {
  std::vector<std::string_view> parts;
  for (size_t from = 0;;) {
    const size_t at = text.find(',', from);
    parts.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (parts.size() != 3) return std::nullopt;
  const std::optional<int> done = stored_fields::Number(parts[0], 0, kMaxCount);
  const std::optional<int> run = stored_fields::Number(parts[1], 0, kMaxCount);
  const std::optional<int> mastered = stored_fields::Number(parts[2], 0, 1);
  // A run is made of cases done; a lesson is mastered by a full run only.
  if (!done || !run || !mastered || *run > *done) return std::nullopt;
  // The run is not compared here, since a hint after mastery sets it back to 0: "5,0,1" is a valid
  // lesson, "2,2,1" is not.
  if (*mastered == 1 && *done < kRunToMaster) return std::nullopt;
  return LessonProgress{*done, *run, *mastered == 1};
}

}  // namespace

const LessonProgress& Progress::Of(int number) const {
  return lessons[static_cast<size_t>(IsLesson(number) ? number - 1 : 0)];
}

int Progress::Mastered() const {
  int mastered = 0;
  for (const LessonProgress& lesson : lessons) mastered += lesson.mastered ? 1 : 0;
  return mastered;
}

// The lowest number wins even when later lessons are mastered: with 1 and 3 mastered the answer is
// 2.
int Progress::NextLesson() const {
  for (int number = 1; number <= kLessons; ++number)
    if (!Of(number).mastered) return number;
  return 0;
}

void Progress::RecordCase(int number, bool withHints) {
  if (!IsLesson(number)) return;
  LessonProgress& lesson = lessons[static_cast<size_t>(number - 1)];
  if (lesson.casesDone < kMaxCount) ++lesson.casesDone;
  // The limit matters once casesDone stops at kMaxCount: the run stops there too, because
  // DecodeLesson refuses a run above the cases done. From 4 cases and a run of 2, a case without
  // hints gives 5 and 3, and the lesson is mastered.
  lesson.runWithoutHints = withHints ? 0 : std::min(lesson.runWithoutHints + 1, lesson.casesDone);
  if (lesson.runWithoutHints >= kRunToMaster) lesson.mastered = true;
}

// Clears the mastered flag too, which RecordCase never does, and leaves casesBegun alone.
void Progress::Reset(int number) {
  if (IsLesson(number)) lessons[static_cast<size_t>(number - 1)] = LessonProgress{};
}

std::string Encode(const Progress& progress) {
  std::string text(kVersion);
  for (const LessonProgress& lesson : progress.lessons) {
    text += ';';
    text += std::to_string(lesson.casesDone) + ',' + std::to_string(lesson.runWithoutHints) + ',' +
            (lesson.mastered ? '1' : '0');
  }
  text += ';' + std::to_string(progress.casesBegun);
  return text;
}

std::optional<Progress> Decode(std::string_view text) {
  const std::vector<std::string_view> fields = stored_fields::Split(text);
  // Nine fields: the version, the seven lessons and, at index 8, the cases begun.
  if (fields.size() != kLessons + 2 || fields[0] != kVersion) return std::nullopt;
  Progress progress;
  for (size_t k = 0; k < kLessons; ++k) {
    const std::optional<LessonProgress> lesson = DecodeLesson(fields[k + 1]);
    if (!lesson) return std::nullopt;
    progress.lessons[k] = *lesson;
  }
  const std::optional<int> begun = stored_fields::Number(fields[kLessons + 1], 0, kMaxCount);
  if (!begun) return std::nullopt;
  progress.casesBegun = *begun;
  return progress;
}

Progress Load() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kLearnProgress)) return Progress{};
  if (std::optional<Progress> progress = Decode(prefs->GetString(pref_keys::kLearnProgress)))
    return *progress;
  engine::LogLine("The stored course progress is refused; the course starts afresh");
  prefs->DeleteKey(pref_keys::kLearnProgress);
  return Progress{};
}

void Store(const Progress& progress) {
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetString(pref_keys::kLearnProgress, Encode(progress));
}

}  // namespace course_progress
