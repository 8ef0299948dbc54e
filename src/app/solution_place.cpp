/*
 * Saves and restores the position in the solution walk as one preference of eight fields separated
 * by semicolons. Store ties the position to the solution text held in the preferences at that
 * moment, so a new solution must be stored before its place. Load hashes the current solution
 * again and accepts only a place with the same fingerprint and with every field in range.
 */
#include "app/solution_place.h"

#include <array>
#include <cstdint>
#include <vector>

#include "app/data.h"
#include "app/stored_fields.h"
#include "platform/services.h"

namespace solution_place {

namespace {

// Decode refuses any other version, and Load then deletes the value, so changing this drops the
// places already stored.
constexpr std::string_view kVersion = "1";
// The stored names of the views, in the order of View.
constexpr std::array<std::string_view, 3> kViewNames = {"steps", "list", "short"};

// The index found is cast straight to View, so the names must keep the order of the enum.
std::optional<View> ViewNamed(std::string_view name) {
  for (size_t k = 0; k < kViewNames.size(); ++k)
    if (kViewNames[k] == name) return static_cast<View>(k);
  return std::nullopt;
}
// No plan has nearly as many steps; a larger number is no place of ours.
constexpr int kMaxCount = 10000;

std::optional<std::string> StoredSolution() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kSolution)) return std::nullopt;
  std::string text = prefs->GetString(pref_keys::kSolution);
  if (text.empty()) return std::nullopt;
  return text;
}

}  // namespace

std::string Fingerprint(std::string_view solutionText) {
  uint64_t hash = 14695981039346656037ull;
  // Reading bytes as unsigned keeps those above 127 from being sign-extended into the upper bits
  // of the hash.
  for (unsigned char c : solutionText) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(16, '0');
  // Fills from the right, lowest four bits first, so small hashes keep their leading zeros and the
  // length stays 16.
  for (int k = 15; k >= 0; --k, hash >>= 4) out[static_cast<size_t>(k)] = kHex[hash & 15u];
  return out;
}

// Set 3, step 2, number 7 of 17, list view on set 3 gives "1;<fingerprint>;3;2;7;17;list;3".
// Decode reads the fields by position, so both must change together.
std::string Encode(const Place& place, std::string_view fingerprint) {
  std::string text(kVersion);
  for (const std::string& field :
       {std::string(fingerprint), std::to_string(place.set), std::to_string(place.step),
        std::to_string(place.number), std::to_string(place.count),
        std::string(kViewNames[static_cast<size_t>(place.view)]), std::to_string(place.listSet)}) {
    text += ';';
    text += field;
  }
  return text;
}

std::optional<Place> Decode(std::string_view text, std::string_view fingerprint) {
  const std::vector<std::string_view> f = stored_fields::Split(text);
  // The size is tested first, which makes the fixed indexes below valid.
  if (f.size() != 8 || f[0] != kVersion || f[1] != fingerprint) return std::nullopt;
  const std::optional<int> set = stored_fields::Number(f[2], 0, 15);
  const std::optional<int> step = stored_fields::Number(f[3], 0, kMaxCount);
  const std::optional<int> count = stored_fields::Number(f[5], 1, kMaxCount);
  // count is read before number because it is the upper limit: 18 of 17 is refused.
  const std::optional<int> number = count ? stored_fields::Number(f[4], 1, *count) : std::nullopt;
  const std::optional<int> listSet = stored_fields::Number(f[7], 0, 15);
  const std::optional<View> view = ViewNamed(f[6]);
  if (!set || !step || !count || !number || !listSet || !view) return std::nullopt;
  return Place{*set, *step, *number, *count, *view, *listSet};
}

void Store(const Place& place) {
  engine::Prefs* prefs = engine::Services().prefs;
  const std::optional<std::string> solution = StoredSolution();
  if (!prefs || !solution) return;
  prefs->SetString(pref_keys::kSolutionPlace, Encode(place, Fingerprint(*solution)));
}

std::optional<Place> Load() {
  engine::Prefs* prefs = engine::Services().prefs;
  if (!prefs || !prefs->HasKey(pref_keys::kSolutionPlace)) return std::nullopt;
  const std::optional<std::string> solution = StoredSolution();
  if (!solution) return std::nullopt;
  const std::string stored = prefs->GetString(pref_keys::kSolutionPlace);
  const std::string fingerprint = Fingerprint(*solution);
  if (std::optional<Place> place = Decode(stored, fingerprint)) return place;
  // Another solution's place is simply not used; anything else goes.
  const std::vector<std::string_view> f = stored_fields::Split(stored);
  // Decoding with the value's own fingerprint tests everything except which solution it belongs
  // to. A well-formed place of another solution therefore stays stored, while a damaged one is
  // deleted.
  const bool anotherSolution = f.size() == 8 && f[1] != fingerprint && Decode(stored, f[1]);
  if (!anotherSolution) {
    engine::LogLine("The stored place in the solution is refused");
    prefs->DeleteKey(pref_keys::kSolutionPlace);
  }
  return std::nullopt;
}

void Discard() {
  if (engine::Prefs* prefs = engine::Services().prefs) prefs->DeleteKey(pref_keys::kSolutionPlace);
}

}  // namespace solution_place
