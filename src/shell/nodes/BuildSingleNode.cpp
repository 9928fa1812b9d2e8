#include "shell/nodes/BuildSingleNode.h"

#include "records/DatabaseNodeDescriptor.h"
#include "model/validation/MessageTexts.h"
#include "shell/nodes/NodeNames.h"
#include "shell/app/ShellTypeNames.h"

namespace QuarnLib {

namespace {

// The remote file browser's fixed texts: the folder listing's bridge type
// and method, the model method that gives its parameters, and the column
// that names a file.
constexpr const char* RemoteFileListModel = "RemoteFileListModel";
constexpr const char* RemoteFileBrowserScreenController = "RemoteFileBrowserScreenController";
constexpr const char* ListingTypeName = "Quarn.Bridge.FileSystem";
constexpr const char* ListingMethodName = "ListFolder";
constexpr const char* ListingParameterMethod = "GetListingParameters";
constexpr const char* NameColumn = "Name";
// Back, refresh and download.
const std::vector<int32_t> RemoteFileActions = {12, 4, 27};

}  // namespace

std::shared_ptr<DatabaseNodeDescriptor> BuildSingleNode(const std::string& name) {
  auto node = std::make_shared<DatabaseNodeDescriptor>();
  node->Name = name;
  if (name != NodeNames::RemoteFileBrowserNode) return node;
  node->Title = MessageTexts::RemoteFilesTitle();
  node->ModelType = RemoteFileListModel;
  node->AdapterType = TypeNames::UnpagedTileAdapter;
  node->AlternateAdapterType = TypeNames::UnpagedColumnAdapter;
  node->Actions = RemoteFileActions;
  node->CommandText1 = ListingTypeName;
  node->CommandText2 = ListingMethodName;
  node->CommandText3 = ListingParameterMethod;
  node->ParameterNames = std::vector<std::string>{NameColumn};
  node->CommandText4 = NameColumn;
  node->ShowsDetailButton = true;
  node->ScreenType = RemoteFileBrowserScreenController;
  return node;
}

}  // namespace QuarnLib
