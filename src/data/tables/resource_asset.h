#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/json_record.h"

/// What all tables have in common: a file, and a place in the list that the content check loads.
class ResourceAssetBase {
public:
    ResourceAssetBase(const ResourceAssetBase&) = delete;
    ResourceAssetBase& operator=(const ResourceAssetBase&) = delete;

    static const std::vector<const ResourceAssetBase*>& All();

    /// Relative to the assets' folder.
    std::string File() const;

    /// Throws `AssetError`, which names the file, the row and the field.
    virtual void Load() const = 0;

protected:
    explicit ResourceAssetBase(std::string_view tableName);
    ~ResourceAssetBase();

    void ReadFile(const JsonNode::Visitor& visit) const;

private:
    std::string_view path;
};

/// A design table, read from `assets/tables/<name>.json` on first use and kept for the process.
/// Define one at namespace scope, in the source that owns the table:
///
///     BOOST_DESCRIBE_STRUCT(Slice, (), (prize, weight))
///     const ResourceAsset<std::vector<Slice>> kWheel{"wheel"};
template <class T>
class ResourceAsset final : public ResourceAssetBase {
public:
    /// `complete` may fill in what the file leaves to be derived.
    explicit ResourceAsset(std::string_view tableName, void (*complete)(T&) = nullptr)
        : ResourceAssetBase(tableName), afterRead(complete) {}

    const T& Value() const {
        if (!asset) Load();
        return *asset;
    }
    const T* operator->() const { return &Value(); }

    void Load() const override {
        if (asset) return;
        T table{};
        ReadFile([&](const JsonNode& root) { Read(root, table, JsonRecord::Dialect::Table); });
        if (afterRead) afterRead(table);
        asset = std::move(table);
    }

private:
    void (*afterRead)(T&);
    mutable std::optional<T> asset;
};

/// A table that is a list of rows.
template <class Row>
using Table = ResourceAsset<std::vector<Row>>;
