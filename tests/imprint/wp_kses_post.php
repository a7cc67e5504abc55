<?php
// Runs WordPress's own filter for post content, wp_kses_post, over standard
// input and writes what it keeps. kses.php (its path the first argument) is
// WordPress's file as shipped; the few functions of WordPress's core it calls
// are defined here as a WordPress without plugins answers them: no filter
// changes anything, and the protocols allowed in links are WordPress's own.

function apply_filters($hook, $value, ...$args) { return $value; }
function add_filter(...$args) { return true; }
function remove_filter(...$args) { return true; }
function has_filter(...$args) { return false; }
function current_filter() { return ''; }
function _deprecated_argument(...$args) {}
function current_user_can(...$args) { return false; }
function wp_allowed_protocols() {
  return array('http', 'https', 'ftp', 'ftps', 'mailto', 'news', 'irc', 'irc6', 'ircs',
               'gopher', 'nntp', 'feed', 'telnet', 'mms', 'rtsp', 'sms', 'svn', 'tel', 'fax',
               'xmpp', 'webcal', 'urn');
}
function esc_attr($text) { return htmlspecialchars($text, ENT_QUOTES, 'UTF-8'); }
function wp_parse_url($url, $component = -1) { return parse_url($url, $component); }
function wp_unslash($value) { return $value; }
function wp_slash($value) { return $value; }
function wp_json_encode($data) { return json_encode($data); }

require $argv[1];
echo wp_kses_post(stream_get_contents(STDIN));
