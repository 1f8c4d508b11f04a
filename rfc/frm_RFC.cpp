#include "frm_RFC.h"

#include <QLabel>
#include <QPushButton>

#include "date_convert.h"
#include "date_picker.h"
#include "etched_separator.h"
#include "key_mask.h"
#include "name_box.h"
#include "result_box.h"
#include "rfc_key.h"
#include "window_fonts.h"
#include "window_layout.h"

namespace claves {
namespace {

// The label numbers do not follow the screen order: lbl(4) captions the given
// names and lbl(2) the birth date.
void AddCaption(QWidget& window, int index, const QString& text, int leftTwips, int topTwips) {
  PlaceLabel(*new QLabel(text, &window), QStringLiteral("lbl(%1)").arg(index), leftTwips,
             topTwips);
}

}  // namespace

frm_RFC::frm_RFC()
    : KeyWindow(QStringLiteral("Generación de RFC"), 5190, 3990, ArialFont(8.25)) {
  AddCaption(*this, 0, QStringLiteral("Apellido Paterno"), 240, 1080);
  AddCaption(*this, 1, QStringLiteral("Apellido Materno"), 240, 1560);
  AddCaption(*this, 4, QStringLiteral("Nombre(s)"), 240, 2040);
  AddCaption(*this, 2, QStringLiteral("Fecha de Nacimiento"), 240, 2520);

  for (int i = 0; i < 3; ++i) {
    Txt[i] = new NameBox(FocusSelection::WholeText, this);
    PlaceControl(*Txt[i], QStringLiteral("Txt(%1)").arg(i), 1800, 1080 + 480 * i, 3135, 315);
  }

  DtP = new DatePicker(this);
  PlaceControl(*DtP, QStringLiteral("DtP"), 1800, 2520, 1455, 315);

  AddEtchedSeparator(*this, 3000);

  AddCaption(*this, 3, QStringLiteral("R.F.C."), 1920, 3120);

  CmdGen = new QPushButton(QStringLiteral("&Calcular"), this);
  CmdGen->setDefault(true);
  PlaceControl(*CmdGen, QStringLiteral("CmdGen"), 120, 3240, 1575, 495);
  connect(CmdGen, &QPushButton::clicked, this, &frm_RFC::CmdGen_Click);

  TxtRFC = new ResultBox(this);
  PlaceControl(*TxtRFC, QStringLiteral("TxtRFC"), 1800, 3360, 3135, 315);

  SetFocusOrder({Txt[0], Txt[1], Txt[2], DtP, CmdGen, TxtRFC});
  Txt[0]->setFocus();
}

// The focus leaves the box that Enter came from before anything is read, and
// ends on the key. The key routine works on upper-cased copies of the boxes.
void frm_RFC::CmdGen_Click() {
  CmdGen->setFocus();
  std::u16string Ap = Txt[0]->text().toUpper().toStdU16String();
  std::u16string Am = Txt[1]->text().toUpper().toStdU16String();
  std::u16string Nm = Txt[2]->text().toUpper().toStdU16String();
  const std::chrono::year_month_day FB = ToYearMonthDay(DtP->date());
  const std::u16string key = Calc_RFC(Ap, Am, Nm, FB);
  TxtRFC->setText(QString::fromStdU16String(FormatKeyMask(key, RfcMask)));
  TxtRFC->setFocus();
}

}  // namespace claves
