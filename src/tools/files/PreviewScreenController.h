// The preview of one file: the platform preview, its own data source (one
// item, the file at Path, whatever index is asked) and delegate (links
// open). Pushed on the presenting screen's navigation stack.
#pragma once

#include <memory>
#include <string>

#include "platform/preview/PreviewController.h"

namespace Platform {
class ViewController;
}

namespace QuarnLib {

class PreviewScreenController : public Platform::PreviewController {
 public:
  explicit PreviewScreenController(std::string path) : Path(std::move(path)) {}

  std::string Path;

  int NumberOfPreviewItems() override { return 1; }
  std::shared_ptr<Platform::PreviewItem> PreviewItemAt(int index) override;
  bool ShouldOpenUrl(const std::string& url, const std::shared_ptr<Platform::PreviewItem>& item) override;
  bool PrefersStatusBarHidden() const override;
  void ViewDidAppear(bool animated) override;

  // A preview of the file, with both presentation settings cleared, pushed
  // on the presenter's navigation stack.
  static void ShowPreview(const std::string& path, Platform::ViewController& presenter);
};

}  // namespace QuarnLib
