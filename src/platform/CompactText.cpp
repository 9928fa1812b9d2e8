/*
 * Fills and prints the 16-byte text; Assign overwrites the bytes without releasing a long string
 * held there, so it runs only from constructors, on objects that own none.
 */
#include "platform/CompactText.h"

#include <ostream>

namespace Platform {

void CompactText::Assign(std::string_view text) {
  if (text.size() <= InlineCapacity) {
    if (!text.empty()) std::memcpy(bytes_, text.data(), text.size());
    SetTag(static_cast<unsigned char>(text.size()));
    return;
  }
  auto* held = new std::string(text);
  std::memcpy(bytes_, &held, sizeof held);
  SetTag(LongTag);
}

std::ostream& operator<<(std::ostream& out, const CompactText& text) {
  if (!text) return out << "absent";
  return out << '"' << text.View() << '"';
}

}  // namespace Platform
