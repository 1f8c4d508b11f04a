// A name box's own context menu, in both windows: opening it and closing it
// again is no new entry into the box, so the selection the user made stays
// and is not replaced by the selection that entering the box sets.
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

class NameBoxMenuTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance())); }

  void contextMenuKeepsTheSelection_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("box");
    for (const char* program : {"morvik", "taldor"}) {
      for (const char* box : {"Txt(0)", "Txt(1)", "Txt(2)"}) {
        QTest::addRow("%s %s", program, box) << program << box;
      }
    }
  }
  void contextMenuKeepsTheSelection() {
    QFETCH(QString, program);
    QFETCH(QString, box);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    auto* nameBox = Find<QLineEdit>(*window, box);
    nameBox->setFocus(Qt::TabFocusReason);
    QVERIFY(nameBox->hasFocus());
    TypeText("robledo");
    PressKey(Qt::Key_End);
    for (int i = 0; i < 3; ++i) PressKey(Qt::Key_Left, Qt::ShiftModifier);
    QCOMPARE(nameBox->selectedText(), QString("EDO"));

    // Through the window, as the X server delivers a click: the window turns
    // a right-button press into the box's context menu.
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      nameBox->mapTo(window.get(), nameBox->rect().center()));
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);

    QTRY_VERIFY(nameBox->hasFocus());
    QCOMPARE(nameBox->text(), QString("ROBLEDO"));
    QCOMPARE(nameBox->selectionStart(), 4);
    QCOMPARE(nameBox->selectedText(), QString("EDO"));
    // Typing now replaces only what the user selected.
    TypeText("a");
    QCOMPARE(nameBox->text(), QString("ROBLA"));
  }
};

QTEST_MAIN(NameBoxMenuTest)
#include "name_box_menu_test.moc"
