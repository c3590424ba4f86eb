#include "procedures/TESTS2.h"

#include "design/INITSMP.h"

void SdOptions() {
  if (TwoSamples()) {
    OfferGroups({13, 2});
    // Group 13 has two alternatives only.
    HideThirdAlternative(0);
  } else if (!TwoOneSided()) {
    OfferGroups({3});
  }
}
