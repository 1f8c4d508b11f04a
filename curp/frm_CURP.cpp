/*
 * Builds the window's controls in the constructor and turns their contents into a key when the
 * button is clicked. CmdCalc_Click() takes the names in capitals, the date, a sex code drawn from
 * the list index and a state code cut from the list text, passes them to Calc_CURP() and shows the
 * result through CurpMask. The click handler relies on the order in which the constructor fills
 * the lists. Nothing is kept between clicks but what the controls hold.
 */
#include "frm_CURP.h"

#include <QLabel>
#include <QPushButton>

#include "accessible_names.h"
#include "curp_key.h"
#include "date_convert.h"
#include "date_picker.h"
#include "etched_separator.h"
#include "key_mask.h"
#include "list_box.h"
#include "name_box.h"
#include "result_box.h"
#include "state_list.h"
#include "state_lookup.h"
#include "window_fonts.h"
#include "window_layout.h"

namespace claves {
namespace {

// The label is a child of window, which deletes it; the pointer returned is only for pairing the
// label with its control.
QLabel* AddCaption(QWidget& window, int index, const QString& text, int topTwips) {
  auto* label = new QLabel(text, &window);
  PlaceLabel(*label, QStringLiteral("Lbl(%1)").arg(index), 240, topTwips);
  return label;
}

}  // namespace

// The controls are created with the window as their parent, so Qt deletes them with it and the
// class needs no destructor for its raw pointers.
frm_CURP::frm_CURP()
    : KeyWindow(QStringLiteral("Generación de CURP"), 5205, 4470, TahomaFont(8.25)) {
  // Held only until the CaptionControl() calls below, which pair the labels by index with the
  // controls in the same order from top to bottom.
  const std::array<QLabel*, 6> Lbl{
      AddCaption(*this, 0, QStringLiteral("A. Paterno"), 1080),
      AddCaption(*this, 1, QStringLiteral("A. Materno"), 1440),
      AddCaption(*this, 2, QStringLiteral("Nombre(s)"), 1800),
      AddCaption(*this, 3, QStringLiteral("Fecha Nac."), 2280),
      AddCaption(*this, 4, QStringLiteral("Sexo"), 2640),
      AddCaption(*this, 5, QStringLiteral("Entidad"), 3000)};

  // The tops come out at 1080, 1440 and 1800, those of the first three captions; a change to one
  // must be made to the other.
  for (int i = 0; i < 3; ++i) {
    Txt[i] = new NameBox(FocusSelection::First1000Characters, this);
    PlaceControl(*Txt[i], QStringLiteral("Txt(%1)").arg(i), 1200, 1080 + 360 * i, 3735, 315);
  }

  DtP = new DatePicker(this);
  DtP->setFont(ArialFont(8.25));
  PlaceControl(*DtP, QStringLiteral("DtP"), 1200, 2280, 1335, 315);

  CmbSexo = new ListBox(this);
  // CmdCalc_Click() goes by the position of these items, not their text, so Masculino must stay at
  // index 0.
  CmbSexo->addItems({QStringLiteral("0:Masculino"), QStringLiteral("1:Femenino")});
  PlaceControl(*CmbSexo, QStringLiteral("CmbSexo"), 1200, 2640, 1815, 315);

  // Turns typed text into the index of the entry to select, or nullopt when no state matches. The
  // position found in StateList serves as the list index, so the box must hold exactly those
  // entries in the same order.
  CmbEnt = new ListBox(this, [](const QString& typed) -> std::optional<int> {
    if (const auto entry = FindStateByTyping(typed.toStdU16String())) return static_cast<int>(*entry);
    return std::nullopt;
  });
  for (const std::u16string_view entry : StateList) CmbEnt->addItem(QStringView(entry).toString());
  // Has to follow the loop, since a QComboBox selects the first item added to an empty list.
  CmbEnt->setCurrentIndex(-1);  // no state until the user picks one
  PlaceControl(*CmbEnt, QStringLiteral("CmbEnt"), 1200, 3000, 3615, 315);

  AddEtchedSeparator(*this, 3600);

  CmdCalc = new QPushButton(QStringLiteral("Calcular"), this);
  // Lets Enter calculate as well, without the focus being on the button.
  CmdCalc->setDefault(true);
  PlaceControl(*CmdCalc, QStringLiteral("CmdCalc"), 120, 3840, 975, 375);
  connect(CmdCalc, &QPushButton::clicked, this, &frm_CURP::CmdCalc_Click);

  txtCURP = new ResultBox(CurpMask, this);
  PlaceControl(*txtCURP, QStringLiteral("txtCURP"), 1200, 3840, 3855, 315);

  CaptionControl(*Lbl[0], *Txt[0], QStringLiteral("Apellido paterno de la persona"));
  CaptionControl(*Lbl[1], *Txt[1], QStringLiteral("Apellido materno de la persona"));
  CaptionControl(*Lbl[2], *Txt[2], QStringLiteral("Nombre o nombres de pila de la persona"));
  CaptionControl(*Lbl[3], *DtP, QStringLiteral("Fecha de nacimiento: día, mes y año"));
  CaptionControl(*Lbl[4], *CmbSexo, QStringLiteral("Sexo de la persona"));
  CaptionControl(*Lbl[5], *CmbEnt,
                 QStringLiteral("Entidad federativa de nacimiento; NE si nació en el extranjero"));
  CmdCalc->setAccessibleDescription(QStringLiteral("Calcula la CURP con los datos escritos"));
  NameControl(*txtCURP, QStringLiteral("CURP"),
              QStringLiteral("La CURP calculada, con guiones; se puede seleccionar y copiar"));

  // Needs each of these controls to exist already, so it stands after the last one is created.
  SetFocusOrder({Txt[0], Txt[1], Txt[2], DtP, CmbSexo, CmbEnt, CmdCalc, txtCURP});
  Txt[0]->setFocus();
  Form_Load();
}

// Runs at the end of the constructor, once CmbSexo has its items; the choice it makes gives the
// sex code H.
void frm_CURP::Form_Load() { CmbSexo->setCurrentIndex(0); }

// Reads upper-cased copies of the boxes, so the key routine's rewriting of the
// name parts never reaches the screen.
void frm_CURP::CmdCalc_Click() {
  // Capitals matter to the key: IsCapitalVowel and CurpAlphabet know no small vowels, so "robledo"
  // would give "o" as its internal consonant instead of "B". The three are named variables because
  // Calc_CURP() takes them by non-const reference.
  std::u16string Ap = TextInCapitals(Txt[0]->text().toStdU16String());
  std::u16string Am = TextInCapitals(Txt[1]->text().toStdU16String());
  std::u16string Nm = TextInCapitals(Txt[2]->text().toStdU16String());
  const std::chrono::year_month_day FB = ToYearMonthDay(DtP->date());
  const std::u16string CveSexo = CmbSexo->currentIndex() == 0 ? u"H" : u"M";
  // "JC: JALISCO" gives "JC". With no state picked the text is empty and so is the code; the key
  // then has 15 characters and no check digit, as in ROME870309MBXL0.
  const std::u16string CveEnt = CveStr(CmbEnt->currentText().toStdU16String());
  const std::u16string key = Calc_CURP(Ap, Am, Nm, FB, CveSexo, CveEnt);
  // ROME870309MJCBXL07 is shown as ROME-870309-M-JC-BXL-0-7. An empty key is written too and
  // leaves the bare mask, so a failed calculation does not leave the previous person's key on
  // screen.
  txtCURP->setText(QString::fromStdU16String(FormatKeyMask(key, CurpMask)));
}

}  // namespace claves
