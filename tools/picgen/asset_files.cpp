/*
 * Draws every move and panel as SVG text in memory, lists each picture in a JSON manifest as it
 * goes, and later puts the lot on disk. GenerateAll writes nothing itself, and it adds the
 * manifest last because the text is complete only after the final panel. WriteAll stops at the
 * first failed write, so old pictures are cleared only once all the new ones are written.
 */
#include "asset_files.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <string_view>

#include "cube/move.h"
#include "cube/notation.h"
#include "layout.h"
#include "move_drawing.h"
#include "panels.h"

namespace picgen {

std::vector<File> GenerateAll() {
  std::vector<File> files;
  std::string manifest = "{\"viewBox\":\"" + std::string(kViewBox) + "\",\"folders\":{";
  bool firstFolder = true;
  for (std::string_view code : notation::kMoveTokens) {
    const std::string token(code);
    const MoveDrawing d = DrawMove(token);
    const std::string folder = "Images/" + token;
    manifest += std::string(firstFolder ? "" : ",") + "\"" + folder + "\":[";
    firstFolder = false;
    bool first = true;
    // Adds the file and its manifest entry together so the two lists agree. Names go into the JSON
    // unescaped: the apostrophe of L' is harmless, but a quote or backslash would break it.
    auto add = [&](const std::string& name, const std::string& text) {
      files.push_back({folder + "/" + name + ".svg", text});
      manifest += std::string(first ? "" : ",") + "\"" + name + ".svg\"";
      first = false;
    };
    for (const auto& [name, text] : d.blocks) add(name, text);
    add(token, d.border);
    manifest += "]";
  }
  manifest += ",\"Images/Panels\":[";
  std::string panelMoves;
  for (const Panel& p : Panels()) {
    const bool first = &p == &Panels().front();
    files.push_back({std::string("Images/Panels/") + p.name + ".svg", PanelSvg(p)});
    manifest += std::string(first ? "" : ",") + "\"" + p.name + ".svg\"";
    panelMoves += std::string(first ? "" : ",") + "\"" + p.name + "\":\"" + p.moves + "\"";
  }
  manifest += "]},\"panels\":{" + panelMoves + "}}\n";
  files.push_back({"Images/manifest.json", manifest});
  return files;
}

bool WriteAll(const std::string& assetsDir, const std::vector<File>& files, std::string* error) {
  namespace fs = std::filesystem;
  for (const File& f : files) {
    const fs::path path = fs::path(assetsDir) / f.path;
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    if (ec) {
      *error = "cannot create " + path.parent_path().string() + ": " + ec.message();
      return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << f.text;
    // A failed open leaves the stream failed too, so this one test covers opening and writing.
    if (!out.flush()) {
      *error = "cannot write " + path.string();
      return false;
    }
  }
  // A folder is read as "all textures of the folder", so pictures left over
  // from an earlier run (a renamed block, say) must go.
  std::set<fs::path> written, folders;
  for (const File& f : files) {
    written.insert(fs::path(assetsDir) / f.path);
    folders.insert((fs::path(assetsDir) / f.path).parent_path());
  }
  for (const fs::path& folder : folders) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(folder, ec)) {
      // Both sides build their paths from the same folder, so comparing them as paths is enough.
      // Images itself is among the folders because of manifest.json, so a stray .svg there goes
      // too.
      if (e.is_regular_file() && e.path().extension() == ".svg" && !written.count(e.path()))
        fs::remove(e.path(), ec);
    }
  }
  return true;
}

}  // namespace picgen
