/*
 * Maps the classic 16-colour indexes to RGB values.
 */
#include "platform/Surface.h"

namespace {
constexpr Rgb Palette[16] = {{0, 0, 0},       {0, 0, 128},   {0, 128, 0},   {0, 128, 128},
                             {128, 0, 0},     {128, 0, 128}, {128, 128, 0}, {192, 192, 192},
                             {128, 128, 128}, {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                             {255, 0, 0},     {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
}  // namespace

// Only the low four bits count, so 17 gives colour 1 and -1 gives 15.
Rgb PaletteColour(int index) { return Palette[index & 15]; }
