// The 3D cube of the capture scene: every sticker is there, hit-testable,
// on its face, and the stickers of each piece of the piece table sit on one
// piece of the model, as children of that piece's object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "../capture/capture_fixture.h"
#include "cube/pieces.h"

namespace {

using engine::Vec3;

class CubeModelTest : public CaptureScene {
 protected:
  void SetUp() override { Open(); }

  engine::GameObject& StickerAt(const pieces::Facelet& f) {
    return d.Object(notation::StickerName(f));
  }
  // The outward direction of a sticker object: the side of its quad that
  // shows (-Z).
  static Vec3 Outward(const engine::GameObject& o) { return o.rotation() * Vec3(0, 0, -1); }
  // Where a sticker is in the cube's own space.
  Vec3 InCube(const engine::GameObject& o) {
    return Vec3(d.Object("Torvic's cube").worldToLocal() * engine::Vec4(o.position(), 1.0f));
  }
  // The unit piece a sticker lies on, in the cube's own space.
  Vec3 PieceOf(const pieces::Facelet& f) {
    const engine::GameObject& o = StickerAt(f);
    const Vec3 c = InCube(o) - Outward(o) * 0.5f;
    return {std::round(c.x), std::round(c.y), std::round(c.z)};
  }
};

TEST_F(CubeModelTest, EveryStickerFacesOutOfItsFaceAndIsHitTestable) {
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) {
      const std::string name = notation::StickerName({f, i});
      SCOPED_TRACE(name);
      engine::GameObject& o = d.Object(name);
      ASSERT_NE(o.parent(), nullptr);
      EXPECT_EQ(o.parent()->parent(), &d.Object("Torvic's cube"));
      EXPECT_LT(glm::length(Outward(o) - cube_model::FaceNormal(f)), 1e-4f);
      // A ray straight at the sticker from outside hits it.
      const Vec3 p = o.position();
      auto hit = engine::Raycast(engine::Ray{p + Outward(o) * 5.0f, -Outward(o)}, 100.0f);
      ASSERT_TRUE(hit.has_value());
      EXPECT_EQ(hit->gameObject, &o);
    }
}

TEST_F(CubeModelTest, PiecesOfThePieceTableAreMadeOfTouchingStickers) {
  std::set<std::tuple<int, int, int>> seen;
  auto check = [&](const auto& piece, int zeros) {
    const Vec3 at = PieceOf(piece[0]);
    std::string name;
    for (const auto& f : piece) name += notation::StickerName(f) + " / ";
    SCOPED_TRACE(name);
    int zeroCoordinates = (at.x == 0) + (at.y == 0) + (at.z == 0);
    EXPECT_EQ(zeroCoordinates, zeros);
    EXPECT_TRUE(seen.insert({int(at.x), int(at.y), int(at.z)}).second) << "piece used twice";
    const engine::GameObject* pieceObject = StickerAt(piece[0]).parent();
    EXPECT_EQ(pieceObject->name(), cube_model::PieceName(glm::ivec3(at)));
    EXPECT_EQ(pieceObject->localPosition(), at);
    for (size_t a = 0; a < piece.size(); ++a) {
      EXPECT_EQ(PieceOf(piece[a]), at);
      EXPECT_EQ(StickerAt(piece[a]).parent(), pieceObject);
      for (size_t b = a + 1; b < piece.size(); ++b) {
        // Stickers on two sides of one piece, meeting at its edge.
        const float gap = glm::length(InCube(StickerAt(piece[a])) - InCube(StickerAt(piece[b])));
        EXPECT_NEAR(gap, std::sqrt(0.5f), 0.03f);
      }
    }
  };
  for (const auto& corner : pieces::kCornerPieces) check(corner, 0);
  for (const auto& edge : pieces::kEdgePieces) check(edge, 1);
  for (const auto& centre : pieces::kCentres) check(std::array<pieces::Facelet, 1>{centre}, 2);
  EXPECT_EQ(seen.size(), 26u);
}

TEST_F(CubeModelTest, MaterialsHaveTheirOwnTexturesFromTheAssets) {
  std::set<const engine::Texture*> textures;
  for (const engine::Material& m : screen().Materials) textures.insert(m.mainTexture.get());
  textures.insert(screen().Gray.mainTexture.get());
  EXPECT_EQ(textures.size(), 7u);
  for (const engine::Texture* t : textures) {
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->file.empty()) << t->name << " was not loaded from a file";
  }
}

}  // namespace
