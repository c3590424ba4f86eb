/*
 * Batch entry point: hands the arguments after the program name and the standard streams to
 * RunBatch and returns its code.
 */
#include <iostream>
#include <string>
#include <vector>

#include "drivers/BatchRun.h"
#ifdef VEXALOR_BATCH_PLOT
#include "graphfile/GraphFile.h"
#include "graphfile/PrintFile.h"
#endif

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef VEXALOR_BATCH_PLOT
  return RunBatch(args, std::cout, std::cerr, WriteGraphFile, StartPdfDocument);
#else
  return RunBatch(args, std::cout, std::cerr);
#endif
}
