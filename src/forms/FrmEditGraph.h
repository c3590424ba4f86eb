#pragma once
// The graph format dialog "Edit Graph": output font, title lines, axis titles, ranges and tick
// steps, and the legend title. Loaded once, then hidden and shown.
#include <array>

#include "forms/Controls.h"
#include "forms/FrmEditTable.h"

struct FrmEditGraph : FormatDialog {
  FrmEditGraph();

  Label lblXaxis;                        // "XAxis:"
  Label lblXAxisValue;                   // "&Label:"
  TextBox txtXAxisLabel;                 // XAxis(0)
  std::array<Label, 4> lblXValue;        // 1 "&Xmin:", 2 "X&max:", 3 "Xt&ick:"
  std::array<TextBox, 4> txtXAxisValue;  // 1 to 3: XAxis(1) to XAxis(3); 0 unused
  Label lblYAxis;                        // "YAxis:"
  Label lblYAxisValue;                   // "L&abel:"
  TextBox txtYAxisLabel;                 // YAxis(0)
  std::array<Label, 4> lblYValue;        // 1 "&Ymin:", 2 "Yma&x:", 3 "Ytic&k:"
  std::array<TextBox, 4> txtYAxisValue;  // 1 to 3: YAxis(1) to YAxis(3); 0 unused
  Label lblZaxis;                        // "&ZAxis:"
  TextBox txtZaxisLabel;                 // ZAxisLabel
};

extern FrmEditGraph frmEditGraph;
