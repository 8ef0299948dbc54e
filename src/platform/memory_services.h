// In-memory Log and Prefs: the defaults for pure logic, tools and tests.
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/services.h"

namespace engine {

class MemoryLog : public Log {
 public:
  // Copies the characters, so the caller's buffer may go away after the call.
  void Write(std::string_view line) override { lines_.emplace_back(line); }
  std::string DataPath() const override { return dataPath_; }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }
  void SetDataPath(std::string path) { dataPath_ = std::move(path); }

 private:
  std::vector<std::string> lines_;
  std::string dataPath_ = "/tmp/cubetutor";
};

class MemoryPrefs : public Prefs {
 public:
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override;
  int GetInt(const std::string& key, int fallback = 0) const override;
  void SetString(const std::string& key, const std::string& value) override {
    values_[key] = value;
  }
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void Clear() { values_.clear(); }
  // Another app sharing the storage sets `key` to `value`, or removes it
  // (nothing), as another tab of the browser would.
  void ChangeElsewhere(const std::string& key, const std::optional<std::string>& value) {
    if (value)
      values_[key] = *value;
    else
      values_.erase(key);
    ++changesElsewhere_;
  }
  uint64_t ChangesElsewhere() const override { return changesElsewhere_; }

 private:
  std::map<std::string, std::variant<std::string, int>> values_;
  uint64_t changesElsewhere_ = 0;
};

// Installs fresh in-memory Log and Prefs for its lifetime and restores the
// previous services afterwards. For tests and tools.
class ScopedMemoryServices {
 public:
  // The whole set is copied before two of its entries are overwritten; the other services stay in
  // place.
  ScopedMemoryServices() : saved_(Services()) {
    Services().log = &log;
    Services().prefs = &prefs;
  }
  // Runs before log and prefs are destroyed, so the set does not keep pointers to dead members.
  // Nested scopes must end in reverse order of creation.
  ~ScopedMemoryServices() { Services() = saved_; }
  // Not copyable, because the installed pointers refer to this object's own members.
  ScopedMemoryServices(const ScopedMemoryServices&) = delete;
  ScopedMemoryServices& operator=(const ScopedMemoryServices&) = delete;

  MemoryLog log;
  MemoryPrefs prefs;

 private:
  ServiceSet saved_;
};

}  // namespace engine
