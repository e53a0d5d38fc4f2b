#pragma once

#include <string>
#include <string_view>

// Each takes any bytes as one kind of input from outside, and throws, crashes or hangs if they get the better of the
// app.

namespace fuzz {

/// Starts the app on this store, continues the first game saved in it, and plays there.
void store(std::string_view text);

/// Starts the app with this answer from the server, and plays on the list screen.
void settings(std::string_view answer);

/// Lays out, draws and taps a header page. What follows a zero byte is its "a.css" and its "a.png".
void page(std::string_view bytes);

/// The store with a few of its values changed. Changing bytes alone seldom leaves JSON that the app would read.
std::string withOtherValues(std::string_view store_text, unsigned seed);

/// The page with a few more elements and style rules. The fuzzer cannot see into litehtml to learn what they look like.
std::string withMoreMarkup(std::string_view page_bytes, unsigned seed);

}  // namespace fuzz
