// libFuzzer target: the reader of parameter-settings files on any bytes. It must never crash,
// hang or leak, and whatever it accepts must be written back to bytes it reads the same way.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "drivers/SessionFormat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const DecodedRecord decoded = DecodeSessionRecord(bytes);
  if (!decoded.rec) return 0;
  const EncodedRecord encoded = EncodeSessionRecord(*decoded.rec);
  if (!encoded.error.empty()) __builtin_trap();
  const DecodedRecord again = DecodeSessionRecord(encoded.bytes);
  if (!again.rec || !(*again.rec == *decoded.rec)) __builtin_trap();
  return 0;
}
