// Draws the pictures the end-to-end tests measure, from data given here, and
// writes that data next to them (known.json) so the tests compare what the
// program reads off a picture with the numbers it was drawn from.
//
// Colours are chosen so a screen grab tells the parts apart: a magenta frame
// along the picture's edges (where the picture lies on the screen),
// blue crosses where the calibration bars belong, orange squares for the
// points to take, a green curve to trace. None of them is a colour the
// calibration bars can have.
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QPainterPath>
#include <QPoint>
#include <QtMath>
#include <cmath>
#include <cstdio>

namespace {

const QColor kFrame(255, 0, 255);
const QColor kCalibration(0, 0, 255);
const QColor kPoint(255, 160, 0);
const QColor kCurve(0, 150, 0);

// A linear axis: the value `start` lies at pixel `startPx`, `end` at `endPx`.
struct Axis {
  double start;
  double end;
  int startPx;
  int endPx;
  int ToPixel(double v) const { return startPx + qRound(At(v) - startPx); }
  // The continuous place of a value: the centre line of a curve through it.
  double At(double v) const {
    return startPx + (v - start) / (end - start) * (endPx - startPx);
  }
};

struct Chart {
  QString name;
  int width;
  int height;
  QColor background;
  Axis x;
  Axis y;
  QList<QPointF> points;  // data values, each lying on a whole pixel
  // A curve y = offset + amplitude sin(x), drawn smooth two pixels wide
  // across the whole x range, when its amplitude is not 0.
  double curveOffset = 0;
  double curveAmplitude = 0;
};

void Cross(QPainter& p, QPoint c) {
  p.setPen(QPen(kCalibration, 1));
  p.drawLine(c.x() - 8, c.y(), c.x() + 8, c.y());
  p.drawLine(c.x(), c.y() - 8, c.x(), c.y() + 8);
}

QJsonObject Pixel(QPoint p) { return {{"u", p.x()}, {"v", p.y()}}; }

QJsonObject AxisJson(const Axis& a) {
  return {{"start", a.start},
          {"end", a.end},
          {"start_px", a.startPx},
          {"end_px", a.endPx}};
}

// Draws the chart and returns what the tests need to know about it.
QJsonObject Draw(const Chart& c, const QString& folder) {
  QImage image(c.width, c.height, QImage::Format_RGB32);
  image.fill(c.background);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);

  const QPoint origin(c.x.startPx, c.y.startPx);
  const QPoint xEnd(c.x.endPx, c.y.startPx);
  const QPoint yEnd(c.x.startPx, c.y.endPx);
  p.setPen(QPen(Qt::black, 1));
  p.drawLine(origin, xEnd + QPoint(20, 0));
  p.drawLine(origin, yEnd - QPoint(0, 20));
  Cross(p, origin);
  Cross(p, xEnd);
  Cross(p, yEnd);

  if (c.curveAmplitude != 0) {
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(kCurve, 2));
    QPainterPath path;
    const double step = (c.x.end - c.x.start) / 1000;
    for (double x = c.x.start; x <= c.x.end + step / 2; x += step) {
      const QPointF at(c.x.At(x),
                       c.y.At(c.curveOffset + c.curveAmplitude * std::sin(x)));
      if (x == c.x.start) {
        path.moveTo(at);
      } else {
        path.lineTo(at);
      }
    }
    p.drawPath(path);
    p.setRenderHint(QPainter::Antialiasing, false);
  }

  QJsonArray points;
  for (const QPointF& d : c.points) {
    const QPoint px(c.x.ToPixel(d.x()), c.y.ToPixel(d.y()));
    p.fillRect(px.x() - 3, px.y() - 3, 7, 7, kPoint);
    points.append(QJsonObject{{"x", d.x()}, {"y", d.y()}, {"px", Pixel(px)}});
  }

  // Thick enough to survive the smooth scaling of the picture area, which
  // shows a wide scan at a twelfth of its size.
  const int frame = c.width > 2000 ? 60 : 4;
  p.fillRect(0, 0, c.width, frame, kFrame);
  p.fillRect(0, c.height - frame, c.width, frame, kFrame);
  p.fillRect(0, 0, frame, c.height, kFrame);
  p.fillRect(c.width - frame, 0, frame, c.height, kFrame);
  p.end();

  const QString file = c.name + ".png";
  if (!image.save(QDir(folder).filePath(file))) return {};
  return {{"file", file},
          {"width", c.width},
          {"height", c.height},
          {"x", AxisJson(c.x)},
          {"y", AxisJson(c.y)},
          {"origin", Pixel(origin)},
          {"x_end", Pixel(xEnd)},
          {"y_end", Pixel(yEnd)},
          {"points", points},
          {"curve_offset", c.curveOffset},
          {"curve_amplitude", c.curveAmplitude}};
}

// A picture taller than wide with a square drawn on it, for measuring one
// axis by the other: its outline is one pixel wide, its corners at whole
// pixels.
QJsonObject DrawSquare(const QString& folder) {
  const int width = 300;
  const int height = 400;
  const QPoint corner(30, 80);
  const int side = 240;
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(200, 200, 200));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QPen(Qt::black, 1));
  p.drawRect(QRect(corner, QSize(side, side)));  // lines side pixels apart
  const int frame = 4;
  p.fillRect(0, 0, width, frame, kFrame);
  p.fillRect(0, height - frame, width, frame, kFrame);
  p.fillRect(0, 0, frame, height, kFrame);
  p.fillRect(width - frame, 0, frame, height, kFrame);
  p.end();
  const QString file = "square.png";
  if (!image.save(QDir(folder).filePath(file))) return {};
  return {{"file", file},
          {"width", width},
          {"height", height},
          {"corner", Pixel(corner)},
          {"side", side}};
}

// A JPEG cut off halfway: its header promises more than the file holds.
bool WriteTruncatedJpeg(const QString& folder) {
  QImage image(320, 240, QImage::Format_RGB32);
  image.fill(QColor(90, 140, 200));
  QByteArray bytes;
  {
    QFile whole(QDir(folder).filePath("whole.jpg"));
    if (!image.save(&whole, "JPEG")) return false;
  }
  QFile whole(QDir(folder).filePath("whole.jpg"));
  if (!whole.open(QIODevice::ReadOnly)) return false;
  bytes = whole.readAll();
  whole.close();
  whole.remove();
  QFile cut(QDir(folder).filePath("truncated.jpg"));
  if (!cut.open(QIODevice::WriteOnly)) return false;
  return cut.write(bytes.left(bytes.size() / 2)) == bytes.size() / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  QCoreApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: make_test_pictures FOLDER\n", stderr);
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) return 1;

  // A chart: x from 0 to 10 over 500 pixels, y from 0 to 50 over 360 pixels,
  // so every point below lies on a whole pixel.
  const Chart chart{"chart",
                    640,
                    480,
                    Qt::white,
                    {0, 10, 60, 560},
                    {0, 50, 420, 60},
                    {{1, 10}, {3, 22.5}, {4.5, 35}, {6, 17.5}, {8.2, 45}}};
  // A micrograph: 4 pixels a micrometre on both axes, the calibration marks
  // 50 micrometres apart; the points are measured in pairs.
  const Chart micrograph{
      "micrograph",
      640,
      480,
      QColor(110, 110, 110),
      {0, 50, 40, 240},
      {0, 50, 440, 240},
      {{20, 90}, {50, 50}, {80, 100}, {104, 82}, {100, 40}, {112, 45}}};

  // The chart's axes with a curve to trace instead of points.
  const Chart curve = [&chart] {
    Chart c = chart;
    c.name = "curve";
    c.points.clear();
    c.curveOffset = 25;
    c.curveAmplitude = 15;
    return c;
  }();

  // A wide scan, shown at about a twelfth of its pixels: x from 0 to 100
  // over 5000 pixels (50 a unit), y from 0 to 100 over 3500 (35 a unit), so
  // the points lie on whole pixels.
  const Chart wide{"wide_chart",
                   6000,
                   4500,
                   Qt::white,
                   {0, 100, 600, 5600},
                   {0, 100, 4000, 500},
                   {{10.02, 20}, {47.5, 57}, {83.14, 91}}};

  QJsonObject known;
  for (const Chart* c : {&chart, &micrograph, &curve, &wide}) {
    const QJsonObject drawn = Draw(*c, folder);
    if (drawn.isEmpty()) return 1;
    known.insert(c->name, drawn);
  }
  const QJsonObject square = DrawSquare(folder);
  if (square.isEmpty()) return 1;
  known.insert("square", square);
  if (!WriteTruncatedJpeg(folder)) return 1;
  QFile json(QDir(folder).filePath("known.json"));
  if (!json.open(QIODevice::WriteOnly)) return 1;
  json.write(QJsonDocument(known).toJson());
  return 0;
}
