/*
 * Keeps the one platform the core talks to, a silent default until SetPlatform installs another,
 * and supplies the parts that need no shell: the time of day from the system clock, and character
 * surfaces for pictures, which PictureOf creates for each picture box on first use.
 */
#include "platform/Platform.h"

#include "forms/Controls.h"
#include "platform/CharacterSurface.h"

#include <chrono>
#include <ctime>

namespace {

class SilentPlatform : public Platform {
 public:
  MsgAnswer MsgBox(const std::string&, MsgButtons buttons, MsgIcon, const std::string&) override {
    // Answers Yes to yes/no questions and OK to every other box, so work that asks for
    // confirmation goes ahead with no user present.
    return buttons == MsgButtons::YesNo || buttons == MsgButtons::YesNoCancel ? MsgAnswer::Yes
                                                                              : MsgAnswer::OK;
  }
};

SilentPlatform silentPlatform;
Platform* current = &silentPlatform;

}  // namespace

double Platform::Timer() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  // The seconds that to_time_t drops: for example, a clock at 10:30:15.25 gives 37815 + 0.25.
  const double frac = duration<double>(now.time_since_epoch()).count() - static_cast<double>(t);
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + frac;
}

Platform& platform() { return *current; }

// Passing nullptr puts the silent platform back, so platform() never dereferences null.
void SetPlatform(Platform* p) { current = p ? p : &silentPlatform; }

std::unique_ptr<Surface> Platform::NewPicture() { return std::make_unique<CharacterSurface>(); }

Surface& PictureOf(PictureBox& box) {
  // The surface is kept in the box, so later calls draw on the same surface.
  if (!box.Picture) box.Picture = platform().NewPicture();
  return *box.Picture;
}
