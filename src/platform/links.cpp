/*
 * Judges an address by its form alone and passes it to one process-wide callback.
 */
#include "platform/links.h"

#include <algorithm>
#include <utility>

namespace {

std::function<void(const std::string&)> openPage;

}  // namespace

bool Links::IsWebAddress(std::string_view url) {
    // As unsigned char, the bytes of UTF-8 letters lie above 0x7f; as signed char they would count
    // as blanks.
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == 0x7f; };
    return (url.starts_with("http://") || url.starts_with("https://")) && !url.ends_with("://") &&
           std::ranges::none_of(url, isBlankOrControl);
}

bool Links::Open(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    if (openPage) openPage(url);
    return true;
}

void Links::SetOpener(std::function<void(const std::string&)> opener) {
    openPage = std::move(opener);
}
