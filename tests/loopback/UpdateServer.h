// The loopback build's update server: serves one manifest at the update
// address on 127.0.0.1 and counts the requests; any other path is answered
// 404 and noted.
#pragma once

#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <string>
#include <utility>
#include <vector>

#include "testing/ServicePorts.h"

namespace testing_env {

// A manifest offering the version; closing ">" instead of "/>" breaks its XML.
inline std::string manifest(const std::string& version, const std::string& closing = "/>") {
  return "<?xml version=\"1.0\"?><plist><productData pVersion=\"" + version +
         "\" pReleaseDateString=\"2026-11-30\" pReleaseNotesEN=\"\u2022 One\" "
         "productDownloadURLlinux=\"https://www.orvik.example/kalvento.tar.gz\"" +
         closing + "</plist>";
}

// Serves the manifest at the loopback build's update address, counting requests.
class UpdateServer {
 public:
  explicit UpdateServer(std::string body)
      : body_(std::move(body)), server_(soup_server_new(nullptr, nullptr)) {
    soup_server_add_handler(server_, "/updates/kalvento.plist", &UpdateServer::serve, this,
                            nullptr);
    soup_server_add_handler(server_, nullptr, &UpdateServer::serveNothing, this, nullptr);
    GError* error = nullptr;
    if (!soup_server_listen_local(server_, testing_env::updatePort(),
                                  SOUP_SERVER_LISTEN_IPV4_ONLY, &error)) {
      ADD_FAILURE() << error->message;
      g_error_free(error);
    }
  }
  ~UpdateServer() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  UpdateServer(const UpdateServer&) = delete;
  UpdateServer& operator=(const UpdateServer&) = delete;

  int requests() const { return requests_; }
  // The paths asked for other than the manifest's, in order.
  const std::vector<std::string>& otherPaths() const { return otherPaths_; }

  // While on, the answers wait (a slow server); turned off, the waiting ones go.
  void delayAnswers(bool on) {
    delaying_ = on;
    if (!on)
      for (SoupServerMessage* message : std::exchange(waiting_, {}))
        soup_server_message_unpause(message);
  }

 private:
  static void serveNothing(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                           gpointer self) {
    static_cast<UpdateServer*>(self)->otherPaths_.push_back(path);
    soup_server_message_set_status(message, 404, nullptr);
  }

  static void serve(SoupServer*, SoupServerMessage* message, const char*, GHashTable*,
                    gpointer self) {
    auto* server = static_cast<UpdateServer*>(self);
    ++server->requests_;
    soup_server_message_set_status(message, 200, nullptr);
    soup_server_message_set_response(message, "text/xml", SOUP_MEMORY_COPY, server->body_.data(),
                                     server->body_.size());
    if (!server->delaying_) return;
    soup_server_message_pause(message);
    server->waiting_.push_back(message);
    // A client that gives up takes its message with it.
    g_signal_connect(message, "disconnected",
                     G_CALLBACK(+[](SoupServerMessage* gone, gpointer self) {
                       std::erase(static_cast<UpdateServer*>(self)->waiting_, gone);
                     }),
                     server);
  }

  std::string body_;
  SoupServer* server_;
  int requests_ = 0;
  std::vector<std::string> otherPaths_;
  bool delaying_ = false;
  std::vector<SoupServerMessage*> waiting_;
};

}  // namespace testing_env
