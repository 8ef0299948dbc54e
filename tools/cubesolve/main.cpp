// cubesolve: solves a cube given on the command line; see --help.
#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "plan_format.h"

int main(int argc, char** argv) {
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Output formats, the first is the default. Further formats are added here.
    std::vector<cubesolve::OutputFormat> formats = cubesolve::StandardFormats();
    formats.push_back(cubesolve::PlanFormat());
    cubesolve::DescriptorInput stdinBuffer(STDIN_FILENO);
    std::istream in(&stdinBuffer);
    return cubesolve::Run(args, in, std::cout, std::cerr, formats);
  } catch (const std::exception& e) {
    std::cerr << "cubesolve: internal error: " << e.what() << "\n";
  } catch (...) {
    std::cerr << "cubesolve: internal error\n";
  }
  return cubesolve::kInternalError;
}
