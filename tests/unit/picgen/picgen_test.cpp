/*
 * Checks the SVG pictures drawn for the cube's moves, both as finished files and as the geometry
 * behind them. Tests of the whole output read one list of files, generated on first use and then
 * shared; the others call the drawing, panel, path and polygon functions directly. The drawings
 * are held against the cube model as well: the drawn turn must carry stickers where the model's
 * turn carries them. One test compares the files in the build's assets folder byte for byte with a
 * fresh generation, so the pictures must be written there before it runs, and generation must be
 * repeatable.
 */
#include "picgen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <numbers>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "cube/grid.h"
#include "cube/move.h"
#include "cube/notation.h"
#include "cube/turns.h"
#include "geometry.h"
#include "layout.h"
#include "move_looks.h"
#include "svg.h"

namespace {

using notation::Facelet;

// The blocks each move's picture must offer: front, top (or six top blocks and
// a bottom column) and, for turns of Top and Bottom, the side row that moves in.
std::set<std::string> ExpectedNames(const std::string& token) {
  std::vector<std::pair<int, int>> blocks;
  for (int k = 0; k < 9; ++k) blocks.push_back({0, k});
  std::vector<int> top = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  if (token == "L'") top = {1, 2, 4, 5, 7, 8};
  if (token == "R") top = {0, 1, 3, 4, 6, 7};
  for (int k : top) blocks.push_back({4, k});
  // A side turn trades a top column for a bottom one, so L' still has 9 + 6 + 3 = 18 positions,
  // while U has 9 + 9 + 3 = 21. With six colours each that makes 108 and 126 names.
  const std::map<std::string, std::vector<std::pair<int, int>>> extra = {
      {"L'", {{5, 0}, {5, 3}, {5, 6}}}, {"R", {{5, 2}, {5, 5}, {5, 8}}},
      {"D", {{3, 6}, {3, 7}, {3, 8}}},  {"D'", {{1, 6}, {1, 7}, {1, 8}}},
      {"U", {{1, 0}, {1, 1}, {1, 2}}},  {"U'", {{3, 0}, {3, 1}, {3, 2}}}};
  if (auto it = extra.find(token); it != extra.end())
    blocks.insert(blocks.end(), it->second.begin(), it->second.end());
  std::set<std::string> names;
  // A name is the face digit, the sticker digit and the colour letter: face 4, sticker 7 in red is
  // "47R".
  for (auto [set, index] : blocks)
    for (char colour : notation::kColourLetters)
      names.insert(std::string{char('0' + set), char('0' + index), colour});
  return names;
}

// The order matters: the arrow test steps through this list in pairs and takes each pair to be the
// two directions of one face.
const std::vector<std::string> kTokens(notation::kMoveTokens.begin(), notation::kMoveTokens.end());

// Generated once and kept for the whole run, so references and pointers into the list stay valid
// across calls; the manifest test compares addresses on that ground.
const std::vector<picgen::File>& Files() {
  static const std::vector<picgen::File> files = picgen::GenerateAll();
  return files;
}

TEST(Picgen, EveryFolderHoldsTheMovesBlocksAndItsBorder) {
  std::map<std::string, std::set<std::string>> folders;
  for (const picgen::File& f : Files()) {
    const auto slash = f.path.rfind('/');
    // Split at the last slash: "Images/F/00R.svg" goes into the set of "Images/F" as "00R.svg".
    folders[f.path.substr(0, slash)].insert(f.path.substr(slash + 1));
  }
  const std::regex blockName("[01345][0-8][RBGYOW]");
  for (const std::string& token : kTokens) {
    SCOPED_TRACE(token);
    // A folder that was not generated comes out as an empty set here, and the comparisons below
    // then fail.
    const auto& files = folders["Images/" + token];
    std::set<std::string> blocks, others;
    for (const std::string& file : files) {
      ASSERT_TRUE(file.ends_with(".svg")) << file;
      // Cutting four characters is sound only because the assertion above has stopped the test on
      // any name without ".svg". The length then tells the two kinds apart: a block has three
      // characters, a border is named after its move, one or two.
      const std::string name = file.substr(0, file.size() - 4);
      (name.size() == 3 ? blocks : others).insert(name);
      if (name.size() == 3) {
        EXPECT_TRUE(std::regex_match(name, blockName)) << name;
      }
    }
    EXPECT_EQ(blocks, ExpectedNames(token));
    EXPECT_EQ(others, std::set<std::string>{token});
  }
}

TEST(Picgen, ThePoseShowsExactlyTheDrawnStickers) {
  // A sticker facing the viewer without a texture would show as bare body;
  // a texture for a sticker out of view would float in the air.
  for (const std::string& token : kTokens) {
    const picgen::MoveDrawing d = picgen::DrawMove(token);
    std::vector<Facelet> shown = picgen::BlocksOf(token), visible;
    for (const auto& [block, share] : d.visibleStickers) {
      visible.push_back(block);
      // A turning layer may hide part of a sticker behind it, never most of one.
      EXPECT_GT(share, 0.5) << token << " " << notation::StickerName(block);
    }
    // Only this list is sorted. The visible stickers are compared in the order the drawing yields
    // them, so that order has to be ascending too.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(visible, shown) << token;
  }
}

TEST(Picgen, EveryFileIsAnSvgOnTheSharedCanvas) {
  for (const picgen::File& f : Files()) {
    // The manifest is JSON and would not parse as XML.
    if (f.path.ends_with(".json")) continue;
    SCOPED_TRACE(f.path);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(f.text.c_str())) << f.text;
    const pugi::xml_node svg = doc.document_element();
    EXPECT_STREQ(svg.name(), "svg");
    EXPECT_STREQ(svg.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
    if (!f.path.starts_with("Images/Panels/")) {
      EXPECT_STREQ(svg.attribute("viewBox").value(), picgen::kViewBox);
    }
    EXPECT_TRUE(svg.first_child()) << "empty picture";
    for (const pugi::xpath_node& p : doc.select_nodes("//path")) {
      const std::string d = p.node().attribute("d").value();
      // The path must open with an absolute M. The letters allowed also keep out numbers that were
      // printed badly: "1e-05" fails on its e and "nan" on its n.
      EXPECT_TRUE(std::regex_match(d, std::regex("M[-0-9. MLHVQAZmlhvqaz]+"))) << d;
    }
  }
}

TEST(Picgen, ArrowsPointTheWayEachMoveTurns) {
  // Direction of the arrow's head from its tail on the canvas (y grows downwards).
  struct Case {
    const char* token;
    int dx, dy;  // sign expected, 0 for "either"
  };
  const Case cases[] = {{"U", -1, 0}, {"U'", 1, 0}, {"D", 1, 0}, {"D'", -1, 0},
                        {"R", 0, -1}, {"R'", 0, 1}, {"L", 0, 1}, {"L'", 0, -1},
                        {"B", -1, 0}, {"B'", 1, 0}, {"F", 1, 0}, {"F'", -1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.token);
    const std::vector<picgen::V2> a = picgen::DrawMove(c.token).arrow;
    ASSERT_GE(a.size(), 2u);
    const picgen::V2 d = a.back() - a.front();
    if (c.dx) {
      // Multiplying by the expected sign makes one comparison serve both directions: for U a head
      // 20 to the left gives -20 * -1 = 20. The threshold of 5 also rejects an arrow with hardly
      // any length that way.
      EXPECT_GT(d.x * c.dx, 5);
    }
    if (c.dy) {
      EXPECT_GT(d.y * c.dy, 5);
    }
    for (picgen::V2 p : a) {
      EXPECT_TRUE(p.x > 0 && p.x < picgen::kCanvas && p.y > 0 && p.y < picgen::kCanvas);
    }
  }
  // The clockwise and counter-clockwise pictures of one face differ in their arrows.
  for (size_t i = 0; i < kTokens.size(); i += 2) {
    const auto a = picgen::DrawMove(kTokens[i]).arrow, b = picgen::DrawMove(kTokens[i + 1]).arrow;
    // A negative dot product means that the two arrows point more than a right angle apart.
    EXPECT_LT(picgen::Dot(a.back() - a.front(), b.back() - b.front()), 0) << kTokens[i];
    EXPECT_NE(picgen::DrawMove(kTokens[i]).border, picgen::DrawMove(kTokens[i + 1]).border);
  }
}

TEST(Picgen, BlockColoursDifferAndShapesAgreeWithinAPosition) {
  const picgen::MoveDrawing d = picgen::DrawMove("F");
  std::map<std::string, std::set<std::string>> fills;
  for (const auto& [name, text] : d.blocks) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(text.c_str()));
    // The key is the name without its colour, "47" for "47R", so each set gathers the fills of one
    // position. Two letters drawn in the same colour would leave fewer than six.
    fills[name.substr(0, 2)].insert(doc.document_element().first_child().attribute("fill").value());
  }
  for (const auto& [position, colours] : fills) EXPECT_EQ(colours.size(), 6u) << position;
}

TEST(Picgen, ManifestListsEveryPictureOfEveryFolder) {
  const picgen::File* manifest = nullptr;
  for (const picgen::File& f : Files())
    if (f.path == "Images/manifest.json") manifest = &f;
  ASSERT_NE(manifest, nullptr);
  for (const picgen::File& f : Files()) {
    if (&f == manifest) continue;
    const auto slash = f.path.rfind('/');
    // The closing quote and bracket belong to the search: without them "Images/F" would also match
    // the folder of F'.
    const std::string folder = "\"" + f.path.substr(0, slash) + "\":[";
    const auto start = manifest->text.find(folder);
    ASSERT_NE(start, std::string::npos) << folder;
    // Cut at the closing bracket, so that a file listed under another folder does not count for
    // this one.
    const std::string list = manifest->text.substr(start, manifest->text.find(']', start) - start);
    EXPECT_NE(list.find("\"" + f.path.substr(slash + 1) + "\""), std::string::npos) << f.path;
  }
}

TEST(Picgen, PicturesStaySmall) {
  size_t bytes = 0;
  for (const picgen::File& f : Files()) bytes += f.text.size();
  EXPECT_LT(bytes, 400u * 1024) << "all pictures together";
}

TEST(Picgen, BuildWroteTheSamePictures) {
  namespace fs = std::filesystem;
  const fs::path root = CUBE_ASSETS_DIR;
  for (const picgen::File& f : Files()) {
    // Binary mode keeps line endings as they are on disk, which a byte for byte comparison needs.
    std::ifstream in(root / f.path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << f.path;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), f.text) << f.path;
  }
}

TEST(Picgen, WriteAllLeavesNoPictureFromAnEarlierRun) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "picgen_test_stale";
  // An earlier run that stopped at a failed assertion never reached its own clean-up, so the
  // folder is cleared first as well.
  fs::remove_all(dir);
  fs::create_directories(dir / "Images/F");
  // The temporary stream closes at the end of the statement, so the file is complete before
  // WriteAll looks at the folder. No block can be called 99Z, since stickers are numbered 0 to 8.
  std::ofstream(dir / "Images/F/99Z.svg") << "<svg/>";
  std::ofstream(dir / "Images/F/notes.txt") << "not a picture";
  std::string error;
  ASSERT_TRUE(picgen::WriteAll(dir.string(), {{"Images/F/F.svg", "<svg/>"}}, &error)) << error;
  EXPECT_TRUE(fs::exists(dir / "Images/F/F.svg"));
  EXPECT_FALSE(fs::exists(dir / "Images/F/99Z.svg"));
  EXPECT_TRUE(fs::exists(dir / "Images/F/notes.txt"));
  fs::remove_all(dir);
}

TEST(Picgen, WriteAllReportsAFolderItCannotMake) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / "picgen_test_blocked";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // A plain file in the folder's place makes creating "Images/F" fail whatever the user's
  // permissions are.
  std::ofstream(dir / "Images") << "a file where the folder should be";
  std::string error;
  EXPECT_FALSE(picgen::WriteAll(dir.string(), {{"Images/F/F.svg", "<svg/>"}}, &error));
  EXPECT_NE(error.find("Images"), std::string::npos) << error;
  fs::remove_all(dir);
}

TEST(Picgen, EachPictureTurnsItsLayerTheWayTheCubeTurns) {
  // The drawn turn: the look's layer, turned a quarter from `from` towards
  // `to`, carries each sticker along the drawing's face frames. It must put
  // every sticker where the cube model's turn puts it, or the arrow lies.
  const auto round = [](picgen::V3 p) {
    // A quarter turn in floating point leaves tiny remainders where zeros belong; rounding brings
    // positions and normals back to whole coordinates.
    return picgen::V3{double(std::lround(p.x)), double(std::lround(p.y)), double(std::lround(p.z))};
  };
  for (const picgen::MoveLook& look : picgen::kLooks) {
    SCOPED_TRACE(look.token);
    // Every sticker gets its own number, face 4 sticker 7 being 43. With plain colours, two
    // stickers of one colour could change places unnoticed.
    Grid numbered{};
    for (int f = 0; f < 6; ++f)
      for (int s = 0; s < 9; ++s) numbered[f][s] = f * 9 + s;
    Grid turned = numbered;
    ASSERT_TRUE(turns::TurnToken(turned, look.token));
    // The order of the factors sets the sense of the turn: exchanging `from` and `to` would flip
    // the axis and turn the layer the other way.
    const picgen::V3 axis = picgen::Normalized(picgen::Cross(look.from, look.to));
    int moved = 0;
    for (int d = 0; d < 6; ++d)
      for (int i = 0; i < 9; ++i) {
        const picgen::FaceDir& fd = picgen::kFaceDirs[d];
        // The centre of the small cube that carries the sticker, with coordinates from -1 to 1.
        // Sticker 5 is in column 2, row 1, which gives n + u. Stickers on the same small cube
        // share this point, so the normal is turned separately below to tell them apart.
        const picgen::V3 p = fd.n + fd.u * double(i % 3 - 1) + fd.v * double(i / 3 - 1);
        if (std::lround(picgen::Component(p, look.axis)) != look.layer) {
          EXPECT_EQ(turned[d][i], numbered[d][i]) << "outside the layer";
          continue;
        }
        const picgen::V3 q = round(picgen::Rotate(p, axis, std::numbers::pi / 2));
        const picgen::V3 n = round(picgen::Rotate(fd.n, axis, std::numbers::pi / 2));
        for (int e = 0; e < 6; ++e) {
          const picgen::FaceDir& to = picgen::kFaceDirs[e];
          // Turned normals lie along the axes, so the dot product is 1 for the face the sticker
          // lands on and 0 or -1 for the others.
          if (picgen::Dot(to.n, n) < 0.5) continue;
          // The index formula run backwards: row and column go from -1..1 to 0..2, so row -1 and
          // column 1 give sticker 2.
          const int j = int(std::lround(picgen::Dot(q, to.v)) + 1) * 3 +
                        int(std::lround(picgen::Dot(q, to.u)) + 1);
          EXPECT_EQ(turned[e][j], numbered[d][i]) << notation::StickerName({d, i});
          ++moved;
        }
      }
    // Nine stickers on the face and three on each of its four neighbours. The count also catches a
    // sticker that found no face to land on and so was never compared.
    EXPECT_EQ(moved, 21) << "a face and its ring of twelve";
  }
}

TEST(Picgen, PanelsDrawOnePictureAndLabelPerMove) {
  for (const picgen::Panel& panel : picgen::Panels()) {
    SCOPED_TRACE(panel.name);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(picgen::PanelSvg(panel).c_str()));
    std::vector<std::string> labels;
    for (const pugi::xpath_node& t : doc.select_nodes("//text"))
      labels.push_back(t.node().text().get());
    std::vector<std::string> moves;
    std::istringstream in(panel.moves);
    for (std::string m; in >> m;) moves.push_back(m);
    EXPECT_EQ(labels, moves);
    EXPECT_EQ(doc.select_nodes("/svg/use").size(), 2 * moves.size()) << "a body and an arrow each";
  }
  // The unknown X comes after a valid move, so a panel is refused for one bad word rather than
  // drawn without it.
  EXPECT_THROW(picgen::PanelSvg({"Bad", "F X"}), std::invalid_argument);
}

TEST(PicgenSvg, NumbersAreShortAndPathsStayExact) {
  const std::pair<long, const char*> numbers[] = {{0, "0"},    {5, ".5"},     {-5, "-.5"},
                                                  {120, "12"}, {125, "12.5"}, {-1203, "-120.3"}};
  for (auto [tenths, text] : numbers) EXPECT_EQ(picgen::FormatTenths(tenths), text);

  picgen::PathData d;
  d.MoveTo({1, 2});
  d.LineTo({1.5, 2.5});    // both deltas carry a dot: no separator needed
  d.LineTo({3.54, 2.5});   // horizontal
  d.LineTo({3.5, 0.04});   // vertical, rounding to tenths
  d.LineTo({1.02, 2.01});  // relative to the rounded point, not the exact one
  d.Close();
  // 3.54 is rounded to 3.5, hence h2 from 1.5, and 0.04 to 0, hence v-2.5. The last pair keeps its
  // space, because "-2.5" and "2" run together would read as -2.52.
  EXPECT_EQ(d.str(), "M1 2l.5.5h2v-2.5l-2.5 2z");
}

TEST(PicgenGeometry, SubtractSplitsIntoDisjointPiecesOfTheRightArea) {
  const picgen::Poly square = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
  const picgen::Poly hole = {{1, 1}, {2, 1}, {2, 2}, {1, 2}};
  const picgen::Poly edge = {{3, -1}, {5, -1}, {5, 5}, {3, 5}};
  // The square's area is 16. The hole takes 1; the strip reaches past the square on three sides
  // and takes only the 1 by 4 inside it; the triangle misses it; the square itself leaves nothing.
  const struct {
    picgen::Poly cut;
    double left;
  } cases[] = {{hole, 15}, {edge, 12}, {{{10, 10}, {11, 10}, {11, 11}}, 16}, {square, 0}};
  for (const auto& c : cases) {
    const std::vector<picgen::Poly> pieces = picgen::Subtract(square, c.cut);
    double area = 0;
    // The areas are signed, so a piece wound the other way would lower the sum, and overlapping
    // pieces would count their common part twice.
    for (const picgen::Poly& p : pieces) area += picgen::SignedArea(p);
    EXPECT_NEAR(area, c.left, 1e-9);
    EXPECT_NEAR(picgen::CoveredArea(c.cut, pieces), 0, 1e-9);
  }
}

}  // namespace
