/*
 * Holds colours as four floats and builds them from bytes or packed hex at compile time where
 * wanted, as the named constants do. The arithmetic works on each channel, alpha included, and
 * never clamps, so results may leave 0 to 1. Lerp relies on that, because the difference of two
 * colours can be negative.
 */
#pragma once

#include <cstdint>

/// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Bytes(int red, int green, int blue, int alpha = 255) {
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    /// `Color::Hex(0xFFB81F)`.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        const int value = static_cast<int>(rgb);
        // For 0xFFB81F the shifts give 255, 184 and 31, or about 1, 0.72 and 0.12. Bits above the
        // lowest 24 are masked off, so alpha comes only from the argument.
        return Bytes(value >> 16 & 255, value >> 8 & 255, value & 255).WithAlpha(alpha);
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Tints: white leaves the other colour as it is.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    constexpr bool operator==(const Color&) const = default;
};

/// The colours that blueprints and text markup know by name.
namespace Colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
// White without alpha, so a blend from kWhite fades out without darkening on the way.
inline constexpr Color kClear{1, 1, 1, 0};
inline constexpr Color kInk = Color::Hex(0x15112B);
inline constexpr Color kWell = Color::Hex(0x120D33);
inline constexpr Color kViolet = Color::Hex(0x6C5CE7);
inline constexpr Color kQuiet = Color::Hex(0xB9B2F0);
inline constexpr Color kGold = Color::Hex(0xFFB81F);
inline constexpr Color kYellow = Color::Hex(0xFFD02E);
inline constexpr Color kOrange = Color::Hex(0xFF8A1F);
inline constexpr Color kGreen = Color::Hex(0x4CD137);
inline constexpr Color kBlue = Color::Hex(0x2E8BFF);
inline constexpr Color kCyan = Color::Hex(0x3DE8FF);
inline constexpr Color kRed = Color::Hex(0xF5365C);
inline constexpr Color kPurple = Color::Hex(0xB04DFF);
}  // namespace Colors
