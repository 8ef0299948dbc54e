// Writing generated photos: PNG (RGBA, through libpng) and a YUV 4:2:0 Y4M
// video stream for a browser's fake camera.
#pragma once

#include <cstdio>
#include <string>

#include "face_photo.h"

namespace photogen {

// Writes the image as an 8-bit RGB PNG. False (with `error` set) when the
// file cannot be written.
bool WritePng(const Image& image, const std::string& path, std::string& error);

// A Y4M stream: header on open, then one frame at a time (BT.601 studio
// range, chroma averaged over 2 x 2 pixels; width and height must be even).
class Y4mWriter {
 public:
  Y4mWriter() = default;
  Y4mWriter(const Y4mWriter&) = delete;
  Y4mWriter& operator=(const Y4mWriter&) = delete;
  ~Y4mWriter();

  bool Open(const std::string& path, int width, int height, int fps, std::string& error);
  bool Add(const Image& frame, std::string& error);
  bool Close(std::string& error);

 private:
  std::FILE* file_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace photogen
