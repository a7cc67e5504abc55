#include "platform/EmailVerifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct AddressCase {
  std::string address;
  int code;
};

const AddressCase kAddressCases[] = {
    // Acceptable
    {"", 0},
    {"max@example.com", 0},
    {"first.last+tag@mail.example.co.uk", 0},
    {"o'brien_{x}~!#$%&*/=?^`|@example.ie", 0},
    {"info@müller.de", 0},
    {"Info@MÜLLER.DE", 0},
    {"jörg.müller@müller.de", 0},
    {"用户@例子.广告", 0},
    {"info@xn--mller-kva.de", 0},
    {"a@a-b.c-d.example", 0},
    {"a@" + std::string(63, 'x') + ".com", 0},  // the longest label
    // 1: invalid character in the local part
    {"max mustermann@example.com", 1},
    {"max\t@example.com", 1},
    {"a\u00A0b@example.com", 1},  // no-break space
    {"\xFF@example.com", 1},
    // 1 as well: a dot out of place in the local part
    {".a@example.com", 1},
    {"a..b@example.com", 1},
    // 4: special characters, quoted local parts
    {"a(b)@example.com", 4},
    {"\"quoted\"@example.com", 4},
    {"a,b@example.com", 4},
    {"a@b@example.com", 4},
    // 5, 6, 7
    {"@example.com", 5},
    {"a.@example.com", 6},
    {"a@", 7},
    {"example.com", 7},
    // 9: two dots in a row in the domain
    {"a@example..com", 9},
    {"a@..example.com", 9},
    // 10: a dot at either end of the domain is out of place there
    {"a@.example.com", 10},
    {"a@example.com.", 10},
    // 10: invalid character or label in the domain
    {"a@-example.com", 10},
    {"a@example-.com", 10},
    {"a@sub.-example.com", 10},
    {"a@müller-.de", 10},
    {"a@exa_mple.com", 10},
    {"a@exa mple.com", 10},
    {"a@" + std::string(64, 'x') + ".com", 10},
    {"a@\xFF.com", 10},
    // 11: special character in the domain
    {"a@[192.0.2.1]", 11},
    {"a@exa(mple).com", 11},
    // 12: no dot in the domain
    {"a@localhost", 12},
    {"a@müller", 12},
};

TEST(EmailVerifierTest, CodesForAddresses) {
  for (const AddressCase& c : kAddressCases) {
    EXPECT_EQ(platform::verifyEmail(c.address, false), c.code) << "address: " << c.address;
  }
}

TEST(EmailVerifierTest, ReplacementIsUsedUntilRemoved) {
  std::string seenAddress;
  bool seenNetworkCheck = true;
  platform::setEmailVerifier([&](const std::string& email, bool networkCheck) {
    seenAddress = email;
    seenNetworkCheck = networkCheck;
    return 13;
  });
  EXPECT_EQ(platform::verifyEmail("max@example.com", false), 13);
  EXPECT_EQ(seenAddress, "max@example.com");
  EXPECT_FALSE(seenNetworkCheck);

  platform::setEmailVerifier({});
  EXPECT_EQ(platform::verifyEmail("max@example.com", false), 0);
  EXPECT_EQ(platform::verifyEmail("a@localhost", false), 12);
}

}  // namespace
