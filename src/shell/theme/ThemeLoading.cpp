// The theme's load from the application object.
#include "model/store/AppSettings.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/theme/Theme.h"

namespace QuarnLib {

std::shared_ptr<Theme> Theme::CreateTheme() {
  auto theme = std::make_shared<Theme>();
  theme->LoadTheme();
  return theme;
}

void Theme::LoadTheme() { LoadTheme(ApplicationSource()); }

// Each reader captures the application and fetches its value only when called, so a source made
// earlier still yields the colours of the moment of loading.
ThemeSource Theme::ApplicationSource() {
  auto application = QuarnLibApplication::Current();
  // Checked before any reader exists, so LoadTheme() throws here without having changed a
  // property.
  if (!application || !application->Settings)
    throw Platform::InvalidOperation("the theme needs the application's settings");
  return {[application] { return application->Settings->BackgroundName; },
          [application] { return application->PrimaryColor(); },
          [application] { return application->SecondaryColor(); },
          [application] { return application->PanelColor(); }};
}

}  // namespace QuarnLib
