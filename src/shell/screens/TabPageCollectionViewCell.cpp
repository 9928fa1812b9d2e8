/*
 * Builds the cells of a tab strip in code and keeps each in step with the tab it shows. Register
 * declares the two outlets by name, and BuildCell fills them through those same names, so the
 * names must agree. Update does the one-time set-up on its first call; on each call it writes the
 * title, tag and colours, since a reused cell may still carry another tab's. The close button
 * finds its tab through that tag.
 */
#include "shell/screens/TabPageCollectionViewCell.h"

#include "colours/ColorHelper.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/NibRegistry.h"
#include "platform/TypeRegistry.h"
#include "platform/graphics/Color.h"
#include "shell/app/AppUtil.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"

namespace QuarnLib {

namespace {

constexpr double CloseWidth = 30;

Platform::NibInstance BuildCell(const std::shared_ptr<Platform::Object>&) {
  auto cell = std::make_shared<TabPageCollectionViewCell>(Platform::Rect{0, 0, 100, 40});
  auto content = cell->ContentView();
  // At the built width of 100 the label is 100 - 8 - 30 = 62 wide and ends at 70, where the button
  // starts. In a wider cell the label grows and the button keeps to the right edge.
  auto label = std::make_shared<Platform::Label>(Platform::Rect{8, 0, 100 - 8 - CloseWidth, 40});
  label->SetAutoresizingMask(Platform::Autoresizing::FlexibleWidth);
  auto close = Platform::Button::Create(Platform::ButtonType::Custom);
  close->SetFrame({100 - CloseWidth, 5, CloseWidth, CloseWidth});
  close->SetAutoresizingMask(Platform::Autoresizing::FlexibleLeftMargin);
  content->AddSubview(label);
  content->AddSubview(close);
  Platform::NibRegistry::SetOutlet(*cell, "labelTitle", label);
  Platform::NibRegistry::SetOutlet(*cell, "buttonClose", close);
  return {cell, {}};
}

}  // namespace

void TabPageCollectionViewCell::Register(Platform::TypeRegistry& registry) {
  registry.Register<TabPageCollectionViewCell>(TypeName)
      .WithOutlet("labelTitle",
                  [](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
                    static_cast<TabPageCollectionViewCell&>(self).labelTitle = Platform::CheckedCast<Platform::Label>(value);
                  })
      .WithOutlet("buttonClose", [](Platform::Object& self, const std::shared_ptr<Platform::Object>& value) {
        static_cast<TabPageCollectionViewCell&>(self).buttonClose = Platform::CheckedCast<Platform::Button>(value);
      });
  // A builder already registered under this name is kept.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildCell);
}

void TabPageCollectionViewCell::Update(const std::shared_ptr<MultiTabScreenController>& host, const TabEntry& entry,
                                       int index) {
  if (!setUp_) {
    setUp_ = true;
    labelTitle->SetLines(1);
    labelTitle->SetTextColor(Platform::Color::White());
    labelTitle->SetBackgroundColor(Platform::Color::Clear());
    // The host is stored on the first call only, so a cell must stay with one host.
    owner_ = host;
    buttonClose->SetTintColor(Platform::Color::White());
    buttonClose->SetImage(ColorPicker::ColorHelper::TintedImageA(CloseImageName, Platform::Color::White()),
                          Platform::ControlState::Normal);
    std::weak_ptr<TabPageCollectionViewCell> weak = SelfAs<TabPageCollectionViewCell>();
    buttonClose->AddTarget(
        [weak] {
          AppUtil::SafeInvoke([weak] {
            auto cell = weak.lock();
            auto owner = cell ? cell->Owner() : nullptr;
            if (!owner) return;
            // The tag is read at the touch, not captured at set-up, because later updates change
            // it. The range check covers tabs closed meanwhile: tag 2 with two tabs left closes
            // nothing.
            const int tag = cell->Tag();
            if (tag >= 0 && tag < static_cast<int>(owner->Tabs.size())) owner->CloseTab(owner->Tabs[static_cast<std::size_t>(tag)]);
          });
        },
        Platform::ControlEvent::TouchUpInside);
  }
  labelTitle->SetText(entry.Title);
  SetTag(index);
  buttonClose->SetHidden(host->KeepsFirstTab && index == 0);
  const Platform::ColorPtr& bar = QuarnLibApplication::Current()->Theme->BarColor;
  // The current tab is recognised by address, so the entry passed in must be the host's own
  // object; a copy would get the darkened colour.
  Platform::ColorPtr background = host->CurrentTab && host->CurrentTab.get() == &entry
                                      ? bar
                                      : ColorPicker::ColorHelper::Darken(*bar);
  SetBackgroundColor(background);
  buttonClose->SetBackgroundColor(background);
}

}  // namespace QuarnLib
