/*
 * Gives the Log Normal distribution its test and estimation procedures by recasting each one as
 * the Normal procedure of the same kind on ln values. TestParameters stores the median form and
 * the two tick-box options in file-scope choices and builds G's parameter list. ReadTestPositions
 * and ReadLogScaleValues then find the values in that list and turn them into ln-scale MeanValues,
 * which feed the z or t power residual and the z or t simulations. The estimation family takes the
 * Normal estimation list, swaps its entries for median and shape entries, and turns ln-scale
 * precision into precision relative to the median. The parameter step must run first, because the
 * other steps read the choices it sets.
 */
#include "procedures/transformed/LOGNORMAL.h"

#include <cmath>

#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/NormalEstimation.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

using namespace cat;

// H1 as median / difference / ratio (one sample), or the two medians (0) / their ratio (1).
Integer MedianChoice = 0;
// Entry 1: "&Degrees Of Freedom" or "&No Of Groups In ANOVA" ticked (not in simulations).
Integer LnDfOption = 0;
// Set together with LnDfOption in TestParameters and read back by TestResidual through
// OptionTicked.
Integer LnGroupsOption = 0;

// The two entries of this distribution's list, compared with G.ParListIndex; Describe picks its
// text by the same 0 and 1.
enum Entry : Integer { ShapeKnown = 0, ShapeUnknown = 1 };

// Procedure 0 is the test; RoutedFamily sends every other procedure to the estimation family.
bool Test() { return G.Procedure == 0; }
bool KnownShape() { return G.ParListIndex == ShapeKnown; }
// With both options ticked, TestParameters appends only NoOfGroups, so G.LastPar still holds
// exactly one option value.
bool OptionTicked() { return LnDfOption == 1 || LnGroupsOption == 1; }

// Results are narrowed to Single, so every ln-scale value of a design carries float precision.
Single Ln(Double x) { return static_cast<Single>(std::log(x)); }

// ---- Tests

// Where a test keeps its values: H1 entries from `first` (two medians when medianPair), the
// shape or the two shapes, then the sample sizes.
struct TestPositions {
  Integer first = 3;
  bool medianPair = false;
  Integer shape = 4;
  Integer size1 = 5;
};
// Mirrors the order in which TestParameters appends entries, so the two must change together. For
// example, with two samples, a design that is not TwoOneSided, a median pair and a known shape:
// first is 3, shape is 3 + 2 = 5 and size1 is 5 + 2 = 7, which matches the medians at 3 and 4 and
// the shapes at 5 and 6.
TestPositions ReadTestPositions() {
  TestPositions p;
  p.first = TwoOneSided() ? 4 : 3;
  p.medianPair = TwoSamples() && MedianChoice == 0;
  p.shape = Integer(p.first + (p.medianPair ? 2 : 1));
  const bool twoShapes = TwoSamples() && KnownShape();
  p.size1 = Integer(p.shape + (twoShapes ? 2 : 1));
  return p;
}

void TestParameters() {
  // A one-sample TwoOneSided design always lists H1Median, so its choice is forced to 0.
  MedianChoice = TwoSamples() || !TwoOneSided() ? ChoiceOfGroup(0) : Integer(0);
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(1);
  // A known shape uses z procedures with no degrees of freedom, and Monte Carlo sessions skip the
  // options, so both options are cleared in those cases.
  const bool options = !KnownShape() && !MonteCarloSession();
  LnDfOption = options ? Integer(BoxTicked(0)) : Integer(0);
  LnGroupsOption = options ? Integer(BoxTicked(1)) : Integer(0);

  SetParameterList({SignificanceLevel, Power});
  if (OneSample()) {
    if (TwoOneSided())
      ExtendParameterList({LeftMedianLimit, RightMedianLimit, H1Median});
    else
      ExtendParameterList(
          {H0Median, ChooseInt(MedianChoice, H1Median, H1MedianDifference, H1MedianRatio)});
    ExtendParameterList({Shape, SampleSize});
  } else {
    if (TwoOneSided())
      ExtendParameterList({LeftMedianRatioLimit, RightMedianRatioLimit});
    else
      AppendParameter(H0MedianRatio);
    if (MedianChoice == 1)
      AppendParameter(H1MedianRatio2);
    else
      ExtendParameterList({H1Median1, H1Median2});
    // Two shapes are listed only when the shape is known; an estimated shape is one entry, which
    // ReadLogScaleValues uses for both samples.
    if (KnownShape())
      ExtendParameterList({Shape1, Shape2});
    else
      AppendParameter(Shape);
    AppendTwoSampleSizes();
  }
  // The groups option replaces the degrees of freedom when both are ticked.
  if (LnGroupsOption == 1)
    AppendParameter(NoOfGroups);
  else if (LnDfOption == 1)
    AppendParameter(DegreesOfFreedom);
}

// The design's values on the ln scale, as the Normal design of the same kind holds them.
MeanValues ReadLogScaleValues() {
  const TestPositions p = ReadTestPositions();
  MeanValues v;
  v.two = TwoSamples();
  if (TwoOneSided()) {
    v.lower = Ln(PositionValue(2));
    v.upper = Ln(PositionValue(3));
    v.h0 = v.lower;
  } else {
    v.h0 = Ln(PositionValue(2));
  }
  // Two H1 medians give the ln of their ratio: medians 1.2 and 1.5 give h1 = ln 1.5 - ln 1.2 = ln
  // 1.25 ≈ 0.223.
  if (p.medianPair) {
    v.h1 = Ln(PositionValue(p.first + 1)) - Ln(PositionValue(p.first));
  } else if (!v.two && !TwoOneSided()) {
    // The one-sample H1 entry is passed to SecondPositionValue together with the H0 median and
    // MedianChoice, and the ln is taken of its result.
    v.h1 = Ln(SecondPositionValue(3, PositionValue(2), MedianChoice));
  } else {
    v.h1 = Ln(PositionValue(p.first));
  }
  // The shape is already the ln-scale standard deviation, so it is used as sd unchanged.
  v.sd1 = PositionValueSingle(p.shape);
  v.sd2 = v.two && KnownShape() ? PositionValueSingle(p.shape + 1) : v.sd1;
  v.n1 = PositionValueSingle(p.size1);
  if (v.two) v.n2 = SecondValue(p.size1 + 1, v.n1, G.EffectForm);
  return v;
}

bool TestCheck() { return ScaleDesignCheck(MedianChoice, ReadTestPositions().size1); }

void TestSearchInterval(Double& lo, Double& hi) {
  ScaleDesignSearchInterval(lo, hi, MedianChoice, ReadTestPositions().size1);
}

// An estimated shape takes the t residual. Its degrees of freedom come from the ticked option and
// that option's value, which TestParameters appended last, at G.LastPar.
Double TestResidual() {
  const TestSettings s = ReadTestSettings();
  const MeanValues v = ReadLogScaleValues();
  const Single se = MeanStandardError(v);
  if (KnownShape()) return NormalPowerResidual(s, v, se);
  const Single option = OptionTicked() ? PositionValueSingle(G.LastPar) : Single(0);
  return TPowerResidual(s, v, se, TDegreesOfFreedom(v, LnDfOption, LnGroupsOption, option));
}

// The Normal simulations of the same test, drawing ln X.
const Family& NormalTestOnLogScale() { return KnownShape() ? ZTestFamily : StudentTFamily; }

// Copies the ln-scale design, then passes h0, h1, the limits and sd1 to CapEffect by reference.
void TestSimSetup(SimDesign& d) {
  const MeanValues v = ReadLogScaleValues();
  d.h0 = v.h0;
  d.h1 = v.h1;
  d.lower = v.lower;
  d.upper = v.upper;
  d.sd1 = v.sd1;
  d.sd2 = v.sd2;
  CapEffect(d.h0, d.h1, d.lower, d.upper, d.sd1);
}

// The z or t generator is chosen by the list entry, and it draws ln X.
void TestSimGenerate(Integer d1, Integer d2, Single effect, const SimDesign& design,
                     SimWork& work) {
  NormalTestOnLogScale().simGenerate(d1, d2, effect, design, work);
}

Single TestSimPValue(Integer n1, Integer n2, const SimDesign& design, const SimWork& work) {
  return NormalTestOnLogScale().simPValue(n1, n2, design, work);
}

void ResetChoices() {
  MedianChoice = 0;
  LnDfOption = 0;
  LnGroupsOption = 0;
}

// The test record leaves simInterval and simApplies unset.
const Family LogNormalTestFamily{.parameters = TestParameters,
                                 .check = TestCheck,
                                 .searchInterval = TestSearchInterval,
                                 .residual = TestResidual,
                                 .simSetup = TestSimSetup,
                                 .simGenerate = TestSimGenerate,
                                 .simPValue = TestSimPValue,
                                 .reset = ResetChoices};

// ---- Point estimates and confidence intervals: the Normal estimation lists with the median's
// relative precision and the shapes in place of the mean's absolute precision and the standard
// deviations.

Integer OnLogScale(Integer entry) {
  // Example: StandardDeviation (2) becomes Shape and AbsoluteError (18) becomes RelativeError
  // (23); every other entry passes through unchanged.
  switch (entry) {
    case StandardDeviation: return Shape;
    case IntervalWidth: return RelativeIntervalWidth;
    case Sd1: return Shape1;
    case Sd2: return Shape2;
    case Sd2Difference: return Shape2Difference;
    case Sd2Ratio: return Shape2Ratio;
    case AbsoluteError: return RelativeError;
    case UpperAbsoluteError: return UpperRelativeError;
    default: return entry;
  }
}

// Builds the Normal list first, then rewrites positions 0 to G.LastPar in place.
void EstimationListOnLogScale() {
  EstimationParameters();
  for (Integer k = 0; k <= G.LastPar; ++k) G.ParIndex[k] = OnLogScale(G.ParIndex[k]);
}

bool ShapePosition(Integer pos) {
  const Integer entry = G.ParIndex[pos];
  return entry == Shape || entry == Shape1 || entry == Shape2;
}

// A shape above 10 would overflow the interval's exponential.
constexpr Double LargestShape = 10;

// When a shape is solved, the upper end is held at LargestShape, so a search ending at 50 ends at
// 10.
void EstimationSearch(Double& lo, Double& hi) {
  EstimationSearchInterval(lo, hi);
  if (ShapePosition(G.CalcPar)) hi = MinDbl(hi, LargestShape);
}

// The interval for the median is exp of the ln-mean's interval +-h; relative to the estimated
// median its width is 2 sinh(h), and its larger error e^h - 1.
Double EstimationResidual() {
  const EstimationValues v = ReadEstimationValues();
  // Procedure 2 is the width design. With a known shape the width is fixed: at level 0.95, alpha
  // is 0.05 and the 0.975 quantile is ≈ 1.96, so se 0.1 gives 2 sinh(0.196) ≈ 0.394.
  if (G.Procedure == 2) {
    const Double alpha = 1 - v.level;
    if (KnownShape())
      return v.criterion - 2 * std::sinh(NormalQuantile(Single(1 - alpha / 2)) * v.se);
    // The relative width w goes back to the ln scale as 2 asinh(w/2), so w = 1 gives ≈ 0.962.
    return MeanWidthProbability(alpha, 2 * std::asinh(v.width / 2), v.se, v.f) - v.criterion;
  }
  // Error designs: with se 0.05 and a quantile of ≈ 1.645, the larger relative error is
  // expm1(0.082) ≈ 0.086.
  const Single q = Single(ErrorQuantileLevel(v.level, v.tails));
  const Double quantile =
      KnownShape() ? Double(NormalQuantile(q)) : Double(StudentTQuantile(q, v.f));
  return std::expm1(v.se * quantile) - v.criterion;
}

// Intervals with a random width (entry 1): the Normal simulation on ln X, the width made
// relative to the median.
void IntervalSimSetupOnLogScale(SimDesign& d) { NormalEstimationFamily.simSetup(d); }

void IntervalSimGenerate(Integer d1, Integer d2, Single effect, const SimDesign& design,
                         SimWork& work) {
  NormalEstimationFamily.simGenerate(d1, d2, effect, design, work);
}

// The Normal simulation returns an ln-scale width, and 2 sinh(width/2) makes it relative to the
// median, so 0.962 becomes ≈ 1. A NoValue width is kept as it is.
void IntervalSimulateOnLogScale(Integer n1, Integer n2, const SimDesign& design, Single level,
                                SimWork& work) {
  NormalEstimationFamily.simInterval(n1, n2, design, level, work);
  if (work.width != Single(NoValue)) work.width = Single(2 * std::sinh(work.width / 2.0));
}

// Matches the residual branch that uses the width probability: procedure 2 with an estimated
// shape.
bool IntervalSimulated() { return G.Procedure == 2 && !KnownShape(); }

void ResetEstimationChoices() { NormalEstimationFamily.reset(); }

const Family LogNormalEstimationFamily{.parameters = EstimationListOnLogScale,
                                       .check = EstimationCheck,
                                       .searchInterval = EstimationSearch,
                                       .residual = EstimationResidual,
                                       .simSetup = IntervalSimSetupOnLogScale,
                                       .simGenerate = IntervalSimGenerate,
                                       .simInterval = IntervalSimulateOnLogScale,
                                       .simApplies = IntervalSimulated,
                                       .reset = ResetEstimationChoices};

// ---- Routing

const Family* RoutedFamily() { return Test() ? &LogNormalTestFamily : &LogNormalEstimationFamily; }

void Describe() {
  static const char* const OneSample[] = {"Median (Shape known)", "Median (Shape unknown)"};
  static const char* const TwoSample[] = {"Median2 / Median1 (Shape known)",
                                          "Median2 / Median1 (Shape unknown)"};
  const Integer entry = G.ParListIndex;
  // Any index other than 0 or 1 leaves ProcText empty, so the arrays are never read out of range.
  if (entry < 0 || entry > 1) {
    G.ProcText = "";
    return;
  }
  G.ProcText = TwoSamples() ? TwoSample[entry] : OneSample[entry];
}

void ResetRoutedFamilies() {
  LogNormalTestFamily.reset();
  LogNormalEstimationFamily.reset();
}

}  // namespace

// Routes to the test family for procedure 0 and to the estimation family otherwise; its reset
// clears both.
const Family LogNormalFamily{
    .route = RoutedFamily, .describe = Describe, .reset = ResetRoutedFamilies};
