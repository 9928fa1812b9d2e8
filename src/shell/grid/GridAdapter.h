// How a grid screen shows its rows: the adapter sizes the rows or tiles,
// gives the layout object, builds each reused cell and the header, and
// colours the rows. It holds its screen weakly and keeps no rows: it asks the
// list model each time a cell is built. Subviews of a cell are found again by
// tag: the title 1, the row image 2, the detail icon 3, column c's cell
// Index + 100.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "platform/graphics/Color.h"
#include "platform/graphics/Image.h"

namespace Platform {
class CollectionView;
class CollectionViewLayout;
class View;
}  // namespace Platform

namespace QuarnLib {

class GridScreenController;
class ImageView;

// Optional operations of a list model: an image per row, or an image name
// per row. A model without them shows the default images.
class RowImageProvider {
 public:
  virtual ~RowImageProvider() = default;
  virtual Platform::ImagePtr GetRowImage(int row) = 0;
};
class RowImageNameProvider {
 public:
  virtual ~RowImageNameProvider() = default;
  virtual std::optional<std::string> GetRowImageName(int row) = 0;
};

class GridAdapter : public Platform::Object {
 public:
  static constexpr int TitleTag = 1;
  static constexpr int ImageTag = 2;
  static constexpr int DetailTag = 3;
  static constexpr int ColumnTagBase = 100;
  // A column whose name begins with this holds image names.
  static constexpr std::string_view ImageColumnMarker = "@";
  static bool IsImageColumn(std::string_view columnName);

  explicit GridAdapter(const std::shared_ptr<GridScreenController>& owner);

  std::shared_ptr<GridScreenController> Owner() const { return owner_.lock(); }
  // The number of rows of the owner's list model.
  int Count() const;

  virtual void ResetItemSize() { itemSize_ = {}; }
  // Rows per page of the table-data paging: none (-1) here.
  virtual int PageSize() { return -1; }
  // The application's surface colour, whatever the row.
  virtual Platform::ColorPtr GetRowColor(int row);
  virtual std::shared_ptr<Platform::CollectionViewLayout> Layout() = 0;
  virtual Platform::Size ItemSize() { return itemSize_; }
  virtual void BuildHeader(Platform::View& header) { (void)header; }
  virtual void BuildCell(Platform::View& content, int row) = 0;
  // After the grid laid itself out (a scroll, a reload, a new size).
  virtual void VisibleAreaChanged(Platform::CollectionView& grid) { (void)grid; }

  void SetItemSize(Platform::Size size) { itemSize_ = size; }
  // The tap handler of every detail icon: selects the icon's row.
  void OnDetailTapped(ImageView& sender);

 protected:
  // The settings' page size, or -1 when it is 0.
  static int SettingsPageSize();
  // A tappable detail icon for `row` at `frame` (found again by its tag).
  void PlaceDetailIcon(Platform::View& content, const Platform::Rect& frame, const char* iconName, int row);

  Platform::Size itemSize_;

 private:
  std::weak_ptr<GridScreenController> owner_;
};

}  // namespace QuarnLib
