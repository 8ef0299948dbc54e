// ScopedLogSilence: nothing reaches the log while it lives, and the log that
// was installed comes back afterwards, also when an exception passes.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/memory_services.h"

namespace {

// The log is replaced by one that drops lines, and each scope's end must reinstall exactly what it
// found.
TEST(ScopedLogSilence, DropsLinesAndPutsTheLogBackEvenWhenAnExceptionPasses) {
  engine::ScopedMemoryServices services;
  engine::LogLine("before");
  {
    engine::ScopedLogSilence quiet;
    engine::LogLine("dropped");
    // Silence keeps the replaced log's data path, so code that asks for it still gets the same
    // answer.
    EXPECT_EQ(engine::Services().log->DataPath(), services.log.DataPath());
    {
      engine::ScopedLogSilence nested;
      engine::LogLine("dropped too");
    }
    // The end of the nested scope brings back the outer silence, not the real log; otherwise this
    // line would show up in Lines().
    engine::LogLine("still dropped");
  }
  engine::LogLine("after");
  try {
    engine::ScopedLogSilence quiet;
    throw std::runtime_error("a replay failed");
  } catch (const std::runtime_error&) {
  }
  engine::LogLine("after the exception");
  EXPECT_EQ(engine::Services().log, &services.log);
  EXPECT_EQ(services.log.Lines(),
            (std::vector<std::string>{"before", "after", "after the exception"}));
}

TEST(ScopedLogSilence, WorksWithoutALog) {
  engine::ScopedMemoryServices services;
  engine::Services().log = nullptr;
  {
    engine::ScopedLogSilence quiet;
    engine::LogLine("nowhere");
    // Even with no log to replace, a non-null one is in place here.
    EXPECT_EQ(engine::Services().log->DataPath(), "");
  }
  EXPECT_EQ(engine::Services().log, nullptr);
}

}  // namespace
