// What the grid's and the row view's export helpers share: the six-entry
// choice (save or mail, each as CSV, spreadsheet or PDF), the save and mail
// flows, and the three producers. The producers run on a worker task over a
// snapshot of the rows taken on the main thread, and write into a temporary
// file; a save then moves that file over the target in one rename. Busy
// always comes down; a failure shows its error and saves or mails nothing.
//
// The helper holds its owner screen weakly: once the owner is gone, an
// operation under way does nothing further.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Object.h"
#include "tools/export/ExportSnapshot.h"

namespace QuarnLib {

class BaseListModel;
class OrientationScreenController;
class GridScreenController;
class SelectScreenController;

class ExportHelper : public Platform::Object {
 public:
  enum class Format { Csv, Spreadsheet, Pdf };
  // Writes the file of one format for a snapshot at a path.
  using Producer = std::function<void(const ExportSnapshot& snapshot, const std::string& path)>;
  static constexpr int EntryCount = 6;
  static constexpr double PopoverWidth = 650;

  explicit ExportHelper(const std::shared_ptr<OrientationScreenController>& owner);

  std::shared_ptr<OrientationScreenController> ExportOwner() const { return owner_.lock(); }
  // The choice screen of the last ShowExportMenu.
  // Held weakly: the choice screen holds this helper through its callback.
  std::weak_ptr<SelectScreenController> ChoiceScreen;

  // Opens the choice: a popup of 650 x PopoverHeight on a pad, pushed on a
  // phone.
  void ShowExportMenu();
  // The choice screen's callback: closes it, then runs the entry's
  // operation; an index outside 0..5 does nothing.
  void OnExportChoice(const std::string& text, int index);
  void SaveCsv(const std::string& caption) { Save(Format::Csv, caption); }
  void SaveSpreadsheet(const std::string& caption) { Save(Format::Spreadsheet, caption); }
  void SavePdf(const std::string& caption) { Save(Format::Pdf, caption); }
  void MailCsv() { Mail(Format::Csv); }
  void MailSpreadsheet() { Mail(Format::Spreadsheet); }
  void MailPdf() { Mail(Format::Pdf); }

  // Writes the snapshot on a worker task, then replaces the file at `path`
  // with it and offers the preview.
  void SaveExportAsync(Producer producer, const std::string& path, const std::string& title);
  // Writes the snapshot on a worker task, then composes a mail with the file
  // as `fileName` attached.
  void MailExportAsync(Producer producer, const std::string& fileName, const std::string& body,
                       const std::string& title);

  static Producer ProducerOf(Format format);
  static std::string Extension(Format format);
  // The six entry texts and keys, in index order.
  static std::vector<std::string> EntryTitles();
  static std::vector<std::string> EntryKeys();
  // (rows + 2) x 50 + (rows + 3) x 15 for two entries a row: 340 for six.
  static float PopoverHeight(int entries);
  // The column names and rows, the title and the header colours, copied. A
  // list of saved records (no result table) exports its grid's columns, each
  // record's members by the columns' keys.
  static ExportSnapshot TakeSnapshot(BaseListModel& model, std::vector<std::shared_ptr<Platform::Object>> rows,
                                     std::optional<std::vector<std::string>> columnNames, const std::string& title);

 protected:
  // Whether the choice may run (the grid needs a table with a row list).
  virtual bool CanExport() const { return true; }
  // The snapshot of what this helper exports, under the title.
  virtual ExportSnapshot Snapshot(const std::string& title) const = 0;
  // The title of the exported document, and the file names' stems.
  virtual std::string DocumentTitle() const = 0;
  virtual std::string SaveFileStem() const { return DocumentTitle(); }
  virtual std::string MailFileStem() const { return DocumentTitle(); }
  // Back to the owner before a flow starts (closes the browser or choice).
  virtual void ReturnForSave() = 0;
  virtual void ReturnForMail() = 0;

 private:
  void Save(Format format, const std::string& caption);
  void Mail(Format format);
  // The snapshot, or none after showing why it cannot be taken.
  std::optional<ExportSnapshot> SnapshotOrShow(const std::string& title) const;

  std::weak_ptr<OrientationScreenController> owner_;
};

}  // namespace QuarnLib
