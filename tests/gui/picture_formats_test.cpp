#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "format_plugins.h"
#include "picture_decoder.h"
#include "written_file.h"

using namespace mnx;

namespace {

// A 24-bit BMP of the given size, made by hand: the toolkit's own writer
// would load every format plugin before the test could look.
QByteArray Bmp(int width, int height) {
  const int row = (width * 3 + 3) / 4 * 4;
  const int pixels = row * height;
  QByteArray file(54 + pixels, '\0');
  auto put32 = [&file](int at, quint32 value) {
    qToLittleEndian(value, file.data() + at);
  };
  auto put16 = [&file](int at, quint16 value) {
    qToLittleEndian(value, file.data() + at);
  };
  file[0] = 'B';
  file[1] = 'M';
  put32(2, file.size());
  put32(10, 54);  // where the pixels start
  put32(14, 40);  // the size of the information header
  put32(18, width);
  put32(22, height);
  put16(26, 1);   // planes
  put16(28, 24);  // bits a pixel
  put32(34, pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      file[54 + y * row + x * 3 + 2] = char(x * 255 / width);  // red
    }
  }
  return file;
}

}  // namespace

// A picture is read by the handler its suffix names, without loading the
// toolkit's other picture format plugins; a wrong suffix still reads.
class PictureFormatsTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs first: the guessing read below loads the plugins.
  void pictureUnderItsOwnSuffixLoadsNoOtherFormat() {
    const QString path = Write("plot.bmp", Bmp(30, 20));
    const auto picture =
        DecodePicture(path.toStdString(), QSize(100, 100), Reduction::Native);
    QVERIFY(picture.has_value());
    QCOMPARE(picture->fullSize, QSize(30, 20));
    QVERIFY(!AnyFormatPluginLoaded());
  }

  void pictureUnderAWrongSuffixIsToldByItsContent() {
    const QString path = Write("plot.jpg", Bmp(30, 20));
    const auto picture =
        DecodePicture(path.toStdString(), QSize(100, 100), Reduction::Native);
    QVERIFY(picture.has_value());
    QCOMPARE(picture->fullSize, QSize(30, 20));
    QCOMPARE(picture->pixels.pixelColor(29, 0).blue(), 0);
    QVERIFY(picture->pixels.pixelColor(29, 0).red() > 200);
  }

 private:
  QString Write(const QString& name, const QByteArray& bytes) {
    return WrittenFile(dir_, name, bytes);
  }

  QTemporaryDir dir_;
};

QTEST_MAIN(PictureFormatsTest)
#include "picture_formats_test.moc"
