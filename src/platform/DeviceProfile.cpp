/*
 * Builds each device profile by overriding the struct's defaults, so a field not set here keeps
 * the value declared in the header. Named and Names spell out the same texts and must change
 * together.
 */
#include "platform/DeviceProfile.h"

namespace Platform {

DeviceProfile DeviceProfile::Phone() {
  DeviceProfile p;
  p.Name = "phone";
  p.PortraitSize = {320, 568};
  return p;
}

DeviceProfile DeviceProfile::Pad() {
  DeviceProfile p;
  p.Name = "pad";
  p.PortraitSize = {768, 1024};
  p.Idiom = UserInterfaceIdiom::Pad;
  p.KeyboardPortraitHeight = 264;
  p.KeyboardLandscapeHeight = 352;
  return p;
}

DeviceProfile DeviceProfile::PhoneNotch() {
  DeviceProfile p;
  p.Name = "phone-notch";
  p.PortraitSize = {375, 812};
  p.Scale = 3;
  p.StatusBarHeight = 44;
  p.KeyboardPortraitHeight = 291;
  p.KeyboardLandscapeHeight = 171;
  // Equals StatusBarHeight, just as the two defaults match at 20.
  p.SafeAreaTop = 44;
  p.LandscapeLeftInset = 44;
  return p;
}

std::optional<DeviceProfile> DeviceProfile::Named(std::string_view name) {
  if (name == "phone") return Phone();
  if (name == "pad") return Pad();
  if (name == "phone-notch") return PhoneNotch();
  return std::nullopt;
}

std::vector<std::string> DeviceProfile::Names() { return {"phone", "pad", "phone-notch"}; }

}  // namespace Platform
