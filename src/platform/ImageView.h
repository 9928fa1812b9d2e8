// An image view. Takes no touches by default; the app turns them on when it
// adds a tap recogniser.
#pragma once

#include <memory>

#include "platform/View.h"

namespace Platform {

class Image;
using ImagePtr = std::shared_ptr<const Image>;

class ImageView : public View {
 public:
  ImageView();
  explicit ImageView(const Rect& frame);
  // The frame takes the image's size.
  explicit ImageView(ImagePtr image);

  const ImagePtr& Image() const { return Checked(image_); }
  void SetImage(ImagePtr image);

 private:
  ImagePtr image_;
};

}  // namespace Platform
