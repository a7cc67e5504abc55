// The disclaimer tab: link colours, link styles, the iFrame option, the copy
// icon and the browser button, driven through real GTK events.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "disclaimer/LinkColours.h"
#include "i18n/Language.h"
#include "testing/RecordingOpener.h"
#include "testing/WidgetRects.h"
#include "testing/WindowFixture.h"
#include "ui/controls/StyleTile.h"
#include "ui/dialogs/ColourChooser.h"

namespace {

// The service's address as this build knows it. Taken through the link
// address rather than the build setting itself, which the test helpers'
// loopback settings would otherwise replace at link time.
const std::string kQuery = "/disclaimer.htm?farbe=";
const std::string kBase =
    disclaimer::linkAddress("").substr(0, disclaimer::linkAddress("").size() - kQuery.size());
const std::string kInitialAddress = kBase + kQuery + "FFFFFF/000000/0000A0/008040";

std::string textLink(const std::string& address, const std::string& target = {}) {
  const std::string targetPart = target.empty() ? "" : "\" target=\"" + target;
  return "<a href=\"" + address + targetPart + "\">Disclaimer</a>";
}

// Emits the pointer signal the toolkit raises for a press or a crossing, with
// a real GDK event, so that the handler connected to it answers. (Routing the
// event through the display would need the tab shown, and with it the web
// engine loading the real service.)
bool sendEvent(Gtk::Widget& control, GdkEventType type) {
  GdkEvent* event = gdk_event_new(type);
  GdkDevice* pointer =
      gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  gdk_event_set_device(event, pointer);
  const char* signal = "button-press-event";
  if (type == GDK_BUTTON_PRESS || type == GDK_2BUTTON_PRESS) {
    event->button.button = 1;
    event->button.x = event->button.y = 5;
  } else {
    signal = type == GDK_ENTER_NOTIFY ? "enter-notify-event" : "leave-notify-event";
    event->crossing.x = event->crossing.y = 5;
    event->crossing.mode = GDK_CROSSING_NORMAL;
    event->crossing.detail = GDK_NOTIFY_NONLINEAR;
  }
  gboolean handled = FALSE;
  g_signal_emit_by_name(control.gobj(), signal, event, &handled);
  gdk_event_free(event);
  return handled;
}

bool click(Gtk::Widget& control) { return sendEvent(control, GDK_BUTTON_PRESS); }

class DisclaimerTabTest : public testing_env::MainWindowTest {
 protected:
  std::string snippetText() const { return window->taHTML.get_buffer()->get_text(); }

  std::vector<bool> framesOn() const {
    return {window->cvHighlight0.isHighlighted, window->cvHighlight1.isHighlighted,
            window->cvHighlight2.isHighlighted, window->cvHighlight3.isHighlighted,
            window->cvHighlight4.isHighlighted};
  }
  static std::vector<bool> onlyFrame(int style) {
    std::vector<bool> frames(5, false);
    frames[static_cast<std::size_t>(style)] = true;
    return frames;
  }

  // The colour picker answers with `answer`; records what it was asked.
  void answerPicker(std::optional<std::uint32_t> answer) {
    ui::setColourChooser([this, answer](const std::string& title, std::uint32_t initial) {
      pickerTitles.push_back(title);
      pickerStarts.push_back(initial);
      return answer;
    });
  }
  std::vector<std::string> pickerTitles;
  std::vector<std::uint32_t> pickerStarts;
};

TEST_F(DisclaimerTabTest, FreshWindowHoldsTheTextLinkWithTheSampleFramed) {
  EXPECT_EQ(testing_env::programState().colourList, "FFFFFF/000000/0000A0/008040");
  EXPECT_EQ(snippetText(), textLink(kInitialAddress));
  EXPECT_EQ(window->tfURL.get_text(), kInitialAddress);
  EXPECT_EQ(window->pagePreview.requestedAddress(), kInitialAddress);
  EXPECT_EQ(framesOn(), onlyFrame(0));
  EXPECT_EQ(window->styleTileWord, "Haftungs-");
  EXPECT_EQ(window->lbHaftung.label().get_text(), "Haftungsausschluss");

  EXPECT_FALSE(window->iFramename.get_visible());
  EXPECT_EQ(window->iFramename.get_text(), "MyFrame");
  EXPECT_EQ(window->iFramename.get_placeholder_text(), "Enter iFrame Name");
  EXPECT_FALSE(window->cbiFrame.get_active());
  EXPECT_EQ(window->get_default_widget(), &window->openLinkButton);
  EXPECT_EQ(window->cvClipboard.pictureName(), "Copy32");
  EXPECT_EQ(window->cvClipboard.get_tooltip_text(), Language::langCopyHTMLtoClipboardHT());

  const ui::ColourSwatch* swatches[] = {&window->colourSwatches[0], &window->colourSwatches[1], &window->colourSwatches[2],
                                        &window->colourSwatches[3]};
  const std::uint32_t colours[] = {0xFFFFFF, 0x000000, 0x0000A0, 0x008040};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(swatches[i]->fillColour(), colours[i]) << i;

  // The controls that adjust themselves when they open.
  struct Expect {
    const char* name;
    const Gtk::Widget& control;
    ui::Rect rect;
  };
  const Expect expected[] = {
      {"iFramename", window->iFramename, {201, 680, 233, 35}},
      {"tfURL", window->tfURL, {40, 796, 412, 35}},
      {"openLinkButton", window->openLinkButton, {465, 796, 175, 35}},
      {"pagePreview", window->pagePreview, {41, 71, 598, 385}},
      {"cvHighlight0", window->cvHighlight0, {51, 756, 139, 28}},
      {"cvType4", window->styleTiles[3], {535, 760, 90, 20}},
  };
  for (const auto& e : expected) EXPECT_EQ(window->designRectOf(e.control), e.rect) << e.name;
}

TEST_F(DisclaimerTabTest, ClickingASampleFramesOnlyItAndBuildsItsLink) {
  // The badge link around the maker's picture for the style.
  const auto badgeLink = [](const std::string& picture) {
    return "<a href=\"" + kInitialAddress + "\"><img src=\"" + kBase + "/images/" + picture +
           "\" width=\"80\" height=\"20\" border=0 alt=\"disclaimer\"></a>";
  };
  struct Case {
    int style;
    Gtk::Widget& sample;
    std::string expectedSnippet;
  };
  const Case cases[] = {
      {4, window->styleTiles[3], badgeLink("d_gold.gif")},
      {1, window->styleTiles[0], badgeLink("dis_01.gif")},
      {3, window->styleTiles[2], badgeLink("d_aniwhite")},
      {2, window->styleTiles[1], badgeLink("d_aniblack.gif")},
      {0, window->lbHaftung, textLink(kInitialAddress)},
  };
  for (const auto& c : cases) {
    window->tfURL.set_text("edited by hand");
    EXPECT_FALSE(click(c.sample)) << "the press is reported as not handled, style " << c.style;
    EXPECT_EQ(framesOn(), onlyFrame(c.style)) << c.style;
    EXPECT_EQ(snippetText(), c.expectedSnippet) << c.style;
    EXPECT_EQ(window->tfURL.get_text(), kInitialAddress) << c.style;
  }

  // The framed sample again: the same link, the same frame.
  click(window->styleTiles[1]);
  const std::string badge = snippetText();
  click(window->styleTiles[1]);
  EXPECT_EQ(snippetText(), badge);
  EXPECT_EQ(framesOn(), onlyFrame(2));
}

TEST_F(DisclaimerTabTest, PickingColoursRebuildsTheTextLinkWhileTheFrameStays) {
  click(window->styleTiles[0]);
  answerPicker(0xFF0000);
  EXPECT_FALSE(click(window->colourSwatches[2]));
  ASSERT_EQ(pickerTitles.size(), 1u);
  EXPECT_EQ(pickerTitles[0], Language::langSelectColor());
  EXPECT_EQ(pickerStarts[0], 0x0000A0u) << "the picker starts at the swatch's colour";
  EXPECT_EQ(testing_env::programState().linkColours[2], 0xFF0000u);
  EXPECT_EQ(window->colourSwatches[2].fillColour(), 0xFF0000u);
  const std::string redLink = kBase + kQuery + "FFFFFF/000000/FF0000/008040";
  EXPECT_EQ(snippetText(), textLink(redLink)) << "a colour change always gives the text link";
  EXPECT_EQ(window->tfURL.get_text(), redLink);
  EXPECT_EQ(window->pagePreview.requestedAddress(), redLink);
  EXPECT_EQ(framesOn(), onlyFrame(1));
  sendEvent(window->colourSwatches[2], GDK_2BUTTON_PRESS);
  EXPECT_EQ(pickerTitles.size(), 1u) << "the second half of a double click opens no picker";

  answerPicker(0x0A0B0C);
  click(window->colourSwatches[0]);
  EXPECT_EQ(testing_env::programState().colourList, "0A0B0C/000000/FF0000/008040") << "leading zeros are kept";

  // Cancelling keeps the colour but still rebuilds the link.
  answerPicker(std::nullopt);
  window->taHTML.get_buffer()->set_text("edited by hand");
  click(window->colourSwatches[1]);
  EXPECT_EQ(testing_env::programState().linkColours[1], 0x000000u);
  EXPECT_EQ(snippetText(), textLink(kBase + kQuery + "0A0B0C/000000/FF0000/008040"));

  // A new main window in the same run keeps the chosen colours.
  window->hide();
  testing_env::pumpFor(50);
  window = &MainWindow::instance(testing_env::programState());
  window->show();
  testing_env::waitUntil([this] { return window->get_mapped(); });
  EXPECT_EQ(window->colourSwatches[0].fillColour(), 0x0A0B0Cu);
  EXPECT_EQ(window->tfURL.get_text(), kBase + kQuery + "0A0B0C/000000/FF0000/008040");
}

// The samples stand on the page colour the user chose, as on the website.
TEST_F(DisclaimerTabTest, TheSamplesStandOnTheChosenBackgroundColour) {
  window->tabs.set_current_page(1);
  testing_env::pumpFor(200);
  // A spot of the sample area right of the last tile, read from the display.
  auto spot = [this] {
    const ui::Rect area = testing_env::rectIn(window->cvLinkStyleBackground, *window);
    window->queue_draw();
    testing_env::pumpFor(100);
    auto pixel = Gdk::Pixbuf::create(window->get_window(), area.right() - 3, area.y + 3, 1, 1);
    const guint8* rgb = pixel->get_pixels();
    return std::uint32_t(rgb[0]) << 16 | std::uint32_t(rgb[1]) << 8 | rgb[2];
  };
  EXPECT_EQ(spot(), testing_env::programState().linkColours[0]);
  answerPicker(0x203040);
  EXPECT_FALSE(click(window->colourSwatches[0]));
  EXPECT_EQ(spot(), 0x203040u);
}

TEST_F(DisclaimerTabTest, IFrameOptionShowsTheNameAndAddsTheTarget) {
  window->cbiFrame.set_active(true);
  EXPECT_TRUE(window->iFramename.get_visible());
  EXPECT_EQ(snippetText(), textLink(kInitialAddress, "MyFrame"));
  EXPECT_EQ(window->tfURL.get_text(), kInitialAddress) << "the address itself has no target";

  // The name goes in as typed, quotation mark included; every edit rebuilds.
  window->iFramename.set_text("a\"b");
  EXPECT_EQ(snippetText(), textLink(kInitialAddress, "a\"b"));
  window->iFramename.set_text("");
  EXPECT_EQ(snippetText(), "<a href=\"" + kInitialAddress + "\" target=\"\">Disclaimer</a>");
  window->iFramename.set_text("Side");

  // A badge with the option on, then the option off: the text link, no target.
  click(window->styleTiles[1]);
  EXPECT_NE(snippetText().find("\" target=\"Side\"><img src="), std::string::npos);
  window->cbiFrame.set_active(false);
  EXPECT_FALSE(window->iFramename.get_visible());
  EXPECT_EQ(snippetText(), textLink(kInitialAddress));
  EXPECT_EQ(framesOn(), onlyFrame(2));

  window->cbiFrame.set_active(true);
  EXPECT_EQ(window->iFramename.get_text(), "Side") << "hiding keeps the name";
}

TEST_F(DisclaimerTabTest, CopyIconPutsTheSnippetOnTheClipboardAsHtmlAndAsText) {
  Gtk::Clipboard::get()->set_text("something else");
  EXPECT_FALSE(click(window->cvClipboard));
  EXPECT_EQ(clipboardText(), textLink(kInitialAddress));
  EXPECT_EQ(window->infoLine.text.get_text(), Language::langLinkHTMLClipboard());
  // A rich editor pastes a working link: the same HTML, offered as text/html.
  const std::vector<Glib::ustring> targets = Gtk::Clipboard::get()->wait_for_targets();
  for (const char* target : {"text/html", "text/plain", "UTF8_STRING"})
    EXPECT_NE(std::find(targets.begin(), targets.end(), target), targets.end()) << target;
  const std::string rich =
      Gtk::Clipboard::get()->wait_for_contents("text/html").get_data_as_string();
  EXPECT_TRUE(rich.ends_with(textLink(kInitialAddress))) << rich;

  // An empty snippet replaces the clipboard all the same.
  window->taHTML.get_buffer()->set_text("");
  window->infoLine.text.set_text("");
  click(window->cvClipboard);
  EXPECT_EQ(clipboardText(), "");
  EXPECT_EQ(window->infoLine.text.get_text(), Language::langLinkHTMLClipboard());
}

TEST_F(DisclaimerTabTest, BrowserButtonOpensTheAddressOnlyWhenThereIsOne) {
  testing_env::RecordingOpener opener;
  window->tfURL.set_text("");
  window->openLinkButton.clicked();
  EXPECT_TRUE(opener.opened.empty());

  window->tfURL.set_text("https://example.org/page");
  window->openLinkButton.clicked();
  EXPECT_EQ(opener.opened, std::vector<std::string>{"https://example.org/page"});
}

TEST_F(DisclaimerTabTest, ReturnInTheAddressFieldOpensItOnEveryVisitOfTheTab) {
  testing_env::RecordingOpener opener;
  for (std::size_t visit = 1; visit <= 3; ++visit) {
    SCOPED_TRACE(visit);
    window->tabs.set_current_page(1);
    testing_env::pumpFor(20);
    EXPECT_EQ(window->get_default_widget(), &window->openLinkButton);
    window->tfURL.activate();  // what Return in the field does
    // A button activated from the keyboard clicks a moment later.
    EXPECT_TRUE(testing_env::waitUntil([&] { return opener.opened.size() == visit; }, 2000));
    window->tabs.set_current_page(0);
    testing_env::pumpFor(20);
  }
}

TEST_F(DisclaimerTabTest, TileWordChangesWhileThePointerIsOverATile) {
  sendEvent(window->styleTiles[1], GDK_ENTER_NOTIFY);
  EXPECT_EQ(window->styleTileWord, "ausschluss");
  sendEvent(window->styleTiles[1], GDK_LEAVE_NOTIFY);
  EXPECT_EQ(window->styleTileWord, "Haftungs-");
  EXPECT_EQ(framesOn(), onlyFrame(0)) << "hovering chooses nothing";
}

TEST(ColourChooserTest, PickerComponentsBecomeSixDigitColours) {
  struct Case {
    double red, green, blue;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {1, 0, 0, 0xFF0000},
      {10 / 255.0, 11 / 255.0, 12 / 255.0, 0x0A0B0C},
      {1.5, -0.2, 0.5, 0xFF0080},  // out of range clamps; halves round up
  };
  for (const auto& c : cases)
    EXPECT_EQ(ui::rgbFromComponents(c.red, c.green, c.blue), c.expected) << std::hex << c.expected;
}

}  // namespace
