#pragma once

#include <string>
#include <string_view>

namespace tarv {

// Names are kept in the file as Windows-1252 bytes, one per character, while
// the toolkit speaks UTF-8. A character the code page lacks, and any byte
// that is not valid UTF-8, becomes "?".
std::string utf8ToWindows1252(std::string_view utf8);
// Every byte has a character (the five unassigned ones stay control
// characters), so this never loses anything.
std::string windows1252ToUtf8(std::string_view bytes);

} // namespace tarv
