/*
 * Runs each request as one curl easy handle in a multi handle of its own, through function
 * pointers looked up when the first request is made. The constructor sets the options and queues
 * the transfer; Poll drives it from then on, while Receive collects the body. At the end Poll
 * stores the result and the status, which the error methods read.
 */
#include "engine/platform/web_request.h"

// The library is called through pointers, which its type-checking macros would stand in the way of.
#define CURL_DISABLE_TYPECHECK
#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/platform/opened_library.h"

namespace Engine {
namespace {

// The web client, opened at the first request.
struct Curl {
  Curl() {
    library.Find(globalInit, "curl_global_init");
    library.Find(easyInit, "curl_easy_init");
    library.Find(easySetopt, "curl_easy_setopt");
    library.Find(easyGetinfo, "curl_easy_getinfo");
    library.Find(easyStrerror, "curl_easy_strerror");
    library.Find(easyCleanup, "curl_easy_cleanup");
    library.Find(multiInit, "curl_multi_init");
    library.Find(multiAddHandle, "curl_multi_add_handle");
    library.Find(multiPerform, "curl_multi_perform");
    library.Find(multiInfoRead, "curl_multi_info_read");
    library.Find(multiRemoveHandle, "curl_multi_remove_handle");
    library.Find(multiCleanup, "curl_multi_cleanup");
    // One missing symbol rules out the whole library, and globalInit may itself be the null one.
    if (library.Failure().empty()) globalInit(CURL_GLOBAL_DEFAULT);
  }

  // The static is made once, so a library that failed to open is not tried again by later
  // requests.
  static Curl* Opened() {
    static Curl curl;
    return curl.library.Failure().empty() ? &curl : nullptr;
  }

  OpenedLibrary library{"libcurl.so.4"};
  decltype(&curl_global_init) globalInit;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_info_read) multiInfoRead;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_cleanup) multiCleanup;
};

}  // namespace

struct WebRequest::Transfer {
  explicit Transfer(Curl* curl) : curl(curl) {
    if (!curl) return;
    multi = curl->multiInit();
    easy = curl->easyInit();
  }

  ~Transfer() {
    if (!curl) return;
    // An easy handle has to leave its multi handle before either is cleaned up.
    curl->multiRemoveHandle(multi, easy);
    curl->easyCleanup(easy);
    curl->multiCleanup(multi);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    // A body of exactly byteLimit still passes. Taking fewer bytes than offered ends the transfer
    // with a write error, which IsNetworkError then reports.
    if (transfer.body.size() + count > transfer.byteLimit) return 0;  // makes curl give up
    transfer.body.append(bytes, count);
    return count;
  }

  Curl* curl;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  size_t byteLimit = 0;
  std::string body;
  bool done = false;
  CURLcode result = CURLE_OK;
  long status = 0;
  char error[CURL_ERROR_SIZE] = {};
};

WebRequest::WebRequest(const std::string& address, Limits limits) {
  transfer = std::make_unique<Transfer>(Curl::Opened());
  transfer->byteLimit = limits.bytes;
  Curl* curl = transfer->curl;
  if (!curl) {
    // Without its library a request ends at once, as one that found no network.
    transfer->done = true;
    transfer->result = CURLE_FAILED_INIT;
    return;
  }
  CURL* easy = transfer->easy;
  // curl_easy_setopt is variadic and reads numeric options as long, hence the L suffixes and casts
  // below. Taking the value by copy turns string literals into pointers. curl keeps the bare
  // addresses of the error buffer and the Transfer, which therefore must stay in one place on the
  // heap.
  const auto set = [&](CURLoption option, auto value) { curl->easySetopt(easy, option, value); };
  set(CURLOPT_URL, address.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, 8L);
  set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  set(CURLOPT_NOSIGNAL, 1L);
  set(CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallSeconds));
  set(CURLOPT_ERRORBUFFER, transfer->error);
  set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  set(CURLOPT_WRITEDATA, transfer.get());
  // This only queues the transfer; nothing is sent until Poll first runs.
  curl->multiAddHandle(transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  // This must come first: without the library curl is null, and such a request is done from the
  // start.
  if (transfer->done) return true;
  Curl& curl = *transfer->curl;
  int running = 0;
  curl.multiPerform(transfer->multi, &running);
  if (running > 0) return false;
  int left = 0;
  const CURLMsg* ending = curl.multiInfoRead(transfer->multi, &left);
  transfer->result = ending ? ending->data.result : CURLE_FAILED_INIT;
  curl.easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->status);
  transfer->done = true;
  return true;
}

float WebRequest::Progress() const {
  if (transfer->done) return 1;
  curl_off_t size = 0;
  transfer->curl->easyGetinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  // curl gives -1 for an unknown size, which yields 0. With 256 of 1024 bytes in, the result is
  // 0.25.
  return size > 0 ? static_cast<float>(transfer->body.size()) / static_cast<float>(size) : 0;
}

bool WebRequest::IsNetworkError() const { return transfer->result != CURLE_OK; }

bool WebRequest::IsHttpError() const { return transfer->status >= 400; }

std::string WebRequest::Error() const {
  if (!IsNetworkError()) return IsHttpError() ? fmt::format("HTTP status {}", transfer->status) : "";
  // The buffer holds the most specific text, but curl may leave it empty; then its general text
  // for the code serves.
  if (transfer->error[0]) return transfer->error;
  if (!transfer->curl) return "the web client's library could not be opened";
  return transfer->curl->easyStrerror(transfer->result);
}

const std::string& WebRequest::Body() const { return transfer->body; }

}  // namespace Engine
