// The generated files: every move's picture folder, the panel pictures and
// "Images/manifest.json", and writing them under the assets folder.
#pragma once

#include <string>
#include <vector>

namespace picgen {

// A generated file: path relative to the assets folder, and its text.
struct File {
  std::string path;
  std::string text;
};

// Every picture folder, the panel pictures and "Images/manifest.json".
std::vector<File> GenerateAll();

// Writes the files under `assetsDir`, removing pictures of an earlier run
// from the folders written; returns false (with `error` set) on failure.
bool WriteAll(const std::string& assetsDir, const std::vector<File>& files, std::string* error);

}  // namespace picgen
