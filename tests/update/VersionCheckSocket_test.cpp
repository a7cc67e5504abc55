/*
 * Tests VersionCheckSocket against local servers. CheckVersion fetches the manifest on the GLib
 * main loop, has a judge weigh the answer on a worker thread, and reports one outcome through
 * Finished, where ErrorMessage and UClass can be read. RecordedClient wraps one client and records
 * its reports, while the fixture serves fixed manifests by path. Other tests cover argument errors
 * reported during the call, cancellation, a later check replacing an earlier one, and a client
 * destroyed during a check or by its own handler. They also cover transport failures ending in
 * outcome 2 with the GIO error code, a refused certificate, and answers bounded in time and
 * memory. setXmlErrorReporter and setJudge are static, so each test that sets one resets it.
 */
#include "update/VersionCheckSocket.h"

#include <glib.h>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "testing/MainLoop.h"
#include "update/LocalHttp.h"
#include "update/ManifestJudge.h"

namespace {

using update_test::ManifestServer;
using update_test::RawListener;
using update_test::ScriptedServer;

// A complete productData whose notes repeat the version, so a test can tell which answer a record
// came from.
std::string manifest(const std::string& version) {
  return "<?xml version=\"1.0\"?><plist><productData pVersion=\"" + version +
         "\" pReleaseDateString=\"2026-11-30\" pReleaseNotesEN=\"notes " + version + "\"/></plist>";
}

// A client whose Finished calls are recorded with the message at that moment.
struct RecordedClient {
  // The outcome paired with ErrorMessage as read inside the callback, since a later check replaces
  // the message.
  struct Report {
    int outcome;
    std::string message;
  };
  VersionCheckSocket client;
  std::vector<Report> reports;

  // timeoutSeconds goes to the client; the handler captures this, so the object must stay where it
  // was built.
  explicit RecordedClient(unsigned timeoutSeconds = VersionCheckSocket::kDefaultTimeoutSeconds)
      : client(timeoutSeconds) {
    client.Finished = [this](VersionCheckSocket& sender, int outcome) {
      // The handler must be raised by the wrapped client and no other.
      EXPECT_EQ(&sender, &client);
      reports.push_back({outcome, sender.ErrorMessage()});
    };
  }

  // Runs one check to its end and makes sure no second report follows.
  Report check(const std::string& url, const std::string& version = "1.3.2") {
    // Counting from the reports already held lets one RecordedClient run several checks in a row.
    const std::size_t before = reports.size();
    client.CheckVersion(url, version);
    EXPECT_TRUE(testing_env::waitUntil([&] { return reports.size() > before; }, 10000)) << url;
    // Keeps the loop running briefly after the first report, so that a duplicate would be caught.
    testing_env::pumpFor(50);
    EXPECT_EQ(reports.size(), before + 1) << url;
    // When no report arrived, a sentinel with outcome -1 is returned so that the caller's
    // expectations fail instead of indexing past the end.
    return reports.size() > before ? reports[before] : Report{-1, "no report"};
  }
};

class VersionCheckSocketTest : public ::testing::Test {
 protected:
  // Paths not listed, such as /missing, get a 404; /broken pairs a 500 with a manifest that fails
  // to parse.
  ManifestServer server{{
      {"/new", {200, manifest("1.4.0")}},
      {"/same", {200, manifest("1.3.2")}},
      {"/pre", {200, manifest("1.3.2b")}},
      {"/plain", {200, "Hello, no XML here"}},
      {"/nodata", {200, "<?xml version=\"1.0\"?><plist/>"}},
      {"/broken", {500, "<?xml version=\"1.0\"?><<productData pVersion=\"9\"/>"}},
  }};
  RecordedClient recorded;
};

TEST_F(VersionCheckSocketTest, ReportsTheOutcomeOfEachAnswer) {
  struct Case {
    const char* path;
    int outcome;
    const char* message;
  };
  // /plain is "not valid XML" because it lacks a declaration, and /nodata parses but holds no
  // productData.
  const Case cases[] = {
      {"/new", 5, "New version found"},
      {"/same", 0, "No new version"},
      {"/missing", 3, "404 error returned from server"},
      {"/plain", 3, "File was not valid XML"},
      {"/nodata", 4, "productVersion tag was not found"},
  };
  for (const auto& c : cases) {
    const auto report = recorded.check(server.url(c.path));
    EXPECT_EQ(report.outcome, c.outcome) << c.path;
    EXPECT_EQ(report.message, c.message) << c.path;
  }
}

// The record is replaced only by an answer that yields one; a 404, a body that is not XML, a
// manifest with no productData and a missing address all leave the previous record.
TEST_F(VersionCheckSocketTest, KeepsTheRecordAcrossErrors) {
  EXPECT_FALSE(recorded.client.UClass().has_value());

  ASSERT_EQ(recorded.check(server.url("/new")).outcome, 5);
  ASSERT_TRUE(recorded.client.UClass().has_value());
  EXPECT_EQ(recorded.client.UClass()->pVersion, "1.4.0");
  EXPECT_EQ(recorded.client.UClass()->pReleaseNotesEN, "notes 1.4.0");

  for (const char* failing : {"/missing", "/plain", "/nodata"}) {
    ASSERT_NE(recorded.check(server.url(failing)).outcome, 0) << failing;
    ASSERT_TRUE(recorded.client.UClass().has_value()) << failing;
    EXPECT_EQ(recorded.client.UClass()->pVersion, "1.4.0") << failing;
  }
  // An empty address ends during the call and never touches the record.
  recorded.client.CheckVersion("", "1.3.2");
  EXPECT_EQ(recorded.client.UClass()->pVersion, "1.4.0");

  ASSERT_EQ(recorded.check(server.url("/same")).outcome, 0);
  EXPECT_EQ(recorded.client.UClass()->pVersion, "1.3.2");
}

// The client lowercases the running version before judging: "1.3.2b" ranks below 1.3.2, so the
// manifest's 1.3.2 is newer, while it equals the manifest's own "1.3.2b".
TEST_F(VersionCheckSocketTest, RunningVersionIsLowerCased) {
  // "1.3.2B" read as "1.3.2b", a pre-release of the manifest's 1.3.2.
  EXPECT_EQ(recorded.check(server.url("/same"), "1.3.2B").outcome, 5);
  // and not read as newer than the manifest's pre-release 1.3.2b
  EXPECT_EQ(recorded.check(server.url("/pre"), "1.3.2B").outcome, 0);
}

// Missing arguments are reported with outcome 1 from inside CheckVersion itself, before it
// returns.
TEST_F(VersionCheckSocketTest, MissingAddressOrVersionEndsDuringTheCall) {
  recorded.client.CheckVersion("", "1.3.2");
  ASSERT_EQ(recorded.reports.size(), 1u);
  EXPECT_EQ(recorded.reports[0].outcome, 1);
  EXPECT_EQ(recorded.reports[0].message, "URL was not given");

  recorded.client.CheckVersion(server.url("/new"), "");
  ASSERT_EQ(recorded.reports.size(), 2u);
  EXPECT_EQ(recorded.reports[1].outcome, 1);
  EXPECT_EQ(recorded.reports[1].message, "Current version was not given");

  // Pumping the loop shows that no second report and no request follow the synchronous ones.
  testing_env::pumpFor(100);
  EXPECT_EQ(recorded.reports.size(), 2u);
  EXPECT_EQ(server.requests(), 0);
}

// The reporter receives the parser's complaint before Finished is raised. The 500 status does not
// change the judgement, which is outcome 0 with an empty record.
TEST_F(VersionCheckSocketTest, MalformedManifestIsReportedBeforeTheOutcome) {
  std::vector<std::string> events;
  VersionCheckSocket::setXmlErrorReporter([&](const std::string& text) { events.push_back(text); });
  recorded.client.Finished = [&](VersionCheckSocket&, int outcome) {
    events.push_back("outcome " + std::to_string(outcome));
  };
  recorded.client.CheckVersion(server.url("/broken"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return events.size() >= 2; }));
  VersionCheckSocket::setXmlErrorReporter({});
  ASSERT_EQ(events.size(), 2u);
  // The reported text starts with "XML error: " and has something after it.
  EXPECT_EQ(events[0].rfind("XML error: ", 0), 0u) << events[0];
  EXPECT_GT(events[0].size(), std::string("XML error: ").size());
  EXPECT_EQ(events[1], "outcome 0");
  ASSERT_TRUE(recorded.client.UClass().has_value());
  EXPECT_EQ(recorded.client.UClass()->pVersion, "");
}

// A check started from inside the reporter replaces the broken one, whose outcome is then dropped,
// so only the later check reports.
TEST_F(VersionCheckSocketTest, ACheckStartedWhileAnXmlErrorIsShownHasTheLastWord) {
  VersionCheckSocket::setXmlErrorReporter(
      [&](const std::string&) { recorded.client.CheckVersion(server.url("/new"), "1.3.2"); });
  recorded.client.CheckVersion(server.url("/broken"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return !recorded.reports.empty(); }));
  testing_env::pumpFor(200);
  VersionCheckSocket::setXmlErrorReporter({});
  ASSERT_EQ(recorded.reports.size(), 1u);
  EXPECT_EQ(recorded.reports[0].outcome, 5);
  ASSERT_TRUE(recorded.client.UClass().has_value());
  EXPECT_EQ(recorded.client.UClass()->pVersion, "1.4.0") << "the record of the later check";
}

// A bad_alloc thrown while the error is reported is caught, and the check ends with outcome 2 and
// the code of G_IO_ERROR_FAILED.
TEST_F(VersionCheckSocketTest, AnAllocationFailureEndsTheCheckNotTheProgram) {
  VersionCheckSocket::setXmlErrorReporter([](const std::string&) { throw std::bad_alloc(); });
  const auto report = recorded.check(server.url("/broken"));
  VersionCheckSocket::setXmlErrorReporter({});
  EXPECT_EQ(report.outcome, 2);
  EXPECT_EQ(report.message, "Socket error " + std::to_string(G_IO_ERROR_FAILED));
  // The client goes on working.
  EXPECT_EQ(recorded.check(server.url("/new")).outcome, 5);
}

// The second call replaces the first, so only /same reports and its record is kept.
TEST_F(VersionCheckSocketTest, SecondCheckCancelsTheFirst) {
  recorded.client.CheckVersion(server.url("/new"), "1.3.2");
  recorded.client.CheckVersion(server.url("/same"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return !recorded.reports.empty(); }));
  testing_env::pumpFor(200);
  ASSERT_EQ(recorded.reports.size(), 1u);
  EXPECT_EQ(recorded.reports[0].outcome, 0);
  EXPECT_EQ(recorded.client.UClass()->pVersion, "1.3.2");
}

// Cancelled mid-request, or while it reports an XML error, a check ends
// without an outcome; the client then works as before.
TEST_F(VersionCheckSocketTest, ACancelledCheckReportsNothing) {
  // Cancelling straight after the start leaves the running request without any report.
  recorded.client.CheckVersion(server.url("/new"), "1.3.2");
  recorded.client.cancel();
  testing_env::pumpFor(300);
  EXPECT_TRUE(recorded.reports.empty());

  int shown = 0;
  // Cancelling from inside the reporter drops the outcome that would follow the error.
  VersionCheckSocket::setXmlErrorReporter([&](const std::string&) {
    ++shown;
    recorded.client.cancel();
  });
  recorded.client.CheckVersion(server.url("/broken"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return shown == 1; }));
  testing_env::pumpFor(200);
  VersionCheckSocket::setXmlErrorReporter({});
  EXPECT_TRUE(recorded.reports.empty());

  // After both cancellations the same client checks as usual.
  EXPECT_EQ(recorded.check(server.url("/same")).outcome, 0);
}

// Starting the next check from inside Finished works: the 404 reports 3, then the new check
// reports 5.
TEST_F(VersionCheckSocketTest, HandlerMayStartTheNextCheck) {
  int finished = 0;
  recorded.client.Finished = [&](VersionCheckSocket& sender, int outcome) {
    if (++finished == 1) {
      EXPECT_EQ(outcome, 3);
      sender.CheckVersion(server.url("/new"), "1.3.2");
    } else {
      EXPECT_EQ(outcome, 5);
    }
  };
  recorded.client.CheckVersion(server.url("/missing"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return finished == 2; }));
  testing_env::pumpFor(50);
  EXPECT_EQ(finished, 2);
}

// A judge that holds each answer until the test lets it go (at most 10 s,
// so that a judge run on the main loop itself ends the test instead of
// hanging it), noting the thread it ran on.
class HeldJudge {
 public:
  // Installs a judge that notes its thread, wakes any waiter, then holds until released or for 10
  // s before delegating to judgeManifest. State is captured by shared pointer, so a worker still
  // running keeps it alive after the HeldJudge is gone.
  HeldJudge() {
    VersionCheckSocket::setJudge(
        [state = state_](int status, std::string_view body, std::string_view version) {
          std::unique_lock lock(state->mutex);
          state->threads.push_back(std::this_thread::get_id());
          state->changed.notify_all();
          // Release is called from the main thread, so a judge wrongly run on the main loop would
          // otherwise never see it; the bound turns that into a failed test.
          state->changed.wait_for(lock, std::chrono::seconds(10), [&] { return state->released; });
          return update::judgeManifest(status, body, version);
        });
  }
  // Releases any held worker first, then puts back the default judge.
  ~HeldJudge() {
    release();
    VersionCheckSocket::setJudge({});
  }
  // Copying would share one State between two owners that each reset the judge on destruction.
  HeldJudge(const HeldJudge&) = delete;
  HeldJudge& operator=(const HeldJudge&) = delete;

  // Waits, running the main loop, until `count` answers have reached the judge.
  bool reached(std::size_t count) {
    return testing_env::waitUntil([&] { return threads().size() >= count; }, 10000);
  }
  // Copied under the lock, since workers append to the list from their own threads.
  std::vector<std::thread::id> threads() {
    std::lock_guard lock(state_->mutex);
    return state_->threads;
  }
  void release() {
    std::lock_guard lock(state_->mutex);
    state_->released = true;
    state_->changed.notify_all();
  }

 private:
  struct State {
    std::mutex mutex;
    std::condition_variable changed;
    bool released = false;
    std::vector<std::thread::id> threads;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The answer is judged on a worker thread while the main loop goes on (the
// program ends without libxml2's clean-up while one works); the verdict
// comes back on the main loop. A check cancelled, replaced or whose
// client is destroyed while its answer is judged reports nothing, then or later.
TEST_F(VersionCheckSocketTest, AnswersAreJudgedOffTheMainLoop) {
  // What the test does while the first answer is held by the judge.
  enum class Meanwhile { Nothing, Cancel, NewCheck, DestroyClient };
  // Cancelled and destroyed checks report nothing; a new check reports only its own /same outcome
  // of 0.
  const struct {
    const char* name;
    Meanwhile meanwhile;
    std::vector<int> outcomes;
  } cases[] = {
      {"nothing", Meanwhile::Nothing, {5}},
      {"cancelled", Meanwhile::Cancel, {}},
      {"a new check", Meanwhile::NewCheck, {0}},
      {"client destroyed", Meanwhile::DestroyClient, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HeldJudge judge;
    auto client = std::make_unique<VersionCheckSocket>();
    std::vector<int> outcomes;
    client->Finished = [&](VersionCheckSocket&, int outcome) { outcomes.push_back(outcome); };
    client->CheckVersion(server.url("/new"), "1.3.2");
    // Waits until a worker holds the /new answer.
    ASSERT_TRUE(judge.reached(1));
    // The main loop runs while the judge holds the answer.
    bool loopRan = false;
    // The unary plus turns the captureless lambda into the plain function pointer GLib takes; the
    // comma sets the flag and removes the source after one run.
    g_idle_add(
        +[](gpointer ran) { return *static_cast<bool*>(ran) = true, G_SOURCE_REMOVE; }, &loopRan);
    testing_env::pumpFor(100);
    EXPECT_TRUE(loopRan);
    EXPECT_TRUE(outcomes.empty());
    // The judge ran on a thread other than the test's main loop.
    EXPECT_NE(judge.threads()[0], std::this_thread::get_id());
    // judgingUnderWay stays true while any worker holds an answer.
    EXPECT_TRUE(VersionCheckSocket::judgingUnderWay());

    switch (c.meanwhile) {
      case Meanwhile::Nothing:
        break;
      case Meanwhile::Cancel:
        client->cancel();
        break;
      case Meanwhile::NewCheck:
        client->CheckVersion(server.url("/same"), "1.3.2");
        // The new check's answer reaches the judge too, so two workers are held at once.
        EXPECT_TRUE(judge.reached(2));
        break;
      case Meanwhile::DestroyClient:
        client.reset();
        break;
    }
    // Lets every held worker go; their verdicts then return to the main loop or are dropped.
    judge.release();
    // Waits only when an outcome is expected; otherwise the pump below gives a late report time to
    // show.
    if (!c.outcomes.empty())
      EXPECT_TRUE(testing_env::waitUntil([&] { return !outcomes.empty(); }, 10000));
    testing_env::pumpFor(300);
    EXPECT_EQ(outcomes, c.outcomes);
    // Whether or not anyone still waits, the workers are done.
    EXPECT_TRUE(testing_env::waitUntil([] { return !VersionCheckSocket::judgingUnderWay(); }));
  }
}

// Destroying the client after its request reached the server means Finished is never raised.
TEST_F(VersionCheckSocketTest, DestroyingTheClientMidRequestIsSafe) {
  bool finished = false;
  {
    VersionCheckSocket client;
    client.Finished = [&](VersionCheckSocket&, int) { finished = true; };
    client.CheckVersion(server.url("/new"), "1.3.2");
    // The wait's result is ignored; the test only needs the request under way before the client
    // goes.
    testing_env::waitUntil([&] { return server.requests() > 0; }, 2000);
  }
  testing_env::pumpFor(200);
  EXPECT_FALSE(finished);

  // The handler itself may destroy the client that raised it.
  auto owned = std::make_unique<VersionCheckSocket>();
  int outcome = -1;
  // The handler resets the unique_ptr that owns the client raising it; the test then waits for
  // that pointer to become null.
  owned->Finished = [&](VersionCheckSocket&, int code) {
    outcome = code;
    owned.reset();
  };
  owned->CheckVersion(server.url("/new"), "1.3.2");
  EXPECT_TRUE(testing_env::waitUntil([&] { return owned == nullptr; }));
  EXPECT_EQ(outcome, 5);
}

// HangUp accepts a connection and closes it; StaySilent accepts and never answers, so only the
// one-second deadline ends that check.
TEST(VersionCheckSocketFailures, EveryTransportFailureEndsWithOutcomeTwo) {
  RawListener hangsUp(RawListener::Behaviour::HangUp);
  RawListener silent(RawListener::Behaviour::StaySilent);
  // Marks the hang-up row, whose error code is not fixed, so only the message prefix is checked.
  constexpr int kAnyCode = -1;
  struct Case {
    const char* name;
    std::string url;
    int code;
  };
  // A scheme other than http or https, or an address that cannot be parsed, fails with an invalid
  // argument.
  const Case cases[] = {
      {"refused", update_test::refusingUrl(), G_IO_ERROR_CONNECTION_REFUSED},
      {"closed before any answer", hangsUp.url(), kAnyCode},
      {"silent past the time-out", silent.url(), G_IO_ERROR_TIMED_OUT},
      {"not a web address", "ftp://127.0.0.1/manifest", G_IO_ERROR_INVALID_ARGUMENT},
      {"unparsable address", "http://[::1/x", G_IO_ERROR_INVALID_ARGUMENT},
  };
  for (const auto& c : cases) {
    // A one-second deadline keeps the silent row short.
    RecordedClient recorded(1);
    const auto report = recorded.check(c.url);
    EXPECT_EQ(report.outcome, 2) << c.name;
    if (c.code == kAnyCode) {
      EXPECT_EQ(report.message.rfind("Socket error ", 0), 0u) << c.name << ": " << report.message;
      EXPECT_GT(report.message.size(), std::string("Socket error ").size()) << c.name;
    } else {
      EXPECT_EQ(report.message, "Socket error " + std::to_string(c.code)) << c.name;
    }
  }
  // Both listeners were really connected to, so their rows failed where the test meant them to.
  EXPECT_GT(hangsUp.connections(), 0);
  EXPECT_GT(silent.connections(), 0);
}

// A server whose certificate is refused: the check ends with outcome 2 and
// names the server, so that the window can say so in the user's words; the
// next check, refused for another reason, names none.
TEST(VersionCheckSocketFailures, ARefusedCertificateNamesItsServer) {
  // Serves HTTPS with a self-signed certificate, which the client refuses.
  ManifestServer secure({{"/m", {200, manifest("9.0")}}},
                        ManifestServer::Transport::HttpsSelfSigned);
  RecordedClient recorded(5);
  EXPECT_EQ(recorded.check(secure.url("/m")).outcome, 2);
  // refusedCertificateHost names the host whose certificate was refused.
  EXPECT_EQ(recorded.client.refusedCertificateHost(), "127.0.0.1");
  // The refusal happens during the handshake, before any request is sent.
  EXPECT_EQ(secure.requests(), 0) << "no request reaches a server whose certificate is refused";
  EXPECT_EQ(recorded.check(update_test::refusingUrl()).outcome, 2);
  // The next failure, here a refused connection, clears the name again.
  EXPECT_EQ(recorded.client.refusedCertificateHost(), "");
}

// ru_maxrss is the process's peak resident size, in kilobytes on Linux.
long peakMemoryKiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// bytes zeros, gzip-compressed: about a thousandth of that size.
std::string gzipOfZeros(std::size_t bytes) {
  // A gzip compressor at level 9.
  GZlibCompressor* compressor = g_zlib_compressor_new(G_ZLIB_COMPRESSOR_FORMAT_GZIP, 9);
  const std::string zeros(1 << 20, '\0');
  std::string packed;
  char out[65536];
  // Feeds the zeros in slices of at most 1 MiB and marks the last one INPUT_AT_END. After all
  // input is taken, further calls with nothing left keep flushing until FINISHED.
  for (std::size_t left = bytes;;) {
    const std::size_t now = std::min(left, zeros.size());
    gsize read = 0, written = 0;
    const auto flags = now == left ? G_CONVERTER_INPUT_AT_END : G_CONVERTER_NO_FLAGS;
    const GConverterResult result =
        g_converter_convert(G_CONVERTER(compressor), zeros.data(), now, out, sizeof out, flags,
                            &read, &written, nullptr);
    // Appends whatever the call wrote; input it did not take stays in left for the next round.
    packed.append(out, written);
    left -= read;
    if (result == G_CONVERTER_FINISHED || result == G_CONVERTER_ERROR) break;
  }
  g_object_unref(compressor);
  return packed;
}

// A 200 status line with an XML content type, then the given headers, each ending in CRLF, then
// the blank line that ends the head.
std::string head(const std::string& headers) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\n" + headers + "\r\n";
}
// The head with a Content-Length matching body, plus any further headers.
std::string withLength(const std::string& body, const std::string& more = {}) {
  return head("Content-Length: " + std::to_string(body.size()) + "\r\n" + more);
}

// Hostile answers end the check with the right outcome, and the client never
// holds more than about the largest answer it accepts. Under ctest each test
// runs in a process of its own, so the peak measured is this test's.
TEST(VersionCheckSocketHostileAnswers, EndWithTheirOutcomeInBoundedMemory) {
  // The peak before any answer, so that only the growth from these cases is measured.
  const long peakBefore = peakMemoryKiB();
  const std::string tooLarge = "Socket error " + std::to_string(G_IO_ERROR_MESSAGE_TOO_LARGE);
  const std::string timedOut = "Socket error " + std::to_string(G_IO_ERROR_TIMED_OUT);
  // Inflating the whole body would need 256 MiB, far above the 48 MiB the test allows.
  const std::string bomb = gzipOfZeros(std::size_t(256) << 20);
  // The 900 KiB notes are accepted whole, so the size limit lies above them.
  const std::string longNotes(900 * 1024, 'n');
  const std::string longLine =
      "<?xml version=\"1.0\"?><plist><productData pVersion=\"1.4.0\" "
      "pReleaseNotesEN=\"" +
      longNotes + "\"/></plist>";
  // A reference to an undeclared entity whose name is 49,000 characters; the outcome of -1 accepts
  // whatever the judge decides.
  const std::string longEntity =
      "<?xml version=\"1.0\"?><plist><productData pVersion=\"1.3.2\" "
      "pReleaseNotesEN=\"&" +
      std::string(49000, 'e') + ";\"/></plist>";
  // Sent 512 times, the 64 KiB piece makes 32 MiB; sent 1,600 times, 100 MiB. At one byte per 100
  // ms, the stated 1,000,000 bytes would take 100,000 seconds against a two-second deadline.
  const std::string piece(64 * 1024, 'x');
  using std::chrono::milliseconds;
  struct Case {
    const char* name;
    ScriptedServer::Answer answer;
    int outcome;
    std::string message;  // empty: any
  };
  const Case cases[] = {
      {"gzip bomb, 256 MiB packed into a quarter MiB",
       {withLength(bomb, "Content-Encoding: gzip\r\n"), bomb},
       2,
       tooLarge},
      {"32 MiB body of no stated length", {head("Connection: close\r\n"), piece, 512}, 2, tooLarge},
      {"100 MiB stated as the length",
       {head("Content-Length: 104857600\r\n"), piece, 1600},
       2,
       tooLarge},
      {"a byte every 100 ms",
       {head("Content-Length: 1000000\r\n"), "x", 0, milliseconds(100)},
       2,
       timedOut},
      {"900 KiB release notes on one line",
       {withLength(longLine), longLine},
       5,
       "New version found"},
      {"49 000 characters of entity name", {withLength(longEntity), longEntity}, -1, ""},
  };
  std::vector<std::string> xmlErrors;
  VersionCheckSocket::setXmlErrorReporter(
      [&](const std::string& text) { xmlErrors.push_back(text); });
  for (const auto& c : cases) {
    ScriptedServer server(c.answer);
    RecordedClient recorded(2);  // the deadline, shortened for the test
    const auto report = recorded.check(server.url());
    // A negative outcome accepts any outcome, but a report must still come.
    if (c.outcome >= 0) EXPECT_EQ(report.outcome, c.outcome) << c.name;
    if (!c.message.empty()) EXPECT_EQ(report.message, c.message) << c.name;
    EXPECT_GE(report.outcome, 0) << c.name;
    if (report.outcome == 5) {  // the notes come whole; the window shortens them
      ASSERT_TRUE(recorded.client.UClass().has_value());
      EXPECT_EQ(recorded.client.UClass()->pReleaseNotesEN.size(), longNotes.size()) << c.name;
    }
  }
  VersionCheckSocket::setXmlErrorReporter({});

  // The parser's complaint about the entity quotes at most a few hundred
  // characters of it.
  ASSERT_EQ(xmlErrors.size(), 1u);
  // Of all the cases, only the long entity name yields an XML error.
  EXPECT_EQ(xmlErrors[0].rfind("XML error: ", 0), 0u);
  EXPECT_LE(g_utf8_strlen(xmlErrors[0].c_str(), -1), 400) << xmlErrors[0].substr(0, 100);
  EXPECT_GT(xmlErrors[0].size(), std::string("XML error: ").size());

  const long grownKiB = peakMemoryKiB() - peakBefore;
  // 48 MiB is below both the 100 MiB stated length and the 256 MiB of the inflated bomb, so
  // buffering either would fail the test.
  EXPECT_LT(grownKiB, 48 * 1024) << "the peak grew by " << grownKiB / 1024 << " MiB";
}

}  // namespace
