// The running application's name, as the application reports it.
#pragma once

#include <string>

namespace platform {

std::string applicationName();

}  // namespace platform
