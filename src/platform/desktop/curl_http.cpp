#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <algorithm>
#include <utility>

#include "platform/url.h"

namespace platform {

class CurlHttp::Transfer {
 public:
  Transfer(std::shared_ptr<void> multi, const HttpOptions& options, const Request& request, Completion completion)
      : multi_(std::move(multi)), options_(options), completion_(std::move(completion)) {
    if (!easy_ || !isWebAddress(request.url)) {
      result_ = CURLE_UNSUPPORTED_PROTOCOL;
      return;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, request.url.c_str());
    if (request.form) curl_easy_setopt(easy_, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect may make an address secure, never the other way.
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options.longest_download.count()));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup to end.
    if (!options.trusted_certificates.empty()) {
      curl_easy_setopt(easy_, CURLOPT_CAINFO, options.trusted_certificates.c_str());
    }
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &Transfer::receive);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_PRIVATE, this);
    if (curl_multi_add_handle(multi_.get(), easy_) != CURLM_OK) result_ = CURLE_FAILED_INIT;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { disconnect(); }

  static void noteResult(const CURLMsg& message) {
    Transfer* transfer = nullptr;
    curl_easy_getinfo(message.easy_handle, CURLINFO_PRIVATE, &transfer);
    transfer->result_ = message.data.result;
  }

  bool completed() const { return !completion_; }

  void completeIfOver() {
    if (completed() || (!result_ && Time::now() - last_heard_ < options_.longest_silence)) return;
    std::optional<Answer> answer = takeAnswer();
    disconnect();
    std::exchange(completion_, nullptr)(std::move(answer));
  }

 private:
  using Time = std::chrono::steady_clock;

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& transfer = *static_cast<Transfer*>(self);
    if (transfer.body_.size() + count > transfer.options_.largest_answer) return CURL_WRITEFUNC_ERROR;
    transfer.body_.append(bytes, count);
    transfer.last_heard_ = Time::now();
    return count;
  }

  std::optional<Answer> takeAnswer() {
    if (result_ != CURLE_OK) return std::nullopt;
    long status = 0;
    const char* url = "";
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(easy_, CURLINFO_EFFECTIVE_URL, &url);
    if (status / 100 != 2) return std::nullopt;
    return Answer{std::move(body_), url};
  }

  void disconnect() {
    if (!easy_) return;
    curl_multi_remove_handle(multi_.get(), easy_);
    curl_easy_cleanup(std::exchange(easy_, nullptr));
  }

  std::shared_ptr<void> multi_;
  HttpOptions options_;
  Completion completion_;
  CURL* easy_ = curl_easy_init();
  std::string body_;
  std::optional<CURLcode> result_;
  Time::time_point last_heard_ = Time::now();
};

Http::Download CurlHttp::fetch(const Request& request, Completion completion) {
  if (!multi_) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_.reset(curl_multi_init(), curl_multi_cleanup);
  }
  auto transfer = std::make_shared<Transfer>(multi_, options_, request, std::move(completion));
  transfers_.push_back(transfer);
  return transfer;
}

void CurlHttp::poll() {
  if (transfers_.empty()) return;
  int count = 0;
  curl_multi_perform(multi_.get(), &count);
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
    if (message->msg == CURLMSG_DONE) Transfer::noteResult(*message);
  }
  // Over a copy, since a completion may start more.
  for (const auto& entry : std::vector(transfers_)) {
    if (const auto transfer = entry.lock()) transfer->completeIfOver();
  }
  std::erase_if(transfers_, [](const auto& entry) { return entry.expired() || entry.lock()->completed(); });
}

bool CurlHttp::busy() const {
  return std::ranges::any_of(transfers_, [](const auto& entry) { return !entry.expired(); });
}

}  // namespace platform
