/*
 * Names the catalogue indexes that families put in G.ParIndex. Each value is the position of its
 * entry in G's catalogue arrays, which are CatalogueSize long, so every value must stay below 226.
 * The DIMSETPAR table fills its entries under these names, so changing a value here moves that
 * entry for every design and for the table at the same time.
 */
#pragma once
// Names of the parameter catalogue's entries that the families list. The catalogue table
// (DIMSETPAR) defines these entries under the same names; the others it lists by number.
#include "state/Types.h"

namespace cat {
// Values are grouped by subject rather than sorted: means and standard deviations first, then
// proportions, survival, correlation and regression, so 8 and 9 come after 219. One quantity can
// have several entries; for example SampleSize is 85 and SampleSize1 is 4.
constexpr Integer
  SignificanceLevel = 0, Power = 1, StandardDeviation = 2, SdOfDifference = 3,
  SampleSize1 = 4, SampleSize2Ratio = 5, LeftLimit = 6, RightLimit = 7,
  NoOfGroups = 17, AbsoluteError = 18, UpperAbsoluteError = 19, ConfidenceLevel = 22,
  RelativeError = 23, UpperRelativeError = 24, DegreesOfFreedom = 36,
  SampleSize2 = 37, SampleSize2Difference = 38,
  H0Mean = 57, H1Mean = 58, H1MeanDifference = 59, H1MeanRatio = 60, H0Difference = 61,
  H1Difference = 62, SampleSize = 85, H1Mean1 = 86, H1Mean2 = 87, H1Mean2Ratio = 88,
  IntervalWidth = 100, WidthProbability = 101,
  H0Sd = 110, H1Sd = 111, H1SdDifference = 112, H1SdRatio = 113, H0SdRatio = 114,
  H1SdRatio2 = 115, LeftRatioLimit = 116, RightRatioLimit = 117, H1Sd1 = 139, H1Sd2 = 140,
  ErrorLevel = 143, RelativeIntervalWidth = 145,
  H0MeanOfDiff = 157, H1MeanOfDiff = 158, H1MeanOfDiffDifference = 159,
  H1MeanOfDiffRatio = 160, Sd1 = 216, Sd2 = 217, Sd2Difference = 218, Sd2Ratio = 219,
  H1Proportion1 = 8, H1Prop10Plus01 = 15, PairCount = 14, H1SdOfMeans = 34,
  H1Proportion2Difference = 52, H1Proportion2 = 69, H1Proportion2Ratio = 70,
  H1Proportion11 = 123, H1MaxMeanDifference = 147, H1MinMeanDifference = 148,
  SampleSizeK = 149, SampleSizeKDifference = 150, SampleSizeKRatio = 151,
  H1ProbSample2AboveSample1 = 152, H1ProbSamplePositive = 153, H1ProbPairSumPositive = 154, H1OddsRatio = 200,
  NumberOfCategories = 201, SumOfAverageProportionsCubed = 202,
  H1HazardRate1 = 9, RecruitingTime = 10, TotalStudyTime = 11, TimeIntervalLength = 12,
  LossRate1 = 13, RecruitingRate = 33, LossRate2 = 45, LossRate2Difference = 46,
  LossRate2Ratio = 49, H1Incidence1 = 53, H1HazardRate2Difference = 65,
  H1Incidence2Difference = 68, H1HazardRate2 = 73, H1HazardRate2Ratio = 74, H1Incidence2 = 79,
  H1Incidence2Ratio = 80, TotalNoOfEvents = 99, LossIncidence1 = 119, LossIncidence2 = 120,
  LossIncidence2Difference = 121, LossIncidence2Ratio = 122,
  H0Correlation = 185, H1Correlation = 186, H1CorrelationDifference = 187,
  H1CorrelationRatio = 188, H0CorrelationDifference = 189, H1Correlation1 = 190,
  H1Correlation2 = 191, H1Correlation2Difference = 192, H1Correlation2Ratio = 193,
  LeftCorrelationLimit = 194, RightCorrelationLimit = 195,
  H0Slope = 203, H1Slope = 204, H1SlopeDifference = 205, H1SlopeRatio = 206,
  H0SlopeDifference = 207, H1Slope1 = 208, H1Slope2 = 209, H1Slope2Difference = 210,
  H1Slope2Ratio = 211, ResidualSd = 212, CovariateSd = 213, CovariateSd1 = 214,
  CovariateSd2 = 215, Correlation = 220, CovariateSd2Difference = 221, CovariateSd2Ratio = 222;
}  // namespace cat
