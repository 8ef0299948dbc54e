// Reading one face of the cube from a camera frame or a photo.
//
// A frame is 8-bit RGBA, row by row from the top row down, `stride` bytes
// from one row to the next (at least 4 * width). The face is read in nine
// cells given as pixel rectangles, in sticker-index order: row by row as the
// face is seen in the frame, top-left cell first (the face held as the
// facelet grid views it: side faces with Top up, Top with Back at the top of
// the view, Bottom with Front at the top of the view). `GuideCells` is the
// guide the scan screen draws and the photo generator frames its faces in;
// any other layout can be passed cell by cell.
//
// Per cell the reader takes the central part of the rectangle (half its
// width and height), leaves out highlights (clipped or well above the
// cell's typical brightness: glare) and deep shadows (well below it: the
// plastic between stickers, dark corners), and takes the per-channel median
// of what remains. Large cells are sampled on a grid of at most 48 x 48
// points, so a photo of any size costs about as much as a camera frame.
//
// The reader also looks for the gaps between the stickers along the 12
// lines between neighbouring cells (a cube face shows them, a wall or a
// camera's test pattern does not: LooksLikeFace), places each sticker
// between the gaps it finds, and measures how much of each sticker shows
// another colour than the one read (a thumb, a shadow edge, glare:
// CellDoubt).
//
// FaceSteadiness watches successive readings of the same guide: a face is
// steady, and can be taken, once its nine cells have kept their colours for
// kSteadySeconds. Nothing here keeps a pointer to a frame.
#pragma once

#include <array>
#include <cstdint>

#include "scan/lab_colour.h"

namespace scan {

// Pixel rectangle: columns x .. x+width-1, rows y .. y+height-1 (row 0 the top).
struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
};

// A view of an RGBA frame owned by the caller.
struct FrameView {
  const uint8_t* rgba = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes from one row to the next
};

using CellRects = std::array<Rect, 9>;

// The guide square of a frame: centred, its side kGuideFraction of the
// frame's shorter side.
inline constexpr float kGuideFraction = 0.6f;
Rect GuideSquare(int width, int height);
// A square (or any rectangle) cut into 3 x 3 equal cells, row by row.
CellRects CellsOf(const Rect& square);
// CellsOf(GuideSquare(width, height)).
CellRects GuideCells(int width, int height);

// The robust colour of one cell.
struct CellColour {
  std::array<uint8_t, 3> srgb{};  // per-channel median of the kept pixels
  Linear linear{};                // the same in linear light
  Lab lab{};
  float kept = 0;       // fraction of the sampled pixels kept (0..1)
  float highlight = 0;  // fraction left out as highlight (glare)
  float clipped = 0;    // fraction with a channel at full scale
  float spread = 0;     // interquartile range of the kept pixels' brightness,
                        // relative to their median (0 for a flat patch)
  bool usable = false;  // enough pixels were kept to trust the colour
  // Shares of the sticker (placed by the gaps seen between the stickers)
  // that show another colour than the one read: something over it (a
  // finger), a shadow over part of it, glare washing part of it out.
  float covered = 0, shadowed = 0, glared = 0;
  // Shares of it lighter and paler than the colour read (glare, or a light
  // thumb over a dark sticker), and darker and more colourful (the colour
  // read was washed out by glare there).
  float paler = 0, richer = 0;
};

// Why a sticker's colour is not sure.
enum class Doubt : uint8_t {
  kNone,
  kGlare,    // washed out, or partly washed out, by glare
  kCovered,  // something over part of it (a finger or thumb), or no sticker colour at all
  kShadow,   // a shadow edge across it
  kDark,     // too dark to tell its colour
};

// The share of a sticker in another colour (of the inner part the reader
// looks at) that makes its colour doubtful; less is taken for the blur at
// its edges. Whichever part was read, the other is at least this share
// when a thumb covers a fifth to two thirds of the sticker.
inline constexpr float kDoubtfulShare = 0.25f;
// Linear luminance under which a colour cannot be told from noise.
inline constexpr float kDarkLuminance = 0.01f;

// A colour washed out by the camera: clipped to white (glare, or a white
// overexposed).
bool WashedOut(const CellColour& cell);
// The cell's own doubt (kNone for a clear one), from what its pixels show.
Doubt CellDoubt(const CellColour& cell);

struct FaceReading {
  std::array<CellColour, 9> cells{};
  // Every cell usable: the rectangles lay inside the frame and held pixels.
  bool complete = false;
  // Of the 12 lines between neighbouring cells, those where the picture
  // shows the gap between two stickers: a thin dark (or light) line.
  int gridLines = 0;
};

// A cube face has gaps between its stickers; a plain wall, a gradient or a
// camera's test pattern does not. Fewer lines than this: no cube face.
inline constexpr int kMinGridLines = 4;
// Complete and with enough of the grid's lines: a cube face is in the guide.
bool LooksLikeFace(const FaceReading& reading);

// Reads the nine cells. Cells that lie (partly) outside the frame are read
// from their part inside it; a cell with no pixel inside, a null frame or a
// stride shorter than a row gives an unusable cell, never a crash.
FaceReading ReadFace(const FrameView& frame, const CellRects& cells);
// The nine cells of one square region of the frame.
FaceReading ReadFace(const FrameView& frame, const Rect& square);

// Steadiness of a face across successive frames.
class FaceSteadiness {
 public:
  // How long the nine cells must keep their colours.
  static constexpr double kSteadySeconds = 0.5;
  // Largest CIEDE2000 change of a cell, against the first frame of the
  // steady run, that still counts as the same colour.
  static constexpr float kMaxChange = 7.0f;

  // Starts over (a new face is asked for).
  void Reset();
  // Adds the reading of a frame taken at `seconds` (any clock that does not
  // go backwards). Returns the largest change of a cell against the first
  // reading of the steady run so far (0 when there was none); a change over
  // kMaxChange starts a new run with this reading. An incomplete reading
  // breaks the run.
  float Add(const FaceReading& reading, double seconds);
  // The cells have kept their colours for at least kSteadySeconds.
  bool Steady() const { return steadyFor_ >= kSteadySeconds; }
  // Seconds of the current steady run (0 before a complete reading).
  double SteadyFor() const { return steadyFor_; }
  // Share of kSteadySeconds reached, 0..1 (for a progress ring).
  double Progress() const;
  // The mean of the readings of the current steady run: less noisy than any
  // single frame. Incomplete (complete == false) when there is no run.
  FaceReading Taken() const;

 private:
  FaceReading first_{};
  std::array<Linear, 9> sum_{};
  int frames_ = 0;
  double start_ = 0;
  double steadyFor_ = 0;
};

}  // namespace scan
