// The application nodes of the settings: the launcher, and the web page it
// opens. The data tools build them for the node factory.
#pragma once

namespace QuarnLib {
class BaseScreenController;
}

namespace QuarnLib::SettingsNodes {

// The launcher of the settings, opened from the root screen's menu.
inline constexpr const char* SettingsNode = "SettingsNode";
// One web page with back, forward, reload and mail.
inline constexpr const char* WebViewNode = "WebViewNode";

// Hands the node factory the builders of both nodes.
void Register();

// Opens the node of that name from `screen` as its child: the screen's child
// node name is set for the opening and put back at once.
void OpenNamedChild(BaseScreenController& screen, const char* nodeName);

}  // namespace QuarnLib::SettingsNodes
