/*
 * Turns the first item of a preview's data source into a record of the file behind its URL and
 * shows that record as one line of text. LoadView builds the label, and ViewWillAppear later asks
 * for the item, has Describe inspect the file and writes the summary into the label. The
 * controller keeps its own copy of the record; a second copy goes into one process-wide slot that
 * the static accessors read and clear. A file that cannot be read still yields a record, with
 * Exists false.
 */
#include "platform/preview/PreviewController.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/Label.h"
#include "platform/Screen.h"
#include "platform/Url.h"
#include "platform/View.h"
#include "platform/preview/PreviewItem.h"

namespace Platform {

namespace {

namespace fs = std::filesystem;

// The slot lives inside the function, so it is created on first use. Last hands out a reference to
// it, so a later preview or ResetLast changes what that reference shows.
std::optional<PreviewRecord>& LastRecord() {
  static std::optional<PreviewRecord> record;
  return record;
}

// The first line of a text file (at most 200 bytes of it).
std::string FirstLine(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string line;
  std::getline(in, line);
  // The file is read as binary, so a CRLF line still ends in CR here; it goes before the cut to
  // 200 bytes.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (line.size() > 200) line.resize(200);
  return line;
}

// A PNG's width and height from its header.
std::string PngSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char header[24] = {};
  // The first 24 bytes of a PNG hold the signature, the header chunk's length and type, then width
  // at 16 and height at 20. A shorter file gives an empty text.
  if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return "";
  auto number = [&](int at) {
    // Big-endian: the bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
  };
  return std::to_string(number(16)) + " x " + std::to_string(number(20));
}

}  // namespace

std::string PreviewRecord::Summary() const {
  const std::string name = fs::path(Path).filename().string();
  if (!Exists) return "Preview: " + name + " (error: the file cannot be read)";
  std::string text = "Preview: " + name + " (" + Type + ", " + std::to_string(Size) + " bytes)";
  if (!Detail.empty()) text += " " + Detail;
  return text;
}

PreviewRecord PreviewController::Describe(const std::string& url, std::optional<std::string> title) {
  PreviewRecord record;
  record.Url = url;
  record.Title = std::move(title);
  const Url parsed = Url::Parse(url);
  // A URL of another scheme leaves the path empty, which makes Exists false below.
  record.Path = parsed.IsFileUrl() ? parsed.DecodedPath() : std::string();
  std::error_code error;
  // With the error argument a failed lookup counts as false instead of throwing.
  record.Exists = !record.Path.empty() && fs::is_regular_file(record.Path, error) &&
                  access(record.Path.c_str(), R_OK) == 0;
  std::string extension = fs::path(record.Path).extension().string();
  if (!extension.empty()) extension.erase(0, 1);
  // The dot is gone by now, so ".csv" becomes "CSV", the form the comparisons below expect.
  std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::toupper(c); });
  record.Type = extension.empty() ? "file" : extension;
  if (!record.Exists) return record;
  record.Size = fs::file_size(record.Path, error);
  if (record.Type == "PNG")
    record.Detail = PngSize(record.Path);
  else if (record.Type == "CSV" || record.Type == "SQL" || record.Type == "TXT")
    // Quoted by append: g++ 12 misreads "literal" + a temporary string as an
    // overlapping copy (-Wrestrict) once inlined.
    record.Detail = std::string("\"").append(FirstLine(record.Path)).append("\"");
  return record;
}

const std::optional<PreviewRecord>& PreviewController::Last() { return LastRecord(); }

void PreviewController::ResetLast() { LastRecord().reset(); }

void PreviewController::LoadView() {
  // The label keeps 8 points free on either side: a root 320 wide gives a label 304 wide.
  auto root = std::make_shared<Platform::View>(Screen::Main().Bounds());
  summary_ = std::make_shared<Label>(Rect{8, 8, root->Bounds().Width() - 16, 22});
  root->AddSubview(summary_);
  SetView(root);
}

void PreviewController::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  // Without an item both this controller's record and the shared one stay as they were.
  if (NumberOfPreviewItems() < 1) return;
  auto item = PreviewItemAt(0);
  if (!item) return;
  shown_ = Describe(item->ItemUrl(), item->ItemTitle());
  LastRecord() = shown_;
  // As the system's preview: the item's own title, else the file's name.
  SetTitle(shown_->Title.value_or(fs::path(shown_->Path).filename().string()));
  if (summary_) summary_->SetText(shown_->Summary());
}

}  // namespace Platform
