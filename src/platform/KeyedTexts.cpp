/*
 * Loads JSON text tables from a folder and looks texts up from the most specific language down to
 * the neutral table. The constructor reads them all at once, so a malformed table makes
 * construction fail, and Find then works from memory alone. Language names are normalised the same
 * way on load and on lookup. The current language is a separate process-wide value behind its own
 * mutex, and Find does not consult it.
 */
#include "platform/KeyedTexts.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/Errors.h"
#include "platform/Value.h"

namespace Platform {

namespace {

std::mutex languageMutex;
std::string currentLanguage;

// "de_CH" and "DE-ch" both become "de-ch".
std::string Normalise(std::string language) {
  // std::tolower is undefined for negative char values, hence the cast to unsigned char first.
  for (auto& c : language) c = c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return language;
}

std::map<std::string, std::string> ReadTable(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw NotFound("the text table " + path.string() + " is missing");
  Value json;
  try {
    json = Value::parse(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  } catch (const std::exception&) {
    ThrowNested(FormatError("the text table " + path.string() + " is not valid JSON"));
  }
  if (!json.is_object()) throw FormatError("the text table " + path.string() + " is not a JSON object");
  std::map<std::string, std::string> table;
  for (const auto& [key, text] : json.items()) {
    if (!text.is_string()) throw FormatError("the text " + key + " in " + path.string() + " is not a text");
    table.emplace(key, text.get<std::string>());
  }
  return table;
}

}  // namespace

KeyedTexts::KeyedTexts(const std::string& folder, const std::string& baseName) {
  namespace fs = std::filesystem;
  neutral_ = ReadTable(fs::path(folder) / (baseName + ".json"));
  const std::string prefix = baseName + ".";
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    // The 5 is the length of ".json". For base name "Texts" the prefix has 6 characters:
    // "Texts.de.json" (13) passes, while "Texts.json" (10) is skipped here, which also keeps the
    // length computed below from wrapping around.
    if (entry.path().extension() != ".json" || name.size() <= prefix.size() + 5 || name.rfind(prefix, 0) != 0)
      continue;
    std::string language = name.substr(prefix.size(), name.size() - prefix.size() - 5);
    languages_[Normalise(language)] = ReadTable(entry.path());
  }
}

std::optional<std::string> KeyedTexts::Find(const std::string& key, const std::string& language) const {
  std::string name = Normalise(language);
  // "de-ch" is tried first, then "de", then the loop ends. A table that lacks the key does not
  // stop the search, and an empty language goes straight to the neutral table.
  while (!name.empty()) {
    auto table = languages_.find(name);
    if (table != languages_.end()) {
      auto text = table->second.find(key);
      if (text != table->second.end()) return text->second;
    }
    auto dash = name.rfind('-');
    name = dash == std::string::npos ? std::string() : name.substr(0, dash);
  }
  auto text = neutral_.find(key);
  if (text != neutral_.end()) return text->second;
  return std::nullopt;
}

// No parent languages are tried: with only "de" loaded, "de-CH" gives false.
bool KeyedTexts::HasLanguage(const std::string& language) const { return languages_.count(Normalise(language)) > 0; }

std::string KeyedTexts::CurrentLanguage() {
  std::lock_guard lock(languageMutex);
  return currentLanguage;
}

void KeyedTexts::SetCurrentLanguage(const std::string& language) {
  std::lock_guard lock(languageMutex);
  currentLanguage = language;
}

}  // namespace Platform
