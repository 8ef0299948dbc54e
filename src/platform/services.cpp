/*
 * Holds the process-wide service set, which starts with an in-memory log and preferences, along
 * with typed preference lookups and the scoped log silencer.
 */
#include "platform/memory_services.h"

namespace engine {

ServiceSet& Services() {
  static MemoryLog defaultLog;
  static MemoryPrefs defaultPrefs;
  static ServiceSet set{&defaultLog, &defaultPrefs};
  return set;
}

std::string MemoryPrefs::GetString(const std::string& key, const std::string& fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
  return fallback;
}

// discard_ reads saved_, which is declared and so initialised before it. Nested silences must end
// in reverse order, since each puts back the log it found.
ScopedLogSilence::ScopedLogSilence() : saved_(Services().log), discard_(saved_) {
  Services().log = &discard_;
}

ScopedLogSilence::~ScopedLogSilence() {
  Services().log = saved_;
}

int MemoryPrefs::GetInt(const std::string& key, int fallback) const {
  auto it = values_.find(key);
  if (it == values_.end()) return fallback;
  if (const auto* i = std::get_if<int>(&it->second)) return *i;
  return fallback;
}

}  // namespace engine
