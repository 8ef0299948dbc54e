// picgen --out <assets dir>: writes the move pictures to <assets dir>/Images/.
#include <cstdio>
#include <cstring>
#include <string>

#include "asset_files.h"

// Only --out with a value is accepted; any other argument clears the folder and ends in the usage
// text with exit code 2. A failed write exits with 1.
int main(int argc, char** argv) {
  std::string out;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--out") == 0 && i + 1 < argc) {
      out = argv[++i];
    } else {
      out.clear();
      break;
    }
  }
  if (out.empty()) {
    std::fprintf(stderr, "usage: picgen --out <assets dir>\n");
    return 2;
  }
  // Everything is built in memory first, so an exception while drawing leaves the assets folder
  // untouched.
  const std::vector<picgen::File> files = picgen::GenerateAll();
  std::string error;
  if (!picgen::WriteAll(out, files, &error)) {
    std::fprintf(stderr, "picgen: %s\n", error.c_str());
    return 1;
  }
  size_t bytes = 0;
  for (const picgen::File& f : files) bytes += f.text.size();
  std::printf("picgen: %zu files, %zu bytes in %s/Images\n", files.size(), bytes, out.c_str());
  return 0;
}
