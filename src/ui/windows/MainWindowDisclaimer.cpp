// The main window's disclaimer tab: the link colours, the link style chooser,
// the link HTML and address, and the page preview.
#include <gtkmm.h>

#include <array>

#include "disclaimer/LinkColours.h"
#include "disclaimer/LinkSnippet.h"
#include "disclaimer/StyleChooserPaint.h"
#include "i18n/Language.h"
#include "platform/AddressOpener.h"
#include "ui/controls/HtmlClipboard.h"
#include "ui/controls/SinglePress.h"
#include "ui/controls/StyleTile.h"
#include "ui/controls/StyleTilePainter.h"
#include "ui/dialogs/ColourChooser.h"
#include "ui/layout/Fonts.h"
#include "ui/look/CairoColour.h"
#include "ui/windows/MainWindow.h"

using ui::B;
using ui::L;
using ui::R;
using ui::T;

namespace {

ui::Rect toRect(const disclaimer::WindowRect& r) { return {r.left, r.top, r.width, r.height}; }

void makeLabel(Gtk::Label& label, const std::string& text) {
  label.set_text(text);
  label.set_xalign(0);
}

}  // namespace

void MainWindow::buildDisclaimerTab() {
  auto& page = disclaimerPage_;

  iFramename.set_placeholder_text("Enter iFrame Name");
  iFramename.set_text("MyFrame");
  iFramename.set_width_chars(1);
  iFramename.set_no_show_all(true);  // hidden until "Use iFrame" is checked
  // Each rectangle below as designed, then the one shown on Linux, where the
  // control's Open handler makes it 35 pixels high for GTK's controls.
  page.place(iFramename, {201, 685, 233, 22}, {201, 680, 233, 35}, L | B);
  iFramename_Open();

  cbiFrame.set_label(Language::langUseiFrame());
  page.place(cbiFrame, {40, 686, 154, 20}, L | B);

  taHTML.set_wrap_mode(Gtk::WRAP_CHAR);
  taHTMLScroll.set_policy(Gtk::POLICY_NEVER, Gtk::POLICY_ALWAYS);
  taHTMLScroll.set_shadow_type(Gtk::SHADOW_IN);
  taHTMLScroll.add(taHTML);
  page.place(taHTMLScroll, {40, 606, 557, 64}, L | R | B);

  lbPreview.set_text(Language::langPreview());
  lbPreview.set_justify(Gtk::JUSTIFY_CENTER);
  ui::setFont(lbPreview, 16, true);
  page.place(lbPreview, {40, 39, 599, 27}, L | T);

  placeLinkColours();
  makeLabel(lbHTMLCode, "HTML Code");
  ui::setFont(lbHTMLCode, 10);
  page.place(lbHTMLCode, {40, 586, 517, 20}, L | B);
  placeStyleChooser();
  placePagePreview();

  tfURL.set_width_chars(1);
  tfURL.set_activates_default(true);
  // The address field gives the browser button 15 pixels of its width.
  page.place(tfURL, {40, 806, 427, 22}, {40, 796, 412, 35}, L | R | B);
  tfURL_Open();

  openLinkButton.set_label(Language::langShowInSafari());
  openLinkButton.set_can_default(true);  // the window's default button: see the constructor
  page.place(openLinkButton, {480, 806, 160, 22}, {465, 796, 175, 35}, R | B);
  openLinkButton_Open();

  connectDisclaimerHandlers();
}

void MainWindow::placeLinkColours() {
  struct ColourRow {
    ui::Rect swatchRect;
    Gtk::Label& label;
    std::string text;
    ui::Rect labelRect;
  };
  // In the order of the colour list: page, text, link, visited link.
  const ColourRow rows[] = {
      {{40, 503, 24, 24}, lbColorBG, Language::langBGColor(), {74, 505, 244, 20}},
      {{345, 503, 24, 24}, lbColorText, Language::langTextColor(), {380, 505, 250, 20}},
      {{40, 547, 24, 24}, lbColorLink, Language::langLinkColor(), {74, 549, 244, 20}},
      {{345, 547, 24, 24}, lbColorVisited, Language::langVisitedLinkColor(), {380, 549, 250, 20}},
  };
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const ColourRow& row = rows[i];
    disclaimerPage_.place(colourSwatches[i], row.swatchRect, L | B);
    colourSwatches[i].setFillColour(state_.linkColours[i]);
    makeLabel(row.label, row.text);
    disclaimerPage_.place(row.label, row.labelRect, L | B);
  }
}

// The group box, then its samples and frames, each frame above its sample.
void MainWindow::placeStyleChooser() {
  auto& page = disclaimerPage_;
  gbLinkStyle.set_label(Language::langSelectLinkStyle());
  page.place(gbLinkStyle, {39, 724, 600, 69}, L | R | B);
  page.place(cvLinkStyleBackground, {42, 745, 594, 45}, L | R | B);
  const auto& samples = disclaimer::kStyleSamples;
  const auto frames = styleFrames();
  for (int tile = 1; tile <= 4; ++tile) {
    Gtk::DrawingArea& canvas = styleTiles[tile - 1];
    canvas.add_events(Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK | Gdk::BUTTON_PRESS_MASK);
    page.place(canvas, toRect(samples[tile].sample), L | B);
  }
  for (int style = 0; style <= 4; ++style)
    frames[style]->isHighlighted = samples[style].framedAtStart;
  lbHaftung.label().set_text(disclaimer::kTextSampleText);
  lbHaftung.label().set_xalign(0);
  {
    Pango::AttrList attributes;
    const ui::Channels c = ui::channelsOf(disclaimer::kTextSampleColour);
    auto colour = Pango::Attribute::create_attr_foreground(c.red16(), c.green16(), c.blue16());
    attributes.insert(colour);
    lbHaftung.label().set_attributes(attributes);
  }
  // Inside its frame, whose 4-pixel pen covers the sample's edges.
  ui::fitText(lbHaftung.label(), {128, 20});
  auto placeFrame = [&](int style) {
    page.place(*frames[style], toRect(samples[style].frame), L | B);
  };
  placeFrame(4);
  page.place(lbHaftung, toRect(samples[0].sample), L | B);
  placeFrame(3);
  placeFrame(1);
  placeFrame(2);
  placeFrame(0);
}

// The page preview inside its one-pixel frame, the copy button and the
// service's copyright line below it.
void MainWindow::placePagePreview() {
  auto& page = disclaimerPage_;
  // Drawn on the page itself, so the viewer (placed above it) is never hidden
  // by a window of the canvas's own.
  gtk_widget_set_has_window(GTK_WIDGET(pagePreviewFrame.gobj()), false);
  page.place(pagePreviewFrame, {40, 70, 600, 387}, L | T | R | B);
  page.place(pagePreview, {41, 71, 598, 385}, L | T | R | B);

  cvClipboard.add_events(Gdk::BUTTON_PRESS_MASK);
  cvClipboard.set_tooltip_text(Language::langCopyHTMLtoClipboardHT());
  page.place(cvClipboard, {608, 606, 32, 32}, R | B);

  Label1.set_text(Language::langDisclaimerCopyright());
  Label1.set_line_wrap(true);
  Label1.set_justify(Gtk::JUSTIFY_CENTER);
  Label1.set_yalign(0);  // a long text grows downwards from the design top
  ui::setFont(Label1, 11);
  page.place(Label1, {40, 462, 597, 35}, L | R | B);
}

void MainWindow::connectDisclaimerHandlers() {
  pagePreviewFrame.signal_draw().connect(sigc::mem_fun(*this, &MainWindow::paintPagePreviewFrame));
  cvLinkStyleBackground.signal_draw().connect(
      sigc::mem_fun(*this, &MainWindow::cvLinkStyleBackground_Paint));
  for (int tile = 1; tile <= 4; ++tile) {
    ui::StyleTile& control = styleTiles[tile - 1];
    control.signal_draw().connect(
        [this, tile](const Cairo::RefPtr<Cairo::Context>& cr) { return paintTile(cr, tile); });
    control.signal_enter_notify_event().connect(
        [this, &control](GdkEventCrossing*) { return tilePointer(control, true); });
    control.signal_leave_notify_event().connect(
        [this, &control](GdkEventCrossing*) { return tilePointer(control, false); });
  }

  for (std::size_t i = 0; i < colourSwatches.size(); ++i)
    ui::onSinglePress(colourSwatches[i], [this, i] { return pickColour(i); });
  ui::onSinglePress(cvClipboard, sigc::mem_fun(*this, &MainWindow::cvClipboard_MouseDown));
  for (int tile = 1; tile <= 4; ++tile)
    ui::onSinglePress(styleTiles[tile - 1], [this, tile] { return chooseStyle(tile); });
  ui::onSinglePress(lbHaftung, [this] { return chooseStyle(0); });

  cbiFrame.signal_toggled().connect(sigc::mem_fun(*this, &MainWindow::cbiFrame_Action));
  iFramename.signal_changed().connect(sigc::mem_fun(*this, &MainWindow::MakeFarbe));
  openLinkButton.signal_clicked().connect(sigc::mem_fun(*this, &MainWindow::openLinkInBrowser));
}

void MainWindow::MakeFarbe() {
  state_.colourList = disclaimer::colourList(state_.linkColours);
  showSamplesOnPageColour();
  showLink(disclaimer::kTextLinkStyle);
}

void MainWindow::MakeStyleHTML(int style) {
  state_.colourList = disclaimer::colourList(state_.linkColours);
  if (style == disclaimer::kTextLinkStyle) {
    MakeFarbe();
    return;
  }
  showLink(style);
}

// The address field, the snippet and the preview, built anew from the
// current colour list; whatever the user edited in them is replaced.
void MainWindow::showLink(int style) {
  const std::string address = disclaimer::linkAddress(state_.colourList);
  tfURL.set_text(address);
  const std::string content = disclaimer::linkContent(style, Language::langDisclaimer());
  const auto buffer = taHTML.get_buffer();
  buffer->set_text(
      disclaimer::snippet(address, content, cbiFrame.get_active(), iFramename.get_text().raw()));
  buffer->place_cursor(buffer->begin());  // a screen reader reads it from its start
  pagePreview.loadAddress(tfURL.get_text());
}

bool MainWindow::pickColour(std::size_t i) {
  std::uint32_t& colour = state_.linkColours[i];
  if (auto chosen = ui::chooseColour(Language::langSelectColor(), colour)) colour = *chosen;
  colourSwatches[i].setFillColour(colour);
  MakeFarbe();
  return false;
}

void MainWindow::showSamplesOnPageColour() {
  cvLinkStyleBackground.queue_draw();
  for (cvHighlight* frame : styleFrames()) {
    frame->pageColour = state_.linkColours[0];
    frame->queue_draw();
  }
  // The samples' focus indicator shows on what lies behind it, whatever the
  // window's appearance: the page colour, or a tile's own fill.
  const bool darkPage = ui::isDarkColour(state_.linkColours[0]);
  lbHaftung.setFocusOnDark(darkPage);
  styleTiles[3].setFocusOnDark(darkPage);
  styleTiles[0].setFocusOnDark(false);
  styleTiles[2].setFocusOnDark(false);
}

bool MainWindow::cvLinkStyleBackground_Paint(const Cairo::RefPtr<Cairo::Context>& cr) {
  ui::setSourceColour(cr, state_.linkColours[0]);
  cr->paint();
  return true;
}

void MainWindow::cbiFrame_Action() {
  iFramename.set_visible(cbiFrame.get_active());
  MakeFarbe();
}

void MainWindow::openLinkInBrowser() {
  const std::string address = tfURL.get_text();
  if (!address.empty()) platform::openAddress(address);
}

void MainWindow::iFramename_Open() { disclaimerPage_.useLinuxRect(iFramename); }

void MainWindow::tfURL_Open() {
  tfURL.set_text(disclaimer::linkAddress(state_.colourList));
  disclaimerPage_.useLinuxRect(tfURL);
}

void MainWindow::openLinkButton_Open() { disclaimerPage_.useLinuxRect(openLinkButton); }

bool MainWindow::cvClipboard_MouseDown() {
  copyLinkSnippet();
  return false;
}

void MainWindow::copyLinkSnippet() {
  // As text/html too, so that a rich editor pastes a working link; a code
  // field takes the plain text.
  ui::copyHtmlToClipboard(taHTML.get_buffer()->get_text());
  ui::showInfoLine(Language::langLinkHTMLClipboard());
}

bool MainWindow::paintPagePreviewFrame(const Cairo::RefPtr<Cairo::Context>& cr) {
  // A one-pixel frame round the page preview, in the canvas's text colour.
  const Gdk::RGBA colour =
      pagePreviewFrame.get_style_context()->get_color(pagePreviewFrame.get_state_flags());
  const auto outline = disclaimer::tileOutline(pagePreviewFrame.get_allocated_width(),
                                               pagePreviewFrame.get_allocated_height());
  cr->set_source_rgb(colour.get_red(), colour.get_green(), colour.get_blue());
  cr->set_line_width(1);
  cr->rectangle(outline.x, outline.y, outline.width, outline.height);
  cr->stroke();
  return false;
}

bool MainWindow::chooseStyle(int style) {
  const auto frames = styleFrames();
  for (int i = 0; i < 5; ++i) {
    frames[i]->isHighlighted = i == style;
    frames[i]->queue_draw();
  }
  styleChooserChanged();
  MakeStyleHTML(style);
  return false;
}

bool MainWindow::paintTile(const Cairo::RefPtr<Cairo::Context>& cr, int tile) {
  ui::paintStyleTile(cr, styleTiles[tile - 1], tile, styleTileWord);
  return false;
}

bool MainWindow::tilePointer(Gtk::DrawingArea& tile, bool entering) {
  styleTileWord = entering ? disclaimer::kTileWordUnderPointer : disclaimer::kTileWordAtRest;
  tile.queue_draw();
  return false;
}
