// What the magnifier and the marks add to the paths a user feels: one mouse
// move over a 24 MP picture with the magnifier following, alone and through
// the main window, and the marks of a list of a million points.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "form1.h"
#include "magnifier.h"
#include "marks_overlay.h"
#include "measure/axis_scale.h"
#include "picture_view.h"
#include "pointer_moves.h"
#include "qt_benchmark_main.h"
#include "qt_platform.h"
#include "view/marks.h"
#include "view/view_transform.h"

namespace {

QImage LargePicture() {
  QImage image(6000, 4000, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.fillRect(image.rect(), Qt::white);
  for (int i = 0; i < 4000; i += 50) painter.drawLine(0, i, 6000, 4000 - i);
  return image;
}

void MagnifierMouseMove(benchmark::State& state) {
  QWidget window;
  window.resize(1000, 700);
  mnx::PictureView view(&window);
  view.setGeometry(10, 10, 902, 602);
  view.SetPicture(LargePicture());
  mnx::Magnifier magnifier(&window);
  // The view's place in twips, as the window would hold it.
  const mnx::ViewTransform transform =
      mnx::FittedView({150, 150, 902 * 15, 602 * 15}, {{6000, 4000}, {15, 1}});
  QObject::connect(
      &view, &mnx::PictureView::mouseMoved, &magnifier, [&](QPointF pos) {
        const mnx::AreaPoint at = transform.AreaFromPointer({pos.x(), pos.y()});
        magnifier.Follow(view, pos, *transform.PictureFromArea(at),
                         "12.34\t56.78");
        magnifier.repaint();
      });
  window.show();
  view.repaint();  // the scaled copy for this size is made once
  int x = 0;
  for (auto _ : state) {
    MovePointerAlongRow(&view, 300, 891, x);
  }
}
BENCHMARK(MagnifierMouseMove)->Unit(benchmark::kMicrosecond);

// The readout, the bars and the magnifier of one move over a loaded 24 MP
// picture, as the window runs them; argument 0 without the magnifier.
void WindowMouseMove(benchmark::State& state) {
  QStandardPaths::setTestModeEnabled(true);  // the choice is not the user's
  QTemporaryDir dir;
  const QString path = dir.filePath("large.png");
  LargePicture().save(path, "PNG", 100);
  mnx::QtPlatform platform;
  mnx::Form1 window(platform);
  platform.AttachTo(window.pictureView());
  window.Start(path);
  auto* lupe = window.findChild<QAction*>("mnuLupe");
  if (lupe->isChecked() != (state.range(0) == 1)) lupe->trigger();
  auto* picture = window.pictureView();
  window.repaint();
  int x = 0;
  for (auto _ : state) {
    MovePointerAlongRow(picture, 200, 401, x);
    // What the move left to paint is painted now, with or without it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
  }
}
BENCHMARK(WindowMouseMove)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Points spread over the whole area and all paired, so nearly every line
// gives a mark of its own.
std::string MillionPoints() {
  std::string list;
  for (int i = 0; i < 1000000; ++i) {
    list += std::to_string(i % 997 / 10.0) + '\t' +
            std::to_string(i % 883 / 11.0) + "\r\n";
  }
  return list;
}

const mnx::MarkArea kArea{{120, 2280, 13500, 9000}, 15};

// Once per change of the list text.
void ReadAMillionPoints(benchmark::State& state) {
  const std::string list = MillionPoints();
  for (auto _ : state) {
    benchmark::DoNotOptimize(mnx::ReadListPoints(list, '.'));
  }
}
BENCHMARK(ReadAMillionPoints)->Unit(benchmark::kMillisecond);

// On every step of a bar: place the points anew and redraw the overlay.
void PlaceAndDrawAMillionPoints(benchmark::State& state) {
  const mnx::ListPoints points = mnx::ReadListPoints(MillionPoints(), '.');
  const mnx::ConversionScales scales = mnx::ScalesOf({}, {});
  mnx::MarksOverlay overlay(nullptr);
  overlay.resize(900, 600);
  for (auto _ : state) {
    overlay.SetMarks(mnx::PlaceMarks(points, scales, kArea, true), mnx::Marks{},
                     mnx::FittedView(kArea.imgBild, {{6000, 4000}, {15, 1}}));
    benchmark::DoNotOptimize(overlay.grab());
  }
}
BENCHMARK(PlaceAndDrawAMillionPoints)->Unit(benchmark::kMillisecond);

}  // namespace

QT_BENCHMARK_MAIN()
