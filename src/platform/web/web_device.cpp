#include "platform/web/web_device.hpp"

#include <string>

#include "platform/web/web_calls.hpp"

namespace vantora::platform {

void WebDevice::powerSavingOff() { vnt_keep_awake(); }

void WebUrlOpener::open(std::string_view url) { vnt_open_url(std::string(url).c_str()); }

}  // namespace vantora::platform
