/*
 * Looks up the chart screens' texts by key and fills in their arguments.
 */
#include "tools/charts/ChartTexts.h"

#include <vector>

#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

std::string ChartTexts::Get(const std::string& key) {
  // The tables are set up once, on the first call, and shared by later ones; the language is asked
  // for on every call.
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "ChartTexts");
  return tables.Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}

std::string ChartTexts::Format(const std::string& key, const std::string& first, const std::string& second) {
  return Platform::FormatComposite(Get(key), std::vector<Platform::Value>{Platform::Value(first), Platform::Value(second)});
}

}  // namespace QuarnLib
