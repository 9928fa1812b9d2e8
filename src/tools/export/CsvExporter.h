// A result as CSV text: a header record of the selected columns' captions,
// then one record per row of their cell texts (CsvWriter's dialect).
#pragma once

#include <ostream>
#include <string>

#include "tools/export/ExportSnapshot.h"

namespace QuarnLib {

class CsvExporter {
 public:
  // Streams the records; memory stays flat however many rows there are.
  static void Write(const ExportSnapshot& source, std::ostream& out);
  // The whole text (UTF-8, no byte-order mark).
  static std::string Export(const ExportSnapshot& source);
};

}  // namespace QuarnLib
