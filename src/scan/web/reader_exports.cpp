// The colour reader for the browser: C entry points over the WebAssembly
// heap. The page copies a camera frame (canvas ImageData, RGBA) into memory
// from scan_alloc and reads it; results come back in a float array.
#include <emscripten/emscripten.h>

#include <cstdint>
#include <cstdlib>

#include "scan/face_reader.h"

extern "C" {

// Memory for a frame or a result; free with scan_free.
EMSCRIPTEN_KEEPALIVE void* scan_alloc(int bytes) {
  return bytes > 0 ? std::malloc(static_cast<size_t>(bytes)) : nullptr;
}

EMSCRIPTEN_KEEPALIVE void scan_free(void* p) { std::free(p); }

// Floats written per cell by scan_read_face.
EMSCRIPTEN_KEEPALIVE int scan_cell_floats() { return 8; }

// Reads the face in the guide square of a width x height RGBA frame (or in
// the square x, y, side when side > 0). Writes 9 cells of 8 floats to
// `out`: sRGB red, green, blue (0..255), L, a, b, the kept share and 1 for a
// usable cell (0 otherwise). Returns 1 when all nine cells were usable.
EMSCRIPTEN_KEEPALIVE int scan_read_face(const uint8_t* rgba, int width, int height, int stride,
                                        int x, int y, int side, float* out) {
  if (out == nullptr) return 0;
  const scan::FrameView frame{rgba, width, height, stride};
  const scan::Rect square = side > 0 ? scan::Rect{x, y, side, side} : scan::GuideSquare(width, height);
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

}  // extern "C"
