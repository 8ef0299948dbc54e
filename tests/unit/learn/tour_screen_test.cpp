// The know-your-cube tour: the colouring of every page, the page cap and the
// message box, the camera heights and the turns of the model.
#include "learn/tour_screen.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/text_keys.h"
#include "learn_fixture.h"

namespace {

using engine::GameObject;
using engine::HeadlessDriver;

constexpr int kGray = -1;

// Colour code shown by every sticker (kGray for the grey material).
using Colouring = std::array<std::array<int, 9>, 6>;

// Enters the tour from the menu and reads the model back through its materials, so the tests judge
// what is displayed and not what the screen intended.
struct TourScene {
  HeadlessDriver d;
  Lang lang;
  explicit TourScene(const std::string& language = "English") : lang(kLanguagePack, language) {
    learn_test::OpenFromMenu(d, "btn_KnowYourCube", "KnowYourCube", language);
  }
  KnowYourCube& tour() { return d.ComponentOf<KnowYourCube>("KnowYourCubeCanvas"); }
  Colouring Shown() {
    Colouring c{};
    KnowYourCube& t = tour();
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i) {
        // A sticker's colour is found by comparing its texture with those of the six colour
        // materials. If none matches it counts as grey, and the check below then insists on the
        // grey texture, so an unknown material fails instead of passing as grey.
        const engine::Material& m = d.MaterialOf(notation::StickerName({f, i}));
        c[f][i] = kGray;
        for (int k = 0; k < 6; ++k)
          if (m.mainTexture == t.Materials[k].mainTexture) c[f][i] = k;
        if (c[f][i] == kGray) {
          EXPECT_EQ(m.mainTexture, t.Gray.mainTexture);
        }
      }
    return c;
  }
  // Goes forward only, as the tour has no way back; an earlier page leaves it where it is. The
  // page may be at most 18, where currentStep stops rising.
  void GoTo(int page) {
    while (tour().currentStep < page) d.Press("btn_Next");
  }
};

// Stickers in their face colour: `which[f]` lists the indices of face f.
Colouring FaceColours(const std::array<std::vector<int>, 6>& which) {
  // The array starts uninitialised, so all faces are filled with grey before the listed stickers
  // get their colour. Faces without a list stay grey, which makes FaceColours({}) a wholly grey
  // cube.
  Colouring c;
  for (auto& face : c) face.fill(kGray);
  for (int f = 0; f < 6; ++f)
    for (int i : which[f]) c[f][i] = kSolvedFaceColours[f];
  return c;
}

// Stickers are numbered row by row from 0 to 8, so the odd numbers are the edges, 4 is the centre
// and 0, 2, 6 and 8 are the corners.
const std::vector<int> kEdges{1, 3, 5, 7};
const std::vector<int> kAll{0, 1, 2, 3, 4, 5, 6, 7, 8};

TEST(KnowYourCubeTour, StartColoursTheTwentyFourEdgeStickers) {
  TourScene s;
  EXPECT_EQ(s.tour().currentStep, 0);
  EXPECT_EQ(s.d.TextOf("instruction_text"), s.lang.getString("KnowYourCube0"));
  EXPECT_FALSE(s.d.TextOf("instruction_text").empty());
  const Colouring shown = s.Shown();
  EXPECT_EQ(shown, FaceColours({kEdges, kEdges, kEdges, kEdges, kEdges, kEdges}));
  // Counts apart from the pattern above: four edges on each of six faces make 24.
  int coloured = 0;
  for (const auto& face : shown)
    for (int c : face) coloured += c != kGray;
  EXPECT_EQ(coloured, 24);
  EXPECT_FALSE(s.d.IsShown("MessageBox"));
  EXPECT_EQ(s.d.TextOf("txt_Next"), s.lang.getString("Next"));
  EXPECT_EQ(s.d.TextOf("txt_OK"), s.lang.getString("OK"));
}

TEST(KnowYourCubeTour, PaintingOperations) {
  TourScene s;
  // The order matters. Paint leaves the centres as they are, so they can be seen to stay grey only
  // after PaintGray has cleared them.
  s.tour().PaintGray();
  EXPECT_EQ(s.Shown(), FaceColours({}));  // centres included
  s.tour().Paint();
  const std::vector<int> allButCentre{0, 1, 2, 3, 5, 6, 7, 8};
  EXPECT_EQ(s.Shown(), FaceColours({allButCentre, allButCentre, allButCentre, allButCentre,
                                    allButCentre, allButCentre}));
}

TEST(KnowYourCubeTour, EveryPageColoursItsStickersAndShowsItsText) {
  TourScene s("Hindi");
  const std::vector<int> s7{7}, s35{3, 5}, s1{1}, corners{0, 2, 6, 8}, s68{6, 8}, s02{0, 2};
  const std::vector<int> centre{4}, bottomRow{6, 7, 8}, middleRow{3, 4, 5}, topRow{0, 1, 2};
  const std::vector<int> bottomRowCentre{4, 6, 7, 8}, lowerTwo{3, 4, 5, 6, 7, 8}, none{};
  // One entry per page from 0 to 17, each listing the four sides, then the top, then the bottom.
  // On page 1, for example, the lowest edge sticker of each side and the four edges of the bottom
  // make up the bottom edge pieces.
  const std::vector<Colouring> pages{
      FaceColours({kEdges, kEdges, kEdges, kEdges, kEdges, kEdges}),
      FaceColours({s7, s7, s7, s7, none, kEdges}),
      FaceColours({s35, s35, s35, s35, none, none}),
      FaceColours({s1, s1, s1, s1, none, none}),  // + white top edges, below
      FaceColours({corners, corners, corners, corners, corners, corners}),
      FaceColours({s68, s68, s68, s68, none, corners}),
      FaceColours({s02, s02, s02, s02, corners, none}),
      FaceColours({centre, centre, centre, centre, centre, centre}),
      FaceColours({centre, centre, centre, centre, centre, centre}),
      FaceColours({centre, centre, centre, centre, centre, centre}),
      FaceColours({centre, centre, centre, centre, centre, centre}),
      FaceColours({kAll, kAll, kAll, kAll, kAll, kAll}),
      FaceColours({bottomRow, bottomRow, bottomRow, bottomRow, none, kAll}),
      FaceColours({middleRow, middleRow, middleRow, middleRow, none, none}),
      FaceColours({topRow, topRow, topRow, topRow, kAll, none}),
      FaceColours({bottomRowCentre, bottomRowCentre, bottomRowCentre, bottomRowCentre, none, kAll}),
      FaceColours({lowerTwo, lowerTwo, lowerTwo, lowerTwo, none, kAll}),
      FaceColours({kAll, kAll, kAll, kAll, kAll, kAll}),
  };
  // The pages are taken in order on one scene, so a page that failed to clear its predecessor's
  // colours would show extra stickers here.
  for (int p = 0; p < 18; ++p) {
    s.GoTo(p);
    Colouring expected = pages[p];
    // FaceColours can give a face just its own solved colour. The top edges of this page are white
    // instead, so they are written over a copy of the table entry.
    if (p == 3)
      for (int i : kEdges) expected[4][i] = WHITE;
    EXPECT_EQ(s.Shown(), expected) << "page " << p;
    EXPECT_EQ(s.d.TextOf("instruction_text"), s.lang.getString(text_keys::TourKey(p))) << p;
    EXPECT_FALSE(s.d.TextOf("instruction_text").empty()) << p;
  }
}

TEST(KnowYourCubeTour, PageEighteenShowsTheMessageBoxAndStaysThere) {
  TourScene s;
  for (int i = 0; i < 18; ++i) s.d.Press("btn_Next");
  EXPECT_EQ(s.tour().currentStep, 18);
  EXPECT_TRUE(s.d.IsShown("MessageBox"));
  EXPECT_EQ(s.d.TextOf("txt_Message"), s.lang.getString("KnowYourCube18"));
  EXPECT_FALSE(s.d.TextOf("txt_Message").empty());
  EXPECT_EQ(s.d.TextOf("instruction_text"), "");
  const Colouring solved = FaceColours({kAll, kAll, kAll, kAll, kAll, kAll});
  EXPECT_EQ(s.Shown(), solved);  // page 17's colouring stays

  // A 19th press: still page 18, the box comes back, the text is cleared again.
  s.d.Object("MessageBox").SetActive(false);
  const int clicks = learn_test::Clicks(s.d);
  s.d.Press("btn_Next");
  EXPECT_EQ(s.tour().currentStep, 18);
  EXPECT_TRUE(s.d.IsShown("MessageBox"));
  EXPECT_EQ(s.d.TextOf("instruction_text"), "");
  EXPECT_EQ(learn_test::Clicks(s.d), clicks + 1);
  EXPECT_EQ(s.Shown(), solved);

  s.d.Press("btn_OK");
  EXPECT_FALSE(s.d.IsShown("MessageBox"));
  // OK closes the box and also takes Next away, so the tour cannot be pressed further. PressButton
  // reports false for it, and the menu button remains as the way out.
  EXPECT_FALSE(s.d.IsShown("btn_Next"));
  EXPECT_FALSE(s.d.PressButton("btn_Next"));
  s.d.Press("btn_MainMenu");
  s.d.StepFrame();
  EXPECT_EQ(s.d.sceneName(), "MainMenu");
}

TEST(KnowYourCubeTour, CentrePagesShareOneColouringAtTheirOwnHeights) {
  TourScene s;
  s.GoTo(7);
  const Colouring centres = s.Shown();
  for (int p = 7; p <= 10; ++p) {
    s.GoTo(p);
    EXPECT_EQ(s.Shown(), centres) << p;
    // The camera glides to its height, so it gets four seconds to settle and a small tolerance for
    // what is left of the way.
    s.d.StepSeconds(4.0f);
    const engine::Vec3 at = s.d.Object("Main Camera").position();
    EXPECT_NEAR(at.y, KnowYourCube::CameraHeight(p), 0.05f) << p;
    EXPECT_NEAR(at.z, KnowYourCube::kCameraZ, 0.05f) << p;
  }
  EXPECT_EQ(KnowYourCube::CameraHeight(7), 5.0f);
  EXPECT_EQ(KnowYourCube::CameraHeight(8), -5.0f);
  EXPECT_EQ(KnowYourCube::CameraHeight(9), 0.0f);
  EXPECT_EQ(KnowYourCube::CameraHeight(10), 5.0f);
  // The camera keeps looking at the model, and stays put on page 18.
  GameObject& cam = s.d.Object("Main Camera");
  const engine::Vec3 toCube =
      glm::normalize(s.d.Object("Torvic's cube").position() - cam.position());
  // Both vectors have length one, so their product is the cosine of the angle between them; above
  // 0.999 means less than about 2.6 degrees off the model.
  EXPECT_GT(glm::dot(cam.forward(), toCube), 0.999f);
  s.GoTo(18);
  const engine::Vec3 before = cam.position();
  s.d.StepSeconds(1.0f);
  EXPECT_EQ(cam.position(), before);
}

TEST(KnowYourCubeTour, ArrowKeysTurnTheTargetTheOppositeWay) {
  TourScene s;
  KnowYourCube& tour = s.tour();
  GameObject& model = s.d.Object("Torvic's cube");

  // Spinning: the model turns about the vertical, 30 degrees a second.
  engine::Quat a = model.rotation();
  s.d.StepSeconds(1.0f);
  EXPECT_NEAR(engine::QuatAngle(a, model.rotation()), 30.0f, 1.5f);
  // A spin about the vertical leaves the model's own up axis on that line, which rules out a 30
  // degree turn about some other axis.
  EXPECT_GT(glm::abs(glm::dot(model.rotation() * engine::kUp, engine::kUp)), 0.999f);
  // A key turns the target, and the spinning model shows it: Up tips the
  // Back face up (as the capture screen's turn down), and it keeps spinning.
  s.d.PressKey(engine::Key::UpArrow);
  s.d.StepFrame();
  EXPECT_LT(engine::QuatAngle(tour.target, engine::QuatFromEuler(-90, 0, 0)), 0.01f);
  s.d.StepSeconds(5.0f);
  // The spin keeps changing the heading, so the full rotation cannot be compared with a fixed one.
  // The direction of the Back face does not depend on the heading and shows the tilt alone.
  EXPECT_GT(glm::dot(model.rotation() * engine::kForward, engine::kUp), 0.999f)
      << "the Back face (+Z of the model) is up";
  a = model.rotation();
  s.d.StepSeconds(1.0f);
  EXPECT_NEAR(engine::QuatAngle(a, model.rotation()), 30.0f, 1.5f);

  // Following the target: Up tips the model by -90 degrees about X.
  tour.rotate = false;
  tour.target = engine::QuatIdentity();
  model.SetRotation(engine::QuatIdentity());
  s.d.PressKey(engine::Key::UpArrow);
  s.d.StepSeconds(5.0f);
  EXPECT_LT(engine::QuatAngle(model.rotation(), engine::QuatFromEuler(-90, 0, 0)), 0.5f);
  // Down, Left and Right undo and turn about Y.
  s.d.PressKey(engine::Key::DownArrow);
  s.d.StepFrame();
  EXPECT_LT(engine::QuatAngle(tour.target, engine::QuatIdentity()), 0.01f);
  s.d.PressKey(engine::Key::LeftArrow);
  s.d.StepFrame();
  EXPECT_LT(engine::QuatAngle(tour.target, engine::QuatFromEuler(0, -90, 0)), 0.01f);
  // The target stands at -90 degrees about Y after Left. The first Right brings it to 0 and the
  // second to 90.
  for (int i = 0; i < 2; ++i) {
    s.d.PressKey(engine::Key::RightArrow);
    s.d.StepFrame();
  }
  EXPECT_LT(engine::QuatAngle(tour.target, engine::QuatFromEuler(0, 90, 0)), 0.01f);
}

}  // namespace
