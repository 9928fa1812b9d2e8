// Device profiles: the fixed screen, bar and keyboard metrics of each
// simulated device. Tests pick one per case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/UiConstants.h"

namespace Platform {

struct DeviceProfile {
  std::string Name;
  // Portrait screen size in points (the landscapes swap it).
  Platform::Size PortraitSize;
  double Scale = 2;
  UserInterfaceIdiom Idiom = UserInterfaceIdiom::Phone;
  int SystemVersionMajor = 16;
  double StatusBarHeight = 20;
  double NavigationBarHeight = 44;
  double ToolbarHeight = 44;
  double SearchBarHeight = 44;
  double KeyboardPortraitHeight = 216;
  double KeyboardLandscapeHeight = 162;
  // Safe-area top with the status bar shown, and left inset in landscape.
  double SafeAreaTop = 20;
  double LandscapeLeftInset = 0;
  std::string TimeZone = "UTC";
  std::string Culture = "en-US";
  // The user-interface language (the text tables'); empty for neutral.
  std::string Language;
  bool CanSendMail = true;

  static DeviceProfile Phone();
  static DeviceProfile Pad();
  static DeviceProfile PhoneNotch();
  // By name: "phone", "pad", "phone-notch"; none for another name.
  static std::optional<DeviceProfile> Named(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace Platform
