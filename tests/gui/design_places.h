#pragma once

// Data-driven check that a window's controls sit at their design places
// (twips) and show their design texts.

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>

#include "design_place.h"
#include "twips.h"

inline void AddDesignPlaceColumns() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QRect>("twips");
  QTest::addColumn<QString>("text");
}

inline void DesignPlaceRow(const char* name, QRect twips,
                           const QString& text = {}) {
  QTest::newRow(name) << QString(name) << twips << text;
}

// One row for each control of a window's design table, with its text from
// texts where the row should check one.
template <std::size_t N>
void DesignTableRows(const std::array<mnx::DesignPlace, N>& table,
                     const QMap<QString, QString>& texts) {
  for (const mnx::DesignPlace& p : table) {
    const QString name = QString::fromUtf8(p.name.data(), p.name.size());
    const mnx::Rect& r = p.place;
    QTest::newRow(qPrintable(name))
        << name << QRect(int(r.left), int(r.top), int(r.width), int(r.height))
        << texts.value(name);
  }
}

// Compares the control named in the current data row of window; an empty
// text means the row does not check the text.
inline void VerifyDesignPlace(QWidget& window) {
  QFETCH(QString, name);
  QFETCH(QRect, twips);
  QFETCH(QString, text);
  auto* widget = window.findChild<QWidget*>(name);
  QVERIFY2(widget != nullptr, qPrintable(name));
  const mnx::Twips t = mnx::Twips::ForWidget(window);
  const mnx::Rect r{float(twips.x()), float(twips.y()), float(twips.width()),
                    float(twips.height())};
  QCOMPARE(widget->geometry(), t.ToPixels(r));
  if (text.isEmpty()) return;
  if (auto* box = qobject_cast<QLineEdit*>(widget)) QCOMPARE(box->text(), text);
  if (auto* label = qobject_cast<QLabel*>(widget))
    QCOMPARE(label->text(), text);
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
    QCOMPARE(button->text(), text);
  }
}
