#include "model/protocol/AnswerReader.h"

#include <simdjson.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "model/protocol/AnswerLimits.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "platform/Errors.h"
#include "platform/RecordJsonNames.h"
#include "platform/ValueConvert.h"
#include "platform/data/UnicodeText.h"
#include "records/CellArena.h"

namespace QuarnLib {

const std::size_t AnswerReader::PaddingBytes = simdjson::SIMDJSON_PADDING;

namespace {

namespace ondemand = simdjson::ondemand;
using Platform::MemberInfo;
using Platform::MemberKind;
using Platform::Record;
using Platform::Value;

// A fault of the JSON text itself; the reader's own faults are FormatErrors.
[[noreturn]] void NotJson() { throw simdjson::simdjson_error(simdjson::TAPE_ERROR); }

// A name given twice in one object: its meaning would hang on which of the
// two a reader keeps.
Platform::FormatError RepeatedMember(std::string_view name) {
  return Platform::FormatError("the member \"" + std::string(name) + "\" is given twice");
}

// The names of an object's members, when a repeat must be told apart.
class SeenNames {
 public:
  void Add(const std::string& name) {
    if (!names_.insert(name).second) throw RepeatedMember(name);
  }

 private:
  std::unordered_set<std::string> names_;
};

// A list or object nested as deep as the answer's limit: the slow road
// checks the whole text against the limit and names it.
struct DeepNesting {};

template <class T>
T Take(simdjson::simdjson_result<T>&& result) {
  if (result.error()) throw simdjson::simdjson_error(result.error());
  return std::move(result).value_unsafe();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The four hex digits of a \u escape at `p`.
unsigned CodeUnit(const char* p) {
  unsigned unit = 0;
  for (int i = 0; i < 4; ++i) {
    int digit = HexDigit(p[i]);
    if (digit < 0) NotJson();
    unit = unit * 16 + static_cast<unsigned>(digit);
  }
  return unit;
}

// Where unescaped text goes: a string, or room already made for it.
struct StringSink {
  std::string& Out;
  void Append(const char* p, std::size_t n) { Out.append(p, n); }
  void Put(char c) { Out += c; }
};
struct RoomSink {
  char* At;
  void Append(const char* p, std::size_t n) {
    std::memcpy(At, p, n);
    At += n;
  }
  void Put(char c) { *At++ = c; }
};

template <class Sink>
void AppendUtf8(Sink& out, unsigned code) {
  char bytes[4];
  out.Append(bytes, Platform::EncodeUtf8(code, bytes));
}

// A string straight from the text, after its opening quote: the parser has
// checked its end, its characters and its UTF-8; the escapes are read here,
// so that no string passes through the parser's own buffer. The unescaped
// text is never longer than the raw one.
template <class Sink>
void UnescapeTo(const char* p, Sink& out) {
  for (;;) {
    const char* plain = p;
    while (*p != '"' && *p != '\\') ++p;
    out.Append(plain, static_cast<std::size_t>(p - plain));
    if (*p == '"') return;
    char escape = p[1];
    p += 2;
    switch (escape) {
      case '"': out.Put('"'); break;
      case '\\': out.Put('\\'); break;
      case '/': out.Put('/'); break;
      case 'b': out.Put('\b'); break;
      case 'f': out.Put('\f'); break;
      case 'n': out.Put('\n'); break;
      case 'r': out.Put('\r'); break;
      case 't': out.Put('\t'); break;
      case 'u': {
        unsigned code = CodeUnit(p);
        p += 4;
        if (code >= 0xDC00 && code <= 0xDFFF) NotJson();
        if (code >= 0xD800 && code <= 0xDBFF) {
          if (p[0] != '\\' || p[1] != 'u') NotJson();
          unsigned low = CodeUnit(p + 2);
          if (low < 0xDC00 || low > 0xDFFF) NotJson();
          p += 6;
          code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
        }
        AppendUtf8(out, code);
        break;
      }
      default: NotJson();
    }
  }
}

void Unescape(const char* p, std::string& out) {
  out.clear();
  StringSink sink{out};
  UnescapeTo(p, sink);
}

// The length of the text written at `out`.
std::size_t UnescapeInto(const char* p, char* out) {
  RoomSink sink{out};
  UnescapeTo(p, sink);
  return static_cast<std::size_t>(sink.At - out);
}

std::string Text(ondemand::value& value) {
  std::string text;
  Unescape(Take(value.get_raw_json_string()).raw(), text);
  return text;
}

bool IsScalarWithDefault(MemberKind kind) {
  return kind == MemberKind::Int32 || kind == MemberKind::Int64 || kind == MemberKind::Bool ||
         kind == MemberKind::Double;
}

// A number the fast parser does not hold (beyond 64 bits, beyond double):
// read from its token the way a full JSON parse reads it.
Value NumberFromToken(ondemand::value& value) {
  std::string_view token = value.raw_json_token();
  auto number = Value::parse(token.begin(), token.end(), nullptr, false);
  if (number.is_discarded() || !number.is_number()) NotJson();
  return number;
}

// simdjson 3.0.1 misreads a number with more than 19 significant digits
// behind a zero and a point ("0.59223372036854775808" as 0.0388...): such a
// number, and any with that many digits, is read from its token instead.
bool ManySignificantDigits(std::string_view token) {
  int digits = 0;
  bool leadingZeros = true;
  for (char c : token) {
    if (c == '-' || c == '.') continue;
    if (c < '0' || c > '9') break;  // the exponent, or past the number
    if (leadingZeros && c == '0') continue;
    leadingZeros = false;
    if (++digits > 19) return true;
  }
  return false;
}

Value Number(ondemand::value& value) {
  ondemand::number_type type;
  if (value.get_number_type().get(type)) return NumberFromToken(value);
  switch (type) {
    case ondemand::number_type::signed_integer: {
      int64_t number;
      if (value.get_int64().get(number)) break;
      // JSON readers keep a number without a sign as unsigned.
      if (number > 0 || (number == 0 && !value.is_negative())) return Value(static_cast<uint64_t>(number));
      return Value(number);
    }
    case ondemand::number_type::unsigned_integer: {
      uint64_t number;
      if (value.get_uint64().get(number)) break;
      return Value(number);
    }
    case ondemand::number_type::floating_point_number: {
      double number;
      if (ManySignificantDigits(value.raw_json_token()) || value.get_double().get(number)) break;
      return Value(number);
    }
  }
  return NumberFromToken(value);
}

// A number appended as a cell, kept as the full reader keeps it: unsigned
// without a sign, 64-bit integers, doubles, and beyond those its token.
void AppendNumber(ondemand::value& value, int32_t columnIndex, ResultCells& cells) {
  ondemand::number_type type;
  if (!value.get_number_type().get(type)) {
    switch (type) {
      case ondemand::number_type::signed_integer: {
        int64_t number;
        if (value.get_int64().get(number)) break;
        const bool unsignedNumber = number > 0 || (number == 0 && !value.is_negative());
        cells.AppendScalar(columnIndex, unsignedNumber ? CellKind::Unsigned : CellKind::Integer, number);
        return;
      }
      case ondemand::number_type::unsigned_integer: {
        uint64_t number;
        if (value.get_uint64().get(number)) break;
        cells.AppendScalar(columnIndex, CellKind::Unsigned, static_cast<int64_t>(number));
        return;
      }
      case ondemand::number_type::floating_point_number: {
        double number;
        if (ManySignificantDigits(value.raw_json_token()) || value.get_double().get(number)) break;
        cells.AppendDouble(columnIndex, number);
        return;
      }
    }
  }
  // Checked the way a full parse reads it, and kept as its token.
  const auto number = NumberFromToken(value);
  cells.emplace_back(columnIndex, number);
}

std::string KindName(ondemand::value& value) {
  switch (Take(value.type())) {
    case ondemand::json_type::array: return "list";
    case ondemand::json_type::object: return "object";
    case ondemand::json_type::string: return "text";
    case ondemand::json_type::boolean: return "bool";
    case ondemand::json_type::null: return "null";
    case ondemand::json_type::number:
      return Take(value.get_number_type()) == ondemand::number_type::floating_point_number ? "number" : "integer";
  }
  return "unknown";
}

// Walks one value to its end, checking every part of it; with Build, also
// makes the value. A name repeated in an object is a fault.
template <bool Build>
Value Walk(ondemand::value value) {
  const auto type = Take(value.type());
  // The answer's records nest a few levels; deeper lists and objects come
  // only through here.
  if ((type == ondemand::json_type::object || type == ondemand::json_type::array) &&
      static_cast<std::size_t>(value.current_depth()) >= AnswerLimits::MaxDepth)
    throw DeepNesting{};
  switch (type) {
    case ondemand::json_type::object: {
      Value out = Build ? Value::object() : Value();
      SeenNames seen;
      std::string key;
      for (auto part : Take(value.get_object())) {
        auto field = Take(std::move(part));
        Unescape(field.key().raw(), key);
        if constexpr (Build) {
          if (out.contains(key)) throw RepeatedMember(key);
        } else {
          seen.Add(key);
        }
        auto member = Walk<Build>(field.value());
        if constexpr (Build) out[key] = std::move(member);
      }
      return out;
    }
    case ondemand::json_type::array: {
      Value out = Build ? Value::array() : Value();
      for (auto part : Take(value.get_array())) {
        auto element = Walk<Build>(Take(std::move(part)));
        if constexpr (Build) out.push_back(std::move(element));
      }
      return out;
    }
    case ondemand::json_type::string: {
      auto text = Text(value);
      return Build ? Value(std::move(text)) : Value();
    }
    case ondemand::json_type::number: return Number(value);
    case ondemand::json_type::boolean: return Value(Take(value.get_bool()));
    case ondemand::json_type::null:
      if (!Take(value.is_null())) NotJson();
      return Value();
  }
  NotJson();
}

Value Build(ondemand::value value) { return Walk<true>(value); }
void Skip(ondemand::value value) { Walk<false>(value); }

// The record member set from a value the way the record's JSON reader sets
// it: nulls leave numbers and flags at their defaults, a wrong kind names
// the member.
void Set(Record& record, const MemberInfo& member, const Value& value) {
  if (value.is_null() && IsScalarWithDefault(member.Kind)) return;
  try {
    member.Set(record, value);
  } catch (const std::exception&) {
    Platform::ThrowNested(Platform::FormatError(record.Descriptor().TypeName() + "." + member.Name + ": wrong JSON kind"));
  }
}

// Reads the members of a record from an object. `special(member, value)`
// reads the members it knows (lists of records, large values) and answers
// true; every other member goes through the record's setter.
template <class Special>
void ReadRecord(ondemand::value value, Record& record, Special&& special) {
  const auto& descriptor = record.Descriptor();
  if (Take(value.type()) != ondemand::json_type::object) {
    auto kind = KindName(value);
    Skip(value);
    throw Platform::FormatError(descriptor.TypeName() + ": expected a JSON object, got " + kind);
  }
  std::string key;
  std::uint64_t given = 0;
  SeenNames unknown;
  const auto* first = descriptor.Members().data();
  for (auto part : Take(value.get_object())) {
    auto field = Take(std::move(part));
    Unescape(field.key().raw(), key);
    const auto* member = Platform::FindJsonMember(descriptor, key);
    if (!member || !member->Serialized) {
      unknown.Add(key);
      Skip(field.value());
      continue;
    }
    const auto bit = std::uint64_t{1} << ((member - first) % 64);
    if (given & bit) throw RepeatedMember(key);
    given |= bit;
    ondemand::value memberValue = field.value();
    if (!special(*member, memberValue)) Set(record, *member, Build(memberValue));
  }
}

// A list member read element by element: null empties it, another kind than
// a list goes to the member's setter (which names the kind), and a fault in
// an element names the member.
template <class E, class ReadElement>
void ReadList(ondemand::value& value, Record& record, const MemberInfo& member, std::vector<E>& items,
              ReadElement&& readElement, std::size_t expected = 0) {
  auto type = Take(value.type());
  if (type == ondemand::json_type::null) {
    if (!Take(value.is_null())) NotJson();
    items.clear();
    return;
  }
  if (type != ondemand::json_type::array) {
    Set(record, member, Build(value));
    return;
  }
  items.clear();
  items.reserve(expected);
  try {
    for (auto part : Take(value.get_array())) {
      items.emplace_back();
      readElement(Take(std::move(part)), items.back());
    }
  } catch (const simdjson::simdjson_error&) {
    throw;
  } catch (const std::exception&) {
    Platform::ThrowNested(Platform::FormatError(record.Descriptor().TypeName() + "." + member.Name + ": wrong JSON kind"));
  }
}

auto NoSpecial = [](const MemberInfo&, ondemand::value&) { return false; };

// Whether the member name at `raw` (just after its opening quote) is `name`.
bool NameIs(const char* raw, std::string_view name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    char c = raw[i];
    if (c == '\\') {
      std::string key;
      Unescape(raw, key);
      return key == name;
    }
    if (c != name[i]) return false;
  }
  return raw[name.size()] == '"';
}

// The name of a member the row and cell readers do not know: a full parse
// checks its escapes, which NameIs may stop short of; a name that differs
// from a known one only in letter case, or an unknown name given twice, is
// a fault. Kept out of the row and cell loops, which answers seldom take
// here (inlined, it slowed them by a tenth).
template <std::size_t N>
[[gnu::noinline, gnu::cold]] void CheckOtherName(const char* raw, const char* typeName,
                                                 const std::string_view (&known)[N],
                                                 std::unique_ptr<SeenNames>& seen) {
  std::string name;
  Unescape(raw, name);
  for (auto expected : known) Platform::RefuseCaseVariant(typeName, name, expected);
  if (!seen) seen = std::make_unique<SeenNames>();
  seen->Add(name);
}

constexpr std::string_view CellNames[] = {"Value", "ColumnIndex"};
constexpr std::string_view RowNames[] = {"Cells", "Index"};

// A value appended to the row's cells as it is read.
void AppendValue(ondemand::value& value, int32_t columnIndex, ResultCells& cells) {
  switch (Take(value.type())) {
    case ondemand::json_type::string: {
      const std::string_view token = value.raw_json_token();
      char* out = cells.AppendText(columnIndex, CellKind::Text, token.size());
      cells.EndText(UnescapeInto(Take(value.get_raw_json_string()).raw(), out));
      return;
    }
    case ondemand::json_type::number: AppendNumber(value, columnIndex, cells); return;
    case ondemand::json_type::boolean:
      cells.AppendScalar(columnIndex, CellKind::Bool, Take(value.get_bool()) ? 1 : 0);
      return;
    case ondemand::json_type::null:
      if (!Take(value.is_null())) NotJson();
      cells.AppendScalar(columnIndex, CellKind::Null, 0);
      return;
    default: cells.emplace_back(columnIndex, Build(value)); return;
  }
}

// A 32-bit integer member: null leaves the default; anything else goes down
// the slow road, which tells it.
void ReadInt32(ondemand::value value, int32_t& out) {
  if (Take(value.type()) == ondemand::json_type::null) {
    if (!Take(value.is_null())) NotJson();
    return;
  }
  int64_t number;
  if (value.get_int64().get(number) || number < INT32_MIN || number > INT32_MAX)
    throw Platform::FormatError("no 32-bit integer");
  out = static_cast<int32_t>(number);
}

// One cell: anything but an object, a column index that is no 32-bit
// integer or a member given twice goes down the slow road, which tells it.
void ReadCell(ondemand::value value, ResultCells& cells) {
  if (Take(value.type()) != ondemand::json_type::object) throw Platform::FormatError("a cell is no object");
  int32_t columnIndex = 0;
  bool indexGiven = false, valueGiven = false;
  std::unique_ptr<SeenNames> others;
  for (auto part : Take(value.get_object())) {
    auto field = Take(std::move(part));
    const char* key = field.key().raw();
    if (NameIs(key, "Value")) {
      if (valueGiven) throw RepeatedMember("Value");
      valueGiven = true;
      ondemand::value member = field.value();
      AppendValue(member, columnIndex, cells);
    } else if (NameIs(key, "ColumnIndex")) {
      if (indexGiven) throw RepeatedMember("ColumnIndex");
      indexGiven = true;
      ReadInt32(field.value(), columnIndex);
    } else {
      CheckOtherName(key, "ResultCell", CellNames, others);
      Skip(field.value());
    }
  }
  if (valueGiven) cells.back().ColumnIndex = columnIndex;
  else cells.AppendScalar(columnIndex, CellKind::Null, 0);
}

// The number of elements of a list, counted first so that a long list
// takes no more room than it needs (growing it by doubling would hold the
// old and the new block at once); 0 for anything else.
std::size_t ElementCount(ondemand::value& value) {
  return Take(value.type()) == ondemand::json_type::array ? Take(value.count_elements()) : 0;
}

// A row's members Index and Cells. The cells are read into `scratch` (kept
// across the rows of a table, so that its room is made once) and then
// copied into the table's arena at exactly their size.
void ReadRow(ondemand::value value, ResultRow& row, ResultCells& scratch, CellArena& arena) {
  if (Take(value.type()) != ondemand::json_type::object) throw Platform::FormatError("a row is no object");
  bool indexGiven = false, cellsGiven = false;
  std::unique_ptr<SeenNames> others;
  for (auto part : Take(value.get_object())) {
    auto field = Take(std::move(part));
    const char* key = field.key().raw();
    if (NameIs(key, "Cells")) {
      if (cellsGiven) throw RepeatedMember("Cells");
      cellsGiven = true;
      ondemand::value cells = field.value();
      auto type = Take(cells.type());
      if (type == ondemand::json_type::null) {
        if (!Take(cells.is_null())) NotJson();
        continue;
      }
      if (type != ondemand::json_type::array) throw Platform::FormatError("the cells are no list");
      scratch.clear();
      // The first row's cells are counted, so that a very wide row is read
      // into exactly its room; later rows of the table reuse it.
      if (scratch.capacity() == 0) scratch.reserve(ElementCount(cells));
      for (auto cell : Take(cells.get_array())) ReadCell(Take(std::move(cell)), scratch);
      row.Cells = ResultCells(scratch, arena);
    } else if (NameIs(key, "Index")) {
      if (indexGiven) throw RepeatedMember("Index");
      indexGiven = true;
      ReadInt32(field.value(), row.Index);
    } else {
      CheckOtherName(key, "ResultRow", RowNames, others);
      Skip(field.value());
    }
  }
}

void ReadTable(ondemand::value value, ResultTable& table) {
  ReadRecord(value, table, [&](const MemberInfo& member, ondemand::value& memberValue) {
    if (member.Name == "Rows") {
      // A table whose rows are null carries none: the slow road tells it.
      if (Take(memberValue.type()) == ondemand::json_type::null) throw Platform::FormatError("ResultTable.Rows: null");
      const std::size_t rows = ElementCount(memberValue);
      ResultCells scratch;
      CellArena arena;
      ReadList(memberValue, table, member, table.Rows,
               [&](ondemand::value row, ResultRow& read) { ReadRow(row, read, scratch, arena); }, rows);
      return true;
    }
    if (member.Name == "Columns") {
      const std::size_t columns = ElementCount(memberValue);
      ReadList(
          memberValue, table, member, table.Columns,
          [](ondemand::value column, ResultColumn& read) { ReadRecord(column, read, NoSpecial); }, columns);
      return true;
    }
    return false;
  });
}

// The members every answer has; Data is built element by element.
bool ReadEnvelopeMember(BridgeResponse& answer, const MemberInfo& member, ondemand::value& value) {
  if (member.Name != "Data") return false;
  auto type = Take(value.type());
  if (type != ondemand::json_type::array) {
    Set(answer, member, Build(value));
    return true;
  }
  std::vector<Value> data;
  for (auto part : Take(value.get_array())) data.push_back(Build(Take(std::move(part))));
  answer.Data = std::move(data);
  return true;
}

// A full parse that refuses a name given twice in one object, where the
// parser alone would keep the last.
Value ParseRefusingRepeats(const std::string& text) {
  std::vector<SeenNames> objects;
  return Value::parse(text, [&objects](int, Value::parse_event_t event, Value& parsed) {
    switch (event) {
      case Value::parse_event_t::object_start: objects.emplace_back(); break;
      case Value::parse_event_t::object_end: objects.pop_back(); break;
      case Value::parse_event_t::key: objects.back().Add(parsed.get_ref<const std::string&>()); break;
      default: break;
    }
    return true;
  });
}

// The slow road, for answers that will not be read as they are or that a
// single pass cannot read as a full parse does (a value nested to the
// limit): the text's nesting is checked, then the text without building
// anything, and only valid JSON is parsed whole. It ends exactly as a full
// parse ends.
template <class R>
std::shared_ptr<R> ReadWhole(const std::string& text) {
  AnswerLimits::CheckDepth(text);
  if (!Value::accept(text)) throw Platform::FormatError("The bridge's answer is not valid JSON");
  try {
    auto first = text.find_first_not_of(" \t\r\n");
    // A list is never an answer: its kind is named without building it.
    if (text[first] == '[') Platform::FromJson(*std::make_shared<R>(), Value::array());
    return Platform::ReadRecord<R>(ParseRefusingRepeats(text));
  } catch (...) {
    Platform::ThrowNested(Platform::FormatError("The bridge's answer could not be read"));
  }
}

// Reads the answer text in one pass with `read`; any fault sends it down the
// slow road, which tells the fault.
template <class R, class Read>
std::shared_ptr<R> ReadAnswer(std::string& text, Read&& read) {
  const std::size_t length = text.size();
  try {
    // A NUL byte is never JSON; the parser would take it for the end of a
    // number.
    if (std::memchr(text.data(), '\0', length)) NotJson();
    text.resize(length + simdjson::SIMDJSON_PADDING);
    ondemand::parser parser;
    auto document = Take(parser.iterate(simdjson::padded_string_view(text.data(), length, text.size())));
    if (Take(document.type()) == ondemand::json_type::object) {
      auto answer = std::make_shared<R>();
      read(Take(document.get_value()), *answer);
      // Past the answer's own value only white space may follow: the parser
      // then has no place left to show.
      if (!document.current_location().error()) NotJson();
      return answer;
    }
  } catch (const simdjson::simdjson_error&) {
  } catch (const Platform::Error&) {
  } catch (const DeepNesting&) {
  }
  text.resize(length);
  return ReadWhole<R>(text);
}

}  // namespace

std::shared_ptr<BridgeResponse> AnswerReader::ReadInvoke(std::string& text) {
  return ReadAnswer<BridgeResponse>(text, [](ondemand::value value, BridgeResponse& answer) {
    ReadRecord(value, answer, [&](const MemberInfo& member, ondemand::value& memberValue) {
      return ReadEnvelopeMember(answer, member, memberValue);
    });
  });
}

std::shared_ptr<BridgeQueryResponse> AnswerReader::ReadQuery(std::string& text) {
  return ReadAnswer<BridgeQueryResponse>(text, [](ondemand::value value, BridgeQueryResponse& answer) {
    ReadRecord(value, answer, [&](const MemberInfo& member, ondemand::value& memberValue) {
      if (member.Name != "Tables") return ReadEnvelopeMember(answer, member, memberValue);
      ReadList(memberValue, answer, member, answer.Tables, &ReadTable);
      return true;
    });
  });
}

}  // namespace QuarnLib
