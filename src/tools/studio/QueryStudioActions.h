// The list model of a query studio node, and the base of every database
// kind's command class, which sends the runs of the studio's tabs (RunQuery).
// Its own commands work on the current tab's query: save it to a file (the
// file browser in save mode), open a file into a new tab, mail it as an
// attachment, clear it, run it. On the standalone query screen they work on
// that screen.
#pragma once

#include <memory>

#include "model/protocol/BridgeCommand.h"
#include "shell/lists/BaseListModel.h"
#include "tools/studio/QueryRequest.h"

namespace QuarnLib {

class FileNode;
class MultiTabScreenController;
class QueryScreenController;

class QueryStudioActions : public BaseListModel {
 public:
  static constexpr const char* TypeName = "QueryStudioActions";

  // Sends the request; nothing here (each kind's command class sends it).
  virtual void RunQuery(const QueryRequest& request, BridgeCommand::Completion completion);

  // The model's screen as a tab host, or null.
  std::shared_ptr<MultiTabScreenController> Studio() const;
  // The current tab's query screen; the model's own screen when that is a
  // query screen (the standalone one); null when there is none (no tab left).
  std::shared_ptr<QueryScreenController> CurrentQuery() const;

  void SaveQueryToFile();
  void OpenQueryFile();
  // Writes the current query into the chosen file (the browser gave a name
  // without an extension the query-file extension before it asked about an
  // overwrite).
  void OnQueryFileSaved(const std::shared_ptr<FileNode>& file);
  void OnQueryFileOpened(const std::shared_ptr<FileNode>& file);
  void MailQuery();

  // Open (a query file into a new tab).
  void OnCode16() override { OpenQueryFile(); }
  // Export: the query saved to a file.
  void OnCode20() override { SaveQueryToFile(); }
  // Mail: the query as an attachment.
  void OnCode9() override { MailQuery(); }
  // Run: the current query.
  void OnCode13() override;
  // Clear: the current query's texts.
  void OnCode29() override;
  // Query: the current query's text with the SQL keyboard.
  void OnCode5() override;
  // Menu: a single query screen of the studio's database, with a starter
  // query or blank, pushed over the studio.
  void OnCode30(const ObjectPtr& sender) override;

  // Opens the query studio of the model's node kind for the model's screen
  // (the node's own child is left as it was): the command of a database
  // list's query button.
  static void OpenStudio(BaseListModel& model);

  static void Register(Platform::TypeRegistry& registry);

 private:
  // The current query's text; the query-required message (with `isError`)
  // and none when it is empty or there is no query.
  std::optional<std::string> RequiredQueryText(bool isError) const;
  // The text into the file; the tab takes the file's name.
  void WriteQueryFile(const std::shared_ptr<FileNode>& file);
  // Back from the file browser to the model's own screen.
  void CloseBrowser();
};

}  // namespace QuarnLib
