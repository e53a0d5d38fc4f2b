/*
 * Sorts addresses by scheme and resolves links against a page. The predicates share one prefix
 * test, and the resolver passes whole addresses through the widest of them before curl parses
 * anything.
 */
#include "platform/url.h"

#include <curl/curl.h>
#include <algorithm>
#include <cctype>
#include <memory>

namespace platform {
namespace {

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

bool hasScheme(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() &&
         std::ranges::equal(url.substr(0, scheme.size()), scheme, {},
                            [](unsigned char c) { return std::tolower(c); }) &&
         std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

bool isWebAddress(std::string_view url) {
  return url.size() <= kLongestAddress && (hasScheme(url, "http://") || hasScheme(url, "https://"));
}

bool isSecureAddress(std::string_view url) { return hasScheme(url, "https://"); }

bool isOpenableAddress(std::string_view url) {
  return isWebAddress(url) || (url.size() <= kLongestAddress && hasScheme(url, "market://"));
}

std::string percentEncoded(std::string_view text) {
  // To curl a length of 0 means measuring up to a terminator, which a view need not have.
  if (text.empty()) return {};
  const CurlText escaped(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  return escaped ? escaped.get() : "";
}

std::string resolvedAddress(const std::string& base, const std::string& reference) {
  // A whole address stays as it was written: curl would put a path into "market://details?id=".
  if (isOpenableAddress(reference)) return reference;
  // On "p#a", "#b" gives "p#b" and an empty reference gives "p".
  if (reference.empty() || reference.starts_with('#')) return base.substr(0, base.find('#')) + reference;

  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  char* whole = nullptr;
  // A URL set on a handle that already holds one is resolved against it, so the base goes first.
  if (curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
      curl_url_set(url.get(), CURLUPART_URL, reference.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
      curl_url_get(url.get(), CURLUPART_URL, &whole, 0) != CURLUE_OK) {
    return {};
  }
  // The result is copied before the temporary owner frees curl's buffer.
  return CurlText(whole, curl_free).get();
}

}  // namespace platform
