// The Qt drawing surface on a picture: units, text measured by the font metrics, drawing.
#include <QFontMetricsF>
#include <QtTest>

#include "ui/QtSurface.h"

namespace {

// QRect's right and bottom are inclusive, hence the <=: QRect(100, 20, 40, 15) scans x 100 to 139
// and y 20 to 34, and a grey level under 128 counts as dark.
bool AnyDarkPixel(const QImage& image, const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 128) return true;
  return false;
}

}  // namespace

class QtSurfaceTest : public QObject {
  Q_OBJECT

 private slots:
  void measuresTextWithTheFontMetricsInTheCurrentUnit() {
    QtSurface s(200, 100);
    s.SetFont("DejaVu Sans", 12, true);
    // Built on the painter's own font and device, so the expected values use the same font and
    // resolution the surface measures with.
    const QFontMetricsF metrics(s.Painter().font(), s.Painter().device());
    QCOMPARE(s.TextWidth("Power"), metrics.horizontalAdvance("Power"));
    QCOMPARE(s.TextHeight("H"), metrics.height());
    // The CR LF makes two lines, so twice one line's height.
    QCOMPARE(s.TextHeight("a\r\nb"), 2 * metrics.height());
    s.SetScaleUnit(ScaleUnit::Twips);  // 96 dpi: 15 twips to the pixel
    QCOMPARE(s.TextWidth("Power"), 15 * metrics.horizontalAdvance("Power"));
    QCOMPARE(s.ScaleWidth(), 200.0 * 15);
  }

  void printsTextBelowItsPositionAndAdvances() {
    QtSurface s(300, 60);
    s.SetFont("DejaVu Sans", 10, false);
    s.CurrentX = 100;
    s.CurrentY = 20;
    s.Print("HHH", false);
    QVERIFY(AnyDarkPixel(s.Image(), QRect(100, 20, 40, 15)));
    QVERIFY(!AnyDarkPixel(s.Image(), QRect(0, 0, 99, 60)));
    // Nothing in rows 0 to 18 shows that the text is drawn downwards from CurrentY rather than
    // above it.
    QVERIFY(!AnyDarkPixel(s.Image(), QRect(100, 0, 40, 19)));
    QCOMPARE(s.CurrentX, 100 + s.TextWidth("HHH"));
    // An empty Print that ends the line moves to column 0 and one line height down.
    s.Print("", true);
    QCOMPARE(s.CurrentX, 0.0);
    QCOMPARE(s.CurrentY, 20 + s.TextHeight("H"));
  }

  void drawsLinesInUserCoordinatesAndLeavesThePositionAtTheEnd() {
    QtSurface s(100, 100);
    s.SetUserScale(0, 10, 10, 0);  // y upwards
    s.Line(0, 5, 10, 5, PaletteColour(0));
    QCOMPARE(s.CurrentX, 10.0);
    QCOMPARE(s.CurrentY, 5.0);
    // With y running from 10 at the top to 0 at the bottom, y = 5 falls on pixel row 50 of 100, so
    // rows 49 and 50 are checked.
    QVERIFY(AnyDarkPixel(s.Image(), QRect(10, 49, 80, 2)));
    QVERIFY(!AnyDarkPixel(s.Image(), QRect(0, 0, 100, 45)));
    s.Clear();
    QVERIFY(!AnyDarkPixel(s.Image(), s.Image().rect()));
  }

  void aPictureGrowsToTheSizeItIsGiven() {
    QtSurface s(10, 10);
    s.SetScaleUnit(ScaleUnit::Twips);
    // 6000 by 3750 twips at 15 to the pixel give 400 by 250 pixels.
    s.Resize(15 * 400, 15 * 250);
    QCOMPARE(s.Image().size(), QSize(400, 250));
    QCOMPARE(s.ScaleHeight(), 15.0 * 250);
  }
};

QTEST_MAIN(QtSurfaceTest)
#include "test_qt_surface.moc"
