#include "documents/delivered_files.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "temp_folder.h"

namespace mnx {
namespace {

TEST(ProgramFolderOf, TheFolderAsTheSystemNamesTheProgram) {
  TempFolder folder;
  const std::string named = folder.Write("x (deleted)", "");
  for (const auto& [link, expected] :
       std::vector<std::pair<std::string, std::string>>{
           {"/opt/m/Mensurix", "/opt/m"},
           {"/caf\xE9/Mensurix", "/caf\xE9"},
           {"/Mensurix", "/"},
           // Replaced while it ran, as by a package update.
           {"/usr/bin/Mensurix (deleted)", "/usr/bin"},
           // A file that bears the mark in its name keeps it.
           {named, folder.Path()},
           {"Mensurix", ""},
           {"", ""}}) {
    EXPECT_EQ(ProgramFolderOf(link), expected) << link;
  }
}

}  // namespace
}  // namespace mnx
