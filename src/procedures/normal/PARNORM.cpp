/*
 * Offers the check boxes and option groups of the Normal distribution's designs by procedure and
 * parameter-list entry. Test designs go on to the mean, t or standard-deviation option routines.
 */
#include "procedures/normal/PARNORM.h"

#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/DIMGLOB.h"

void NormalDistOptions() {
  const Integer entry = G.ParListIndex;
  if (entry == 1 && !MonteCarloSession()) OfferBoxes({0, 5});
  if (G.Procedure > 0) {
    if (TwoSamples()) {
      if (entry == 0)
        OfferGroups({29, 2});
      else
        OfferGroups({2});
    }
    return;
  }
  if (entry == 0)
    NormalOptions();
  else if (entry == 1)
    TOptions();
  else
    SdOptions();
}
