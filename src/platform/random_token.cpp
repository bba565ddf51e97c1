/*
 * Takes one draw per digit; 16 divides the device's range, so the remainder favours no digit.
 */
#include "platform/random_token.h"

#include <random>

std::string RandomToken(std::size_t digits) {
    std::random_device entropy;
    std::string token(digits, '0');
    for (char& digit : token) digit = "0123456789abcdef"[entropy() % 16];
    return token;
}
