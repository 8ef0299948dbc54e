/*
 * Turns the text of the include table into rules and holds source files against them; the caller
 * supplies the file texts and an `exists` function. ParseRules goes line by line and collects
 * problems instead of stopping. Check finds the row that governs a file, then tests each quoted
 * include in a fixed order: climbing path, header beside the file, row, pending edge. Pending
 * edges met on the way are remembered, so that those never met can be reported at the end.
 */
#include "include_rules.h"

#include <algorithm>
#include <regex>
#include <set>
#include <sstream>

namespace include_rules {

namespace {

// The result is a view into the caller's text and must not outlive it. `\r` counts as blank, so a
// table with CRLF line ends parses too.
std::string_view Trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const size_t last = s.find_last_not_of(" \t\r");
  return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view s) {
  std::vector<std::string> words;
  std::istringstream in{std::string(s)};
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.substr(0, prefix.size()) == prefix;
}

// Whether `path` is `folder` or lies below it.
bool Within(std::string_view path, std::string_view folder) {
  // The slash test keeps `platform` from claiming `platforms/x`; the size test before it keeps the
  // index in range.
  return path == folder ||
         (StartsWith(path, folder) && path.size() > folder.size() && path[folder.size()] == '/');
}

std::string DirectoryOf(std::string_view path) {
  const size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash));
}

// The folder of the table that holds `dir` (a path under src/), the longest
// that does; empty when none does.
std::string RowFolder(const Rules& rules, std::string_view dir) {
  std::string best;
  for (const auto& [folder, allowed] : rules.allowed) {
    // The `tools` row is for the top-level folder, not for one under src/, so it must not match
    // here. For `platform/headless/x` the row `platform/headless` wins over `platform`.
    if (folder != "tools" && Within(dir, folder) && folder.size() > best.size()) best = folder;
  }
  return best;
}

std::string FirstComponent(std::string_view path) {
  return std::string(path.substr(0, path.find('/')));
}

}  // namespace

ParsedRules ParseRules(std::string_view text) {
  ParsedRules parsed;
  int number = 0;
  size_t at = 0;
  // With `<=`, empty text and the end after a last newline give one more empty pass, skipped
  // below; `at` then lies past the end and the loop stops.
  while (at <= text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++number;
    line = Trimmed(line.substr(0, line.find('#')));
    if (line.empty()) continue;
    const std::string where = "line " + std::to_string(number) + ": ";
    if (StartsWith(line, "pending ")) {
      const std::vector<std::string> words = Words(line);
      if (words.size() != 3) {
        parsed.problems.push_back(where + "a pending edge is `pending <file> <include>`");
        continue;
      }
      parsed.rules.pending.emplace_back(words[1], words[2]);
      continue;
    }
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) {
      parsed.problems.push_back(where + "a row is `<folder>: <what it may include>...`");
      continue;
    }
    const std::string folder(Trimmed(line.substr(0, colon)));
    if (folder.empty() || Words(folder).size() != 1) {
      parsed.problems.push_back(where + "a row names one folder before its colon");
      continue;
    }
    if (parsed.rules.allowed.count(folder)) {
      parsed.problems.push_back(where + folder + " has a row already");
      continue;
    }
    // A row with nothing after its colon is valid: the folder is known, but its list grants
    // nothing beyond what it may include anyway.
    parsed.rules.allowed[folder] = Words(line.substr(colon + 1));
  }
  return parsed;
}

bool IsSource(std::string_view path) {
  for (std::string_view ending : {".h", ".hpp", ".cpp", ".cc", ".inc"}) {
    if (path.size() > ending.size() && path.substr(path.size() - ending.size()) == ending)
      return true;
  }
  return false;
}

std::vector<std::string> Check(const Rules& rules, const std::vector<SourceFile>& files,
                               const std::function<bool(const std::string&)>& exists) {
  // The backslash before the closing quote keeps `)"` from ending the raw string early; the regex
  // still reads it as a plain quote.
  static const std::regex kInclude(R"(^\s*#\s*include\s*"([^"]*)\")");
  std::vector<std::string> out;
  std::set<std::pair<std::string, std::string>> pendingSeen;
  const std::set<std::pair<std::string, std::string>> pending(rules.pending.begin(),
                                                              rules.pending.end());
  for (const SourceFile& file : files) {
    const std::string dir = DirectoryOf(file.path);
    std::string folder;
    if (StartsWith(file.path, "tools/")) {
      folder = "tools";
    } else if (StartsWith(file.path, "src/")) {
      folder = RowFolder(rules, dir.substr(4));
      if (folder.empty()) {
        out.push_back(file.path + ": " + FirstComponent(file.path.substr(4)) +
                      " has no row in the table of allowed includes");
        continue;
      }
    }
    if (!rules.allowed.count(folder)) {
      out.push_back(file.path + ": " + (folder.empty() ? file.path : folder) +
                    " has no row in the table of allowed includes");
      continue;
    }
    const std::vector<std::string>& allowed = rules.allowed.at(folder);
    const auto allows = [&](const std::string& what) {
      return std::find(allowed.begin(), allowed.end(), what) != allowed.end();
    };
    std::istringstream lines(file.text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++number;
      std::smatch match;
      if (!std::regex_search(line, match, kInclude)) continue;
      const std::string include = match[1];
      const std::string at = file.path + ":" + std::to_string(number) + ": \"" + include + "\" ";
      // Tested before `exists`, since a climbing path can lead to a real file and would otherwise
      // pass.
      if (include == ".." || StartsWith(include, "../") ||
          include.find("/../") != std::string::npos) {
        out.push_back(at + "climbs out of its folder; include headers by their path under src/");
        continue;
      }
      if (exists(dir + "/" + include)) continue;  // beside the file
      if (include.find('/') == std::string::npos) {
        if (allows("*")) continue;
        out.push_back(at + "is no header beside the file nor under a folder of src/");
        continue;
      }
      // `platform/headless/driver.h` reaches `platform/headless` if that has a row, else
      // `platform`. With no row at all, as for `solver/solver.h` in a table without `solver`, the
      // first component gives the report a folder to name.
      std::string target = RowFolder(rules, DirectoryOf(include));
      if (target.empty()) target = FirstComponent(include);
      if (target == folder || allows("*") || allows(target) || allows(include)) continue;
      // Looked up only once the row has refused the include, so a pending edge that the table now
      // allows is not marked as seen and is reported as gone below.
      if (pending.count({file.path, include})) {
        pendingSeen.insert({file.path, include});
        continue;
      }
      out.push_back(at + "reaches " + target + ", which " + folder + " may not include");
    }
  }
  // Walks the vector, not the set, to report in the order of the table.
  for (const auto& edge : rules.pending) {
    if (!pendingSeen.count(edge))
      out.push_back("pending " + edge.first + " " + edge.second +
                    ": the edge is gone; remove its line from the table");
  }
  return out;
}

}  // namespace include_rules
