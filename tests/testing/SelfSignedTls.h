// A certificate for 127.0.0.1 that nobody signed: a loopback server that
// serves HTTPS with it is refused by every client that checks certificates.
#pragma once

#include <gio/gio.h>
#include <gtest/gtest.h>
#include <libsoup/soup.h>

namespace testing_env {

// Gives the server the certificate; it then listens with
// SOUP_SERVER_LISTEN_HTTPS. False (and a test failure) when it cannot be read.
inline bool useSelfSignedCertificate(SoupServer* server) {
  GError* error = nullptr;
  GTlsCertificate* certificate = g_tls_certificate_new_from_file(
      KALVENTO_TEST_DATA_DIR "/tls/self_signed_loopback.pem", &error);
  if (!certificate) {
    ADD_FAILURE() << error->message;
    g_error_free(error);
    return false;
  }
  g_object_set(server, "tls-certificate", certificate, nullptr);
  g_object_unref(certificate);
  return true;
}

}  // namespace testing_env
