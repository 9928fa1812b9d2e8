// Reads a bridge answer from its JSON text in one pass, straight into the
// answer records: no JSON tree of the whole answer is built, only the
// dynamic values the records keep (answer data, cell values).
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace QuarnLib {

class BridgeResponse;
class BridgeQueryResponse;

class AnswerReader {
 public:
  // The answer records of `text`. FormatError "The bridge's answer is not
  // valid JSON" for text that is not one JSON value, or "The bridge's answer
  // could not be read" (with the record and member as its cause) for JSON
  // that is not the answer record; JSON faults win when the text has both.
  // The text is padded in place for the parser (it grows by PaddingBytes,
  // without a new allocation when its capacity allows): the caller's copy is
  // spent. Limits are the caller's (AnswerLimits).
  static std::shared_ptr<BridgeResponse> ReadInvoke(std::string& text);
  static std::shared_ptr<BridgeQueryResponse> ReadQuery(std::string& text);

  // Bytes the parser reads past the end of the text: a receiver that
  // reserves them up front spares the reader a copy.
  static const std::size_t PaddingBytes;
};

}  // namespace QuarnLib
