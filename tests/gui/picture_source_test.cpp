#include "picture_source.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>

#include "written_file.h"

using namespace mnx;

namespace {

// Noise on smooth shades: every pixel differs from its neighbours, so a
// part read from the wrong place or at the wrong scale shows.
QImage Pattern(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  quint32 state = 12345;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      state = state * 1664525 + 1013904223;
      line[x] = qRgb((x * 255 / size.width() + (state >> 24) % 40) % 256,
                     (y * 255 / size.height() + (state >> 16) % 40) % 256,
                     (state >> 8) % 256);
    }
  }
  return image;
}

QByteArray Encoded(const QImage& image, const char* format,
                   QImageIOHandler::Transformations orientation = {},
                   bool progressive = false) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  writer.setQuality(90);
  writer.setTransformation(orientation);
  writer.setProgressiveScanWrite(progressive);
  if (!writer.write(image)) qFatal("cannot encode a test picture");
  return buffer.data();
}

// What the toolkit's reader makes of the whole file, upright.
QImage Whole(const QString& path) {
  QImageReader reader(path);
  reader.setAutoTransform(true);
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// The largest difference of a channel between two pictures of one size.
int Difference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  int most = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      most = std::max({most, std::abs(qRed(p) - qRed(q)),
                       std::abs(qGreen(p) - qGreen(q)),
                       std::abs(qBlue(p) - qBlue(q))});
    }
  }
  return most;
}

// The mean difference of a channel, for pictures reduced two ways.
double MeanDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return 256;
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y);
      const QRgb q = b.pixel(x, y);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
             std::abs(qBlue(p) - qBlue(q));
    }
  }
  return sum / (3.0 * a.width() * a.height());
}

const CancelFlag kGoOn{false};

}  // namespace

// Parts of a picture read at the detail asked for are the pixels of the
// whole picture, from the file or from memory.
class PictureSourceTest : public QObject {
  Q_OBJECT

 private slots:
  void jpegPartsAreThoseOfTheWholePicture_data() {
    QTest::addColumn<QRect>("region");
    // Blocks are 16 pixels; parts on and off their edges, and at the
    // picture's edges.
    QTest::newRow("aligned") << QRect(64, 32, 128, 96);
    QTest::newRow("unaligned") << QRect(37, 51, 101, 77);
    QTest::newRow("lastColumnsAndRows") << QRect(500, 380, 100, 20);
    QTest::newRow("onePixel") << QRect(123, 321, 1, 1);
    QTest::newRow("whole") << QRect(0, 0, 600, 400);
  }
  void jpegPartsAreThoseOfTheWholePicture() {
    QFETCH(QRect, region);
    const QString path =
        WrittenFile(dir_, "chart.jpg", Encoded(Pattern({600, 400}), "jpeg"));
    const auto source = PictureFile(path.toStdString());
    QVERIFY(source);
    QCOMPARE(source->Size(), QSize(600, 400));
    const QImage part = source->Read(region, region.size(), kGoOn);
    QCOMPARE(part.size(), region.size());
    QCOMPARE(Difference(part, Whole(path).copy(region)), 0);
  }

  void reducedJpegPartsAreThoseOfTheReducedPicture_data() {
    QTest::addColumn<int>("reduction");
    // How far a reduction by another filter may lie from the decoder's on
    // average; shifted by a pixel, or scaled to one pixel more, it lies
    // farther.
    QTest::addColumn<double>("tolerance");
    QTest::newRow("half") << 2 << 12.0;
    QTest::newRow("quarter") << 4 << 5.0;
    QTest::newRow("eighth") << 8 << 3.0;
    QTest::newRow("sixteenth") << 16 << 2.5;
  }
  void reducedJpegPartsAreThoseOfTheReducedPicture() {
    QFETCH(int, reduction);
    QFETCH(double, tolerance);
    const QString path =
        WrittenFile(dir_, "chart.jpg", Encoded(Pattern({1024, 768}), "jpeg"));
    const auto source = PictureFile(path.toStdString());
    QVERIFY(source);
    const QSize reduced = source->Size() / reduction;
    const QImage all =
        source->Read(QRect(QPoint(0, 0), source->Size()), reduced, kGoOn);
    QCOMPARE(all.size(), reduced);
    // A part of 256 x 256 reduced pixels that does not start at the corner.
    const QRect inReduced(reduced.width() / 4, reduced.height() / 4,
                          reduced.width() / 2, reduced.height() / 2);
    const QRect region(inReduced.topLeft() * reduction,
                       inReduced.size() * reduction);
    const QImage part = source->Read(region, inReduced.size(), kGoOn);
    // The decoder's reduced scales are exact; beyond them a resampling of
    // a part and of the whole differ at most at the part's edges.
    const QImage expected = all.copy(inReduced);
    const int interior = reduction > 8 ? 1 : 0;
    QCOMPARE(Difference(
                 part.copy(interior, interior, part.width() - 2 * interior,
                           part.height() - 2 * interior),
                 expected.copy(interior, interior, part.width() - 2 * interior,
                               part.height() - 2 * interior)),
             0);
    // And the whole, reduced, is the full picture reduced.
    const QImage full = Whole(path).scaled(reduced, Qt::IgnoreAspectRatio,
                                           Qt::SmoothTransformation);
    QVERIFY(MeanDifference(all, full) < tolerance);
  }

  void turnedJpegIsReadUpright_data() {
    QTest::addColumn<int>("orientation");
    QTest::newRow("turnedRight")
        << int(QImageIOHandler::TransformationRotate90);
    QTest::newRow("upsideDown")
        << int(QImageIOHandler::TransformationRotate180);
    QTest::newRow("mirrored") << int(QImageIOHandler::TransformationMirror);
    QTest::newRow("mirroredAndTurned")
        << int(QImageIOHandler::TransformationMirrorAndRotate90);
    QTest::newRow("turnedLeft")
        << int(QImageIOHandler::TransformationRotate270);
  }
  void turnedJpegIsReadUpright() {
    QFETCH(int, orientation);
    const QString path =
        WrittenFile(dir_, "turned.jpg",
                    Encoded(Pattern({320, 240}), "jpeg",
                            QImageIOHandler::Transformations(orientation)));
    const QImage whole = Whole(path);
    const auto source = PictureFile(path.toStdString());
    QVERIFY(source);
    QCOMPARE(source->Size(), whole.size());
    const QRect region(40, 24, 120, 100);
    QCOMPARE(Difference(source->Read(region, region.size(), kGoOn),
                        whole.copy(region)),
             0);
  }

  void otherPicturesAreReadWhole_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    const QImage pattern = Pattern({300, 200});
    QTest::newRow("png") << "chart.png" << Encoded(pattern, "png");
    QTest::newRow("progressiveJpeg")
        << "chart.jpg" << Encoded(pattern, "jpeg", {}, true);
    QTest::newRow("jpegUnderPngName")
        << "chart.png" << Encoded(pattern, "jpeg");
  }
  void otherPicturesAreReadWhole() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = WrittenFile(dir_, name, bytes);
    const auto source = PictureFile(path.toStdString());
    QVERIFY(source);
    QCOMPARE(source->Size(), QSize(300, 200));
    const QRect region(10, 20, 150, 100);
    QCOMPARE(Difference(source->Read(region, region.size(), kGoOn),
                        Whole(path).copy(region)),
             0);
  }

  void heldPixelsAreReadLikeAFile() {
    const QImage pattern = Pattern({300, 200});
    const auto source = HeldPicture(pattern);
    QCOMPARE(source->Size(), QSize(300, 200));
    QCOMPARE(source->Read({10, 20, 30, 40}, {30, 40}, kGoOn),
             pattern.copy(10, 20, 30, 40));
    QCOMPARE(source->Read({0, 0, 300, 200}, {150, 100}, kGoOn).size(),
             QSize(150, 100));
    QVERIFY(!HeldPicture(QImage()));
  }

  void aCancelledReadGivesNothing() {
    const QString path =
        WrittenFile(dir_, "chart.jpg", Encoded(Pattern({600, 400}), "jpeg"));
    const CancelFlag cancelled{true};
    QVERIFY(PictureFile(path.toStdString())
                ->Read({0, 300, 100, 100}, {100, 100}, cancelled)
                .isNull());
  }

  void badFilesGiveNoSourceOrNoPixels() {
    QVERIFY(!PictureFile(dir_.filePath("missing.jpg").toStdString()));
    QVERIFY(!PictureFile(dir_.path().toStdString()));
    QVERIFY(!PictureFile(
        WrittenFile(dir_, "text.jpg", "no picture at all").toStdString()));
    // A JPEG cut short reads what it holds, and never more than was asked.
    const QByteArray jpeg = Encoded(Pattern({600, 400}), "jpeg");
    const auto cut = PictureFile(
        WrittenFile(dir_, "cut.jpg", jpeg.left(jpeg.size() / 3)).toStdString());
    QVERIFY(cut);
    const QImage part = cut->Read({0, 300, 200, 100}, {200, 100}, kGoOn);
    QVERIFY(part.isNull() || part.size() == QSize(200, 100));
    // Parts not inside the picture give nothing.
    QVERIFY(cut->Read({700, 0, 10, 10}, {10, 10}, kGoOn).isNull());
    QVERIFY(cut->Read({590, 0, 20, 10}, {20, 10}, kGoOn).isNull());
    QVERIFY(HeldPicture(Pattern({30, 20}))
                ->Read({-1, 0, 5, 5}, {5, 5}, kGoOn)
                .isNull());
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(PictureSourceTest)
#include "picture_source_test.moc"
