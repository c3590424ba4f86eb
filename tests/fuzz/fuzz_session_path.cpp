// libFuzzer target: any bytes as a parameter-settings file on the whole path vexalor-batch
// takes: read, restore, calculate and write the session, then read the written file again.
// Nothing may crash, hang or leak, and the file written must give the same lines and status
// as the session it was written from.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/BatchRun.h"

namespace {

struct Run {
  int status;
  std::string out;
};

Run Batch(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  const int status = RunBatch(args, out, err);
  return {status, out.str()};
}

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const auto path = std::filesystem::temp_directory_path() /
                      ("vexalor-fuzz-path-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(Folder(), ignored);
    });
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input = (Folder() / "input.dim").string();
  const std::string written = (Folder() / "written.dim").string();
  std::filesystem::remove(written);
  std::ofstream(input, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

  const Run first = Batch({"--write", written, input});
  if (first.status == BatchRefused) return 0;
  // A Table or Graph whose series gives no value is not saved; there is nothing to read back.
  if (!std::filesystem::exists(written)) return 0;
  const Run again = Batch({written});
  if (again.status != first.status || again.out != first.out) __builtin_trap();
  return 0;
}
