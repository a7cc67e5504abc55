// The manifest client: fetches the update manifest over HTTP, judges it and
// reports one outcome code per check to its owner.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "update/ManifestJudge.h"
#include "update/UpdateClass.h"

typedef struct _GAsyncResult GAsyncResult;
typedef struct _GCancellable GCancellable;
typedef struct _GObject GObject;
typedef struct _GTask GTask;
typedef struct _SoupSession SoupSession;

class VersionCheckSocket {
 public:
  // Every check ends within this many seconds, with outcome 2 when the
  // answer is not complete by then: a silent server and one that trickles
  // its answer byte by byte are both cut off.
  static constexpr unsigned kDefaultTimeoutSeconds = 30;
  // A manifest is a few KiB. An answer larger than this, as received or as
  // unpacked from a compressed transfer, ends the check with outcome 2
  // before more of it is read.
  static constexpr std::size_t kMaxBodyBytes = 1 << 20;

  explicit VersionCheckSocket(unsigned timeoutSeconds = kDefaultTimeoutSeconds);
  // Cancels a check under way; its Finished is then never raised.
  ~VersionCheckSocket();
  VersionCheckSocket(const VersionCheckSocket&) = delete;
  VersionCheckSocket& operator=(const VersionCheckSocket&) = delete;

  // Starts one check and returns at once; the outcome arrives through
  // Finished on the main loop, except outcome 1 (empty address or version),
  // which is reported before this returns. A check still under way on this
  // client is cancelled and reports nothing. The answer is judged on a
  // worker thread, so that no manifest holds the main loop; a check
  // cancelled meanwhile leaves the worker to finish unheard, and the program
  // never waits for it.
  void CheckVersion(const std::string& url, const std::string& currentVersion);

  // Ends the check under way, if any, without an outcome: its Finished is
  // not raised.
  void cancel();

  // Raised exactly once per check with the outcome code (0..5), unless the
  // check is cancelled. The handler may start a new check or destroy the client.
  std::function<void(VersionCheckSocket& client, int outcome)> Finished;

  // The message of the last outcome; empty while a check runs.
  std::string ErrorMessage() const { return pErrorMessage_; }

  // Ends the check under way (cancelling its request) with the code and
  // message, and raises Finished.
  void returnError(int code, const std::string& message);

  // The record of the last manifest parsed; kept by outcomes 1 to 4.
  const std::optional<UpdateClass>& UClass() const { return uClass_; }
  // The server whose certificate the last check refused (outcome 2); empty
  // when it ended otherwise.
  const std::string& refusedCertificateHost() const { return refusedCertificateHost_; }

  // Shows the parser's complaint about a malformed manifest ("XML error: "
  // and the message). The windows install a modal message box; by default
  // nothing is shown. An empty function restores the default.
  static void setXmlErrorReporter(std::function<void(const std::string& text)> reporter);

  // What judges an answer, on the worker thread: update::judgeManifest
  // unless a test gives another (an empty function restores it). Checks
  // started afterwards use it.
  using Judge = std::function<update::ManifestVerdict(int httpStatus, std::string_view body,
                                                      std::string_view currentVersion)>;
  static void setJudge(Judge judge);

  // True while any client's answer is being judged on a worker thread, even
  // one nobody waits for any more.
  static bool judgingUnderWay();

 private:
  struct PendingRequest;
  struct Judging;

  // The steps of one request, each called from the main loop. None lets an
  // exception out into GLib: a failure ends the check with outcome 2.
  static void onResponseStarted(GObject* source, GAsyncResult* result, void* userData);
  static void onBodyChunk(GObject* source, GAsyncResult* result, void* userData);
  static int onRequestNotMade(void* userData);
  static int onDeadline(void* userData);
  static void judgeOnWorker(GTask* task, void* source, void* taskData, GCancellable*);
  static void onJudged(GObject* source, GAsyncResult* result, void* userData);
  template <typename Step>
  static void runStep(PendingRequest* request, Step step);

  void readNextChunk(PendingRequest* request);
  void bodyChunkArrived(PendingRequest* request, const char* data, std::size_t size);
  void endWithSocketError(int code);
  void pageReceived(int httpStatus, std::string body);
  void verdictArrived(update::ManifestVerdict verdict);
  void cancelPendingRequest();
  // Loads libsoup and makes the session, once; false without libsoup.
  bool makeSession();

  SoupSession* session_ = nullptr;
  unsigned timeoutSeconds_;
  PendingRequest* pending_ = nullptr;
  Judging* judging_ = nullptr;  // the answer being judged on a worker thread
  unsigned deadline_ = 0;  // the GLib source that ends the check under way
  // Counts the checks, so that a step can tell whether its check still runs.
  unsigned long checkNumber_ = 0;
  bool running_ = false;
  // Lets code that calls out (the XML error reporter, Finished) learn
  // whether the client survived the call.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::string pCurrentVersion_;  // lower-cased
  std::string pErrorMessage_;
  std::string refusedCertificateHost_;
  std::optional<UpdateClass> uClass_;
};
