/*
 * Drives the main window and the picture decoder with generated JPEG and PNG files. It checks that
 * a picture's true size comes from the file header, while the pixels held in memory stay within
 * both the screen bound and the file's own size. Each test gets a fresh Form1 built on a
 * QuietQtPlatform attached to its picture view, and writes its inputs into a temporary folder.
 * Damaged, oversized, mislabelled and non-file inputs must leave the previous picture and its size
 * untouched.
 */
#include <sys/stat.h>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "form1.h"
#include "picture_decoder.h"
#include "picture_view.h"
#include "quiet_qt_platform.h"
#include "written_file.h"

using namespace mnx;

namespace {

// A picture with detail everywhere, so no decoder takes a short cut.
QImage Gradient(int width, int height) {
  // RGB32 with red rising across x, green rising down y, and blue from x XOR y so neighbouring
  // pixels differ; for width 3000, x = 1500 gives red 1500 * 255 / 3000 = 127.
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < width; ++x) {
      line[x] = qRgb(x * 255 / width, y * 255 / height, (x ^ y) & 255);
    }
  }
  return image;
}

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format, 90);
  return bytes;
}

void PutBigEndian16(QByteArray& bytes, qsizetype at, quint16 value) {
  // High byte first, as PNG and JPEG headers store their sizes.
  bytes[at] = char(value >> 8);
  bytes[at + 1] = char(value & 0xff);
}

void PutBigEndian32(QByteArray& bytes, qsizetype at, quint32 value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (24 - 8 * i));
}

// Bitwise reflected CRC-32, started at all ones and complemented at the end, as PNG checks its
// chunks; 0 - (crc & 1) is all ones only when the low bit is set, so the polynomial is XORed in
// without a branch.
quint32 Crc32(const QByteArray& bytes) {
  quint32 crc = 0xffffffffu;
  for (const char c : bytes) {
    crc ^= quint8(c);
    for (int bit = 0; bit < 8; ++bit) {
      crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
  }
  return ~crc;
}

// A small JPEG whose frame header claims width x height.
QByteArray JpegClaiming(quint16 width, quint16 height) {
  QByteArray bytes = Encoded(Gradient(64, 48), "JPG");
  // After the frame marker come a two-byte length and a precision byte, so height sits at offset 5
  // and width at offset 7.
  const qsizetype frame = bytes.indexOf("\xff\xc0");
  PutBigEndian16(bytes, frame + 5, height);
  PutBigEndian16(bytes, frame + 7, width);
  return bytes;
}

// A small PNG whose header claims width x height, with a valid checksum so
// the reader believes it: a decompression bomb's opening.
QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray bytes = Encoded(Gradient(64, 48), "PNG");
  // After the 8-byte signature come the header chunk's length (bytes 8 to 11) and type (12 to 15),
  // so width is at 16 and height at 20.
  PutBigEndian32(bytes, 16, width);
  PutBigEndian32(bytes, 20, height);
  // The chunk checksum covers the type and 13 data bytes, 17 bytes from offset 12, and is stored
  // right after them at 29; with a stale checksum the reader would reject the header instead of
  // trusting the claimed size.
  PutBigEndian32(bytes, 29, Crc32(bytes.mid(12, 17)));
  return bytes;
}

bool Fits(QSize size, QSize bound) {
  return size.width() <= bound.width() && size.height() <= bound.height();
}

}  // namespace

class PictureTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init before each test function and each data row, so every row starts with a new
  // window.
  void init() {
    window_ = std::make_unique<Form1>(platform_);
    platform_.AttachTo(window_->pictureView());
  }
  void cleanup() { window_.reset(); }

  void trueSizeFromTheFileAndHeldPixelsBoundedByTheScreen_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("fullSize");
    const QByteArray jpeg = Encoded(Gradient(3000, 2000), "JPG");
    QTest::newRow("jpeg decoded at a reduced scale")
        << jpeg << "photo.jpg" << QSize(3000, 2000);
    QTest::newRow("png read whole, then reduced")
        << Encoded(Gradient(2500, 300), "PNG") << "plot.png"
        << QSize(2500, 300);
    // An extreme aspect ratio must still be held within both bounds.
    QTest::newRow("100000 x 1 png") << Encoded(Gradient(100000, 1), "PNG")
                                    << "line.png" << QSize(100000, 1);
    QTest::newRow("png without a suffix told by its content")
        << Encoded(Gradient(500, 300), "PNG") << "plot" << QSize(500, 300);
    QTest::newRow("png under a jpeg's suffix told by its content")
        << Encoded(Gradient(500, 300), "PNG") << "plot.jpg" << QSize(500, 300);
    // A third of the file keeps the frame header, so the full size is still expected even though
    // the image data stops early.
    QTest::newRow("jpeg cut in its image data shows what arrived")
        << jpeg.left(jpeg.size() / 3) << "cut.jpg" << QSize(3000, 2000);
  }

  void trueSizeFromTheFileAndHeldPixelsBoundedByTheScreen() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    QFETCH(QSize, fullSize);
    const QString path = Write(name, file);
    window_->Start(path);
    QCOMPARE(window_->state().picture.bildBreitePixel, fullSize.width());
    QCOMPARE(window_->state().picture.bildHöhePixel, fullSize.height());
    const QImage& held = Picture().picture();
    QVERIFY(!held.isNull());
    QVERIFY(Fits(held.size(), ScreenPixelBound()));
    QVERIFY(Fits(held.size(), fullSize));
  }

  void unreadableInputLeavesThePreviousPicture_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("name");
    QTest::newRow("jpeg claiming 50000 x 50000")
        << JpegClaiming(50000, 50000) << "huge.jpg";
    QTest::newRow("png claiming 50000 x 50000")
        << PngClaiming(50000, 50000) << "bomb.png";
    QTest::newRow("jpeg cut inside its header")
        << Encoded(Gradient(300, 200), "JPG").left(100) << "stub.jpg";
    QTest::newRow("text") << QByteArray("not a picture\r\n") << "notes.png";
    QTest::newRow("fifo") << QByteArray() << "pipe.jpg";
  }

  void unreadableInputLeavesThePreviousPicture() {
    QFETCH(QByteArray, file);
    QFETCH(QString, name);
    window_->Start(Write("before.png", Encoded(Gradient(400, 300), "PNG")));
    // cacheKey changes whenever the held image is replaced, so an equal key after the failed open
    // shows the same pixels were kept.
    const qint64 before = Picture().picture().cacheKey();
    const QString path = dir_.filePath(name);
    // The pipe row gets a named pipe in place of a regular file; its empty byte column is not
    // written.
    if (name.startsWith("pipe")) {
      QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else {
      Write(name, file);
    }
    window_->Open(path);
    QCOMPARE(Picture().picture().cacheKey(), before);
    QCOMPARE(window_->state().picture.bildBreitePixel, 400);
    QCOMPARE(window_->state().picture.bildHöhePixel, 300);
  }

  void jpegFirstHeldAtAReductionItsDecoderMakesItself() {
    const QString path =
        Write("wide.jpg", Encoded(Gradient(3000, 2000), "JPG"));
    const QSize bound(1000, 1000);
    // A quarter, the largest of a half, a quarter and an eighth that fits.
    QCOMPARE(DecodePicture(path.toStdString(), bound, Reduction::Native)
                 ->pixels.size(),
             QSize(750, 500));
    // Exact yields pixels of exactly the bound's size.
    QCOMPARE(DecodePicture(path.toStdString(), bound, Reduction::Exact)
                 ->pixels.size(),
             bound);
  }

  void areaLargerThanTheHeldPixelsReadsTheFileAgain() {
    const QString path =
        Write("wide.jpg", Encoded(Gradient(3000, 2000), "JPG"));
    std::optional<DecodedPicture> small =
        DecodePicture(path.toStdString(), QSize(300, 200), Reduction::Exact);
    QVERIFY(small.has_value());
    QCOMPARE(small->pixels.size(), QSize(300, 200));
    QCOMPARE(small->fullSize, QSize(3000, 2000));

    PictureView view(nullptr);
    view.SetPicture(std::move(*small), path.toStdString());
    const QSize shown(900, 600);
    view.resize(shown + QSize(2, 2));  // inside the border
    // grab forces a paint at the new size, after which the held picture must cover the shown 900 x
    // 600.
    view.grab();
    const QSize held = view.picture().size();
    QVERIFY(Fits(shown, held));
    // As much as any screen shows, so growing on needs no further reading.
    QVERIFY(Fits(held, ScreenPixelBound().expandedTo(shown)));

    // Once the file is gone, what is held stays.
    QVERIFY(QFile::remove(path));
    view.resize(held + QSize(300, 300));
    view.grab();
    QCOMPARE(view.picture().size(), held);
  }

 private:
  QString Write(const QString& name, const QByteArray& bytes) {
    return WrittenFile(dir_, name, bytes);
  }

  PictureView& Picture() {
    // The dereference assumes the window has a child named imgBild.
    return *window_->findChild<PictureView*>("imgBild");
  }

  // Declared before platform_ and window_, so the folder and the platform outlive the window built
  // on them, since members are destroyed in reverse order.
  QTemporaryDir dir_;
  QuietQtPlatform platform_;
  std::unique_ptr<Form1> window_;
};

QTEST_MAIN(PictureTest)
#include "picture_test.moc"
