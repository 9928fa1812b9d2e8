// The one settings row of the application. A new row has every member at
// zero, false or absent; the shell's default settings fill it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class AppSettings : public Platform::Record {
 public:
  // Primary key (assigned on insert).
  int32_t Id = 0;
  // Name of the screen background, one of the UI helper's background names.
  std::optional<std::string> BackgroundName;
  // Name of the theme colour, one of the UI helper's theme-colour names.
  std::optional<std::string> ThemeColorName;
  // A row count edited in the preferences.
  int32_t VisibleRows = 0;
  // Rows per page of the table-data grids; 0 means all rows.
  int32_t PageSize = 0;
  // True: every exception shown to the user is also written to the log.
  bool LogExceptions = false;
  // A switch stored and edited only.
  bool SpareSwitch = false;
  // False hides the status bar.
  bool ShowStatusBar = false;
  // Names of the three colours of the colour scheme.
  std::optional<std::string> PrimaryColorName;
  std::optional<std::string> SecondaryColorName;
  std::optional<std::string> PanelColorName;
  // Hex texts of the three colours; empty ones are filled from the names at launch.
  std::optional<std::string> PrimaryColorHex;
  std::optional<std::string> SecondaryColorHex;
  std::optional<std::string> PanelColorHex;
  // True: buttons and bar buttons get the theme's button image.
  bool UseButtonImage = false;
  // True: commands run inside the app through the in-process dispatcher.
  bool InProcessBridge = false;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
