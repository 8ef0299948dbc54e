// Algorithm: the screen of the scene "Algorithms". 23 pages (0..22) that the
// user leafs through with Next and Previous; each page sets the instruction
// text and shows one of the picture panels held as the children of
// `Tutorial`. Pages 0..3 also write six captions into their panel (caption k
// is the Text of child 0 of the panel's child k) and page 17 three (the
// Texts of the panel's children 2, 5 and 8).
//
// Shared panels: pages 0 and 1 show panel 0, pages 2 and 3 panel 1. A caption
// item of such a panel may hold two pictures, children 1 and 2: the first
// page of the pair shows child 1, the second page child 2 (an item with one
// picture shows it on both pages).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"

class Lang;

namespace algorithm_pages {

inline constexpr int kPageCount = 23;
inline constexpr int kLastPage = kPageCount - 1;
inline constexpr int kPanelCount = 21;

enum class Captions {
  None,
  Six,    // caption k (0..5) = child 0 of child k; keys firstCaption + k
  Three,  // children 2, 5 and 8; keys firstCaption, +1, +2
};

struct Page {
  const char* key;  // instruction text
  int panel;
  Captions captions;
  int firstCaption;  // number after "Algorithm" of the first caption key
};

// The page table, indexed by page number.
const std::array<Page, kPageCount>& Pages();

}  // namespace algorithm_pages

class Algorithm : public engine::Component, public engine::BackHandler {
 public:
  // ---- Set in the scene ----
  engine::GameObject* Tutorial = nullptr;  // its children are the panels, in panel order
  engine::Prefab Click;                    // tap feedback

  // ---- Found or made at start ----
  engine::GameObject* Global = nullptr;
  engine::Text* instructionsText = nullptr;  // Text of "instruction_text"
  std::vector<engine::GameObject*> Tuts;     // every child of Tutorial
  Lang* lang = nullptr;                      // the global object's table

  int currentTut = 0;

  // Reloads the stored language into the global object's table, labels the
  // buttons, hides every panel and shows page 0 with Previous disabled.
  void Start() override;

  // ---- Bound to the buttons ----
  void Next();      // "btn_Next": one page on (stays on 22)
  void Previous();  // "btn_Previous": one page back (stays on 0)
  void MainMenu();  // back to "MainMenu"
  // The back gesture: as the main-menu button.
  bool OnBack() override;

  // Hides every panel, then shows panel a (nothing for a panel it lacks).
  void ActivateTutorial(int a);
  // Instruction text, panel and captions of page p.
  void ShowPage(int p);

 private:
  std::string Text(const std::string& key) const;
  void SetCaption(engine::GameObject* holder, const std::string& key);
  void UpdateButtons();
};
