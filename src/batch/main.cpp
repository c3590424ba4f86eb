#include <iostream>
#include <string>
#include <vector>

#include "drivers/BatchRun.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return RunBatch(args, std::cout, std::cerr);
}
