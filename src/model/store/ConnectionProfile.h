// A saved database connection.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/Record.h"

namespace QuarnLib {

class ConnectionProfile : public Platform::Record {
 public:
  // The port a new profile of the kind starts with, or 0 when the kind has none.
  static int32_t DefaultPort(int32_t kind);

  // Primary key.
  int32_t Id = 0;
  // DatabaseKind of the connection; the connection lists load by it.
  int32_t Kind = 0;
  // Display name; unique within its kind, ignoring case.
  std::optional<std::string> Name;
  // Server host or address; for Access the path of the database file.
  std::optional<std::string> Host;
  // Server port; required for MySQL, PostgreSQL and DB2.
  int32_t Port = 0;
  // Database name; for Access the database password, in the stored value form of Password.
  std::optional<std::string> Database;
  // First option switch of the connection forms (passed by the MongoDB connect).
  bool OptionA = false;
  // Login user.
  std::optional<std::string> UserName;
  // Login password in its stored value form (Base64 of the UTF-8 text typed),
  // set by the validator. Kept on disk only in protected form.
  std::optional<std::string> Password;
  // Second option switch (passed by the SQL Server and Oracle connects).
  bool OptionB = false;
  // One further text.
  std::optional<std::string> ExtraText;

  static const Platform::RecordDescriptor& Describe();
  const Platform::RecordDescriptor& Descriptor() const override { return Describe(); }
};

}  // namespace QuarnLib
