// The short solver's C entry points for the browser build, called by
// web/shortsolve-worker.js inside a Web Worker. The tables are built once by
// shortsolve_init; every solve then writes its outcome as a small JSON text
// that shortsolve_result returns (only fixed words and numbers: nothing that
// comes in is echoed). shortsolve_scramble makes a random-state scramble
// with the same solver.
#include <emscripten/emscripten.h>

#include <memory>
#include <string>

#include "cube/grid.h"
#include "shortsolve/random_state_scramble.h"
#include "shortsolve/short_solver.h"
#include "cube/diagnosis.h"

namespace {

std::unique_ptr<shortsolve::ShortSolver> solver;
std::string result;

std::string Refusal(const char* reason, const Diagnosis* diagnosis) {
  std::string json = std::string("{\"solved\":false,\"reason\":\"") + reason + "\"";
  if (diagnosis) {
    json += ",\"centresStandard\":";
    json += diagnosis->centresStandard ? "true" : "false";
    json += ",\"broken\":[";
    for (size_t i = 0; i < diagnosis->broken.size(); ++i) {
      if (i) json += ",";
      json += std::string("\"") + InvariantId(diagnosis->broken[i]) + "\"";
    }
    json += "]";
  }
  return json + "}";
}

}  // namespace

extern "C" {

// Builds the tables (once); returns 1.
EMSCRIPTEN_KEEPALIVE int shortsolve_init() {
  if (!solver) solver = std::make_unique<shortsolve::ShortSolver>();
  return 1;
}

EMSCRIPTEN_KEEPALIVE double shortsolve_setup_ms() {
  return solver ? solver->setupMs() : -1;
}

EMSCRIPTEN_KEEPALIVE double shortsolve_table_bytes() {
  return solver ? static_cast<double>(solver->tables().Bytes()) : 0;
}

// Solves the 54 colour codes of a facelet grid (Front stickers 0..8, then
// Right, Back, Left, Top, Bottom). Returns the solution's length, or -1 when
// refused; shortsolve_result then holds the outcome.
EMSCRIPTEN_KEEPALIVE int shortsolve_solve(const int32_t* cells, int maxLength, double budgetMs,
                                          double timeLimitMs) {
  shortsolve_init();
  Grid grid{};
  for (int i = 0; i < 54; ++i)
    grid[static_cast<size_t>(i / 9)][static_cast<size_t>(i % 9)] = cells[i];
  shortsolve::Limits options;
  options.maxLength = maxLength < 0 ? 0 : (maxLength > 30 ? 30 : maxLength);
  options.budgetMs = budgetMs > 0 ? budgetMs : 0;
  options.timeLimitMs = timeLimitMs > 0 ? timeLimitMs : 0;
  const shortsolve::ShortSolution s = solver->Solve(grid, options);
  switch (s.outcome) {
    case shortsolve::Outcome::kSolved:
      result = "{\"solved\":true,\"moves\":\"" + s.Notation() +
               "\",\"length\":" + std::to_string(s.length()) +
               ",\"searchMs\":" + std::to_string(s.search.elapsedMs) + "}";
      return s.length();
    case shortsolve::Outcome::kImpossibleColours:
      result = Refusal("impossibleColours", nullptr);
      break;
    case shortsolve::Outcome::kUnsolvable:
      result = Refusal("unsolvable", &s.diagnosis);
      break;
    case shortsolve::Outcome::kNotFound:
      result = Refusal(s.search.timedOut ? "timeLimit" : "noSolutionWithinMaxLength", nullptr);
      break;
  }
  return -1;
}

// A random-state scramble of the 64-bit seed high * 2^32 + low; returns its
// length, and shortsolve_result holds {"scramble": "...", "length": n}.
EMSCRIPTEN_KEEPALIVE int shortsolve_scramble(uint32_t high, uint32_t low) {
  shortsolve_init();
  RandomSource random((static_cast<uint64_t>(high) << 32) | low);
  const shortsolve::RandomStateScramble made = shortsolve::MakeRandomStateScramble(*solver, random);
  result = "{\"scramble\":\"" + made.text + "\",\"length\":" + std::to_string(made.length) + "}";
  return made.length;
}

EMSCRIPTEN_KEEPALIVE const char* shortsolve_result() {
  return result.c_str();
}

}  // extern "C"
