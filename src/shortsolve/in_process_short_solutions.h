// The short solver service run in process, for headless runs and tools:
// the same solver the browser runs in its Web Worker, called directly. Its tables are built once
// per process, on the first answer that needs them, and shared by every instance.
//
// An answer is worked out when it is taken, so a request that nobody takes
// costs nothing. Tests can hold the answers back (the solver still working)
// or make the solver unavailable (as a worker that failed to load), and read
// back what was asked.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace shortsolve {

class InProcessShortSolutions : public engine::ShortSolutionService {
 public:
  // ShortSolutionService
  void Prepare() override { ++prepares_; }
  int Request(const engine::ShortSolutionRequest& request) override;
  int RequestScramble(std::optional<uint64_t> seed) override;
  std::optional<engine::ShortSolutionAnswer> Take(int id) override;

  // Script. While held, no request is answered. While unavailable, every
  // request taken is answered kUnavailable with `reason`.
  void Hold(bool held) { held_ = held; }
  void SetUnavailable(bool unavailable, std::string reason = "the solver did not load") {
    unavailable_ = unavailable;
    reason_ = std::move(reason);
  }

  // Read back.
  int prepares() const { return prepares_; }
  // Every request made, in order (also those answered since).
  const std::vector<engine::ShortSolutionRequest>& requests() const { return requests_; }
  // Every scramble asked for: its seed, nothing for none.
  const std::vector<std::optional<uint64_t>>& scrambleRequests() const { return scrambles_; }
  // Requests not yet answered.
  int pending() const { return static_cast<int>(pending_.size()); }

 private:
  // A pending request: a solution, or a scramble of a seed.
  struct Pending {
    engine::ShortSolutionRequest solve;
    bool scramble = false;
    uint64_t seed = 0;
  };
  std::map<int, Pending> pending_;
  std::vector<engine::ShortSolutionRequest> requests_;
  std::vector<std::optional<uint64_t>> scrambles_;
  int next_ = 1;
  int prepares_ = 0;
  bool held_ = false;
  bool unavailable_ = false;
  std::string reason_;
};

}  // namespace shortsolve
