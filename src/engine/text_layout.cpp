/*
 * Cuts the text at each "#" and, when wrapWidth is above 0, lets a greedy word filler split each
 * piece further; both append to one shared list, so the lines come out in reading order.
 */
#include "engine/text_layout.hpp"

namespace vantora::platform {

namespace {

// Fills lines word by word; a word wider than the width stands on its own line.
void wrapPiece(std::string_view piece, double wrapWidth, const MeasureLine& width,
               std::vector<std::string>& lines) {
    std::string line;
    std::size_t i = 0;
    // The bound is <= so that an empty piece still runs once and gives one empty line. A space at
    // the piece's end likewise counts as followed by an empty word.
    while (i <= piece.size()) {
        std::size_t end = piece.find(' ', i);
        if (end == std::string_view::npos) end = piece.size();
        const std::string_view word = piece.substr(i, end - i);
        std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
        if (!line.empty() && width(candidate) > wrapWidth) {
            lines.push_back(line);
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        i = end + 1;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> layoutLines(std::string_view text, double wrapWidth,
                                     const MeasureLine& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t hash = text.find('#', start);
        const std::string_view piece =
            text.substr(start, hash == std::string_view::npos ? text.size() - start : hash - start);
        if (wrapWidth > 0)
            wrapPiece(piece, wrapWidth, width, lines);
        else
            lines.emplace_back(piece);
        // The piece after the last "#" is added before the loop ends: "a##b" gives "a", "" and
        // "b", and "a#" gives "a" and "".
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return lines;
}

}  // namespace vantora::platform
