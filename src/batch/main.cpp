#include <cstring>
#include <iostream>

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--help") == 0) {
    std::cout << "vexalor-batch: solves a saved Vexalor calculation without a window.\n";
    return 0;
  }
  std::cerr << "vexalor-batch: no file given (try --help)\n";
  return 2;
}
