// The concrete grid screen, loaded from its own interface: a 44-point strip
// on top with the search bar and the pager label, and the main view that
// holds the grid below it.
#pragma once

#include <memory>

#include "shell/screens/GridScreenController.h"

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

class MainGridScreenController : public GridScreenController {
 public:
  static constexpr const char* TypeName = "MainGridScreenController";
  static constexpr const char* NibName = "MainGridScreen";
  static constexpr double StripHeight = 44;

  MainGridScreenController();
  // For screens whose interface builds on this one's.
  explicit MainGridScreenController(std::string nibName);
  // The view tree is torn down and the outlets released.
  ~MainGridScreenController() override;

  // Outlets.
  std::shared_ptr<Platform::Label> labelPager;
  std::shared_ptr<Platform::LayoutConstraint> labelWidthConstraint;
  std::shared_ptr<Platform::View> mainView;
  std::shared_ptr<Platform::LayoutConstraint> mainViewLeadingConstraint;
  std::shared_ptr<Platform::SearchBar> searchBar;
  std::shared_ptr<Platform::View> topView;

  std::shared_ptr<Platform::View> MainView() override { return mainView; }
  std::shared_ptr<Platform::SearchBar> SearchBar() override { return searchBar; }
  std::shared_ptr<Platform::LayoutConstraint> LabelWidthConstraint() override { return labelWidthConstraint; }
  std::shared_ptr<Platform::Label> LabelPager() override { return labelPager; }

  void ApplyTheme() override;
  // The main view's leading inset follows the leading safe-area inset.
  void AfterLayoutSubviews() override;
  // Disposes the outlets that are set and forgets them.
  void ReleaseDesignerOutlets();

  // Registers the screen type with its outlets, and its interface.
  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
