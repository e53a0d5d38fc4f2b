#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Longer than any address that a real host gives out. One longer is neither fetched nor opened, nor kept.
inline constexpr std::size_t kLongestAddress = 4096;

/// Whether an address is one to fetch: http or https, and no longer than kLongestAddress.
bool isWebAddress(std::string_view url);

/// Whether an address is https.
bool isSecureAddress(std::string_view url);

/// Whether an address is one to hand to another program: http, https or market, and no longer than kLongestAddress.
bool isOpenableAddress(std::string_view url);

/// Escapes a text for use as one value in a query or a form.
std::string percentEncoded(std::string_view text);

/// The address that `reference` means on the page at `base`; empty if it means none.
std::string resolvedAddress(const std::string& base, const std::string& reference);

}  // namespace platform
