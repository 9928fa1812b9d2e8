// The platform's numeric constants, with the values the screens pass.
// Enumerations where a value selects one behaviour; integer bit sets where
// values combine.
#pragma once

namespace Platform {

// Gives the platform's options their numbers: scoped enumerations for single choices, which need a
// cast to become an int, and plain int constants in namespaces for flags joined with |. Values are
// written out even where they simply count up, so inserting or reordering a name cannot shift the
// others.
enum class DeviceOrientation : int {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  FaceUp = 5,
  FaceDown = 6,
};

// Supported interface orientations (bit set).
namespace InterfaceOrientationMask {
// Each bit is 1 shifted left by a DeviceOrientation value: Portrait, 1, gives 2 and
// PortraitUpsideDown, 2, gives 4.
inline constexpr int Portrait = 2;
inline constexpr int PortraitUpsideDown = 4;
// The landscape names cross over: 8 is 1 << 3, the number of DeviceOrientation::LandscapeLeft, and
// 16 is 1 << 4, that of LandscapeRight. Shifting by the device value therefore yields the bit with
// the opposite name.
inline constexpr int LandscapeRight = 8;
inline constexpr int LandscapeLeft = 16;
// 2 + 4 + 8 + 16; bit 0, which Unknown would map to, stays clear.
inline constexpr int All = 30;
}  // namespace InterfaceOrientationMask

enum class UserInterfaceIdiom : int { Phone = 0, Pad = 1 };

// The numbers have gaps, so they do not serve as consecutive indexes.
enum class ReturnKeyType : int { Default = 0, Next = 4, Done = 9 };
enum class KeyboardType : int { Default = 0, AsciiCapable = 1, NumbersAndPunctuation = 2 };
enum class TextAutocorrectionType : int { Default = 0, No = 1, Yes = 2 };
enum class TextAutocapitalizationType : int { None = 0, Words = 1, Sentences = 2, AllCharacters = 3 };
enum class TextBorderStyle : int { None = 0, Line = 1, Bezel = 2, RoundedRect = 3 };

// Each value is a single bit, such as 64 = 1 << 6 and 4096 = 1 << 12, but joining them needs casts
// because the enumeration is scoped.
enum class ControlEvent : int {
  TouchUpInside = 64,
  ValueChanged = 4096,
  EditingDidBegin = 65536,
  EditingChanged = 131072,
  EditingDidEnd = 262144,
};

// Normal is the absence of the other bits, so it can be tested only by equality, not with &.
enum class ControlState : int { Normal = 0, Highlighted = 1, Disabled = 2, Selected = 4 };

enum class ButtonType : int { Custom = 0, System = 1 };

enum class BarButtonSystemItem : int { Done = 0, Cancel = 1, Save = 3, FlexibleSpace = 5, FixedSpace = 6 };

// Autoresizing mask bits.
namespace Autoresizing {
// Flags add up: FlexibleWidth | FlexibleHeight is 2 + 16 = 18.
inline constexpr int None = 0;
inline constexpr int FlexibleLeftMargin = 1;
inline constexpr int FlexibleWidth = 2;
inline constexpr int FlexibleRightMargin = 4;
inline constexpr int FlexibleTopMargin = 8;
inline constexpr int FlexibleHeight = 16;
inline constexpr int FlexibleBottomMargin = 32;
}  // namespace Autoresizing

enum class TextAlignment : int { Left = 0, Center = 1, Right = 2 };
enum class ContentMode : int { ScaleToFill = 0, ScaleAspectFit = 1, ScaleAspectFill = 2, Redraw = 3, Center = 4 };

enum class TableViewStyle : int { Plain = 0, Grouped = 1 };
enum class TableViewCellStyle : int { Default = 0 };
enum class CellAccessory : int { None = 0, DisclosureIndicator = 1 };
enum class CellSelectionStyle : int { None = 0, Blue = 1, Gray = 2, Default = 3 };
enum class CellEditingStyle : int { None = 0, Delete = 1, Insert = 2 };
enum class TableScrollPosition : int { None = 0, Top = 1, Middle = 2, Bottom = 3 };

// Collection view scroll positions (bit set).
namespace CollectionScrollPosition {
// The low three bits place an item vertically and the high three horizontally, so one of each can
// be joined: Top | Left is 9.
inline constexpr int None = 0;
inline constexpr int Top = 1;
inline constexpr int CenteredVertically = 2;
inline constexpr int Bottom = 4;
inline constexpr int Left = 8;
inline constexpr int CenteredHorizontally = 16;
inline constexpr int Right = 32;
}  // namespace CollectionScrollPosition

enum class ScrollDirection : int { Vertical = 0, Horizontal = 1 };

enum class DatePickerMode : int { Time = 0, Date = 1, DateAndTime = 2 };

// Popup arrow directions (bit set); the app adds 16 for "above or below".
namespace PopoverArrow {
inline constexpr int Up = 1;
inline constexpr int Down = 2;
inline constexpr int Left = 4;
inline constexpr int Right = 8;
// 1 + 2 + 4 + 8. The app's extra 16 lies outside it, so masking with Any drops that flag.
inline constexpr int Any = 15;
}  // namespace PopoverArrow

enum class BarStyle : int { Default = 0, Black = 1 };
enum class StatusBarStyle : int { Default = 0, LightContent = 1 };
enum class UserInterfaceStyle : int { Unspecified = 0, Light = 1, Dark = 2 };

enum class AlertControllerStyle : int { ActionSheet = 0, Alert = 1 };
enum class AlertActionStyle : int { Default = 0, Cancel = 1, Destructive = 2 };

enum class EventType : int { Touches = 0 };

// Special folders the app asks paths of.
namespace SpecialFolder {
inline constexpr int Documents = 5;
}  // namespace SpecialFolder

}  // namespace Platform
