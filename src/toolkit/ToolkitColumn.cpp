/*
 * Constructors for the combinations of name, data type, width and source type. Whatever a
 * constructor does not take keeps its default: DefaultSourceType, width 0, and both flags false
 * until the caller sets them.
 */
#include "toolkit/ToolkitColumn.h"

#include "records/ResultColumn.h"

namespace QuarnLib::Toolkit {

// A const pointer at namespace scope is private to its file unless declared extern, so the
// header's declaration must stay included above.
const char* const DefaultSourceType = ShownSourceType;

ToolkitColumn::ToolkitColumn() : SourceType(DefaultSourceType) {}

// An empty source type is stored as given; the default is not put in its place.
ToolkitColumn::ToolkitColumn(std::string name, std::string sourceType)
    : DataColumn(std::move(name)), SourceType(std::move(sourceType)) {}

ToolkitColumn::ToolkitColumn(std::string name, Platform::DataType type, std::string sourceType)
    : DataColumn(std::move(name), type), SourceType(std::move(sourceType)) {}

ToolkitColumn::ToolkitColumn(std::string name, int32_t width)
    : DataColumn(std::move(name)), SourceType(DefaultSourceType), Width(width) {}

ToolkitColumn::ToolkitColumn(std::string name, int32_t width, std::string sourceType)
    : DataColumn(std::move(name)), SourceType(std::move(sourceType)), Width(width) {}

ToolkitColumn::ToolkitColumn(std::string name, Platform::DataType type, int32_t width)
    : DataColumn(std::move(name), type), SourceType(DefaultSourceType), Width(width) {}

ToolkitColumn::ToolkitColumn(std::string name, Platform::DataType type, int32_t width, std::string sourceType)
    : DataColumn(std::move(name), type), SourceType(std::move(sourceType)), Width(width) {}

}  // namespace QuarnLib::Toolkit
