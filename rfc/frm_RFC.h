// The RFC window: the person's names and birth date in, the RFC laid out with
// dashes out.
#pragma once

#include <array>

#include "key_window.h"

class QPushButton;

namespace claves {

class DatePicker;
class NameBox;
class ResultBox;

class frm_RFC : public KeyWindow {
  Q_OBJECT

 public:
  frm_RFC();

 private:
  void CmdGen_Click();

  std::array<NameBox*, 3> Txt;
  DatePicker* DtP;
  QPushButton* CmdGen;
  ResultBox* TxtRFC;
};

}  // namespace claves
