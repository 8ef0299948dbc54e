/*
 * Maps resource paths to files below one root folder and reads them as text or as texture
 * descriptions. Both loaders go through Resolve, which screens the path with SafeParts and then
 * searches a single directory for a name of the wanted kind. LoadTexture stores names and pixel
 * size without decoding the picture, and caches the object; LoadAllTextures lists a folder and
 * loads each name through it. Refused paths and missing files yield nullopt, null or an empty
 * list.
 */
#include "platform/headless/file_resources.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

namespace {

// Splits a resource path into its parts; nullopt when it could leave the root.
std::optional<std::vector<std::string>> SafeParts(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string::npos ||
      path.find('\0') != std::string::npos)
    return std::nullopt;
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(path);
  while (std::getline(in, part, '/')) {
    // Doubled and trailing slashes are tolerated: "a//b/" gives the parts a and b.
    if (part.empty()) continue;
    // A colon can introduce a drive name on Windows, and appending such a part to a path would
    // replace the root instead of extending it.
    if (part == "." || part == ".." || part.find(':') != std::string::npos) return std::nullopt;
    parts.push_back(part);
  }
  if (parts.empty()) return std::nullopt;
  return parts;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Parsing stops at the first character that does not fit, so "120px" gives 120 and "auto" gives 0.
float LeadingNumber(const std::string& s) {
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

std::optional<std::string> AttributeOf(const std::string& tag, const std::string& name) {
  size_t pos = 0;
  while ((pos = tag.find(name, pos)) != std::string::npos) {
    // The name must begin the tag or follow white space. Looking for width in `stroke-width="2"
    // width="10"` skips the first hit, which follows a hyphen, and returns 10.
    const bool boundary = pos == 0 || std::isspace(static_cast<unsigned char>(tag[pos - 1]));
    size_t p = pos + name.size();
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (boundary && p < tag.size() && tag[p] == '=') {
      ++p;
      while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
      if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
        const char q = tag[p];
        const size_t end = tag.find(q, p + 1);
        if (end != std::string::npos) return tag.substr(p + 1, end - p - 1);
      }
    }
    pos += name.size();
  }
  return std::nullopt;
}

}  // namespace

bool IsPictureExtension(const std::string& extension) {
  const std::string e = Lower(extension);
  return e == ".svg" || e == ".png" || e == ".jpg" || e == ".jpeg" || e == ".webp" || e == ".gif";
}

FileResources::FileResources(std::string root) : root_(std::move(root)) {}

std::optional<fs::path> FileResources::Resolve(const std::string& path, bool picture) const {
  auto parts = SafeParts(path);
  if (!parts) return std::nullopt;
  fs::path dir = fs::path(root_);
  // The last part is the file name, so only the parts before it extend the directory. SafeParts
  // returns at least one part, which makes back() valid.
  for (size_t i = 0; i + 1 < parts->size(); ++i) dir /= (*parts)[i];
  const std::string& stem = parts->back();
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return std::nullopt;
  // An exact file name (with extension) counts too.
  const fs::path exact = dir / stem;
  // An exact name wins only if its kind fits the request; otherwise the search by stem below still
  // gets its turn.
  if (exact.has_extension() && fs::is_regular_file(exact, ec) &&
      IsPictureExtension(exact.extension().string()) == picture)
    return exact;
  std::vector<fs::path> candidates;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    const fs::path& p = entry.path();
    // stem() drops just the last extension, so a file "level.1.txt" is found as "level.1".
    if (p.stem().string() != stem || !p.has_extension()) continue;
    if (IsPictureExtension(p.extension().string()) != picture) continue;
    candidates.push_back(p);
  }
  if (candidates.empty()) return std::nullopt;
  // Directory order is unspecified, so sorting keeps the choice repeatable: with cube.png and
  // cube.svg side by side, cube.png is taken.
  std::sort(candidates.begin(), candidates.end());
  return candidates.front();
}

std::optional<std::string> FileResources::LoadText(const std::string& path) {
  auto file = Resolve(path, false);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TexturePtr FileResources::LoadTexture(const std::string& path) {
  // The key is the path as requested, so "cube" and "cube.png" get separate texture objects even
  // for the same file. Failed lookups are not stored and are tried again on the next call.
  if (auto it = textures_.find(path); it != textures_.end()) return it->second;
  auto file = Resolve(path, true);
  if (!file) return nullptr;
  auto t = std::make_shared<Texture>();
  t->name = file->stem().string();
  // The resource path without extension, as asked for.
  t->path = path;
  // "ui/cube.png" becomes "ui/cube"; a dot followed by anything but a picture extension stays in
  // the path.
  if (const std::string ext = fs::path(path).extension().string(); IsPictureExtension(ext))
    t->path.resize(path.size() - ext.size());
  t->file = fs::relative(*file, fs::path(root_)).generic_string();
  auto [w, h] = PictureSize(*file);
  t->width = w;
  t->height = h;
  textures_[path] = t;
  return t;
}

std::vector<TexturePtr> FileResources::LoadAllTextures(const std::string& folder) {
  std::vector<TexturePtr> out;
  auto parts = SafeParts(folder);
  if (!parts) return out;
  fs::path dir = fs::path(root_);
  std::string prefix;
  for (const auto& p : *parts) {
    dir /= p;
    prefix += p + "/";
  }
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return out;
  std::vector<std::string> stems;
  for (const auto& entry : fs::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    if (!IsPictureExtension(entry.path().extension().string())) continue;
    stems.push_back(entry.path().stem().string());
  }
  std::sort(stems.begin(), stems.end());
  // Files that differ only in extension share a stem, and LoadTexture picks one of them, so each
  // stem must appear once.
  stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
  for (const auto& s : stems)
    if (auto t = LoadTexture(prefix + s)) out.push_back(std::move(t));
  return out;
}

std::pair<int, int> FileResources::PictureSize(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return {0, 0};
  // Only the first 4096 bytes are examined, so an SVG's opening tag has to start within them to be
  // found.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  const std::string ext = Lower(file.extension().string());
  if (ext == ".png") {
    // A PNG holds its width in bytes 16 to 19 and its height in bytes 20 to 23, hence the minimum
    // of 24.
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
    // Reads four bytes, highest first: 0, 0, 1, 0 gives 256. The unsigned casts keep bytes above
    // 127 from turning negative and spoiling the other bits.
    auto be32 = [&](size_t at) {
      return (static_cast<int>(static_cast<unsigned char>(head[at])) << 24) |
             (static_cast<int>(static_cast<unsigned char>(head[at + 1])) << 16) |
             (static_cast<int>(static_cast<unsigned char>(head[at + 2])) << 8) |
             static_cast<int>(static_cast<unsigned char>(head[at + 3]));
    };
    return {be32(16), be32(20)};
  }
  if (ext == ".svg") {
    const size_t start = head.find("<svg");
    if (start == std::string::npos) return {0, 0};
    const size_t end = head.find('>', start);
    const std::string tag =
        head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    auto w = AttributeOf(tag, "width");
    auto h = AttributeOf(tag, "height");
    // Both attributes must be positive to count; otherwise the viewBox decides. Adding 0.5 before
    // the cast rounds to the nearest pixel, so 24.6 becomes 25.
    if (w && h && LeadingNumber(*w) > 0 && LeadingNumber(*h) > 0)
      return {static_cast<int>(LeadingNumber(*w) + 0.5f),
              static_cast<int>(LeadingNumber(*h) + 0.5f)};
    if (auto vb = AttributeOf(tag, "viewBox")) {
      std::string v = *vb;
      // The four numbers may be separated by commas or spaces; "0,0,24,24" is read as 24 by 24.
      std::replace(v.begin(), v.end(), ',', ' ');
      std::istringstream s(v);
      float x = 0, y = 0, vw = 0, vh = 0;
      if (s >> x >> y >> vw >> vh)
        return {static_cast<int>(vw + 0.5f), static_cast<int>(vh + 0.5f)};
    }
  }
  return {0, 0};
}

}  // namespace engine
