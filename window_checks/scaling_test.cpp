// Both windows at the scale factor that QT_SCALE_FACTOR sets (CTest runs this
// at 1, 1.5 and 2): the whole window grows, every label shows its whole text
// clear of the other controls with the fonts this machine has, texts fit
// their controls, and the pictures are drawn for the scale.
#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "application_setup.h"
#include "gui_test_support.h"
#include "windows_under_test.h"

using namespace claves;
using namespace claves::testing;

namespace {

qreal ScaleFactor() { return qApp->devicePixelRatio(); }

// Where a label's text lands when drawn as the label draws it but without
// clipping: its bounding box in window coordinates and its pixels. The canvas
// is the window with an even margin around it, so that the text falls on the
// same device pixels as on the screen at any of the factors.
struct TextInk {
  explicit TextInk(const QLabel& label) {
    const qreal scale = label.devicePixelRatioF();
    constexpr int Margin = 32;
    const QSize window = label.window()->size();
    QImage canvas((window + QSize(2 * Margin, 2 * Margin)) * scale,
                  QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(scale);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    painter.setFont(label.font());
    painter.drawText(label.contentsRect().translated(label.pos() + QPoint(Margin, Margin)),
                     int(label.alignment()) | Qt::TextDontClip, label.text());
    painter.end();
    pixels = QRegion(QBitmap::fromImage(canvas.createAlphaMask()));
    const QRect ink = pixels.boundingRect();
    box = QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale)
              .translated(-Margin, -Margin);
  }

  QRectF box;
  QRegion pixels;  // device pixels of the canvas
};

QString Describe(const QString& what, const QRectF& rect) {
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(what)
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height());
}

}  // namespace

class ScalingTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    SetUpApplication(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    qInfo("scale factor %g", ScaleFactor());
  }

  void bothWindows_data() {
    QTest::addColumn<QString>("program");
    QTest::newRow("morvik") << "morvik";
    QTest::newRow("taldor") << "taldor";
  }

  // The picture of the window is its layout size times the factor; it is
  // kept as <program>_at_<factor>.png beside the test for a look.
  void windowScalesAsAWhole_data() { bothWindows_data(); }
  void windowScalesAsAWhole() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    const QPixmap picture = window->grab();
    QCOMPARE(picture.devicePixelRatio(), ScaleFactor());
    QCOMPARE(picture.size(), (QSizeF(window->size()) * ScaleFactor()).toSize());
    QVERIFY(picture.save(QStringLiteral("%1_at_%2.png").arg(program).arg(ScaleFactor())));
  }

  // A label's text stays inside its own rectangle and clear of every other
  // control's. Label rectangles may overlap as the layout places them (the
  // brand caption's and the tagline's do), so between two labels it is their
  // drawn pixels that must not meet.
  void labelsShowTheirWholeTextClearOfOtherControls_data() { bothWindows_data(); }
  void labelsShowTheirWholeTextClearOfOtherControls() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    QList<QLabel*> labels;
    for (QLabel* label : window->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
      if (!label->text().isEmpty()) labels << label;
    QVERIFY(labels.size() >= 7);
    for (QLabel* label : labels) {
      const TextInk ink(*label);
      const QString text = Describe(label->objectName() + " text", ink.box);
      QVERIFY2(!ink.box.isEmpty(), qPrintable(text));
      QVERIFY2(QRectF(label->geometry()).contains(ink.box),
               qPrintable(text + " outside " + Describe("its label", label->geometry())));
      for (QWidget* other : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == label || !other->isVisible()) continue;
        auto* otherLabel = qobject_cast<QLabel*>(other);
        if (otherLabel && !otherLabel->text().isEmpty()) {
          QVERIFY2(!ink.pixels.intersects(TextInk(*otherLabel).pixels),
                   qPrintable(text + " touches the text of " + other->objectName()));
        } else {
          QVERIFY2(!ink.box.intersects(other->geometry()),
                   qPrintable(text + " overlaps " + Describe(other->objectName(), other->geometry())));
        }
      }
    }
  }

  // Button captions, the date and the longest list entry and key fit the
  // text area that the style leaves inside their controls.
  void controlsShowTheirWholeText_data() { bothWindows_data(); }
  void controlsShowTheirWholeText() {
    QFETCH(QString, program);
    const auto window = MakeWindow(program);
    QVERIFY(ShowActive(*window));
    for (auto* button : window->findChildren<QPushButton*>()) {
      QStyleOptionButton option;
      option.initFrom(button);
      const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&'));
      QVERIFY2(needed <= room.width(), qPrintable(button->objectName()));
    }
    for (auto* picker : window->findChildren<QDateEdit*>())
      QVERIFY2(picker->sizeHint().width() <= picker->width(),
               qPrintable(QString("DtP needs %1 of %2").arg(picker->sizeHint().width()).arg(picker->width())));
    for (auto* list : window->findChildren<QComboBox*>()) {
      QStyleOptionComboBox option;
      option.initFrom(list);
      const QRect room = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, list);
      for (int i = 0; i < list->count(); ++i)
        QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= room.width(),
                 qPrintable(list->objectName() + ": " + list->itemText(i)));
    }
    const auto key = program == "morvik" ? QStringLiteral("MWMW-870309-M-MC-WWW-0-7")
                                         : QStringLiteral("MWMW-830907-WW6");
    auto* result = Find<QLineEdit>(*window, program == "morvik" ? "txtCURP" : "TxtRFC");
    result->setText(key);
    QStyleOptionFrame frame;
    frame.initFrom(result);
    const QRect room = result->style()->subElementRect(QStyle::SE_LineEditContents, &frame, result);
    QVERIFY2(result->fontMetrics().horizontalAdvance(key) <= room.width(), qPrintable(key));
  }

  // Above 1.5 the emblem and the pointing hand come from pictures drawn at
  // twice the size; the hand's hot spot stays on the tip of the index finger.
  void picturesAreDrawnForTheScale() {
    const auto window = MakeWindow("morvik");
    const qreal wanted = ScaleFactor() >= 1.5 ? ScaleFactor() : 1;
    const QPixmap emblem = Find<QLabel>(*window, "Image1")->pixmap();
    QCOMPARE(emblem.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(emblem.devicePixelRatio(), wanted);
    QVERIFY(window->windowIcon().availableSizes().contains((QSizeF(32, 32) * wanted).toSize()));

    const QCursor hand = Find(*window, "lblweb")->cursor();
    const QImage picture = hand.pixmap().toImage();
    const int scale = wanted > 1 ? 2 : 1;
    QCOMPARE(picture.size(), QSize(32, 32) * scale);
    QCOMPARE(hand.hotSpot(), QPoint(12, 2) * scale);
    QCOMPARE(picture.pixel(hand.hotSpot()), qRgb(0, 0, 0));  // the finger's outline
    for (int y = 0; y < hand.hotSpot().y(); ++y)
      QCOMPARE(qAlpha(picture.pixel(hand.hotSpot().x(), y)), 0);  // and nothing above it
  }
};

QTEST_MAIN(ScalingTest)
#include "scaling_test.moc"
