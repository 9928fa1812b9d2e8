// The legend of a chart view. Placement 0 is the kit's default (bottom);
// 1 top, 2 bottom, 3 right.
#pragma once

namespace Platform {

struct LegendPlacement {
  static constexpr int Default = 0;
  static constexpr int Top = 1;
  static constexpr int Bottom = 2;
  static constexpr int Right = 3;
};

class ChartLegend {
 public:
  bool Visible = false;
  int Placement = LegendPlacement::Default;
};

}  // namespace Platform
