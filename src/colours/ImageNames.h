// The bundle images this area names. Every name here must exist under
// resources/images; a test checks it. Later areas keep their own lists.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace QuarnLib::ColorPicker::ImageNames {

// The theme's background patterns, loaded with ColorHelper::LoadPrefixedImage.
// The settings offer them after the plain white background (the near-white
// family colour name).
inline constexpr std::array<std::string_view, 9> BackgroundNames = {
    "Linen", "Canvas", "Dots", "Grid", "Stripes", "Checks", "Diamonds", "Paper", "Waves",
};

// The colour picker's images: the hue/saturation spectrum (hue 0 to 1 from
// left to right, saturation full at the top to none at the bottom), the
// spectrum's crosshair and the brightness bar's marker.
inline constexpr std::string_view SpectrumImage = "picker-hues";
inline constexpr std::string_view CrosshairImage = "picker-crosshair";
inline constexpr std::string_view BrightnessMarkerImage = "picker-marker";

// The bundle names of all images above, as the bundle looks them up.
std::vector<std::string> BundleNames();

}  // namespace QuarnLib::ColorPicker::ImageNames
