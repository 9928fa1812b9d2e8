#include <memory>

#include "model/protocol/AnswerLimits.h"
#include "model/protocol/AnswerReader.h"
#include "model/protocol/HttpTransport.h"
#include "model/protocol/ServiceSlot.h"
#include "platform/CurlLibrary.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

// The calling thread's handle, kept for the life of the thread so that its
// connection cache is reused.
class ThreadHandle {
 public:
  ThreadHandle() {
    handle_ = Platform::Curl().easy_init();
  }
  ~ThreadHandle() {
    if (handle_) Platform::Curl().easy_cleanup(handle_);
  }
  ThreadHandle(const ThreadHandle&) = delete;
  ThreadHandle& operator=(const ThreadHandle&) = delete;
  CURL* Get() const { return handle_; }

 private:
  CURL* handle_ = nullptr;
};

// A plain pointer, so that it stays readable after the thread's own objects
// are destroyed: a static destroyed at exit (a bridge closing its client)
// then finds it empty rather than freeing the handle a second time.
thread_local ThreadHandle* threadHandle = nullptr;

void CloseThreadHandle() {
  delete threadHandle;
  threadHandle = nullptr;
}

// Closes the thread's handle when the thread ends.
struct ThreadHandleCloser {
  ~ThreadHandleCloser() { CloseThreadHandle(); }
};

CURL* CurrentHandle() {
  if (!threadHandle) {
    thread_local ThreadHandleCloser closer;
    threadHandle = new ThreadHandle();
  }
  if (!threadHandle->Get()) {
    CloseThreadHandle();
    throw Platform::InvalidOperation("the HTTP client could not be created");
  }
  return threadHandle->Get();
}

// Where the body goes, and how much of it is taken. The cap holds also
// when the peer announces no length (a chunked or endless answer).
struct BodySink {
  std::string* Body = nullptr;
  std::uint64_t MaxBytes = 0;
  CURL* Handle = nullptr;
  bool Exceeded = false;
};

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  auto& sink = *static_cast<BodySink*>(target);
  size_t bytes = size * count;
  if (sink.Body->size() + bytes > sink.MaxBytes) {
    sink.Exceeded = true;
    return 0;  // anything short of `bytes` makes libcurl stop the transfer
  }
  if (sink.Body->empty()) {
    // An announced length is taken at once, with the room the answer
    // reader pads the text with: the body is never copied to grow.
    curl_off_t announced = -1;
    if (Platform::Curl().easy_getinfo(sink.Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced) == CURLE_OK && announced > 0 &&
        static_cast<std::uint64_t>(announced) <= sink.MaxBytes)
      sink.Body->reserve(static_cast<std::size_t>(announced) + AnswerReader::PaddingBytes);
  }
  sink.Body->append(data, bytes);
  return bytes;
}

struct HeaderList {
  curl_slist* List = nullptr;
  ~HeaderList() { Platform::Curl().slist_free_all(List); }
  void Add(const std::string& line) {
    auto* next = Platform::Curl().slist_append(List, line.c_str());
    if (!next) throw Platform::InvalidOperation("out of memory building the request headers");
    List = next;
  }
};

bool IsUrlFault(CURLcode code) {
  switch (code) {
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_BAD_FUNCTION_ARGUMENT:
      return true;
    default:
      return false;
  }
}

void Check(CURLcode code) {
  if (code != CURLE_OK) throw Platform::InvalidOperation(std::string("HTTP client set-up failed: ") + Platform::Curl().easy_strerror(code));
}

}  // namespace

CurlTransport::CurlTransport(std::uint64_t maxAnswerBytes) : maxAnswerBytes_(maxAnswerBytes) {
  if (maxAnswerBytes_ == 0) throw Platform::ArgumentError("the answer size limit must be above 0 bytes");
}

HttpResponse CurlTransport::Post(const std::string& url, std::string_view body, std::string_view mediaType,
                                 int timeoutSeconds) {
  if (timeoutSeconds <= 0 || timeoutSeconds > MaxTimeoutSeconds)
    throw Platform::ArgumentError("the request timeout must be 1 to " + std::to_string(MaxTimeoutSeconds) + " seconds");
  CURL* curl = CurrentHandle();
  // Forget the previous request's options; open connections are kept.
  Platform::Curl().easy_reset(curl);

  HttpResponse response;
  BodySink sink{&response.Body, maxAnswerBytes_, curl};
  char errorText[CURL_ERROR_SIZE] = {0};
  HeaderList headers;
  headers.Add("Content-Type: " + std::string(mediaType));
  headers.Add("Accept: application/json");
  // No "Expect: 100-continue" round trip before larger bodies.
  headers.Add("Expect:");

  Check(Platform::Curl().easy_setopt(curl, CURLOPT_URL, url.c_str()));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https"));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_TCP_NODELAY, 1L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_TIMEOUT, static_cast<long>(timeoutSeconds)));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_POST, 1L));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_POSTFIELDS, body.data()));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size())));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_HTTPHEADER, headers.List));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_WRITEDATA, &sink));
  // An announced length above the cap fails before the body is read.
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxAnswerBytes_)));
  Check(Platform::Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText));

  CURLcode code = Platform::Curl().easy_perform(curl);
  // The handle outlives this call: drop the pointers into this frame.
  Platform::Curl().easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
  Platform::Curl().easy_setopt(curl, CURLOPT_HTTPHEADER, nullptr);
  Platform::Curl().easy_setopt(curl, CURLOPT_POSTFIELDS, nullptr);
  Platform::Curl().easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
  if (sink.Exceeded || code == CURLE_FILESIZE_EXCEEDED)
    throw Platform::ExchangeFailure("The bridge's answer is larger than " + AnswerLimits::SizeText(maxAnswerBytes_) +
                                    " and was not read");
  if (code != CURLE_OK) {
    std::string message = errorText[0] ? errorText : Platform::Curl().easy_strerror(code);
    if (IsUrlFault(code)) throw Platform::UrlFormat("the bridge address cannot be used: " + message);
    throw Platform::ExchangeFailure("The bridge could not be reached: " + message);
  }
  Platform::Curl().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.Status);
  return response;
}

void CurlTransport::CloseThreadConnections() { CloseThreadHandle(); }

namespace {
ServiceSlot<HttpTransport>& Slot() {
  static ServiceSlot<HttpTransport> slot([] { return std::make_shared<CurlTransport>(); });
  return slot;
}
}  // namespace

std::shared_ptr<HttpTransport> HttpTransport::Current() { return Slot().Get(); }

void HttpTransport::Set(std::shared_ptr<HttpTransport> transport) { Slot().Set(std::move(transport)); }

}  // namespace QuarnLib
