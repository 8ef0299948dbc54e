// The include rules of the source tree: a table that says which folders the
// files of each folder may include (allowed_includes.txt), and the check of
// every quoted #include against it. Pure logic on texts, so that the test
// can give it a small tree of its own as well as the real one.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace include_rules {

struct Rules {
  // What the files of a folder may include: folders, single headers, or "*".
  std::map<std::string, std::vector<std::string>> allowed;
  // Known edges, file and include, that are allowed until they are gone.
  std::vector<std::pair<std::string, std::string>> pending;
};

struct ParsedRules {
  Rules rules;
  std::vector<std::string> problems;  // one line for each line not understood
};

// Reads the table: `<folder>: <allowed>...` and `pending <file> <include>`
// lines; `#` starts a comment.
ParsedRules ParseRules(std::string_view text);

struct SourceFile {
  std::string path;  // from the top of the repository: "src/cube/grid.h"
  std::string text;
};

// Whether the file is C++ source by its name.
bool IsSource(std::string_view path);

// One line for each include the table does not allow ("<file>:<line>: ..."),
// for each file of a folder without a row, and for each pending edge that is
// gone, in the order of `files`. `exists` tells whether a path from the top
// of the repository is a file.
std::vector<std::string> Check(const Rules& rules, const std::vector<SourceFile>& files,
                               const std::function<bool(const std::string&)>& exists);

}  // namespace include_rules
