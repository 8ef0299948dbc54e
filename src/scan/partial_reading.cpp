#include "scan/partial_reading.h"

#include <algorithm>
#include <vector>

#include "scan/cube_reader.h"
#include "scan/min_cost_assignment.h"

namespace scan {

namespace {

// Faces are lit differently: a difference in lightness counts half.
constexpr float kLightnessWeight = 2.0f;
constexpr int kSlotsPerColour = 8;
constexpr float kTiny = 1e-4f;

float Median(std::vector<float> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

Grid GuessTakenFaces(const std::array<FaceReading, 6>& faces, const std::array<bool, 6>& taken,
                     const std::array<int32_t, 6>& centreColours) {
  Grid out{};
  for (auto& face : out) face.fill(-1);
  for (int f = 0; f < 6; ++f) out[f][4] = centreColours[f];

  const auto typical = [](int32_t code) {
    const auto& c = kTypicalColours[static_cast<size_t>(std::clamp(code, 0, 5))];
    return Linear{SrgbToLinear(c[0]), SrgbToLinear(c[1]), SrgbToLinear(c[2])};
  };
  // The light: how the taken centres differ from their colours' typical
  // look, channel by channel.
  std::array<std::vector<float>, 3> ratios;
  for (int f = 0; f < 6; ++f) {
    if (!taken[f] || !faces[f].cells[4].usable) continue;
    const Linear t = typical(centreColours[f]);
    for (int c = 0; c < 3; ++c)
      if (t[c] > 0.02f) ratios[c].push_back(faces[f].cells[4].linear[c] / t[c]);
  }
  Linear light{1, 1, 1};
  for (int c = 0; c < 3; ++c)
    if (!ratios[c].empty()) light[c] = std::max(kTiny, Median(ratios[c]));

  // References by face (colour `centreColours[k]`).
  std::array<Lab, 6> reference{};
  for (int k = 0; k < 6; ++k) {
    if (taken[k] && faces[k].cells[4].usable) {
      reference[k] = faces[k].cells[4].lab;
    } else {
      Linear t = typical(centreColours[k]);
      for (int c = 0; c < 3; ++c) t[c] = std::min(1.0f, t[c] * light[c]);
      reference[k] = LinearToLab(t);
    }
  }

  // The taken stickers that were read, against every colour's slots.
  std::vector<std::pair<int, int>> stickers;  // face, index
  for (int f = 0; f < 6; ++f)
    if (taken[f])
      for (int i = 0; i < 9; ++i)
        if (i != 4 && faces[f].cells[i].usable) stickers.push_back({f, i});
  if (stickers.empty()) return out;
  constexpr int n = 6 * kSlotsPerColour;  // at most 48 stickers are taken
  std::vector<double> cost(static_cast<size_t>(n) * n, 0.0);
  for (size_t r = 0; r < stickers.size(); ++r) {
    const Lab& lab = faces[stickers[r].first].cells[stickers[r].second].lab;
    for (int k = 0; k < 6; ++k) {
      const double d = DeltaE2000(lab, reference[k], kLightnessWeight);
      for (int j = 0; j < kSlotsPerColour; ++j) cost[r * n + k * kSlotsPerColour + j] = d;
    }
  }
  // Rows past the stickers are free: they take the slots left over.
  const std::vector<int> column = MinCostAssignment(cost, n);
  if (column.size() != static_cast<size_t>(n)) return out;  // a cost not finite
  for (size_t r = 0; r < stickers.size(); ++r)
    out[stickers[r].first][stickers[r].second] = centreColours[column[r] / kSlotsPerColour];
  return out;
}

}  // namespace scan
