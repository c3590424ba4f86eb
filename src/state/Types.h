#pragma once
// Number types of the system. Integer is 16 bits wherever overflow or the file layout matters;
// Single and Double are kept apart because results depend on the precision.
#include <cstdint>

using Integer = std::int16_t;
using Long = std::int32_t;
using Single = float;
using Double = double;

// A flag is an Integer: -1 true, 0 false. Only -1 counts as true where flags are tested.
constexpr Integer TrueFlag = -1;
constexpr Integer FalseFlag = 0;
inline bool IsTrue(Integer flag) { return flag == TrueFlag; }
inline Integer ToFlag(bool b) { return b ? TrueFlag : FalseFlag; }

// The no-value mark: a routine that cannot produce a value returns it; displays show "-".
constexpr Double NoValue = 99999;
