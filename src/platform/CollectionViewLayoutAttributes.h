// Where a collection view element goes: a cell or a supplementary view of a
// kind (the section header), its frame, z index and hidden flag.
#pragma once

#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/IndexPath.h"
#include "platform/Object.h"

namespace Platform {

// The supplementary element kinds.
namespace CollectionElementKind {
inline constexpr const char* SectionHeader = "SectionHeader";
inline constexpr const char* SectionFooter = "SectionFooter";
}  // namespace CollectionElementKind

class CollectionViewLayoutAttributes : public Object {
 public:
  static std::shared_ptr<CollectionViewLayoutAttributes> ForCell(IndexPath path);
  static std::shared_ptr<CollectionViewLayoutAttributes> ForSupplementaryView(std::string kind, IndexPath path);

  IndexPath Path() const { return path_; }
  // Empty for a cell.
  const std::string& Kind() const { return kind_; }
  bool IsCell() const { return kind_.empty(); }
  Rect Frame() const { return frame_; }
  void SetFrame(const Rect& frame) { frame_ = frame; }
  Platform::Size Size() const { return frame_.Size; }
  int ZIndex() const { return zIndex_; }
  void SetZIndex(int z) { zIndex_ = z; }
  bool Hidden() const { return hidden_; }
  void SetHidden(bool hidden) { hidden_ = hidden; }

  CollectionViewLayoutAttributes(IndexPath path, std::string kind) : path_(path), kind_(std::move(kind)) {}

 private:
  IndexPath path_;
  std::string kind_;
  Rect frame_;
  int zIndex_ = 0;
  bool hidden_ = false;
};

using LayoutAttributesPtr = std::shared_ptr<CollectionViewLayoutAttributes>;

}  // namespace Platform
