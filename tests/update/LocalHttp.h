// Loopback servers for the manifest client's tests: a real HTTP server, a
// listener that hangs up at once, one that never answers, and a free port
// with nobody listening.
#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "testing/SelfSignedTls.h"

namespace update_test {

// Serves fixed answers by path: {status, body}; over HTTPS with a
// certificate nobody signed, when asked to.
class ManifestServer {
 public:
  // HttpsSelfSigned serves TLS with a certificate from testing_env, which a client checking
  // certificates should refuse.
  enum class Transport { Http, HttpsSelfSigned };

  // The handler is registered for every path and the server listens on port 0, so the system picks
  // a free IPv4 loopback port. If the certificate cannot be installed or listening fails, the
  // constructor returns early and port_ stays 0.
  explicit ManifestServer(std::map<std::string, std::pair<int, std::string>> pages,
                          Transport transport = Transport::Http)
      : pages_(std::move(pages)), server_(soup_server_new(nullptr, nullptr)),
        scheme_(transport == Transport::Http ? "http" : "https") {
    soup_server_add_handler(server_, nullptr, &ManifestServer::serve, this, nullptr);
    int options = SOUP_SERVER_LISTEN_IPV4_ONLY;
    if (transport == Transport::HttpsSelfSigned) {
      if (!testing_env::useSelfSignedCertificate(server_)) return;
      options |= SOUP_SERVER_LISTEN_HTTPS;
    }
    GError* error = nullptr;
    if (!soup_server_listen_local(server_, 0, SoupServerListenOptions(options), &error)) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
      return;
    }
    // With IPv4 only and a single listen, the first URI carries the chosen port. The caller owns
    // the list and each URI, and frees them here.
    GSList* uris = soup_server_get_uris(server_);
    port_ = g_uri_get_port(static_cast<GUri*>(uris->data));
    g_slist_free_full(uris, reinterpret_cast<GDestroyNotify>(g_uri_unref));
  }
  // Disconnecting before the unref closes the listening socket even if something else still holds
  // a reference to the server.
  ~ManifestServer() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  ManifestServer(const ManifestServer&) = delete;
  ManifestServer& operator=(const ManifestServer&) = delete;

  std::string url(const std::string& path) const {
    return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
  }
  int requests() const { return requests_; }

 private:
  // Every request is counted, including unknown paths, which get a bare 404. Known paths get their
  // stored status and body, sent as text/xml whatever the status. SOUP_MEMORY_COPY copies the
  // body, so the reply does not point into pages_.
  static void serve(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                    gpointer self) {
    auto* server = static_cast<ManifestServer*>(self);
    ++server->requests_;
    const auto page = server->pages_.find(path);
    if (page == server->pages_.end()) {
      soup_server_message_set_status(message, 404, nullptr);
      return;
    }
    const auto& [status, body] = page->second;
    soup_server_message_set_status(message, status, nullptr);
    soup_server_message_set_response(message, "text/xml", SOUP_MEMORY_COPY, body.data(),
                                     body.size());
  }

  std::map<std::string, std::pair<int, std::string>> pages_;
  SoupServer* server_;
  std::string scheme_;
  int port_ = 0;
  int requests_ = 0;
};

// Accepts connections on 127.0.0.1; hangs up on each at once, or holds it
// open without a word.
class RawListener {
 public:
  enum class Behaviour { HangUp, StaySilent };

  // Binds port 0 on IPv4 loopback and reads the real port back from the bound address. If binding
  // fails, port_ stays 0 and the service is still started.
  explicit RawListener(Behaviour behaviour)
      : behaviour_(behaviour), service_(g_socket_service_new()) {
    GError* error = nullptr;
    GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
    GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
    GSocketAddress* bound = nullptr;
    if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service_), address, G_SOCKET_TYPE_STREAM,
                                       G_SOCKET_PROTOCOL_TCP, nullptr, &bound, &error)) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
    } else {
      port_ = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
      g_object_unref(bound);
    }
    g_object_unref(address);
    g_object_unref(loopback);
    // this is passed as user data, so the destructor stops and closes the service before the
    // object goes away.
    g_signal_connect(service_, "incoming", G_CALLBACK(&RawListener::incoming), this);
    g_socket_service_start(service_);
  }
  ~RawListener() {
    g_socket_service_stop(service_);
    g_socket_listener_close(G_SOCKET_LISTENER(service_));
    g_object_unref(service_);
    // Held connections are released last, after no new ones can arrive.
    for (GSocketConnection* held : held_) g_object_unref(held);
  }
  RawListener(const RawListener&) = delete;
  RawListener& operator=(const RawListener&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/manifest"; }
  int connections() const { return connections_; }

 private:
  // Returning TRUE claims the connection. HangUp closes it at once. StaySilent takes a reference,
  // so the connection stays open without any data until the listener is destroyed.
  static gboolean incoming(GSocketService*, GSocketConnection* connection, GObject*,
                           gpointer self) {
    auto* listener = static_cast<RawListener*>(self);
    ++listener->connections_;
    if (listener->behaviour_ == Behaviour::HangUp)
      g_io_stream_close(G_IO_STREAM(connection), nullptr, nullptr);
    else
      listener->held_.push_back(G_SOCKET_CONNECTION(g_object_ref(connection)));
    return TRUE;
  }

  Behaviour behaviour_;
  GSocketService* service_;
  std::vector<GSocketConnection*> held_;
  int port_ = 0;
  int connections_ = 0;
};

// Answers every connection on 127.0.0.1 from a thread of its own with one
// scripted answer: the head as given, then a body piece sent `repeat` times
// (0: until the client goes), with a pause before each piece. A large body
// is thus never held in memory, and the server needs no main loop.
class ScriptedServer {
 public:
  struct Answer {
    std::string head;  // status line and headers, ending in the blank line
    std::string piece;
    // A repeat of 0 sends the piece until sending fails or the server stops. For example a 1 MiB
    // piece repeated 100 times sends 100 MiB while holding only one MiB.
    std::size_t repeat = 1;
    std::chrono::milliseconds pause{0};
  };

  // A plain socket bound to port 0 on loopback with a backlog of 4. getsockname reads back the
  // port chosen. A failure is reported, but the thread still starts.
  explicit ScriptedServer(Answer answer) : answer_(std::move(answer)) {
    listener_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener_, 4) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      ADD_FAILURE() << "cannot listen on 127.0.0.1";
    port_ = ntohs(address.sin_port);
    // The thread starts last, once the listener and port are set. After that it shares only the
    // atomic stop_ with the owner.
    thread_ = std::thread([this] { serve(); });
  }
  // stop_ makes each loop exit within one 20 ms poll or one pause. Joining before close keeps the
  // thread from polling a closed descriptor.
  ~ScriptedServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/manifest"; }

 private:
  bool readable(int fd) const {
    pollfd wait{fd, POLLIN, 0};
    // The 20 ms timeout bounds how long a loop waits before checking stop_ again.
    return poll(&wait, 1, 20) > 0;
  }
  // send may write only part of the data, hence the loop. MSG_NOSIGNAL turns a closed peer into an
  // error instead of SIGPIPE. The result is false once stop_ is set, even if everything was sent.
  bool sendAll(int fd, const std::string& data) {
    for (std::size_t sent = 0; sent < data.size() && !stop_;) {
      const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;  // the client went
      sent += std::size_t(n);
    }
    return !stop_;
  }
  // The request is read only up to the blank line that ends its head, and anything after that is
  // ignored. If the client closes first, nothing is sent.
  void answer(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && !stop_) {
      if (!readable(connection)) continue;
      const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
      if (n <= 0) return;
      request.append(buffer, std::size_t(n));
    }
    if (!sendAll(connection, answer_.head)) return;
    for (std::size_t i = 0; answer_.repeat == 0 || i < answer_.repeat; ++i) {
      std::this_thread::sleep_for(answer_.pause);
      if (!sendAll(connection, answer_.piece)) return;
    }
  }
  // Connections are answered one at a time. Others wait in the backlog until the current answer
  // ends.
  void serve() {
    while (!stop_) {
      if (!readable(listener_)) continue;
      const int connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
      if (connection < 0) continue;
      answer(connection);
      close(connection);
    }
  }

  Answer answer_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// An address on 127.0.0.1 where nothing listens: a port just released.
inline std::string refusingUrl() {
  // Binding to port 0 lets the system pick a free port. The socket never listens and is closed by
  // its last unref, so a connection to the returned address should be refused.
  GSocket* socket =
      g_socket_new(G_SOCKET_FAMILY_IPV4, G_SOCKET_TYPE_STREAM, G_SOCKET_PROTOCOL_TCP, nullptr);
  GInetAddress* loopback = g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4);
  GSocketAddress* address = g_inet_socket_address_new(loopback, 0);
  g_socket_bind(socket, address, FALSE, nullptr);
  GSocketAddress* bound = g_socket_get_local_address(socket, nullptr);
  const int port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
  g_object_unref(bound);
  g_object_unref(address);
  g_object_unref(loopback);
  g_object_unref(socket);
  return "http://127.0.0.1:" + std::to_string(port) + "/manifest";
}

}  // namespace update_test
