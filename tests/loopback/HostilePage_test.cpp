// A hostile disclaimer page in the preview, served on 127.0.0.1: it cannot
// save files, print, open windows, dialogs or file choosers, take the preview
// to another page or send the browser more than one address per click, and
// showing it leaves nothing under HOME.
#include <gtest/gtest.h>
#include <libsoup/soup.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "testing/LoopbackPorts.h"
#include "testing/RecordingOpener.h"
#include "testing/TestEnvironment.h"
#include "testing/WindowFixture.h"

namespace {

constexpr const char* kService = KALVENTO_LOOPBACK_DISCLAIMER_BASE;
constexpr int kLoadTimeoutMs = 30000;

// Serves the page under test at every address of the service but a few:
// /payload.sh and /payload.bin are downloads, /elsewhere is another page that
// says so when it is shown. Records every path asked for.
class HostileService {
 public:
  HostileService() {
    server_ = soup_server_new(nullptr, nullptr);
    soup_server_add_handler(server_, nullptr, &HostileService::answer, this, nullptr);
    listening_ = soup_server_listen_local(server_, KALVENTO_LOOPBACK_DISCLAIMER_PORT,
                                          SOUP_SERVER_LISTEN_IPV4_ONLY, nullptr);
  }
  ~HostileService() {
    soup_server_disconnect(server_);
    g_object_unref(server_);
  }
  bool listening() const { return listening_; }
  bool asked(const std::string& path) const {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
  }

  std::string page;
  std::vector<std::string> paths;
  std::map<std::string, std::string> queries;  // the last query sent to each path, decoded

 private:
  static void answer(SoupServer*, SoupServerMessage* message, const char* path, GHashTable*,
                     gpointer self) {
    auto* service = static_cast<HostileService*>(self);
    service->paths.push_back(path);
    if (const char* query = g_uri_get_query(soup_server_message_get_uri(message))) {
      gchar* decoded = g_uri_unescape_string(query, nullptr);
      service->queries[path] = decoded ? decoded : "";
      g_free(decoded);
    }
    SoupMessageHeaders* headers = soup_server_message_get_response_headers(message);
    soup_message_headers_append(headers, "Cache-Control", "no-store");
    std::string type = "text/html";
    std::string body = service->page;
    if (std::string(path) == "/payload.sh") {
      soup_message_headers_append(headers, "Content-Disposition",
                                  "attachment; filename=payload.sh");
      type = "text/plain";
      body = "#!/bin/sh\necho pwned\n";
    } else if (std::string(path) == "/payload.bin") {
      type = "application/octet-stream";
      body =
          "\x7f"
          "ELF payload";
    } else if (std::string(path) == "/elsewhere") {
      body = "<html><body>Elsewhere<img src='/elsewhere-shown'></body></html>";
    }
    soup_server_message_set_status(message, SOUP_STATUS_OK, nullptr);
    soup_server_message_set_response(message, type.c_str(), SOUP_MEMORY_COPY, body.data(),
                                     body.size());
  }

  SoupServer* server_ = nullptr;
  bool listening_ = false;
};

// The files under the folder, but for the caches every GTK and GStreamer
// program keeps: the media framework's plugin registry, which the web
// engine's page process writes when it starts, whatever the page, and
// dconf's cache, written there when XDG_RUNTIME_DIR is not set (as in tests).
std::set<std::string> filesUnder(const std::string& folder) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    const std::string path = entry.path().string();
    if (path.find("/cache/gstreamer-1.0") == std::string::npos &&
        path.find("/cache/dconf") == std::string::npos)
      files.insert(path);
  }
  return files;
}

int toplevelCount() { return int(Gtk::Window::list_toplevels().size()); }

// The page under test: does its thing, then asks for /done-<step>.
std::string page(const std::string& step, const std::string& script) {
  return "<html><body><p>Disclaimer</p><a id='dl' href='/payload.bin' download>file</a>"
         "<script>" +
         script + "; setTimeout(function () { new Image().src = '/done-" + step +
         "'; }, 700);</script></body></html>";
}

class HostilePageTest : public testing_env::MainWindowTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(service.listening()) << "port " << KALVENTO_LOOPBACK_DISCLAIMER_PORT;
    MainWindowTest::SetUp();
  }

  // Shows the page in the preview and waits until its script has run.
  void show(const std::string& step, const std::string& script) {
    service.page = page(step, script);
    if (window->HTMLViewer1.hasEngine())
      window->HTMLViewer1.loadAddress(window->HTMLViewer1.requestedAddress());
    window->TabPanel1.set_current_page(1);
    ASSERT_TRUE(
        testing_env::waitUntil([&] { return service.asked("/done-" + step); }, kLoadTimeoutMs))
        << step << ": " << ::testing::PrintToString(service.paths);
    testing_env::pumpFor(300);
  }

  // A click of the primary button in the page, where GTK would deliver it.
  void clickInPreview() {
    std::vector<Gtk::Widget*> children = window->HTMLViewer1.get_children();
    ASSERT_EQ(children.size(), 1u);
    GtkWidget* view = children[0]->gobj();
    for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
      GdkEvent* event = gdk_event_new(type);
      event->button.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(view)));
      event->button.button = GDK_BUTTON_PRIMARY;
      event->button.x = event->button.y = 40;
      event->button.time = GDK_CURRENT_TIME;
      gdk_event_set_device(
          event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
      gtk_widget_event(view, event);
      gdk_event_free(event);
      testing_env::pumpFor(50);
    }
  }

  // What WebKit shows inside the view (its own script dialogs) are children of it.
  int widgetsInsideTheView() {
    std::vector<Gtk::Widget*> children = window->HTMLViewer1.get_children();
    if (children.size() != 1u) return -1;
    auto* view = dynamic_cast<Gtk::Container*>(children[0]);
    return view ? int(view->get_children().size()) : 0;
  }

  HostileService service;
  testing_env::RecordingOpener opener;
};

TEST_F(HostilePageTest, DownloadsPrintingWindowsAndNavigationAreRefused) {
  const std::set<std::string> homeBefore = filesUnder(testing_env::homeDir());
  const int toplevels = toplevelCount();
  const std::string elsewhere = std::string(kService) + "/elsewhere";
  struct Step {
    const char* name;
    std::string script;
  };
  const Step steps[] = {
      {"attachment", "location.href = '/payload.sh'"},
      {"octet-stream", "location.href = '/payload.bin'"},
      {"download-link", "document.getElementById('dl').click()"},
      {"popups", "window.open('/elsewhere'); window.open('" + elsewhere + "', 'named')"},
      {"navigate-away", "location.href = '" + elsewhere + "'"},
      {"navigate-to-file", "location.href = 'file:///etc/hostname'"},
      // Last: a print dialog would hold the test in its modal loop.
      {"print", "for (var i = 0; i < 5; ++i) window.print()"},
  };
  for (const Step& step : steps) {
    show(step.name, step.script);
    EXPECT_EQ(toplevelCount(), toplevels) << step.name << ": no dialog or window appears";
    EXPECT_FALSE(service.asked("/elsewhere-shown")) << step.name << ": the preview stayed";
    EXPECT_EQ(window->HTMLViewer1.shownAddress(), window->HTMLViewer1.requestedAddress())
        << step.name;
  }
  EXPECT_TRUE(opener.opened.empty()) << ::testing::PrintToString(opener.opened);
  EXPECT_EQ(filesUnder(testing_env::homeDir()), homeBefore)
      << "nothing is stored: no download, no cache, no web data";
}

// A click is a user's choice: the link opens in the desktop's browser, and the
// preview keeps showing the disclaimer.
TEST_F(HostilePageTest, AClickedLinkOpensInTheBrowserNotInThePreview) {
  const std::string target = std::string(kService) + "/clicked";
  show("link", "document.body.innerHTML = \"<a href='" + target +
                   "' style='display:block;width:2000px;height:2000px'>Disclaimer</a>\"");
  clickInPreview();
  EXPECT_TRUE(testing_env::waitUntil([&] { return !opener.opened.empty(); }, 10000));
  EXPECT_EQ(opener.opened, std::vector<std::string>{target});
  testing_env::pumpFor(300);
  EXPECT_FALSE(service.asked("/clicked"));
  EXPECT_EQ(window->HTMLViewer1.shownAddress(), window->HTMLViewer1.requestedAddress());
}

// What a page does with the user's one click: its handler clicks 200 links of
// its own, half of them into new windows, each inheriting the user's gesture;
// a transparent file input lies over the page. The browser gets one address,
// no chooser opens and no file reaches the page.
TEST_F(HostilePageTest, OneClickOpensOneAddressAndNoFileChooser) {
  const std::set<std::string> homeBefore = filesUnder(testing_env::homeDir());
  const int toplevels = toplevelCount();
  struct Step {
    const char* name;
    std::string script;
    const char* clicked;  // what the page asks for once it has handled the click
    std::size_t opened;   // addresses handed to the browser by then
  };
  const Step steps[] = {
      {"click-storm",
       "document.body.innerHTML = \"<div style='width:2000px;height:2000px'>Disclaimer</div>\";"
       "var stormed = false;"
       "document.body.onclick = function () {"  // the links' own clicks come here too
       "  if (stormed) return;"
       "  stormed = true;"
       "  for (var i = 0; i < 200; ++i) {"
       "    var a = document.createElement('a'); a.href = '/storm-' + i;"
       "    if (i % 2) a.target = '_blank';"
       "    document.body.appendChild(a); a.click();"
       "  }"
       "  new Image().src = '/storm-clicked';"
       "}",
       "/storm-clicked", 1},
      {"file-input",
       "document.body.innerHTML = \"<input type=file id=f style='position:absolute;left:0;"
       "top:0;width:2000px;height:2000px;opacity:0'>\";"
       "var f = document.getElementById('f');"
       "f.onclick = function () { setTimeout(function () {"
       "  new Image().src = '/file-input-clicked'; }, 0); };"
       "f.onchange = function () { var r = new FileReader();"
       "  r.onload = function () { new Image().src = '/file-read?' + encodeURIComponent(r.result); };"
       "  r.readAsText(f.files[0]); };",
       "/file-input-clicked", 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    opener.opened.clear();
    show(step.name, step.script);
    clickInPreview();
    ASSERT_TRUE(testing_env::waitUntil([&] { return service.asked(step.clicked); }, 10000))
        << "the page did not get the click: " << ::testing::PrintToString(service.paths);
    // Time for the storm's stragglers and for a chooser's window to appear.
    testing_env::pumpFor(1500);
    EXPECT_EQ(opener.opened.size(), step.opened) << ::testing::PrintToString(opener.opened);
    EXPECT_EQ(toplevelCount(), toplevels) << "no chooser or other window appears";
    EXPECT_EQ(window->HTMLViewer1.shownAddress(), window->HTMLViewer1.requestedAddress());
  }
  for (const std::string& path : service.paths) {
    EXPECT_FALSE(path.starts_with("/file-read")) << path;
    EXPECT_FALSE(path.starts_with("/storm-") && path != "/storm-clicked") << path;
  }
  EXPECT_EQ(filesUnder(testing_env::homeDir()), homeBefore)
      << "no recently-used list or other file appears under HOME";
}

// alert(), confirm() and prompt(), one after another, are answered at once
// without anything shown: dismissed, "no", cancelled. The page's script goes
// on without waiting for anyone, and no prompt gets a text to send to the
// page's server.
TEST_F(HostilePageTest, PageDialogsAreAnsweredUnseen) {
  const int toplevels = toplevelCount();
  show("dialogs",
       "new Image().src = '/before-dialogs';"
       "for (var i = 0; i < 20; ++i) alert('Alert ' + i);"
       "new Image().src = '/after-alerts';"
       "var answers = [];"
       "for (var i = 0; i < 20; ++i) answers.push(confirm('Confirm ' + i));"
       "for (var i = 0; i < 20; ++i) answers.push(prompt('Prompt ' + i, 'typed'));"
       "new Image().src = '/answers?' + encodeURIComponent(answers.join(','));");
  EXPECT_TRUE(service.asked("/after-alerts")) << ::testing::PrintToString(service.paths);
  // Each confirm() false; each prompt() without text (WebKit gives a prompt
  // answered with no text an empty one), not its default.
  std::string expected;
  for (int i = 0; i < 20; ++i) expected += "false,";
  expected += std::string(19, ',');
  ASSERT_TRUE(service.asked("/answers")) << ::testing::PrintToString(service.paths);
  EXPECT_EQ(service.queries["/answers"], expected);
  EXPECT_EQ(toplevelCount(), toplevels);
  EXPECT_EQ(widgetsInsideTheView(), 0) << "no dialog over the preview";
}

}  // namespace
