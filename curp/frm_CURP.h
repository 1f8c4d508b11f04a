// The CURP window: the person's names, birth date, sex and state of birth in,
// the CURP laid out with dashes out.
#pragma once

#include <array>

#include "key_window.h"

class QPushButton;

namespace claves {

class DatePicker;
class ListBox;
class NameBox;
class ResultBox;

class frm_CURP : public KeyWindow {
  Q_OBJECT

 public:
  frm_CURP();

 private:
  void Form_Load();
  void CmdCalc_Click();

  std::array<NameBox*, 3> Txt;
  DatePicker* DtP;
  ListBox* CmbSexo;
  ListBox* CmbEnt;
  QPushButton* CmdCalc;
  ResultBox* txtCURP;
};

}  // namespace claves
