#pragma once

#include <array>
#include <string>

namespace platform {

inline constexpr char kApplicationId[] = "tartuvo";

/// The maker's hosts and accounts. Whatever is empty is not used: with all of it empty, no request leaves the machine.
/// A host is written with its scheme and without a closing slash: "https://example.com".
struct Settings {
  /// Serves the settings answer and the header page.
  std::string web_host;
  /// Serves the pages of the games and of the series.
  std::string pages_host;
  /// Serves the pictures of the ads.
  std::string ad_host;
  /// The banner's ad unit.
  std::string adnet_code;
  /// The interstitial's ad unit.
  std::string adnet_interstitial_code;
  /// The title by which the header page is told from an error page.
  std::string check_page_title;
  /// The store links of the fallback banner's five pictures.
  std::array<std::string, 5> header_banner_array;

  /// The values of the CMake cache variables that this build was configured with.
  static Settings configured();
};

}  // namespace platform
