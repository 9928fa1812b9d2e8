/*
 * Takes an export from the menu to a saved or mailed file. ShowExportMenu offers each action with
 * each format, OnExportChoice turns the chosen index into Save or Mail, and both lead to Produce,
 * which fills a temporary file on a worker task and then finishes on the main thread. The rows and
 * colours are copied into a snapshot before the worker starts, so the producer does not read the
 * model. Snapshot, titles and the way back are left to overrides such as those of the row export.
 */
#include "tools/export/ExportHelper.h"

#include <filesystem>
#include <fstream>

#include "colours/ColorHelper.h"
#include "records/FileNode.h"
#include "records/ResultRow.h"
#include "records/ResultTable.h"
#include "platform/Background.h"
#include "platform/Errors.h"
#include "platform/Record.h"
#include "shell/app/QuarnLibApplication.h"
#include "shell/lists/BaseListModel.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/OrientationScreenController.h"
#include "shell/screens/SelectScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/Theme.h"
#include "shell/theme/UIHelper.h"
#include "tools/export/CsvExporter.h"
#include "tools/export/ExportMeasurer.h"
#include "tools/export/ExportOutlets.h"
#include "tools/export/ExportTexts.h"
#include "tools/export/PdfExporter.h"
#include "tools/export/SpreadsheetExporter.h"
#include "tools/export/TemporaryFile.h"
#include "tools/files/LocalFiles.h"

namespace QuarnLib {

namespace {

// The order fixes the order of the menu: EntryTitles and EntryKeys loop over this array, and
// OnExportChoice indexes it with the chosen entry, so all three change together.
constexpr ExportHelper::Format Formats[] = {ExportHelper::Format::Csv, ExportHelper::Format::Spreadsheet,
                                            ExportHelper::Format::Pdf};
// The keys of the two actions; a key is the action key and the format name
// in lower case without spaces.
constexpr const char* SaveKey = "save.";
constexpr const char* MailKey = "mail.";

// The switch has no default, so a compiler can warn when a new format lacks a name; the empty text
// covers values outside the enum.
std::string FormatName(ExportHelper::Format format) {
  switch (format) {
    case ExportHelper::Format::Csv: return ExportTexts::CsvName();
    case ExportHelper::Format::Spreadsheet: return ExportTexts::SpreadsheetName();
    case ExportHelper::Format::Pdf: return ExportTexts::PdfName();
  }
  return {};
}

std::string MailBody(ExportHelper::Format format) {
  switch (format) {
    case ExportHelper::Format::Csv: return ExportTexts::CsvMailBody();
    case ExportHelper::Format::Spreadsheet: return ExportTexts::SpreadsheetMailBody();
    case ExportHelper::Format::Pdf: return ExportTexts::PdfMailBody();
  }
  return {};
}

// Lowers the name and drops its spaces, so "Ab C" becomes "abc". The cast matters because tolower
// is undefined for negative values, which bytes above 0x7F can have as plain char.
std::string KeyOf(const std::string& name) {
  std::string key;
  for (char c : name)
    if (c != ' ') key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return key;
}

// Writes the file through a stream; a stream that failed is an error.
void WriteStream(const std::string& path, const std::string& failure, const std::function<void(std::ostream&)>& write) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  write(out);
  // Closing writes out what the stream still buffers, so a disk that fills up only now is caught
  // by the check below.
  out.close();
  if (!out) throw Platform::Error(failure);
}

ColorPicker::ColorComponents Rgb(const Platform::ColorPtr& color) {
  return color ? ColorPicker::ColorHelper::ToRgb(*color) : ColorPicker::ColorComponents{};
}

}  // namespace

ExportHelper::ExportHelper(const std::shared_ptr<OrientationScreenController>& owner) : owner_(owner) {}

// Actions are the outer loop and formats the inner one, here and in EntryKeys, so a title and a
// key at the same index belong together: 0 to 2 save, 3 to 5 mail.
std::vector<std::string> ExportHelper::EntryTitles() {
  std::vector<std::string> titles;
  for (const std::string& action : {TextTable::SaveCaption(), TextTable::MailCaption()})
    for (auto format : Formats) titles.push_back(action + ExportTexts::ChoiceSeparator() + FormatName(format));
  return titles;
}

// The second half of a key comes from the format's name text, so changing that text changes the
// key as well.
std::vector<std::string> ExportHelper::EntryKeys() {
  std::vector<std::string> keys;
  for (const std::string action : {SaveKey, MailKey})
    for (auto format : Formats) keys.push_back(action + KeyOf(FormatName(format)));
  return keys;
}

// Counts two entries to a row and rounds up: 6 entries make 3 rows and a height of 5 * 50 + 6 * 15
// = 340, and 5 entries give the same.
float ExportHelper::PopoverHeight(int entries) {
  const int rows = entries / 2 + entries % 2;
  return static_cast<float>(rows + 2) * 50.0f + static_cast<float>(rows + 3) * 15.0f;
}

std::string ExportHelper::Extension(Format format) {
  switch (format) {
    case Format::Csv: return ExportTexts::CsvExtension();
    case Format::Spreadsheet: return ExportTexts::SpreadsheetExtension();
    case Format::Pdf: return ExportTexts::PdfExtension();
  }
  return {};
}

// The returned functions capture nothing of the helper. All they need arrives as arguments, so
// they can run on the worker whatever happens to the helper meanwhile.
ExportHelper::Producer ExportHelper::ProducerOf(Format format) {
  switch (format) {
    case Format::Csv:
      return [](const ExportSnapshot& snapshot, const std::string& path) {
        WriteStream(path, ExportTexts::CsvFailedText(), [&](std::ostream& out) { CsvExporter::Write(snapshot, out); });
      };
    case Format::Spreadsheet:
      return [](const ExportSnapshot& snapshot, const std::string& path) {
        SpreadsheetExporter::WriteFile(snapshot, path, ExportMeasurer());
      };
    case Format::Pdf:
      return [](const ExportSnapshot& snapshot, const std::string& path) {
        WriteStream(path, ExportTexts::PdfFailedText(),
                    [&](std::ostream& out) { PdfExporter::Write(snapshot, out, ExportMeasurer()); });
      };
  }
  return {};
}

// Copies result rows through the arena and turns plain records into rows, the latter only when the
// model has no ResultTable. An item that is neither, or null, is skipped without an error, so the
// snapshot can hold fewer rows than were passed in.
ExportSnapshot ExportHelper::TakeSnapshot(BaseListModel& model, std::vector<std::shared_ptr<Platform::Object>> rows,
                                          std::optional<std::vector<std::string>> columnNames,
                                          const std::string& title) {
  ExportSnapshot snapshot;
  snapshot.Columns = model.ResultTable ? model.ResultTable->Columns : model.Columns();
  snapshot.Rows.reserve(rows.size());
  // The rows' copies lie side by side, as the answer reader keeps rows.
  CellArena arena;
  for (const auto& item : rows) {
    if (auto row = std::dynamic_pointer_cast<ResultRowItem>(item)) {
      snapshot.Rows.emplace_back(*row, arena);
    } else if (auto record = std::dynamic_pointer_cast<Platform::Record>(item); record && !model.ResultTable) {
      ResultRow recordRow;
      // Counts the rows kept so far, so a skipped item leaves no gap in the numbering.
      recordRow.Index = static_cast<int32_t>(snapshot.Rows.size());
      // Every column gets a cell under its own Index, the number by which ExportColumns::CellView
      // later finds it. A member the record lacks gets a default Value.
      for (const auto& column : snapshot.Columns) {
        const std::string name = column.Name.value_or("");
        recordRow.Cells.emplace_back(column.Index, Platform::HasMember(*record, name)
                                                       ? Platform::GetMember(*record, name)
                                                       : Platform::Value());
      }
      snapshot.Rows.push_back(std::move(recordRow));
    }
  }
  snapshot.ColumnNames = std::move(columnNames);
  snapshot.Title = title;
  // Read here because the producer receives only the snapshot. Without a current application or a
  // theme, the colours concerned keep the snapshot's defaults.
  if (auto application = QuarnLibApplication::Current()) {
    snapshot.HeaderBackground = Rgb(application->PrimaryColor());
    if (application->Theme) snapshot.HeaderText = Rgb(application->Theme->BarTextColor);
  }
  return snapshot;
}

void ExportHelper::ShowExportMenu() {
  auto owner = ExportOwner();
  if (!owner) return;
  auto choice = Platform::CheckedCast<SelectScreenController>(
      BaseScreenController::Create(NodeNames::SelectNode, owner->GetChildParameter()));
  choice->Titles = EntryTitles();
  choice->Keys = EntryKeys();
  auto self = std::static_pointer_cast<ExportHelper>(shared_from_this());
  // The index handed on counts along Titles, which is what OnExportChoice decodes; the text is
  // used only as the caption of the file browser.
  choice->Callback = [self](const std::string& text, int index) { self->OnExportChoice(text, index); };
  ChoiceScreen = choice;
  if (UIHelper::IsPad()) {
    owner->ShowPopup(choice, {PopoverWidth, PopoverHeight(static_cast<int>(choice->Titles.size()))}, 0, nullptr, {},
                     true, false, true);
  } else {
    owner->Push(choice);
  }
}

void ExportHelper::OnExportChoice(const std::string& text, int index) {
  auto owner = ExportOwner();
  if (!owner) return;
  // Leaves the choice screen before the checks, so it closes even when nothing can be exported.
  owner->NavigateBack("");
  if (!CanExport() || index < 0 || index >= EntryCount) return;
  // Index 4 gives 4 % 3 = 1, the spreadsheet, and since it is not below 3 the file is mailed. The
  // range check above keeps a negative index away from the array.
  const Format format = Formats[index % 3];
  if (index < 3) Save(format, text);
  else Mail(format);
}

// Saving needs a path first, so the export itself starts in the file browser's callback. The
// callback holds the helper, which therefore outlives the browsing, and asks for the document
// title only once a file is picked.
void ExportHelper::Save(Format format, const std::string& caption) {
  auto owner = ExportOwner();
  if (!owner) return;
  auto self = std::static_pointer_cast<ExportHelper>(shared_from_this());
  ExportOutlets::Current().OpenFileBrowser(owner, SaveFileStem() + Extension(format), caption,
                                           [self, format](const FileNode& file) {
                                             self->SaveExportAsync(ProducerOf(format), file.FullPath.value_or(""),
                                                                   self->DocumentTitle());
                                           });
}

// Nothing has to be picked for a mail, so the export starts at once.
void ExportHelper::Mail(Format format) {
  MailExportAsync(ProducerOf(format), MailFileStem() + Extension(format), MailBody(format), DocumentTitle());
}

namespace {

// Runs the producer over the snapshot into `file` on a worker task; `done`
// runs on the main thread after busy came down, only when the owner is
// still there and the producer succeeded. A failure is shown.
void Produce(const std::shared_ptr<OrientationScreenController>& owner, ExportHelper::Producer producer,
             ExportSnapshot snapshot, std::shared_ptr<TemporaryFile> file,
             std::function<void(const std::shared_ptr<OrientationScreenController>&)> done) {
  owner->ShowBusy();
  // Held weakly so that a long export does not keep a closed screen alive.
  std::weak_ptr<OrientationScreenController> weakOwner = owner;
  // Producer and snapshot move into the task, while the file is shared with the continuation, so
  // it still exists when the result is moved or read.
  Platform::Task<void>::Run([producer = std::move(producer), snapshot = std::move(snapshot), file] {
    producer(snapshot, file->Path());
  }).Then([weakOwner, file, done = std::move(done)](const Platform::Outcome<void>& outcome) {
    auto owner = weakOwner.lock();
    if (owner) owner->HideBusy();
    // A failure is shown even when the owner has gone, whereas a finished result is then dropped,
    // since there is no screen to go on from.
    if (!outcome.Succeeded()) {
      AlertHelper::ShowException(outcome.Error());
      return;
    }
    if (!owner) return;
    // Moving the file or opening the mail can throw; catching it here shows the error instead of
    // letting it escape from the continuation.
    try {
      done(owner);
    } catch (...) {
      AlertHelper::ShowException(std::current_exception());
    }
  });
}

}  // namespace

// Snapshot may throw, as the row export does when its list is gone. An empty result means the user
// has already been told, so callers just stop.
std::optional<ExportSnapshot> ExportHelper::SnapshotOrShow(const std::string& title) const {
  try {
    return Snapshot(title);
  } catch (...) {
    AlertHelper::ShowException(std::current_exception());
    return std::nullopt;
  }
}

void ExportHelper::SaveExportAsync(Producer producer, const std::string& path, const std::string& title) {
  auto owner = ExportOwner();
  if (!owner) return;
  // Comes before any navigation or writing, so an exception from it leaves the screens and the
  // target as they were.
  LocalFiles::RefuseOwnFile(path);
  ReturnForSave();
  auto snapshot = SnapshotOrShow(title);
  if (!snapshot) return;
  const std::string folder = std::filesystem::path(path).parent_path().string();
  // Placing the temporary file in the target's folder spares the final move from crossing file
  // systems, and the target path is not touched until the producer has succeeded. A bare name such
  // as "list.csv" has an empty parent path, hence the ".".
  auto file = std::make_shared<TemporaryFile>(folder.empty() ? "." : folder, std::filesystem::path(path).extension());
  // Copied out now, because the snapshot is moved into the worker task below while the message
  // needs its coverage afterwards.
  const std::string coverage = snapshot->Coverage;
  Produce(owner, std::move(producer), std::move(*snapshot), file,
          [file, path, coverage](const std::shared_ptr<OrientationScreenController>& owner) {
            // If the move throws, Produce shows the error and the confirmation that the file was
            // saved does not appear.
            file->MoveTo(path);
            // The question can stay open for any time, so its callback holds the screen weakly
            // again and skips the preview if the screen has gone.
            std::weak_ptr<OrientationScreenController> weakOwner = owner;
            const std::string name = std::filesystem::path(path).filename().string();
            AlertHelper::Confirm(ExportTexts::SaveConfirmTitle(),
                                 ExportTexts::SavedMessage(name, LocalFiles::ShownFolder(path), coverage),
                                 ExportTexts::SaveConfirmText(), ExportTexts::SaveCancelText(), [weakOwner, path] {
                                   if (auto owner = weakOwner.lock()) ExportOutlets::Current().ShowPreview(path, owner);
                                 });
          });
}

// The file name serves only as the attachment's name and as the source of the extension; the
// content goes through a temporary file in the system's temporary folder.
void ExportHelper::MailExportAsync(Producer producer, const std::string& fileName, const std::string& body,
                                   const std::string& title) {
  auto owner = ExportOwner();
  if (!owner) return;
  ReturnForMail();
  auto snapshot = SnapshotOrShow(title);
  if (!snapshot) return;
  auto file = std::make_shared<TemporaryFile>(std::filesystem::temp_directory_path().string(),
                                              std::filesystem::path(fileName).extension());
  // Built before the snapshot is moved away in the next call, since it needs the coverage text.
  const std::string mailBody = ExportTexts::MailBody(body, snapshot->Coverage);
  Produce(owner, std::move(producer), std::move(*snapshot), file,
          [file, fileName, mailBody](const std::shared_ptr<OrientationScreenController>& owner) {
            // Runs only after the producer succeeded, so the attachment is read from a completely
            // written file. ReadAll passes the content itself, not the path, to the mail outlet.
            ExportOutlets::Current().SendMail(ExportTexts::MailSubjectText(), mailBody, owner, file->ReadAll(),
                                              fileName, ExportTexts::MailRecipient());
          });
}

}  // namespace QuarnLib
