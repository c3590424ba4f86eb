/*
 * Plans and simulates the 2x2 chi-square test using the two-proportion parameter list, checks,
 * search interval and binomial simulation. Only the power residual and the simulated p-value are
 * its own, and both apply Yates' correction when box 0 is ticked.
 */
#include "procedures/proportions/CHISQUARE.h"

#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/proportions/FISHER.h"

namespace {

Double ChiSquareResidual() {
  return TwoProportionResidual(ReadTestSettings(), ReadTwoProportions(), BoxTicked(0));
}

Single SimulatedPValue(Integer n1, Integer n2, const SimDesign&, const SimWork& work) {
  return ChiSquarePValue(Long(work.sum1), n1, Long(work.sum2), n2, BoxTicked(0));
}

}  // namespace

const Family ChiSquareFamily{
    .parameters = FisherParameters,
    .check = FisherCheck,
    .searchInterval = FisherSearchInterval,
    .residual = ChiSquareResidual,
    .simSetup = TwoProportionSimSetup,
    .simGenerate = TwoProportionSimGenerate,
    .simPValue = SimulatedPValue};  // the choices are Fisher's, reset there
