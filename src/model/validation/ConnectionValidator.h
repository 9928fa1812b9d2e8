// Checks a connection before it is saved, one member per database kind, and
// brings its secrets into their stored value form. Messages come in the
// order of the checks; an empty list means valid. The secrets are converted
// only when the list is empty, so a refused save followed by a second save
// never encodes them twice.
#pragma once

#include <string>
#include <vector>

namespace QuarnLib {

class ConnectionProfile;

class ConnectionValidator {
 public:
  static std::vector<std::string> ValidateMySqlConnection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidateSqlServerConnection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidateOracleConnection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidatePostgreSqlConnection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidateDb2Connection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidateAccessConnection(ConnectionProfile& profile, bool isEdit);
  static std::vector<std::string> ValidateMongoDbConnection(ConnectionProfile& profile, bool isEdit);
};

}  // namespace QuarnLib
