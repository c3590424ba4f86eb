/*
 * Sets the unpaired t test to two samples and the paired one to one, offers option boxes outside
 * simulations, applies the Normal options, then disables the other sample layout.
 */
#include "procedures/TESTSTUD.h"

#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "procedures/TESTNOR.h"
#include "state/DIMGLOB.h"

void TOptions() {
  const bool test = IsTrue(G.TestSelected);
  // With no test selected both flags stay false, so nothing here changes except NormalOptions.
  const bool unpaired = test && G.TestIndex == TestUnpairedT;
  const bool paired = test && G.TestIndex == TestPairedT;
  // The degrees-of-freedom options do not apply to simulated tests.
  if (unpaired) {
    G.NoOfSamples = 2;
    if (!MonteCarloSession()) OfferBoxes({0, 5});
  } else if (paired) {
    G.NoOfSamples = 1;
    if (!MonteCarloSession()) OfferBoxes({0});
  }
  NormalOptions();
  if (unpaired) DisableOneSample();
  if (paired) DisableTwoSamples();
}
