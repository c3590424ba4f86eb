#include "procedures/TESTNOR.h"

#include "design/INITSMP.h"
#include "state/DIMGLOB.h"

namespace {

// A design of the Normal distribution's entry 0: the standard deviation is known.
bool KnownSigma() { return !IsTrue(G.TestSelected) && G.ParListIndex == 0; }

bool PairedTTest() { return IsTrue(G.TestSelected) && G.TestIndex == TestPairedT; }

}  // namespace

void NormalOptions() {
  if (!TwoOneSided() && KnownSigma()) OfferBoxes({6});
  if (TwoSamples()) {
    if (KnownSigma()) OfferGroups({1, 29, 2});
    else OfferGroups({1, 2});
  } else if (!TwoOneSided()) {
    OfferGroups({Integer(PairedTTest() ? 21 : 0)});
  }
}
