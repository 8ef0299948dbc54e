/*
 * Turns typed notation into moves of the cube's own frame and writes such moves back as text. Read
 * walks the text once by byte offset: it skips separators, takes one token of layer digits,
 * letter, w and suffix, and sorts it into a move or a fault. The first fault ends the walk, with
 * the moves before it kept in the result. Print goes the other way, move by move.
 */
#include "cube/move.h"

#include "platform/text_encoding.h"

namespace notation {

namespace {

constexpr bool IsAsciiLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
constexpr bool IsLower(char c) {
  return c >= 'a' && c <= 'z';
}
constexpr bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
constexpr char Upper(char c) {
  return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// Bytes of the separator at `at` (space, tab, line break, comma, no-break
// space), 0 when there is none.
size_t SeparatorAt(std::string_view text, size_t at) {
  // Needs `at` inside the text; near the end the substr below just comes back shorter and does not
  // match.
  const char c = text[at];
  if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',') return 1;
  if (text.substr(at, 2) == "\xC2\xA0") return 2;
  return 0;
}

// Bytes of the prime at `at' (' ’ ′), 0 when there is none.
size_t PrimeAt(std::string_view text, size_t at) {
  if (text[at] == '\'') return 1;
  const std::string_view rest = text.substr(at, 3);
  if (rest == "\xE2\x80\x99" || rest == "\xE2\x80\xB2") return 3;
  return 0;
}

// Quarter turns clockwise of a suffix with its primes already written as
// '\'': "" 1, "'" 3, "2" "2'" "'2" 2; nothing for any other suffix.
std::optional<int> QuartersOf(std::string_view suffix) {
  if (suffix.empty()) return 1;
  if (suffix == "'") return 3;
  if (suffix == "2" || suffix == "2'" || suffix == "'2") return 2;
  return std::nullopt;
}

}  // namespace

Reading Read(std::string_view text, Hold hold) {
  Reading reading;
  const auto fail = [&reading](Fault fault, std::string_view token, size_t offset) {
    reading.fault = fault;
    // The moves already read give the number: in "R U Q" two are stored, so Q is move 3.
    reading.position = static_cast<int>(reading.moves.size()) + 1;
    reading.token = engine::ShortenUtf8(token, kMaxQuotedBytes);
    reading.offset = offset;
    reading.length = token.size();
    return reading;
  };

  size_t at = 0;
  while (at < text.size()) {
    if (const size_t sep = SeparatorAt(text, at)) {
      at += sep;
      continue;
    }
    const size_t start = at;
    // [layer digits] letter [w] suffix of digits and primes
    size_t layers = 0;
    while (at < text.size() && IsDigit(text[at])) ++at, ++layers;
    // Layer digits may already be taken, as in "2 R", where the token is "2"; if none are, at
    // least one character is, so the token is not empty.
    if (at >= text.size() || !IsAsciiLetter(text[at])) {
      // Not a move: everything up to the next separator or letter.
      if (at == start) at += engine::Utf8CharBytes(text[at]);
      while (at < text.size() && !SeparatorAt(text, at) && !IsAsciiLetter(text[at]))
        at += engine::Utf8CharBytes(text[at]);
      // A character cut off at the end of the text can carry the step past it.
      if (at > text.size()) at = text.size();
      return fail(Fault::kNotAMove, text.substr(start, at - start), start);
    }
    const bool lower = IsLower(text[at]);
    const char letter = Upper(text[at++]);
    const bool wide = at < text.size() && (text[at] == 'w' || text[at] == 'W');
    if (wide) ++at;
    std::string suffix;
    while (at < text.size()) {
      if (IsDigit(text[at])) {
        suffix += text[at++];
      } else if (const size_t prime = PrimeAt(text, at)) {
        suffix += '\'';
        at += prime;
      } else {
        break;
      }
    }
    const std::string_view token = text.substr(start, at - start);

    const int face = FaceOfLetter(letter);
    // FaceOfLetter gives -1 for these and the slice letters, so both tests must come before the
    // one for a face below zero.
    if (letter == 'X' || letter == 'Y' || letter == 'Z')
      return fail(Fault::kRotation, token, start);
    if (letter == 'M' || letter == 'E' || letter == 'S')
      return fail(Fault::kSliceMove, token, start);
    if (face < 0) return fail(Fault::kNotAMove, token, start);
    // Tested before the lower-case letter, so "rw" is reported as a wide turn.
    if (wide || layers > 0) return fail(Fault::kWideTurn, token, start);
    if (lower) return fail(Fault::kLowerCase, token, start);
    const std::optional<int> quarters = QuartersOf(suffix);
    if (!quarters) return fail(Fault::kNotAMove, token, start);
    // In kScramblerHold "R'" has 3 quarters, which MoveOf makes turns -1; ToCube then changes only
    // the face, from RIGHT to LEFT.
    reading.moves.push_back(ToCube(MoveOf(face, *quarters), hold));
  }
  if (reading.moves.empty()) return fail(Fault::kEmpty, "", 0);
  return reading;
}

std::string Print(const std::vector<Move>& moves, Hold hold) {
  std::string text;
  for (const Move& move : moves) {
    const std::string_view token = TokenOf(InHold(move, hold));
    // Skipped before the space is added, so a left-out move leaves no double space.
    if (token.empty()) continue;
    if (!text.empty()) text += ' ';
    text += token;
  }
  return text;
}

}  // namespace notation
