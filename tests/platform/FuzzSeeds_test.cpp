// Replays the e-mail verifier fuzzer's seeds (tests/data/fuzz/email_verifier/,
// the inputs it found worth keeping among them): each is one address.
#include <glib.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "platform/EmailVerifier.h"
#include "testing/TestEnvironment.h"

namespace {

namespace fs = std::filesystem;

// Maps each file name in the seed folder to the file's whole contents.
// std::filesystem::directory_iterator throws if the folder cannot be opened, and the std::map
// keeps the seeds in name order, so results come out in the same order on every run.
std::map<std::string, std::string> seeds() {
  std::map<std::string, std::string> files;
  for (const auto& entry :
       fs::directory_iterator(fs::path(KALVENTO_TEST_DATA_DIR) / "fuzz/email_verifier"))
    files[entry.path().filename().string()] = testing_env::readFile(entry.path());
  return files;
}

TEST(EmailSeeds, EveryAddressGetsACodeTheVerifierGives) {
  // Every code the verifier is expected to return; a seed that yields any other code fails.
  const std::set<int> given = {0, 1, 4, 5, 6, 7, 9, 10, 11, 12};
  const auto files = seeds();
  // At least four seeds must be present, so an empty or misplaced folder cannot pass by checking
  // nothing.
  ASSERT_GE(files.size(), 4u);
  for (const auto& [name, address] : files) {
    SCOPED_TRACE(name);
    const int code = platform::verifyEmail(address, false);
    EXPECT_EQ(given.count(code), 1u) << code;
    // The network flag must not change the result for any seed.
    EXPECT_EQ(platform::verifyEmail(address, true), code);
    if (code == 0) {
      EXPECT_TRUE(g_utf8_validate_len(address.data(), address.size(), nullptr));
      // An accepted address needs a dot after its last '@'. Without an '@', rfind gives npos, and
      // find starting at npos finds nothing, so the check fails.
      EXPECT_NE(address.find('.', address.rfind('@')), std::string::npos);
    }
  }
  // The empty address also yields 0, although the dot check above would reject it as a seed.
  EXPECT_EQ(platform::verifyEmail("", false), 0);
}

TEST(EmailSeeds, NamedSeedsGetTheirCode) {
  const auto files = seeds();
  const std::map<std::string, int> expected = {{"plain", 0},          {"international", 0},
                                               {"double_dot", 1},     {"address_literal", 11},
                                               {"nul_in_domain", 10}, {"punycode_empty", 10}};
  for (const auto& [seed, code] : expected) {
    // ASSERT stops the test when a named seed is absent, so files.at below cannot throw.
    ASSERT_EQ(files.count(seed), 1u) << seed;
    EXPECT_EQ(platform::verifyEmail(files.at(seed), false), code) << seed;
  }
}

}  // namespace
