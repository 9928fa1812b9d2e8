/*
 * Joins name parts into bundle image names and lists those the shell uses. No image is loaded
 * here; a caller looks up the returned name itself. BundleNames builds its icon names through the
 * same three functions, so the list follows a change of the naming scheme.
 */
#include "shell/theme/ShellImages.h"

#include "colours/ColorHelper.h"
#include "shell/forms/KeyBoardNagivator.h"
#include "shell/nodes/CommandTexts.h"
#include "shell/nodes/KindTable.h"

namespace QuarnLib::ShellImages {

// For the default variant, "filter" becomes "icon-filter" followed by IconNameSuffix.
std::string ThemedIconBundleName(std::string_view name, std::string_view variant) {
  std::string bundle(variant);
  bundle.append(IconNameSeparator).append(name).append(IconNameSuffix);
  return bundle;
}

// No separator is added, because the suffix brings its own dash: "icon" gives "icon-default".
std::string DefaultIconBundleName(std::string_view variant) {
  std::string bundle(variant);
  bundle.append(DefaultIconSuffix);
  return bundle;
}

std::string ToolbarIconBundleName(std::string_view iconName) {
  using ColorPicker::ColorHelper;
  std::string bundle(ColorHelper::ImageSetA);
  bundle.append(ColorHelper::ImageSetSeparator).append(iconName);
  return bundle;
}

std::vector<std::string> BundleNames() {
  std::vector<std::string> names;
  for (const char* icon : {TileDetailIconName, RowDetailIconName, BridgeImage, KindChooserImage, FilterImage,
                           SortImage, ColorsImage, TableImage, FolderImage, QueryImage, ListImage})
    names.push_back(ThemedIconBundleName(icon));
  for (const KindInfo* kind : KindTable::DatabaseKinds()) names.push_back(ThemedIconBundleName(kind->ImageName));
  names.push_back(ThemedIconBundleName(KindTable::ExtraKindA.ImageName));
  names.push_back(ThemedIconBundleName(KindTable::ExtraKindB.ImageName));
  names.push_back(DefaultIconBundleName());
  // Names are not made unique, so two commands sharing an icon give the same entry twice.
  for (const CommandEntry& entry : CommandEntries) names.push_back(ToolbarIconBundleName(entry.IconName));
  names.push_back(ToolbarIconBundleName(KeyBoardNagivator::RowIcon));
  for (const char* image : {PickerBackgroundImageName, PickerIndicatorImageName, PickerOverlayImageName})
    names.emplace_back(image);
  return names;
}

}  // namespace QuarnLib::ShellImages
