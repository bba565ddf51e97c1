/*
 * Random draws for the rules, and names for players. RollEqualChance builds a list of equal shares
 * and leaves the choice to RollChance. GetRandomNameStick draws nothing: the same device id gives
 * the same digits.
 */
#include "core/util/random_tools.h"

#include <numeric>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/base/strings.h"
#include "platform/device.h"

namespace Core::Util::Utils {
namespace {

constexpr float kLeastRoll = 0.001f;
constexpr size_t kDeviceNameDigits = 10;

/// Any name of a list but its last.
std::string DrawName(std::string_view list) {
    const auto names = Words(list);
    return std::string(names.at(::Random::Range(0, static_cast<int>(names.size()) - 1)));
}

}  // namespace

int Random(int min, int max) {
    // The integer Range leaves out its upper bound, hence the 1 added.
    return ::Random::Range(min, max + 1);
}

int RollChance(std::span<const float> chances) {
    // Starting just above 0 keeps a leading entry with chance 0 from being picked. With chances
    // 0.2, 0.3 and 0.5, a roll of 0.4 passes the sum 0.2 and stops at 0.5, index 1.
    const float roll =
        ::Random::Range(kLeastRoll, std::accumulate(chances.begin(), chances.end(), 0.f));
    float sum = 0;
    for (int i = 0; i < std::ssize(chances); ++i) {
        sum += chances[i];
        if (sum >= roll) return i;
    }
    return -1;
}

int RollEqualChance(int count) {
    if (count <= 0) return -1;
    return RollChance(std::vector(count, 1.f / static_cast<float>(count)));
}

std::string RandomName() {
    static const std::string givenNames = Assets::Read("names/given.txt");
    static const std::string surnames = Assets::Read("names/surnames.txt");
    // Drawn in a statement of its own, since the operands of + have no fixed order and a seed must
    // repeat the same name.
    const std::string given = DrawName(givenNames);
    return given + DrawName(surnames);
}

std::string GetRandomNameStick() {
    const std::string& id = Device::Facts().uniqueId;
    std::string digits;
    for (const char character : id.substr(id.size() - std::min(id.size(), kDeviceNameDigits))) {
        digits += std::to_string(CharToInt(character));
    }
    return digits;
}

int CharToInt(char character) {
    if (character >= '0' && character <= '9') return character - '0';
    if (character >= 'a' && character <= 'f') return character - 'a' + 1;
    if (character >= 'A' && character <= 'F') return character - 'A' + 1;
    return 0;
}

}  // namespace Core::Util::Utils
