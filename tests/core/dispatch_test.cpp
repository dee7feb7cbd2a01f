/*
 * Tests how a path opens as a project or a picture, which folder the open dialog starts in, and
 * how loading a picture fits the picture area and the window. DispatchFolder builds a temporary
 * tree of projects, pictures, an empty file, folders and named pipes. Each project's point list is
 * its own file name, so txtErg shows which project was read. The table tests run BildOderMNXLaden
 * with a FakePlatform that records the pictures it loads. They start from an earlier picture path
 * and list, which must survive when nothing opens. The PictureLoading tests check window and area
 * sizes in twips after BildInImgBildEinfügen.
 */
#include "documents/dispatch.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "documents/picture_loading.h"
#include "documents/project_file.h"
#include "fake_platform.h"
#include "temp_folder.h"

namespace mnx {
namespace {

namespace fs = std::filesystem;

// The state from before the dispatch; a case that opens nothing expects both values unchanged.
constexpr const char* kEarlierPicture = "/vorher/bild.bmp";
constexpr const char* kEarlierList = "vorher\r\n";

// A folder with pictures and projects beside them. Each project names a
// picture and carries its own file name as its point list, so a test sees
// which project was read.
class DispatchFolder {
 public:
  DispatchFolder() {
    // A random suffix keeps separate runs from sharing a folder.
    root_ = fs::temp_directory_path() /
            ("mnx_dispatch_" + std::to_string(std::random_device{}()));
    fs::create_directories(root_ / "v1.2");
    // A folder named like a project, used by the folder cases and as the name beside ordner.png.
    fs::create_directories(root_ / "ordner.mnx");
    Project("kurve.mnx", "kurve.jpg");
    // These names differ from kurve.mnx only in case, so on a case-sensitive file system each
    // picture name finds its own project.
    Project("KURVE.MNX", "gross.jpg");
    Project("KURVE.mnx", "KURVE.JPG");
    Project("plain.mnx", "plain");
    Project("v1.2/skizze.mnx", "skizze.gif");
    // rohr.mnx names rohr.bmp, which is a pipe, so the project opens but no picture is loaded.
    Project("rohr.mnx", "rohr.bmp");
    Write("kurve.bmp", "BM");
    // An empty file: opened directly it changes nothing, and beside leer.bmp it does not count as
    // a project.
    Write("leer.mnx", "");
    // Reading a pipe would wait for a writer for ever.
    ::mkfifo((root_ / "rohr.bmp").c_str(), 0600);
    ::mkfifo((root_ / "rohr.gif").c_str(), 0600);
  }
  ~DispatchFolder() {
    std::error_code ec;
    fs::remove_all(root_, ec);
  }

  // "" stays empty and a path from the root stays as it is; anything else
  // lies in the folder.
  std::string Resolve(const std::string& path) const {
    if (path.empty() || path.front() == '/') return path;
    return (root_ / path).string();
  }

 private:
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(root_ / name, std::ios::binary) << bytes;
  }
  void Project(const std::string& name, const std::string& picture) {
    // Value-initialised, so the fields not set here stay empty.
    ProjectValues values{};
    values.bild = picture;
    values.achsendicke = "2";
    values.achsenfarbe = "12";
    values.mausCursorBild = "2";
    values.mausCursorAchsen = "5";
    // The file's own name, ended by CR LF, serves as its point list and marks which project was
    // read.
    values.txtErg = name + "\r\n";
    Write(name, ProjectFileText(values, '.'));
  }

  fs::path root_;
};

struct DispatchCase {
  std::string name;
  std::string datei;
  std::string lblpfad;
  std::string txtErg;  // the project read, or the list from before
  std::vector<std::string> picturesLoaded;
  Opened opened;
};

class BildOderMNXLadenTable : public testing::TestWithParam<DispatchCase> {};

TEST_P(BildOderMNXLadenTable, OpensProjectOrPicture) {
  const DispatchCase& c = GetParam();
  DispatchFolder folder;
  Form1State s;
  s.picture.lblpfad = kEarlierPicture;
  s.list.txtErg = kEarlierList;
  FakePlatform platform;

  // Resolve leaves empty and absolute paths as they are, so /dev/zero and the earlier picture path
  // compare as given.
  EXPECT_EQ(BildOderMNXLaden(s, platform, folder.Resolve(c.datei)), c.opened);

  EXPECT_EQ(s.picture.lblpfad, folder.Resolve(c.lblpfad));
  EXPECT_EQ(s.list.txtErg, c.txtErg);
  std::vector<std::string> expectedLoads;
  for (const std::string& p : c.picturesLoaded) {
    expectedLoads.push_back(folder.Resolve(p));
  }
  EXPECT_EQ(platform.loadedPictures, expectedLoads);
}

// A picture read ahead is wasted, or worse shown in place of the project's,
// unless the dispatcher reads that very file first.
TEST_P(BildOderMNXLadenTable, ReadsPictureFirstOnlyWhereTheDispatcherDoes) {
  const DispatchCase& c = GetParam();
  DispatchFolder folder;
  const std::string datei = folder.Resolve(c.datei);
  // The prediction is taken on the untouched folder, before the dispatch runs.
  const bool ahead = ReadsPictureFirst(datei);
  Form1State s;
  FakePlatform platform;
  BildOderMNXLaden(s, platform, datei);
  // Only when the prediction is yes must the first load be exactly that path; a no makes no claim
  // about the loads.
  if (ahead) {
    ASSERT_FALSE(platform.loadedPictures.empty());
    EXPECT_EQ(platform.loadedPictures.front(), datei);
  }
}

TEST(ReadsPictureFirst, OnlyAPictureWithNoProjectBeside) {
  DispatchFolder folder;
  // Neither bild.gif nor einsam exists; the deciding point is that no project lies beside them.
  for (const char* picture : {"bild.gif", "einsam"}) {
    EXPECT_TRUE(ReadsPictureFirst(folder.Resolve(picture))) << picture;
  }
  // leer.bmp gives false although its companion leer.mnx is empty, and plain gives false because
  // plain.mnx lies beside it.
  for (const char* other : {"", "kurve.bmp", "kurve.mnx", "plain", "v1.2",
                            "rohr.gif", "leer.bmp"}) {
    EXPECT_FALSE(ReadsPictureFirst(folder.Resolve(other))) << other;
  }
}

// Each case lists the path opened, the expected picture path and list, the loads asked of the
// platform, and the result. A picture with a project beside it opens that project and loads the
// project's picture. A path without an extension tries the name with .mnx appended, and a dot in a
// folder name is no extension. Folders, pipes, devices and empty projects change nothing. The
// empty path still asks the platform for the empty picture.
INSTANTIATE_TEST_SUITE_P(
    Paths, BildOderMNXLadenTable,
    testing::Values(DispatchCase{"ProjectByItsExtension",
                                 "kurve.mnx",
                                 "kurve.jpg",
                                 "kurve.mnx\r\n",
                                 {"kurve.jpg"},
                                 Opened::Project},
                    DispatchCase{"ExtensionTestIgnoresCase",
                                 "KURVE.MNX",
                                 "gross.jpg",
                                 "KURVE.MNX\r\n",
                                 {"gross.jpg"},
                                 Opened::Project},
                    DispatchCase{"CompanionProjectIsPreferred",
                                 "kurve.bmp",
                                 "kurve.jpg",
                                 "kurve.mnx\r\n",
                                 {"kurve.jpg"},
                                 Opened::Project},
                    DispatchCase{"UpperCasePictureFindsLowerCaseMnx",
                                 "KURVE.JPG",
                                 "KURVE.JPG",
                                 "KURVE.mnx\r\n",
                                 {"KURVE.JPG"},
                                 Opened::Project},
                    DispatchCase{"PictureWithoutProject",
                                 "bild.gif",
                                 "bild.gif",
                                 kEarlierList,
                                 {"bild.gif"},
                                 Opened::Picture},
                    DispatchCase{"NoExtensionFindsProjectWithMnxAppended",
                                 "plain",
                                 "plain",
                                 "plain.mnx\r\n",
                                 {"plain"},
                                 Opened::Project},
                    DispatchCase{"NoExtensionWithoutProject",
                                 "einsam",
                                 "einsam",
                                 kEarlierList,
                                 {"einsam"},
                                 Opened::Picture},
                    DispatchCase{"DotInFolderNameIsNoExtension",
                                 "v1.2/skizze",
                                 "v1.2/skizze.gif",
                                 "v1.2/skizze.mnx\r\n",
                                 {"v1.2/skizze.gif"},
                                 Opened::Project},
                    DispatchCase{"EmptyCompanionShowsThePicture",
                                 "leer.bmp",
                                 "leer.bmp",
                                 kEarlierList,
                                 {"leer.bmp"},
                                 Opened::Picture},
                    DispatchCase{"FolderNamedLikeCompanionShowsThePicture",
                                 "ordner.png",
                                 "ordner.png",
                                 kEarlierList,
                                 {"ordner.png"},
                                 Opened::Picture},
                    DispatchCase{"FolderChangesNothing",
                                 "v1.2",
                                 kEarlierPicture,
                                 kEarlierList,
                                 {},
                                 Opened::Nothing},
                    DispatchCase{"FolderWithProjectExtensionChangesNothing",
                                 "ordner.mnx",
                                 kEarlierPicture,
                                 kEarlierList,
                                 {},
                                 Opened::Nothing},
                    DispatchCase{"PipeChangesNothing",
                                 "rohr.gif",
                                 kEarlierPicture,
                                 kEarlierList,
                                 {},
                                 Opened::Nothing},
                    DispatchCase{"DeviceChangesNothing",
                                 "/dev/zero",
                                 kEarlierPicture,
                                 kEarlierList,
                                 {},
                                 Opened::Nothing},
                    DispatchCase{"ProjectNamingAPipeKeepsThePicture",
                                 "rohr.mnx",
                                 "rohr.bmp",
                                 "rohr.mnx\r\n",
                                 {},
                                 Opened::Project},
                    DispatchCase{"EmptyProjectChangesNothing",
                                 "leer.mnx",
                                 kEarlierPicture,
                                 kEarlierList,
                                 {},
                                 Opened::Nothing},
                    DispatchCase{"EmptyPathShowsNoPicture",
                                 "",
                                 "",
                                 kEarlierList,
                                 {""},
                                 Opened::Picture}),
    [](const testing::TestParamInfo<DispatchCase>& info) {
      // The case name becomes the test name, so names must be unique and consist only of letters,
      // digits and underscores.
      return info.param.name;
    });

struct FolderCase {
  std::string name;
  std::string lblpfad;     // "<here>" stands for the test's folder
  std::string lastFolder;  // likewise
  std::string expected;    // likewise; "home" for the home folder
};

class DialogFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(DialogFolder, PictureFolderElseLastElseHome) {
  const FolderCase& c = GetParam();
  TempFolder folder;
  // Replaces a leading "<here>" with the temporary folder's path and leaves any other text as it
  // is.
  const auto here = [&](std::string text) {
    const std::string mark = "<here>";
    if (text.starts_with(mark)) text = folder.Path() + text.substr(mark.size());
    return text;
  };
  // The picture's folder wins when it exists and comes back with a trailing slash; otherwise the
  // last folder if it exists; otherwise the home argument.
  EXPECT_EQ(OpenDialogFolder(here(c.lblpfad), here(c.lastFolder), "home"),
            here(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Folders, DialogFolder,
    testing::Values(
        FolderCase{"ThePicturesFolder", "<here>/kurve.png", "/", "<here>/"},
        FolderCase{"PictureFolderGoneTakesTheLast", "<here>/weg/kurve.png",
                   "<here>", "<here>"},
        FolderCase{"NoPictureTakesTheLast", "", "<here>", "<here>"},
        FolderCase{"LastFolderGoneTakesHome", "", "<here>/weg", "home"},
        FolderCase{"NothingKnownTakesHome", "", "", "home"}),
    [](const testing::TestParamInfo<FolderCase>& info) {
      return info.param.name;
    });

TEST(PictureLoading, FitsImageAndWindowToThePicture) {
  Form1State s;
  FakePlatform platform;
  platform.pictures["/b/kurve.bmp"] = {800, 600};

  BildInImgBildEinfügen(s, platform, "/b/kurve.bmp");

  // Events are processed before the picture is loaded.
  EXPECT_EQ(platform.calls, (std::vector<std::string>{
                                "ProcessEvents", "LoadPicture:/b/kurve.bmp"}));
  EXPECT_EQ(s.picture.bildBreitePixel, 800);
  EXPECT_EQ(s.picture.bildHöhePixel, 600);
  // The picture is three quarters of the area's 7575 twips high. The window
  // takes the height at which the layout gives the area those 7575 twips
  // again (Frame1's 2052 and 920 twips of margins above and below the list
  // column); the area's height keeps the layout's 300-twip margin.
  EXPECT_EQ(s.window.outer.height, 2972 + 5681.25f);
  // 7575 times 600/800 gives 5681.25, less the 300-twip margin gives 5381.25; the window adds 2052
  // + 920 = 2972 twips of fixed margins.
  EXPECT_EQ(s.layout.imgBild, (Rect{120, 2280, 7575, 5381.25f}));
  // Loading alone leaves the path label empty.
  EXPECT_EQ(s.picture.lblpfad, "");
}

// The window takes whole pixels (15 twips here) between two loads, as on a
// screen; loading the same picture again asks for that same window, where
// the area keeps its width.
struct RefitCase {
  std::string name;
  PixelSize picture;
  bool stretched;
};

class PictureRefit : public testing::TestWithParam<RefitCase> {};

TEST_P(PictureRefit, SamePictureAgainGivesTheSameWindow) {
  const RefitCase& c = GetParam();
  Form1State s;
  s.settings.bildStrecken = c.stretched;
  // Lays out the window before the first load.
  Form_Resize(s);
  FakePlatform platform;
  platform.pictures["/b/bild.png"] = c.picture;
  const auto loadAndShow = [&] {
    BildInImgBildEinfügen(s, platform, "/b/bild.png");
    // After rounding to 15-twip steps, Form_Resize derives the area from the rounded height.
    s.window.outer.height = std::round(s.window.outer.height / 15) * 15;
    Form_Resize(s);
    return std::pair(s.window.outer, s.layout.imgBild);
  };
  const auto first = loadAndShow();
  // Loads two to five must give exactly the window and area of the first, so no drift builds up
  // through the rounding.
  for (int load = 2; load <= 5; ++load) EXPECT_EQ(loadAndShow(), first) << load;
}

INSTANTIATE_TEST_SUITE_P(Pictures, PictureRefit,
                         testing::Values(RefitCase{"Chart", {800, 600}, false},
                                         RefitCase{"Tall", {300, 900}, false},
                                         RefitCase{"Wide", {1600, 400}, false},
                                         RefitCase{
                                             "Stretched", {800, 600}, true}),
                         [](const testing::TestParamInfo<RefitCase>& info) {
                           return info.param.name;
                         });

// No picture to fit (the empty path of a start without a file, or a file
// that is none while none was shown before): the window keeps its size.
TEST(PictureLoading, NoPictureKeepsTheWindow) {
  for (const char* path : {"", "/b/text.txt"}) {
    Form1State s;
    // The fake platform knows no size for either path, so neither is a picture to fit.
    const Rect window = s.window.outer;
    FakePlatform platform;
    BildInImgBildEinfügen(s, platform, path);
    EXPECT_EQ(s.window.outer, window) << path;
  }
}

// A picture lower than the start-up picture area would leave the x axis bar
// below the window's edge; an empty path loads no picture and moves nothing.
TEST(PictureLoading, ANewPictureKeepsTheBarsInSight) {
  FakePlatform platform;
  platform.pictures[""] = {0, 0};  // the empty picture, as the platform says
  platform.pictures["/b/breit.png"] = {640, 480};
  Form1State s;
  Form_Load(s);
  const Bars started = s.bars;
  BildInImgBildEinfügen(s, platform, "");
  // The empty path moves no bar.
  EXPECT_EQ(s.bars.xAchse, started.xAchse);

  BildInImgBildEinfügen(s, platform, "/b/breit.png");
  const Rect& img = s.layout.imgBild;
  const ReferencePositions r = ReferencePositionsOf(s.bars);
  // After the 640 by 480 picture the area ends above the start-up x axis bar, and the reference ys
  // follows the area's bottom edge; xs and the y marker stay put.
  EXPECT_LT(img.top + img.height, started.xAchse.top);
  EXPECT_EQ(r.ys, img.top + img.height);
  EXPECT_EQ(r.xs, ReferencePositionsOf(started).xs);
  EXPECT_EQ(s.bars.yTick, started.yTick);
}

TEST(PictureLoading, UnreadablePictureKeepsItsSizeAndTheWindowFitsTheOld) {
  FakePlatform platform;
  platform.pictures["/b/alt.png"] = {320, 200};
  Form1State s;
  BildInImgBildEinfügen(s, platform, "/b/alt.png");
  // Copies the whole state after the good load, for comparison after the failing one.
  const Form1State fitted = s;

  // The text file has no size, so the pixel size and the layout stay those of alt.png.
  BildInImgBildEinfügen(s, platform, "/b/text.txt");

  EXPECT_EQ(s.picture.bildBreitePixel, 320);
  EXPECT_EQ(s.picture.bildHöhePixel, 200);
  EXPECT_EQ(s.window.outer, fitted.window.outer);
  EXPECT_EQ(s.layout.imgBild, fitted.layout.imgBild);
}

TEST(PictureLoading, MaximisedOrMinimisedWindowKeepsItsHeight) {
  for (const WindowState state :
       {WindowState::Minimised, WindowState::Maximised}) {
    Form1State s;
    // In these states the window height does not follow the picture, though the picture's pixel
    // size is still taken.
    s.window.windowState = state;
    const float height = s.window.outer.height;
    FakePlatform platform;
    platform.pictures["/b/hoch.gif"] = {100, 5000};
    BildInImgBildEinfügen(s, platform, "/b/hoch.gif");
    EXPECT_EQ(s.window.outer.height, height) << int(state);
    EXPECT_EQ(s.picture.bildHöhePixel, 5000) << int(state);
  }
}

TEST(PictureLoading, ExtremeProportionsDoNotStretchTheWindow) {
  Form1State s;
  FakePlatform platform;
  platform.pictures["/b/streifen.png"] = {1, 10'000'000};
  BildInImgBildEinfügen(s, platform, "/b/streifen.png");
  // No window holds the picture's height at the area's width: the window
  // keeps its own.
  EXPECT_EQ(s.window.outer.height, 9150);
  EXPECT_EQ(s.picture.bildHöhePixel, 10'000'000);
}

TEST(PictureLoading, AFlatPictureLeavesTheWindowRoomToWork) {
  Form1State s;
  FakePlatform platform;
  platform.pictures["/b/profil.png"] = {100000, 1};
  BildInImgBildEinfügen(s, platform, "/b/profil.png");
  // At the area's 7575 twips of width, one pixel in 100000 would be under a tenth of a twip high,
  // so the area is held at kMinPictureArea and the window at 2972 twips above that.
  EXPECT_EQ(s.window.outer.height, 2972 + kMinPictureArea);
  EXPECT_EQ(s.layout.imgBild.height, kMinPictureArea);
}

TEST(PictureLoading, PasteNeedsABitmapOnTheClipboard) {
  FakePlatform textOnly;
  textOnly.clipboardText = "1\t2";
  BildAusClipboardEinfügen(textOnly);
  // Text alone on the clipboard pastes no bitmap.
  EXPECT_EQ(textOnly.pastedBitmaps, 0);

  FakePlatform bitmap;
  bitmap.clipboardHasBitmap = true;
  BildAusClipboardEinfügen(bitmap);
  // The platform is first asked whether a bitmap is there, then asked to paste it, in that order.
  EXPECT_EQ(bitmap.calls, (std::vector<std::string>{"ClipboardHasBitmap",
                                                    "PasteClipboardBitmap"}));
}

}  // namespace
}  // namespace mnx
