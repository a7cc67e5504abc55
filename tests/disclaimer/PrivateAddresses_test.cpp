#include "disclaimer/PrivateAddresses.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "disclaimer/PreviewPolicy.h"

namespace {

using disclaimer::isPrivateHost;
using disclaimer::pageMayRequest;
using disclaimer::privateAddressRules;

TEST(PrivateAddresses, HostTable) {
  struct Case {
    const char* host;
    bool isPrivate;
  };
  const Case cases[] = {
      {"127.0.0.1", true},         {"127.255.3.4", true},        {"127.1", true},
      {"2130706433", true},        {"0x7f.0.0.1", true},         {"0177.0.0.1", true},
      {"0x7f000001", true},        {"127.0.0.1.", true},         {"0.0.0.0", true},
      {"0", true},                 {"10.0.0.1", true},           {"10.255.255.255", true},
      {"172.16.0.1", true},        {"172.31.255.255", true},     {"172.15.255.255", false},
      {"172.32.0.1", false},       {"192.168.1.1", true},        {"192.169.1.1", false},
      {"169.254.169.254", true},   {"169.253.1.1", false},       {"8.8.8.8", false},
      {"11.0.0.1", false},         {"128.0.0.1", false},         {"256.0.0.1", false},
      {"[::1]", true},             {"::1", true},                {"[::]", true},
      {"[0:0:0:0:0:0:0:1]", true}, {"[::ffff:127.0.0.1]", true}, {"[::ffff:7f00:1]", true},
      {"[::ffff:8.8.8.8]", false}, {"[fc00::1]", true},          {"[fdab:1::2]", true},
      {"[fe80::1%25eth0]", true},  {"[fe80::1]", true},          {"[fc::1]", false},
      {"[2001:db8::1]", false},    {"[2606:4700::1111]", false}, {"localhost", true},
      {"LocalHost", true},         {"localhost.", true},         {"api.localhost", true},
      {"notlocalhost", false},     {"localhost.example", false}, {"service.example", false},
      {"127.0.0.1.example", false}, {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isPrivateHost(c.host), c.isPrivate) << c.host;
}

constexpr const char* kLoopbackService = "http://127.0.0.1:48080";
constexpr const char* kPublicService = "https://service.example";

// What the preview's page may ask for, with the service on loopback (as in
// the tests' build) and on the internet (as shipped).
TEST(PrivateAddresses, RequestTable) {
  struct Case {
    const char* address;
    bool mayWithLoopbackService, mayWithPublicService;
  };
  const Case cases[] = {
      {"http://127.0.0.1:48080/disclaimer.htm?farbe=1", true, false},
      {"ws://127.0.0.1:48080/socket", true, false},
      {"https://127.0.0.1:48080/", true, false},  // the same server through TLS
      {"https://127.0.0.1:48081/", false, false},
      {"http://127.0.0.1:48081/", false, false},
      {"ws://127.0.0.1:48081/", false, false},
      {"http://127.0.0.1/", false, false},
      {"http://127.0.0.2:48080/", false, false},
      {"http://localhost:48080/", false, false},
      {"http://[::1]:48080/", false, false},
      {"http://user@127.0.0.1:9000/", false, false},
      {"http://192.168.178.1/admin", false, false},
      {"http://10.0.0.1/", false, false},
      {"https://service.example/disclaimer.htm", true, true},
      {"wss://service.example/socket", true, true},
      {"https://cdn.example/badge.png", true, true},
      {"about:blank", true, true},
      {"blob:http://127.0.0.1:48081/0b2f", true, true},
      {"data:text/plain,x", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(pageMayRequest(c.address, kLoopbackService), c.mayWithLoopbackService) << c.address;
    EXPECT_EQ(pageMayRequest(c.address, kPublicService), c.mayWithPublicService) << c.address;
  }
}

// The url-filter patterns of a rule list, in their order, with whether each
// blocks or lifts the blocks before it.
struct Filter {
  std::regex pattern;
  bool blocks;
};

std::vector<Filter> filtersOf(const std::string& rules) {
  std::vector<Filter> filters;
  const std::string key = "\"url-filter\":\"";
  for (std::size_t at = rules.find(key); at != std::string::npos; at = rules.find(key, at)) {
    at += key.size();
    std::string pattern;
    for (; at < rules.size() && rules[at] != '"'; ++at) {
      if (rules[at] == '\\') ++at;  // a JSON escape: the next character as it is
      pattern += rules[at];
    }
    const bool blocks = rules.find("\"block\"", at) < rules.find("ignore-previous-rules", at);
    // The web engine matches without regard to letter case.
    filters.push_back({std::regex(pattern, std::regex::icase), blocks});
  }
  return filters;
}

bool blockedBy(const std::vector<Filter>& filters, const std::string& address) {
  bool blocked = false;
  for (const Filter& filter : filters)
    if (std::regex_search(address, filter.pattern)) blocked = filter.blocks;
  return blocked;
}

// The web engine's rules block what the policy refuses, for every address
// as the engine writes it (canonical: IPv4 in four decimal parts, IPv6
// compressed in brackets, host in lower case).
TEST(PrivateAddresses, TheEngineRulesAgreeWithThePolicy) {
  const char* const addresses[] = {
      "http://127.0.0.1:48080/disclaimer.htm",
      "ws://127.0.0.1:48080/socket",
      "wss://127.0.0.1:48080/socket",
      "http://127.0.0.1:48081/",
      "ws://127.0.0.1:48081/socket",
      "http://127.0.0.1:480800/",
      "http://127.0.0.1/",
      "http://127.12.0.1:48080/",
      "http://0.0.0.0:8080/",
      "http://10.1.2.3/",
      "http://172.16.0.1/",
      "http://172.20.0.1/",
      "http://172.31.9.9/",
      "http://172.32.0.1/",
      "http://172.15.0.1/",
      "http://192.168.178.1/admin?x=1",
      "https://192.169.0.1/",
      "http://169.254.169.254/latest/meta-data",
      "http://user:secret@10.0.0.1/",
      "http://[::1]:48080/",
      "http://[::]/",
      "http://[::ffff:7f00:1]/",
      "http://[fc00::1]/",
      "http://[fd12:3456::1]:8080/",
      "http://[fe80::1]/",
      "http://[2001:db8::1]/",
      "http://localhost:48080/",
      "ws://localhost./",
      "http://api.localhost/",
      "http://notlocalhost/",
      "http://localhost.example/",
      "https://service.example/disclaimer.htm",
      "https://10.example/",
      "https://127.0.0.1.example/",
      "https://example.com/?next=http://127.0.0.1/",
      "https://example.com/@127.0.0.1/",
      "blob:http://127.0.0.1:48081/0b2f",
      "about:blank",
  };
  for (const char* service : {kLoopbackService, kPublicService}) {
    const std::vector<Filter> filters = filtersOf(privateAddressRules(service));
    ASSERT_GT(filters.size(), 8u);
    for (const char* address : addresses)
      EXPECT_EQ(blockedBy(filters, address), !pageMayRequest(address, service))
          << address << " with the service at " << service;
  }
}

// The preview follows no link, frame or script to this machine or the local
// network, and opens none in the browser; the service's own pages it shows.
TEST(PrivateAddresses, ThePreviewPolicyDropsPrivateNavigations) {
  using Navigation = disclaimer::PreviewPolicy::Navigation;
  disclaimer::PreviewPolicy policy(kLoopbackService);
  const std::string link = std::string(kLoopbackService) + "/disclaimer.htm";
  policy.setLinkAddress(link, link);
  struct Case {
    std::string address;
    bool byUserClick;
    Navigation expected;
  };
  const Case cases[] = {
      {link, false, Navigation::Follow},
      {std::string(kLoopbackService) + "/frame.htm", false, Navigation::Follow},
      {"http://127.0.0.1:48081/", false, Navigation::Drop},
      {"http://192.168.1.1/form", false, Navigation::Drop},
      {"http://192.168.1.1/", true, Navigation::Drop},
      {"http://[::1]:48080/", true, Navigation::Drop},
      {"https://elsewhere.example/", true, Navigation::OpenInBrowser},
  };
  disclaimer::PreviewPolicy::Clock::time_point now{};
  for (const Case& c : cases) {
    now += std::chrono::minutes(1);
    EXPECT_EQ(policy.navigation(c.address, c.byUserClick, false, now), c.expected) << c.address;
  }
}

}  // namespace
