#include "learn/algorithm_panels.h"

#include "solver/algorithms.h"

namespace algorithm_panels {

namespace {

using pictures::ApplyMoves;
using pictures::CaseBefore;
using pictures::StackedPictures;

Panel StripsOf(std::vector<std::string> sequences) {
  Panel p;
  p.kind = Panel::Kind::Strips;
  for (std::string& moves : sequences) {
    Grid start = CaseBefore(moves, SolvedGrid());
    p.strips.push_back({std::move(moves), start});
  }
  return p;
}

// The cube once a stage is done: solved, then scrambled by moves that keep
// what the stage built.
Panel GoalOf(const char* keepingMoves) {
  Panel p;
  p.kind = Panel::Kind::Goal;
  p.goal = ApplyMoves(SolvedGrid(), keepingMoves);
  return p;
}

// A middle-layer edge in its own slot but flipped: take it out, turn U until
// its colours match, insert it (the solver's moves for this case).
Panel WrongSlotSteps() {
  const std::vector<std::string> steps{algorithms::kInsertRight, "U'", algorithms::kInsertRight};
  std::string all;
  for (const std::string& s : steps) all += (all.empty() ? "" : " ") + s;
  Panel p;
  p.kind = Panel::Kind::Steps;
  Grid grid = CaseBefore(all, SolvedGrid());
  for (const std::string& s : steps) {
    p.strips.push_back({s, grid});
    grid = ApplyMoves(grid, s);
  }
  return p;
}

std::vector<Panel> MakePanels() {
  std::vector<Panel> panels;
  Panel notation;
  notation.kind = Panel::Kind::Notation;
  panels.push_back(notation);  // 0: clockwise quarter turns
  panels.push_back(notation);  // 1: counter-clockwise and half turns
  // Stage 1, white cross (the Green edge, seen from the front).
  panels.push_back(GoalOf("R U R' F' U F U'"));     // 2: the cross done
  panels.push_back(StripsOf({"U F F"}));            // 3: on top, White up
  panels.push_back(StripsOf({"U L F' L'"}));        // 4: on top, White facing you
  panels.push_back(StripsOf({"F", "R U R' F F"}));  // 5: in the middle layer
  panels.push_back(StripsOf({"F F U L F' L'"}));    // 6: at the bottom, flipped
  // Stage 2, white corners (the White-Green-Orange corner).
  panels.push_back(GoalOf("R U' R' U' F' U F U U"));  // 7: the first layer done
  panels.push_back(StripsOf({"U R U' R'"}));          // 8: White facing you
  panels.push_back(StripsOf({"U' F' U F"}));          // 9: White facing right
  panels.push_back(StripsOf({"F' U F R U' U' R'"}));  // 10: White on top
  panels.push_back(StripsOf({"F' U F U' F' U F"}));   // 11: in place, twisted
  // Stage 3, middle layer.
  panels.push_back(GoalOf("F R U R' U' F' U R U R' U R U U R'"));  // 12: two layers done
  panels.push_back(StripsOf({algorithms::kMiddleRight}));          // 13: insert to the right
  panels.push_back(StripsOf({algorithms::kMiddleLeft}));           // 14: insert to the left
  panels.push_back(WrongSlotSteps());                              // 15: wrong slot or flipped
  // Stage 4, last layer.
  panels.push_back(StripsOf({algorithms::kTopCross}));         // 16: Yellow line
  panels.push_back(StripsOf({algorithms::kTopCrossTurn}));     // 17: Yellow L
  panels.push_back(StripsOf({algorithms::kTopCornersTwist}));  // 18: Yellow corners
  panels.push_back(StripsOf({algorithms::kTopCornersStep}));   // 19: corners into place
  panels.push_back(StripsOf({algorithms::kTopEdges}));         // 20: edges into place
  return panels;
}

std::string PanelName(int i) {
  return "Panel " + std::to_string(i);
}

void BuildNotation(engine::GameObject* panel, int index, const StackedPictures& pictures) {
  const Grid solved = SolvedGrid();
  for (int k = 0; k < 6; ++k) {
    const std::string face = kNotationFaces[k];
    const std::string item = panel->name() + " item " + std::to_string(k);
    engine::GameObject* holder = engine::MakePanel(panel, item, "column notation-item");
    engine::MakeText(holder, item + " caption", "", "caption notation-caption");
    if (index == 0) {
      pictures.AddMove(holder, item + " picture", face, solved);
    } else {
      pictures.AddMove(holder, item + " picture", face + "'", solved);
      pictures.AddStrip(holder, item + " half turn", face + " " + face, solved);
    }
  }
}

}  // namespace

const std::vector<Panel>& Panels() {
  static const std::vector<Panel> panels = MakePanels();
  return panels;
}

void BuildPanels(engine::GameObject* tutorial, const StackedPictures& pictures) {
  const std::vector<Panel>& panels = Panels();
  for (int i = 0; i < static_cast<int>(panels.size()); ++i) {
    const Panel& p = panels[i];
    const std::string name = PanelName(i);
    switch (p.kind) {
      case Panel::Kind::Notation:
        BuildNotation(engine::MakePanel(tutorial, name, "panel picture-row notation-panel"), i,
                      pictures);
        break;
      case Panel::Kind::Goal:
        pictures.AddState(engine::MakePanel(tutorial, name, "panel picture-row goal-panel"),
                          name + " goal", p.goal);
        break;
      case Panel::Kind::Strips: {
        engine::GameObject* panel = engine::MakePanel(tutorial, name, "panel column strip-panel");
        for (size_t r = 0; r < p.strips.size(); ++r)
          pictures.AddStrip(panel, name + " strip " + std::to_string(r), p.strips[r].moves,
                            p.strips[r].start);
        break;
      }
      case Panel::Kind::Steps: {
        engine::GameObject* panel = engine::MakePanel(tutorial, name, "panel column steps-panel");
        for (size_t s = 0; s < p.strips.size(); ++s) {
          // Shown caption first, then the moves and the cube after them.
          const std::string step = name + " step " + std::to_string(s);
          const std::string order = " step-" + std::to_string(s);
          pictures.AddStrip(panel, step + " moves", p.strips[s].moves, p.strips[s].start)
              ->SetRole("picture-row move-strip step-moves" + order);
          engine::GameObject* after =
              engine::MakePanel(panel, step + " after", "picture-row step-after" + order);
          pictures.AddState(after, step + " result",
                            ApplyMoves(p.strips[s].start, p.strips[s].moves));
          engine::MakeText(panel, step + " caption", "", "text step-caption" + order);
        }
        break;
      }
    }
  }
}

}  // namespace algorithm_panels
