// The option names of a node query: members of the bridge's query message,
// applied by name (the page size, the page requests, and the Id of the
// cached answer the pages are cut from).
#pragma once

namespace QuarnLib::QueryOptions {

inline constexpr const char* PageSize = "PageSize";
inline constexpr const char* PageRequests = "PageRequests";
inline constexpr const char* AnswerId = "Id";
// The page size that asks for every row at once.
inline constexpr int AllRows = -1;

}  // namespace QuarnLib::QueryOptions
