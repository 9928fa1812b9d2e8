#include "shell/app/QuarnLibApplication.h"

#include <atomic>

#include "colours/ColorHelper.h"
#include "model/protocol/AlertPresenter.h"
#include "model/store/AppSettings.h"
#include "model/protocol/BridgeSettingsSource.h"
#include "model/store/LocalStore.h"
#include "platform/Application.h"
#include "platform/Bundle.h"
#include "platform/Errors.h"
#include "platform/NavigationController.h"
#include "platform/Screen.h"
#include "platform/Window.h"
#include "shell/theme/AlertHelper.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/PopupScreenController.h"
#include "shell/nodes/NodeNames.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "toolkit/AppPaths.h"

namespace QuarnLib {

using ColorPicker::ColorHelper;

QuarnLibApplication*& QuarnLibApplication::Instance() {
  static QuarnLibApplication* instance = nullptr;
  return instance;
}

namespace {

// The request executor shows its failures through the alert helpers.
class ShellAlertPresenter final : public AlertPresenter {
 public:
  void ShowMessage(const std::string& message, bool isError) override { AlertHelper::ShowMessage(message, isError); }
  void ShowException(std::exception_ptr error) override { AlertHelper::ShowException(error); }
};

// The executor reads the in-process switch from the application's settings.
class ApplicationSettingsSource final : public BridgeSettingsSource {
 public:
  bool InProcessBridge() const override {
    auto application = QuarnLibApplication::Current();
    if (!application) return false;
    auto settings = application->LiveSettings();
    return settings && settings->InProcessBridge;
  }
};

}  // namespace

QuarnLibApplication::QuarnLibApplication() {
  Instance() = this;
  AlertPresenter::Set(std::make_shared<ShellAlertPresenter>());
  BridgeSettingsSource::Set(std::make_shared<ApplicationSettingsSource>());
}

// The two services stay: without an application they show alerts all the
// same and answer HTTP.
QuarnLibApplication::~QuarnLibApplication() {
  if (Instance() == this) Instance() = nullptr;
}

std::shared_ptr<QuarnLibApplication> QuarnLibApplication::Current() {
  QuarnLibApplication* instance = Instance();
  if (!instance) return nullptr;
  auto self = instance->weak_from_this().lock();
  return std::static_pointer_cast<QuarnLibApplication>(self);
}

std::shared_ptr<AppSettings> QuarnLibApplication::LiveSettings() const { return std::atomic_load(&Settings); }

void QuarnLibApplication::ReplaceSettings(std::shared_ptr<AppSettings> settings) {
  std::atomic_store(&Settings, std::move(settings));
}

const AppSettings& QuarnLibApplication::RequireSettings() const {
  if (!Settings) throw Platform::InvalidOperation("the settings are not loaded yet");
  return *Settings;
}

Platform::ColorPtr QuarnLibApplication::ThemeColor() const {
  return UIHelper::GetThemeColor(RequireSettings().ThemeColorName.value_or(""));
}
Platform::ColorPtr QuarnLibApplication::PrimaryColor() const {
  return UIHelper::GetColor(RequireSettings().PrimaryColorHex.value_or(""));
}
Platform::ColorPtr QuarnLibApplication::SecondaryColor() const {
  return UIHelper::GetColor(RequireSettings().SecondaryColorHex.value_or(""));
}
Platform::ColorPtr QuarnLibApplication::PanelColor() const {
  return UIHelper::GetColor(RequireSettings().PanelColorHex.value_or(""));
}

std::function<void()>& QuarnLibApplication::SettingsLoadedStep() {
  static std::function<void()> step;
  return step;
}

void QuarnLibApplication::SetSettingsLoadedStep(std::function<void()> step) { SettingsLoadedStep() = std::move(step); }

std::string QuarnLibApplication::AppKindText() {
  return Platform::Bundle::Main().InfoText(AppKindInfoKey).value_or("");
}

void QuarnLibApplication::WillTerminate(Platform::Application&) { PopupScreenController::CloseAll(); }

bool QuarnLibApplication::FinishedLaunching(Platform::Application&) {
  Launch();
  return true;
}

namespace {

// Fills an empty hex text from its colour name.
void FillHex(std::optional<std::string>& hex, const std::optional<std::string>& name) {
  if (hex && !hex->empty()) return;
  hex = ColorHelper::ToHexString(*UIHelper::GetThemeColor(name.value_or("")));
}

}  // namespace

void QuarnLibApplication::Launch() {
  // The toolkit's folder (its Logs subfolder is the log folder, which the
  // file browser hides), so the dispatcher's and the shown failures are
  // logged from here on.
  Toolkit::AppPaths::SetBaseFolder(UIHelper::GetDocumentsPath());
  // 1. The settings row: the stored one, or the defaults on first use. A
  // damaged or read-only database ends the launch with its message.
  auto defaults = UIHelper::CreateDefaultSettings();
  Settings = LocalStore::Init(UIHelper::GetDocumentsPath(), *defaults);
  if (SettingsLoadedStep()) SettingsLoadedStep()();
  // 2. What the user must know about the stored secrets, looked at before
  // any screen reads one (a read narrows a key file quietly) and shown once
  // the window exists.
  const auto tellAboutSecrets = CheckStoredSecrets();
  // 3. The three hex texts, where empty, from their colour names.
  FillHex(Settings->PrimaryColorHex, Settings->PrimaryColorName);
  FillHex(Settings->SecondaryColorHex, Settings->SecondaryColorName);
  FillHex(Settings->PanelColorHex, Settings->PanelColorName);
  // 4. Saved on every launch.
  LocalStore::UpdateSettings(*Settings);
  // 5, 6. The theme and the global appearance.
  CreateThemeOrFallBack();
  UIHelper::ApplyAppearance();
  // 7-11. The root screen in a navigation controller in a new key window.
  auto root = BaseScreenController::Create(NodeNames::RootNode, nullptr);
  auto navigation = std::make_shared<Platform::NavigationController>(root);
  SetWindow(std::make_shared<Platform::Window>(Platform::Screen::Main().Bounds()));
  Window()->SetRootViewController(navigation);
  Window()->MakeKeyAndVisible();
  tellAboutSecrets();
}

// Once per launch, one alert (none when all is well): the key file was
// readable by others, is damaged, or stored passwords can no longer be read.
std::function<void()> QuarnLibApplication::CheckStoredSecrets() {
  try {
    return [notices = LocalStore::CheckSecrets()] { AlertHelper::ShowMessages(notices, true); };
  } catch (...) {
    return [failure = std::current_exception()] { AlertHelper::ShowException(failure); };
  }
}

// A theme that cannot be built (a colour text that no longer resolves, a
// stored name of no colour) would fail every launch: this session uses the
// default names instead, and the failure is shown once the window exists.
void QuarnLibApplication::CreateThemeOrFallBack() {
  try {
    Theme = Theme::CreateTheme();
    return;
  } catch (...) {
    std::exception_ptr failure = std::current_exception();
    auto defaults = UIHelper::CreateDefaultSettings();
    Settings->BackgroundName = defaults->BackgroundName;
    Settings->ThemeColorName = defaults->ThemeColorName;
    Settings->PrimaryColorName = defaults->PrimaryColorName;
    Settings->SecondaryColorName = defaults->SecondaryColorName;
    Settings->PanelColorName = defaults->PanelColorName;
    Settings->PrimaryColorHex.reset();
    Settings->SecondaryColorHex.reset();
    Settings->PanelColorHex.reset();
    FillHex(Settings->PrimaryColorHex, Settings->PrimaryColorName);
    FillHex(Settings->SecondaryColorHex, Settings->SecondaryColorName);
    FillHex(Settings->PanelColorHex, Settings->PanelColorName);
    Theme = Theme::CreateTheme();
    AlertHelper::ShowException(failure);
  }
}

}  // namespace QuarnLib
