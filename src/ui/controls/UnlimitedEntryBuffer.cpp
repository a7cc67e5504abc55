/*
 * Registers a GtkEntryBuffer subclass that stores text in a growable GString and overrides the
 * text vfuncs, keeping a character count beside the byte string; GTK calls them for every read and
 * edit, and each edit emits the matching inserted or deleted signal so entries update.
 */
#include "ui/controls/UnlimitedEntryBuffer.h"

#include <gtk/gtk.h>

// A GtkEntryBuffer subclass keeping its text in a GString.
struct KalventoEntryBuffer {
  GtkEntryBuffer parent;
  GString* text;
  // length counts UTF-8 characters while text->len counts bytes; both must change together on
  // every edit.
  guint length;  // in characters
};

struct KalventoEntryBufferClass {
  GtkEntryBufferClass parent;
};

G_DEFINE_TYPE(KalventoEntryBuffer, kalvento_entry_buffer, GTK_TYPE_ENTRY_BUFFER)

namespace {

KalventoEntryBuffer* self(GtkEntryBuffer* buffer) {
  return G_TYPE_CHECK_INSTANCE_CAST(buffer, kalvento_entry_buffer_get_type(), KalventoEntryBuffer);
}

// Converts a character count to bytes by walking the UTF-8 text; for "é1" with 1 character it
// gives 2 bytes.
gsize byteOffset(const char* text, guint characters) {
  return static_cast<gsize>(g_utf8_offset_to_pointer(text, characters) - text);
}

const gchar* getText(GtkEntryBuffer* buffer, gsize* bytes) {
  KalventoEntryBuffer* b = self(buffer);
  if (bytes) *bytes = b->text->len;
  return b->text->str;
}

guint getLength(GtkEntryBuffer* buffer) { return self(buffer)->length; }

guint insertText(GtkEntryBuffer* buffer, guint position, const gchar* chars, guint characters) {
  KalventoEntryBuffer* b = self(buffer);
  // Positions and counts come in characters, so both the insert point and the inserted length are
  // converted to bytes before splicing.
  g_string_insert_len(b->text, static_cast<gssize>(byteOffset(b->text->str, position)), chars,
                      static_cast<gssize>(byteOffset(chars, characters)));
  b->length += characters;
  gtk_entry_buffer_emit_inserted_text(buffer, position, chars, characters);
  return characters;
}

guint deleteText(GtkEntryBuffer* buffer, guint position, guint characters) {
  KalventoEntryBuffer* b = self(buffer);
  // Clamps position and count to the text, so a request past the end deletes only what exists and
  // b->length - position never underflows.
  if (position > b->length) position = b->length;
  if (characters > b->length - position) characters = b->length - position;
  const gsize start = byteOffset(b->text->str, position);
  const gsize bytes = byteOffset(b->text->str + start, characters);
  g_string_erase(b->text, static_cast<gssize>(start), static_cast<gssize>(bytes));
  b->length -= characters;
  gtk_entry_buffer_emit_deleted_text(buffer, position, characters);
  return characters;
}

void finalize(GObject* object) {
  // The GString is freed with its characters before chaining to the parent's finalize.
  g_string_free(self(GTK_ENTRY_BUFFER(object))->text, TRUE);
  G_OBJECT_CLASS(kalvento_entry_buffer_parent_class)->finalize(object);
}

}  // namespace

static void kalvento_entry_buffer_init(KalventoEntryBuffer* buffer) {
  buffer->text = g_string_new(nullptr);
  buffer->length = 0;
}

static void kalvento_entry_buffer_class_init(KalventoEntryBufferClass* klass) {
  G_OBJECT_CLASS(klass)->finalize = finalize;
  GtkEntryBufferClass* buffer = GTK_ENTRY_BUFFER_CLASS(klass);
  buffer->get_text = getText;
  buffer->get_length = getLength;
  buffer->insert_text = insertText;
  buffer->delete_text = deleteText;
}

namespace ui {

Glib::RefPtr<Gtk::EntryBuffer> makeUnlimitedEntryBuffer() {
  auto* buffer = static_cast<GtkEntryBuffer*>(g_object_new(kalvento_entry_buffer_get_type(), nullptr));
  return Glib::wrap(buffer);  // takes the reference
}

}  // namespace ui
