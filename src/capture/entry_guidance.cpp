/*
 * Derives counts, swipe hints and suspect stickers from the grid passed in, and keeps no state
 * between calls. HintFor rests on FaceEntered for the front, the whole cube and the neighbours.
 * The search for impossible pieces joins two sources, the class census and the diagnosis, into one
 * sorted list.
 */
#include "capture/entry_guidance.h"

#include <algorithm>

#include "cube/pieces.h"
#include "cube/diagnosis.h"
#include "cube/validation.h"

namespace entry_guidance {

std::array<int, 6> ColourCounts(const Grid& grid) {
  std::array<int, 6> counts{};
  for (const auto& face : grid)
    for (int32_t colour : face)
      if (notation::IsColour(colour)) ++counts[static_cast<size_t>(colour)];
  return counts;
}

std::string CountLabel(int count) {
  return std::to_string(count) + "/" + std::to_string(kPerColour);
}

std::string OffCounts(const std::array<int, 6>& counts,
                      const std::function<std::string(int32_t)>& colourWord) {
  std::string text;
  for (int32_t colour = 0; colour < 6; ++colour) {
    const int count = counts[static_cast<size_t>(colour)];
    if (count == kPerColour) continue;
    if (!text.empty()) text += ", ";
    text += colourWord(colour);
    text += ' ';
    text += std::to_string(count);
  }
  return text;
}

bool FaceEntered(const Grid& grid, int face) {
  if (face < 0 || face >= 6) return false;
  // Cell 4 is the centre; it is skipped, so a grey centre does not hold a face back.
  for (int i = 0; i < 9; ++i)
    if (i != 4 && !notation::IsColour(grid[face][i])) return false;
  return true;
}

SwipeHint HintFor(const Grid& grid, capture_orientation::Orientation pose) {
  using capture_orientation::Turn;
  if (!FaceEntered(grid, pose.front)) return {};
  bool allEntered = true;
  for (int face = 0; face < 6; ++face) allEntered = allEntered && FaceEntered(grid, face);
  // Has to come before the swipes: on a full grid no turn would match, and the last return would
  // ask for a left swipe.
  if (allEntered) return {SwipeHint::Kind::kAllDone};
  // Each turn starts from the same pose, so only the front's four neighbours are tried.
  for (Turn turn : {Turn::Left, Turn::Down, Turn::Up, Turn::Right})
    if (!FaceEntered(grid, capture_orientation::Turned(pose, turn).front))
      return {SwipeHint::Kind::kSwipe, turn};
  return {SwipeHint::Kind::kSwipe, Turn::Left};
}

std::vector<notation::Facelet> ImpossiblePieceStickers(const Grid& grid) {
  std::vector<notation::Facelet> out;
  const auto add = [&out](const auto& slot) {
    for (const notation::Facelet& f : slot) out.push_back(f);
  };
  const validation::ClassCensus census = validation::TakeCensus(grid);
  for (size_t e = 0; e < validation::kEdgeSlots.size(); ++e) {
    const pieces::Edge& slot = validation::kEdgeSlots[e];
    const int cls = validation::EdgeClassOf(At(grid, slot[0]), At(grid, slot[1]));
    // A negative class is kept from indexing the counts. With a count of 2, both slots of that
    // class pass this test as the loop reaches them, so both copies are marked.
    if (census.edgeSlotUnmatched[e] || (cls >= 0 && census.edges[static_cast<size_t>(cls)] > 1))
      add(slot);
  }
  for (size_t c = 0; c < validation::kCornerSlots.size(); ++c) {
    const pieces::Corner& slot = validation::kCornerSlots[c];
    const int cls =
        validation::CornerClassOf(At(grid, slot[0]), At(grid, slot[1]), At(grid, slot[2]));
    if (census.cornerSlotUnmatched[c] || (cls >= 0 && census.corners[static_cast<size_t>(cls)] > 1))
      add(slot);
  }
  const Diagnosis diagnosis = Diagnose(grid);
  for (int slot : diagnosis.mirroredCorners)
    if (slot >= 0 && slot < static_cast<int>(pieces::kCorners.size()))
      add(pieces::kCorners[static_cast<size_t>(slot)]);
  // The census and the diagnosis can both add a corner; unique drops only equal neighbours, so the
  // sort comes first.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace entry_guidance
