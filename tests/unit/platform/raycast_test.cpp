// Maths conventions, camera projection and ray casts against box colliders.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"

namespace {

using engine::GameObject;
using engine::HeadlessDriver;
using engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(MathTest, EulerAnglesFollowTheLeftHandedGameEngineConvention) {
  using engine::QuatFromEuler;
  // +90 about Y turns forward (+Z) to the right (+X); +90 about X tips
  // forward down (-Y); +90 about Z turns right (+X) up (+Y).
  ExpectNear(QuatFromEuler(0, 90, 0) * engine::kForward, {1, 0, 0});
  ExpectNear(QuatFromEuler(90, 0, 0) * engine::kForward, {0, -1, 0});
  ExpectNear(QuatFromEuler(0, 0, 90) * engine::kRight, {0, 1, 0});
  // Order: Z first, then X, then Y (all about world axes).
  const engine::Quat q = QuatFromEuler(30, 40, 50);
  const engine::Quat byHand = engine::AngleAxis(40, engine::kUp) *
                              engine::AngleAxis(30, engine::kRight) *
                              engine::AngleAxis(50, engine::kForward);
  EXPECT_LT(engine::QuatAngle(q, byHand), 1e-3f);
  // target = Q * target applies Q about the world axes after target.
  // Forward tips down (-Y) by target, then Z turns -Y to +X.
  const engine::Quat target = QuatFromEuler(90, 0, 0);
  ExpectNear((QuatFromEuler(0, 0, 90) * target) * engine::kForward, {1, 0, 0});
}

TEST(MathTest, BlendsClampAndTakeTheShortArc) {
  const engine::Quat a = engine::QuatIdentity();
  const engine::Quat b = engine::QuatFromEuler(0, 90, 0);
  EXPECT_LT(engine::QuatAngle(engine::QuatLerp(a, b, 2.0f), b), 1e-3f);
  EXPECT_LT(engine::QuatAngle(engine::QuatLerp(a, -b, 0.5f), engine::QuatFromEuler(0, 45, 0)),
            1e-2f);
  EXPECT_FLOAT_EQ(engine::Lerp(0.0f, 10.0f, -1.0f), 0.0f);
  ExpectNear(engine::Lerp(Vec3(0), Vec3(0, 4, 0), 0.25f), {0, 1, 0});
}

TEST(MathTest, LookAtTurnsForwardTowardsTheTarget) {
  HeadlessDriver d;
  GameObject* o = d.world().CreateObject("O");
  o->SetPosition({0, 5, -10});
  o->LookAt(Vec3(0));
  ExpectNear(o->forward(), glm::normalize(Vec3(0, -5, 10)));
  EXPECT_GT(o->up().y, 0.0f);
  o->LookAt(Vec3(0, 100, -10));  // straight up: still a valid rotation
  ExpectNear(o->forward(), {0, 1, 0});
  o->SetRotation(engine::QuatIdentity());
  o->Rotate(engine::kUp, 90);
  ExpectNear(o->forward(), {1, 0, 0});
}

class RaycastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.RegisterScene("S", [this](engine::World& w) {
      GameObject* camObj = w.CreateObject("Camera");
      camObj->SetPosition({0, 0, -10});
      cam = camObj->AddComponent<engine::Camera>();
      // Three boxes on the view axis, made in far-to-near order.
      for (float z : {4.0f, 0.0f, 2.0f}) {
        GameObject* b = w.CreateObject("Box " + std::to_string(static_cast<int>(z)));
        b->SetPosition({0, 0, z});
        b->AddComponent<engine::BoxCollider>();
        b->AddComponent<engine::MeshRenderer>();
      }
      GameObject* side = w.CreateObject("Side");
      side->SetPosition({3, 0, 0});
      side->AddComponent<engine::BoxCollider>();
    });
    d.LoadScene("S");
  }
  engine::Vec2 Centre() const { return {195.0f, 422.0f}; }

  HeadlessDriver d;
  engine::Camera* cam = nullptr;
};

TEST_F(RaycastTest, PicksTheNearestOfOverlappingCollidersAndMissesEmptySpace) {
  auto hit = engine::Raycast(*cam, Centre(), 100.0f);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "Box 0");
  EXPECT_NEAR(hit->distance, 9.5f - cam->nearClipPlane, 1e-3f);  // from the near plane
  ExpectNear(hit->point, {0, 0, -0.5f});
  EXPECT_FALSE(engine::Raycast(*cam, {5.0f, 5.0f}, 100.0f));  // corner: nothing
  EXPECT_FALSE(engine::Raycast(*cam, Centre(), 5.0f));        // too short
  // The box at x = 3 is where the camera projects it.
  const engine::Vec3 s = cam->WorldToScreenPoint({3, 0, 0});
  auto side = engine::Raycast(*cam, {s.x, s.y}, 100.0f);
  ASSERT_TRUE(side);
  EXPECT_EQ(side->gameObject->name(), "Side");
}

TEST_F(RaycastTest, HiddenAndDestroyedObjectsAreNotHit) {
  d.Object("Box 0").SetActive(false);
  EXPECT_EQ(engine::Raycast(*cam, Centre(), 100.0f)->gameObject->name(), "Box 2");
  d.world().Destroy(&d.Object("Box 2"));
  EXPECT_EQ(engine::Raycast(*cam, Centre(), 100.0f)->gameObject->name(), "Box 4");
  d.Object("Box 4").GetComponent<engine::BoxCollider>()->enabled = false;
  EXPECT_FALSE(engine::Raycast(*cam, Centre(), 100.0f));
  d.StepFrame();
  EXPECT_EQ(d.world().Listed<engine::BoxCollider>().size(), 3u);
}

TEST_F(RaycastTest, CollidersTurnAndScaleWithTheirObject) {
  GameObject& side = d.Object("Side");
  side.SetLocalScale({1, 1, 0.1f});
  side.SetRotation(engine::QuatFromEuler(0, 90, 0));  // thin side now faces +-X
  engine::Ray ray{{-5, 0, 0}, {1, 0, 0}};
  // From the left, Box 0 (at x=0) is first; from x=2 onwards only Side.
  EXPECT_EQ(engine::Raycast(ray)->gameObject->name(), "Box 0");
  ray.origin = {2.0f, 0.0f, 0.0f};
  auto hit = engine::Raycast(ray);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->gameObject->name(), "Side");
  EXPECT_NEAR(hit->distance, 0.95f, 1e-4f);
  ray.origin = {3.0f, 0.6f, 0.0f};  // beyond its top
  ray.direction = {0, 0, 1};
  EXPECT_FALSE(engine::Raycast(ray));
}

TEST_F(RaycastTest, ScreenPointsAndRaysAgree) {
  d.Object("Camera").SetRotation(engine::QuatFromEuler(10, 20, 0));
  d.SetScreenSize(800, 600);
  for (engine::Vec2 p : {engine::Vec2(0, 0), engine::Vec2(400, 300), engine::Vec2(799, 10)}) {
    const engine::Ray r = cam->ScreenPointToRay(p);
    const engine::Vec3 s = cam->WorldToScreenPoint(r.origin + r.direction * 7.0f);
    EXPECT_NEAR(s.x, p.x, 1e-2f);
    EXPECT_NEAR(s.y, p.y, 1e-2f);
    EXPECT_GT(s.z, 0.0f);
  }
  // The projection matrix puts a point where WorldToScreenPoint does.
  const engine::Vec3 w(1, 2, 3);
  const engine::Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * engine::Vec4(w, 1);
  const engine::Vec3 s = cam->WorldToScreenPoint(w);
  EXPECT_NEAR((clip.x / clip.w + 1) * 400, s.x, 1e-2f);
  EXPECT_NEAR((clip.y / clip.w + 1) * 300, s.y, 1e-2f);
}

// A camera with minAspect frames what fits a view of that shape on every
// narrower view too: a point at the horizontal edge of the view at minAspect
// stays at the edge, the vertical angle widening; on wider views it is the
// vertical angle that holds. Projection, rays and screen points agree.
TEST_F(RaycastTest, ANarrowViewWidensTheVerticalAngleFromMinAspect) {
  cam->fieldOfView = 30.0f;
  cam->minAspect = 1.0f;
  const float halfWidthAtTen = 10.0f * std::tan(glm::radians(15.0f));  // at minAspect
  struct Case {
    int width, height;
    float vertical;  // expected vertical angle
  };
  for (const Case c : {Case{600, 600, 30.0f}, Case{900, 600, 30.0f}, Case{300, 600, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
    d.SetScreenSize(c.width, c.height);
    if (c.vertical > 0.0f) {
      EXPECT_NEAR(cam->verticalFieldOfView(), c.vertical, 1e-3f);
    }
    // The point at the edge of the square view is at the edge of a narrower one.
    if (c.width < c.height) {
      const engine::Vec3 s = cam->WorldToScreenPoint({halfWidthAtTen, 0, 0});
      EXPECT_NEAR(s.x, static_cast<float>(c.width), 0.05f);
      EXPECT_GT(cam->verticalFieldOfView(), 30.0f);
    }
    const engine::Vec3 w(0.7f, -1.1f, 2.0f);
    const engine::Vec4 clip = cam->ProjectionMatrix() * cam->ViewMatrix() * engine::Vec4(w, 1);
    const engine::Vec3 s = cam->WorldToScreenPoint(w);
    EXPECT_NEAR((clip.x / clip.w + 1) * 0.5f * static_cast<float>(c.width), s.x, 1e-2f);
    EXPECT_NEAR((clip.y / clip.w + 1) * 0.5f * static_cast<float>(c.height), s.y, 1e-2f);
    const engine::Ray r = cam->ScreenPointToRay({s.x, s.y});
    const engine::Vec3 back = cam->WorldToScreenPoint(r.origin + r.direction * 5.0f);
    EXPECT_NEAR(back.x, s.x, 1e-2f);
    EXPECT_NEAR(back.y, s.y, 1e-2f);
  }
  cam->minAspect = 0.0f;  // off: the vertical angle holds on a narrow view
  d.SetScreenSize(300, 600);
  EXPECT_FLOAT_EQ(cam->verticalFieldOfView(), 30.0f);
}

}  // namespace
