// A catalogue node's title as a screen shows it. Several titles are
// identifier-like (a bridge method or command bears the title: "TableData",
// "FormFields"); on screen they read as words ("Table data", "Form fields").
// Titles that are words already, and names such as "PostgreSQL" or
// "MySQL", stay as they are.
#pragma once

#include <optional>
#include <string>

namespace QuarnLib::NodeTitleWords {

// Each capital between a small letter and a small letter starts a new word
// in lower case.
std::string Words(const std::string& title);
std::optional<std::string> Words(const std::optional<std::string>& title);

}  // namespace QuarnLib::NodeTitleWords
