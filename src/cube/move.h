// Moves: the one type of a face turn, the holds that notation is written in,
// and the one reader and printer of standard notation.
//
// Move. A face and its quarter turns: `turns` 1 is a clockwise quarter turn
// as seen from outside the face, -1 a counter-clockwise one, 2 a half turn.
// `face` is a face index (cube/notation.h). Moves that the program keeps are
// in the cube's own frame, the frame of the facelet grid: `face` is the grid
// face that turns. A move is written in a hold (below) only on its way in
// and out, as letters.
//
// Holds. Notation names the faces as the person making the moves holds the
// cube: U the face up, F the face towards them, R the face at their right,
// and D, B, L the faces opposite. A Hold says which faces of the cube's own
// frame are up and in front; the other four follow. A face turn is the same
// turn in every hold: only its letter changes.
//   kAppHold        the cube's own frame: Top up, Front towards the user
//                   (Yellow up, Green in front on the standard scheme).
//   kScramblerHold  White up, Green in front (so Red on the right), as every
//                   scrambler holds the cube: its U is the cube's Bottom, its
//                   R the cube's Left; F and B stay.
//   SideHold(side)  a viewing side (cube/notation.h): Top up, `side` (Front,
//                   Right, Back or Left) towards the user. Held from the
//                   Right, F is the cube's R and R the cube's B.
//
// Notation. Read takes what a person types: face letters F R B L U D, alone
// (clockwise quarter turn), with a prime (' or ’ or ′) counter-clockwise, with
// 2 a half turn (2' and '2 too); separated by spaces, tabs, line breaks or
// commas, or written one after another ("RUR'U'"). Lower-case face letters
// (wide turns in common notation), wide turns (Rw, 2R, 3Rw), whole-cube
// rotations (x y z) and slice moves (M E S) are refused by name; anything
// else is not a move. The first fault stops the reading and is reported with
// its place. Print writes moves back, X, X' and X2 separated by single
// spaces. Both take the hold the letters are meant in.
//
// Tokens. The stored solution text and the cube model take exactly the
// twelve quarter-turn tokens "F" "F'" "R" "R'" "B" "B'" "L" "L'" "U" "U'"
// "D" "D'", letters of the cube's own frame (or of a viewing side), nothing
// else: ParseToken reads one, TokenOf writes any move.
//
// Codes. Two numberings of moves outside the program's own type convert
// here and nowhere else:
//   move code       0..11, the quarter turns in the order B B' D D' F F' L L'
//                   R R' U U' (kMoveTokens): the move pictures' sets.
//   face-turn code  0..17, 3 * face + quarter turns - 1 with the faces in the
//                   order U R F D L B (kUrfdlbFaces) of facelet strings: the
//                   short solver's moves.
//
// Everything but Read and Print is constexpr and allocates nothing; nothing
// here logs or throws.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cube/notation.h"
#include "cube/whole_cube.h"

namespace notation {

// ---- Moves -----------------------------------------------------------------

struct Move {
  int face = FRONT;  // face index 0..5
  int turns = 1;     // 1 clockwise quarter, -1 counter-clockwise quarter, 2 half

  constexpr bool operator==(const Move&) const = default;
  // Clockwise quarter turns, 0..3.
  constexpr int Clockwise() const { return ((turns % 4) + 4) % 4; }
  constexpr bool IsQuarterTurn() const { return turns == 1 || turns == -1; }
  // The move that undoes this one.
  constexpr Move Inverse() const { return {face, turns == 2 ? 2 : -turns}; }
};

// The move of `face` by `quarters` clockwise quarter turns (any integer, taken
// modulo 4: 3 is -1). 0 gives turns 0, a move that turns nothing.
constexpr Move MoveOf(int face, int quarters) {
  const int q = ((quarters % 4) + 4) % 4;
  return {face, q == 3 ? -1 : q};
}

// Face index of a move letter (F R B L U D, upper case only), or -1.
constexpr int FaceOfLetter(char letter) {
  switch (letter) {  // on every token the solver runs: a jump, not a search
    case 'F':
      return FRONT;
    case 'R':
      return RIGHT;
    case 'B':
      return BACK;
    case 'L':
      return LEFT;
    case 'U':
      return TOP;
    case 'D':
      return BOTTOM;
    default:
      return -1;
  }
}

// The face opposite `face` (Front-Back, Right-Left, Top-Bottom); -1 for a
// face outside 0..5.
constexpr int OppositeFace(int face) {
  if (face < 0 || face > 5) return -1;
  return face < 4 ? (face + 2) % 4 : (face == TOP ? BOTTOM : TOP);
}

// ---- Holds -----------------------------------------------------------------

struct Hold {
  int up = TOP;       // the cube's face up
  int front = FRONT;  // the cube's face towards the one who turns
  constexpr bool operator==(const Hold&) const = default;
};

inline constexpr Hold kAppHold{TOP, FRONT};
inline constexpr Hold kScramblerHold{BOTTOM, FRONT};
// A viewing side 0..3 (Front, Right, Back, Left) towards the user, Top up.
constexpr Hold SideHold(int side) {
  return {TOP, side};
}

// Up and front are two faces 0..5 that meet at an edge.
constexpr bool IsHold(Hold hold) {
  return hold.up >= 0 && hold.up < 6 && hold.front >= 0 && hold.front < 6 &&
         hold.up != hold.front && hold.up != OppositeFace(hold.front);
}

namespace detail {

// The cube's face at the right of a hold: up x front (whole_cube.h's space).
constexpr int RightOf(Hold hold) {
  const auto& u = whole_cube::kFaceFrames[static_cast<size_t>(hold.up)].normal;
  const auto& f = whole_cube::kFaceFrames[static_cast<size_t>(hold.front)].normal;
  const whole_cube::Vector right = {u[1] * f[2] - u[2] * f[1], u[2] * f[0] - u[0] * f[2],
                                    u[0] * f[1] - u[1] * f[0]};
  for (int face = 0; face < 6; ++face)
    if (whole_cube::kFaceFrames[static_cast<size_t>(face)].normal == right) return face;
  return -1;
}

// For every up and front face and every letter face (F R B L U D), the
// cube's face it names; -1 where up and front are no hold. Looked up, not
// worked out, on every token the solver converts.
using HoldTable = std::array<std::array<std::array<int8_t, 6>, 6>, 6>;
inline constexpr HoldTable kFacesInHolds = [] {
  HoldTable table{};
  for (int up = 0; up < 6; ++up)
    for (int front = 0; front < 6; ++front) {
      auto& faces = table[static_cast<size_t>(up)][static_cast<size_t>(front)];
      faces.fill(-1);
      const Hold hold{up, front};
      if (!IsHold(hold)) continue;
      const int right = RightOf(hold);
      const int named[6] = {front, right,           OppositeFace(front), OppositeFace(right),
                            up,    OppositeFace(up)};
      for (int letter = 0; letter < 6; ++letter)
        faces[static_cast<size_t>(letter)] = static_cast<int8_t>(named[letter]);
    }
  return table;
}();

}  // namespace detail

// The cube's face that the letter of face `letterFace` (F 0, R 1, B 2, L 3,
// U 4, D 5) names in `hold`; -1 for a face outside 0..5 or a hold that is
// none.
constexpr int FaceIn(Hold hold, int letterFace) {
  if (hold.up < 0 || hold.up > 5 || hold.front < 0 || hold.front > 5 || letterFace < 0 ||
      letterFace > 5)
    return -1;
  return detail::kFacesInHolds[static_cast<size_t>(hold.up)][static_cast<size_t>(hold.front)]
                              [static_cast<size_t>(letterFace)];
}

// The letter face (F 0 ... D 5) that names the cube's face `face` in `hold`;
// -1 when there is none.
constexpr int LetterFaceIn(Hold hold, int face) {
  if (face < 0 || face > 5) return -1;
  for (int letterFace = 0; letterFace < 6; ++letterFace)
    if (FaceIn(hold, letterFace) == face) return letterFace;
  return -1;
}

// A move written in `hold`, in the cube's own frame.
constexpr Move ToCube(Move written, Hold hold) {
  return {FaceIn(hold, written.face), written.turns};
}
// A move of the cube's own frame, as written in `hold`.
constexpr Move InHold(Move move, Hold hold) {
  return {LetterFaceIn(hold, move.face), move.turns};
}

// ---- Tokens ----------------------------------------------------------------

// The token of a move: "F", "F'", "F2", ...; "" for a face outside 0..5 or
// turns other than 1, -1, 2.
constexpr std::string_view TokenOf(Move move) {
  constexpr std::array<std::array<std::string_view, 3>, 6> kTokens = {{{"F", "F'", "F2"},
                                                                       {"R", "R'", "R2"},
                                                                       {"B", "B'", "B2"},
                                                                       {"L", "L'", "L2"},
                                                                       {"U", "U'", "U2"},
                                                                       {"D", "D'", "D2"}}};
  if (move.face < 0 || move.face > 5) return "";
  const size_t kind = move.turns == 1 ? 0 : move.turns == -1 ? 1 : move.turns == 2 ? 2 : 3;
  if (kind > 2) return "";
  return kTokens[static_cast<size_t>(move.face)][kind];
}

// The move of one of the twelve quarter-turn tokens, exactly (case-sensitive,
// no blanks); nothing for any other text ("f", "F2", "F''", "").
constexpr std::optional<Move> ParseToken(std::string_view token) {
  if (token.empty() || token.size() > 2) return std::nullopt;
  if (token.size() == 2 && token[1] != '\'') return std::nullopt;
  const int face = FaceOfLetter(token[0]);
  if (face < 0) return std::nullopt;
  return Move{face, token.size() == 2 ? -1 : 1};
}

// The token that undoes `token` ("F" for "F'", "F'" for "F"); "" when
// `token` is not a quarter-turn token.
constexpr std::string_view InverseToken(std::string_view token) {
  const std::optional<Move> move = ParseToken(token);
  return move ? TokenOf(move->Inverse()) : "";
}

// ---- Codes -----------------------------------------------------------------

// The quarter-turn tokens in move-code order.
inline constexpr std::array<std::string_view, 12> kMoveTokens = {"B", "B'", "D", "D'", "F", "F'",
                                                                 "L", "L'", "R", "R'", "U", "U'"};

// Move code of a quarter turn; -1 for any other move.
constexpr int MoveCode(Move move) {
  const std::string_view token = TokenOf(move);
  for (size_t code = 0; code < kMoveTokens.size(); ++code)
    if (kMoveTokens[code] == token) return static_cast<int>(code);
  return -1;
}
// Move code of a quarter-turn token; -1 for any other text.
constexpr int MoveCode(std::string_view token) {
  const std::optional<Move> move = ParseToken(token);
  return move ? MoveCode(*move) : -1;
}

// Grid face index of each face in the order U R F D L B of facelet strings.
inline constexpr std::array<int, 6> kUrfdlbFaces = {TOP, RIGHT, FRONT, BOTTOM, LEFT, BACK};
inline constexpr std::string_view kUrfdlbLetters = "URFDLB";

// Place of a grid face in the URFDLB order; -1 for a face outside 0..5.
constexpr int UrfdlbIndex(int face) {
  for (int i = 0; i < 6; ++i)
    if (kUrfdlbFaces[static_cast<size_t>(i)] == face) return i;
  return -1;
}

inline constexpr int kFaceTurnCodes = 18;

// The move of a face-turn code 0..17 (any other code gives a move of face -1).
constexpr Move MoveOfFaceTurnCode(int code) {
  if (code < 0 || code >= kFaceTurnCodes) return {-1, 1};
  return MoveOf(kUrfdlbFaces[static_cast<size_t>(code / 3)], code % 3 + 1);
}
// The face-turn code of a move; -1 for a move that turns nothing or no face.
constexpr int FaceTurnCode(Move move) {
  const int at = UrfdlbIndex(move.face);
  if (at < 0 || move.Clockwise() == 0) return -1;
  return 3 * at + move.Clockwise() - 1;
}

// ---- Reading and printing standard notation --------------------------------

enum class Fault {
  kNone,
  kEmpty,      // no move at all
  kLowerCase,  // r, u2, f': a lower-case face letter, which is a wide turn
  kWideTurn,   // Rw, Uw2, 2R, 3Rw, rw ...: more than one layer
  kRotation,   // x, y, z: the whole cube
  kSliceMove,  // M, E, S: a middle layer
  kNotAMove,   // anything else
};

// The longest quote of a faulty move kept in Reading::token; a longer one
// ends in "…".
inline constexpr size_t kMaxQuotedBytes = 16;

struct Reading {
  // The moves read (before the fault, if any), in the cube's own frame.
  std::vector<Move> moves;
  Fault fault = Fault::kNone;
  // The move at fault: its number (1 for the first move), its text as
  // written (shortened to kMaxQuotedBytes), and where it stands in the text
  // (byte offset and length, unshortened).
  int position = 0;
  std::string token;
  size_t offset = 0;
  size_t length = 0;

  bool ok() const { return fault == Fault::kNone; }
};

// Reads moves written in `hold`. Never fails on any text: what it cannot read
// is the reading's fault.
Reading Read(std::string_view text, Hold hold);

// Moves of the cube's own frame written in `hold`: "R U2 F'", single spaces;
// "" for none. A move of no face or of turns 0 is left out.
std::string Print(const std::vector<Move>& moves, Hold hold);

}  // namespace notation
