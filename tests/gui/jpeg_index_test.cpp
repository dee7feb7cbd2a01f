/*
 * Reads regions of JPEG files through JpegPictureFile and a JpegIndex, and compares them with
 * crops of the whole picture as Qt decodes it. Test files come from Qt's writer and from libjpeg
 * directly, which adds other sampling factors and restart markers. Each file is written into the
 * shared temporary folder and indexed through a raw file descriptor. Files the index refuses must
 * still read the same, and cut data must give a shorter index, not an error.
 */
#include "jpeg_index.h"

#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "jpeg_picture_file.h"
#include "written_file.h"

extern "C" {
#include <jpeglib.h>
}

using namespace mnx;

namespace {

// Noise on smooth shades, so that every block's coefficients differ.
QImage Pattern(QSize size) {
  QImage image(size, QImage::Format_RGB32);
  // A fixed seed and a linear congruential step give the same pattern on every run; the high bits
  // supply the noise, while x / 3 and y / 2 supply the smooth shades.
  quint32 state = 777;
  for (int y = 0; y < size.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      state = state * 1664525 + 1013904223;
      line[x] = qRgb((x / 3 + (state >> 24) % 64) % 256,
                     (y / 2 + (state >> 16) % 64) % 256, (state >> 8) % 256);
    }
  }
  return image;
}

QByteArray QtJpeg(const QImage& image, bool optimized) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "jpeg");
  writer.setQuality(85);
  // Optimised writing builds Huffman tables for the picture itself, which is what the
  // optimisedCodes row exercises.
  writer.setOptimizedWrite(optimized);
  if (!writer.write(image)) qFatal("cannot encode a test picture");
  return buffer.data();
}

// A colour JPEG with the luminance sampled h x v times the colours, and
// restart markers every so many rows of blocks (0 for none).
QByteArray LibraryJpeg(const QImage& image, int h, int v, int restartRows) {
  jpeg_compress_struct info{};
  jpeg_error_mgr error{};
  info.err = jpeg_std_error(&error);
  // With jpeg_std_error, a libjpeg error ends the process instead of returning.
  jpeg_create_compress(&info);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // libjpeg allocates the output and sets bytes and size when compression finishes; the copy below
  // is made before std::free releases it.
  jpeg_mem_dest(&info, &bytes, &size);
  info.image_width = JDIMENSION(image.width());
  info.image_height = JDIMENSION(image.height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Defaults must come first, since jpeg_set_defaults resets the sampling factors and restart
  // interval set below.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 85, TRUE);
  // Only the luminance factors change and colour stays 1 x 1, so h = 2, v = 1 halves the colour
  // across only, while 1, 1 keeps full colour.
  info.comp_info[0].h_samp_factor = h;
  info.comp_info[0].v_samp_factor = v;
  // Counted in rows of blocks; 0 leaves restart markers out.
  info.restart_in_rows = restartRows;
  jpeg_start_compress(&info, TRUE);
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  QByteArray file(reinterpret_cast<const char*>(bytes), qsizetype(size));
  std::free(bytes);
  return file;
}

QImage Whole(const QString& path) {
  // Qt's decode of the whole file is the reference for every comparison.
  return QImageReader(path).read().convertToFormat(QImage::Format_RGB32);
}

// A cancel flag left false for every read.
const CancelFlag kGoOn{false};

// The index of the file at path, read as the picture source does.
std::shared_ptr<const JpegIndex> IndexOf(const QString& path) {
  // Build reads through the descriptor, which is closed as soon as it returns.
  const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
  auto index = JpegIndex::Build(fd, {});
  ::close(fd);
  return index;
}

}  // namespace

// Parts far down a JPEG decoded from its index are exactly the parts of the
// whole picture.
class JpegIndexTest : public QObject {
  Q_OBJECT

 private slots:
  void partsFromTheIndexAreThoseOfTheWhole_data() {
    QTest::addColumn<QByteArray>("jpeg");
    QTest::addColumn<int>("rowHeight");
    const QImage pattern = Pattern({600, 411});  // a part row at the end
    // Qt's writer halves colour both ways, giving 16-line block rows; grey and the 1 x 1 or 2 x 1
    // libjpeg files give 8.
    QTest::newRow("colourHalfColours") << QtJpeg(pattern, false) << 16;
    QTest::newRow("optimisedCodes") << QtJpeg(pattern, true) << 16;
    QTest::newRow("grey")
        << QtJpeg(pattern.convertToFormat(QImage::Format_Grayscale8), false)
        << 8;
    QTest::newRow("fullColours") << LibraryJpeg(pattern, 1, 1, 0) << 8;
    QTest::newRow("colourHalfAcross") << LibraryJpeg(pattern, 2, 1, 0) << 8;
  }
  void partsFromTheIndexAreThoseOfTheWhole() {
    QFETCH(QByteArray, jpeg);
    QFETCH(int, rowHeight);
    const QString path = WrittenFile(dir_, "chart.jpg", jpeg);
    const auto index = IndexOf(path);
    QVERIFY(index);
    QCOMPARE(index->RowHeight(), rowHeight);
    // Rows rounds up. 411 lines at 16 give 26 rows, and at 8 give 52.
    QCOMPARE(index->Rows(), (411 + rowHeight - 1) / rowHeight);

    const auto source = JpegPictureFile(path.toStdString(), Indexing::Now);
    const QImage whole = Whole(path);
    // The regions are a middle part, the last 16 lines across the full width, a one-line strip,
    // and the right edge down to the bottom.
    for (const QRect region :
         {QRect(37, 200, 150, 70), QRect(0, 395, 600, 16),
          QRect(416, 64, 64, 1), QRect(590, 300, 10, 111)}) {
      // A target size equal to the region means no scaling.
      QCOMPARE(source->Read(region, region.size(), kGoOn), whole.copy(region));
    }
    // At the decoder's own reduced scales as well.
    for (const int reduction : {2, 4, 8}) {
      // Reduced sizes round up: at 8, 600 gives 75 and 411 gives 52.
      const QSize reduced((600 + reduction - 1) / reduction,
                          (411 + reduction - 1) / reduction);
      const QImage all = source->Read(QRect(0, 0, 600, 411), reduced, kGoOn);
      // At reduction 4 the reduced part is 8, 40 with size 40 x 20, which is 32, 160 with size 160
      // x 80 in the full picture.
      const QRect inReduced(8, 160 / reduction, 40, 80 / reduction);
      const QRect region(inReduced.topLeft() * reduction,
                         inReduced.size() * reduction);
      // Compared with the same crop of the full-picture read at that reduction, not with Qt's
      // decode.
      QCOMPARE(source->Read(region, inReduced.size(), kGoOn),
               all.copy(inReduced));
    }
  }

  void jpegsTheIndexDoesNotServeAreReadAllTheSame() {
    const QImage pattern = Pattern({320, 240});
    const QString restarts =
        WrittenFile(dir_, "restarts.jpg", LibraryJpeg(pattern, 2, 2, 1));
    // The index declines this file, yet the read through JpegPictureFile must still match Qt's
    // pixels.
    QVERIFY(!IndexOf(restarts));
    const auto source = JpegPictureFile(restarts.toStdString(), Indexing::Now);
    const QRect region(30, 180, 100, 50);
    QCOMPARE(source->Read(region, region.size(), kGoOn),
             Whole(restarts).copy(region));
    // Bytes that are no JPEG give no index either.
    QVERIFY(!IndexOf(WrittenFile(dir_, "text.jpg", "no picture")));
  }

  void damagedDataEndsTheIndex() {
    const QByteArray jpeg = QtJpeg(Pattern({600, 400}), false);
    // Cut in the middle of the data, then a stray marker and garbage.
    const QString path = WrittenFile(
        dir_, "cut.jpg", jpeg.left(jpeg.size() / 2) + "\xFF\xC8garbage");
    const auto index = IndexOf(path);
    QVERIFY(index);
    // The cut half holds at least one but fewer than the 25 block rows that 400 lines at 16 would
    // give.
    QVERIFY(index->Rows() > 0 && index->Rows() < 25);
    const auto source = JpegPictureFile(path.toStdString(), Indexing::Now);
    const QImage part = source->Read({0, 380, 100, 20}, {100, 20}, kGoOn);
    // Below the cut a read may give no picture, but never one of another size.
    QVERIFY(part.isNull() || part.size() == QSize(100, 20));
  }

 private:
  QTemporaryDir dir_;
};

QTEST_MAIN(JpegIndexTest)
#include "jpeg_index_test.moc"
