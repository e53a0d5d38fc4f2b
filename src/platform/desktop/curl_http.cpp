#include "platform/desktop/curl_http.h"

#include <curl/curl.h>
#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/url.h"

namespace platform {
namespace {

using Time = std::chrono::steady_clock;

/// Keeps the sessions of secure connections, so that a later download from the same host can resume one and save most
/// of the handshake. Only the network's thread uses it, so it needs no lock.
CURLSH* sharedSessions() {
  CURLSH* share = curl_share_init();
  if (share) curl_share_setopt(share, CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
  return share;
}

/// Whether this libcurl was built with a file of the system's certificates, and not only a folder of them.
bool hasCertificateFile(CURL* easy) {
  const char* file = nullptr;
  return curl_easy_getinfo(easy, CURLINFO_CAINFO, &file) == CURLE_OK && file;
}

}  // namespace

/// What the network's thread and the app's share of one download. Only the network's thread touches its handle, once it
/// has been handed over.
struct CurlHttp::State {
  explicit State(std::size_t largest) : largest(largest) {}

  static std::size_t receive(char* bytes, std::size_t, std::size_t count, void* self) {
    auto& state = *static_cast<State*>(self);
    const std::scoped_lock lock(state.mutex);
    if (state.body.size() + count > state.largest) return CURL_WRITEFUNC_ERROR;
    state.body.append(bytes, count);
    state.last_heard = Time::now();
    return count;
  }

  const std::size_t largest;
  CURL* easy = curl_easy_init();

  std::mutex mutex;
  std::string body;
  std::optional<CURLcode> result;
  long status = 0;
  std::string url;
  Time::time_point last_heard = Time::now();
};

/// The thread that moves every download on, and the handles that it is given and told to drop.
struct CurlHttp::Network {
  Network() : thread([this] { run(); }) {}
  Network(const Network&) = delete;
  ~Network() {
    {
      const std::scoped_lock lock(mutex);
      stopping = true;
    }
    curl_multi_wakeup(multi.get());
    thread.join();
  }

  void add(std::shared_ptr<State> state) {
    {
      const std::scoped_lock lock(mutex);
      added.push_back(std::move(state));
    }
    curl_multi_wakeup(multi.get());
  }

  void drop(std::shared_ptr<State> state) {
    {
      const std::scoped_lock lock(mutex);
      dropped.push_back(std::move(state));
    }
    curl_multi_wakeup(multi.get());
  }

 private:
  void run() {
    std::map<CURL*, std::shared_ptr<State>> running;
    const auto end = [&](CURL* easy) {
      curl_multi_remove_handle(multi.get(), easy);
      curl_easy_cleanup(easy);
      running.erase(easy);
    };
    for (;;) {
      std::vector<std::shared_ptr<State>> adding, dropping;
      {
        const std::scoped_lock lock(mutex);
        if (stopping) break;
        adding.swap(added);
        dropping.swap(dropped);
      }
      for (const auto& state : adding) {
        running[state->easy] = state;
        curl_easy_setopt(state->easy, CURLOPT_SHARE, sessions.get());
        if (curl_multi_add_handle(multi.get(), state->easy) != CURLM_OK) finish(*state, CURLE_FAILED_INIT);
      }
      for (const auto& state : dropping) {
        // A handle that has ended is gone, and its address may have been given to another since.
        const auto found = running.find(state->easy);
        if (found != running.end() && found->second == state) end(state->easy);
      }

      int count = 0;
      curl_multi_perform(multi.get(), &count);
      while (const CURLMsg* message = curl_multi_info_read(multi.get(), &count)) {
        if (message->msg != CURLMSG_DONE) continue;
        CURL* easy = message->easy_handle;
        finish(*running.at(easy), message->data.result);
        end(easy);
      }
      curl_multi_poll(multi.get(), nullptr, 0, 1000, nullptr);
    }
    while (!running.empty()) end(running.begin()->first);
    // Those that came too late to start.
    const std::scoped_lock lock(mutex);
    for (const auto& state : added) curl_easy_cleanup(state->easy);
  }

  static void finish(State& state, CURLcode result) {
    long status = 0;
    const char* url = "";
    curl_easy_getinfo(state.easy, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_getinfo(state.easy, CURLINFO_EFFECTIVE_URL, &url);
    const std::scoped_lock lock(state.mutex);
    state.result = result;
    state.status = status;
    state.url = url ? url : "";
  }

  // First, so as to outlive every download. The multi handle itself shares connections and name lookups among them.
  const std::unique_ptr<CURLSH, decltype(&curl_share_cleanup)> sessions{sharedSessions(), curl_share_cleanup};
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi{curl_multi_init(), curl_multi_cleanup};
  std::mutex mutex;
  bool stopping = false;
  std::vector<std::shared_ptr<State>> added;
  std::vector<std::shared_ptr<State>> dropped;
  // Last, so that all the rest is there when it starts.
  std::thread thread;
};

class CurlHttp::Transfer {
 public:
  Transfer(std::shared_ptr<Network> network, const HttpOptions& options, const Request& request, Completion completion)
      : network_(std::move(network)),
        options_(options),
        completion_(std::move(completion)),
        state_(std::make_shared<State>(options.largest_answer)) {
    CURL* easy = state_->easy;
    if (!easy || !isWebAddress(request.url)) {
      state_->result = CURLE_UNSUPPORTED_PROTOCOL;
      return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, request.url.c_str());
    if (request.form) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.form->c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A secure request is never led on to a plain address. A plain one was open to meddling from its first step, so it
    // may be led on to either.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, isSecureAddress(request.url) ? "https" : "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.longest_download.count()));
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);  // Or giving up would wait for a name lookup to end.
    if (!options.trusted_certificates.empty()) {
      curl_easy_setopt(easy, CURLOPT_CAINFO, options.trusted_certificates.c_str());
    }
    // The multi handle keeps the certificates that it has read for its later downloads, but not while a folder of them
    // is searched too, as it is by default: then each download reads the system's file again, 30 ms of work here. The
    // file is made from the same certificates as the folder.
    if (!options.trusted_certificates.empty() || hasCertificateFile(easy)) {
      curl_easy_setopt(easy, CURLOPT_CAPATH, nullptr);
    }
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &State::receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, state_.get());
    network_->add(state_);
    handed_over_ = true;
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  ~Transfer() {
    if (!handed_over_ && state_->easy) curl_easy_cleanup(state_->easy);
    if (handed_over_ && !dropped_) network_->drop(state_);
  }

  bool completed() const { return !completion_; }

  void completeIfOver() {
    if (completed()) return;
    std::optional<Answer> answer;
    {
      const std::scoped_lock lock(state_->mutex);
      if (!state_->result && Time::now() - state_->last_heard < options_.longest_silence) return;
      if (state_->result == CURLE_OK && state_->status / 100 == 2) {
        answer = Answer{std::move(state_->body), std::move(state_->url)};
      }
    }
    if (handed_over_ && !std::exchange(dropped_, true)) network_->drop(state_);
    std::exchange(completion_, nullptr)(std::move(answer));
  }

 private:
  std::shared_ptr<Network> network_;
  HttpOptions options_;
  Completion completion_;
  std::shared_ptr<State> state_;
  /// Whether the network's thread has the handle, and whether it has been told to let it go.
  bool handed_over_ = false;
  bool dropped_ = false;
};

CurlHttp::~CurlHttp() = default;

Http::Download CurlHttp::fetch(const Request& request, Completion completion) {
  if (!network_) {
    [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
    network_ = std::make_shared<Network>();
  }
  auto transfer = std::make_shared<Transfer>(network_, options_, request, std::move(completion));
  transfers_.push_back(transfer);
  return transfer;
}

void CurlHttp::poll() {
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
