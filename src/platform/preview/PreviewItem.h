// One item a preview controller shows: its file URL (percent-encoded) and
// an optional title.
#pragma once

#include <optional>
#include <string>

#include "platform/Object.h"

namespace Platform {

class PreviewItem {
 public:
  virtual ~PreviewItem() = default;
  virtual std::string ItemUrl() = 0;
  virtual std::optional<std::string> ItemTitle() = 0;
};

}  // namespace Platform
