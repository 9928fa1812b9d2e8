#include "databases/catalog/AccessNodeDescriptor.h"

#include "shell/nodes/KindTable.h"

namespace QuarnLib {

AccessNodeDescriptor::AccessNodeDescriptor() { KindName = std::string(KindTable::Access.KindName); }

}  // namespace QuarnLib
