/*
 * Checks how the straightening lines travel with a project. Saving appends one line per axis after
 * the usual project text. Loading reads them back through ReadProjectFile's extras and
 * ReadStraighteningLines, checked against the picture's size. Saved holds a temporary folder, a
 * state pointing at kurve.jpg with one list line, and a fake platform that knows the picture's
 * size; Save and Load go through kurve.mnx in that folder. Lines that cannot be used are dropped
 * with one message naming the file and the reason, and the rest of the project still opens.
 */
#include "view/straightening_lines.h"

#include <gtest/gtest.h>

#include <string>

#include "app/form1_state.h"
#include "documents/project_file.h"
#include "documents/project_io.h"
#include "fake_platform.h"
#include "temp_folder.h"

namespace mnx {
namespace {

// The size the fake platform gives kurve.jpg; every point of kLines lies within it.
constexpr PixelSize kPicture{6000, 4000};
// Clicks as a zoomed view gives them: fractions that a short decimal does
// not hold exactly.
const AxisLines kLines{{500.0 / 3, 3500.125},
                       {5500.1, 3512.9},
                       {480.7, 500.0 / 7},
                       {499.25, 3510}};

struct Saved {
  TempFolder folder;
  Form1State state;
  FakePlatform platform;

  Saved() {
    state.picture.lblpfad = folder / "kurve.jpg";
    state.list.txtErg = "1\t2\r\n";
    platform.pictures[folder / "kurve.jpg"] = kPicture;
  }
  std::string Save() {
    // EXPECT instead of ASSERT, since gtest allows ASSERT only in functions returning void. The
    // file is read back either way.
    EXPECT_TRUE(ProjektSpeichern(state, platform));
    return ReadBytes(folder / "kurve.mnx");
  }
  Form1State Load() {
    Form1State loaded;
    loaded.straightening = kLines;  // a straightening of the picture before
    EXPECT_TRUE(ProjektLaden(loaded, platform, folder / "kurve.mnx"));
    return loaded;
  }
};

TEST(StraighteningLines, FollowTheProjectAndComeBackExactly) {
  Saved saved;
  const std::string plain = saved.Save();
  saved.state.straightening = kLines;
  const std::string straightened = saved.Save();

  // The file as ever, then two lines of ours, where a reader of the format
  // stops before them and reads the same project.
  ASSERT_EQ(straightened.substr(0, plain.size()), plain);
  // Each value is written with enough digits to read back as the same double: 500/3 as
  // 166.66666666666666 and 500/7 as 71.42857142857143. After the key the points go x1;y1;x2;y2.
  EXPECT_EQ(straightened.substr(plain.size()),
            "Begradigung.XAchse:166.66666666666666;3500.125;5500.1;3512.9\r\n"
            "Begradigung.YAchse:480.7;71.42857142857143;499.25;3510\r\n");
  const ProjectReading withLines = ReadProjectFile(straightened);
  const ProjectReading without = ReadProjectFile(plain);
  EXPECT_EQ(withLines.bild, without.bild);
  EXPECT_EQ(withLines.txtErg, without.txtErg);
  EXPECT_EQ(withLines.txtAvg, without.txtAvg);
  // The plain file leaves no extras, so the extras in the straightened file come only from the two
  // appended lines.
  EXPECT_TRUE(without.extras.empty());

  // Load starts from a state already holding kLines. Only together with
  // AProjectWithoutThemShowsThePictureAsItIs does this show the lines were read and not merely
  // kept.
  EXPECT_EQ(saved.Load().straightening, kLines);
  EXPECT_TRUE(saved.platform.messages.empty());
}

TEST(StraighteningLines, AProjectWithoutThemShowsThePictureAsItIs) {
  Saved saved;
  saved.Save();
  EXPECT_EQ(saved.Load().straightening, std::nullopt);
  EXPECT_TRUE(saved.platform.messages.empty());
}

struct DamagedCase {
  const char* name;
  const char* lines;
  StraighteningRefusal refusal;
};

class DamagedStraightening : public testing::TestWithParam<DamagedCase> {};

TEST_P(DamagedStraightening, OpensWithoutItAndSaysSoOnce) {
  Saved saved;
  // The damaged lines are appended where a save would put them, after a normal project.
  const std::string file = saved.Save() + GetParam().lines;
  WriteBytes(saved.folder / "kurve.mnx", file);
  const Form1State loaded = saved.Load();
  EXPECT_EQ(loaded.straightening, std::nullopt);
  EXPECT_EQ(loaded.list.txtErg, "1\t2\r\n");
  // Exactly one message, which names the project file and carries the refusal's text.
  ASSERT_EQ(saved.platform.messages.size(), 1u);
  const std::string& text = saved.platform.messages[0].text;
  EXPECT_NE(text.find(saved.folder / "kurve.mnx"), std::string::npos);
  EXPECT_NE(text.find(RefusalText(GetParam().refusal)), std::string::npos);
  // Reading the extras directly gives the same refusal the load reported.
  EXPECT_EQ(
      ReadStraighteningLines(ReadProjectFile(file).extras, kPicture).refusal,
      GetParam().refusal);
}

INSTANTIATE_TEST_SUITE_P(
    StraighteningLines, DamagedStraightening,
    testing::Values(DamagedCase{"ThreeNumbers",
                                "Begradigung.XAchse:1;2;3\r\n"
                                "Begradigung.YAchse:10;3000;12;100\r\n",
                                StraighteningRefusal::NotOnThePicture},
                    DamagedCase{"Words",
                                "Begradigung.XAchse:a;b;c;d\r\n"
                                "Begradigung.YAchse:10;3000;12;100\r\n",
                                StraighteningRefusal::NotOnThePicture},
                    DamagedCase{"OnlyTheXAxis",
                                "Begradigung.XAchse:10;3000;5000;3000\r\n",
                                StraighteningRefusal::NotOnThePicture},
                    DamagedCase{"NotANumber",
                                "Begradigung.XAchse:10;3000;nan;3000\r\n"
                                "Begradigung.YAchse:10;3000;12;100\r\n",
                                StraighteningRefusal::NotOnThePicture},
                    DamagedCase{"BeyondThePicture",
                                "Begradigung.XAchse:10;3000;1e300;3000\r\n"
                                "Begradigung.YAchse:10;3000;12;100\r\n",
                                StraighteningRefusal::NotOnThePicture},
                    DamagedCase{"OnePixel",
                                "Begradigung.XAchse:10;3000;10;3000\r\n"
                                "Begradigung.YAchse:10;3000;12;100\r\n",
                                StraighteningRefusal::XPointsTooClose},
                    DamagedCase{"YAxisLevel",
                                "Begradigung.XAchse:10;3000;5000;3000\r\n"
                                "Begradigung.YAchse:10;2000;5000;2050\r\n",
                                StraighteningRefusal::YLineTooFlat},
                    DamagedCase{"FiveDegreesApart",
                                "Begradigung.XAchse:500;3500;3500;983\r\n"
                                "Begradigung.YAchse:500;3500;2621;1379\r\n",
                                StraighteningRefusal::LinesNearlyParallel}),
    [](const testing::TestParamInfo<DamagedCase>& info) {
      return info.param.name;
    });

TEST(StraighteningLines, CommasAndBlanksStillRead) {
  // Keys keep their colon, and values may use a decimal comma and blanks around the numbers.
  const ProjectExtras extras{{"Begradigung.XAchse:", " 10,5 ;3000; 5000;3000"},
                             {"Begradigung.YAchse:", "10;3000;12;100,25 "}};
  const StoredStraightening stored = ReadStraighteningLines(extras, kPicture);
  EXPECT_EQ(stored.refusal, std::nullopt);
  EXPECT_EQ(stored.lines,
            (AxisLines{{10.5, 3000}, {5000, 3000}, {10, 3000}, {12, 100.25}}));
}

}  // namespace
}  // namespace mnx
