// The toolkit's own cost of the main window's kinds of controls, with none
// of the program's windows or rules: a window with a menu bar, two group
// boxes, seven text boxes, nine labels, three check boxes, three buttons and
// two multi-line boxes with scroll bars ("full"), or with one label only
// ("label"), or empty (no argument). It draws with the program's style, so
// that neither loads picture format plugins the other does not. Started side
// by side with the program under the start-up harness, it shows how much of
// the program's start-up time and memory any Qt Widgets window with these
// controls pays.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include "lean_style.h"

namespace {

void AddControls(QMainWindow& window, QWidget* area) {
  for (const char* title : {"&File", "&Axes", "&Settings", "&Language", "&?"}) {
    QMenu* menu = window.menuBar()->addMenu(title);
    for (int i = 0; i < 6; ++i) {
      menu->addAction(QString("Item %1").arg(i), QKeySequence(Qt::Key_F2 + i));
    }
  }
  auto* top = new QGroupBox(area);
  top->setGeometry(5, 5, 620, 130);
  auto* list = new QGroupBox(area);
  list->setGeometry(640, 5, 150, 480);
  for (int i = 0; i < 7; ++i) {
    (new QLineEdit(QString::number(i * 10), top))
        ->setGeometry(40 + i % 4 * 120, 30 + i / 4 * 25, 55, 20);
  }
  for (int i = 0; i < 9; ++i) {
    (new QLabel(QString("Label %1").arg(i), top))
        ->setGeometry(10 + i % 4 * 120, 30 + i / 4 * 25, 30, 20);
  }
  for (int i = 0; i < 3; ++i) {
    (new QCheckBox("log", top))->setGeometry(300, 30 + i * 25, 50, 20);
    (new QPushButton("Add", list))->setGeometry(5 + i * 45, 20, 40, 22);
  }
  auto* points = new QPlainTextEdit(list);
  points->setGeometry(5, 50, 130, 300);
  points->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  points->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  (new QPlainTextEdit(list))->setGeometry(5, 360, 130, 50);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setStyle(new mnx::LeanStyle);
  const QString what = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
  QMainWindow window;
  auto* area = new QWidget;
  window.setCentralWidget(area);
  if (what == "label") (new QLabel("Start X", area))->move(10, 10);
  if (what == "full") AddControls(window, area);
  window.resize(800, 520);
  window.show();
  return QApplication::exec();
}
