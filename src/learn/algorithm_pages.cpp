/*
 * Runs a paged tutorial screen from a fixed table that gives each page its text key, picture panel
 * and caption layout. Start fetches the language table and collects the panels, which ShowPage
 * needs before it can display anything. Next and Previous then move currentTut within the table,
 * refresh the buttons and call ShowPage. Text goes through the language table, while panels are
 * switched by hiding all of them and showing one.
 */
#include "learn/algorithm_pages.h"

#include <utility>

#include "app/data.h"
#include "app/lang.h"
#include "app/text_keys.h"

namespace algorithm_pages {

const std::array<Page, kPageCount>& Pages() {
  // The position in the table is the page number. Page and panel numbers differ because pages 0 to
  // 3 share two panels: from page 4 on the panel is the page number less 2, so page 22 shows panel
  // 20. Reordering rows also breaks the even and odd pairing that ShowPage relies on.
  static const std::array<Page, kPageCount> pages{{
      {"Algorithm0", 0, Captions::Six, 1},     {"Algorithm7", 0, Captions::Six, 8},
      {"Algorithm14", 1, Captions::Six, 15},   {"Algorithm25", 1, Captions::Six, 26},
      {"Algorithm31_1", 2, Captions::None, 0}, {"Algorithm31_2", 3, Captions::None, 0},
      {"Algorithm31_3", 4, Captions::None, 0}, {"Algorithm32", 5, Captions::None, 0},
      {"Algorithm33", 6, Captions::None, 0},   {"Algorithm33_1", 7, Captions::None, 0},
      {"Algorithm34", 8, Captions::None, 0},   {"Algorithm35", 9, Captions::None, 0},
      {"Algorithm36", 10, Captions::None, 0},  {"Algorithm37", 11, Captions::None, 0},
      {"Algorithm38", 12, Captions::None, 0},  {"Algorithm39", 13, Captions::None, 0},
      {"Algorithm40", 14, Captions::None, 0},  {"Algorithm41", 15, Captions::Three, 42},
      {"Algorithm45", 16, Captions::None, 0},  {"Algorithm46", 17, Captions::None, 0},
      {"Algorithm47", 18, Captions::None, 0},  {"Algorithm48", 19, Captions::None, 0},
      {"Algorithm49", 20, Captions::None, 0},
  }};
  return pages;
}

}  // namespace algorithm_pages

namespace {

engine::Button* ButtonOf(const char* name) {
  engine::GameObject* o = engine::Find(name);
  return o ? o->GetComponent<engine::Button>() : nullptr;
}

}  // namespace

void Algorithm::Start() {
  Global = engine::Find(kGlobalName);
  if (Data* data = Global ? Global->GetComponent<Data>() : nullptr) {
    // The language is loaded before any label is written, since the captions below look up their
    // keys in this table.
    data->SetUpLanguage();
    lang = &data->lang;
  } else {
    engine::LogLine("The global object is missing; the algorithm pages have no texts");
  }
  engine::GameObject* text = engine::Find("instruction_text");
  instructionsText = text ? text->GetComponent<engine::Text>() : nullptr;
  if (engine::Button* previous = ButtonOf("btn_Previous")) previous->SetInteractable(false);
  // Button labels, when the scene has them.
  for (auto [label, key] :
       {std::pair{"txt_Next", text_keys::kNext}, std::pair{"txt_Previous", text_keys::kPrevious},
        std::pair{"txt_MainMenu", text_keys::kMainMenu}})
    SetCaption(engine::Find(label), std::string(key));

  // Clearing first keeps a repeated Start from listing the panels twice. The list keeps the child
  // order, because the table's panel numbers index into it.
  Tuts.clear();
  if (Tutorial) {
    for (int i = 0; i < Tutorial->childCount(); ++i) {
      Tuts.push_back(Tutorial->child(i));
      Tuts.back()->SetActive(false);
    }
  }
  ShowPage(currentTut);
}

void Algorithm::Next() {
  engine::Spawn(Click);
  // On the last page the number stays put, but the click still sounds and the page is written
  // again.
  if (currentTut < algorithm_pages::kLastPage) ++currentTut;
  UpdateButtons();
  ShowPage(currentTut);
}

void Algorithm::Previous() {
  engine::Spawn(Click);
  if (currentTut > 0) --currentTut;
  UpdateButtons();
  ShowPage(currentTut);
}

bool Algorithm::OnBack() {
  MainMenu();
  return true;
}

void Algorithm::MainMenu() {
  engine::Spawn(Click);
  engine::LoadScene(scene_names::kMainMenu);
}

void Algorithm::ActivateTutorial(int a) {
  // Hiding everything first means a number out of range leaves no panel visible.
  for (engine::GameObject* panel : Tuts)
    if (panel) panel->SetActive(false);
  if (a >= 0 && a < static_cast<int>(Tuts.size()) && Tuts[a]) Tuts[a]->SetActive(true);
}

void Algorithm::ShowPage(int p) {
  if (p < 0 || p > algorithm_pages::kLastPage) return;
  const algorithm_pages::Page& page = algorithm_pages::Pages()[p];
  // The text is set before the panel is looked up, so a page whose panel is absent still shows its
  // instructions.
  if (instructionsText) instructionsText->SetText(Text(page.key));
  ActivateTutorial(page.panel);
  engine::GameObject* panel =
      page.panel < static_cast<int>(Tuts.size()) ? Tuts[page.panel] : nullptr;
  if (!panel) return;
  switch (page.captions) {
    case algorithm_pages::Captions::None:
      break;
    case algorithm_pages::Captions::Six: {
      // The second page of a shared pair shows the items' second pictures.
      const bool second = p % 2 == 1;
      for (int k = 0; k < 6; ++k) {
        engine::GameObject* item = panel->child(k);
        if (!item) continue;
        SetCaption(item->child(0), text_keys::AlgorithmKey(page.firstCaption + k));
        // An item with fewer than three children has no second picture to swap in, so its single
        // picture is left alone.
        if (item->childCount() >= 3) {
          item->child(1)->SetActive(!second);
          item->child(2)->SetActive(second);
        }
      }
      break;
    }
    case algorithm_pages::Captions::Three:
      for (int k = 0; k < 3; ++k)
        SetCaption(panel->child(2 + 3 * k), text_keys::AlgorithmKey(page.firstCaption + k));
      break;
  }
}

std::string Algorithm::Text(const std::string& key) const {
  // Without a language table every text becomes empty, so the screen still works but shows no
  // words.
  return lang ? lang->getString(key) : std::string();
}

void Algorithm::SetCaption(engine::GameObject* holder, const std::string& key) {
  if (!holder) return;
  if (auto* text = holder->GetComponent<engine::Text>()) text->SetText(Text(key));
}

void Algorithm::UpdateButtons() {
  if (engine::Button* next = ButtonOf("btn_Next"))
    next->SetInteractable(currentTut < algorithm_pages::kLastPage);
  if (engine::Button* previous = ButtonOf("btn_Previous"))
    previous->SetInteractable(currentTut != 0);
}
