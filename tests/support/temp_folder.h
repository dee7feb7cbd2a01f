/*
 * Gives tests a scratch folder under the system temporary folder, named with a prefix and one
 * random number, made on construction and removed with all its contents on destruction. Helpers
 * write, list and read files as raw bytes. Copying is deleted so that only one object ever removes
 * the folder.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace mnx {

// A fresh folder of its own under the temporary folder, gone afterwards.
class TempFolder {
 public:
  explicit TempFolder(const std::string& prefix = "mnx_test_") {
    path_ = std::filesystem::temp_directory_path() /
            (prefix + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string Path() const { return path_.string(); }
  std::string operator/(const std::string& name) const {
    return (path_ / name).string();
  }
  // Writes bytes to name inside the folder, creating its folders.
  std::string Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path_ / name;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete before its
    // path is returned.
    std::ofstream(file, std::ios::binary) << bytes;
    return file.string();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Lists only the folder's own entries, not those of subfolders, in the order the file system
    // gives.
    for (const auto& entry : std::filesystem::directory_iterator(path_)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }

 private:
  std::filesystem::path path_;
};

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty string here, unlike FileContent below.
  return {std::istreambuf_iterator<char>(in), {}};
}

// The whole file's bytes, or "<missing>" when it cannot be read.
inline std::string FileContent(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace mnx
