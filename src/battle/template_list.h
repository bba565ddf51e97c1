#pragma once

#include <string_view>

#include "engine/scene/blueprint.h"

/// A folder of numbered templates (`00.xml`, or `00_some_name.xml`), each read when first used.
class TemplateList {
public:
    constexpr explicit TemplateList(std::string_view assetFolder) : folder(assetFolder) {}

    /// Throws `AssetError` for a number that has no file.
    Blueprint Get(int index, const Blueprint::Parameters& parameters = {}) const;
    Blueprint operator[](int index) const { return Get(index); }
    int Count() const;

private:
    std::string_view folder;
};
