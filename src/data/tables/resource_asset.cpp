/*
 * Keeps a list of the living table objects, which join it on construction and leave on
 * destruction, and parses a table's file on request.
 */
#include "data/tables/resource_asset.h"

#include "engine/assets/assets.h"

namespace {

std::vector<const ResourceAssetBase*>& Registry() {
    // Created on first use, so global tables in any source can register regardless of
    // initialisation order.
    static std::vector<const ResourceAssetBase*> tables;
    return tables;
}

}  // namespace

ResourceAssetBase::ResourceAssetBase(std::string_view tableName) : path(tableName) {
    Registry().push_back(this);
}

ResourceAssetBase::~ResourceAssetBase() {
    std::erase(Registry(), this);
}

const std::vector<const ResourceAssetBase*>& ResourceAssetBase::All() {
    return Registry();
}

std::string ResourceAssetBase::File() const {
    return fmt::format("tables/{}.json", path);
}

void ResourceAssetBase::ReadFile(const JsonNode::Visitor& visit) const {
    try {
        JsonNode::Parse(Assets::Read(File()), visit);
    } catch (const JsonError& error) {
        // Adds the file name to the parser's complaint.
        throw AssetError(File(), 0, error.what());
    }
}
