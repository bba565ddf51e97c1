#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

struct Pose;

/// Parses a file of assets/fighters, keeping the order of its entries. Only for the loaders.
nlohmann::ordered_json ReadFighterFile(std::string_view name);
/// Sets the parts of `pose` that `row` names.
void ReadPose(const nlohmann::ordered_json& row, Pose& pose);
