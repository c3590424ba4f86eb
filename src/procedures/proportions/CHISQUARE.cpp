#include "procedures/proportions/CHISQUARE.h"

#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/proportions/FISHER.h"

namespace {

Double ChiSquareResidual() {
  return TwoProportionResidual(ReadTestSettings(), ReadTwoProportions(), BoxTicked(0));
}

}  // namespace

const Family ChiSquareFamily{.parameters = FisherParameters,
                             .check = FisherCheck,
                             .searchInterval = FisherSearchInterval,
                             .residual = ChiSquareResidual,
                             .simSetup = nullptr,
                             .simGenerate = nullptr,
                             .simPValue = nullptr,
                             .simInterval = nullptr,
                             .reset = nullptr};  // the choices are Fisher's, reset there
