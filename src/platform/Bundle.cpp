#include "platform/Bundle.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "platform/Application.h"

namespace Platform {

Bundle& Bundle::Main() {
  static Bundle bundle;
  return bundle;
}

Bundle::Bundle() : resourceDir_(QuarnBuild::ResourceDir) {}

std::optional<std::string> Bundle::InfoText(const std::string& key) const {
  if (auto it = overrides_.find(key); it != overrides_.end()) return it->second;
  if (key == "AppKindText") return std::string(QuarnBuild::AppKindText);
  return std::nullopt;
}

void Bundle::SetResourceDir(std::string dir) {
  resourceDir_ = std::move(dir);
  tables_.clear();
}

void Bundle::Reset() {
  overrides_.clear();
  SetResourceDir(QuarnBuild::ResourceDir);
}

const std::map<std::string, std::string>& Bundle::Table(const std::string& name) const {
  auto it = tables_.find(name);
  if (it != tables_.end()) return it->second;
  std::map<std::string, std::string> table;
  std::ifstream in(resourceDir_ + "/text/" + name + ".json");
  if (in) {
    // A malformed table counts as empty: every key then answers itself.
    auto json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_object())
      for (auto& [key, value] : json.items())
        if (value.is_string()) table[key] = value.get<std::string>();
  }
  return tables_.emplace(name, std::move(table)).first->second;
}

std::string Bundle::Localize(const std::string& key) const {
  const std::string& language = Application::Shared().Profile().Language;
  if (!language.empty() && language.find('/') == std::string::npos && language.find("..") == std::string::npos) {
    const auto& table = Table(language);
    if (auto it = table.find(key); it != table.end()) return it->second;
  }
  const auto& neutral = Table("neutral");
  if (auto it = neutral.find(key); it != neutral.end()) return it->second;
  return key;
}

}  // namespace Platform
