#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform.h"

namespace mnx {

// A Platform for tests: answers with the values a test sets and records
// every call, in order, in `calls`.
class FakePlatform : public Platform {
 public:
  struct Message {
    std::string text;
    std::string caption;
    MessageIcon icon;
  };

  // What it answers.
  bool clipboardHasBitmap = false;
  PixelPoint cursor;
  std::map<std::string, PixelSize> pictures;  // readable pictures by path
  // Pages of PDF files that show, by path and page; any other fails so.
  std::map<std::pair<std::string, int>, PdfPageShown> pdfPages;
  PdfFailure pdfFailure = PdfFailure::Unreadable;
  char decimalSeparator = '.';
  bool documentsOpen = true;  // whether OpenDocument succeeds
  // Empty: no program folder, so no language or settings file is read or
  // written.
  std::string programFolder;
  std::string userConfigFolder;

  // What it was told.
  std::vector<std::string> calls;  // "Name" or "Name:argument"
  std::string clipboardText;
  int pastedBitmaps = 0;
  std::vector<PixelPoint> cursorMoves;
  std::vector<Message> messages;
  int processEventsCount = 0;
  std::vector<std::string> loadedPictures;  // every path asked for
  std::vector<std::string> openedDocuments;

  void SetClipboardText(const std::string& text) override {
    calls.push_back("SetClipboardText:" + text);
    clipboardText = text;
  }
  bool ClipboardHasBitmap() override {
    calls.push_back("ClipboardHasBitmap");
    return clipboardHasBitmap;
  }
  void PasteClipboardBitmap() override {
    calls.push_back("PasteClipboardBitmap");
    ++pastedBitmaps;
  }
  PixelPoint CursorPos() override {
    calls.push_back("CursorPos");
    return cursor;
  }
  void SetCursorPos(PixelPoint p) override {
    calls.push_back("SetCursorPos");
    cursor = p;
    cursorMoves.push_back(p);
  }
  void ShowMessage(const std::string& text, const std::string& caption,
                   MessageIcon icon) override {
    calls.push_back("ShowMessage:" + text);
    messages.push_back({text, caption, icon});
  }
  void ProcessEvents() override {
    calls.push_back("ProcessEvents");
    ++processEventsCount;
  }
  // A path not in `pictures` is no readable picture.
  std::optional<PixelSize> LoadPicture(const std::string& path) override {
    calls.push_back("LoadPicture:" + path);
    loadedPictures.push_back(path);
    const auto found = pictures.find(path);
    if (found == pictures.end()) return std::nullopt;
    return found->second;
  }
  std::variant<PdfPageShown, PdfFailure> LoadPdfPage(const std::string& path,
                                                     int seite) override {
    calls.push_back("LoadPdfPage:" + path + "#" + std::to_string(seite));
    const auto found = pdfPages.find({path, seite});
    if (found == pdfPages.end()) return pdfFailure;
    return found->second;
  }
  char DecimalSeparator() override {
    calls.push_back("DecimalSeparator");
    return decimalSeparator;
  }
  bool OpenDocument(const std::string& path) override {
    calls.push_back("OpenDocument:" + path);
    openedDocuments.push_back(path);
    return documentsOpen;
  }
  std::string ProgramFolder() override { return programFolder; }
  std::string UserConfigFolder() override { return userConfigFolder; }
};

}  // namespace mnx
