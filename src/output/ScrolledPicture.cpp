/*
 * Sizes a picture inside a window and moves it with two scroll bars, working through a
 * ScrolledPicture of references so every change lands on the caller's controls. SetScrollRanges
 * runs after a drawing, PlaceScrollBars and PlaceBottomButton after a resize, and the scroll
 * handlers move the picture to the bar's value. Sizes are stored in twips but compared in whole
 * pixels.
 */
#include "output/ScrolledPicture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int TwipsPerPixel = 15;
constexpr int LayoutSlack = 10;  // pixels

// Truncates: 29 twips give 1 pixel.
int Px(int twips) { return twips / TwipsPerPixel; }
int Twips(double pixels) { return static_cast<int>(std::lround(pixels * TwipsPerPixel)); }

}  // namespace

void SetScrollRanges(ScrolledPicture w, double pictureWidth, double pictureHeight) {
  w.picture.Width = Twips(pictureWidth);
  w.picture.Height = Twips(pictureHeight);
  const int pictureW = Px(w.picture.Width), pictureH = Px(w.picture.Height);
  w.vScroll.Min = 0;
  // The range runs from 0 down to minus the picture size, so a bar value is the picture edge's
  // offset: a value of -40 puts the edge at -600 twips.
  w.vScroll.Max = -pictureH;
  // A bar shows when the picture and the other bar do not fit: a client height of 300 pixels, a
  // picture of 290 and a bar of 17 give 300 < 307, so it shows.
  w.vScroll.Visible = Px(w.scaleHeight) < pictureH + Px(w.hScroll.Height);
  w.hScroll.Min = 0;
  w.hScroll.Max = -pictureW;
  w.hScroll.Visible = Px(w.scaleWidth) < pictureW + Px(w.vScroll.Width);
}

int PlaceScrollBars(ScrolledPicture w, const CommandButton& button, int slots) {
  const int W = Px(w.scaleWidth), H = Px(w.scaleHeight);
  const int bw = Px(button.Width), bh = Px(button.Height);
  ScrollBar& v = w.vScroll;
  ScrollBar& h = w.hScroll;
  v.Left = w.scaleWidth - v.Width;
  v.Top = 0;
  v.Height = std::max(H - bh, 0) * TwipsPerPixel;
  v.Visible = Px(h.Height) + Px(w.picture.Height) > H;
  h.Left = 0;
  h.Top = w.scaleHeight - h.Height;
  h.Width = std::max(W - slots * bw, 0) * TwipsPerPixel;
  // LayoutSlack makes this bar show 10 pixels sooner than in SetScrollRanges.
  h.Visible = Px(v.Width) + Px(w.picture.Width) + LayoutSlack > W;
  return Px(v.Left + v.Width);
}

void PlaceBottomButton(ScrolledPicture w, CommandButton& button, int right, int slotsFromRight) {
  const int bw = Px(button.Width), bh = Px(button.Height);
  button.Top = (Px(w.scaleHeight) - bh) * TwipsPerPixel;
  button.Left = std::max(right - slotsFromRight * bw, 0) * TwipsPerPixel;
}

void ScrollHorizontally(ScrolledPicture w, int value) {
  w.hScroll.Value = value;
  w.picture.Left = value * TwipsPerPixel;
}

void ScrollVertically(ScrolledPicture w, int value) {
  w.vScroll.Value = value;
  w.picture.Top = value * TwipsPerPixel;
}
