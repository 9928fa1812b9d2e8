// How JSON member names meet a record's members. The wire names members
// exactly: a name that differs from a member's only in letter case is a
// fault, since a reader that matched it loosely would take it for the member
// (and a second one in other case would silently win or lose).
#pragma once

#include <string>
#include <string_view>

#include "platform/Record.h"

namespace Platform {

// The member a JSON name names: the exact match, or null for an unknown
// name; FormatError (naming both) for a name that differs from a member's
// only in letter case.
const MemberInfo* FindJsonMember(const RecordDescriptor& descriptor, std::string_view name);

// FormatError when `name`, given for a member of `typeName`, differs from
// `expected` only in letter case.
void RefuseCaseVariant(const std::string& typeName, std::string_view name, std::string_view expected);

}  // namespace Platform
