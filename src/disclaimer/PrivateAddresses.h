// Which addresses the disclaimer page may ask for: nothing on this machine
// or the local network (loopback, private, link-local and unspecified
// addresses, "localhost"), where a page could reach a router's admin page
// or a local service that trusts its callers. The disclaimer service itself
// may live there (the tests' build aims it at 127.0.0.1); then its own
// host and port stay allowed, and nothing else there.
#pragma once

#include <string>
#include <string_view>

namespace disclaimer {

// True for a host of 127.0.0.0/8, 0.0.0.0/8, 10/8, 172.16/12, 192.168/16,
// 169.254/16, ::1, ::, fc00::/7, fe80::/10, an IPv6 address that maps or
// embeds one of those IPv4 ranges, and "localhost" or a name under it.
// IPv4 is read as a browser reads it (decimal, octal 017, hexadecimal 0x7f,
// and fewer than four parts: "127.1", "2130706433"); IPv6 with or without
// brackets.
bool isPrivateHost(std::string_view host);

// Whether the page may ask for the address: false for an address whose host
// is private (isPrivateHost) unless host and port are the service's own,
// asked by http, https, ws or wss (one server, plain or through TLS). An
// address without a host (about:, data:, blob:) is not a network request
// and may be asked for.
bool pageMayRequest(std::string_view address, std::string_view serviceBase);

// WebKit content-blocker rules (JSON) that block every request of the page,
// documents, subresources and WebSockets alike, to a private host as the web
// engine writes it, but for the service's own host and port when the
// service lives on such a host.
std::string privateAddressRules(std::string_view serviceBase);

}  // namespace disclaimer
