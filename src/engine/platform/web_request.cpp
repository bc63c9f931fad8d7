#include "engine/platform/web_request.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace Engine {

struct WebRequest::Transfer {
  ~Transfer() {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* self) {
    Transfer& transfer = *static_cast<Transfer*>(self);
    if (transfer.body.size() + count > transfer.byteLimit) return 0;  // makes curl give up
    transfer.body.append(bytes, count);
    return count;
  }

  CURLM* multi = curl_multi_init();
  CURL* easy = curl_easy_init();
  size_t byteLimit = 0;
  std::string body;
  bool done = false;
  CURLcode result = CURLE_OK;
  long status = 0;
  char error[CURL_ERROR_SIZE] = {};
};

WebRequest::WebRequest(const std::string& address, Limits limits) {
  [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  transfer = std::make_unique<Transfer>();
  transfer->byteLimit = limits.bytes;
  CURL* easy = transfer->easy;
  curl_easy_setopt(easy, CURLOPT_URL, address.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, address.starts_with("http:") ? "http,https" : "https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, static_cast<long>(limits.connectSeconds));
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, static_cast<long>(limits.stallSeconds));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
  curl_multi_add_handle(transfer->multi, easy);
}

WebRequest::~WebRequest() = default;

bool WebRequest::Poll() {
  if (transfer->done) return true;
  int running = 0;
  curl_multi_perform(transfer->multi, &running);
  if (running > 0) return false;
  int left = 0;
  const CURLMsg* ending = curl_multi_info_read(transfer->multi, &left);
  transfer->result = ending ? ending->data.result : CURLE_FAILED_INIT;
  curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &transfer->status);
  transfer->done = true;
  return true;
}

float WebRequest::Progress() const {
  if (transfer->done) return 1;
  curl_off_t size = 0;
  curl_easy_getinfo(transfer->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
  return size > 0 ? static_cast<float>(transfer->body.size()) / static_cast<float>(size) : 0;
}

bool WebRequest::IsNetworkError() const { return transfer->result != CURLE_OK; }

bool WebRequest::IsHttpError() const { return transfer->status >= 400; }

std::string WebRequest::Error() const {
  if (IsNetworkError()) return transfer->error[0] ? transfer->error : curl_easy_strerror(transfer->result);
  return IsHttpError() ? fmt::format("HTTP status {}", transfer->status) : "";
}

const std::string& WebRequest::Body() const { return transfer->body; }

}  // namespace Engine
