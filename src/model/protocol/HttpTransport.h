// The HTTP exchange behind the request executor: one POST of a text body,
// answered with the status and the whole body. A small seam so that the
// sender does not depend on the client library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "model/protocol/AnswerLimits.h"

namespace QuarnLib {

struct HttpResponse {
  long Status = 0;
  std::string Body;
};

class HttpTransport {
 public:
  virtual ~HttpTransport() = default;

  // The longest timeout libcurl takes: it keeps timeouts as milliseconds in
  // an int and refuses a longer one as a bad argument (about 24.8 days).
  static constexpr int MaxTimeoutSeconds = 2147483647 / 1000;

  // Posts `body` with the media type and a timeout in seconds (1 to
  // MaxTimeoutSeconds) and
  // answers whatever status came back. A failure of the exchange itself
  // (connect, DNS, TLS, timeout, send, receive, a body above the size
  // limit) is a Platform::ExchangeFailure;
  // an unusable URL is a Platform::UrlFormat. Messages never carry the body.
  virtual HttpResponse Post(const std::string& url, std::string_view body, std::string_view mediaType,
                            int timeoutSeconds) = 0;

  // The transport every sender uses: libcurl unless replaced.
  static std::shared_ptr<HttpTransport> Current();
  static void Set(std::shared_ptr<HttpTransport> transport);
};

// libcurl: one reused handle per thread (its connections stay open between
// requests), TCP_NODELAY, TLS peer and host verification always on, no
// redirects, http and https only, answer bodies up to a size limit.
class CurlTransport final : public HttpTransport {
 public:
  // ArgumentError for a limit of 0.
  explicit CurlTransport(std::uint64_t maxAnswerBytes = AnswerLimits::DefaultMaxBytes);

  HttpResponse Post(const std::string& url, std::string_view body, std::string_view mediaType,
                    int timeoutSeconds) override;

  // Closes the calling thread's handle and the connections it keeps open;
  // the thread's next request opens new ones.
  static void CloseThreadConnections();

 private:
  std::uint64_t maxAnswerBytes_;
};

}  // namespace QuarnLib
