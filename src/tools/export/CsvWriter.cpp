/*
 * Collects fields in a memory buffer and hands them to the stream at a record end once FlushSize
 * is reached, or on an explicit flush. A flag remembers whether the next field opens a record,
 * which decides the comma in front of it.
 */
#include "tools/export/CsvWriter.h"

#include <algorithm>

#include "platform/Errors.h"
#include "tools/export/ExportTexts.h"

namespace QuarnLib {

namespace {
constexpr size_t FlushSize = 1 << 16;
}

// The spare 4096 bytes let the record that crosses FlushSize fit without a reallocation, unless it
// is longer than that.
CsvWriter::CsvWriter(std::ostream& out) : out_(out) { buffer_.reserve(FlushSize + 4096); }

CsvWriter::~CsvWriter() {
  // A destructor must not throw; callers flush to see write failures.
  if (!buffer_.empty()) out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
}

bool CsvWriter::NeedsQuotes(std::string_view field) {
  if (field.empty()) return false;
  if (field.front() == ' ' || field.back() == ' ') return true;
  // One pass over the bytes (find_first_of searches the set once per byte).
  return std::any_of(field.begin(), field.end(), [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
}

void CsvWriter::WriteField(std::string_view field) {
  if (!firstField_) buffer_ += ',';
  firstField_ = false;
  if (!NeedsQuotes(field)) {
    buffer_ += field;
    return;
  }
  buffer_ += '"';
  for (char c : field) {
    if (c == '"') buffer_ += '"';
    buffer_ += c;
  }
  buffer_ += '"';
}

void CsvWriter::EndRecord() {
  buffer_ += "\r\n";
  firstField_ = true;
  if (buffer_.size() >= FlushSize) Flush();
}

void CsvWriter::Flush() {
  out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
  // Cleared before the check, so that after a throw the destructor does not write the same bytes
  // again.
  buffer_.clear();
  if (!out_) throw Platform::Error(ExportTexts::CsvFailedText());
}

}  // namespace QuarnLib
