/*
 * Runs the download client against real loopback servers, and checks which addresses may be opened
 * as links. Most download tests go through get(), which fetches one address and insists on exactly
 * one completion, holding no value on failure. The remaining ones keep their own client, because
 * they depend on several downloads sharing it or on dropping one midway.
 */
#include <gmock/gmock.h>

#include "outside/web_server.h"
#include "platform/headless/recording_links.h"
#include "platform/url.h"

namespace platform {
namespace {

std::optional<Http::Answer> get(const HttpOptions& options, const Http::Request& request) {
  CurlHttp http(options);
  // A list and not a single slot, so that a second completion would be noticed.
  std::vector<std::optional<Http::Answer>> answers;
  // The handle has to be kept until the end, because a download whose handle is dropped never
  // completes.
  const auto download = http.fetch(request, [&](auto answer) { answers.push_back(answer); });
  // The completion must come from a later poll and not from inside fetch().
  EXPECT_TRUE(answers.empty());
  outside::finishDownloads(http);
  EXPECT_EQ(answers.size(), 1u);
  return answers.at(0);
}

TEST(Http, PostsAFormAndFollowsARedirect) {
  outside::WebServer server;
  server.serve("/old", {.status = 302, .location = "/new"});
  server.serve("/new", {"hello"});
  // The second field is the body, and giving one makes the request a POST, as the first recorded
  // request shows.
  const auto answer = get(server.trusted(), {server.host() + "/old", "a=b"});
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->body, "hello");
  EXPECT_EQ(answer->url, server.host() + "/new");
  EXPECT_THAT(server.requests().at(0), testing::FieldsAre("POST", "/old", "a=b"));
}

TEST(Http, FailsRatherThanTakeWhatItShouldNot) {
  outside::WebServer server;
  HttpOptions options = server.trusted();
  // The limit is inclusive: 1000 bytes must pass below and 1001 must fail.
  options.largest_answer = 1000;
  const std::string local_file = "file://" + options.trusted_certificates;
  server.serve("/fine", {std::string(1000, 'x')});
  server.serve("/large", {std::string(1001, 'x')});
  server.serve("/broken", {"oops", 500});
  server.serve("/file", {.status = 302, .location = local_file});
  server.serve("/round", {.status = 302, .location = "/round"});
  outside::WebServer plain(false);
  plain.serve("/fine", {"insecure"});
  plain.serve("/moved", {.status = 302, .location = "/fine"});
  // Leads from a secure address to a plain one. The plain server's own redirect stays plain, and
  // that one is followed.
  server.serve("/insecure", {.status = 302, .location = plain.host() + "/fine"});

  ASSERT_TRUE(get(options, {server.host() + "/fine"}));
  // The same address worked a line earlier, so only the missing certificate can make it fail.
  EXPECT_FALSE(get({}, {server.host() + "/fine"})) << "with a certificate that is not trusted";
  ASSERT_TRUE(get(options, {plain.host() + "/fine"}));
  ASSERT_TRUE(get(options, {plain.host() + "/moved"})) << "a plain address led on to another";
  // Too large, an error status, a redirect to a local file, a redirect to itself, a step down to
  // plain HTTP, and a path that was never served.
  for (const char* path : {"/large", "/broken", "/file", "/round", "/insecure", "/absent"}) {
    EXPECT_FALSE(get(options, {server.host() + path})) << path;
  }
  // The query does not change which path is served, so without the length limit this would
  // succeed.
  const std::string too_long = server.host() + "/fine?" + std::string(kLongestAddress, 'x');
  for (const std::string& url :
       std::vector<std::string>{local_file, "", "127.0.0.1", "https://127.0.0.1:1/", too_long}) {
    EXPECT_FALSE(get(options, {url})) << url.substr(0, 40);
  }
}

TEST(Http, ChecksEveryServersCertificateThoughTheyAreReadOnce) {
  // Each server makes its own certificate for the same address, so trusting one says nothing about
  // the other.
  outside::WebServer trusted, stranger;
  trusted.serve("/", {"fine"});
  stranger.serve("/", {"fine"});
  CurlHttp http(trusted.trusted());
  std::vector<std::string> answered;
  std::vector<Http::Download> downloads;
  for (const auto* server : {&trusted, &trusted, &stranger, &trusted, &stranger}) {
    // The host is copied into the callback, which runs long after this turn of the loop.
    downloads.push_back(http.fetch({server->host() + "/"}, [&, host = server->host()](auto answer) {
      if (answer) answered.push_back(host);
    }));
    // Lets the first two finish, so the remaining three start on a client that has already made
    // trusted connections.
    if (downloads.size() == 2) outside::finishDownloads(http);
  }
  outside::finishDownloads(http);
  // The trusted server was asked three times and the stranger twice, and only the three may have
  // succeeded.
  EXPECT_EQ(answered, std::vector(3, trusted.host()));
}

TEST(Http, GivesUpOnASilentServer) {
  outside::WebServer server;
  server.serve("/", {.stall = true});
  HttpOptions options = server.trusted();
  options.longest_silence = std::chrono::milliseconds(100);
  // Set far out of reach, so that only the limit on silence can end this download.
  options.longest_download = std::chrono::hours(1);
  EXPECT_FALSE(get(options, {server.host()}));
}

TEST(Http, NeverCompletesADroppedDownload) {
  CurlHttp http;
  // Declared ahead of both fetches, so that the first callback can drop the second download as
  // well as its own.
  Http::Download first, second;
  // Both are over in the same poll.
  first = http.fetch({"bad"}, [&](auto) { first = second = nullptr; });
  // Its completion is already due when the first callback drops it, and it must still not run.
  second = http.fetch({"bad"}, [](auto) { ADD_FAILURE(); });
  outside::finishDownloads(http);
  EXPECT_FALSE(first);
}

TEST(Links, OpenOnlyWebAndStoreAddresses) {
  const std::vector<std::string> fine{"https://a.example/?p=1", "HTTP://a.example", "market://details?id=a.b"};
  RecordingLinks links;
  for (const auto& url : fine) links.open(url);
  // These include an address with no host, one that reads like a command-line option, a leading
  // space, a line break within, and a store address over the length limit.
  for (const std::string& url :
       {std::string(), std::string("https://"), std::string("file:///etc/passwd"), std::string("javascript:x()"),
        std::string("--help"), std::string(" https://a"), std::string("https://a\nb"),
        "market://details?id=" + std::string(kLongestAddress, 'a')}) {
    links.open(url);
  }
  // Accepted addresses are recorded unchanged and in order, capitals included, and refused ones
  // leave no trace.
  EXPECT_EQ(links.opened, fine);
}

}  // namespace
}  // namespace platform
