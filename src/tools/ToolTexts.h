// The data tools' own user-visible texts (query studio, files, mail) in the
// user's language: base name "ToolTexts" in the resource folder. A key that
// no table holds comes back as the key itself; a test checks that every key
// has a neutral text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Value.h"

#define QUARN_TOOL_TEXTS(X)                                                                           \
  /* Mail. The recipient of the tools' mails is empty: the draft gets no To. */                       \
  X(MailUnavailableText) X(MailRecipient)                                                             \
  /* The query screen and the studio. */                                                              \
  X(QueryRequiredText) X(QueryRunTitle) X(QueryBackTitle) X(QueryTableTitle) X(NonQueryCaption)       \
  X(ResultCaption) X(DefaultTabTitle) X(QueryFileExtension) X(QueryFileName) X(QueryMailBody)         \
  X(FileSavedText)                                                                                     \
  /* Local files. */                                                                                   \
  X(FilesRootName) X(FolderExistsText) X(InvalidNameText) X(SaveFolderName)          \
  /* The file browsers. */                                                                             \
  X(FileNameCaption) X(BadFileNameText) X(OverwriteText) X(ReplaceText) X(FolderFormTitle) X(FolderText) X(FileText)  \
  X(NameTitle) X(PathTitle) X(TypeTitle) X(ChooseFileText) X(FileMailBody) X(OwnFileText)             \
  /* The result grid's menu. */                                                                        \
  X(ResultMenuChart) X(ResultMenuExport) X(ResultMenuMail)                                            \
  /* Which rows a chart or an export covers. */                                                        \
  X(RowsOfPageText) X(AllRowsText) X(OneRowOfPageText) X(OneRowText)                                \
  /* A statement's count of changed rows. */                                                           \
  X(RowsChangedText) X(OneRowChangedText)

namespace QuarnLib {

class ToolTexts {
 public:
  static std::string Localize(const std::string& key);
  // Localize(key) with {0}-style placeholders filled in.
  static std::string Format(const std::string& key, const std::vector<Platform::Value>& arguments);
  static const std::vector<std::string>& Keys();
  // Which rows a chart or an export of a page covers: "the 25 rows of page 1
  // of 120" while the result has further pages, else "all 25 rows" (one
  // row is "the one row").
  static std::string RowsCovered(std::size_t rows, int32_t page, int32_t pages);
  // A statement's answer when it is a bare count: "0 rows changed",
  // "1 row changed"; any other answer as it stands.
  static std::string StatementAnswer(const std::string& answer);
  // A file written where the user chose: its name and folder.
  static std::string FileSaved(const std::string& name, const std::string& folder);
  // A save refused because its target is one of the app's own files.
  static std::string OwnFileRefused(const std::string& name);

#define QUARN_DECLARE_TOOL_TEXT(name) static std::string name();
  QUARN_TOOL_TEXTS(QUARN_DECLARE_TOOL_TEXT)
#undef QUARN_DECLARE_TOOL_TEXT
};

}  // namespace QuarnLib
