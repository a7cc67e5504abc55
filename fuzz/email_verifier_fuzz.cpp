// The contact e-mail address as any bytes the user could paste.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/EmailVerifier.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string address(reinterpret_cast<const char*>(data), size);
  const int code = platform::verifyEmail(address, false);
  FUZZ_REQUIRE(code >= 0 && code <= 13);
  // never given by the built-in check
  FUZZ_REQUIRE(code != 2 && code != 3 && code != 8 && code != 13);
  // The built-in check looks at the form only: the network flag changes nothing.
  FUZZ_REQUIRE(platform::verifyEmail(address, true) == code);
  if (address.empty()) FUZZ_REQUIRE(code == 0);
  if (!address.empty() && address.find('@') == std::string::npos) FUZZ_REQUIRE(code == 7);
  if (code == 0 && !address.empty()) {
    const auto at = address.rfind('@');
    FUZZ_REQUIRE(at != std::string::npos && at > 0);
    FUZZ_REQUIRE(address.find('.', at) != std::string::npos);
    FUZZ_REQUIRE(fuzzcheck::isStrictUtf8(address));
    for (unsigned char ch : address) FUZZ_REQUIRE(ch > 0x20 && ch != 0x7F);
  }
  return 0;
}
