/*
 * Runs a small web server on loopback inside the test process, on a thread of its own. serve()
 * stores replies by path, and answer() records each request, waits while its reply stalls, then
 * sends the reply whole or in timed pieces. The replies, the request log and the closing flag are
 * shared between the threads under one mutex, and one condition variable wakes whoever waits on
 * them. finishDownloads() is the client's side, polling until nothing is left in flight.
 */
#include "outside/web_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "outside/scratch_folder.h"

namespace outside {
namespace {

constexpr char kAddress[] = "127.0.0.1";

/// A key and a certificate for the loopback address, signed by itself and written to a file.
struct Identity {
  explicit Identity(const std::filesystem::path& file) {
    X509* const c = certificate.get();
    X509_set_version(c, X509_VERSION_3);
    // The certificate holds from an hour ago to an hour ahead, so a small difference between
    // clocks does not matter.
    X509_gmtime_adj(X509_getm_notBefore(c), -3600);
    X509_gmtime_adj(X509_getm_notAfter(c), 3600);
    X509_set_pubkey(c, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(c), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(kAddress), -1, -1, 0);
    // Issuer and subject are the same name, so the certificate can act as its own root once a
    // client is told to trust it.
    X509_set_issuer_name(c, X509_get_subject_name(c));
    // A client that connects to a numeric address looks for it among the alternative names, as an
    // IP entry.
    X509_EXTENSION* address = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1");
    X509_add_ext(c, address, -1);
    // X509_add_ext stores a copy, so this one still has to be freed here.
    X509_EXTENSION_free(address);
    // The signature covers every field set above, so signing has to come last.
    X509_sign(c, key.get(), EVP_sha256());
    const std::unique_ptr<BIO, decltype(&BIO_free)> out(BIO_new_file(file.c_str(), "w"), BIO_free);
    PEM_write_bio_X509(out.get(), c);
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_EC_gen("P-256"), EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

}  // namespace

struct WebServer::State {
  void answer(const httplib::Request& request, httplib::Response& response) {
    std::unique_lock lock(mutex);
    // Noted before any waiting, so that a test can see a request whose answer still stalls.
    requests.push_back({request.method, request.target, request.body});
    // Looks the path up afresh at each call, since serve() may have put another reply there during
    // the wait. The key is the path without its query, and an unknown path gets a 404 entry on
    // first use.
    const auto reply_to = [&] {
      std::shared_ptr<const Reply>& reply = replies[request.path];
      if (!reply) reply = std::make_shared<const Reply>(Reply{.status = 404});
      return reply;
    };
    // The wait gives up the mutex, so serve() and the destructor can get in to end it.
    changed.wait(lock, [&] { return closing || !reply_to()->stall; });
    // Shared and not copied, so that a dozen large answers at once cost the server nothing.
    const std::shared_ptr<const Reply> reply = reply_to();
    lock.unlock();
    response.status = reply->status;
    if (!reply->location.empty()) response.set_header("Location", reply->location);
    if (reply->body.empty()) return response.set_content("", "application/octet-stream");

    const std::size_t size = reply->body.size();
    // One piece for each 100 ms, but at least one and no more than there are bytes. A spread of
    // 1000 ms gives 10 pieces 100 ms apart for 5000 bytes, but 3 pieces 333 ms apart for 3 bytes.
    const std::size_t pieces =
        std::clamp<std::size_t>(reply->spread / std::chrono::milliseconds(100), 1, std::max<std::size_t>(size, 1));
    const auto pause = reply->spread / pieces;
    response.set_content_provider(
        size, "application/octet-stream",
        [this, reply, pieces, pause, sent = std::size_t{0}](std::size_t offset, std::size_t,
                                                            httplib::DataSink& sink) mutable {
          // Each piece ends at the next of the evenly spaced marks.
          const std::string& body = reply->body;
          // Multiplying before dividing spreads the remainder and makes the last piece end exactly
          // at the size: 10 bytes in 3 pieces end at 3, 6 and 10.
          const std::size_t end = body.size() * ++sent / pieces;
          std::unique_lock lock(mutex);
          // Waiting on the condition rather than sleeping lets the destructor cut a slow answer
          // short; returning false abandons it.
          if (pause > std::chrono::milliseconds(0) && changed.wait_for(lock, pause, [&] { return closing; }))
            return false;
          // Writing may block on a slow client, which must not hold up other requests.
          lock.unlock();
          return sink.write(body.data() + offset, end - offset);
        });
  }

  // The folder is declared before the identity because the identity writes its certificate into it
  // while being constructed.
  ScratchFolder folder;
  Identity identity{folder / "certificate.pem"};
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable changed;
  std::map<std::string, std::shared_ptr<const Reply>> replies;
  std::vector<Request> requests;
  bool closing = false;
};

WebServer::WebServer(bool secure) : state_(std::make_unique<State>()) {
  // Keeps a proxy set in the environment from being used for loopback requests.
  setenv("no_proxy", kAddress, 1);
  httplib::Server& server =
      *(state_->server = secure ? std::make_unique<httplib::SSLServer>(state_->identity.certificate.get(),
                                                                       state_->identity.key.get())
                                : std::make_unique<httplib::Server>());
  secure_ = secure;
  const auto answer = [this](const auto& request, auto& response) { state_->answer(request, response); };
  // One request for each connection, so an idle client does not keep a server thread occupied.
  server.Get(".*", answer).Post(".*", answer).set_keep_alive_max_count(1).set_tcp_nodelay(true);
  // Binding here, before the thread starts, means the port is known to host() as soon as the
  // constructor returns.
  state_->port = server.bind_to_any_port(kAddress);
  if (state_->port < 0) throw std::runtime_error("cannot listen on loopback");
  state_->thread = std::thread([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

WebServer::~WebServer() {
  {
    const std::scoped_lock lock(state_->mutex);
    state_->closing = true;
  }
  // Stalled and slow answers must wake and see the flag before the join, or the server's threads
  // would never finish.
  state_->changed.notify_all();
  state_->server->stop();
  state_->thread.join();
}

std::string WebServer::host() const {
  return std::string(secure_ ? "https://" : "http://") + kAddress + ":" + std::to_string(state_->port);
}

platform::HttpOptions WebServer::trusted() const {
  return {.trusted_certificates = state_->folder / "certificate.pem"};
}

void WebServer::serve(const std::string& path, Reply reply) {
  const std::scoped_lock lock(state_->mutex);
  // Puts a new object in place instead of changing the old one, which answers already under way
  // may still be reading.
  state_->replies[path] = std::make_shared<const Reply>(std::move(reply));
  state_->changed.notify_all();
}

std::vector<WebServer::Request> WebServer::requests(const std::string& prefix) const {
  const std::scoped_lock lock(state_->mutex);
  std::vector<Request> found = state_->requests;
  std::erase_if(found, [&](const Request& request) { return !request.target.starts_with(prefix); });
  return found;
}

void finishDownloads(platform::Http& http, platform::Work& work) {
  for (; http.busy() || work.busy(); std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
    http.poll();
    work.poll();
  }
}

void finishDownloads(platform::Http& http) {
  // Nothing is ever started on this one, so only the downloads decide when the loop ends.
  platform::InlineWork none;
  finishDownloads(http, none);
}

}  // namespace outside
