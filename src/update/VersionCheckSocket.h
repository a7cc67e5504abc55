// The manifest client: fetches the update manifest over HTTP, judges it and
// reports one outcome code per check to its owner.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "update/UpdateClass.h"

typedef struct _GAsyncResult GAsyncResult;
typedef struct _GObject GObject;
typedef struct _SoupSession SoupSession;

class VersionCheckSocket {
 public:
  // A server that accepts but never answers ends the check with outcome 2
  // after this many seconds of silence.
  static constexpr unsigned kDefaultTimeoutSeconds = 30;

  explicit VersionCheckSocket(unsigned timeoutSeconds = kDefaultTimeoutSeconds);
  // Cancels a check under way; its Finished is then never raised.
  ~VersionCheckSocket();
  VersionCheckSocket(const VersionCheckSocket&) = delete;
  VersionCheckSocket& operator=(const VersionCheckSocket&) = delete;

  // Starts one check and returns at once; the outcome arrives through
  // Finished on the main loop, except outcome 1 (empty address or version),
  // which is reported before this returns. A check still under way on this
  // client is cancelled and reports nothing.
  void CheckVersion(const std::string& url, const std::string& currentVersion);

  // Raised exactly once per check with the outcome code (0..5). The handler
  // may start a new check or destroy the client.
  std::function<void(VersionCheckSocket& client, int outcome)> Finished;

  // The message of the last outcome; empty while a check runs.
  std::string ErrorMessage() const { return pErrorMessage_; }

  // Ends the check under way (cancelling its request) with the code and
  // message, and raises Finished.
  void returnError(int code, const std::string& message);

  // The record of the last manifest parsed; kept by outcomes 1 to 4.
  const std::optional<UpdateClass>& UClass() const { return uClass_; }
  // True after outcome 5, false after outcome 0, unchanged by the others.
  bool NewVersionAvailable() const { return newVersionAvailable_; }
  // The running version given to the last check, lower-cased.
  const std::string& pCurrentVersion() const { return pCurrentVersion_; }

  // Shows the parser's complaint about a malformed manifest ("XML error: "
  // and the message). The windows install a modal message box; by default
  // nothing is shown. An empty function restores the default.
  static void setXmlErrorReporter(std::function<void(const std::string& text)> reporter);

 private:
  struct PendingRequest;

  static void onPageArrived(GObject* source, GAsyncResult* result, void* userData);
  static int onBadAddress(void* userData);
  void pageReceived(int httpStatus, const std::string& body);
  void cancelPendingRequest();

  SoupSession* session_ = nullptr;
  PendingRequest* pending_ = nullptr;
  // Lets code that calls out (the XML error reporter, Finished) learn
  // whether the client survived the call.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

  std::string pCurrentVersion_;
  std::string pErrorMessage_;
  bool newVersionAvailable_ = false;
  std::optional<UpdateClass> uClass_;
};
