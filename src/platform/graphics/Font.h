// Fonts of the platform: the system font at a size and weight. For drawing
// and real measuring, every font is DejaVu Sans (bold for medium and bold).
#pragma once

namespace Platform {

enum class FontWeight { Regular, Medium, Bold };

class Font {
 public:
  static Font System(double pointSize, FontWeight weight = FontWeight::Regular) { return Font(pointSize, weight); }

  double PointSize() const { return pointSize_; }
  FontWeight Weight() const { return weight_; }
  // Medium and bold draw with the bold face.
  bool IsBold() const { return weight_ != FontWeight::Regular; }

  friend bool operator==(const Font&, const Font&) = default;

 private:
  Font(double pointSize, FontWeight weight) : pointSize_(pointSize), weight_(weight) {}
  double pointSize_;
  FontWeight weight_;
};

// The font family every platform font draws with.
inline constexpr const char* FontFamily = "DejaVu Sans";

}  // namespace Platform
