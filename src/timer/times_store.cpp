/*
 * Turns the user's solves into the stored text and back, and moves that text through the Prefs
 * service in pieces. Writing drops solves that Storable refuses, encodes the rest and cuts the
 * text at line ends over numbered keys. Loading joins the pieces with the line ends put back and
 * decodes them. Reading a line ends with the same Storable check that writing begins with, so both
 * directions hold a solve to the same limits. Whether inspection is on is a separate preference.
 */
#include "timer/times_store.h"

#include <algorithm>
#include <charconv>

#include "app/data.h"
#include "cube/scramble.h"
#include "platform/services.h"

namespace timer {

namespace {

constexpr std::string_view kVersion = "1";
constexpr char kSeparator = ';';
// The longest time and the last date a solve may have: 100 hours, the year 9999.
constexpr int64_t kMaxMs = 100LL * 3600 * 1000;
constexpr int64_t kMaxDate = 253402300799999LL;

// Reads the whole text as one number from 0 to `most`: from_chars skips no spaces and takes no
// plus sign, and the end check refuses "12x". `into` is written on success alone, so a refused
// field leaves it as it was.
bool ReadNumber(std::string_view text, int64_t most, int64_t& into) {
  int64_t n = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || n < 0 || n > most)
    return false;
  into = n;
  return true;
}

// A solve read from one stored line, or why the line is none.
std::string ReadSolve(std::string_view line, Solve& solve) {
  std::string_view fields[4];
  // Only three separators are cut at; a further one stays in the fourth field and is left to the
  // scramble check.
  for (int i = 0; i < 3; ++i) {
    const size_t at = line.find(kSeparator);
    if (at == std::string_view::npos) return "not four fields";
    fields[i] = line.substr(0, at);
    line.remove_prefix(at + 1);
  }
  fields[3] = line;
  if (!ReadNumber(fields[0], kMaxMs, solve.ms)) return "a time that is none";
  if (fields[1].empty()) {
    solve.penalty = Penalty::kNone;
  } else if (fields[1] == PenaltyMark(Penalty::kPlusTwo)) {
    solve.penalty = Penalty::kPlusTwo;
  } else if (fields[1] == PenaltyMark(Penalty::kDnf)) {
    solve.penalty = Penalty::kDnf;
  } else {
    return "a penalty that is none";
  }
  if (!ReadNumber(fields[2], kMaxDate, solve.date)) return "a date that is none";
  solve.scramble = std::string(fields[3]);
  if (!Storable(solve)) return "a scramble that is none";
  return "";
}

}  // namespace

bool Storable(const Solve& solve) {
  return solve.ms >= 0 && solve.ms <= kMaxMs && solve.date >= 0 && solve.date <= kMaxDate &&
         solve.scramble.size() <= kMaxScrambleBytes &&
         solve.scramble.find_first_of("\r\n") == std::string::npos &&  // one solve a line
         scramble::Read(solve.scramble).ok();
}

std::string EncodeTimes(const std::vector<Solve>& solves) {
  std::string text(kVersion);
  for (const Solve& s : solves) {
    text += '\n';
    text += std::to_string(s.ms);
    text += kSeparator;
    text += PenaltyMark(s.penalty);
    text += kSeparator;
    text += std::to_string(s.date);
    text += kSeparator;
    text += s.scramble;
  }
  return text;
}

DecodedTimes DecodeTimes(std::string_view text) {
  DecodedTimes decoded;
  std::vector<std::string_view> lines;
  for (size_t from = 0;;) {
    const size_t at = text.find('\n', from);
    lines.push_back(text.substr(from, at == std::string_view::npos ? at : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  if (lines.front() != kVersion) {
    decoded.refused = static_cast<int>(lines.size());
    decoded.problem = "not times of this version";
    return decoded;
  }
  for (size_t i = 1; i < lines.size(); ++i) {
    Solve solve;
    // The limit counts accepted solves, so refused lines before it use up none of it. Once it is
    // reached, each further line is refused unread.
    const std::string why = decoded.solves.size() < kMaxStoredSolves
                                ? ReadSolve(lines[i], solve)
                                : "more than " + std::to_string(kMaxStoredSolves) + " solves";
    if (why.empty()) {
      decoded.solves.push_back(std::move(solve));
    } else {
      if (decoded.refused++ == 0) decoded.problem = why;
    }
  }
  return decoded;
}

namespace {

// Chunk 0 has the plain key and chunk 1 the suffix ".2", so a text that fits one value needs no
// numbered key.
std::string ChunkKey(size_t chunk) {
  return chunk == 0 ? std::string(pref_keys::kTimerTimes)
                    : std::string(pref_keys::kTimerTimes) + "." + std::to_string(chunk + 1);
}

}  // namespace

bool StoreTimes(const std::vector<Solve>& solves) {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs) return false;
  std::vector<Solve> kept;
  kept.reserve(solves.size());
  for (const Solve& s : solves) {
    if (Storable(s))
      kept.push_back(s);
    else
      engine::LogLine("A solve is not stored");
  }
  const std::string text = EncodeTimes(kept);
  // Cut at line ends; a line is far shorter than a chunk.
  size_t chunk = 0;
  for (size_t from = 0; from < text.size(); ++chunk) {
    size_t end = std::min(text.size(), from + kChunkBytes);
    // rfind looks at `end` itself first, so a piece holds at most kChunkBytes. The line end found
    // belongs to no piece: the next starts one past it, and LoadTimes adds it again.
    if (end < text.size()) end = text.rfind('\n', end);
    prefs->SetString(ChunkKey(chunk), text.substr(from, end - from));
    from = end + 1;
  }
  // `chunk` is now the first unused number. Pieces left from a longer text must go, or LoadTimes
  // would join old solves to the new ones; both loops stop at the first missing key.
  for (; prefs->HasKey(ChunkKey(chunk)); ++chunk) prefs->DeleteKey(ChunkKey(chunk));
  return true;
}

std::vector<Solve> LoadTimes() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kTimerTimes)) return {};
  std::string text = prefs->GetString(pref_keys::kTimerTimes);
  for (size_t chunk = 1; prefs->HasKey(ChunkKey(chunk)); ++chunk)
    text += "\n" + prefs->GetString(ChunkKey(chunk));
  DecodedTimes decoded = DecodeTimes(text);
  if (decoded.refused > 0) {
    if (!prefs->HasKey(pref_keys::kTimerTimesRefused))
      prefs->SetString(pref_keys::kTimerTimesRefused, text);
    engine::LogLine("Stored times are refused (" + decoded.problem +
                    "): " + std::to_string(decoded.refused) + " of " +
                    std::to_string(decoded.refused + static_cast<int>(decoded.solves.size())) +
                    " lines");
  }
  // A member of a local is not moved by a plain return; without std::move the vector would be
  // copied.
  return std::move(decoded.solves);
}

bool LoadInspection() {
  engine::Prefs* prefs = engine::Services().prefs;
  return prefs && prefs->GetInt(pref_keys::kTimerInspection, 0) == 1;
}

void StoreInspection(bool on) {
  if (engine::Prefs* prefs = engine::Services().prefs)
    prefs->SetInt(pref_keys::kTimerInspection, on ? 1 : 0);
}

}  // namespace timer
