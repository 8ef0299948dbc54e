// The read-back of the 3D cube on screen: the capture cube as entered and
// turned, hidden, the spinning tour cube, and a cube of 27 pieces with its
// stickers below them, whole and in the middle of a layer turn.
#include "cube3d/shown_facelets.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "../capture/capture_fixture.h"
#include "cube/my_cube.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// The grid as colour letters, X for anything that is no colour.
std::string Letters(const Grid& grid) {
  std::string out;
  for (const auto& face : grid)
    for (int32_t c : face) out += notation::IsColour(c) ? notation::ColourLetter(c) : 'X';
  return out;
}

// The view of `grid` with `side` towards the user, Top up.
std::string SeenFrom(const Grid& grid, const char* side) {
  MyCube cube(grid);
  return Letters(cube.RotateCube(side, grid));
}

class ShownFaceletsCapture : public CaptureScene {};

TEST_F(ShownFaceletsCapture, TheCaptureCubeAsEnteredAndAsTurned) {
  Open();
  EXPECT_EQ(cube_model::ShownFacelets(d.world()),
            "XXXXGXXXXXXXXOXXXXXXXXBXXXXXXXXRXXXXXXXXYXXXXXXXXWXXXX");

  const Grid grid = Scrambled(13);
  Enter(grid);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), Letters(grid));

  // Turned about the vertical axis, each side in turn comes to the front.
  for (const char* side : {"Right", "Back", "Left", "Front"}) {
    SCOPED_TRACE(side);
    screen().TurnLeft();  // the face on the right comes to the front
    Settle();
    EXPECT_EQ(cube_model::ShownFacelets(d.world()), SeenFrom(grid, side));
  }

  // Rolled upside down (two turns up, two turns left): Bottom on top, Front
  // still towards the user but its picture turned half round, Left on the
  // right.
  for (int k = 0; k < 2; ++k) screen().TurnUp();
  for (int k = 0; k < 2; ++k) screen().TurnLeft();
  ASSERT_EQ(screen().model.pose().top, BOTTOM);
  ASSERT_EQ(screen().model.pose().front, FRONT);
  Settle();
  const std::optional<std::string> rolled = cube_model::ShownFacelets(d.world());
  ASSERT_TRUE(rolled.has_value());
  const std::string front = Letters(grid).substr(9 * FRONT, 9);
  EXPECT_EQ(rolled->substr(9 * FRONT, 9), std::string(front.rbegin(), front.rend()));
  EXPECT_EQ((*rolled)[9 * TOP + 4], 'W');
  EXPECT_EQ((*rolled)[9 * RIGHT + 4], 'R');
  EXPECT_EQ((*rolled)[9 * BOTTOM + 4], 'Y');
}

TEST_F(ShownFaceletsCapture, NoCubeIsReadWhileItIsHidden) {
  Open();
  d.Press("btn_Done");  // grey stickers: the message covers the cube
  ASSERT_TRUE(d.IsShown("MessageBox"));
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), std::nullopt);
  d.Press("btn_CloseMessage");
  EXPECT_NE(cube_model::ShownFacelets(d.world()), std::nullopt);
}

TEST(ShownFacelets, NoneWithoutACubeOrACamera) {
  engine::HeadlessDriver d;
  RegisterAllScenes(d.world());
  d.LoadScene("MainMenu");
  d.StepFrame();
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), std::nullopt);

  d.LoadScene("GetCubeV2");
  d.StepFrame();
  d.Object("Main Camera").SetActive(false);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), std::nullopt);
}

TEST(ShownFacelets, TheSpinningTourCubeIsReadInWhicheverSideFacesTheUser) {
  engine::HeadlessDriver d;
  RegisterAllScenes(d.world());
  d.LoadScene("KnowYourCube");
  d.StepFrame();
  // Page 0 colours every edge in its face's colour, the rest grey.
  Grid edges{};
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i) edges[f][i] = i % 2 == 1 ? kSolvedFaceColours[f] : -1;
  std::set<std::string> seen;
  for (int k = 0; k < 40; ++k) {
    d.StepSeconds(0.5f);
    const std::optional<std::string> shown = cube_model::ShownFacelets(d.world());
    ASSERT_TRUE(shown.has_value());
    seen.insert(*shown);
    bool oneOfTheSides = false;
    for (const char* side : {"Front", "Right", "Back", "Left"})
      oneOfTheSides = oneOfTheSides || *shown == SeenFrom(edges, side);
    EXPECT_TRUE(oneOfTheSides) << *shown;
  }
  EXPECT_EQ(seen.size(), 4u) << "20 seconds of spin show every side";
}

// A cube of 27 unit pieces under one root, each sticker a child of its piece,
// as a player's cube may be built.
class PieceCube : public ::testing::Test {
 protected:
  engine::HeadlessDriver d;
  cube_model::StickerMaterials materials;
  GameObject* root = nullptr;
  std::vector<GameObject*> pieces;

  void Build(const Grid& grid) {
    d.RegisterScene("Pieces", [](engine::World& w) {
      GameObject* camera = w.CreateObject("Main Camera");
      camera->AddComponent<engine::Camera>();
      camera->SetPosition(Vec3(2.0f, 5.0f, -12.0f));
      camera->LookAt(Vec3(0.0f));
    });
    d.LoadScene("Pieces");
    materials = cube_model::LoadStickerMaterials();
    root = d.world().CreateObject("Player cube");
    for (int x = -1; x <= 1; ++x)
      for (int y = -1; y <= 1; ++y)
        for (int z = -1; z <= 1; ++z) {
          GameObject* piece = root->AddChild("Piece");
          piece->SetLocalPosition(Vec3(x, y, z) * 1.02f);
          pieces.push_back(piece);
        }
    // Each sticker under the piece it touches.
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) {
        const Vec3 at = cube_model::StickerPosition(f, i);
        const Vec3 n = cube_model::FaceNormal(f);
        const Vec3 centre = at - n * 0.5f;
        GameObject* owner = nullptr;
        for (GameObject* p : pieces)
          if (glm::length(p->localPosition() / 1.02f - centre) < 0.1f) owner = p;
        ASSERT_NE(owner, nullptr);
        GameObject* s = owner->AddChild(notation::StickerName({f, i}));
        s->SetLocalPosition(n * 0.51f);
        auto* r = s->AddComponent<engine::MeshRenderer>(engine::Mesh::Sticker);
        const int32_t c = grid[f][i];
        r->SetMaterial(notation::IsColour(c) ? materials.colours[c] : materials.gray);
      }
  }
  // Turns the pieces of one layer (those whose centre has `axis` coordinate
  // `side`) about that axis.
  void TurnLayer(Vec3 axis, float side, float degrees) {
    for (GameObject* p : pieces) {
      if (std::fabs(glm::dot(p->localPosition() / 1.02f, axis) - side) > 0.1f) continue;
      const engine::Quat q = engine::AngleAxis(degrees, axis);
      p->SetLocalPosition(q * p->localPosition());
      p->SetLocalRotation(q * p->localRotation());
    }
  }
};

TEST_F(PieceCube, StickersUnderPiecesAreReadByWhereTheyAre) {
  const Grid grid = Scrambled(31);
  Build(grid);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), Letters(grid));

  // The whole cube turned a quarter about the vertical: Right towards the user.
  root->SetRotation(engine::AngleAxis(90.0f, engine::kUp));
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), SeenFrom(grid, "Right"));
  // A little off the quarter still reads the same.
  root->SetRotation(engine::AngleAxis(101.0f, engine::kUp) *
                    engine::AngleAxis(6.0f, engine::kRight));
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), SeenFrom(grid, "Right"));
  root->SetRotation(engine::QuatIdentity());

  // Halfway through a turn of the top layer the stickers are on no places.
  TurnLayer(engine::kUp, 1.0f, 45.0f);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), std::nullopt);
  // At the quarter the model shows the turned cube: +90 about +Y is a
  // clockwise turn of the top face seen from above (left-handed axes).
  TurnLayer(engine::kUp, 1.0f, 45.0f);
  MyCube turned(grid);
  turned.Move("U", "Front");
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), Letters(turned.cube));

  // A sticker hidden: no whole cube is shown.
  d.Object("Front 3").SetActive(false);
  EXPECT_EQ(cube_model::ShownFacelets(d.world()), std::nullopt);
}

}  // namespace
