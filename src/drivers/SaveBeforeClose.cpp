/*
 * Runs FileCommand with FileSaveBeforeClose: calculate, store, then Save As.
 */
#include "drivers/SaveBeforeClose.h"

#include "drivers/SETOTHER.h"

void SaveBeforeClose() {
  Integer index = FileSaveBeforeClose;
  FileCommand(index);
}
