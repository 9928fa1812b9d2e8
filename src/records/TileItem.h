// What a list model answers for one row of a tile grid (display only).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Object.h"

namespace QuarnLib {

class TileItem : public Platform::Object {
 public:
  TileItem() = default;
  TileItem(std::optional<std::string> title, std::optional<std::string> imageName,
           std::shared_ptr<Platform::Object> item)
      : Title(std::move(title)), ImageName(std::move(imageName)), Item(std::move(item)) {}

  // The row's display title.
  std::optional<std::string> Title;
  // The image shown in the tile.
  std::optional<std::string> ImageName;
  // The row's entity itself.
  std::shared_ptr<Platform::Object> Item;
};

}  // namespace QuarnLib
