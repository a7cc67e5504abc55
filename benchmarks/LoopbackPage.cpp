/*
 * Runs a libsoup server on a thread with its own GLib main context, so requests are answered and
 * time-stamped even while the program's main loop is busy. The constructor starts that thread and
 * spins until serve has made its loop and tried to listen. The destructor quits the loop and
 * joins. answer counts requests, keeps the steady-clock time of the first one, and returns a small
 * page whose background is the class's colour.
 */
#include "LoopbackPage.h"

#include <libsoup/soup.h>

#include <cstdio>
#include <string>

#include "testing/LoopbackPorts.h"

namespace bench {

LoopbackPage::LoopbackPage() {
  thread_ = std::thread([this] { serve(); });
  while (!ready_) std::this_thread::yield();
}

LoopbackPage::~LoopbackPage() {
  g_main_loop_quit(loop_);
  thread_.join();
}

void LoopbackPage::serve() {
  GMainContext* context = g_main_context_new();
  // With this context as the thread's default, the server's sources attach here rather than to the
  // main context; that is what keeps answering independent of the main loop.
  g_main_context_push_thread_default(context);
  loop_ = g_main_loop_new(context, false);
  SoupServer* server = soup_server_new(nullptr, nullptr);
  soup_server_add_handler(server, nullptr, &LoopbackPage::answer, this, nullptr);
  listening_ = soup_server_listen_local(server, KALVENTO_LOOPBACK_DISCLAIMER_PORT,
                                        SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
  ready_ = true;
  // Blocks until the destructor quits the loop; the server is then torn down on this same thread.
  g_main_loop_run(loop_);
  soup_server_disconnect(server);
  g_object_unref(server);
  g_main_loop_unref(loop_);
  g_main_context_pop_thread_default(context);
  g_main_context_unref(context);
}

void LoopbackPage::answer(SoupServer*, SoupServerMessage* message, const char*, GHashTable*,
                          void* data) {
  auto* self = static_cast<LoopbackPage*>(data);
  // The post-increment makes only the very first request record its time; first_ holds a raw clock
  // count that firstRequest() turns back into a time point.
  if (self->requests_++ == 0) self->first_ = Clock::now().time_since_epoch().count();
  char page[160];
  // With kRed, kGreen and kBlue this gives the background #D02030, which the benchmark samples on
  // screen; 160 bytes hold the whole page.
  std::snprintf(page, sizeof page,
                "<html><body style=\"background:#%02X%02X%02X\">Disclaimer</body></html>", kRed,
                kGreen, kBlue);
  soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
  // no-store keeps the page out of any cache, so each load in a round reaches this server and is
  // counted.
  soup_message_headers_append(soup_server_message_get_response_headers(message), "Cache-Control",
                              "no-store");
  soup_server_message_set_response(message, "text/html", SOUP_MEMORY_COPY, page,
                                   std::string(page).size());
}

}  // namespace bench
