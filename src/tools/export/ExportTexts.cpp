/*
 * Looks up each export text under a key when it is asked for, and fills in the values of those
 * that carry some. The plain getters are generated from the QUARN_EXPORT_TEXTS list.
 */
#include "tools/export/ExportTexts.h"

#include <quarn/BuildSettings.h>

#include <nlohmann/json.hpp>

#include "platform/CompositeFormat.h"
#include "platform/KeyedTexts.h"

namespace QuarnLib {

namespace {
std::string Localize(const std::string& key) {
  // The tables are built once, on the first lookup, but the language is read on each call, so a
  // change of language shows in the next text.
  static const Platform::KeyedTexts tables(std::string(QuarnBuild::ResourceDir) + "/texts", "ExportTexts");
  return tables.Find(key, Platform::KeyedTexts::CurrentLanguage()).value_or(key);
}
}  // namespace

#define QUARN_DEFINE_EXPORT_TEXT(name) \
  std::string ExportTexts::name() { return Localize(#name); }
// X(CsvName) becomes CsvName() returning Localize("CsvName"), so renaming an entry also changes
// its key.
QUARN_EXPORT_TEXTS(QUARN_DEFINE_EXPORT_TEXT)
#undef QUARN_DEFINE_EXPORT_TEXT

std::string ExportTexts::CellTooLongText(size_t row, const std::string& caption) {
  return Platform::FormatComposite(Localize("CellTooLongText"),
                                   std::vector<Platform::Value>{Platform::Value(row), Platform::Value(caption)});
}

std::string ExportTexts::SavedMessage(const std::string& name, const std::string& folder,
                                      const std::string& coverage) {
  // Both texts get the same values in the same order, so the name comes second even when the
  // coverage before it is empty.
  return Platform::FormatComposite(Localize(coverage.empty() ? "SaveConfirmMessage" : "SavedRowsFormat"),
                                   std::vector<Platform::Value>{Platform::Value(coverage), Platform::Value(name),
                                                                Platform::Value(folder)});
}

std::string ExportTexts::MailBody(const std::string& body, const std::string& coverage) {
  if (coverage.empty()) return body;
  return Platform::FormatComposite(Localize("MailRowsFormat"),
                                   std::vector<Platform::Value>{Platform::Value(body), Platform::Value(coverage)});
}

}  // namespace QuarnLib
