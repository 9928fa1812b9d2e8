// The node builder beside the menu providers: a database node of one name,
// with the remote file browser's members when it is that node.
#pragma once

#include <memory>
#include <string>

namespace QuarnLib {

class DatabaseNodeDescriptor;

// The remote file browser: its title, model, both unpaged adapters, three
// commands, the folder-listing query and its name column, a row button and
// its screen. Any other name: only Name is set.
std::shared_ptr<DatabaseNodeDescriptor> BuildSingleNode(const std::string& name);

}  // namespace QuarnLib
