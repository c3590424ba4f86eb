#pragma once
// The program's own pictures, drawn at run time: the splash logo and the application icon.
#include <QIcon>
#include <QPixmap>
#include <QSize>

// The emblem (a bell curve over a bar chart) with the program's name beside it.
QPixmap DrawLogo(QSize size);

// The emblem alone, square.
QPixmap DrawEmblem(int side);
QIcon ApplicationIcon();
