#include "drivers/SaveBeforeClose.h"

#include "drivers/SessionFile.h"
#include "state/Sessions.h"

// The save-before-close command (File index 7), with its outcome for the close question.
bool SaveBeforeClose() {
  StoreSession();
  return SaveSessionAs() != SaveOutcome::Failed;
}
