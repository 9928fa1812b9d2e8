/*
 * Builds the list of bundle names by joining ImagePathPrefix to each background name, so "Linen"
 * becomes "background-Linen", then appending the three picker names unchanged.
 */
#include "colours/ImageNames.h"

#include "colours/ColorHelper.h"

namespace QuarnLib::ColorPicker::ImageNames {

std::vector<std::string> BundleNames() {
  std::vector<std::string> names;
  for (auto name : BackgroundNames) names.push_back(std::string(ColorHelper::ImagePathPrefix) + std::string(name));
  for (auto name : {SpectrumImage, CrosshairImage, BrightnessMarkerImage}) names.emplace_back(name);
  return names;
}

}  // namespace QuarnLib::ColorPicker::ImageNames
