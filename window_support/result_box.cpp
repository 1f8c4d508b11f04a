#include "result_box.h"

namespace claves {

ResultBox::ResultBox(QWidget* parent) : QLineEdit(parent) { setReadOnly(true); }

}  // namespace claves
