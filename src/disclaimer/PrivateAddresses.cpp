#include "disclaimer/PrivateAddresses.h"

#include <gio/gio.h>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace disclaimer {
namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = char(g_ascii_tolower(c));
  return lower;
}

// One part of an IPv4 address as a browser reads it: 0x1f hexadecimal, 017
// octal, 17 decimal. Nothing when it is not a number.
std::optional<std::uint64_t> ipv4Part(std::string_view part) {
  int base = 10;
  if (part.size() >= 2 && part[0] == '0' && (part[1] == 'x' || part[1] == 'X')) {
    base = 16;
    part.remove_prefix(2);
  } else if (part.size() >= 2 && part[0] == '0') {
    base = 8;
    part.remove_prefix(1);
  }
  if (part.empty()) return base == 16 ? std::optional<std::uint64_t>(0) : std::nullopt;
  if (part.size() > 20) return std::nullopt;  // beyond any address
  std::uint64_t value = 0;
  for (char c : part) {
    const int digit = g_ascii_isdigit(c) ? c - '0' : g_ascii_isxdigit(c) ? g_ascii_xdigit_value(c) : 99;
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
  }
  return value;
}

// The four bytes of an IPv4 address written in one to four parts ("127.1"
// is 127.0.0.1, "2130706433" too); nothing for a name.
std::optional<std::array<std::uint8_t, 4>> ipv4Bytes(std::string_view host) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t dot = host.find('.', start);
    parts.push_back(host.substr(start, dot == std::string_view::npos ? host.npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  if (parts.size() > 1 && parts.back().empty()) parts.pop_back();
  if (parts.empty() || parts.size() > 4) return std::nullopt;
  std::vector<std::uint64_t> numbers;
  for (std::string_view part : parts) {
    const auto number = ipv4Part(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  // Every part but the last is one byte; the last fills the remaining bytes.
  std::uint64_t address = 0;
  for (std::size_t i = 0; i + 1 < numbers.size(); ++i) {
    if (numbers[i] > 255) return std::nullopt;
    address |= numbers[i] << (8 * (3 - i));
  }
  const unsigned lastBytes = unsigned(5 - numbers.size());
  if (numbers.back() >= (std::uint64_t(1) << (8 * lastBytes))) return std::nullopt;
  address |= numbers.back();
  return std::array<std::uint8_t, 4>{std::uint8_t(address >> 24), std::uint8_t(address >> 16),
                                      std::uint8_t(address >> 8), std::uint8_t(address)};
}

bool isPrivateIpv4(const std::uint8_t* b) {
  return b[0] == 0 || b[0] == 10 || b[0] == 127 || (b[0] == 169 && b[1] == 254) ||
         (b[0] == 172 && b[1] >= 16 && b[1] <= 31) || (b[0] == 192 && b[1] == 168);
}

bool isPrivateIpv6(const std::uint8_t* b) {
  bool zeroToTen = true;
  for (int i = 0; i < 10; ++i) zeroToTen = zeroToTen && b[i] == 0;
  // ::ffff:a.b.c.d and the older ::a.b.c.d (:: and ::1 among them) carry an
  // IPv4 address in their last four bytes.
  if (zeroToTen && ((b[10] == 0xff && b[11] == 0xff) || (b[10] == 0 && b[11] == 0)))
    return isPrivateIpv4(b + 12);
  return (b[0] & 0xfe) == 0xfc ||                // fc00::/7, unique local
         (b[0] == 0xfe && (b[1] & 0x80) == 0x80);  // fe80::/10 link-local, fec0::/10 site-local
}

bool isLocalhostName(std::string_view name) {
  if (!name.empty() && name.back() == '.') name.remove_suffix(1);
  return name == "localhost" || name.ends_with(".localhost");
}

int defaultPort(std::string_view scheme) {
  if (scheme == "http" || scheme == "ws") return 80;
  if (scheme == "https" || scheme == "wss") return 443;
  return -1;
}

// The schemes by which a page speaks to a web server, WebSockets included.
bool isWebScheme(std::string_view scheme) {
  return scheme == "http" || scheme == "https" || scheme == "ws" || scheme == "wss";
}

struct Origin {
  std::string scheme, host;
  int port = -1;
};

// Scheme, host and port of an address; nothing when it has no host.
std::optional<Origin> originOf(std::string_view address, bool& parsed) {
  const std::string text(address);
  GUri* uri = g_uri_parse(text.c_str(), G_URI_FLAGS_PARSE_RELAXED, nullptr);
  parsed = uri != nullptr;
  if (!uri) return std::nullopt;
  std::optional<Origin> origin;
  const char* host = g_uri_get_host(uri);
  if (host && *host) {
    origin = Origin{lowerCase(g_uri_get_scheme(uri)), lowerCase(host), g_uri_get_port(uri)};
    if (origin->port == -1) origin->port = defaultPort(origin->scheme);
  }
  g_uri_unref(uri);
  return origin;
}

std::string jsonString(std::string_view text) {
  std::string json = "\"";
  for (char c : text) {
    if (c == '\\' || c == '"') json += '\\';
    json += c;
  }
  return json + "\"";
}

std::string regexEscaped(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (std::string_view(".[]()*+?^$\\|{}").find(c) != std::string_view::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

std::string rule(std::string_view urlFilter, std::string_view action) {
  return "{\"trigger\":{\"url-filter\":" + jsonString(urlFilter) +
         "},\"action\":{\"type\":\"" + std::string(action) + "\"}}";
}

}  // namespace

bool isPrivateHost(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
    host = host.substr(1, host.size() - 2);
  if (host.empty()) return false;
  const std::string lower = lowerCase(host);
  if (lower.find(':') != std::string::npos) {
    const std::string address = lower.substr(0, lower.find('%'));  // without a zone
    GInetAddress* parsed = g_inet_address_new_from_string(address.c_str());
    if (!parsed) return false;
    const bool isPrivate = g_inet_address_get_family(parsed) == G_SOCKET_FAMILY_IPV6 &&
                           isPrivateIpv6(g_inet_address_to_bytes(parsed));
    g_object_unref(parsed);
    return isPrivate;
  }
  if (const auto bytes = ipv4Bytes(lower)) return isPrivateIpv4(bytes->data());
  return isLocalhostName(lower);
}

bool pageMayRequest(std::string_view address, std::string_view serviceBase) {
  bool parsed = false;
  const auto target = originOf(address, parsed);
  if (!parsed) return false;  // where it would go cannot be told
  if (!target || !isPrivateHost(target->host)) return true;
  bool serviceParsed = false;
  const auto service = originOf(serviceBase, serviceParsed);
  // The service's own host and port, by any of the web's schemes: the same
  // server, whether spoken to plainly or through TLS.
  return service && isWebScheme(target->scheme) && service->host == target->host &&
         service->port == target->port;
}

std::string privateAddressRules(std::string_view serviceBase) {
  // Any scheme, an optional user part, then the host as the engine writes
  // it: IPv4 in four decimal parts, IPv6 in brackets, compressed and in
  // lower case (::ffff:127.0.0.1 as [::ffff:7f00:1]).
  const std::string start = "^[a-z][-+.a-z0-9]*://([^/?#@]*@)?";
  const std::string octet = "[0-9]+";
  const std::string ipv4Tail = "\\." + octet + "\\." + octet + "[:/]";
  const std::vector<std::string> hosts = {
      "127\\." + octet + ipv4Tail,
      "0\\." + octet + ipv4Tail,
      "10\\." + octet + ipv4Tail,
      "172\\.1[6-9]" + ipv4Tail,
      "172\\.2[0-9]" + ipv4Tail,
      "172\\.3[01]" + ipv4Tail,
      "192\\.168" + ipv4Tail,
      "169\\.254" + ipv4Tail,
      "\\[::1?\\]",
      "\\[::ffff:",
      "\\[f[cd][0-9a-f][0-9a-f]:",
      "\\[fe[89a-f][0-9a-f]:",
      "([^/?#@:]*\\.)?localhost\\.?[:/]",
  };
  std::string rules = "[";
  for (const std::string& host : hosts) {
    if (rules.size() > 1) rules += ",";
    rules += rule(start + host, "block");
  }
  bool parsed = false;
  const auto service = originOf(serviceBase, parsed);
  if (service && isPrivateHost(service->host)) {
    // The service's own scheme, host and port, as the engine writes them:
    // no port when it is the scheme's own.
    std::string host = service->host;
    if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
    for (const char* scheme : {"http", "https", "ws", "wss"}) {
      const std::string port =
          service->port == defaultPort(scheme) ? "" : ":" + std::to_string(service->port);
      rules += "," + rule(std::string("^") + scheme + "://" + regexEscaped(host + port) + "/",
                          "ignore-previous-rules");
    }
  }
  return rules + "]";
}

}  // namespace disclaimer
