// The two values of the build that the app links to: the product website's
// host name (empty for a build without a website) and the app's package
// identifier, which is also its AppStream component id and the name of its
// desktop entry. CMake sets them (VANTORA_WEBSITE_HOST, VANTORA_PACKAGE_ID)
// and checks their form, so they are plain host and package names.
#pragma once

#include <string_view>

#if !defined(VANTORA_WEBSITE_HOST) || !defined(VANTORA_PACKAGE_ID)
#error "VANTORA_WEBSITE_HOST and VANTORA_PACKAGE_ID come from the build (CMakeLists.txt)"
#endif

namespace vantora {

inline constexpr std::string_view kWebsiteHost = VANTORA_WEBSITE_HOST;
inline constexpr std::string_view kPackageId = VANTORA_PACKAGE_ID;

}  // namespace vantora
