/*
 * Turns RGBA pictures held in memory into files, either one PNG through libpng or a raw video
 * stream of planar YUV frames. Every failure comes back as false with a message in `error`. The
 * video writer carries the open file and the frame size from Open to Add, which refuses frames of
 * another size, and Close reports whether the last buffered bytes reached the disk.
 */
#include "image_files.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace photogen {

namespace {

// Rounds before clamping, so 254.6 gives 255 and -3 gives 0 instead of wrapping round in the cast.
uint8_t Clamp8(double v) {
  return static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
}

}  // namespace

bool WritePng(const Image& image, const std::string& path, std::string& error) {
  // The rows are later read through bare pointers, so the buffer must hold exactly width x height
  // x 4 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
    error = "empty image";
    return false;
  }
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = "cannot write " + path;
    return false;
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = png && info;
  // libpng reports an error by jumping back to here with a non-zero value; writing is then skipped
  // and control falls through to the cleanup.
  if (ok && setjmp(png_jmpbuf(png))) ok = false;
  if (ok) {
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width),
                 static_cast<png_uint_32>(image.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y)
      png_write_row(png, image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
    png_write_end(png, nullptr);
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  // Buffered bytes may only be written now, so a full disk can first show up in this result.
  const bool closed = std::fclose(file) == 0;
  if (!ok || !closed) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

Y4mWriter::~Y4mWriter() {
  if (file_) std::fclose(file_);
}

bool Y4mWriter::Open(const std::string& path, int width, int height, int fps, std::string& error) {
  if (width <= 0 || height <= 0 || width % 2 || height % 2 || fps <= 0) {
    error = "a Y4M video needs an even width and height";
    return false;
  }
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) {
    error = "cannot write " + path;
    return false;
  }
  width_ = width;
  height_ = height;
  // C420jpeg places each chroma sample in the middle of its 2 x 2 pixels, which fits the averaging
  // in Add.
  if (std::fprintf(file_, "YUV4MPEG2 W%d H%d F%d:1 Ip A1:1 C420jpeg\n", width, height, fps) < 0) {
    error = "cannot write " + path;
    return false;
  }
  return true;
}

bool Y4mWriter::Add(const Image& frame, std::string& error) {
  if (!file_ || frame.width != width_ || frame.height != height_) {
    error = "frame size differs from the video's";
    return false;
  }
  const int w = width_, h = height_;
  std::vector<uint8_t> y(static_cast<size_t>(w) * h), u(static_cast<size_t>(w / 2) * (h / 2)),
      v(u.size());
  auto px = [&](int x, int yy) {
    return frame.rgba.data() + (static_cast<size_t>(yy) * w + x) * 4;
  };
  for (int yy = 0; yy < h; ++yy)
    for (int x = 0; x < w; ++x) {
      const uint8_t* p = px(x, yy);
      // Black gives 16 and white 16 + 0.859 * 255 = 235.
      y[static_cast<size_t>(yy) * w + x] = Clamp8(16 + 0.257 * p[0] + 0.504 * p[1] + 0.098 * p[2]);
    }
  for (int yy = 0; yy < h / 2; ++yy)
    for (int x = 0; x < w / 2; ++x) {
      double r = 0, g = 0, b = 0;
      for (int k = 0; k < 4; ++k) {
        // k = 0..3 visits (0,0), (1,0), (0,1) and (1,1) of the block.
        const uint8_t* p = px(2 * x + k % 2, 2 * yy + k / 2);
        r += p[0] / 4.0;
        g += p[1] / 4.0;
        b += p[2] / 4.0;
      }
      // The weights of each chroma formula sum to zero, so any grey gives 128.
      u[static_cast<size_t>(yy) * (w / 2) + x] = Clamp8(128 - 0.148 * r - 0.291 * g + 0.439 * b);
      v[static_cast<size_t>(yy) * (w / 2) + x] = Clamp8(128 + 0.439 * r - 0.368 * g - 0.071 * b);
    }
  const bool ok = std::fputs("FRAME\n", file_) >= 0 &&
                  std::fwrite(y.data(), 1, y.size(), file_) == y.size() &&
                  std::fwrite(u.data(), 1, u.size(), file_) == u.size() &&
                  std::fwrite(v.data(), 1, v.size(), file_) == v.size();
  if (!ok) error = "cannot write the video";
  return ok;
}

bool Y4mWriter::Close(std::string& error) {
  if (!file_) return true;
  const bool ok = std::fclose(file_) == 0;
  // Cleared even after a failed fclose, so the destructor can't close the file a second time.
  file_ = nullptr;
  if (!ok) error = "cannot write the video";
  return ok;
}

}  // namespace photogen
