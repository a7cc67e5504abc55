// libsoup 3, loaded when the first update check starts rather than linked:
// linked, it and what it needs (Kerberos, HTTP/2, SQLite, the public suffix
// list) were loaded and relocated at every start, before the first frame.
#pragma once

#include <libsoup/soup.h>

namespace update {

// Every function the program calls once: the member that holds it and its
// name in the library. The struct below and its loader are written from it.
#define KALVENTO_SOUP_FUNCTIONS(X)                                            \
  X(newSession, soup_session_new)                                             \
  X(setTimeout, soup_session_set_timeout)                                     \
  X(abort, soup_session_abort)                                                \
  X(sendAsync, soup_session_send_async)                                       \
  X(sendFinish, soup_session_send_finish)                                     \
  X(newMessage, soup_message_new)                                             \
  X(addFlags, soup_message_add_flags)                                         \
  X(messageUri, soup_message_get_uri)                                         \
  X(status, soup_message_get_status)                                          \
  X(responseHeaders, soup_message_get_response_headers)                       \
  X(metrics, soup_message_get_metrics)                                        \
  X(bodyBytesReceived, soup_message_metrics_get_response_body_bytes_received) \
  X(encoding, soup_message_headers_get_encoding)                              \
  X(contentLength, soup_message_headers_get_content_length)

struct SoupFunctions {
#define KALVENTO_SOUP_MEMBER(member, function) decltype(&function) member;
  KALVENTO_SOUP_FUNCTIONS(KALVENTO_SOUP_MEMBER)
#undef KALVENTO_SOUP_MEMBER
};

// The functions, found on first use; nullptr when the library or any of them
// is missing.
const SoupFunctions* soup();

}  // namespace update
