// photogen: photos of the six faces of a scrambled cube, from a seed.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cube/notation.h"
#include "face_photo.h"
#include "image_files.h"

namespace {

// --help prints this text as it stands, so the defaults quoted in it are copies: 640x480, 15
// frames a second, 1.5 s hold and 0.6 s turn must be kept equal to the initial values in main.
constexpr const char* kHelp =
    R"(photogen: photos of a scrambled cube's six faces for testing the colour reader

Usage: photogen [options]
  --seed N           the cube and every random choice of the photos (default 1)
  --condition NAME   daylight (5000-6500 K), warm (2700-3400 K), dim (a stop
                     under, noisy, blurred) or glare (a glare spot on most
                     faces); default daylight
  --palette NAME     classic, bright, stickerless, whitebody or faded
                     (default classic)
  --trouble NAME     one face of the shoot goes wrong: thumb (a thumb over
                     0.2-0.7 of a sticker), shadow (a shadow edge across the
                     face), centre-glare (glare washing out the centre) or
                     dark-face (the face turned away into the dark); default
                     none
  --retaken          the troubled face shot again, the trouble gone
  --order LIST       the faces the video shows, in that order, comma
                     separated face indices (default 0,1,2,3,4,5); a face
                     shown twice, or out of turn, tests the scan's checks
  --blank NAME       a picture with no cube face instead: grey, gradient,
                     room or test-pattern; --png DIR writes DIR/blank-NAME.png,
                     --y4m a video of it
  --size WxH         picture size in pixels (default 640x480)
  --png DIR          writes DIR/face-0-Front.png ... DIR/face-5-Bottom.png
  --sheet FILE       writes the six faces side by side in one PNG (half size)
  --y4m FILE         writes a Y4M video (YUV 4:2:0) for a browser's fake camera
  --fps N            video frame rate (default 15)
  --hold SECONDS     how long the video holds each face still (default 1.5)
  --turn SECONDS     how long it shows the cube being turned before each face
                     (default 0.6)
  --help             this text

Conventions (the scan screen's): the faces come in face-index order, Front,
Right, Back, Left, Top, Bottom, the cube held with Green in front and Yellow
on top. Each face is seen as the facelet grid views it: Front, Right, Back and
Left with Top up; Top from above with Back at the top of the picture; Bottom
from below with Front at the top. The face fills about the guide square (a
centred square, 0.6 of the picture's shorter side), sticker 0 at its top left.

Prints the cube's 54 colour letters in grid order (face by face, stickers
0..8; R B G Y O W); with --trouble, then the troubled face's index.
)";

// Face indices separated by commas, each 0..5.
bool ParseOrder(const std::string& text, std::vector<int>& order) {
  // Faces are appended as they are parsed, so on a false return the list may be partly filled;
  // main stops in that case. A face may be listed twice or left out.
  order.clear();
  size_t start = 0;
  // The test is <= so that an empty item at the very end is still looked at: for "0,1," start ends
  // up equal to the size, the item is empty and the list is refused. An empty text fails the same
  // way on its first pass.
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    // With no comma left, npos as the length takes the rest of the text. For "4,2" the items are
    // "4" (comma at 1, start 0) and "2" (start 2, no comma).
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos
                                                                           : comma - start);
    // One character from 0 to 5 is all an item may hold, so spaces, signs and numbers such as "10"
    // are refused. What passes can index the six faces directly.
    if (item.size() != 1 || item[0] < '0' || item[0] > '5') return false;
    order.push_back(item[0] - '0');
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The cap of 36 entries, six rounds of the six faces, bounds the length of the video.
  return !order.empty() && order.size() <= 36;
}

// The upper limit keeps width * height * 4 within an int: 8192 x 8192 pixels take 268435456 bytes.
// Odd sizes pass here, since PNGs can have them; main turns them away when a video is asked for.
bool ParseSize(const std::string& text, int& width, int& height) {
  return std::sscanf(text.c_str(), "%dx%d", &width, &height) == 2 && width >= 16 && height >= 16 &&
         width <= 8192 && height <= 8192;
}

// Returns the exit status so that main can write "return Fail(...)". Messages go to stderr, which
// leaves stdout to the cube's letters for a program that reads them.
int Fail(const std::string& message) {
  std::fprintf(stderr, "photogen: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1;
  photogen::Condition condition = photogen::Condition::kDaylight;
  int palette = 0, width = 640, height = 480, fps = 15;
  double hold = 1.5, turn = 0.6;
  std::string pngDir, y4mPath, sheetPath;
  photogen::Trouble trouble = photogen::Trouble::kNone;
  bool retaken = false, blank = false;
  photogen::Blank blankKind = photogen::Blank::kGrey;
  std::vector<int> order = {0, 1, 2, 3, 4, 5};
  const std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Options are handled from left to right, so help is printed if it comes before the first bad
    // option, and nothing is rendered.
    if (a == "--help" || a == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    // A switch without a value has to be handled above the line that takes the next argument, or
    // it would swallow the option after it.
    if (a == "--retaken") {
      retaken = true;
      continue;
    }
    // From here on an option needs a value, so the last argument cannot be one. An unknown option
    // in last place also ends here, hence the message that covers both cases.
    if (i + 1 >= args.size())
      return Fail("unknown option or missing value: " + a + " (see --help)");
    // Steps over the value, so the loop's own increment lands on the next option.
    const std::string& value = args[++i];
    char* end = nullptr;
    if (a == "--seed") {
      seed = std::strtoull(value.c_str(), &end, 10);
      // strtoull leaves end at the first character it could not use, so "12a" is refused at the
      // "a". An empty value would leave end on the terminator and look fully parsed, which is why
      // it is tested separately.
      if (value.empty() || *end) return Fail("--seed takes a whole number");
    } else if (a == "--condition") {
      if (!photogen::ParseCondition(value, condition)) return Fail("unknown condition: " + value);
    } else if (a == "--trouble") {
      if (!photogen::ParseTrouble(value, trouble)) return Fail("unknown trouble: " + value);
    } else if (a == "--order") {
      if (!ParseOrder(value, order)) return Fail("--order takes face indices 0-5, comma separated");
    } else if (a == "--blank") {
      if (!photogen::ParseBlank(value, blankKind)) return Fail("unknown blank picture: " + value);
      blank = true;
    } else if (a == "--palette") {
      palette = photogen::PaletteIndex(value);
      if (palette < 0) return Fail("unknown palette: " + value);
    } else if (a == "--size") {
      if (!ParseSize(value, width, height)) return Fail("--size takes WxH, 16 to 8192 each");
    } else if (a == "--png") {
      pngDir = value;
    } else if (a == "--sheet") {
      sheetPath = value;
    } else if (a == "--y4m") {
      y4mPath = value;
    } else if (a == "--fps") {
      // atoi gives 0 for text that does not start with a number, and the range test then refuses
      // it. A rate of at least 1 also keeps the frame counts below meaningful.
      fps = std::atoi(value.c_str());
      if (fps < 1 || fps > 60) return Fail("--fps takes 1 to 60");
    } else if (a == "--hold" || a == "--turn") {
      // Both durations share one parser and one range. Zero is allowed: --turn 0 leaves the
      // turning frames out, while --hold 0 still shows each face for one frame.
      const double seconds = std::strtod(value.c_str(), &end);
      if (value.empty() || *end || seconds < 0 || seconds > 30)
        return Fail(a + " takes 0 to 30 seconds");
      (a == "--hold" ? hold : turn) = seconds;
    } else {
      return Fail("unknown option: " + a + " (see --help)");
    }
  }

  // The cube and all six shots are settled here, before any output, so the PNGs, the sheet, the
  // video and the printed letters describe the same cube.
  photogen::Shoot shoot = photogen::MakeShoot(seed, condition, palette, trouble);
  if (retaken) shoot = photogen::Retaken(shoot, shoot.troubled);
  std::string error;
  // A blank picture replaces the cube's outputs altogether: this branch returns before the sheet
  // and the letters are reached.
  if (blank) {
    const photogen::Image picture = photogen::RenderBlank(seed, blankKind, width, height);
    if (!pngDir.empty()) {
      std::error_code ec;
      // The error_code overload does not throw, and a directory that already exists is no error.
      // If the directory could not be made, WritePng reports it when it cannot write the file.
      std::filesystem::create_directories(pngDir, ec);
      const auto path =
          std::filesystem::path(pngDir) / ("blank-" + std::string(photogen::BlankName(blankKind)) + ".png");
      if (!photogen::WritePng(picture, path.string(), error)) return Fail(error);
    }
    if (!y4mPath.empty()) {
      // 4:2:0 video averages chroma over 2 x 2 pixels, so both sides must be even.
      if (width % 2 || height % 2) return Fail("a video needs an even width and height");
      photogen::Y4mWriter video;
      if (!video.Open(y4mPath, width, height, fps, error)) return Fail(error);
      // As long as a video of the six faces with the same timing: the defaults give 6 * (1.5 +
      // 0.6) * 15 = 189 frames. Adding 0.5 rounds to the nearest frame, and max keeps one frame
      // when both durations are 0.
      const int frames = std::max(1, static_cast<int>(6 * (hold + turn) * fps + 0.5));
      for (int k = 0; k < frames; ++k)
        if (!video.Add(picture, error)) return Fail(error);
      if (!video.Close(error)) return Fail(error);
    }
    return 0;
  }
  if (!pngDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(pngDir, ec);
    // The file name carries the face index and its name, so the files sort in face order.
    for (int face = 0; face < 6; ++face) {
      const auto path = std::filesystem::path(pngDir) / ("face-" + std::to_string(face) + "-" +
                                                         notation::kFaceNames[face] + ".png");
      if (!photogen::WritePng(photogen::RenderFace(shoot, face, width, height), path.string(),
                              error))
        return Fail(error);
    }
  }
  if (!sheetPath.empty()) {
    photogen::Image sheet;
    // Halving before multiplying makes the sheet exactly three by two tiles even for odd sizes: a
    // width of 641 gives tiles of 320 and a sheet of 960.
    sheet.width = width / 2 * 3;
    sheet.height = height / 2 * 2;
    sheet.rgba.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
    for (int face = 0; face < 6; ++face) {
      const photogen::Image photo = photogen::RenderFace(shoot, face, width, height);
      // Faces 0 to 2 fill the top row and 3 to 5 the bottom one. At 640x480 face 4 starts at x = 1
      // * 320 and y = 1 * 240.
      const int ox = face % 3 * (width / 2), oy = face / 3 * (height / 2);
      // Half size is reached by taking each second pixel of each second row, without averaging, so
      // the sensor noise stays as strong as in the full photo. The source row 2 * y is at most
      // height - 2, inside the photo.
      for (int y = 0; y < height / 2; ++y)
        for (int x = 0; x < width / 2; ++x)
          for (int c = 0; c < 4; ++c)
            sheet.rgba[(static_cast<size_t>(oy + y) * sheet.width + ox + x) * 4 + c] =
                photo.rgba[(static_cast<size_t>(2 * y) * width + 2 * x) * 4 + c];
    }
    if (!photogen::WritePng(sheet, sheetPath, error)) return Fail(error);
  }
  if (!y4mPath.empty()) {
    if (width % 2 || height % 2) return Fail("a video needs an even width and height");
    photogen::Y4mWriter video;
    if (!video.Open(y4mPath, width, height, fps, error)) return Fail(error);
    // With the defaults each face gets 9 turning frames and 23 held ones (22.5 rounded up).
    const int turnFrames = static_cast<int>(turn * fps + 0.5),
              holdFrames = std::max(1, static_cast<int>(hold * fps + 0.5));
    for (int face : order) {
      // Progress falls from 1 towards 0 without reaching it: with 9 frames the last is 1 - 8/9,
      // about 0.11, and the held photo follows. With no turning frames the loop body is skipped,
      // and so is its division.
      for (int k = 0; k < turnFrames; ++k)
        if (!video.Add(photogen::RenderTurning(shoot, face, width, height,
                                               1.0f - static_cast<float>(k) / turnFrames),
                       error))
          return Fail(error);
      // Held still: the same photo with fresh sensor noise in every frame.
      photogen::Shoot held = shoot;
      for (int k = 0; k < holdFrames; ++k) {
        // Counting from the shot's own seed gives the first held frame the same noise as the
        // face's PNG. The change is made in a copy, so a face that comes up again in the order
        // starts from the same seed.
        held.faces[face].noiseSeed = shoot.faces[face].noiseSeed + static_cast<uint64_t>(k);
        if (!video.Add(photogen::RenderFace(held, face, width, height), error)) return Fail(error);
      }
    }
    if (!video.Close(error)) return Fail(error);
  }
  // The true colours in grid order, 54 letters on one line, for comparison with what a reader made
  // of the pictures.
  std::string letters;
  for (const auto& face : shoot.cube)
    for (int32_t c : face) letters += notation::ColourLetter(c);
  std::printf("%s\n", letters.c_str());
  // A second line appears only while the trouble is still in the pictures; after --retaken there
  // is no troubled face to point at.
  if (trouble != photogen::Trouble::kNone && !retaken) std::printf("%d\n", shoot.troubled);
  return 0;
}
