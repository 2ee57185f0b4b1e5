#pragma once
// The codes a suggestion text file has entries for, in file order: every
// "CODE,<code>" line from the section's own line on. Empty when the file
// cannot be read or has no such section.

#include <string>
#include <vector>

#include "TextInput.h"

inline std::vector<std::string> SuggestionCodesIn(const std::string& path, const std::string& section = "<INPLAY>") {
    std::vector<std::string> codes;
    TextInput in;
    if (!in.Open(path)) return codes;
    bool inSection = false;
    while (!in.Eof()) {
        const std::string line = in.LineInput();
        if (line == section) inSection = true;
        if (inSection && line.rfind("CODE,", 0) == 0) codes.push_back(line.substr(5));
    }
    return codes;
}
