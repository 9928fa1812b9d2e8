/*
 * Carries out the query commands of a studio, or of a query screen standing alone, on whichever
 * query CurrentQuery finds at that moment. Saving and opening run in two halves: the first shows
 * the file browser and returns, the second starts from the browser's callback, closes the browser
 * and then writes or reads the text. No tab or query is held between the halves, so the second
 * looks them up again. Sending a run is left to derived classes through RunQuery.
 */
#include "tools/studio/QueryStudioActions.h"

#include <filesystem>

#include "records/FileNode.h"
#include "records/NodeDescriptor.h"
#include "platform/TypeRegistry.h"
#include "shell/menus/NodeLinkMenu.h"
#include "shell/nodes/NodeNames.h"
#include "shell/screens/BaseScreenController.h"
#include "shell/screens/MultiTabScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/ToolTexts.h"
#include "shell/theme/TextTable.h"
#include "tools/files/FileBrowserOpeners.h"
#include "tools/files/FileNameRule.h"
#include "tools/files/LocalFiles.h"
#include "tools/mail/MailHelper.h"
#include "tools/studio/QueryScreenController.h"
#include "tools/tabledata/ViewSwitch.h"

namespace QuarnLib {

void QueryStudioActions::Register(Platform::TypeRegistry& registry) {
  registry.Register<QueryStudioActions>(TypeName, BaseListModel::TypeName).WithFactory([] {
    return std::make_shared<QueryStudioActions>();
  });
}

void QueryStudioActions::OpenStudio(BaseListModel& model) { ViewSwitch::Open(model, NodeNames::QueryStudioNode); }

// Neither argument is used, so with this base class alone the completion is not called and a run
// gets no answer.
void QueryStudioActions::RunQuery(const QueryRequest&, BridgeCommand::Completion) {}

std::shared_ptr<MultiTabScreenController> QueryStudioActions::Studio() const {
  return std::dynamic_pointer_cast<MultiTabScreenController>(Screen());
}

std::shared_ptr<QueryScreenController> QueryStudioActions::CurrentQuery() const {
  // A studio without a current tab ends here with null; the model's own screen is tried only when
  // it is not a tab host.
  if (auto studio = Studio())
    return studio->CurrentTab ? std::dynamic_pointer_cast<QueryScreenController>(studio->CurrentTab->Screen) : nullptr;
  return std::dynamic_pointer_cast<QueryScreenController>(Screen());
}

std::optional<std::string> QueryStudioActions::RequiredQueryText(bool isError) const {
  auto query = CurrentQuery();
  // Only a text of length zero is refused: a single space passes and is returned unchanged.
  if (!query || query->QueryText().empty()) {
    AlertHelper::ShowMessage(ToolTexts::QueryRequiredText(), isError);
    return std::nullopt;
  }
  return query->QueryText();
}

void QueryStudioActions::SaveQueryToFile() {
  if (!RequiredQueryText(true)) return;
  auto screen = Screen();
  if (!screen) return;
  auto studio = Studio();
  std::string name = studio && studio->CurrentTab ? studio->CurrentTab->Title : ToolTexts::DefaultTabTitle();
  // A title that already has an extension is kept, so a tab named after its file offers the same
  // name again.
  if (!std::filesystem::path(name).has_extension()) name += ToolTexts::QueryFileExtension();
  // The callback holds the model weakly, so an open browser does not keep it alive and a late
  // choice does nothing. The cast needs the model to be owned by a shared pointer, as the
  // registered factory makes it.
  std::weak_ptr<QueryStudioActions> weak = std::static_pointer_cast<QueryStudioActions>(shared_from_this());
  FileBrowserOpeners::OpenLocalFileBrowser(
      *screen, FileBrowserMode::Save, name,
      [weak](const std::shared_ptr<FileNode>& file) {
        if (auto self = weak.lock()) self->OnQueryFileSaved(file);
      },
      "", ToolTexts::QueryFileExtension());
}

void QueryStudioActions::OpenQueryFile() {
  auto screen = Screen();
  if (!screen) return;
  std::weak_ptr<QueryStudioActions> weak = std::static_pointer_cast<QueryStudioActions>(shared_from_this());
  FileBrowserOpeners::OpenLocalFileBrowser(*screen, FileBrowserMode::Open, std::nullopt,
                                           [weak](const std::shared_ptr<FileNode>& file) {
                                             if (auto self = weak.lock()) self->OnQueryFileOpened(file);
                                           },
                                           "");
}

void QueryStudioActions::CloseBrowser() {
  if (auto screen = Screen()) screen->NavigateBack(screen->Node ? screen->Node->Name.value_or("") : "");
}

// The browser completed the name with the query file extension before it
// asked about an overwrite: the file confirmed is the file written.
void QueryStudioActions::OnQueryFileSaved(const std::shared_ptr<FileNode>& file) {
  // The browser is closed even when no file was given; only the write depends on the file.
  CloseBrowser();
  if (file) WriteQueryFile(file);
}

void QueryStudioActions::WriteQueryFile(const std::shared_ptr<FileNode>& file) {
  auto query = CurrentQuery();
  if (!query) return;
  LocalFiles::WriteText(*file, query->QueryText());
  // On a standalone query screen there is no tab to rename, and only the file is written.
  if (auto studio = Studio(); studio && studio->CurrentTab) {
    studio->CurrentTab->Title = file->Name.value_or("");
    studio->RefreshCurrentTabItem();
  }
  AlertHelper::ShowMessage(
      ToolTexts::FileSaved(file->Name.value_or(""), LocalFiles::ShownFolder(file->FullPath.value_or(""))), false);
}

void QueryStudioActions::OnQueryFileOpened(const std::shared_ptr<FileNode>& file) {
  CloseBrowser();
  auto studio = Studio();
  if (!studio || !file) return;
  studio->AddTab(file->Name.value_or(""));
  // The lookup has to follow AddTab: before it, CurrentQuery would give the earlier tab and its
  // text would be overwritten. A read that yields no text leaves the query empty.
  if (auto query = CurrentQuery()) query->SetQueryText(LocalFiles::ReadText(*file).value_or(""));
}

void QueryStudioActions::MailQuery() {
  auto text = RequiredQueryText(false);
  if (!text) return;
  // A tab saved to or opened from a file is mailed under that file's name.
  auto studio = Studio();
  std::string name = studio && studio->CurrentTab ? studio->CurrentTab->Title : "";
  // Unlike saving, which appends the extension to the title, this replaces a title without one by
  // the fixed file name. An empty title, as on a standalone screen, takes the same path.
  if (!std::filesystem::path(name).has_extension()) name = ToolTexts::QueryFileName();
  MailHelper::SendMail(ToolTexts::DefaultTabTitle(), ToolTexts::QueryMailBody(), Screen(), *text, name,
                       ToolTexts::MailRecipient());
}

void QueryStudioActions::OnCode13() {
  if (auto query = CurrentQuery()) query->RunQuery();
}

void QueryStudioActions::OnCode29() {
  if (auto query = CurrentQuery()) query->ClearTexts();
}

void QueryStudioActions::OnCode5() {
  if (auto query = CurrentQuery()) query->ShowSqlKeyboard();
}

void QueryStudioActions::OnCode30(const ObjectPtr& sender) {
  if (auto screen = Screen()) NodeLinkMenu::Create(screen)->ShowPopupMenuAt(sender);
}

}  // namespace QuarnLib
