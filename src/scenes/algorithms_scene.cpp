/*
 * Assembles the algorithm pages on one screen object and leaves their behaviour to a single
 * component there. That component is added before any button, because the button callbacks capture
 * its pointer and just forward to it. It also receives the click prefab and, once the panels are
 * built, the tutorial object that holds them.
 */
#include "scenes/algorithms_scene.h"

#include <memory>

#include "learn/algorithm_pages.h"
#include "learn/algorithm_panels.h"
#include "pictures/stacked_pictures.h"
#include "scenes/app_prefabs.h"

// Layout, top to bottom: the main-menu button, the instruction, the panel of
// the page, and the Previous / Next buttons near the thumb.
void BuildAlgorithmsScene(engine::World& world) {
  engine::GameObject* screen = engine::MakeScreen(world, "AlgorithmsCanvas", "screen algorithms");
  auto* pages = screen->AddComponent<Algorithm>();
  pages->Click = app_prefabs::ClickPrefab();

  engine::GameObject* header = engine::MakePanel(screen, "AlgorithmsHeader", "row screen-header");
  engine::MakeButton(header, "btn_MainMenu", "txt_MainMenu", "", "button secondary",
                     [pages] { pages->MainMenu(); });
  engine::MakeText(screen, "instruction_text", "", "text instruction");

  engine::GameObject* tutorial = engine::MakePanel(screen, "Tutorial", "column tutorial");
  auto sets = std::make_shared<pictures::PictureSets>();
  // The sets are filled before they are handed on. Shared ownership lets whatever keeps a copy of
  // the pointer use them after this function has returned.
  sets->InitializeMoves();
  algorithm_panels::BuildPanels(tutorial, pictures::StackedPictures(sets));
  pages->Tutorial = tutorial;

  engine::GameObject* nav = engine::MakePanel(screen, "AlgorithmsNav", "row page-nav");
  engine::MakeButton(nav, "btn_Previous", "txt_Previous", "", "button nav",
                     [pages] { pages->Previous(); });
  engine::MakeButton(nav, "btn_Next", "txt_Next", "", "button nav primary",
                     [pages] { pages->Next(); });
}
