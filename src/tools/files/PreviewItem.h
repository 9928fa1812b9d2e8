// The file a preview shows: its file URL, the path percent-encoded; no
// title of its own.
#pragma once

#include <string>

#include "platform/preview/PreviewItem.h"

namespace QuarnLib {

class PreviewItem : public Platform::PreviewItem {
 public:
  explicit PreviewItem(std::string path) : Path(std::move(path)) {}

  std::string Path;

  std::string ItemUrl() override;
  std::optional<std::string> ItemTitle() override { return std::nullopt; }
};

}  // namespace QuarnLib
