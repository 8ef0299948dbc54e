#include "scan/face_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "scan/cube_reader.h"

namespace scan {

namespace {

// A face whose brightest sticker is darker than this (linear luminance)
// is too dark to read: colours drown in the camera's noise.
constexpr float kDarkFace = 0.1f;
// A centre washed out, a quarter of it glared, of mixed colours with a
// fifth of it paler, with richer parts than the part read (a glare spot's
// fall-off), or clipped where it was read with other colours around:
// glare, unless it is a white the camera overexposed
// (clipped evenly, no glare beside it).
constexpr float kGlaredCentre = 0.25f;
constexpr float kPalerCentre = 0.2f;
constexpr float kRicherCentre = 0.15f;
constexpr float kGlareBeside = 0.1f;
// A centre whose box is this much clipped while other parts of it show
// another colour: a glare spot on it.
constexpr float kClippedCentre = 0.3f;
// The range of the lights tried.
constexpr float kRedLow = 0.7f, kRedHigh = 1.7f, kBlueLow = 0.4f, kBlueHigh = 1.3f;
// A sticker counts at most this much against a light (a thumb, glare).
constexpr float kMostCost = 25.0f;
// The cost of a light away from white: this times the squares of its
// gains' logarithms.
constexpr float kLightPrior = 200.0f;
// A channel this close to full scale is clipped: it says nothing of the light.
constexpr float kClippedLinear = 0.97f;
// Saturation counts half in telling colours apart: overexposure and glare
// wash colours out, but keep their hue.
constexpr float kSaturationWeight = 2.0f;
// The least gap in colourfulness (chroma) between the whites and the
// yellows seen that tells them apart.
constexpr float kWhiteYellowGap = 15.0f;

float Luminance(const Linear& v) {
  return 0.2126f * v[0] + 0.7152f * v[1] + 0.0722f * v[2];
}

Linear Typical(int32_t code) {
  const auto& c = kTypicalColours[static_cast<size_t>(std::clamp(code, 0, 5))];
  return {SrgbToLinear(c[0]), SrgbToLinear(c[1]), SrgbToLinear(c[2])};
}

Linear LightOf(int index) {
  const int r = index / kLightSteps, b = index % kLightSteps;
  return {kRedLow + (kRedHigh - kRedLow) * r / (kLightSteps - 1), 1,
          kBlueLow + (kBlueHigh - kBlueLow) * b / (kLightSteps - 1)};
}

bool Clipped(const Linear& v) {
  return std::max({v[0], v[1], v[2]}) >= kClippedLinear;
}

// A sticker that can tell the light: read, not too dark, nothing clipped.
bool Telling(const CellColour& cell) {
  return cell.usable && Luminance(cell.linear) >= kDarkLuminance && !Clipped(cell.linear);
}

// A colour seen, and a reference, each with a light taken out; compared at
// the reference's own lightness, so that neither the face's exposure nor a
// dark colour's low lightness counts.
struct Reference {
  Lab lab;
  float luminance = 0;
};

Linear Unlit(const Linear& colour, const Linear& light) {
  return {colour[0] / light[0], colour[1] / light[1], colour[2] / light[2]};
}

Reference ReferenceOf(const Linear& colour, const Linear& light) {
  const Linear v = Unlit(colour, light);
  return {LinearToLab(v), Luminance(v)};
}

Lab AtLightness(const Linear& colour, const Linear& light, const Reference& reference) {
  Linear v = Unlit(colour, light);
  const float scale = reference.luminance / std::max(1e-5f, Luminance(v));
  for (float& c : v) c *= scale;
  return LinearToLab(v);
}

// CIEDE2000 at the reference's lightness, saturation counting half.
float Distance(const Linear& colour, const Linear& light, const Reference& reference) {
  return DeltaE2000(AtLightness(colour, light, reference), reference.lab, 1, kSaturationWeight, 1);
}

std::array<Reference, 6> TypicalReferences(const std::array<int32_t, 6>& centreColours) {
  std::array<Reference, 6> out{};
  for (int k = 0; k < 6; ++k) out[k] = ReferenceOf(Typical(centreColours[k]), {1, 1, 1});
  return out;
}

// A sticker of unknown colour against a light: its distance to the
// closest colour, capped.
float UnknownCost(const Linear& colour, const Linear& light,
                  const std::array<Reference, 6>& typical) {
  float d = kMostCost;
  for (const Reference& r : typical) d = std::min(d, Distance(colour, light, r));
  return d;
}

// How colourful a colour is (its chroma) at the white reference's lightness.
float Colourfulness(const Linear& colour, const Linear& light, const Reference& white) {
  const Lab lab = AtLightness(colour, light, white);
  return std::hypot(lab.a, lab.b);
}

// White or yellow: the whites and yellows among the stickers seen (those
// closest to one of the two) fall into two groups by how colourful they
// are; the centre belongs to the group on its side of the widest gap.
// -1 when the stickers show no clear gap (too few of them, or one group).
int WhiteOrYellow(const FaceReading& reading, const std::vector<Linear>& takenStickers,
                  const Linear& centre, const Linear& light, const std::array<Reference, 6>& typical,
                  int white, int yellow) {
  std::vector<float> values;
  auto add = [&](const Linear& colour) {
    int nearest = 0;
    float d = -1;
    for (int k = 0; k < 6; ++k) {
      const float dk = Distance(colour, light, typical[k]);
      if (d < 0 || dk < d) {
        d = dk;
        nearest = k;
      }
    }
    if (nearest == white || nearest == yellow) values.push_back(Colourfulness(colour, light, typical[white]));
  };
  for (const Linear& colour : takenStickers) add(colour);
  for (int i = 0; i < 9; ++i)
    if (i != 4 && Telling(reading.cells[i])) add(reading.cells[i].linear);
  if (values.size() < 2) return -1;
  std::sort(values.begin(), values.end());
  size_t gapAt = 0;
  float gap = 0;
  for (size_t i = 0; i + 1 < values.size(); ++i)
    if (values[i + 1] - values[i] > gap) {
      gap = values[i + 1] - values[i];
      gapAt = i;
    }
  if (gap < kWhiteYellowGap) return -1;
  const float split = (values[gapAt] + values[gapAt + 1]) / 2;
  return Colourfulness(centre, light, typical[white]) < split ? white : yellow;
}

// No glare on the stickers beside the centre: a glare spot that washes a
// whole centre out spills over onto them.
bool NoGlareAround(const FaceReading& reading) {
  for (int i : {1, 3, 5, 7})
    if (reading.cells[i].glared > kGlareBeside) return false;
  return true;
}

}  // namespace

int FaceCheck::DoubtfulCount() const {
  int n = 0;
  for (Doubt d : doubts) n += d != Doubt::kNone ? 1 : 0;
  return n;
}

TakenFaces::TakenFaces() : TakenFaces({}, {}) {}

TakenFaces::TakenFaces(const std::array<FaceReading, 6>& faces, const std::array<bool, 6>& taken,
                       const std::array<int32_t, 6>& centreColours)
    : centreColours_(centreColours) {
  const std::array<Reference, 6> typical = TypicalReferences(centreColours);
  for (int l = 0; l < kLights; ++l) {
    const Linear light = LightOf(l);
    // Lights far from white are less likely.
    float cost = kLightPrior * (std::log(light[0]) * std::log(light[0]) +
                                std::log(light[2]) * std::log(light[2]));
    // The taken centres, each like its own colour. (Their faces' other
    // stickers tell less: each could be any colour, and a palette unlike
    // the typical one pulls the light away.)
    for (int f = 0; f < 6; ++f)
      if (taken[f] && Telling(faces[f].cells[4]))
        cost += std::min(kMostCost, Distance(faces[f].cells[4].linear, light, typical[f]));
    lightCost_[l] = cost;
  }
  for (int f = 0; f < 6; ++f) {
    const CellColour& centre = faces[f].cells[4];
    centreKnown_[f] = taken[f] && centre.usable && !WashedOut(centre);
    centres_[f] = centre.linear;
    if (taken[f])
      for (int i = 0; i < 9; ++i)
        if (i != 4 && Telling(faces[f].cells[i])) stickers_.push_back(faces[f].cells[i].linear);
  }
}

FaceCheck CheckFace(const FaceReading& reading, int32_t askedColour, const TakenFaces& taken) {
  FaceCheck out;
  for (int i = 0; i < 9; ++i) out.doubts[i] = CellDoubt(reading.cells[i]);
  if (!LooksLikeFace(reading)) return out;
  const CellColour& centre = reading.cells[4];

  float brightest = 0;
  for (const CellColour& cell : reading.cells)
    brightest = std::max(brightest, Luminance(cell.linear));
  if (brightest < kDarkFace || Luminance(centre.linear) < kDarkLuminance) {
    out.verdict = FaceVerdict::kTooDark;
    return out;
  }
  const bool mixed = CellDoubt(centre) != Doubt::kNone && centre.paler >= kPalerCentre;
  const bool clippedSpot = centre.clipped >= kClippedCentre && centre.covered >= kDoubtfulShare;
  if (WashedOut(centre) || centre.glared >= kGlaredCentre || mixed ||
      centre.richer >= kRicherCentre || clippedSpot) {
    if (WashedOut(centre) && centre.glared < kGlaredCentre && centre.covered == 0 &&
        NoGlareAround(reading)) {
      out.verdict = FaceVerdict::kFace;
      out.centre = WHITE;
      return out;
    }
    out.verdict = FaceVerdict::kTooBright;
    return out;
  }

  // The light: the one that makes the taken stickers and this face's look
  // most like sticker colours (the taken centres like their own).
  const std::array<Reference, 6> typical = TypicalReferences(taken.centreColours_);
  int bestLight = 0;
  float leastCost = -1;
  for (int l = 0; l < kLights; ++l) {
    const Linear light = LightOf(l);
    float cost = taken.lightCost_[l];
    for (const CellColour& cell : reading.cells)
      if (Telling(cell)) cost += UnknownCost(cell.linear, light, typical);
    if (leastCost < 0 || cost < leastCost) {
      leastCost = cost;
      bestLight = l;
    }
  }
  const Linear light = LightOf(bestLight);

  // The centre against each colour: its typical look, and the centre of
  // its face when taken, both under that light.
  std::array<float, 6> distance{};
  for (int k = 0; k < 6; ++k) {
    distance[k] = Distance(centre.linear, light, typical[k]);
    if (taken.centreKnown_[k])
      distance[k] = std::min(distance[k], Distance(centre.linear, light,
                                                   ReferenceOf(taken.centres_[k], light)));
  }
  int best = 0, asked = -1;
  for (int k = 0; k < 6; ++k) {
    if (distance[k] < distance[best]) best = k;
    if (taken.centreColours_[k] == askedColour) asked = k;
  }
  int second = best == 0 ? 1 : 0;
  for (int k = 0; k < 6; ++k)
    if (k != best && distance[k] < distance[second]) second = k;
  const auto isColour = [&](int k, int32_t code) { return taken.centreColours_[k] == code; };
  if ((isColour(best, WHITE) && isColour(second, YELLOW)) ||
      (isColour(best, YELLOW) && isColour(second, WHITE))) {
    const int white = isColour(best, WHITE) ? best : second, yellow = best + second - white;
    const int told = WhiteOrYellow(reading, taken.stickers_, centre.linear, light, typical, white, yellow);
    if (told >= 0) {
      // The other of the two is put clearly behind.
      const int other = told == white ? yellow : white;
      best = told;
      distance[other] = std::max(distance[other], distance[told] + kOtherColourMargin +
                                                      kOtherColourSlack * distance[told] + 1);
    }
  }
  // The benefit of the doubt goes to the face asked for; the closer the
  // best colour fits, the surer it is.
  const float room = kOtherColourMargin + kOtherColourSlack * distance[best];
  const int chosen =
      asked >= 0 && (best == asked || distance[asked] - distance[best] < room) ? asked : best;
  out.verdict = FaceVerdict::kFace;
  out.centre = taken.centreColours_[chosen];
  float next = -1;
  for (int k = 0; k < 6; ++k)
    if (k != chosen && (next < 0 || distance[k] < next)) next = distance[k];
  out.margin = next - distance[chosen];
  return out;
}

}  // namespace scan
