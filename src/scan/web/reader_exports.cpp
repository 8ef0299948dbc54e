// The colour reader for the browser: C entry points over the WebAssembly
// heap. The page copies a camera frame (canvas ImageData, RGBA) into memory
// from scan_alloc and reads it; results come back in a float array, and six
// such results make the whole cube.
#include <emscripten/emscripten.h>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "cube/grid.h"
#include "scan/cube_reader.h"
#include "scan/face_reader.h"

extern "C" {

// Memory for a frame or a result; free with scan_free.
EMSCRIPTEN_KEEPALIVE void* scan_alloc(int bytes) {
  return bytes > 0 ? std::malloc(static_cast<size_t>(bytes)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE void scan_free(void* p) {
  std::free(p);
}

// Floats written per cell by scan_read_face.
EMSCRIPTEN_KEEPALIVE int scan_cell_floats() {
  return 8;
}

// Reads the face in the guide square of a width x height RGBA frame (or in
// the square x, y, side when side > 0). Writes 9 cells of 8 floats to
// `out`: sRGB red, green, blue (0..255), L, a, b, the kept share and 1 for a
// usable cell (0 otherwise). Returns 1 when all nine cells were usable.
EMSCRIPTEN_KEEPALIVE int scan_read_face(const uint8_t* rgba, int width, int height, int stride,
                                        int x, int y, int side, float* out) {
  if (out == nullptr) return 0;
  const scan::FrameView frame{rgba, width, height, stride};
  const scan::Rect square =
      side > 0 ? scan::Rect{x, y, side, side} : scan::GuideSquare(width, height);
  const scan::FaceReading reading = scan::ReadFace(frame, square);
  for (int i = 0; i < 9; ++i) {
    const scan::CellColour& cell = reading.cells[i];
    float* o = out + 8 * i;
    o[0] = cell.srgb[0];
    o[1] = cell.srgb[1];
    o[2] = cell.srgb[2];
    o[3] = cell.lab.L;
    o[4] = cell.lab.a;
    o[5] = cell.lab.b;
    o[6] = cell.kept;
    o[7] = cell.usable ? 1.0f : 0.0f;
  }
  return reading.complete ? 1 : 0;
}

// Reads the whole cube from six faces' cells as scan_read_face wrote them
// (6 x 9 x 8 floats, faces in face-index order) with the standard centre
// colours. Writes to `out` (3 + 54 + 54 ints): status (0 read, 1 refused),
// refusal (0 none, 1 unreadable centre, 2 same centres, 3 impossible), the
// number of stickers the constraints changed, the 54 colour codes in grid
// order, then 54 least-sure flags. Returns the status.
EMSCRIPTEN_KEEPALIVE int scan_read_cube(const float* cells, int* out) {
  if (cells == nullptr || out == nullptr) return 1;
  std::array<scan::FaceReading, 6> faces;
  for (int f = 0; f < 6; ++f) {
    faces[f].complete = true;
    for (int i = 0; i < 9; ++i) {
      const float* c = cells + 8 * (9 * f + i);
      scan::CellColour& cell = faces[f].cells[i];
      for (int k = 0; k < 3; ++k) {
        cell.srgb[k] = static_cast<uint8_t>(c[k] < 0 ? 0 : c[k] > 255 ? 255 : c[k]);
        cell.linear[k] = scan::SrgbToLinear(cell.srgb[k]);
      }
      cell.lab = {c[3], c[4], c[5]};
      cell.kept = c[6];
      cell.usable = c[7] > 0;
      if (!cell.usable) faces[f].complete = false;
    }
  }
  const scan::CubeReading reading = scan::ReadCube(faces);
  out[0] = reading.status == scan::CubeStatus::kRead ? 0 : 1;
  out[1] = static_cast<int>(reading.refusal);
  out[2] = reading.corrected;
  for (int s = 0; s < 54; ++s) {
    out[3 + s] = reading.colours[s / 9][s % 9];
    out[57 + s] = reading.leastSure[s / 9][s % 9] ? 1 : 0;
  }
  return out[0];
}

}  // extern "C"
