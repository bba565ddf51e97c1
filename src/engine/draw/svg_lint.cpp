/*
 * Parses SVG text with pugixml and walks the element tree depth first, gathering problems as it
 * goes. An element's name is held against a list of supported ones, then its attributes go through
 * Complaint, which asks IsPaint about colours. Problems reach the result through one callback that
 * turns a byte offset into a line number. Text that fails to parse yields that one problem and no
 * walk.
 */
#include "engine/draw/svg_lint.h"

#include <algorithm>
#include <initializer_list>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "engine/assets/assets.h"
#include "engine/base/parse.h"

namespace {

bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsPaint(std::string_view value, pugi::xml_node root) {
    // "url(#sky)" has 9 characters: 5 go before the id and 1 after it, so substr(5, 3) leaves
    // "sky".
    if (value.starts_with("url(#") && value.ends_with(')')) {
        const std::string_view id = value.substr(5, value.size() - 6);
        return !root.find_node(
                        [&](pugi::xml_node node) { return id == node.attribute("id").value(); })
                    .empty();
    }
    // The lengths count the hash, so 4 is #RGB and 7 is #RRGGBB.
    return value == "none" || (value.starts_with('#') && (value.size() == 4 || value.size() == 7));
}

/// What is wrong with one attribute, or nothing.
std::string_view Complaint(pugi::xml_node element, std::string_view name, std::string_view value) {
    if (IsOneOf(name, {"clip-path", "mask", "filter", "class", "style", "href", "xlink:href"})) {
        return "is not supported";
    }
    // The search for an id starts at the document, so a gradient may stand after the shape that
    // uses it.
    if (IsOneOf(name, {"fill", "stroke", "stop-color"}) && !IsPaint(value, element.root())) {
        return "must be none, #RRGGBB or a gradient of this file";
    }
    // A missing gradientUnits reads as an empty string and so counts as relative, which is also
    // SVG's default. There cx="50%" and cx="0" pass, while cx="0.5" is reported.
    const bool isRelativeGradient =
        std::string_view(element.name()).ends_with("Gradient") &&
        std::string_view(element.attribute("gradientUnits").value()) != "userSpaceOnUse";
    if (isRelativeGradient &&
        IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) && value != "0" &&
        !value.ends_with('%')) {
        return "must be in % unless the gradient is userSpaceOnUse";
    }
    return {};
}

void Check(pugi::xml_node element, const auto& report) {
    if (!IsOneOf(element.name(),
                 {"svg", "g", "defs", "path", "rect", "circle", "ellipse", "line", "polyline",
                  "polygon", "linearGradient", "radialGradient", "stop", "title", "desc"})) {
        // The walk goes on after this, so the attributes and children of an unsupported element
        // are checked too.
        report(element.offset_debug(), fmt::format("<{}> is not supported", element.name()));
    }
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string_view complaint = Complaint(element, attribute.name(), attribute.value());
        if (complaint.empty()) continue;
        report(element.offset_debug(),
               fmt::format("{}=\"{}\" {}", attribute.name(), attribute.value(), complaint));
    }
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) Check(child, report);
    }
}

}  // namespace

std::vector<std::string> LintSvg(std::string_view file, std::string_view text) {
    std::vector<std::string> problems;
    const auto report = [&](std::ptrdiff_t offset, std::string_view problem) {
        const int line = Assets::LineAt(text, static_cast<std::size_t>(offset));
        problems.push_back(fmt::format("{}:{}: {}", file, line, problem));
    };
    pugi::xml_document document;
    // pugixml also fails a text without any element, so the root below exists.
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        report(result.offset, result.description());
        return problems;
    }
    const pugi::xml_node root = document.document_element();
    const auto box = Parse<std::vector<float>>(root.attribute("viewBox").value());
    // A bad viewBox does not end the check; the rest of the tree is still reported.
    if (!box || box->size() != 4)
        report(root.offset_debug(), "the root needs a viewBox of four numbers");
    Check(root, report);
    return problems;
}
