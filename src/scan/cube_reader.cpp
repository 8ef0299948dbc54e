#include "scan/cube_reader.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>
#include <queue>
#include <utility>
#include <vector>

#include "scan/min_cost_assignment.h"

namespace scan {

namespace {

constexpr int kStickers = 54;
constexpr int kOthers = 48;  // stickers that are not centres
// Rounds of lighting estimation before the final assignment.
constexpr int kLightingRounds = 5;
// Two centres closer than this (CIEDE2000) are taken for the same colour.
constexpr float kSameCentreDistance = 4.0f;
// A sticker whose colour is this far (CIEDE2000) ahead of its next best is
// fully confident.
constexpr float kConfidentMargin = 15.0f;
// The least sure stickers whose other colours the constraints may try, at
// most this many at once, and how many sets of changes are looked at.
constexpr int kCandidates = 14;
constexpr size_t kMaxChanges = 6;
constexpr int kSearchBudget = 200000;
// A sticker with more of its cell left out as glare does not inform the
// lighting estimate; a channel this close to full scale is clipped.
constexpr float kGlareForEstimate = 0.25f;
constexpr float kClippedLinear = 0.97f;
constexpr float kTiny = 1e-4f;
// Glare adds the light's own colour (a white sticker's colour) on top of a
// sticker's: each colour is also tried with these amounts of added white
// light, each at a cost (CIEDE2000 units per unit of white) so that glare
// only explains what nothing else does.
constexpr std::array<float, 8> kGlareLevels = {0.0f, 0.08f, 0.16f, 0.3f, 0.5f, 0.8f, 1.2f, 2.0f};
constexpr float kGlarePenalty = 12.0f;
// A face whose white stickers look at least this light (L) is overexposed:
// white and glare both clip there.
constexpr float kClippedWhiteL = 96.0f;
// Margins (CIEDE2000) that a washed-out sticker, and one read through
// strong glare, keep at most.
constexpr double kWashedOutMargin = 2.0;
constexpr float kStrongGlare = 0.3f;
constexpr double kGlaredMargin = 4.0;
// A doubtful sticker's costs count this much in the assignment, and its
// margin is at most kDoubtfulMargin (it is outlined).
constexpr double kDoubtfulWeight = 0.3;
constexpr double kDoubtfulMargin = 4.0;
// A sticker farther than this (CIEDE2000) from every colour as its face
// shows them is no sticker colour: a thumb, a finger, something in the way.
constexpr double kNoStickerColour = 25.0;

constexpr int FaceOf(int s) {
  return s / 9;
}

// Non-centre sticker number n (0..47) as a grid sticker 0..53.
constexpr int OtherSticker(int n) {
  const int face = n / 8, k = n % 8;
  return face * 9 + (k < 4 ? k : k + 1);
}

Linear Times(const Linear& x, const std::array<float, 3>& logGain) {
  return {x[0] * std::exp(logGain[0]), x[1] * std::exp(logGain[1]), x[2] * std::exp(logGain[2])};
}

float Luminance(const Linear& v) {
  return 0.2126f * v[0] + 0.7152f * v[1] + 0.0722f * v[2];
}

float Median(std::vector<float>& values) {
  if (values.empty()) return 0;
  const size_t mid = values.size() / 2;
  std::nth_element(values.begin(), values.begin() + static_cast<long>(mid), values.end());
  return values[mid];
}

// A diagnosis of a cube that face turns can solve: a possible colour set,
// centres of the standard scheme (held any way) and no broken invariant.
bool Solvable(const Diagnosis& d) {
  return d.validColours && (d.centresStandard || d.centresTurned) && d.broken.empty();
}
bool Solvable(const Grid& grid) {
  return Solvable(Diagnose(grid));
}

}  // namespace

int CubeReading::LeastSureCount() const {
  int n = 0;
  for (const auto& face : leastSure)
    for (bool flag : face) n += flag ? 1 : 0;
  return n;
}

CubeReading ReadCube(const std::array<FaceReading, 6>& given,
                     const std::array<int32_t, 6>& centreColours) {
  CubeReading out;
  // A cell whose numbers are not all finite (readings from outside) is
  // treated as not read.
  std::array<FaceReading, 6> faces = given;
  for (FaceReading& face : faces)
    for (CellColour& c : face.cells) {
      const bool finite = std::isfinite(c.lab.L) && std::isfinite(c.lab.a) &&
                          std::isfinite(c.lab.b) && std::isfinite(c.linear[0]) &&
                          std::isfinite(c.linear[1]) && std::isfinite(c.linear[2]) &&
                          std::isfinite(c.highlight);
      if (!finite) c = CellColour{};
    }
  const auto cell = [&](int s) -> const CellColour& { return faces[FaceOf(s)].cells[s % 9]; };

  // Starting references: the centres. A centre washed out by glare (or not
  // readable at all) is replaced by its colour's typical look under the
  // light the white centre shows; the rounds below then learn the colour
  // from its other stickers.
  int whiteFace = -1;
  for (int f = 0; f < 6; ++f) {
    out.colours[f][4] = centreColours[f];
    out.secondChoice[f][4] = centreColours[f];
    out.confidence[f][4] = 1;
    if (centreColours[f] == WHITE) whiteFace = f;
  }
  const auto typical = [](int32_t code) {
    const auto& c = kTypicalColours[static_cast<size_t>(std::clamp(code, 0, 5))];
    return Linear{SrgbToLinear(c[0]), SrgbToLinear(c[1]), SrgbToLinear(c[2])};
  };
  Linear light = {1, 1, 1};  // the white centre against a typical white
  if (whiteFace >= 0 && faces[whiteFace].cells[4].usable)
    for (int c = 0; c < 3; ++c)
      light[c] = std::max(kTiny, faces[whiteFace].cells[4].linear[c]) / typical(WHITE)[c];
  std::array<Linear, 6> reflectance{};  // per colour, under no gain
  std::array<bool, 6> centreLost{};
  int lost = 0;
  for (int k = 0; k < 6; ++k) {
    const CellColour& centre = faces[k].cells[4];
    centreLost[k] = !centre.usable || (centreColours[k] != WHITE && WashedOut(centre));
    if (centreLost[k]) {
      ++lost;
      out.faces = {k, -1};
      const Linear t = typical(centreColours[k]);
      for (int c = 0; c < 3; ++c) reflectance[k][c] = t[c] * light[c];
    } else {
      reflectance[k] = centre.linear;
    }
  }
  if (lost > 1 || (whiteFace >= 0 && !faces[whiteFace].cells[4].usable)) {
    out.refusal = CubeRefusal::kUnreadableCentre;
  } else {
    out.faces = {-1, -1};
    for (int f = 0; f < 6 && out.refusal == CubeRefusal::kNone; ++f)
      for (int g = f + 1; g < 6; ++g)
        if (DeltaE2000(LinearToLab(reflectance[f]), LinearToLab(reflectance[g])) <
            kSameCentreDistance) {
          out.refusal = CubeRefusal::kSameCentres;
          out.faces = {f, g};
          break;
        }
  }
  if (out.refusal != CubeRefusal::kNone) {
    for (int f = 0; f < 6; ++f)
      for (int i = 0; i < 9; ++i)
        if (i != 4) {
          out.colours[f][i] = -1;
          out.secondChoice[f][i] = -1;
          out.leastSure[f][i] = true;
        }
    out.diagnosis = Diagnose(out.colours);
    return out;
  }

  // Colours are numbered by the face whose centre shows them (0..5).
  std::array<std::array<float, 3>, 6> logGain{};  // per face
  std::array<int, kStickers> colourOf{};
  for (int f = 0; f < 6; ++f) colourOf[f * 9 + 4] = f;
  std::vector<double> cost(static_cast<size_t>(kOthers) * 6);
  std::vector<int> glareOf(cost.size(), 0);  // glare level behind each cost
  std::array<double, kOthers> fit{};         // the cost of each sticker's closest colour
  std::array<Doubt, kOthers> seenDoubt{};    // what its pixels show
  for (int n = 0; n < kOthers; ++n) seenDoubt[n] = CellDoubt(cell(OtherSticker(n)));
  std::array<bool, 6> overexposed{};         // faces whose whites clip

  for (int round = 0; round <= kLightingRounds; ++round) {
    // Every colour as it would look under every face's lighting, without
    // and with glare.
    const int whiteColour = std::max(whiteFace, 0);
    const Linear white = whiteFace >= 0 ? reflectance[whiteFace] : Linear{1, 1, 1};
    std::array<std::array<std::array<Lab, kGlareLevels.size()>, 6>, 6> reference{};
    for (int f = 0; f < 6; ++f)
      for (int k = 0; k < 6; ++k)
        for (size_t g = 0; g < kGlareLevels.size(); ++g) {
          Linear lit = Times(reflectance[k], logGain[f]);
          const Linear shine = Times(white, logGain[f]);
          // The camera clips what is brighter than full scale.
          for (int c = 0; c < 3; ++c) lit[c] = std::min(1.0f, lit[c] + kGlareLevels[g] * shine[c]);
          reference[f][k][g] = LinearToLab(lit);
        }
    for (int f = 0; f < 6; ++f) overexposed[f] = reference[f][whiteColour][0].L >= kClippedWhiteL;
    for (int n = 0; n < kOthers; ++n) {
      const int s = OtherSticker(n);
      // In the first round the references are the centres alone, and a
      // centre may be the one under glare: the sticker is also compared
      // with glare added to it.
      std::array<Lab, kGlareLevels.size()> shone{};
      if (round == 0)
        for (size_t g = 0; g < kGlareLevels.size(); ++g) {
          Linear lit = cell(s).linear;
          for (int c = 0; c < 3; ++c) lit[c] = std::min(1.0f, lit[c] + kGlareLevels[g] * white[c]);
          shone[g] = LinearToLab(lit);
        }
      for (int k = 0; k < 6; ++k) {
        double best = 0;
        int bestGlare = 0;
        if (cell(s).usable)
          for (size_t g = 0; g < kGlareLevels.size(); ++g) {
            const double penalty = kGlarePenalty * kGlareLevels[g];
            const double d = DeltaE2000(cell(s).lab, reference[FaceOf(s)][k][g]) + penalty;
            if (g == 0 || d < best) {
              best = d;
              bestGlare = static_cast<int>(g);
            }
            // The glare is the centre's: the sticker itself shows its colour.
            if (round == 0) {
              const double dc = DeltaE2000(shone[g], reference[FaceOf(s)][k][0]) + penalty;
              if (dc < best) {
                best = dc;
                bestGlare = 0;
              }
            }
          }
        cost[n * 6 + k] = best;
        glareOf[n * 6 + k] = bestGlare;
      }
      const double least = *std::min_element(cost.begin() + n * 6, cost.begin() + n * 6 + 6);
      fit[n] = least;
      // Clipped to white on a face whose white stickers are not: a glare
      // spot hides the colour, and any colour fits equally well.
      if (WashedOut(cell(s)) && !overexposed[FaceOf(s)]) {
        for (int k = 0; k < 6; ++k) {
          cost[n * 6 + k] = least;
          glareOf[n * 6 + k] = static_cast<int>(kGlareLevels.size()) - 1;
        }
      } else if (seenDoubt[n] != Doubt::kNone && !WashedOut(cell(s))) {
        // A sticker partly covered, shadowed or glared yields to the sure
        // ones: its costs count for less, so the nine of each colour are
        // not made up by moving a clearly seen sticker.
        for (int k = 0; k < 6; ++k)
          cost[n * 6 + k] = least + kDoubtfulWeight * (cost[n * 6 + k] - least);
      }
    }
    // Eight slots per colour; slot column j belongs to colour j / 8.
    std::vector<double> slots(static_cast<size_t>(kOthers) * kOthers);
    for (int n = 0; n < kOthers; ++n)
      for (int j = 0; j < kOthers; ++j) slots[n * kOthers + j] = cost[n * 6 + j / 8];
    const std::vector<int> column = MinCostAssignment(slots, kOthers);
    if (column.size() != static_cast<size_t>(kOthers)) break;  // costs are finite: never
    for (int n = 0; n < kOthers; ++n) colourOf[OtherSticker(n)] = column[n] / 8;
    if (round == kLightingRounds) break;

    // Reflectances: geometric mean of each colour's stickers with their
    // face's gain taken out; then each face's gain: the median ratio of its
    // stickers to their colour's reflectance. Glare and clipped channels
    // say nothing about the light.
    // Medians: a sticker under glare is one among many and is outvoted.
    auto informs = [&](int s) {
      if (!cell(s).usable || cell(s).highlight > kGlareForEstimate) return false;
      return s % 9 != 4 || !centreLost[FaceOf(s)];
    };
    for (int k = 0; k < 6; ++k) {
      for (int c = 0; c < 3; ++c) {
        std::vector<float> logs;
        for (int s = 0; s < kStickers; ++s) {
          if (colourOf[s] != k || !informs(s)) continue;
          const float v = cell(s).linear[c];
          if (v >= kClippedLinear) continue;
          logs.push_back(std::log(std::max(v, kTiny)) - logGain[FaceOf(s)][c]);
        }
        if (!logs.empty()) reflectance[k][c] = std::exp(Median(logs));
      }
    }
    // One exposure per face: the light's colour is the same on every face
    // (one room, one camera setting); a gain per channel would let a face
    // full of one colour pull its readings towards a neighbouring colour.
    std::array<float, 3> mean{};
    for (int f = 0; f < 6; ++f) {
      std::vector<float> ratios;
      for (int i = 0; i < 9; ++i) {
        const int s = f * 9 + i;
        if (!informs(s)) continue;
        const Linear& v = cell(s).linear;
        if (std::max({v[0], v[1], v[2]}) >= kClippedLinear) continue;
        ratios.push_back(std::log(std::max(Luminance(v), kTiny)) -
                         std::log(std::max(Luminance(reflectance[colourOf[s]]), kTiny)));
      }
      const float gain = ratios.empty() ? 0.0f : Median(ratios);
      for (int c = 0; c < 3; ++c) {
        logGain[f][c] = gain;
        mean[c] += gain / 6;
      }
    }
    // Only ratios between faces matter: keep the gains centred on 1.
    for (int f = 0; f < 6; ++f)
      for (int c = 0; c < 3; ++c) logGain[f][c] -= mean[c];
    for (int k = 0; k < 6; ++k)
      for (int c = 0; c < 3; ++c) reflectance[k][c] *= std::exp(mean[c]);
  }

  // Confidence and second choice of every non-centre sticker.
  std::array<int, kOthers> second{};
  std::array<double, kOthers> margin{};
  for (int n = 0; n < kOthers; ++n) {
    const int s = OtherSticker(n);
    const int k = colourOf[s];
    int best = -1;
    for (int j = 0; j < 6; ++j)
      if (j != k && (best < 0 || cost[n * 6 + j] < cost[n * 6 + best])) best = j;
    second[n] = best;
    margin[n] = cell(s).usable ? cost[n * 6 + best] - cost[n * 6 + k] : 0.0;
    // A colour seen through glare, or clipped to white, is never sure.
    if (WashedOut(cell(s)) && !overexposed[FaceOf(s)])
      margin[n] = std::min(margin[n], kWashedOutMargin);
    if (kGlareLevels[glareOf[n * 6 + k]] >= kStrongGlare)
      margin[n] = std::min(margin[n], kGlaredMargin);
    // Why it is not sure, when its pixels or its colour say so: part of it
    // another colour, a colour no sticker has (skin), glare, the dark.
    Doubt doubt = seenDoubt[n];
    if (doubt == Doubt::kGlare && WashedOut(cell(s)) && overexposed[FaceOf(s)] &&
        cell(s).glared < kDoubtfulShare)
      doubt = Doubt::kNone;  // a white of a face the camera overexposed
    if (doubt == Doubt::kNone && cell(s).usable && fit[n] > kNoStickerColour) doubt = Doubt::kCovered;
    if (doubt == Doubt::kNone && kGlareLevels[glareOf[n * 6 + k]] >= kStrongGlare)
      doubt = Doubt::kGlare;
    if (doubt != Doubt::kNone) margin[n] = std::min(margin[n], kDoubtfulMargin);
    out.doubt[FaceOf(s)][s % 9] = doubt;
  }

  auto gridOf = [&](const std::array<int, kStickers>& colour) {
    Grid grid{};
    for (int s = 0; s < kStickers; ++s) grid[FaceOf(s)][s % 9] = centreColours[colour[s]];
    return grid;
  };
  Grid grid = gridOf(colourOf);
  // The correction taken: stickers (non-centre numbers) and their new colours.
  std::vector<std::pair<int, int>> chosen;
  if (!Solvable(grid)) {
    // The least sure stickers, each with every other colour: single changes
    // with their extra cost. Sets of changes are tried in order of their
    // total extra cost (a lazy best-first walk over subsets), and those that
    // keep nine of each colour are checked as a cube, until one is solvable.
    std::array<int, kOthers> order{};
    std::iota(order.begin(), order.end(), 0);
    std::partial_sort(order.begin(), order.begin() + kCandidates, order.end(),
                      [&](int a, int b) { return margin[a] < margin[b]; });
    struct Change {
      double extra;
      int n, colour;
    };
    // Only stickers that are not sure may change: a clearly seen colour
    // stays, and a cube that is really impossible (a corner twisted in
    // its place, say) is refused rather than read as another cube.
    std::vector<Change> changes;
    for (int b = 0; b < kCandidates; ++b) {
      const int n = order[b], own = colourOf[OtherSticker(n)];
      if (margin[n] >= kConfidentMargin) break;
      for (int colour = 0; colour < 6; ++colour)
        if (colour != own)
          changes.push_back({std::max(0.0, cost[n * 6 + colour] - cost[n * 6 + own]), n, colour});
    }
    std::sort(changes.begin(), changes.end(),
              [](const Change& x, const Change& y) { return x.extra < y.extra; });
    struct Node {
      double sum;
      std::vector<uint8_t> picks;  // increasing indices into `changes`
      bool operator>(const Node& other) const { return sum > other.sum; }
    };
    std::priority_queue<Node, std::vector<Node>, std::greater<Node>> queue;
    if (!changes.empty()) queue.push({changes[0].extra, {0}});
    const size_t m = changes.size();
    for (int popped = 0; !queue.empty() && popped < kSearchBudget; ++popped) {
      Node node = queue.top();
      queue.pop();
      const size_t last = node.picks.back();
      if (last + 1 < m) {
        if (node.picks.size() < kMaxChanges) {
          Node grown = node;
          grown.picks.push_back(static_cast<uint8_t>(last + 1));
          grown.sum += changes[last + 1].extra;
          queue.push(std::move(grown));
        }
        Node moved = node;
        moved.picks.back() = static_cast<uint8_t>(last + 1);
        moved.sum += changes[last + 1].extra - changes[last].extra;
        queue.push(std::move(moved));
      }
      if (node.picks.size() < 2) continue;
      std::array<int, 6> delta{};
      std::array<int, kStickers> trial = colourOf;
      bool distinct = true;
      for (uint8_t pick : node.picks) {
        const Change& change = changes[pick];
        const int s = OtherSticker(change.n);
        if (trial[s] != colourOf[s]) distinct = false;
        --delta[colourOf[s]];
        ++delta[change.colour];
        trial[s] = change.colour;
      }
      if (!distinct || !std::all_of(delta.begin(), delta.end(), [](int d) { return d == 0; }))
        continue;
      const Grid g = gridOf(trial);
      if (Solvable(g)) {
        for (uint8_t pick : node.picks) chosen.emplace_back(changes[pick].n, changes[pick].colour);
        grid = g;
        break;
      }
    }
  }

  out.colours = grid;
  for (int n = 0; n < kOthers; ++n) {
    const int s = OtherSticker(n);
    const int f = FaceOf(s), i = s % 9;
    out.confidence[f][i] = static_cast<float>(std::clamp(margin[n] / kConfidentMargin, 0.0, 1.0));
    out.secondChoice[f][i] = centreColours[second[n]];
  }
  for (const auto& [n, colour] : chosen) {
    const int s = OtherSticker(n);
    const int f = FaceOf(s), i = s % 9;
    out.secondChoice[f][i] = centreColours[colourOf[s]];
    out.confidence[f][i] = 0;
    ++out.corrected;
  }
  for (int f = 0; f < 6; ++f)
    for (int i = 0; i < 9; ++i)
      out.leastSure[f][i] = i != 4 && out.confidence[f][i] < kLeastSureConfidence;
  out.diagnosis = Diagnose(out.colours);
  const bool solvable = Solvable(out.diagnosis);
  out.status = solvable ? CubeStatus::kRead : CubeStatus::kRefused;
  out.refusal = solvable ? CubeRefusal::kNone : CubeRefusal::kImpossible;
  return out;
}

}  // namespace scan
