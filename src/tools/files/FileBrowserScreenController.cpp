/*
 * Builds the interface of one file browser level, the main grid with a strip above it, and turns a
 * typed name into a save request. The nib builder creates the strip and stores its views in the
 * outlets; AfterViewDidLoad then either collapses the strip or fills it and wires the button. A
 * press builds a FileNode and gives it to the FileListModel in Data, which calls back into
 * CompletedName before it checks the target and runs Completion. Mode and ProposedName are read
 * while the view loads, so they must be set before that.
 */
#include "tools/files/FileBrowserScreenController.h"

#include <filesystem>

#include "records/ChildParameter.h"
#include "records/FileNode.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "platform/LayoutConstraint.h"
#include "platform/NibRegistry.h"
#include "platform/TextField.h"
#include "platform/TypeRegistry.h"
#include "shell/app/AppUtil.h"
#include "shell/app/ViewDisposer.h"
#include "shell/screens/OutletBinding.h"
#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"
#include "shell/theme/UIHelper.h"
#include "tools/ToolTexts.h"
#include "tools/files/FileListModel.h"
#include "tools/files/FileNameRule.h"
#include "tools/files/LocalFiles.h"

namespace QuarnLib {

namespace {

using Screen = FileBrowserScreenController;

// The main grid screen's interface with the file strip on top of the grid:
// the grid's container holds the strip and a new grid host below it, whose
// height gives way to the strip's height constraint.
Platform::NibInstance BuildInterface(const std::shared_ptr<Platform::Object>& owner) {
  // The grid's interface has to exist first, because its mainView outlet is the container that the
  // strip and the new host go into.
  auto grid = Platform::NibRegistry::Instantiate(MainGridScreenController::NibName, owner);
  auto& screen = static_cast<Screen&>(*owner);
  // Holds on to the grid's container, since mainView is pointed at the new host further down;
  // content put into mainView later then lands below the strip.
  auto container = screen.mainView;
  const Platform::Rect bounds = container->Bounds();
  const double w = bounds.Width(), h = Screen::FileStripHeight;
  auto strip = std::make_shared<Platform::View>(Platform::Rect{0, 0, w, h});
  auto caption = std::make_shared<Platform::Label>(Platform::Rect{8, 5, 90, 30});
  // The field ends 90 before the right edge and the button starts 82 before it. At a width of 320
  // the field covers 100 to 230 and the button 238 to 312. The layout function repeats these
  // numbers, so change both together.
  auto field = std::make_shared<Platform::TextField>(Platform::Rect{100, 5, w - 190, 30});
  auto save = std::make_shared<Platform::Button>(Platform::Rect{w - 82, 5, 74, 30});
  // The driver names the field i50 (apart from a query screen's i1 and i2
  // under a popup).
  field->SetTag(Screen::FileNameTag);
  for (const auto& view : std::vector<std::shared_ptr<Platform::View>>{caption, field, save}) strip->AddSubview(view);
  auto host = std::make_shared<Platform::View>(Platform::Rect{0, h, w, bounds.Height() - h});
  container->AddSubview(strip);
  container->AddSubview(host);
  // This constraint's constant is the one place that holds the strip's current height:
  // AfterViewDidLoad sets it and the layout function below reads it.
  auto height = strip->HeightAnchor().EqualTo(h);
  Platform::NibRegistry::SetOutlet(*owner, "mainView", host);
  Platform::NibRegistry::SetOutlet(*owner, "fileView", strip);
  Platform::NibRegistry::SetOutlet(*owner, "fileViewLayoutConstraint", height);
  Platform::NibRegistry::SetOutlet(*owner, "labelFileName", caption);
  Platform::NibRegistry::SetOutlet(*owner, "txtFileName", field);
  Platform::NibRegistry::SetOutlet(*owner, "buttonSave", save);
  // Weak pointers keep the layout function from prolonging the views' lives; it stops early when
  // the strip or the host is gone.
  std::weak_ptr<Platform::View> weakStrip = strip, weakHost = host, weakField = field, weakSave = save;
  auto inner = grid.Layout;
  auto layout = [inner, weakStrip, weakHost, weakField, weakSave, height](Platform::Object& self, Platform::View& root) {
    if (inner) inner(self, root);
    auto strip = weakStrip.lock();
    auto host = weakHost.lock();
    if (!strip || !host || !strip->Superview()) return;
    const Platform::Rect area = strip->Superview()->Bounds();
    // With a constant of 40 and an area 600 high the host starts at 40 and is 560 high; with a
    // constant of 0 it gets the full 600.
    const double stripHeight = height->Constant();
    // Sets a frame only when it differs, so a pass with unchanged sizes leaves the views
    // untouched.
    auto place = [](Platform::View& v, const Platform::Rect& frame) {
      if (!(v.Frame() == frame)) v.SetFrame(frame);
    };
    place(*strip, {0, 0, area.Width(), stripHeight});
    place(*host, {0, stripHeight, area.Width(), area.Height() - stripHeight});
    // An area narrower than 190 would give a negative width, so 180 yields 0 instead of -10.
    if (auto field = weakField.lock()) place(*field, {100, 5, std::max(0.0, area.Width() - 190), 30});
    if (auto save = weakSave.lock()) place(*save, {std::max(0.0, area.Width() - 82), 5, 74, 30});
  };
  return {grid.Root, layout};
}

}  // namespace

FileBrowserScreenController::FileBrowserScreenController() : MainGridScreenController(NibName) {}

// The views are torn down while the outlets still refer to them; the outlets are released
// afterwards.
FileBrowserScreenController::~FileBrowserScreenController() {
  TearDownViews();
  ReleaseDesignerOutlets();
}

void FileBrowserScreenController::ReleaseDesignerOutlets() {
  ViewDisposer::ReleaseOutlet(buttonSave);
  ViewDisposer::ReleaseOutlet(fileView);
  ViewDisposer::ReleaseOutlet(fileViewLayoutConstraint);
  ViewDisposer::ReleaseOutlet(labelFileName);
  ViewDisposer::ReleaseOutlet(txtFileName);
}

void FileBrowserScreenController::Register(Platform::TypeRegistry& registry) {
  auto& entry = registry.Register<FileBrowserScreenController>(TypeName, MainGridScreenController::TypeName)
                    .WithFactory([] { return std::make_shared<FileBrowserScreenController>(); });
  BindOutlet(entry, "buttonSave", &Screen::buttonSave);
  BindOutlet(entry, "fileView", &Screen::fileView);
  BindOutlet(entry, "fileViewLayoutConstraint", &Screen::fileViewLayoutConstraint);
  BindOutlet(entry, "labelFileName", &Screen::labelFileName);
  BindOutlet(entry, "txtFileName", &Screen::txtFileName);
  // The nib name is registered once, so a repeated call of Register skips this step.
  if (!Platform::NibRegistry::Has(NibName)) Platform::NibRegistry::Register(NibName, BuildInterface);
}

// Without a loaded field the name is empty, which SaveButtonPressed refuses through FileNameRule.
std::string FileBrowserScreenController::FileName() const { return txtFileName ? txtFileName->Text() : ""; }

void FileBrowserScreenController::SetFileName(const std::string& name) {
  if (txtFileName) txtFileName->SetText(name);
}

void FileBrowserScreenController::ApplyTheme() {
  MainGridScreenController::ApplyTheme();
  if (topView) UIHelper::StyleBarView(*topView);
  if (fileView) UIHelper::StyleBarView(*fileView);
  if (labelFileName) UIHelper::StyleLabel(*labelFileName);
  if (txtFileName) UIHelper::StyleTextField(*txtFileName);
  if (buttonSave) UIHelper::StyleButton(*buttonSave);
}

void FileBrowserScreenController::AfterViewDidLoad() {
  MainGridScreenController::AfterViewDidLoad();
  SelectedIndex = -1;
  ActionCode = 0;
  if (Mode != FileBrowserMode::Save) {
    for (const auto& view : std::vector<std::shared_ptr<Platform::View>>{buttonSave, txtFileName, labelFileName})
      if (view) view->SetHidden(true);
    // Hiding the views alone would leave an empty band of 40 above the grid; the constant 0 gives
    // that height to the host.
    if (fileViewLayoutConstraint) fileViewLayoutConstraint->SetConstant(0);
    return;
  }
  // Save mode uses the strip's outlets without null checks, so it relies on the nib builder having
  // set them.
  labelFileName->SetText(ToolTexts::FileNameCaption());
  buttonSave->SetTitle(TextTable::SaveCaption(), Platform::ControlState::Normal);
  fileViewLayoutConstraint->SetConstant(FileStripHeight);
  SetFileName(ProposedName.value_or(""));
  // The screen owns the button and the button keeps its handler, so a strong pointer here would
  // form a cycle that keeps the screen alive.
  std::weak_ptr<Screen> weak = SelfAs<Screen>();
  buttonSave->AddTarget(
      [weak] {
        if (auto self = weak.lock()) self->SaveButtonPressed();
      },
      Platform::ControlEvent::TouchUpInside);
}

std::vector<std::shared_ptr<Platform::TextInputView>> FileBrowserScreenController::TextInputs() {
  if (Mode != FileBrowserMode::Save || !txtFileName) return {};
  return {txtFileName};
}

// A Parent whose Item is not a FileNode, as when another kind of screen opened the browser, also
// leads to the Documents folder.
std::shared_ptr<FileNode> FileBrowserScreenController::ShownFolder() {
  if (Parent)
    if (auto folder = std::dynamic_pointer_cast<FileNode>(Parent->Item)) return folder;
  return LocalFiles::GetRootNode();
}

// With SaveExtension ".txt", "report" becomes "report.txt" in the same folder, while "report.v2"
// already counts as having an extension and stays. The change is made on a copy, because the node
// may be a row of the list. Join can throw for the completed path.
std::shared_ptr<FileNode> FileBrowserScreenController::CompletedName(const std::shared_ptr<FileNode>& node) const {
  const std::string name = node->Name.value_or("");
  if (SaveExtension.empty() || std::filesystem::path(name).has_extension()) return node;
  auto completed = std::make_shared<FileNode>(*node);
  completed->Name = name + SaveExtension;
  completed->FullPath =
      FileNameRule::Join(std::filesystem::path(node->FullPath.value_or("")).parent_path().string(), *completed->Name);
  return completed;
}

void FileBrowserScreenController::SaveButtonPressed() {
  AppUtil::SafeInvoke([this] {
    const std::string name = FileName();
    auto folder = ShownFolder();
    // This plain path serves only the folder test; the node's path comes from Join, which also
    // checks that it stays below Documents. With the error code, a path that does not exist yet
    // counts as no folder instead of throwing.
    const std::string path = folder->FullPath.value_or("") + "/" + name;
    std::error_code error;
    // A name the rule refuses, or one that names a folder, is no file name.
    if (!FileNameRule::IsValid(name) || std::filesystem::is_directory(path, error)) {
      AlertHelper::ShowMessage(ToolTexts::BadFileNameText(), false);
      return;
    }
    auto node = std::make_shared<FileNode>();
    node->Name = name;
    node->FullPath = FileNameRule::Join(folder->FullPath.value_or(""), name);
    node->IsDirectory = false;
    node->Parent = folder;
    if (auto model = std::dynamic_pointer_cast<FileListModel>(Data)) model->SaveToNode(node);
  });
}

}  // namespace QuarnLib
