/*
 * Builds the window once in its constructor, laying every control out at fixed twip coordinates,
 * and then reacts to a single event, the button's click. The click handler reads the three name
 * boxes and the date picker, has Calc_RFC compose the key and shows it through the mask. Nothing
 * is kept between clicks: the controls hold the only state, so each click computes afresh from
 * what they show.
 */
#include "frm_RFC.h"

#include <QLabel>
#include <QPushButton>

#include "accessible_names.h"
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
QLabel* AddCaption(QWidget& window, int index, const QString& text, int leftTwips,
                   int topTwips) {
  // The window is the label's parent and deletes it, so the returned pointer needs no owner.
  auto* label = new QLabel(text, &window);
  PlaceLabel(*label, QStringLiteral("lbl(%1)").arg(index), leftTwips, topTwips);
  return label;
}

}  // namespace

frm_RFC::frm_RFC()
    : KeyWindow(QStringLiteral("Generación de RFC"), 5190, 3990, ArialFont(8.25)) {
  std::array<QLabel*, 5> lbl;
  lbl[0] = AddCaption(*this, 0, QStringLiteral("Apellido Paterno"), 240, 1080);
  lbl[1] = AddCaption(*this, 1, QStringLiteral("Apellido Materno"), 240, 1560);
  lbl[4] = AddCaption(*this, 4, QStringLiteral("Nombre(s)"), 240, 2040);
  lbl[2] = AddCaption(*this, 2, QStringLiteral("Fecha de Nacimiento"), 240, 2520);

  // Tops come out at 1080, 1560 and 2040, level with the captions lbl[0], lbl[1] and lbl[4];
  // moving a row means changing both.
  for (int i = 0; i < 3; ++i) {
    Txt[i] = new NameBox(FocusSelection::WholeText, this);
    PlaceControl(*Txt[i], QStringLiteral("Txt(%1)").arg(i), 1800, 1080 + 480 * i, 3135, 315);
  }

  DtP = new DatePicker(this);
  PlaceControl(*DtP, QStringLiteral("DtP"), 1800, 2520, 1455, 315);

  AddEtchedSeparator(*this, 3000);

  lbl[3] = AddCaption(*this, 3, QStringLiteral("R.F.C."), 1920, 3120);

  CmdGen = new QPushButton(QStringLiteral("&Calcular"), this);
  CmdGen->setDefault(true);
  PlaceControl(*CmdGen, QStringLiteral("CmdGen"), 120, 3240, 1575, 495);
  connect(CmdGen, &QPushButton::clicked, this, &frm_RFC::CmdGen_Click);

  TxtRFC = new ResultBox(RfcMask, this);
  PlaceControl(*TxtRFC, QStringLiteral("TxtRFC"), 1800, 3360, 3135, 315);

  // Captions pair with boxes by meaning, not index: Txt[2] takes lbl[4]. The array starts
  // uninitialised, so all five labels must exist by here.
  CaptionControl(*lbl[0], *Txt[0], QStringLiteral("Apellido paterno de la persona"));
  CaptionControl(*lbl[1], *Txt[1], QStringLiteral("Apellido materno de la persona"));
  CaptionControl(*lbl[4], *Txt[2], QStringLiteral("Nombre o nombres de pila de la persona"));
  CaptionControl(*lbl[2], *DtP, QStringLiteral("Fecha de nacimiento: día, mes y año"));
  CmdGen->setAccessibleDescription(QStringLiteral("Calcula el RFC con los datos escritos"));
  CaptionControl(*lbl[3], *TxtRFC,
                 QStringLiteral("El RFC calculado, con homoclave y guiones; "
                                "se puede seleccionar y copiar"));

  SetFocusOrder({Txt[0], Txt[1], Txt[2], DtP, CmdGen, TxtRFC});
  Txt[0]->setFocus();
}

// The focus leaves the box that Enter came from before anything is read, and
// ends on the key, selected, so that Ctrl+C copies it at once. The key
// routine works on upper-cased copies of the boxes.
void frm_RFC::CmdGen_Click() {
  CmdGen->setFocus();
  std::u16string Ap = TextInCapitals(Txt[0]->text().toStdU16String());
  std::u16string Am = TextInCapitals(Txt[1]->text().toStdU16String());
  std::u16string Nm = TextInCapitals(Txt[2]->text().toStdU16String());
  const std::chrono::year_month_day FB = ToYearMonthDay(DtP->date());
  const std::u16string key = Calc_RFC(Ap, Am, Nm, FB);
  // The mask's 13 places fill from the right: OA830907FM, ten characters, shows as "
  // O-A83090-7FM", and an empty key leaves only the dashes.
  TxtRFC->setText(QString::fromStdU16String(FormatKeyMask(key, RfcMask)));
  TxtRFC->setFocus();
  TxtRFC->selectAll();
}

}  // namespace claves
