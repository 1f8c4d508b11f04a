// The start-up floor: what Qt Widgets alone costs to show a dialog like the
// CURP window (argument "curp") or the RFC window ("rfc"). Same size, title,
// fonts and texts, and the same kinds and number of widgets: the labels, three
// line edits, a date edit with calendar popup, for the CURP the two combo
// boxes with their entries, a button, a read-only line edit and a 32 x 32
// picture. No behaviour, no translations, no icon, no pictures from files.
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstring>

#include "state_list.h"

namespace {

QFont Font(const char* family, double points, bool bold = false, bool underline = false) {
  QFont font(QString::fromLatin1(family));
  font.setPointSizeF(points);
  font.setBold(bold);
  font.setUnderline(underline);
  return font;
}

QLabel* Label(QDialog& dialog, const QString& text, int x, int y) {
  auto* label = new QLabel(text, &dialog);
  label->move(x, y);
  label->adjustSize();
  return label;
}

// The emblem, the brand caption, the tagline and the web address.
void AddBanner(QDialog& dialog) {
  QPixmap picture(32, 32);
  picture.fill(Qt::darkBlue);
  auto* emblem = new QLabel(&dialog);
  emblem->setPixmap(picture);
  emblem->setGeometry(8, 8, 32, 32);
  Label(dialog, QStringLiteral("Quorvane"), 48, 8)->setFont(Font("Arial", 12, true));
  Label(dialog, QStringLiteral("Sus claves personales, listas para copiar"), 48, 24)
      ->setFont(Font("Tahoma", 8.25));
  Label(dialog, QStringLiteral("www.quorvane.example"), 48, 36)
      ->setFont(Font("Tahoma", 8.25, false, true));
}

void AddBoxes(QDialog& dialog, int x, int y, int step, int width) {
  for (int i = 0; i < 3; ++i) (new QLineEdit(&dialog))->setGeometry(x, y + step * i, width, 21);
}

QDateEdit* AddDate(QDialog& dialog, int x, int y, int width) {
  auto* date = new QDateEdit(QDate(1980, 1, 1), &dialog);
  date->setCalendarPopup(true);
  date->setGeometry(x, y, width, 21);
  return date;
}

void BuildCurp(QDialog& dialog) {
  dialog.setWindowTitle(QStringLiteral("Generación de CURP"));
  dialog.setFont(Font("Tahoma", 8.25));
  dialog.setFixedSize(347, 298);
  AddBanner(dialog);
  const char* captions[] = {"A. Paterno", "A. Materno", "Nombre(s)",
                            "Fecha Nac.", "Sexo",       "Entidad"};
  const int tops[] = {72, 96, 120, 152, 176, 200};
  for (int i = 0; i < 6; ++i) Label(dialog, QString::fromLatin1(captions[i]), 16, tops[i]);
  AddBoxes(dialog, 80, 72, 24, 249);
  AddDate(dialog, 80, 152, 89)->setFont(Font("Arial", 8.25));
  auto* sexo = new QComboBox(&dialog);
  sexo->addItems({QStringLiteral("0:Masculino"), QStringLiteral("1:Femenino")});
  sexo->setGeometry(80, 176, 121, 21);
  auto* ent = new QComboBox(&dialog);
  for (const std::u16string_view entry : claves::StateList)
    ent->addItem(QStringView(entry).toString());
  ent->setCurrentIndex(-1);
  ent->setGeometry(80, 200, 241, 21);
  (new QPushButton(QStringLiteral("Calcular"), &dialog))->setGeometry(8, 256, 65, 25);
  auto* result = new QLineEdit(&dialog);
  result->setReadOnly(true);
  result->setGeometry(80, 256, 257, 21);
}

void BuildRfc(QDialog& dialog) {
  dialog.setWindowTitle(QStringLiteral("Generación de RFC"));
  dialog.setFont(Font("Arial", 8.25));
  dialog.setFixedSize(346, 266);
  AddBanner(dialog);
  const char* captions[] = {"Apellido Paterno", "Apellido Materno", "Nombre(s)",
                            "Fecha de Nacimiento"};
  for (int i = 0; i < 4; ++i) Label(dialog, QString::fromLatin1(captions[i]), 16, 72 + 32 * i);
  AddBoxes(dialog, 120, 72, 32, 209);
  AddDate(dialog, 120, 168, 97);
  Label(dialog, QStringLiteral("R.F.C."), 128, 208);
  (new QPushButton(QStringLiteral("&Calcular"), &dialog))->setGeometry(8, 216, 105, 33);
  auto* result = new QLineEdit(&dialog);
  result->setReadOnly(true);
  result->setGeometry(120, 224, 209, 21);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QDialog dialog;
  if (argc > 1 && std::strcmp(argv[1], "rfc") == 0) {
    BuildRfc(dialog);
  } else {
    BuildCurp(dialog);
  }
  dialog.show();
  return QApplication::exec();
}
