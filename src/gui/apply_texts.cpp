#include "apply_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QMenu>

namespace mnx {

namespace {

// Another window's controls belong to that window; a menu is a popup of
// this one.
bool IsOtherWindow(const QObject* object, const QWidget* window) {
  const auto* widget = qobject_cast<const QWidget*>(object);
  return widget != nullptr && widget != window && widget->isWindow() &&
         qobject_cast<const QMenu*>(widget) == nullptr;
}

// The window's named controls and menu entries; the first of a name wins.
void Collect(QObject* object, const QWidget* window,
             QHash<QString, QObject*>& named) {
  if (!object->objectName().isEmpty() &&
      !named.contains(object->objectName())) {
    named.insert(object->objectName(), object);
  }
  for (QObject* child : object->children()) {
    if (!IsOtherWindow(child, window)) Collect(child, window, named);
  }
}

void SetCaption(QObject* control, const QString& text) {
  if (auto* menu = qobject_cast<QMenu*>(control)) {
    menu->setTitle(text);
  } else if (auto* action = qobject_cast<QAction*>(control)) {
    action->setText(text);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    button->setText(text);
  } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
    frame->setTitle(text);
  } else if (auto* label = qobject_cast<QLabel*>(control)) {
    // A text from the file is shown as it stands, never read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
  }
}

void SetToolTip(QObject* control, const QString& text) {
  if (auto* action = qobject_cast<QAction*>(control)) {
    action->setToolTip(text);
  } else if (auto* widget = qobject_cast<QWidget*>(control)) {
    widget->setToolTip(text);
  }
}

}  // namespace

QString FromLanguageText(const std::string& text) {
  QString qt = QString::fromStdString(text);
  qt.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return qt;
}

QString ToolTipFor(const QString& text) {
  if (text.isEmpty()) return text;
  // Rich text wraps long tips; escaping keeps the text exactly as written.
  QString html = text.toHtmlEscaped();
  html.replace(QStringLiteral("\n"), QStringLiteral("<br>"));
  return QStringLiteral("<p>") + html + QStringLiteral("</p>");
}

void ApplyTexts(QWidget* window, const std::vector<WindowText>& texts) {
  QHash<QString, QObject*> named;
  Collect(window, window, named);
  for (const WindowText& t : texts) {
    QObject* control = named.value(
        QString::fromUtf8(t.control.data(), qsizetype(t.control.size())));
    if (control == nullptr) continue;
    const QString text = FromLanguageText(t.text);
    if (t.property == TextProperty::Caption) {
      SetCaption(control, text);
    } else {
      SetToolTip(control, ToolTipFor(text));
    }
  }
}

}  // namespace mnx
