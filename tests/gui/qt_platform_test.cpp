/*
 * Checks QtPlatform against a real PictureView and the system clipboard. Loaded, read-ahead and
 * pasted pictures must appear in the attached view at their own sizes, and a failed load must
 * leave the view as it was. A picture read ahead may serve only the path it was read from, and
 * only once.
 */
#include "qt_platform.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include "picture_view.h"

using namespace mnx;

// The real platform puts pictures from files and the clipboard into the
// picture area it is attached to.
class QtPlatformTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    view_ = std::make_unique<PictureView>(nullptr);
    platform_ = std::make_unique<QtPlatform>();
    platform_->AttachTo(view_.get());
  }
  void cleanup() {
    // The platform is released before the view it is attached to.
    platform_.reset();
    view_.reset();
  }

  void loadsAPictureAndKeepsItOnAFailure() {
    QTemporaryDir dir;
    const QString path = dir.filePath("kurve.png");
    // The pixels are left unset; only the size matters here.
    QVERIFY(QImage(80, 60, QImage::Format_RGB32).save(path));
    const std::optional<PixelSize> size =
        platform_->LoadPicture(path.toStdString());
    QVERIFY(size.has_value());
    QCOMPARE(size->width, 80);
    QCOMPARE(size->height, 60);
    QCOMPARE(view_->picture().size(), QSize(80, 60));
    // A missing file yields no size, and the view keeps the 80 x 60 picture.
    QVERIFY(!platform_->LoadPicture(dir.filePath("none.png").toStdString()));
    QCOMPARE(view_->picture().size(), QSize(80, 60));
  }

  void picturesReadAheadServeOnlyTheirOwnPath() {
    QTemporaryDir dir;
    const std::string wide = dir.filePath("breit.png").toStdString();
    const std::string small = dir.filePath("klein.png").toStdString();
    QVERIFY(QImage(80, 60, QImage::Format_RGB32).save(wide.c_str()));
    QVERIFY(QImage(30, 20, QImage::Format_RGB32).save(small.c_str()));

    // Reading the wide file ahead must not answer a load of the small one.
    platform_->ReadAhead(wide);
    QCOMPARE(platform_->LoadPicture(small)->width, 30);
    QCOMPARE(view_->picture().size(), QSize(30, 20));

    platform_->ReadAhead(wide);
    QCOMPARE(platform_->LoadPicture(wide)->width, 80);
    QCOMPARE(view_->picture().size(), QSize(80, 60));
    // Taken once: the next load reads the file again.
    QVERIFY(QImage(40, 10, QImage::Format_RGB32).save(wide.c_str()));
    QCOMPARE(platform_->LoadPicture(wide)->width, 40);
  }

  void pastesOnlyABitmapFromTheClipboard() {
    QApplication::clipboard()->setText("only text");
    // Text alone on the clipboard does not count as a bitmap.
    QVERIFY(!platform_->ClipboardHasBitmap());
    QImage bitmap(40, 30, QImage::Format_RGB32);
    bitmap.fill(Qt::green);
    QApplication::clipboard()->setImage(bitmap);
    QVERIFY(platform_->ClipboardHasBitmap());
    platform_->PasteClipboardBitmap();
    QCOMPARE(view_->picture().size(), QSize(40, 30));
  }

 private:
  std::unique_ptr<PictureView> view_;
  std::unique_ptr<QtPlatform> platform_;
};

QTEST_MAIN(QtPlatformTest)
#include "qt_platform_test.moc"
