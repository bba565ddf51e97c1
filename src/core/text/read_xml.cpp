/*
 * Parses an XML asset in the constructor and flattens one level of it into a list of nodes that
 * own copies of names, texts and attributes. The parsed document is local to the constructor, so
 * nothing in the list refers back to it. The lookups scan or index this list and return pointers
 * into it, which are valid only as long as the `ReadXML` lives.
 */
#include "core/text/read_xml.h"

#include <algorithm>
#include <utility>

#include <pugixml.hpp>

#include "engine/assets/assets.h"

namespace {

// Comments and loose text count as children in pugixml. Leaving them out makes `childNode` and the
// list's indexes count elements alone.
std::vector<pugi::xml_node> Elements(pugi::xml_node parent) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    return elements;
}

// An element has no value of its own in pugixml; its text sits in child nodes. The recursion joins
// them in document order, so "x", a child element holding "y", then "z" give "xyz".
std::string InnerText(pugi::xml_node node) {
    std::string text = node.value();
    for (const pugi::xml_node child : node) text += InnerText(child);
    return text;
}

}  // namespace

std::string ReadXML::Node::Attribute(std::string_view key) const {
    const auto found = attributes.find(key);
    return found == attributes.end() ? "" : found->second;
}

ReadXML::ReadXML(std::string_view path, int childNode) {
    const std::string file = std::string(path) + ".xml";
    const std::string text = Assets::Read(file);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw AssetError(file, Assets::LineAt(text, result.offset), result.description());
    }

    std::vector<pugi::xml_node> elements = Elements(document.document_element());
    if (childNode != -1) {
        // -1 alone stands for the root itself. With three elements below the root, 0 to 2 pass,
        // while -2 and 3 throw.
        if (childNode < 0 || childNode >= std::ssize(elements)) {
            throw AssetError(file, 0, "the root has no child " + std::to_string(childNode));
        }
        elements = Elements(elements[childNode]);
    }
    for (const pugi::xml_node element : elements) {
        Node node{element.name(), InnerText(element)};
        for (const auto attribute : element.attributes()) {
            node.attributes.emplace(attribute.name(), attribute.value());
        }
        nodes.push_back(std::move(node));
    }
}

const ReadXML::Node* ReadXML::getDataByValue(std::string_view key, std::string_view value) const {
    // An element without the attribute is passed over, so searching for an empty value does not
    // match it.
    const auto match = std::ranges::find_if(nodes, [&](const Node& node) {
        const auto found = node.attributes.find(key);
        return found != node.attributes.end() && found->second == value;
    });
    return match == nodes.end() ? nullptr : &*match;
}

const ReadXML::Node* ReadXML::getDataByIndex(int index) const {
    return index >= 0 && index < std::ssize(nodes) ? &nodes[index] : nullptr;
}
