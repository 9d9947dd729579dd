#pragma once
// Case changes of ids and keys, byte by byte in the C locale (the program never sets another):
// ASCII letters change, every other byte is kept.
#include <cctype>
#include <string>

namespace fw {
inline std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
inline std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace fw
