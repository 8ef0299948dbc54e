// KnowYourCube: the tour of the scene "KnowYourCube". 19 pages (0..18), each
// with a text and a colouring of the 3D cube: the stickers the page is about
// in their solved colours, all others grey; the camera glides to the page's
// height. The model follows quarter turns from the arrow keys, spinning
// slowly about the vertical all the while (`rotate`) or standing still. The
// last page shows a message box.
//
// Stickers are the objects "<face> <index>" ("Front 0" … "Bottom 8"), each
// page colouring them in the standard scheme (kSolvedFaceColours).
#pragma once

#include <array>
#include <string>

#include "platform/engine.h"

class KnowYourCube : public engine::Component, public engine::BackHandler {
 public:
  static constexpr int kLastPage = 18;
  // Where the camera stands: (0, height, kCameraZ), looking at the model.
  static constexpr float kCameraZ = -9.41f;
  // Camera height of pages 0..17 (page 18 leaves the camera where it is).
  static float CameraHeight(int page);

  // ---- Set in the scene ----
  engine::GameObject* TorvicsCube = nullptr;  // the 3D cube model
  engine::GameObject* cam = nullptr;          // the camera
  engine::GameObject* MessageBox = nullptr;   // its first child carries the message text
  engine::GameObject* btnNext = nullptr;
  engine::Prefab Click;                       // tap feedback
  std::array<engine::Material, 6> Materials;  // index = colour code
  engine::Material Gray;                      // neutral stickers
  bool rotate = true;                         // spin; false: ease towards `target`

  // ---- State ----
  engine::GameObject* Global = nullptr;  // found at start
  engine::Quat target = engine::QuatIdentity();
  // While spinning: the pose shown eases towards `target`, and the spin
  // about the world vertical (30 degrees a second) is applied on top.
  engine::Quat held = engine::QuatIdentity();
  float spinDegrees = 0.0f;
  int currentStep = 0;

  // Page 0: every edge coloured, its text shown.
  void Start() override;
  // The arrow keys turn `target` (each the opposite way to its name).
  void Update() override;
  // Camera look-at and glide, the model's spin or easing.
  void FixedUpdate() override;

  // ---- Bound to the controls ----
  void Next();      // the next page (stays on 18)
  void OK();        // hides the message box and the Next button
  void MainMenu();  // back to "MainMenu"
  // The back gesture: closes the message box when it shows (as OK), else as
  // the main-menu button.
  bool OnBack() override;
  void TurnUp();
  void TurnDown();
  void TurnLeft();
  void TurnRight();
  // Painting: every sticker but the centres in its face colour / the edges
  // only / all 54 grey.
  void Paint();
  void PaintEdges();
  void PaintGray();

 private:
  std::string Text(const std::string& key) const;
  void SetSticker(int face, int index, const engine::Material& material);
  void Colour(int face, std::initializer_list<int> indices);
  void PaintPage(int page);
};
