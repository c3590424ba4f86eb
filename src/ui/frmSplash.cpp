/*
 * Builds the frameless splash window: a boxed frame holding the logo and three rich-text labels,
 * placed from the controls of frmSplash. Mirror copies the core's layout and captions only while
 * the form is loaded and visible, then lets the base class place the window. A key press on the
 * window or a mouse press on the frame calls UnloadSplash and then FrmMainWindow::AfterEvent.
 */
#include "ui/frmSplash.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>

#include "forms/FrmSplash.h"
#include "state/SplashAbout.h"
#include "ui/Artwork.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

namespace {

QLabel* WrappedLabel(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setWordWrap(true);
  // Rich text so that the markup AcceleratorHtml produces is rendered.
  label->setTextFormat(Qt::RichText);
  return label;
}

void Place(QWidget& widget, const Control& control) { widget.setGeometry(PixelRect(control)); }

}  // namespace

FrmSplashWindow::FrmSplashWindow(QWidget* mainWindow)
    : ToolWindow(frmSplash, mainWindow, Qt::Tool | Qt::FramelessWindowHint),
      frame(new QFrame(this)),
      logo(new QLabel(frame)),
      version(WrappedLabel(frame)),
      platformText(WrappedLabel(frame)),
      help(WrappedLabel(frame)) {
  setAutoFillBackground(true);
  frame->setFrameShape(QFrame::Box);
  logo->setObjectName("imgLogo");
  // Mouse presses on the frame reach eventFilter, which ends the splash.
  frame->installEventFilter(this);
  version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void FrmSplashWindow::Mirror(QPoint origin) {
  if (form.Loaded && form.Visible) MirrorControls();
  ToolWindow::Mirror(origin);
}

void FrmSplashWindow::MirrorControls() {
  // The controls sit inside the frame, so their places are taken relative to it.
  const QPoint inFrame(-Pixels(frmSplash.Frame1.Left), -Pixels(frmSplash.Frame1.Top));
  Place(*frame, frmSplash.Frame1);
  for (auto [widget, control] : {std::pair<QWidget*, const Control*>{logo, &frmSplash.imgLogo},
                                 {version, &frmSplash.lblVersion},
                                 {platformText, &frmSplash.lblPlatform},
                                 {help, &frmSplash.lblHelp}})
    widget->setGeometry(PixelRect(*control).translated(inFrame));
  // Drawing the logo is costly; it is drawn again only when its size changes.
  if (logo->pixmap().size() != logo->size()) logo->setPixmap(DrawLogo(logo->size()));
  version->setText(AcceleratorHtml(frmSplash.lblVersion.Caption));
  platformText->setText(AcceleratorHtml(frmSplash.lblPlatform.Caption));
  help->setText(AcceleratorHtml(frmSplash.lblHelp.Caption));
}

// The event is not examined: any key ends the splash.
void FrmSplashWindow::keyPressEvent(QKeyEvent*) {
  UnloadSplash();
  FrmMainWindow::AfterEvent();
}

bool FrmSplashWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == frame && event->type() == QEvent::MouseButtonPress) {
    UnloadSplash();
    FrmMainWindow::AfterEvent();
    // Returning true stops the frame from handling the press any further.
    return true;
  }
  return ToolWindow::eventFilter(watched, event);
}
