// Every quoted #include under src/ and tools/ against the table of allowed
// includes (allowed_includes.txt beside this file): a new edge between
// folders fails, named by file, line and the folder it reaches.
#include "include_rules.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using include_rules::Rules;

// Binary mode leaves line ends as they are on disk. A file that cannot be opened reads as an empty
// string, with no error raised here.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

const fs::path kSource = CUBE_SOURCE_DIR;

Rules TheRules() {
  const include_rules::ParsedRules parsed =
      include_rules::ParseRules(ReadFile(kSource / "tests/unit/layers/allowed_includes.txt"));
  // EXPECT rather than ASSERT, because a failing ASSERT returns without a value and does not
  // compile in a function that returns one. The rows that did parse still go to the caller.
  EXPECT_EQ(parsed.problems, std::vector<std::string>{});
  return parsed.rules;
}

// Runs the check on the real tree: the C++ sources under both roots are gathered with their paths
// and texts, and each line Check returns becomes a failure of its own, so one run lists them all.
TEST(IncludeRules, EveryIncludeOfTheSourceTreeIsAllowed) {
  const Rules rules = TheRules();
  std::vector<include_rules::SourceFile> files;
  for (const char* root : {"src", "tools"}) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource / root)) {
      if (!entry.is_regular_file() || !include_rules::IsSource(entry.path().string())) continue;
      // Check tells files apart by the prefixes `src/` and `tools/`, so paths must be relative to
      // the top and use forward slashes on every platform.
      files.push_back(
          {fs::relative(entry.path(), kSource).generic_string(), ReadFile(entry.path())});
    }
  }
  // With few or no files read, Check would have little to object to, and the test could pass
  // without having looked at the tree.
  ASSERT_GT(files.size(), 100u) << "the source tree is not where the test looks: " << kSource;
  const auto exists = [](const std::string& path) { return fs::exists(kSource / path); };
  for (const std::string& fault : include_rules::Check(rules, files, exists))
    ADD_FAILURE() << fault;
}

// A small table and tree on which every kind of fault shows.
const char* const kTable = R"(# a comment
cube: platform/services.h
app: platform cube
solution: platform cube app
capture: platform cube app
platform: platform
platform/headless: platform
main: *
tools: cube platform/headless
pending src/app/old.cpp solver/solver.h
pending src/app/gone.cpp solver/solver.h
)";

TEST(IncludeRules, NamesFileLineAndTheFolderReachedForEachForbiddenInclude) {
  const include_rules::ParsedRules parsed = include_rules::ParseRules(kTable);
  ASSERT_EQ(parsed.problems, std::vector<std::string>{});
  const std::vector<include_rules::SourceFile> files = {
      {"src/cube/grid.h",
       "#pragma once\n#include \"cube/turns.h\"\n#include \"platform/services.h\"\n"},
      {"src/cube/turns.h", "#include \"platform/engine.h\"\n"},
      {"src/app/data.cpp",
       "#include \"app/data.h\"\n#include <vector>\n#include \"cube/grid.h\"\n"
       "  #  include \"solver/solver.h\"  // the old way\n"},
      {"src/app/old.cpp", "#include \"solver/solver.h\"\n"},
      {"src/solution/steps.cpp",
       "#include \"solution/steps.h\"\n#include \"capture/capture_screen.h\"\n"
       "#include \"platform/headless/driver.h\"\n#include \"platform/ui.h\"\n"},
      {"src/capture/screen.cpp", "#include \"../solution/steps.h\"\n#include \"screen.h\"\n"},
      {"src/platform/headless/driver.cpp", "#include \"platform/world.h\"\n"},
      {"src/platform/world.cpp", "#include \"platform/headless/driver.h\"\n"},
      {"src/main/web_main.cpp",
       "#include \"capture/screen.h\"\n#include \"platform/headless/d.h\"\n"},
      {"src/timer/times.cpp", "#include \"cube/grid.h\"\n"},
      {"tools/cubesolve/cli.cpp",
       "#include \"cli.h\"\n#include \"cube/grid.h\"\n#include \"app/data.h\"\n"
       "#include \"nowhere.h\"\n"},
  };
  // Just these two headers are found beside their includer, so `cli.h` and `screen.h` pass without
  // the table, while `nowhere.h` does not.
  const auto exists = [](const std::string& path) {
    return path == "tools/cubesolve/cli.h" || path == "src/capture/screen.h";
  };
  // Whole vectors are compared, so order counts: faults follow `files` and their lines, and the
  // pending edge comes last. `cube` is granted the single header `platform/services.h`, which is
  // why `platform/engine.h` is refused.
  const std::vector<std::string> expected = {
      "src/cube/turns.h:1: \"platform/engine.h\" reaches platform, which cube may not include",
      "src/app/data.cpp:4: \"solver/solver.h\" reaches solver, which app may not include",
      "src/solution/steps.cpp:2: \"capture/capture_screen.h\" reaches capture, which solution may "
      "not include",
      "src/solution/steps.cpp:3: \"platform/headless/driver.h\" reaches platform/headless, which "
      "solution may not include",
      "src/capture/screen.cpp:1: \"../solution/steps.h\" climbs out of its folder; include "
      "headers by their path under src/",
      "src/platform/world.cpp:1: \"platform/headless/driver.h\" reaches platform/headless, which "
      "platform may not include",
      "src/timer/times.cpp: timer has no row in the table of allowed includes",
      "tools/cubesolve/cli.cpp:3: \"app/data.h\" reaches app, which tools may not include",
      "tools/cubesolve/cli.cpp:4: \"nowhere.h\" is no header beside the file nor under a folder "
      "of src/",
      "pending src/app/gone.cpp solver/solver.h: the edge is gone; remove its line from the table",
  };
  EXPECT_EQ(include_rules::Check(parsed.rules, files, exists), expected);
}

TEST(IncludeRules, RefusesATableItCannotRead) {
  struct Case {
    const char* name;
    const char* table;
  };
  // Each table trips a different check in ParseRules. In the second, the first `cube` row is
  // accepted and the repeat is the problem.
  const std::vector<Case> cases = {
      {"no colon", "cube platform\n"},
      {"a folder twice", "cube: platform\ncube: solver\n"},
      {"a pending edge without its include", "pending src/app/a.cpp\n"},
      {"an empty folder name", ": cube\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Asks just for some problem, which leaves the wording of the messages free to change.
    EXPECT_FALSE(include_rules::ParseRules(c.table).problems.empty());
  }
}

}  // namespace
