// The box that shows a key: the user can focus it, select and copy, but only
// the window's calculate handler changes its text.
#pragma once

#include <QLineEdit>

namespace claves {

class ResultBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit ResultBox(QWidget* parent);
};

}  // namespace claves
