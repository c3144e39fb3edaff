#pragma once

// The edge between the logic's CP932 bytes and Qt's strings.

#include <QString>
#include <string>
#include <string_view>

namespace kelvaro::ui {

// A byte sequence that is no CP932 character (a damaged game file) shows as
// U+FFFD; the rest of the text still shows.
QString FromCp932(std::string_view cp932);

// False, and `out` untouched, when the text holds a character CP932 cannot hold.
bool ToCp932(const QString& text, std::string& out);

// Multi-line texts: the logic separates lines with CR LF, Qt with LF.
QString FromCp932Lines(std::string_view cp932);
bool ToCp932Lines(const QString& text, std::string& out);

}  // namespace kelvaro::ui
