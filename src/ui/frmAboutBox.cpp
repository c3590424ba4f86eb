/*
 * Builds the About dialog's widgets once, then on each showing places and labels them from the
 * frmAboutBox struct, converting its twips to pixels, and runs the dialog modally. The OK button
 * calls AboutBoxOK before accepting; a close by the title bar reaches AboutBoxOK after exec
 * returns, if the form is still loaded.
 */
#include "ui/frmAboutBox.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "forms/FrmAboutBox.h"
#include "state/SplashAbout.h"
#include "ui/Artwork.h"
#include "ui/Twips.h"

FrmAboutBoxDialog::FrmAboutBoxDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      icon(new QLabel(this)),
      name(new QLabel(this)),
      version(new QLabel(this)),
      line(new QFrame(this)),
      ok(new QPushButton(this)) {
  QFont big = name->font();
  // The program name is 1.6 times the default size and bold: a 9 pt default becomes 14.4 pt.
  big.setPointSizeF(big.pointSizeF() * 1.6);
  big.setBold(true);
  name->setFont(big);
  // The member is declared as a QWidget, so the cast reaches the frame settings of the QFrame it
  // was made as.
  static_cast<QFrame*>(line)->setFrameShape(QFrame::HLine);
  static_cast<QFrame*>(line)->setFrameShadow(QFrame::Sunken);
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, [this] {
    AboutBoxOK();
    accept();
  });
}

void FrmAboutBoxDialog::ShowModal() {
  setWindowTitle(QStr(frmAboutBox.Caption));
  setWindowIcon(ApplicationIcon());
  // Pixels divides by 15, so a form 6000 twips wide gives a fixed 400-pixel dialog that the user
  // cannot resize.
  setFixedSize(Pixels(frmAboutBox.Width), Pixels(frmAboutBox.Height));
  move(Pixels(frmAboutBox.Left), Pixels(frmAboutBox.Top));
  icon->setGeometry(PixelRect(frmAboutBox.pic_ApplicationIcon));
  // The geometry must be set first: the emblem is drawn at the width just given to the label.
  icon->setPixmap(DrawEmblem(icon->width()));
  name->setGeometry(PixelRect(frmAboutBox.lbl_ProgName));
  name->setText(QStr(frmAboutBox.lbl_ProgName.Caption));
  version->setGeometry(PixelRect(frmAboutBox.lbl_Version));
  version->setText(QStr(frmAboutBox.lbl_Version.Caption));
  // A line control's height can round down to zero pixels; two more give the sunken line room to
  // draw.
  line->setGeometry(PixelRect(frmAboutBox.linSeparator).adjusted(0, 0, 0, 2));
  ok->setGeometry(PixelRect(frmAboutBox.cmd_OK));
  ok->setText(QStr(frmAboutBox.cmd_OK.Caption));
  exec();
  // Closing the box by its title bar unloads it as the OK button does.
  if (frmAboutBox.Loaded) AboutBoxOK();
}
