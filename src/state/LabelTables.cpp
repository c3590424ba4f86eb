/*
 * Holds the caption texts of the 32 interchangeable-parameter groups and the 9 design options in
 * constant tables, and copies them into the global state G. InitIntParLabels writes each group's
 * title, its three alternative labels and its starting choice, and empties a fourth label slot.
 * InitOptionLabels writes each option caption and sets its value to 0. Both only overwrite G, so
 * calling either again restores the texts and resets the choices or option values.
 */
#include "state/LabelTables.h"

#include <array>

#include "state/DIMGLOB.h"

namespace {

// Text of one group: a title prefix that may be empty, up to three alternative labels, and the
// alternative selected at start (0, 1 or 2 in this table).
struct IntParGroupText {
  const char* title;
  std::array<const char*, 3> labels;  // "" marks a group without a third alternative
  Integer startChoice;
};

// Entry g fills column g of IntParLabel. In this table, a group whose third label is empty starts
// at choice 0 or 1, so an empty alternative is never the starting one.
constexpr std::array<IntParGroupText, 32> GroupTexts{{
    {"", {"H1:Mean", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean"}, 0},
    {"H1:", {"Mean 2", "Mean 2 - Mean 1", "Mean 2 / Mean 1"}, 1},
    {"", {"Sample Size 2", "Size 2 - Size 1", "Size 2 / Size 1"}, 2},
    {"", {"H1:Std.Deviation", "H1:StD.- H0:StD.", "H1:StD./ H0:StD."}, 0},
    {"", {"H1:Hazard Rate", "H1:Haz.- H0:Haz.", "H1:Haz./ H0:Haz."}, 0},
    {"H1:", {"Hazard Rate 2", "Hazard2 - Hazard1", "Hazard2 / Hazard1"}, 2},
    {"", {"H1:Incidence", "H1:Inc.- H0:Inc.", "H1:Inc./ H0:Inc."}, 0},
    {"H1:", {"Incidence 2", "Incide.2 - Incide.1", "Incide.2 / Incide.1"}, 2},
    {"", {"Loss Rate 2", "Loss 2 - Loss 1", "Loss 2 / Loss 1"}, 2},
    {"", {"H1:Median", "H1:Med.- H0:Med.", "H1:Med./ H0:Med."}, 0},
    {"H1:", {"Median 2", "Median2/Median1", ""}, 1},
    {"", {"H1:Proportion", "H1:Prop.- H0:Prop.", "H1:Prop./ H0:Prop"}, 0},
    {"H1:", {"Proportion 2", "Prop.2 - Prop.1", "Prop.2 / Prop.1"}, 1},
    {"H1:", {"Std.Deviation 2", "StdDev2/StdDev1", ""}, 1},
    {"", {"H1:Location", "H1:Loc.- H0:Loc.", "H1:Loc./ H0:Loc."}, 1},
    {"", {"H1:Scale", "H1:Scal.- H0:Scal.", "H1:Scal./ H0:Scal."}, 0},
    {"H1:", {"Scale 2", "Scale 2 / Scale 1", ""}, 1},
    {"H1:", {"Std.Dev of Means", "Max (Mean k - 1)", "Min (Mean k - 1)"}, 0},
    {"", {"Sample Size k", "Size k - Size 1", "Size k / Size 1"}, 2},
    {"", {"Std. Deviation", "Coeff.of Variation", ""}, 0},
    {"H1:", {"Proportion 11", "Prop.10 + Prop.01", ""}, 1},
    {"", {"H1:Mean of Diff.", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean"}, 0},
    {"", {"Study Time 2", "Time 2 - Time 1", "Time 2 / Time 1"}, 2},
    {"", {"H1:Correl. Coeff.", "H1:Corr.-H0:Corr.", "H1:Corr./H0:Corr."}, 0},
    {"H1:", {"Corr. Coeff.2", "Corr.2 - Corr.1", "Corr.2 / Corr.1"}, 2},
    {"", {"Population Size 2", "Popul.2 - Popul.1", "Popul.2 / Popul.1"}, 2},
    {"H1:", {"Diff. Aver.Prop.", "Equal Aver.Prop.", ""}, 1},
    {"", {"H1:Regress.Coeff.", "H1:Regr.-H0:Regr.", "H1:Regr./H0:Regr."}, 0},
    {"H1:", {"Regr. Coeff.2", "Regr.2 - Regr.1", "Regr.2 / Regr.1"}, 2},
    {"", {"Std.Deviation 2", "StdDev2-StdDev1", "StdDev2/StdDev1"}, 2},
    {"", {"Loss Incidence 2", "Loss 2 - Loss 1", "Loss 2 / Loss 1"}, 2},
    {"", {"Shape 2", "Shape2-Shape1", "Shape2/Shape1"}, 2},
}};

// Entry o becomes OptionLabel[o]; the array's size of 9 also bounds the loop in InitOptionLabels.
constexpr std::array<const char*, 9> OptionTexts{
    "&Degrees Of Freedom",      "&Continuity Correction",
    "Arc Si&ne Transformation", "I&ncidence",
    "&Number of Events",        "&No Of Groups In ANOVA",
    "&Non-Parametric Analysis", "&Exact Calculation",
    "&Ordered Categories",
};

}  // namespace

void InitIntParLabels() {
  for (std::size_t g = 0; g < GroupTexts.size(); ++g) {
    const IntParGroupText& group = GroupTexts[g];
    G.IntParTitle[g] = group.title;
    // IntParLabel is indexed label first and group second, so the three labels of group g go down
    // column g.
    for (std::size_t j = 0; j < group.labels.size(); ++j) G.IntParLabel[j][g] = group.labels[j];
    // The table never fills slot 3; clearing it leaves no text there from an earlier fill.
    G.IntParLabel[3][g].clear();
    G.IntParChoice[g] = group.startChoice;
  }
}

void InitOptionLabels() {
  for (std::size_t o = 0; o < OptionTexts.size(); ++o) {
    G.OptionLabel[o] = OptionTexts[o];
    G.OptionValue[o] = 0;
  }
}
