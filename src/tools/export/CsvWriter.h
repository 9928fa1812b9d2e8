// A small CSV writer: UTF-8 as given (no byte-order mark), comma-separated,
// CRLF after every record, RFC 4180 quoting. A field is quoted when it holds
// a comma, a quote, CR or LF, or starts or ends with a space; quotes inside
// are doubled. Everything else is written byte for byte. Output is buffered
// and goes to the stream in large pieces.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace QuarnLib {

class CsvWriter {
 public:
  explicit CsvWriter(std::ostream& out);
  ~CsvWriter();
  CsvWriter(const CsvWriter&) = delete;
  CsvWriter& operator=(const CsvWriter&) = delete;

  void WriteField(std::string_view field);
  void EndRecord();
  // Hands the buffer to the stream; a failed stream is an IOError.
  void Flush();

  static bool NeedsQuotes(std::string_view field);

 private:
  std::ostream& out_;
  std::string buffer_;
  bool firstField_ = true;
};

}  // namespace QuarnLib
