#include "drivers/POWERINT.h"

#include "state/DIMGLOB.h"

void DesignHelpContext() {
  const bool test = IsTrue(G.TestSelected);
  const int design = test ? G.TestIndex : G.DistIndex;
  int context = design * 10000 + G.NoOfSamples * 1000 + G.NoOfTails * 100;
  if (!test) context += (G.ParListIndex + 1) * 10 + G.Procedure;
  G.HelpContext = static_cast<Single>(context);
}
