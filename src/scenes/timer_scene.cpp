/*
 * Builds the timer screen: a camera, a cube and a tree of panels, all tied to one TimerScreen
 * component on the root. The component is added before the widgets because each button's callback
 * captures it and does nothing but call one of its methods. In return, its fields receive the
 * widgets it works with as they are made, so they are complete only when the function returns.
 * Texts that are not stored in a field can be reached only by their object names, which makes
 * those names part of the contract.
 */
#include "scenes/timer_scene.h"

#include <string>

#include "app/data.h"
#include "cube3d/cube_model.h"
#include "scenes/app_prefabs.h"
#include "timer/timer_screen.h"

namespace {

using engine::GameObject;
using engine::MakeButton;
using engine::MakePanel;
using engine::MakeText;
using timer::TimerScreen;

// The cube seen from above its front face and a little from the right, as
// on the capture screen, a little further away: Front, Top and Right show.
constexpr float kCameraDistance = 13.0f;
// At a distance of 13 an angle of 38 degrees spans 2 * 13 * tan(19), about 9 units, at the cube's
// centre. Changing the distance or the angle alone changes the cube's size on screen.
constexpr float kFieldOfView = 38.0f;
// The elevation brings Top into view and the azimuth brings Right. With both at 0 the camera would
// face Front squarely and show neither.
constexpr float kCameraElevation = 27.0f;
constexpr float kCameraAzimuth = 22.0f;

// Passes null through instead of dereferencing it, so a field filled with this can be null.
engine::Text* TextOf(GameObject* o) {
  return o ? o->GetComponent<engine::Text>() : nullptr;
}

}  // namespace

// Layout, top to bottom: the header (menu, inspection), the scramble in
// large type, the cube above the time, the scramble's actions and the three
// figures, which open the times; the times panel and the export dialog cover
// the screen when open.
void BuildTimerScene(engine::World& world) {
  // Spawned only when no object of that name exists: the scene then works when opened on its own,
  // and no second global object appears when there is one already.
  if (!world.Find(kGlobalName)) world.Spawn(app_prefabs::GlobalPrefab());

  GameObject* camera = world.CreateObject("Main Camera");
  camera->AddComponent<engine::Camera>()->fieldOfView = kFieldOfView;
  // The position has to be set before LookAt, which turns the camera from where it stands towards
  // the origin.
  camera->SetPosition(
      cube_model::CameraPosition(kCameraDistance, kCameraElevation, kCameraAzimuth));
  camera->LookAt(engine::Vec3(0.0f));
  const cube_model::StickerMaterials materials = cube_model::LoadStickerMaterials();
  const cube_model::CubeModel model = cube_model::BuildCubeModel(world, materials);

  GameObject* screen = engine::MakeScreen(world, "TimerCanvas", "screen timer space-bar");
  auto* t = screen->AddComponent<TimerScreen>();
  t->Click = app_prefabs::ClickPrefab();
  t->Screen = screen;
  // The screen gets the built cube together with the materials it was built from, so both sides
  // work with the same set.
  t->Model = model;
  t->Materials = materials;

  GameObject* header = MakePanel(screen, "TimerHeader", "row screen-header timer-header");
  MakeButton(header, "btn_MainMenu", "txt_MainMenu", "", "button secondary",
             [t] { t->MainMenu(); });
  t->InspectionButton = MakeButton(header, "btn_Inspection", "txt_Inspection", "",
                                   "button secondary small", [t] { t->ToggleInspection(); });

  GameObject* scrambleBox = MakePanel(screen, "ScrambleBox", "panel timer-scramble");
  t->ScrambleText = TextOf(MakeText(scrambleBox, "txt_Scramble", "", "scramble-text"));
  t->ScrambleNote = TextOf(MakeText(scrambleBox, "txt_ScrambleNote", "", "caption"));

  GameObject* middle = MakePanel(screen, "TimerMiddle", "timer-middle");
  MakePanel(middle, "CubeView", "viewport3d timer-cube");
  GameObject* display = MakePanel(middle, "TimerDisplay", "timer-display");
  // Starts with a readable zero, so the display is not blank before the first time is written to
  // it.
  t->TimeText = TextOf(MakeText(display, "txt_Time", "0.00", "timer-time"));
  t->HintText = TextOf(MakeText(display, "txt_TimerHint", "", "caption timer-hint"));

  GameObject* actions = MakePanel(screen, "TimerActions", "row timer-actions");
  MakeButton(actions, "btn_NextScramble", "txt_NextScramble", "", "button secondary",
             [t] { t->NextScramble(); });
  MakeButton(actions, "btn_HowToSolve", "txt_HowToSolve", "", "button primary",
             [t] { t->HowToSolve(); });

  // The figures open the times.
  GameObject* quick =
      MakeButton(screen, "btn_Times", "", "", "button timer-quick", [t] { t->ShowTimes(); });
  // The button's own label is left empty. Its title and figures are children of it, so the whole
  // block forms one control.
  MakeText(quick, "txt_Times", "", "caption quick-title");
  // The index ties names and slots together: k = 1 makes "QuickStat1", "txt_QuickLabel1" and
  // "txt_QuickValue1", and stores the value in QuickStats[1]. Only the value is stored; the label
  // is reachable by name alone. The array needs at least three slots.
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k);
    GameObject* stat = MakePanel(quick, "QuickStat" + n, "quick-stat");
    MakeText(stat, "txt_QuickLabel" + n, "", "caption");
    t->QuickStats[static_cast<size_t>(k)] =
        TextOf(MakeText(stat, "txt_QuickValue" + n, "", "text"));
  }

  // Your times: the figures, the plot, what to do with the solve picked, and
  // the list (it scrolls).
  GameObject* panel = MakePanel(screen, "TimesPanel", "overlay times-panel");
  // The sheet sits inside the overlay, so hiding the outer panel takes everything below with it.
  GameObject* sheet = MakePanel(panel, "TimesSheet", "dialog times-sheet");
  GameObject* sheetHeader = MakePanel(sheet, "TimesHeader", "row dialog-header");
  MakeText(sheetHeader, "txt_TimesTitle", "", "title");
  t->ExportButton = MakeButton(sheetHeader, "btn_Export", "txt_Export", "",
                               "button secondary small", [t] { t->Export(); });
  MakeButton(sheetHeader, "btn_CloseTimes", "txt_CloseTimes", "\u2715", "button icon close",
             [t] { t->CloseTimes(); });
  // The head and the rows are separate panels, not a real table. They line up only because both
  // add their cells in the same order: label, now, best.
  GameObject* table = MakePanel(sheet, "TimesStats", "times-stats");
  GameObject* head = MakePanel(table, "StatsHead", "row stats-row stats-head");
  MakeText(head, "txt_ColumnLabel", "", "caption");
  MakeText(head, "txt_ColumnNow", "", "caption");
  MakeText(head, "txt_ColumnBest", "", "caption");
  // As with the quick figures, k is both the name's suffix and the slot, so row 2 fills
  // StatsNow[2] and StatsBest[2]. A fourth row would need larger arrays as well.
  for (int k = 0; k < 3; ++k) {
    const std::string n = std::to_string(k);
    GameObject* row = MakePanel(table, "StatsRow" + n, "row stats-row");
    MakeText(row, "txt_RowLabel" + n, "", "text");
    t->StatsNow[static_cast<size_t>(k)] = TextOf(MakeText(row, "txt_StatNow" + n, "", "text"));
    t->StatsBest[static_cast<size_t>(k)] = TextOf(MakeText(row, "txt_StatBest" + n, "", "text"));
  }
  t->SolveCount = TextOf(MakeText(table, "txt_SolveCount", "", "caption"));

  GameObject* plotBox = MakePanel(sheet, "PlotBox", "times-plot-box");
  MakeText(plotBox, "txt_PlotCaption", "", "caption");
  GameObject* plotArea = MakePanel(plotBox, "PlotArea", "times-plot-area");
  // The two captions are siblings of the plot and not its children, so they stay in place if the
  // plot's contents are replaced.
  t->PlotTop = TextOf(MakeText(plotArea, "txt_PlotTop", "", "caption plot-top"));
  t->Plot = MakePanel(plotArea, "TimesPlot", "times-plot");
  t->PlotBottom = TextOf(MakeText(plotArea, "txt_PlotBottom", "", "caption plot-bottom"));

  GameObject* selected = MakePanel(sheet, "SelectedBar", "times-selected");
  t->SelectedText = TextOf(MakeText(selected, "txt_Selected", "", "caption selected-text"));
  GameObject* selectedActions = MakePanel(selected, "SelectedActions", "row");
  // This label and "DNF" are given here, while Delete starts with an empty one.
  MakeButton(selectedActions, "btn_PlusTwo", "txt_PlusTwo", "+2", "button secondary small",
             [t] { t->TogglePlusTwo(); });
  MakeButton(selectedActions, "btn_Dnf", "txt_Dnf", "DNF", "button secondary small",
             [t] { t->ToggleDnf(); });
  MakeButton(selectedActions, "btn_Delete", "txt_Delete", "", "button secondary small",
             [t] { t->Delete(); });
  MakeButton(selected, "btn_HowToSolveSelected", "txt_HowToSolveSelected", "", "button primary",
             [t] { t->HowToSolveSelected(); });
  // Holding the container rather than its parts lets the text and all four buttons be shown or
  // hidden in one step.
  t->SelectedBar = selected;

  GameObject* undo = MakePanel(sheet, "UndoBar", "row times-undo");
  MakeText(undo, "txt_Deleted", "", "caption");
  MakeButton(undo, "btn_UndoDelete", "txt_UndoDelete", "", "button secondary small",
             [t] { t->UndoDelete(); });
  t->UndoBar = undo;
  t->ListNote = TextOf(MakeText(sheet, "txt_ListNote", "", "caption"));
  // Left empty here. The note above it is a separate object, so clearing the list does not remove
  // the note.
  t->List = MakePanel(sheet, "TimesList", "times-list ui-scroll");

  // This function leaves the panel active, as it does the undo bar, the selected bar and the
  // export dialog; their visibility is controlled through the stored pointers.
  t->TimesPanel = panel;

  // Export is reached from the times sheet, so this overlay must appear over that panel. It is a
  // later sibling, not a child, and hiding the times panel does not hide it.
  GameObject* exportBox = MakePanel(screen, "ExportDialog", "overlay export-overlay");
  GameObject* exportDialog = MakePanel(exportBox, "ExportBox", "dialog");
  GameObject* exportHeader = MakePanel(exportDialog, "ExportHeader", "row dialog-header");
  MakeText(exportHeader, "txt_ExportTitle", "", "title");
  MakeButton(exportHeader, "btn_CloseExport", "txt_CloseExport", "\u2715", "button icon close",
             [t] { t->CloseExport(); });
  MakeButton(exportDialog, "btn_ExportText", "txt_ExportText", "", "button primary",
             [t] { t->ExportAsText(); });
  MakeButton(exportDialog, "btn_ExportCsv", "txt_ExportCsv", "", "button primary",
             [t] { t->ExportAsCsv(); });
  t->ExportNote = TextOf(MakeText(exportDialog, "txt_ExportNote", "", "caption"));
  // The names cross over: this field holds the outer overlay, whose object is "ExportDialog",
  // while "ExportBox" is the dialog inside it. Hiding only the inner one would leave the overlay
  // covering the screen.
  t->ExportDialog = exportBox;
}
