// The file preview (QuickLook's stand-in): a controller that asks its data
// source for one item when it appears and records what it would show: the
// URL, the title, the resolved path, whether the file is there and
// readable, its size and its type by extension, plus the first line of a
// text file or the pixel size of a PNG. A missing file gives an error state.
// The app's preview screen is its own data source and delegate: it
// overrides the three virtuals.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/ViewController.h"

namespace Platform {

class Label;
class PreviewItem;

struct PreviewRecord {
  std::string Url;
  std::optional<std::string> Title;
  std::string Path;
  bool Exists = false;
  std::uintmax_t Size = 0;
  // "CSV", "PDF", "PNG", "SQL", ...: the extension in capitals; "file"
  // without one.
  std::string Type;
  // A text file's first line, a PNG's "W x H"; empty otherwise.
  std::string Detail;
  // The one line the driver shows.
  std::string Summary() const;
};

class PreviewController : public ViewController {
 public:
  // Data source.
  virtual int NumberOfPreviewItems() { return 0; }
  virtual std::shared_ptr<PreviewItem> PreviewItemAt(int index) { (void)index; return nullptr; }
  // Delegate.
  virtual bool ShouldOpenUrl(const std::string& url, const std::shared_ptr<PreviewItem>& item) {
    (void)url, (void)item;
    return false;
  }

  // Two presentation settings, recorded only.
  int ModalPresentationStyle = 2;
  int ModalTransitionStyle = 1;

  // What the preview shows; none before it appeared or without items.
  const std::optional<PreviewRecord>& Shown() const { return shown_; }
  // The record of the last preview that appeared, for tests.
  static const std::optional<PreviewRecord>& Last();
  static void ResetLast();
  // Describes the file of a file URL.
  static PreviewRecord Describe(const std::string& url, std::optional<std::string> title);

  void LoadView() override;
  void ViewWillAppear(bool animated) override;

 private:
  std::optional<PreviewRecord> shown_;
  std::shared_ptr<Label> summary_;
};

}  // namespace Platform
