/*
 * Describes a colour row to the store by pairing each stored name with its member.
 */
#include "model/store/ColorOption.h"

#include "platform/RecordBuilder.h"

namespace QuarnLib {

const Platform::RecordDescriptor& ColorOption::Describe() {
  // Built on the first call, then shared by all later ones.
  static const auto d = Platform::RecordBuilder<ColorOption>("ColorOption")
                            .Int32("Id", &ColorOption::Id)
                            .OptionalText("Name", &ColorOption::Name)
                            .OptionalText("Value", &ColorOption::Value)
                            .Build();
  return d;
}

}  // namespace QuarnLib
