/*
 * Supplies the starting port for a database kind and the descriptor through which the store
 * handles connection rows. The two are independent: the descriptor carries whatever Port the
 * profile holds and applies no default.
 */
#include "model/store/ConnectionProfile.h"

#include "model/Constants.h"
#include "platform/RecordBuilder.h"

namespace QuarnLib {

int32_t ConnectionProfile::DefaultPort(int32_t kind) {
  switch (kind) {
    case DatabaseKind::MySql: return 3306;
    case DatabaseKind::PostgreSql: return 5432;
    case DatabaseKind::DB2: return 50000;
    // Kinds without a case above, Access among them, end here.
    default: return 0;
  }
}

const Platform::RecordDescriptor& ConnectionProfile::Describe() {
  // LocalStore refers to some of these names as text: "Kind" in its filters, "Password" and, for
  // Access, "Database" when it protects secrets. Rename them in both places.
  static const auto d = Platform::RecordBuilder<ConnectionProfile>("ConnectionProfile")
                            .Int32("Id", &ConnectionProfile::Id)
                            .Int32("Kind", &ConnectionProfile::Kind)
                            .OptionalText("Name", &ConnectionProfile::Name)
                            .OptionalText("Host", &ConnectionProfile::Host)
                            .Int32("Port", &ConnectionProfile::Port)
                            .OptionalText("Database", &ConnectionProfile::Database)
                            .Bool("OptionA", &ConnectionProfile::OptionA)
                            .OptionalText("UserName", &ConnectionProfile::UserName)
                            .OptionalText("Password", &ConnectionProfile::Password)
                            .Bool("OptionB", &ConnectionProfile::OptionB)
                            .OptionalText("ExtraText", &ConnectionProfile::ExtraText)
                            .Build();
  return d;
}

}  // namespace QuarnLib
