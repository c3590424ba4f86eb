#pragma once
// The program's own pictures, drawn at run time: the splash logo and the application icon.
#include <QIcon>
#include <QPixmap>
#include <QRectF>
#include <QSize>

class QPainter;

// The emblem drawn into the box, on any paint device (the icon files are drawn with it too).
void PaintEmblem(QPainter& p, const QRectF& box);

// The emblem (a bell curve over a bar chart) with the program's name beside it.
QPixmap DrawLogo(QSize size);

// The emblem alone, square.
QPixmap DrawEmblem(int side);
QIcon ApplicationIcon();
