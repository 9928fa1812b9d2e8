// What the kinds' table designers differ in, as one row per kind:
// the nodes the edited table and its owner are read from, the bridge type of
// the designer's commands, the cells a column row keeps its values in, the
// texts its flags are written as, and how a refused save is told.
#pragma once

#include <string_view>

#include "model/protocol/DictionaryProtocol.h"

namespace QuarnLib {

struct FlagTexts {
  std::string_view True;
  std::string_view False;
};

struct TableDesignKind {
  // The designer's node, and the lists whose selected rows name the table
  // (by the shared table column) and its owner.
  const char* DesignNode = "";
  const char* TableListNode = "";
  const char* OwnerListNode = "";
  std::string_view OwnerColumn;
  // The bridge type of the data-types, design and save commands.
  std::string_view BridgeType;
  // The cells of a column row.
  std::string_view LengthCell;
  std::string_view PrecisionCell;
  std::string_view ScaleCell;
  std::string_view NullCell;
  std::string_view KeyCell;
  // Empty when the kind keeps no identity flag.
  std::string_view IdentityCell;
  std::string_view DefaultCell;
  // Written when a flag is on or off; a cell reads as on when it equals the
  // true text in any letter case.
  FlagTexts NullFlag;
  FlagTexts KeyFlag;
  FlagTexts IdentityFlag;
  // A further text that reads as a true null flag (the kind's common true
  // text), so that a column saved as nullable reads back nullable.
  std::string_view NullAlsoTrue;
  // A refused save shows every failing text; otherwise only the last one.
  bool ListsEveryRefusal = false;
  // On save, an owner that is not found travels as none (else as "").
  bool AbsentOwnerIsNone = false;
  // The interface layout of the kind's designer screen.
  const char* LayoutName = "";
  // The cells of a column's name and data type, and the method that lists
  // the server's data type names.
  std::string_view NameCell = DictionaryProtocol::Columns::ColumnName;
  std::string_view TypeCell = DictionaryProtocol::Columns::DataType;
  std::string_view DataTypesMethod = DictionaryProtocol::Methods::DataTypes;
};

}  // namespace QuarnLib
