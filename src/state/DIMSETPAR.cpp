/*
 * Builds the parameter catalogue in G. For each catalogue index it stores a label, a default value
 * text, the x range and step used by tables and graphs, the starting z values, and the allowed low
 * and high limits. The Entries table gives the texts and one class letter per index, and
 * LimitClasses turns that letter into a numeric range. BuildCatalogue empties every index, fills
 * those listed in Entries, then rewrites every value text through Val and ShortestText and derives
 * the z values from the results. Indexes with no row keep empty labels and zero limits.
 */
#include "state/DIMSETPAR.h"

#include <array>

#include "output/NumberText.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

// A range of allowed values; Fill copies low into G.ParLowLimit and high into G.ParHighLimit.
struct Limits {
  // Fractional bounds hold a Single widened to Double, as the LimitClasses comment describes;
  // whole bounds such as 3, 99 or 99999 are exact.
  Double low, high;
};

// Allowed ranges by class letter. The fractional bounds are Single constants: the stored Double
// is the nearest Single (0.99999 is kept as 0.999989986419678), as the checks have always seen.
constexpr std::array<Limits, 11> LimitClasses = {{
    {Double{1E-05f}, Double{0.99999f}},     // A
    {Double{1E-05f}, 99999},                // B
    {-99999, 99999},                        // C
    {Double{-0.99999f}, Double{0.99999f}},  // D
    {Double{-1.99999f}, Double{1.99999f}},  // E
    {3, 99999},                             // F
    {2, 99999},                             // G
    {0, 99999},                             // H
    {0, Double{0.99999f}},                  // I
    {Double{1E-05f}, 9999},                 // J
    {-99, 99},                              // K
}};

// One catalogue row: the index into G's arrays and the texts Fill copies to that index.
struct CatalogueEntry {
  // Must lie in 0 to CatalogueSize - 1, because std::array's operator[] does no bounds check in
  // Fill.
  int index;
  // Several indexes share one label, such as the equivalence limit labels, so a label does not
  // identify its entry.
  const char* label;
  // The default value text; after normalising, it becomes the middle one of the three z values.
  const char* value;
  // xFrom, xTo and xStep give the starting x range and step; for SignificanceLevel that is 0.001
  // to 0.1 in steps of 0.01.
  const char* xFrom;
  const char* xTo;
  const char* xStep;
  // Must be one of 'A' to 'K'. Fill subtracts 'A', so 'A' gives 0 and 'K' gives 10, and any other
  // letter would index outside the 11 classes.
  char limitClass;
};

// Indexes 20, 21, 25, 28, 32, 109, 144, 223, 224 and 225 are not used by any design.
constexpr CatalogueEntry Entries[] = {
    {cat::SignificanceLevel, "S&ignificance Level", "0.05", "0.001", "0.1", "0.01", 'A'},
    {cat::Power, "&Power", "0.8", "0.7", "0.9", "0.02", 'A'},
    {cat::StandardDeviation, "&Standard Deviation", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::SdOfDifference, "&Standard Deviation of Difference", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::SampleSize1, "Sample Size &1", "30", "10", "50", "2", 'F'},
    {cat::SampleSize2Ratio, "Sample Size &2 / Sample Size 1", "1", "0.5", "1.5", "0.1", 'J'},
    {cat::LeftLimit, "H0: &Left Equivalence Limit", "-0.4", "-0.5", "-0.3", "0.02", 'C'},
    {cat::RightLimit, "H0: &Right Equivalence Limit", "0.4", "0.3", "0.5", "0.02", 'C'},
    {8, "H1: Pr&oportion 1", "0.5", "0.4", "0.6", "0.02", 'A'},
    {9, "H1: &Hazard Rate 1", "0.5", "0.3", "0.7", "0.02", 'B'},
    {10, "&Recruiting Time", "5", "3", "7", "0.5", 'B'},
    {11, "&Total Study Time", "10", "5", "15", "1", 'B'},
    {12, "Time Interval &Length", "1", "0.5", "1.5", "0.02", 'B'},
    {13, "&Loss Rate 1", "0", "0.3", "0.7", "0.02", 'H'},
    {14, "Sample Si&ze", "30", "10", "50", "2", 'F'},
    {15, "H1: Proportio&n 10 + Proportion 01", "0.5", "0.4", "0.6", "0.02", 'A'},
    {16, "D&iff. of Diagonal Probabilities", "0.3", "0.2", "0.4", "0.01", 'D'},
    {cat::NoOfGroups, "&No Of Groups In ANOVA", "5", "3", "7", "1", 'G'},
    {cat::AbsoluteError, "A&bsolute Error", "0.1", "0.05", "0.15", "0.01", 'B'},
    {cat::UpperAbsoluteError, "&Upper Absolute Error", "0.1", "0.05", "0.15", "0.01", 'B'},
    {cat::ConfidenceLevel, "Confidence &Level", "0.95", "0.9", "0.99", "0.01", 'A'},
    {cat::RelativeError, "&Relative Error", "0.1", "0.05", "0.15", "0.01", 'A'},
    {cat::UpperRelativeError, "&Upper Relative Error", "0.1", "0.05", "0.15", "0.01", 'A'},
    {cat::H1Scale1, "H1: &Scale 1", "2.5", "2.2", "2.7", "0.05", 'B'},
    {cat::Shape, "&Shape (Std. Dev. on elog scale)", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::LeftMedianLimit, "H0: &Left Equivalence Limit", "0.8", "0.7", "0.9", "0.02", 'B'},
    {cat::RightMedianLimit, "H0: &Right Equivalence Limit", "1.25", "1.1", "1.4", "0.02", 'B'},
    {31, "Pop&ulation Size", "500", "200", "700", "20", 'F'},
    {33, "Re&cruiting Rate", "0", "-2", "2", "0.5", 'K'},
    {34, "H1: Standard Deviation of &Means", "0.1", "0.05", "0.15", "0.01", 'H'},
    {35, "H&0: Proportion", "0.3", "0.2", "0.4", "0.02", 'A'},
    {cat::DegreesOfFreedom, "Degrees Of &Freedom", "10", "5", "20", "1", 'G'},
    {cat::SampleSize2, "Sample Size &2", "30", "10", "50", "2", 'F'},
    {cat::SampleSize2Difference, "Sample Size &2 - Sample Size 1", "0", "-50", "50", "5", 'C'},
    {39, "Sample Size &1", "30", "10", "50", "2", 'F'},
    {40, "H1:Pr&oportion  -  H0:Proportion", "0.3", "0.2", "0.4", "0.05", 'D'},
    {41, "H1:Pr&oportion / H0:Proportion", "1.2", "1.1", "1.3", "0.05", 'B'},
    {42, "Sample Size &2", "30", "10", "50", "2", 'F'},
    {43, "H1:&Hazard Rate - H0:Hazard Rate", "0.3", "0.1", "0.5", "0.05", 'C'},
    {44, "H1:&Hazard Rate / H0:Hazard Rate", "1.2", "1.1", "1.3", "0.05", 'B'},
    {45, "L&oss Rate 2", "0", "0.3", "0.7", "0.02", 'H'},
    {46, "L&oss Rate 2 - Loss Rate 1", "0", "0.1", "0.5", "0.05", 'C'},
    {47, "H0: &Left Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'A'},
    {48, "H0: &Right Equivalence Limit", "0.7", "0.5", "0.9", "0.05", 'A'},
    {49, "L&oss Rate 2 / Loss Rate 1", "1", "0.5", "1.5", "0.1", 'J'},
    {cat::Shape1, "&Shape 1 (Std.Dev. on elog scale)", "0.3", "0.2", "0.4", "0.02", 'B'},
    {51, "H&0: Proportion 2 - Proportion 1", "0", "-0.2", "0.2", "0.05", 'D'},
    {52, "H1: Propor&tion 2 - Proportion 1", "0.3", "0.2", "0.4", "0.05", 'D'},
    {53, "H1: I&ncidence 1", "0.5", "0.4", "0.6", "0.02", 'A'},
    {cat::Shape2, "S&hape 2 (Std.Dev. on elog scale)", "0.3", "0.2", "0.4", "0.02", 'B'},
    {55, "H1:I&ncidence - H0:Incidence", "0.3", "0.2", "0.4", "0.05", 'D'},
    {56, "H1:I&ncidence / H0:Incidence", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H0Mean, "H&0: Mean", "0", "-0.3", "0.3", "0.05", 'C'},
    {cat::H1Mean, "H1: &Mean", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1MeanDifference, "H1:&Mean  -  H0:Mean", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1MeanRatio, "H1:&Mean  /  H0:Mean", "1.3", "1.1", "1.5", "0.05", 'C'},
    {cat::H0Difference, "H&0: Mean 2 - Mean 1", "0", "-0.3", "0.3", "0.05", 'C'},
    {cat::H1Difference, "H1: M&ean 2 - Mean 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {63, "H&0: Hazard Rate", "0.3", "0.2", "0.4", "0.02", 'B'},
    {64, "H&0:Hazard Rate 2 - Hazard Rate 1", "0", "-0.2", "0.2", "0.05", 'C'},
    {65, "H1:H&azard Rate 2 - Hazard Rate 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {66, "H&0: Incidence", "0.3", "0.2", "0.4", "0.02", 'A'},
    {67, "H&0: Incidence 2 - Incidence 1", "0", "-0.2", "0.2", "0.05", 'D'},
    {68, "H1: Inci&dence 2 - Incidence 1", "0.3", "0.2", "0.4", "0.05", 'D'},
    {69, "H1: Propor&tion 2", "0.5", "0.4", "0.6", "0.02", 'A'},
    {70, "H1: Propor&tion 2 / Proportion 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {71, "H0: &Left Equivalence Limit", "-0.3", "-0.5", "-0.1", "0.05", 'D'},
    {72, "H0: &Right Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'D'},
    {73, "H1: H&azard Rate 2", "0.7", "0.5", "0.9", "0.02", 'B'},
    {74, "H1:H&azard Rate 2 / Hazard Rate 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {75, "H0: &Left Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'A'},
    {76, "H0: &Right Equivalence Limit", "0.7", "0.5", "0.9", "0.05", 'A'},
    {77, "H0: &Left Equivalence Limit", "-0.3", "-0.5", "-0.1", "0.05", 'C'},
    {78, "H0: &Right Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'C'},
    {79, "H1: Inci&dence 2", "0.5", "0.4", "0.6", "0.02", 'A'},
    {80, "H1:Inci&dence 2 / Incidence 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {81, "H1: &Hazard Rate", "0.5", "0.3", "0.7", "0.02", 'B'},
    {82, "H1: I&ncidence", "0.5", "0.4", "0.6", "0.02", 'A'},
    {83, "H1: Pr&oportion", "0.5", "0.4", "0.6", "0.02", 'A'},
    {84, "&Loss Rate", "0", "0.3", "0.7", "0.02", 'H'},
    {cat::SampleSize, "Sample Si&ze", "30", "10", "50", "2", 'F'},
    {cat::H1Mean1, "H1: &Mean 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1Mean2, "H1: M&ean 2", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1Mean2Ratio, "H1: M&ean 2 / Mean 1", "1.3", "1.1", "1.5", "0.05", 'C'},
    {cat::H0Median, "H&0: Median", "1", "0.5", "1.5", "0.05", 'B'},
    {cat::H1Median, "H1: &Median", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H1MedianDifference, "H1:&Median  -  H0:Median", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1MedianRatio, "H1:&Median  /  H0:Median", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H0MedianRatio, "H&0: Median 2 / Median 1", "1", "0.5", "1.5", "0.1", 'B'},
    {cat::H1Median1, "H1: &Median 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H1Median2, "H1: M&edian 2", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H1MedianRatio2, "H1: &Median 2 / Median 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::LeftMedianRatioLimit, "H0: &Left Equivalence Limit", "0.8", "0.7", "0.9", "0.02", 'B'},
    {cat::RightMedianRatioLimit, "H0: &Right Equivalence Limit", "1.25", "1.1", "1.4", "0.02", 'B'},
    {99, "Tot&al No of Events", "30", "10", "50", "2", 'F'},
    {cat::IntervalWidth, "&Width Of Interval (w)", "1", "0.8", "1.2", "0.05", 'B'},
    {cat::WidthProbability, "&Prob ( Width Of Interval < w )", "0.95", "0.9", "0.99", "0.01", 'A'},
    {102, "Pr&oportion", "0.3", "0.2", "0.4", "0.02", 'A'},
    {103, "Pr&oportion 1", "0.5", "0.4", "0.6", "0.02", 'A'},
    {104, "Propor&tion 2", "0.5", "0.4", "0.6", "0.02", 'A'},
    {105, "Propor&tion 2 - Proportion 1", "0.3", "0.2", "0.4", "0.05", 'D'},
    {106, "Propor&tion 2 / Proportion 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::Shape2Difference, "S&hape 2 - Shape 1", "0", "-0.3", "0.3", "0.1", 'C'},
    {cat::Shape2Ratio, "S&hape 2 / Shape 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H0Sd, "H&0: Standard Deviation", "1", "0.5", "1.5", "0.1", 'B'},
    {cat::H1Sd, "H1: &Standard Deviation", "1.2", "1", "1.4", "0.1", 'B'},
    {cat::H1SdDifference, "H1: &Std.Dev. -  H0: Std.Dev.", "0", "-0.3", "0.3", "0.1", 'C'},
    {cat::H1SdRatio, "H1: &Std.Dev. / H0: Std.Dev.", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H0SdRatio, "H&0: Std.Dev.2 / Std.Dev.1", "1", "0.5", "1.5", "0.1", 'B'},
    {cat::H1SdRatio2, "H1: Std.&Dev.2 / Std.Dev.1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::LeftRatioLimit, "H0: &Left Equivalence Limit", "0.8", "0.7", "0.9", "0.02", 'B'},
    {cat::RightRatioLimit, "H0: &Right Equivalence Limit", "1.25", "1.1", "1.4", "0.02", 'B'},
    {118, "&Loss Incidence", "0", "0.1", "0.2", "0.01", 'I'},
    {119, "&Loss Incidence 1", "0", "0.1", "0.2", "0.01", 'I'},
    {120, "L&oss Incidence 2", "0", "0.1", "0.2", "0.01", 'I'},
    {121, "L&oss Incide.2 - Loss Incide.1", "0", "0.1", "0.2", "0.01", 'I'},
    {122, "L&oss Incide.2 / Loss Incide.1", "1", "0.5", "1.5", "0.1", 'J'},
    {123, "H1: Proportio&n 11", "0.4", ".35", "0.45", "0.01", 'A'},
    {cat::H1Scale, "H1: &Scale", "1.2", "1", "1.4", "0.1", 'B'},
    {cat::H1ScaleDifference, "H1: &Scale -  H0: Scale", "0", "-0.3", "0.3", "0.1", 'C'},
    {cat::H1ScaleRatio, "H1: &Scale / H0: Scale", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H0ScaleRatio, "H&0: Scale 2 / Scale 1", "1", "0.5", "1.5", "0.1", 'B'},
    {cat::H1ScaleRatio2, "H1: &Scale 2 / Scale 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::LeftScaleLimit, "H0: &Left Equivalence Limit", "0.8", "0.7", "0.9", "0.02", 'B'},
    {cat::RightScaleLimit, "H0: &Right Equivalence Limit", "1.25", "1.1", "1.4", "0.02", 'B'},
    {cat::H0Location, "H&0: Location", "0", "-0.3", "0.3", "0.05", 'C'},
    {cat::H1Location, "H1: L&ocation", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1LocationDifference, "H1:L&ocation  -  H0:Location", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1LocationRatio, "H1:L&ocation  /  H0:Location", "1.3", "1.1", "1.5", "0.05", 'C'},
    {cat::LeftLocationLimit, "H0: &Left Equivalence Limit", "-0.4", "-0.5", "-0.3", "0.02", 'C'},
    {cat::RightLocationLimit, "H0: &Right Equivalence Limit", "0.4", "0.3", "0.5", "0.02", 'C'},
    {137, "&True Standard Deviation", "0.3", "0.2", "0.4", "0.02", 'B'},
    {138, "&True Std.Dev.2 / Std.Dev.1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {cat::H1Sd1, "H1: &Standard Deviation 1", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::H1Sd2, "H1: Standard &Deviation 2", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::H1Scale2, "H1: S&cale 2", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::H0Scale, "H&0: Scale", "1", "0.5", "1.5", "0.1", 'B'},
    {cat::ErrorLevel, "Error &Level", "0.05", "0.001", "0.1", "0.01", 'A'},
    {cat::RelativeIntervalWidth, "Relative &Width Of Interval (w)", "1", "0.8", "1.2", "0.05", 'B'},
    {cat::Scale, "&Scale", "1", "0.5", "1.5", "0.1", 'B'},
    {147, "H1: &Max (Mean k - Mean 1)", "0.1", "0.05", "0.15", "0.01", 'H'},
    {148, "H1: &Min (Mean k - Mean 1)", "0.1", "0.05", "0.15", "0.01", 'H'},
    {149, "Sample Size &k", "30", "10", "50", "2", 'F'},
    {150, "Sample Size &k - Sample Size 1", "0", "-50", "50", "5", 'C'},
    {151, "Sample Size &k / Sample Size 1", "1", "0.5", "1.5", "0.1", 'J'},
    {152, "H1: P&rob (Sample2 > Sample1)", "0.8", "0.7", "0.9", "0.02", 'A'},
    {153, "H1: P&rob (Sample > 0)", "0.8", "0.7", "0.9", "0.02", 'A'},
    {154, "H1: Pr&ob (Sample + Sample' > 0)", "0.8", "0.7", "0.9", "0.02", 'A'},
    {cat::ResidualSdLog, "Residual &Std.Dev.(elog scale)", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::CoefficientOfVariation, "&Coefficient of Variation", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::H0MeanOfDiff, "H&0: Mean of Difference", "0", "-0.3", "0.3", "0.05", 'C'},
    {cat::H1MeanOfDiff, "H1: &Mean of Difference", "0.3", "0.1", "0.5", "0.05", 'C'},
    {cat::H1MeanOfDiffDifference, "H1:&Mean of Diff.- H0:Mean of Diff.", "0.3", "0.1", "0.5",
     "0.05", 'C'},
    {cat::H1MeanOfDiffRatio, "H1:&Mean of Diff./ H0:Mean of Diff.", "1.3", "1.1", "1.5", "0.05",
     'C'},
    {161, "H&0: Mean", "0.3", "0.2", "0.4", "0.02", 'B'},
    {162, "H1: &Mean", "0.5", "0.3", "0.7", "0.02", 'B'},
    {163, "Sample Si&ze", "30", "10", "50", "2", 'F'},
    {164, "Sample Size &1", "30", "10", "50", "2", 'F'},
    {165, "Sample Size &2", "30", "10", "50", "2", 'F'},
    {166, "H0: &Left Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'A'},
    {167, "H0: &Right Equivalence Limit", "0.7", "0.5", "0.9", "0.05", 'A'},
    {168, "H1: &Mean 1", "0.5", "0.3", "0.7", "0.02", 'B'},
    {169, "H1: M&ean 2", "0.7", "0.5", "0.9", "0.02", 'B'},
    {170, "&Study Time", "10", "5", "15", "1", 'B'},
    {171, "&Study Time 1", "10", "5", "15", "1", 'B'},
    {172, "Study &Time 2", "10", "5", "15", "1", 'B'},
    {173, "Study &Time 2 - Study Time 1", "0", "-50", "50", "5", 'C'},
    {174, "Study &Time 2 / Study Time 1", "1", "0.5", "1.5", "0.1", 'J'},
    {175, "&Mean", "0.5", "0.3", "0.7", "0.02", 'B'},
    {176, "&Mean 1", "0.5", "0.3", "0.7", "0.02", 'B'},
    {177, "M&ean 2", "0.7", "0.5", "0.9", "0.02", 'B'},
    {178, "M&ean 2 - Mean 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {179, "M&ean 2 / Mean 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {180, "&Hazard Rate", "0.5", "0.3", "0.7", "0.02", 'B'},
    {181, "&Hazard Rate 1", "0.5", "0.3", "0.7", "0.02", 'B'},
    {182, "H&azard Rate 2", "0.7", "0.5", "0.9", "0.02", 'B'},
    {183, "H&azard Rate 2 - Hazard Rate 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {184, "H&azard Rate 2 / Hazard Rate 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {185, "H&0: Correlation Coefficient", "0.3", "0.2", "0.4", "0.02", 'D'},
    {186, "H1: &Correlation Coefficient", "0.5", "0.4", "0.6", "0.02", 'D'},
    {187, "H1: &Corr.Coeff. - H0: Corr.Coeff.", "0.3", "0.2", "0.4", "0.05", 'E'},
    {188, "H1: &Corr.Coeff. / H0: Corr.Coeff.", "1.3", "1.1", "1.5", "0.05", 'C'},
    {189, "H&0: Corr.Coeff.2 - Corr.Coeff.1", "0", "-0.2", "0.2", "0.05", 'E'},
    {190, "H1: &Correlation Coefficient 1", "0.3", "0.2", "0.4", "0.02", 'D'},
    {191, "H1: C&orrelation Coefficient 2", "0.5", "0.4", "0.6", "0.02", 'D'},
    {192, "H1: C&orr.Coeff.2 - Corr.Coeff.1", "0.3", "0.2", "0.4", "0.05", 'E'},
    {193, "H1:  C&orr.Coeff.2 / Corr.Coeff.1", "1.3", "1.1", "1.5", "0.05", 'C'},
    {194, "H0: &Left Equivalence Limit", "0.3", "0.1", "0.5", "0.05", 'E'},
    {195, "H0: &Right Equivalence Limit", "0.7", "0.5", "0.9", "0.05", 'E'},
    {196, "Pop&ulation Size 1", "500", "200", "700", "20", 'F'},
    {197, "Population Si&ze 2", "500", "200", "700", "20", 'F'},
    {198, "Popul. Si&ze 2 - Popul. Size 1", "0", "-50", "50", "5", 'C'},
    {199, "Popul. Si&ze 2 / Popul. Size 1", "1", "0.5", "1.5", "0.1", 'J'},
    {200, "H1: &Odds Ratio", "1.2", "1.1", "1.3", "0.05", 'B'},
    {201, "&Number of Categories", "5", "3", "7", "1", 'G'},
    {202, "&Sum of Average Proportions^3", "0.3", "0.2", "0.4", "0.01", 'A'},
    {203, "H&0: Regression Coefficient", "0", "-0.3", "0.3", "0.05", 'C'},
    {204, "H1: R&egression Coefficient", "0.3", "0.1", "0.5", "0.05", 'C'},
    {205, "H1: R&egr.Coeff. - H0: Regr.Coeff.", "0.3", "0.1", "0.5", "0.05", 'C'},
    {206, "H1: R&egr.Coeff. / H0: Regr.Coeff.", "1.3", "1.1", "1.5", "0.05", 'C'},
    {207, "H&0: Regr.Coeff.2 - Regr.Coeff.1", "0", "-0.3", "0.3", "0.05", 'C'},
    {208, "H1: R&egression Coefficient 1", "0.3", "0.1", "0.5", "0.05", 'C'},
    {209, "H1: Re&gression Coefficient 2", "0.3", "0.1", "0.5", "0.05", 'C'},
    {210, "H1: Re&gr.Coeff.2 - Regr.Coeff.1", "1.3", "1.1", "1.5", "0.05", 'C'},
    {211, "H1: Re&gr.Coeff.2 / Regr.Coeff.1", "1.3", "1.1", "1.5", "0.05", 'C'},
    {212, "Resid&ual Standard Deviation", "0.3", "0.2", "0.4", "0.02", 'B'},
    {213, "&Std.Deviation for Covariate", "0.3", "0.2", "0.4", "0.02", 'B'},
    {214, "&Std.Deviation for Covariate 1", "0.3", "0.2", "0.4", "0.02", 'B'},
    {215, "Std.&Deviation for Covariate 2", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::Sd1, "&Std.Deviation 1", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::Sd2, "Std.&Deviation 2", "0.3", "0.2", "0.4", "0.02", 'B'},
    {cat::Sd2Difference, "Std.&Dev. 2 - Std.Dev. 1", "0", "-0.3", "0.3", "0.1", 'C'},
    {cat::Sd2Ratio, "Std.&Dev. 2 / Std.Dev. 1", "1.2", "1.1", "1.3", "0.05", 'B'},
    {220, "&Correlation Coefficient", "0.3", "0.2", "0.4", "0.02", 'D'},
    {221, "Std.&Dev.Cov.2 - Std.Dev.Cov.1", "0", "-0.3", "0.3", "0.1", 'C'},
    {222, "Std.&Dev.Cov.2 / Std.Dev.Cov.1", "1.2", "1.1", "1.3", "0.05", 'B'},
};

// Copies one row into G at its index and expands its class letter. Example: SampleSize1 has class
// 'F', and 'F' - 'A' = 5, so its limits become 3 and 99999. Rows are filled in table order, so a
// row that repeats an earlier index overwrites it.
void Fill(const CatalogueEntry& e) {
  // Taken by reference into the constexpr table; nothing here changes the class.
  const Limits& limits = LimitClasses[e.limitClass - 'A'];
  G.ParLabel[e.index] = e.label;
  G.ParDefault[e.index] = e.value;
  G.ParXmin[e.index] = e.xFrom;
  G.ParXmax[e.index] = e.xTo;
  G.ParXstep[e.index] = e.xStep;
  // Fractional class limits arrive already rounded through Single, so class 'A' stores
  // 0.999989986419678 as its high limit, not 0.99999.
  G.ParLowLimit[e.index] = limits.low;
  G.ParHighLimit[e.index] = limits.high;
}

// Returns one index to empty texts and zero limits, so an index with no row keeps nothing from an
// earlier build. ParZValues is left alone because NormaliseTexts rewrites it for every index.
void ClearEntry(int index) {
  G.ParLabel[index].clear();
  G.ParDefault[index].clear();
  G.ParXmin[index].clear();
  G.ParXmax[index].clear();
  G.ParXstep[index].clear();
  G.ParLowLimit[index] = 0;
  G.ParHighLimit[index] = 0;
}

// Parses the text with Val and writes the number back with ShortestText, so a row written as
// ".35", at 123, goes through the same formatting as every other row.
std::string Normalised(const std::string& text) { return ShortestText(Val(text)); }

// Value texts are kept in their shortest form; the z values start as x from, value and x to.
void NormaliseTexts(int index) {
  // Reads the texts that Fill stored and overwrites each one in place, so this must run after
  // Fill.
  G.ParDefault[index] = Normalised(G.ParDefault[index]);
  G.ParXmin[index] = Normalised(G.ParXmin[index]);
  G.ParXmax[index] = Normalised(G.ParXmax[index]);
  G.ParXstep[index] = Normalised(G.ParXstep[index]);
  // Built after the three texts above are normalised, so it joins their normalised forms with
  // single spaces in the order from, default, to; for SignificanceLevel these are the forms of
  // 0.001, 0.05 and 0.1. The step text plays no part.
  G.ParZValues[index] = G.ParXmin[index] + " " + G.ParDefault[index] + " " + G.ParXmax[index];
}

}  // namespace

// The order of the three passes matters. Clearing first drops anything from an earlier call.
// Filling before normalising lets the last pass read every row's texts. The last pass covers every
// index, listed or not, so each ParZValues entry is rebuilt. Each array is fully rewritten, so a
// second call reads nothing left from the first.
void BuildCatalogue() {
  for (int index = 0; index < CatalogueSize; ++index) ClearEntry(index);
  // Walks Entries in table order; an index missing from the table keeps what ClearEntry set.
  for (const CatalogueEntry& e : Entries) Fill(e);
  // Runs over all CatalogueSize indexes, including those with no row, so none keeps a stale z
  // value text.
  for (int index = 0; index < CatalogueSize; ++index) NormaliseTexts(index);
}
