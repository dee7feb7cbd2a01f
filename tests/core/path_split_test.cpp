/*
 * Checks that PfadZerlegen splits a path into folder, name and extension that join back to the
 * path exactly, and that ProjectPathFor puts ".mnx" in place of the extension.
 */
#include "documents/path_split.h"

#include <gtest/gtest.h>

#include <string>

namespace mnx {
namespace {

// One row holds the path, its three expected parts and the project path derived from it.
struct SplitCase {
  std::string name;
  std::string path;
  std::string folder;
  std::string fileName;
  std::string extension;
  std::string project;
};

class PfadZerlegenTable : public testing::TestWithParam<SplitCase> {};

TEST_P(PfadZerlegenTable, SplitsAndDerivesTheProjectPath) {
  const SplitCase& c = GetParam();
  // The rows expect the folder to end after the last slash or backslash, whichever comes later,
  // and the extension to start at the last dot after that point, so a dot in a folder name, as in
  // "/srv/v1.2/kurve", gives no extension.
  const PathParts parts = PfadZerlegen(c.path);
  EXPECT_EQ(parts.folder, c.folder);
  EXPECT_EQ(parts.name, c.fileName);
  EXPECT_EQ(parts.extension, c.extension);
  EXPECT_EQ(parts.folder + parts.name + parts.extension, c.path);
  // The project path is the folder and name followed by ".mnx" in lower case, whatever the old
  // extension was; with no extension, ".mnx" is appended, and an empty path gives just ".mnx".
  EXPECT_EQ(ProjectPathFor(c.path), c.project);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PfadZerlegenTable,
    testing::Values(
        SplitCase{"WindowsPath", "C:\\Daten\\kurve.bmp", "C:\\Daten\\", "kurve",
                  ".bmp", "C:\\Daten\\kurve.mnx"},
        SplitCase{"LinuxPath", "/home/ute/kurve.bmp", "/home/ute/", "kurve",
                  ".bmp", "/home/ute/kurve.mnx"},
        SplitCase{"MixedSeparatorsTakeTheLast", "C:/Daten\\neu/kurve.gif",
                  "C:/Daten\\neu/", "kurve", ".gif", "C:/Daten\\neu/kurve.mnx"},
        SplitCase{"NoFolder", "kurve.bmp", "", "kurve", ".bmp", "kurve.mnx"},
        SplitCase{"UpperCaseExtensionGivesLowerCaseProject", "KURVE.JPG", "",
                  "KURVE", ".JPG", "KURVE.mnx"},
        SplitCase{"NoExtensionAppendsMnx", "C:\\Daten\\kurve", "C:\\Daten\\",
                  "kurve", "", "C:\\Daten\\kurve.mnx"},
        SplitCase{"DotInWindowsFolderIsNoExtension", "C:\\Daten.alt\\kurve",
                  "C:\\Daten.alt\\", "kurve", "", "C:\\Daten.alt\\kurve.mnx"},
        SplitCase{"DotInLinuxFolderIsNoExtension", "/srv/v1.2/kurve",
                  "/srv/v1.2/", "kurve", "", "/srv/v1.2/kurve.mnx"},
        SplitCase{"LastDotStartsTheExtension", "/p/kurve.alt.bmp", "/p/",
                  "kurve.alt", ".bmp", "/p/kurve.alt.mnx"},
        SplitCase{"ProjectStaysProject", "/p/kurve.MNX", "/p/", "kurve", ".MNX",
                  "/p/kurve.mnx"},
        SplitCase{"TrailingDotIsAnEmptyExtension", "kurve.", "", "kurve", ".",
                  "kurve.mnx"},
        SplitCase{"NameOnlyAnExtension", "/p/.bmp", "/p/", "", ".bmp",
                  "/p/.mnx"},
        SplitCase{"FolderOnly", "/p/", "/p/", "", "", "/p/.mnx"},
        SplitCase{"EmptyPath", "", "", "", "", ".mnx"},
        SplitCase{"Utf8Name", "/Bilder/Kürve.bmp", "/Bilder/", "Kürve", ".bmp",
                  "/Bilder/Kürve.mnx"}),
    [](const testing::TestParamInfo<SplitCase>& info) {
      return info.param.name;
    });

}  // namespace
}  // namespace mnx
