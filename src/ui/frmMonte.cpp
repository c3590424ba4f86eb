/*
 * Builds the Monte Carlo window's widgets once, and each Mirror copies the FrmMonte at its window
 * index onto them. The eight labels inside the frame are kept as pairs of widget and member
 * pointer. The four result columns are arrays of MonteResultRows labels, each matched to the form
 * array at the same position in RowArrays, so one loop mirrors all of them. The Exit button calls
 * the core and then AfterEvent.
 */
#include "ui/frmMonte.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "drivers/MonteCarloForms.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "ui/ControlMirror.h"
#include "ui/Twips.h"
#include "ui/frmMain.h"

namespace {

using RowArray = std::array<Label, MonteResultRows> FrmMonte::*;
// The order must match rows: column c of rows mirrors RowArrays[c].
constexpr RowArray RowArrays[] = {&FrmMonte::lblInterimAnalysis, &FrmMonte::lblSignEstimate,
                                  &FrmMonte::lblPowerEstimate, &FrmMonte::lblPrAcceptEstimate};

}  // namespace

FrmMonteWindow::FrmMonteWindow(Integer windowIndex)
    : SessionSubWindow(KindMonteCarlo, windowIndex),
      lblHead1(new QLabel(client)),
      fraSim(new QGroupBox(client)) {
  lblHead1->setTextFormat(Qt::PlainText);
  for (Label FrmMonte::*label :
       {&FrmMonte::lblSimulationNo, &FrmMonte::lblSimValue, &FrmMonte::lblSignLevel,
        &FrmMonte::lblPower, &FrmMonte::lblPrAccept, &FrmMonte::lblSignEst, &FrmMonte::lblPowerEst,
        &FrmMonte::lblPrAcceptEst})
    frameLabels.emplace_back(new QLabel(fraSim), label);
  for (std::size_t c = 0; c < rows.size(); ++c)
    for (QLabel*& label : rows[c]) {
      label = new QLabel(fraSim);
      label->setTextFormat(Qt::PlainText);
    }
  // estimates reuses columns 1 to 3 of rows and leaves out column 0; for example Estimate(0, r) is
  // rows[1][r].
  for (std::size_t c = 0; c < estimates.size(); ++c) estimates[c] = rows[c + 1];
  cmdExit = new QPushButton(fraSim);
  connect(cmdExit, &QPushButton::clicked, this, [] {
    cmdExit_Click();
    FrmMainWindow::AfterEvent();
  });
}

FrmMonte& FrmMonteWindow::Monte() const { return MonteForms[WinIndex()]; }

TextBox* FrmMonteWindow::Cover() const { return &Monte().txtHide; }

void FrmMonteWindow::Mirror() {
  // Monte() indexes MonteForms without a bounds check, so nothing is mirrored once the view has no
  // form.
  if (FormState() == nullptr) return;
  SessionSubWindow::Mirror();
  FrmMonte& form = Monte();
  MirrorControl(*lblHead1, form.lblHead1);
  MirrorControl(static_cast<QWidget&>(*fraSim), form.fraSim);
  for (const auto& [widget, label] : frameLabels) MirrorControl(*widget, form.*label);
  for (std::size_t c = 0; c < rows.size(); ++c)
    for (int r = 0; r < MonteResultRows; ++r) MirrorControl(*rows[c][r], (form.*RowArrays[c])[r]);
  MirrorControl(*cmdExit, form.cmdExit);
}

void FrmMonteWindow::resizeEvent(QResizeEvent* event) {
  SessionSubWindow::resizeEvent(event);
  if (FormState() != nullptr)
    frmMonte_Resize(WinIndex(), Twips(client->width()), Twips(client->height()));
}
