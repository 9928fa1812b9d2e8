/*
 * Describes the settings row to the record layer by pairing a text name with each data member and
 * its kind. The descriptor is built once and shared by all rows, which reach it through their
 * virtual Descriptor().
 */
#include "model/store/AppSettings.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& AppSettings::Describe() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid. The quoted names are independent of the C++ identifiers: renaming a member does not
  // change its text name, and a new member is not described until it gets a line here.
  static const auto d = Platform::RecordBuilder<AppSettings>("AppSettings")
                            .Int32("Id", &AppSettings::Id)
                            .OptionalText("BackgroundName", &AppSettings::BackgroundName)
                            .OptionalText("ThemeColorName", &AppSettings::ThemeColorName)
                            .Int32("VisibleRows", &AppSettings::VisibleRows)
                            .Int32("PageSize", &AppSettings::PageSize)
                            .Bool("LogExceptions", &AppSettings::LogExceptions)
                            .Bool("SpareSwitch", &AppSettings::SpareSwitch)
                            .Bool("ShowStatusBar", &AppSettings::ShowStatusBar)
                            .OptionalText("PrimaryColorName", &AppSettings::PrimaryColorName)
                            .OptionalText("SecondaryColorName", &AppSettings::SecondaryColorName)
                            .OptionalText("PanelColorName", &AppSettings::PanelColorName)
                            .OptionalText("PrimaryColorHex", &AppSettings::PrimaryColorHex)
                            .OptionalText("SecondaryColorHex", &AppSettings::SecondaryColorHex)
                            .OptionalText("PanelColorHex", &AppSettings::PanelColorHex)
                            .Bool("UseButtonImage", &AppSettings::UseButtonImage)
                            .Bool("InProcessBridge", &AppSettings::InProcessBridge)
                            .Build();
  return d;
}

}  // namespace QuarnLib
