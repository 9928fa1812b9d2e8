/*
 * Holds a shared image; SetImage requests a redraw but leaves the frame alone.
 */
#include "platform/ImageView.h"

#include "platform/graphics/Image.h"

namespace Platform {

ImageView::ImageView() : ImageView(Rect{}) {}

ImageView::ImageView(const Rect& frame) : View(frame) { userInteraction_ = false; }

// The base is initialised before image_, so the size is read before the move.
ImageView::ImageView(ImagePtr image) : View(image ? Rect{Point{}, image->GetSize()} : Rect{}), image_(std::move(image)) {
  userInteraction_ = false;
}

void ImageView::SetImage(ImagePtr image) {
  CheckUsable();
  image_ = std::move(image);
  SetNeedsDisplay();
}

}  // namespace Platform
