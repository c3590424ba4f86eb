#include "drivers/SaveBeforeClose.h"

#include "drivers/SessionFile.h"
#include "state/Sessions.h"

bool SaveBeforeClose() {
  StoreSession();
  return SaveSessionAs() != SaveOutcome::Failed;
}
