/*
 * MD5Data returns the buffer it filled, which is copied into the string.
 */
#include "platform/md5.h"

#include <md5.h>

#include <cstdint>

std::string Md5Hex(std::string_view bytes) {
    char digits[MD5_DIGEST_STRING_LENGTH];
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits);
}
