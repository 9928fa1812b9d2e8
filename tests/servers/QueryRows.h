// Rows read back from a test server, every value as the server's text
// form; nothing for SQL NULL.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace QuarnTest {

using QueryRow = std::vector<std::optional<std::string>>;
using QueryRows = std::vector<QueryRow>;

}  // namespace QuarnTest
