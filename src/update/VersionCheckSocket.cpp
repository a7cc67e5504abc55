#include "update/VersionCheckSocket.h"

#include <glib.h>
#include <libsoup/soup.h>

#include <utility>

#include "update/ManifestJudge.h"
#include "update/WebAddress.h"

namespace {

std::function<void(const std::string&)>& xmlErrorReporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

std::string lowerCased(const std::string& text) {
  gchar* lower = g_utf8_validate(text.data(), gssize(text.size()), nullptr)
                     ? g_utf8_strdown(text.data(), gssize(text.size()))
                     : g_ascii_strdown(text.data(), gssize(text.size()));
  std::string result(lower);
  g_free(lower);
  return result;
}

}  // namespace

// One request in flight. It outlives its client when the client cancels it
// or dies: the completion callback then finds owner == nullptr and only
// cleans up.
struct VersionCheckSocket::PendingRequest {
  VersionCheckSocket* owner = nullptr;
  GCancellable* cancellable = g_cancellable_new();
  SoupMessage* message = nullptr;

  ~PendingRequest() {
    g_clear_object(&message);
    g_clear_object(&cancellable);
  }
};

VersionCheckSocket::VersionCheckSocket(unsigned timeoutSeconds) : session_(soup_session_new()) {
  soup_session_set_timeout(session_, timeoutSeconds);
}

VersionCheckSocket::~VersionCheckSocket() {
  cancelPendingRequest();
  g_object_unref(session_);
}

void VersionCheckSocket::setXmlErrorReporter(std::function<void(const std::string&)> reporter) {
  xmlErrorReporter() = std::move(reporter);
}

void VersionCheckSocket::cancelPendingRequest() {
  if (pending_ == nullptr) return;
  pending_->owner = nullptr;
  g_cancellable_cancel(pending_->cancellable);
  pending_ = nullptr;
}

void VersionCheckSocket::CheckVersion(const std::string& url, const std::string& currentVersion) {
  cancelPendingRequest();
  pCurrentVersion_ = lowerCased(currentVersion);
  pErrorMessage_.clear();
  if (url.empty()) return returnError(update::kNotGiven, "URL was not given");
  if (currentVersion.empty())
    return returnError(update::kNotGiven, "Current version was not given");

  pending_ = new PendingRequest;
  pending_->owner = this;
  if (update::isWebAddress(url)) pending_->message = soup_message_new(SOUP_METHOD_GET, url.c_str());
  if (pending_->message == nullptr) {
    // Unparsable, or not http/https with a host: it fails like a connection
    // would, and like one it reports later, from the main loop.
    g_idle_add(&VersionCheckSocket::onBadAddress, pending_);
    return;
  }
  soup_session_send_and_read_async(session_, pending_->message, G_PRIORITY_DEFAULT,
                                   pending_->cancellable, &VersionCheckSocket::onPageArrived,
                                   pending_);
}

int VersionCheckSocket::onBadAddress(void* userData) {
  auto* request = static_cast<PendingRequest*>(userData);
  VersionCheckSocket* owner = request->owner;
  if (owner != nullptr) owner->pending_ = nullptr;
  delete request;
  if (owner != nullptr)
    owner->returnError(update::kSocketError,
                       "Socket error " + std::to_string(int(G_IO_ERROR_INVALID_ARGUMENT)));
  return G_SOURCE_REMOVE;
}

void VersionCheckSocket::onPageArrived(GObject* source, GAsyncResult* result, void* userData) {
  auto* request = static_cast<PendingRequest*>(userData);
  GError* error = nullptr;
  GBytes* body = soup_session_send_and_read_finish(SOUP_SESSION(source), result, &error);
  VersionCheckSocket* owner = request->owner;
  const int status = int(soup_message_get_status(request->message));
  if (owner != nullptr) owner->pending_ = nullptr;
  delete request;

  if (owner == nullptr) {  // cancelled: a newer check or the client's end took over
    if (body) g_bytes_unref(body);
    g_clear_error(&error);
    return;
  }
  if (error != nullptr) {
    // Every transport failure ends the check, a connection closed before any
    // answer included; otherwise the owner would wait for ever.
    const int code = error->code;
    g_error_free(error);
    if (body) g_bytes_unref(body);
    owner->returnError(update::kSocketError, "Socket error " + std::to_string(code));
    return;
  }
  gsize size = 0;
  const auto* data = static_cast<const char*>(g_bytes_get_data(body, &size));
  std::string text(data ? data : "", data ? size : 0);
  g_bytes_unref(body);
  owner->pageReceived(status, text);
}

void VersionCheckSocket::pageReceived(int httpStatus, const std::string& body) {
  update::ManifestVerdict verdict = update::judgeManifest(httpStatus, body, pCurrentVersion_);
  if (verdict.xmlError) {
    // The reporter may run a modal loop in which the owner closes this client.
    const std::weak_ptr<bool> alive = alive_;
    if (const auto reporter = xmlErrorReporter()) reporter("XML error: " + *verdict.xmlError);
    if (alive.expired()) return;
  }
  if (verdict.record) uClass_ = std::move(verdict.record);
  if (verdict.outcome == update::kNewVersion) newVersionAvailable_ = true;
  if (verdict.outcome == update::kNoNewVersion) newVersionAvailable_ = false;
  returnError(verdict.outcome, verdict.message);
}

void VersionCheckSocket::returnError(int code, const std::string& message) {
  pErrorMessage_ = message;
  cancelPendingRequest();
  // A copy, since the handler may destroy this client and with it Finished.
  if (const auto handler = Finished) handler(*this, code);
}
