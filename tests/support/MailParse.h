// Mail drafts read back by a real MIME parser: Python's email package (the
// Debian package python3), as a mail program would read them.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace QuarnTest {

// What the parser saw: "headers", "subject", "to", "date", "defects",
// "body", "attachments" [{"filename", "content_type", "bytes" (Base64)}].
// A missing python3 or a parser failure fails the test and gives null.
nlohmann::json ParseMailDraft(const std::string& path);

}  // namespace QuarnTest
