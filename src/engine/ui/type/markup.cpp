/*
 * Reads the text once from left to right and cuts it into spans where tags change the look. Most
 * tags just update the stacks of colours and sizes or the count of italics; the next character
 * then opens a span with the innermost values, so tags with no text between them leave no empty
 * span. An icon adds a span of its own at once.
 */
#include "engine/ui/type/markup.h"

#include <algorithm>

#include "engine/base/parse.h"

namespace {

constexpr float kLargestSize = 200;

std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                        (value.front() == '\'' || value.front() == '"');
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class T>
std::optional<T> Innermost(const std::vector<T>& open) {
    return open.empty() ? std::nullopt : std::optional<T>(open.back());
}

class Parser {
public:
    std::vector<TextSpan> Run(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // A '<' that starts no known tag is kept as a character, and reading goes on right
            // behind it.
            if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                lookChanged = true;
                continue;
            }
            // `lookChanged` starts out true, so there is a span before back() is used.
            if (lookChanged) spans.push_back(Look());
            lookChanged = false;
            spans.back().text += text.front();
            text.remove_prefix(1);
        }
        return std::move(spans);
    }

private:
    TextSpan Look() const {
        return {.color = Innermost(colors), .size = Innermost(sizes), .italic = italics > 0};
    }

    bool Apply(std::string_view tag) {
        const std::size_t equals = tag.find('=');
        if (equals != std::string_view::npos) {
            return Open(tag.substr(0, equals), Unquoted(tag.substr(equals + 1)));
        }
        // A closing tag with nothing open is still taken out of the text.
        if (tag == "/color" && !colors.empty()) colors.pop_back();
        if (tag == "/size" && !sizes.empty()) sizes.pop_back();
        if (tag == "i") ++italics;
        if (tag == "/i" && italics > 0) --italics;
        // Every face is bold already, so <b> has nothing to add.
        return tag == "/color" || tag == "/size" || tag == "i" || tag == "/i" || tag == "b" ||
               tag == "/b";
    }

    // False, with nothing pushed, if the name is unknown or the value is no use, which leaves the
    // tag in the text.
    bool Open(std::string_view name, std::string_view value) {
        if (name == "color") {
            const std::optional<Color> color = Parse<Color>(value);
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (name == "size") {
            // A size that does not parse counts as 0 and is refused like a negative one, while 500
            // becomes 200.
            const float size = std::min(Parse<float>(value).value_or(0), kLargestSize);
            if (size > 0) sizes.push_back(size);
            return size > 0;
        }
        if (name == "icon") {
            spans.push_back(Look());
            spans.back().icon = value;
        }
        return name == "icon";
    }

    std::vector<TextSpan> spans;
    std::vector<Color> colors;
    std::vector<float> sizes;
    int italics = 0;
    bool lookChanged = true;
};

}  // namespace

std::vector<TextSpan> ParseMarkup(std::string_view text) {
    return Parser().Run(text);
}
