#pragma once
// The pattern of the output and Table windows: a picture that grows to its drawing's full size
// and two scroll bars that move it inside the window, buttons along the bottom edge.
#include "forms/Controls.h"

struct ScrolledPicture {
  int& scaleWidth;  // the window's client area, twips
  int& scaleHeight;
  PictureBox& picture;
  ScrollBar& hScroll;
  ScrollBar& vScroll;
};

// After a drawing of width x height pixels: the picture's size, the scroll ranges (0 down to
// minus the size) and which bars show.
void SetScrollRanges(ScrolledPicture window, double pictureWidth, double pictureHeight);

// Scroll bars along the right and bottom edges for the window's current size; the bottom bar
// leaves room for slots buttons as wide as button. Returns the right edge, in pixels.
int PlaceScrollBars(ScrolledPicture window, const CommandButton& button, int slots);

// Places a button of the bottom row at max(right - slotsFromRight * its width, 0) pixels.
void PlaceBottomButton(ScrolledPicture window, CommandButton& button, int right,
                       int slotsFromRight);

// Scroll events: the picture's left or top edge follows the bar's value (pixels).
void ScrollHorizontally(ScrolledPicture window, int value);
void ScrollVertically(ScrolledPicture window, int value);

// After a resize: the controls placed by layout, both bars back to 0.
template <typename Layout>
void ResizeScrolledPicture(ScrolledPicture window, int innerWidth, int innerHeight, Layout layout) {
  window.scaleWidth = innerWidth;
  window.scaleHeight = innerHeight;
  layout();
  ScrollHorizontally(window, 0);
  ScrollVertically(window, 0);
}
