// The bundle images the shell names, and how a name becomes a bundle image.
// Every name here must exist under resources/images; a test checks it.
//
// Themed icons (image views, image buttons, grid cells) are the bundle image
// <IconVariant><IconNameSeparator><name><IconNameSuffix>, falling back to
// <IconVariant><DefaultIconSuffix>. Toolbar icons are the colour helper's
// first tinted image set ("tool-<icon name>").
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace QuarnLib::ShellImages {

inline constexpr std::string_view IconVariant = "icon";
inline constexpr std::string_view IconNameSeparator = "-";
inline constexpr std::string_view IconNameSuffix = "";
inline constexpr std::string_view DefaultIconSuffix = "-default";

// The detail icons of the grid adapters: at a tile's right end, and at the
// left of a table row.
inline constexpr const char* TileDetailIconName = "detail";
inline constexpr const char* RowDetailIconName = "disclosure";

// Node images (themed icons).
inline constexpr const char* BridgeImage = "bridge";
inline constexpr const char* KindChooserImage = "kinds";
inline constexpr const char* FilterImage = "filter";
inline constexpr const char* SortImage = "sort";
inline constexpr const char* ColorsImage = "colors";
inline constexpr const char* TableImage = "table";
inline constexpr const char* FolderImage = "folder";
inline constexpr const char* QueryImage = "query";
inline constexpr const char* ListImage = "list";

// The page picker's images, tinted when the picker is built.
inline constexpr const char* PickerBackgroundImageName = "pager-background";
inline constexpr const char* PickerIndicatorImageName = "pager-indicator";
inline constexpr const char* PickerOverlayImageName = "pager-overlay";

// The bundle name of a themed icon (before the fallback).
std::string ThemedIconBundleName(std::string_view name, std::string_view variant = IconVariant);
// The bundle name of the variant's default icon.
std::string DefaultIconBundleName(std::string_view variant = IconVariant);
// The bundle name of a toolbar icon.
std::string ToolbarIconBundleName(std::string_view iconName);

// Every bundle name the shell can ask for: themed icons of the nodes, the
// kinds and the detail icons, the default icon, every command's toolbar
// icon and the picker's images.
std::vector<std::string> BundleNames();

}  // namespace QuarnLib::ShellImages
