/*
 * Records drawing calls as DrawnOp entries and keeps the current position and scale as a drawing
 * surface would. Op snapshots the font, colour and line settings in force, and each drawing call
 * adds its own coordinates. Of and Texts filter the recorded list afterwards.
 */
#include "RecordingSurface.h"

#include "platform/CharacterSurface.h"

// The snapshot is taken when an op is recorded, so later setting changes do not alter earlier ops.
DrawnOp RecordingSurface::Op(DrawnOp::Kind kind) const {
  DrawnOp op;
  op.kind = kind;
  op.colour = foreColour;
  op.lineWidth = lineWidth;
  op.lineStyle = lineStyle;
  op.fontName = fontName;
  op.fontPoints = fontPoints;
  op.fontBold = fontBold;
  return op;
}

void RecordingSurface::SetScaleUnit(ScaleUnit newUnit) {
  unit = newUnit;
  // A scale unit turns off the user scale, so ScaleLeft and ScaleTop return 0 and the sizes return
  // width and height again.
  user = false;
  ops.push_back(Op(DrawnOp::Kind::ScaleUnit));
}

void RecordingSurface::SetUserScale(double l, double t, double r, double b) {
  user = true;
  left = l;
  top = t;
  right = r;
  bottom = b;
  DrawnOp op = Op(DrawnOp::Kind::UserScale);
  op.x1 = l;
  op.y1 = t;
  op.x2 = r;
  op.y2 = b;
  ops.push_back(op);
}

// Records no op: the font appears only in the ops drawn after it.
void RecordingSurface::SetFont(const std::string& name, double points, bool bold) {
  fontName = name;
  fontPoints = points;
  fontBold = bold;
}

// Width is charWidth times the number of elements Utf8Characters returns, not the byte count.
double RecordingSurface::TextWidth(const std::string& text) const {
  return charWidth * static_cast<double>(Utf8Characters(text).size());
}

double RecordingSurface::TextHeight(const std::string& text) const {
  return lineHeight * LineCount(text);
}

void RecordingSurface::Print(const std::string& text, bool newLine) {
  DrawnOp op = Op(DrawnOp::Kind::Text);
  op.x1 = CurrentX;
  op.y1 = CurrentY;
  op.text = text;
  ops.push_back(op);
  // Each line break in the text starts a new line, as on a real surface.
  const int breaks = LineCount(text) - 1;
  if (breaks > 0) {
    CurrentX = ScaleLeft();
    CurrentY += lineHeight * breaks;
  } else {
    CurrentX += TextWidth(text);
  }
  if (newLine) {
    CurrentX = ScaleLeft();
    CurrentY += lineHeight;
  }
}

void RecordingSurface::Line(double x1, double y1, double x2, double y2, Rgb colour) {
  Shape(DrawnOp::Kind::Line, x1, y1, x2, y2, colour);
  // Only Line moves the current point, to its end; Box leaves it where it was.
  CurrentX = x2;
  CurrentY = y2;
}

void RecordingSurface::Box(double x1, double y1, double x2, double y2, Rgb colour) {
  Shape(DrawnOp::Kind::Box, x1, y1, x2, y2, colour);
}

void RecordingSurface::Shape(DrawnOp::Kind kind, double x1, double y1, double x2, double y2,
                             Rgb colour) {
  DrawnOp op = Op(kind);
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  // The colour argument replaces the fore colour from the snapshot.
  op.colour = colour;
  ops.push_back(op);
}

void RecordingSurface::Clear() {
  ops.push_back(Op(DrawnOp::Kind::Clear));
  // Clear sends the current point back to the scale's top-left corner.
  CurrentX = ScaleLeft();
  CurrentY = ScaleTop();
}

void RecordingSurface::Resize(double w, double h) {
  // A printer page keeps its size.
  if (!printer) {
    width = w;
    height = h;
  }
  // The requested size is recorded even when a printer page ignores it.
  DrawnOp op = Op(DrawnOp::Kind::Resize);
  op.x2 = w;
  op.y2 = h;
  ops.push_back(op);
}

std::vector<DrawnOp> RecordingSurface::Of(DrawnOp::Kind kind) const {
  std::vector<DrawnOp> found;
  for (const DrawnOp& op : ops)
    if (op.kind == kind) found.push_back(op);
  return found;
}

std::vector<std::string> RecordingSurface::Texts() const {
  std::vector<std::string> texts;
  for (const DrawnOp& op : Of(DrawnOp::Kind::Text)) texts.push_back(op.text);
  return texts;
}
