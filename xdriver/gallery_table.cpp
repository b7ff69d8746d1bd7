// Reading the gallery table.
#include "gallery_table.h"

#include <fstream>
#include <sstream>

namespace umbrix::tools {

namespace {

// Turns a text table into GalleryEntry records, one for each line that is neither blank nor a
// comment. readGalleryTable splits a line at '|', trims the pieces, checks how many there are and
// that the first three are filled, then passes the arguments to words and the rectangle to
// parseRect. The first bad line ends the reading, and the rows before it stay in entries.
constexpr int kFields = 6;

std::string trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    // For " ab " first is 1 and the last kept index is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> words(const std::string &text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string word; stream >> word;) result.push_back(word);
    return result;
}

// "-" or four integers "left top right bottom" with left < right and top < bottom.
bool parseRect(const std::string &text, PixelRect &rect) {
    if (text == "-") return true;
    std::istringstream stream(text);
    std::string rest;
    // The last read has to fail: in "0 0 10 10 5" it finds the 5 and the text is rejected.
    if (!(stream >> rect.left >> rect.top >> rect.right >> rect.bottom) || (stream >> rest))
        return false;
    return rect.left >= 0 && rect.top >= 0 && rect.left < rect.right && rect.top < rect.bottom;
}

} // namespace

bool readGalleryTable(const std::string &path, std::vector<GalleryEntry> &entries,
                      std::string *error) {
    std::ifstream file(path);
    if (!file) {
        *error = path + ": cannot be read";
        return false;
    }
    entries.clear();
    int lineNumber = 0;
    for (std::string line; std::getline(file, line);) {
        // Counted before the skip, so messages give the line's true position in the file.
        ++lineNumber;
        if (trimmed(line).empty() || trimmed(line)[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream stream(line);
        // getline yields no field after a final '|', so a line ending right there counts one field
        // fewer.
        for (std::string field; std::getline(stream, field, '|');) fields.push_back(trimmed(field));
        const std::string where = path + ":" + std::to_string(lineNumber) + ": ";
        if (fields.size() != kFields || fields[0].empty() || fields[1].empty() ||
            fields[2].empty()) {
            *error = where + "expected NAME | PROGRAM | TITLE | ARGUMENTS | IGNORED | DESCRIPTION";
            return false;
        }
        GalleryEntry entry;
        entry.name = fields[0];
        entry.program = fields[1];
        entry.title = fields[2];
        if (fields[3] != "-") entry.arguments = words(fields[3]);
        if (!parseRect(fields[4], entry.ignored)) {
            *error =
                where + "IGNORED is \"-\" or \"left top right bottom\", not \"" + fields[4] + "\"";
            return false;
        }
        entry.description = fields[5];
        entries.push_back(entry);
    }
    return true;
}

} // namespace umbrix::tools
