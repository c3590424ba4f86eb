#include "drivers/SaveBeforeClose.h"

// Empty until the file commands exist; the close question already calls it.
void SaveBeforeClose() {}
