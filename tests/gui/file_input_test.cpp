/*
 * Checks how the program takes file names in: the open-dialog filter built from the formats the
 * image reader reports, a picture whose name is not valid UTF-8, refusal of anything but regular
 * files, dropped URLs and command-line arguments. Each slot stands alone. The Latin-1 and pipe
 * slots create their files in a QTemporaryDir. RemovedAtEnd deletes the file the toolkit cannot
 * name before that folder is removed. The picture slots attach a QtPlatform to a PictureView
 * before calling LoadPicture, which takes the path as raw bytes.
 */
#include <sys/stat.h>

#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <cstdio>
#include <fstream>
#include <string>

#include "dialog_filter.h"
#include "file_names.h"
#include "picture_view.h"
#include "qt_platform.h"

using namespace mnx;

namespace {

// A Latin-1 name, not valid UTF-8: the locale cannot spell it.
std::string Latin1Name(const QTemporaryDir& dir) {
  // QFile::encodeName gives the folder as local 8-bit bytes, so the appended escapes reach the
  // file system byte for byte, never passing through a QString.
  return QFile::encodeName(dir.path()).toStdString() + "/Probe_\xE9t\xE9.png";
}

// Removes a file the toolkit cannot name, so the temporary folder can go.
struct RemovedAtEnd {
  std::string path;
  // A failing remove, for example when the file was never written, is ignored.
  ~RemovedAtEnd() { std::remove(path.c_str()); }
};

}  // namespace

class FileInputTest : public QObject {
  Q_OBJECT

 private slots:
  void filterNamesEveryFormatTheLoaderReads() {
    const QString filter =
        ToQtFilter(OpenFilter(QImageReader::supportedImageFormats()));
    const QStringList entries = filter.split(";;");
    // Exactly two entries: the pictures, then the catch-all.
    QCOMPARE(entries.size(), 2);
    QVERIFY(entries[0].startsWith("Pictures ("));
    // *.mnx is not one of the reader's formats; OpenFilter adds it itself, as
    // filterGivesBothSpellingsInLowerCase shows.
    for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.jpeg", "*.png",
                                "*.tif", "*.tiff", "*.webp", "*.mnx"}) {
      // Splitting on spaces and parentheses isolates each pattern, so a pattern counts only when
      // it stands whole, not as part of a longer one such as *.tif inside *.tiff.
      QVERIFY2(entries[0].split(QRegularExpression("[ ()]")).contains(pattern),
               pattern);
    }
    // Every file, a picture without an extension too.
    QCOMPARE(entries[1], QString("all Files  (*)"));
  }

  void filterGivesBothSpellingsInLowerCase() {
    // Formats come in with mixed case and come out lower-case in this order, jpeg bringing jpg and
    // tif bringing tiff. *.mnx is appended last, and the all-files part keeps its trailing space
    // and closing separator.
    QCOMPARE(OpenFilter({"JPEG", "tif", "png"}),
             QString("Pictures|*.jpeg;*.jpg;*.png;*.tif;*.tiff;*.mnx"
                     "|all Files |*|"));
  }

  // Through the toolkit's own open dialog: the patterns match whatever the
  // case of a name, and "all Files" shows a name without a dot.
  void dialogOffersPicturesOfAnyCaseAndEveryFile() {
    QTemporaryDir dir;
    for (const char* name :
         {"a.PNG", "b.Jpeg", "c.tiff", "d.mnx", "notiz.txt", "ohne_endung"}) {
      QFile file(dir.filePath(name));
      QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QString filter =
        ToQtFilter(OpenFilter(QImageReader::supportedImageFormats()));
    QFileDialog dialog(nullptr, QString(), dir.path(), filter);
    // Only the Qt-drawn dialog has a QFileSystemModel child that the test can inspect.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* model = dialog.findChild<QFileSystemModel*>();
    QVERIFY(model != nullptr);

    // Collects the names the model marks enabled, which are those the active name filter lets
    // through; sorting makes the comparison independent of the model's row order.
    const auto offered = [&] {
      QStringList names;
      const QModelIndex root = model->index(dir.path());
      for (int row = 0; row < model->rowCount(root); ++row) {
        const QModelIndex entry = model->index(row, 0, root);
        if (model->flags(entry) & Qt::ItemIsEnabled) {
          names << entry.data().toString();
        }
      }
      names.sort();
      return names;
    };
    // The model reads the folder in a thread of its own and sorts the names
    // in on later turns of the event loop.
    QTRY_COMPARE(offered(),
                 (QStringList{"a.PNG", "b.Jpeg", "c.tiff", "d.mnx"}));
    // Entry 1 of the filter string is the all-files one.
    dialog.selectNameFilter(dialog.nameFilters().value(1));
    QTRY_COMPARE(offered(), (QStringList{"a.PNG", "b.Jpeg", "c.tiff", "d.mnx",
                                         "notiz.txt", "ohne_endung"}));
  }

  void pictureWithLatin1NameLoads() {
    QTemporaryDir dir;
    const std::string path = Latin1Name(dir);
    // Declared after dir, so it is destroyed first and the folder is empty when QTemporaryDir
    // removes it.
    const RemovedAtEnd removed{path};
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    QVERIFY(buffer.open(QIODevice::WriteOnly));
    QVERIFY(image.save(&buffer, "PNG"));
    // Written through the byte path, so the file carries exactly the name LoadPicture will
    // receive.
    std::ofstream(path, std::ios::binary) << png.toStdString();

    PictureView view(nullptr);
    QtPlatform platform;
    platform.AttachTo(&view);
    // The 7 x 5 size shows that the picture was decoded, not merely found.
    const std::optional<PixelSize> size = platform.LoadPicture(path);
    QVERIFY(size.has_value());
    QCOMPARE(size->width, 7);
    QCOMPARE(size->height, 5);
  }

  // A pipe would block the window until something writes into it.
  void onlyRegularFilesAreReadAsPictures() {
    QTemporaryDir dir;
    const std::string pipe =
        QFile::encodeName(dir.path()).toStdString() + "/rohr.png";
    // A zero return means a FIFO now exists under a .png name, so the extension alone would let it
    // pass.
    QCOMPARE(::mkfifo(pipe.c_str(), 0600), 0);
    PictureView view(nullptr);
    QtPlatform platform;
    platform.AttachTo(&view);
    // In order: the pipe, the folder itself, a device that never ends, and a name that does not
    // exist; each must give no size.
    for (const std::string& path :
         {pipe, QFile::encodeName(dir.path()).toStdString(),
          std::string("/dev/zero"), pipe + ".fehlt"}) {
      QVERIFY2(!platform.LoadPicture(path).has_value(), path.c_str());
    }
  }

  void droppedUrlKeepsTheNamesBytes() {
    // A percent-encoded byte in a file URL comes back as that single byte, a name built from a
    // QString comes back as its UTF-8 bytes, and a non-file URL gives no path.
    QCOMPARE(DroppedFileBytes(QUrl::fromEncoded("file:///tmp/caf%E9.png")),
             std::optional<std::string>("/tmp/caf\xE9.png"));
    QCOMPARE(DroppedFileBytes(QUrl::fromLocalFile("/tmp/K\u00fcrve 1.bmp")),
             std::optional<std::string>("/tmp/K\xC3\xBCrve 1.bmp"));
    QCOMPARE(DroppedFileBytes(QUrl("https://example.org/a.png")),
             std::optional<std::string>());
  }

  void commandLineJoinsArgumentsAsTheyCame() {
    char program[] = "Mensurix";
    char first[] = "/tmp/caf\xE9";
    char second[] = "\"bild.png\"";
    char* argv[] = {program, first, second, nullptr};
    // Arguments after the program name are joined with one space, keeping their quotes and bytes;
    // with argc 1 the result is empty.
    QCOMPARE(CommandLinePath(3, argv),
             std::string("/tmp/caf\xE9 \"bild.png\""));
    QCOMPARE(CommandLinePath(1, argv), std::string());
  }
};

QTEST_MAIN(FileInputTest)
#include "file_input_test.moc"
