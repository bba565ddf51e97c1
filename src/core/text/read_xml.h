#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/strings.h"

/// A list of the elements of an XML asset, with lookups. Comments are no part of the list.
class ReadXML {
public:
    struct Node {
        std::string name;
        std::string innerText;  ///< of the element and all below it, without markup
        StringMap<std::string> attributes;

        /// Empty if the element has no such attribute.
        std::string Attribute(std::string_view key) const;
    };

    /// Lists the children of the root of `path` (given without ".xml"), or those of the root's
    /// child at index `childNode`. Throws `AssetError`.
    explicit ReadXML(std::string_view path, int childNode = -1);

    const std::vector<Node>& Nodes() const { return nodes; }
    /// The first element whose attribute `key` reads `value`, or none.
    const Node* getDataByValue(std::string_view key, std::string_view value) const;
    const Node* getDataByIndex(int index) const;

private:
    std::vector<Node> nodes;
};
