// Resources read from a folder of files (the built assets folder). A text is
// found by name without extension (any non-picture extension), a texture by
// path without extension (.svg, .png, .jpg, .jpeg, .webp, .gif). Paths use
// '/' and stay inside the folder: absolute paths, "." and ".." parts and
// backslashes are refused (nothing is returned).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace engine {

class FileResources : public Resources {
 public:
  explicit FileResources(std::string root);

  std::optional<std::string> LoadText(const std::string& path) override;
  // The same path gives the same texture object on every call.
  TexturePtr LoadTexture(const std::string& path) override;
  // Every texture of the folder (not of its subfolders), in name order.
  std::vector<TexturePtr> LoadAllTextures(const std::string& folder) override;

  const std::string& root() const { return root_; }
  // Pixel size of a picture file: PNG and SVG (width/height or viewBox);
  // {0, 0} when unknown.
  static std::pair<int, int> PictureSize(const std::filesystem::path& file);

 private:
  std::optional<std::filesystem::path> Resolve(const std::string& path, bool picture) const;

  std::string root_;
  std::map<std::string, TexturePtr> textures_;
};

bool IsPictureExtension(const std::string& extension);

}  // namespace engine
