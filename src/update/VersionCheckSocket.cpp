#include "update/VersionCheckSocket.h"

#include <glib.h>

#include <atomic>
#include <memory>
#include <utility>

#include "update/ManifestJudge.h"
#include "update/SoupLibrary.h"
#include "update/WebAddress.h"

namespace {

std::function<void(const std::string&)>& xmlErrorReporter() {
  static std::function<void(const std::string&)> reporter;
  return reporter;
}

// Answers being judged on worker threads, whether or not their checks still wait.
std::atomic<int> judgesAtWork{0};

VersionCheckSocket::Judge& judgeInForce() {
  static VersionCheckSocket::Judge judge;
  return judge;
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

// One request in flight. At most one asynchronous step of it is outstanding
// (busy); that step's callback deletes the request once its client has let
// go of it (owner == nullptr), so it may outlive the client.
struct VersionCheckSocket::PendingRequest {
  VersionCheckSocket* owner = nullptr;
  bool busy = false;
  GCancellable* cancellable = g_cancellable_new();
  SoupMessage* message = nullptr;
  int failure = G_IO_ERROR_INVALID_ARGUMENT;  // why no request was made, when none was
  GInputStream* body = nullptr;
  std::string received;

  ~PendingRequest() {
    g_clear_object(&body);
    g_clear_object(&message);
    g_clear_object(&cancellable);
  }
};

// An answer judged on a worker thread. The worker reads only its own copies
// here; `owner`, read and written on the main loop alone, tells the verdict's
// callback whether the check still waits for it.
struct VersionCheckSocket::Judging {
  VersionCheckSocket* owner = nullptr;
  Judge judge;
  int httpStatus = 0;
  std::string body;
  std::string currentVersion;
};

// The session (and libsoup with it) is made for the first check, which the
// main window starts after its first frame.
VersionCheckSocket::VersionCheckSocket(unsigned timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {}

VersionCheckSocket::~VersionCheckSocket() {
  cancelPendingRequest();
  if (session_) g_object_unref(session_);
}

bool VersionCheckSocket::makeSession() {
  if (session_) return true;
  const update::SoupFunctions* soup = update::soup();
  if (!soup) return false;
  session_ = soup->newSession();
  soup->setTimeout(session_, timeoutSeconds_);
  return true;
}

void VersionCheckSocket::setXmlErrorReporter(std::function<void(const std::string&)> reporter) {
  xmlErrorReporter() = std::move(reporter);
}

void VersionCheckSocket::setJudge(Judge judge) { judgeInForce() = std::move(judge); }

bool VersionCheckSocket::judgingUnderWay() { return judgesAtWork.load() > 0; }

void VersionCheckSocket::cancelPendingRequest() {
  if (deadline_ != 0) g_source_remove(deadline_);
  deadline_ = 0;
  // The worker cannot be stopped inside the parser; its verdict goes unheard.
  if (Judging* judging = std::exchange(judging_, nullptr)) judging->owner = nullptr;
  PendingRequest* request = std::exchange(pending_, nullptr);
  if (request == nullptr) return;
  request->owner = nullptr;
  g_cancellable_cancel(request->cancellable);
  // Closes the connection at once: closing a half-read answer would
  // otherwise read the rest of it first.
  if (session_) update::soup()->abort(session_);
  if (!request->busy) delete request;
}

void VersionCheckSocket::cancel() {
  cancelPendingRequest();
  running_ = false;
  ++checkNumber_;  // cancelled while it reports an XML error: it ends there (verdictArrived)
}

void VersionCheckSocket::CheckVersion(const std::string& url, const std::string& currentVersion) {
  cancelPendingRequest();
  ++checkNumber_;
  running_ = true;
  pCurrentVersion_ = lowerCased(currentVersion);
  pErrorMessage_.clear();
  refusedCertificateHost_.clear();
  if (url.empty()) return returnError(update::kNotGiven, "URL was not given");
  if (currentVersion.empty())
    return returnError(update::kNotGiven, "Current version was not given");

  pending_ = new PendingRequest;
  pending_->owner = this;
  pending_->busy = true;
  deadline_ = g_timeout_add_seconds(timeoutSeconds_, &VersionCheckSocket::onDeadline, this);
  if (!makeSession())
    pending_->failure = G_IO_ERROR_NOT_SUPPORTED;  // libsoup 3 is not installed
  else if (update::isWebAddress(url))
    pending_->message = update::soup()->newMessage("GET", url.c_str());
  if (pending_->message == nullptr) {
    // Unparsable, or not http/https with a host: it fails like a connection
    // would, and like one it reports later, from the main loop.
    g_idle_add(&VersionCheckSocket::onRequestNotMade, pending_);
    return;
  }
  update::soup()->addFlags(pending_->message, SOUP_MESSAGE_COLLECT_METRICS);
  update::soup()->sendAsync(session_, pending_->message, G_PRIORITY_DEFAULT, pending_->cancellable,
                            &VersionCheckSocket::onResponseStarted, pending_);
}

template <typename Step>
void VersionCheckSocket::runStep(PendingRequest* request, Step step) {
  request->busy = false;
  VersionCheckSocket* owner = request->owner;
  if (owner == nullptr) {  // cancelled: a newer check or the client's end took over
    delete request;
    return;
  }
  const std::weak_ptr<bool> alive = owner->alive_;
  const unsigned long check = owner->checkNumber_;
  try {
    step(*owner);  // may end the check, and with it delete the request
  } catch (...) {
    // Out of memory, most likely: the check ends, the program goes on.
    if (alive.expired() || !owner->running_ || owner->checkNumber_ != check) return;
    try {
      owner->endWithSocketError(G_IO_ERROR_FAILED);
    } catch (...) {
    }
  }
}

int VersionCheckSocket::onRequestNotMade(void* userData) {
  auto* request = static_cast<PendingRequest*>(userData);
  const int failure = request->failure;
  runStep(request, [failure](VersionCheckSocket& owner) { owner.endWithSocketError(failure); });
  return G_SOURCE_REMOVE;
}

int VersionCheckSocket::onDeadline(void* userData) {
  auto* client = static_cast<VersionCheckSocket*>(userData);
  client->deadline_ = 0;
  try {
    client->endWithSocketError(G_IO_ERROR_TIMED_OUT);
  } catch (...) {
  }
  return G_SOURCE_REMOVE;
}

void VersionCheckSocket::onResponseStarted(GObject* source, GAsyncResult* result, void* userData) {
  auto* request = static_cast<PendingRequest*>(userData);
  GError* error = nullptr;
  const update::SoupFunctions& soup = *update::soup();
  GInputStream* body = soup.sendFinish(reinterpret_cast<SoupSession*>(source), result, &error);
  runStep(request, [&](VersionCheckSocket& owner) {
    // Every transport failure ends the check, a connection closed before any
    // answer included; otherwise the owner would wait for ever.
    if (error != nullptr) {
      if (error->domain == G_TLS_ERROR)
        if (const char* host = g_uri_get_host(soup.messageUri(request->message)))
          owner.refusedCertificateHost_ = host;
      return owner.endWithSocketError(error->code);
    }
    request->body = std::exchange(body, nullptr);
    SoupMessageHeaders* headers = soup.responseHeaders(request->message);
    if (soup.encoding(headers) == SOUP_ENCODING_CONTENT_LENGTH &&
        soup.contentLength(headers) > goffset(kMaxBodyBytes))
      return owner.endWithSocketError(G_IO_ERROR_MESSAGE_TOO_LARGE);
    owner.readNextChunk(request);
  });
  g_clear_object(&body);
  g_clear_error(&error);
}

void VersionCheckSocket::readNextChunk(PendingRequest* request) {
  constexpr gsize kChunkBytes = 64 * 1024;
  request->busy = true;
  g_input_stream_read_bytes_async(request->body, kChunkBytes, G_PRIORITY_DEFAULT,
                                  request->cancellable, &VersionCheckSocket::onBodyChunk, request);
}

void VersionCheckSocket::onBodyChunk(GObject* source, GAsyncResult* result, void* userData) {
  auto* request = static_cast<PendingRequest*>(userData);
  GError* error = nullptr;
  GBytes* chunk = g_input_stream_read_bytes_finish(G_INPUT_STREAM(source), result, &error);
  runStep(request, [&](VersionCheckSocket& owner) {
    if (error != nullptr) return owner.endWithSocketError(error->code);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(chunk, &size));
    owner.bodyChunkArrived(request, data, size);
  });
  if (chunk) g_bytes_unref(chunk);
  g_clear_error(&error);
}

void VersionCheckSocket::bodyChunkArrived(PendingRequest* request, const char* data,
                                          std::size_t size) {
  if (size == 0) {  // the whole answer is in
    const int status = int(update::soup()->status(request->message));
    std::string body = std::move(request->received);
    cancelPendingRequest();
    return pageReceived(status, std::move(body));
  }
  // Both as unpacked and as it came over the wire: a compressed answer can
  // unpack to a thousand times its size.
  const guint64 onTheWire =
      update::soup()->bodyBytesReceived(update::soup()->metrics(request->message));
  if (request->received.size() + size > kMaxBodyBytes || onTheWire > kMaxBodyBytes)
    return endWithSocketError(G_IO_ERROR_MESSAGE_TOO_LARGE);
  request->received.append(data, size);
  readNextChunk(request);
}

void VersionCheckSocket::endWithSocketError(int code) {
  returnError(update::kSocketError, "Socket error " + std::to_string(code));
}

void VersionCheckSocket::pageReceived(int httpStatus, std::string body) {
  const Judge& replaced = judgeInForce();
  judging_ = new Judging{this, replaced ? replaced : Judge(update::judgeManifest), httpStatus,
                         std::move(body), pCurrentVersion_};
  // Its callback comes on this thread's main context, and only while the
  // main loop runs: a program that quits meanwhile leaves the worker alone.
  GTask* task = g_task_new(nullptr, nullptr, &VersionCheckSocket::onJudged, judging_);
  ++judgesAtWork;
  g_task_set_task_data(task, judging_, nullptr);
  g_task_run_in_thread(task, &VersionCheckSocket::judgeOnWorker);
  g_object_unref(task);
}

void VersionCheckSocket::judgeOnWorker(GTask* task, void*, void* taskData, GCancellable*) {
  const auto* judging = static_cast<const Judging*>(taskData);
  update::ManifestVerdict* verdict = nullptr;
  try {
    verdict = new update::ManifestVerdict(
        judging->judge(judging->httpStatus, judging->body, judging->currentVersion));
  } catch (...) {
    // Out of memory, most likely: no verdict, and the check ends as a failure.
  }
  --judgesAtWork;  // done with the parser; what follows is GLib's
  g_task_return_pointer(task, verdict,
                        [](void* v) { delete static_cast<update::ManifestVerdict*>(v); });
}

void VersionCheckSocket::onJudged(GObject*, GAsyncResult* result, void* userData) {
  const std::unique_ptr<Judging> judging(static_cast<Judging*>(userData));
  const std::unique_ptr<update::ManifestVerdict> verdict(
      static_cast<update::ManifestVerdict*>(g_task_propagate_pointer(G_TASK(result), nullptr)));
  VersionCheckSocket* owner = judging->owner;
  if (owner == nullptr) return;  // cancelled, or the client is gone
  owner->judging_ = nullptr;
  const std::weak_ptr<bool> alive = owner->alive_;
  const unsigned long check = owner->checkNumber_;
  try {
    if (!verdict) return owner->endWithSocketError(G_IO_ERROR_FAILED);
    owner->verdictArrived(std::move(*verdict));
  } catch (...) {
    if (alive.expired() || !owner->running_ || owner->checkNumber_ != check) return;
    try {
      owner->endWithSocketError(G_IO_ERROR_FAILED);
    } catch (...) {
    }
  }
}

void VersionCheckSocket::verdictArrived(update::ManifestVerdict verdict) {
  if (verdict.xmlError) {
    // The reporter may run a modal loop in which the owner closes this
    // client or starts another check, which then has the last word.
    const std::weak_ptr<bool> alive = alive_;
    const unsigned long check = checkNumber_;
    if (const auto reporter = xmlErrorReporter()) reporter("XML error: " + *verdict.xmlError);
    if (alive.expired() || checkNumber_ != check) return;
  }
  if (verdict.record) uClass_ = std::move(verdict.record);
  returnError(verdict.outcome, verdict.message);
}

void VersionCheckSocket::returnError(int code, const std::string& message) {
  pErrorMessage_ = message;
  cancelPendingRequest();
  running_ = false;
  // A copy, since the handler may destroy this client and with it Finished.
  if (const auto handler = Finished) handler(*this, code);
}
