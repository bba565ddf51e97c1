/*
 * Carries one HTTP exchange on a curl easy handle. The constructor checks the address and sets the
 * options; whoever drives the handle then passes curl's result to Finish, which completes the
 * response. Receive gathers the body along the way. Curl keeps pointers to this object and to the
 * request's body, so neither may move or change while the transfer runs.
 */
#include "platform/http_transfer.h"

#include <arpa/inet.h>
#include <fmt/format.h>

#include <string>
#include <utility>

namespace {

constexpr std::size_t kMaxReplyBytes = std::size_t{2} << 20;
constexpr int kFirstErrorStatus = 400;

/// Asks curl's own parser, so that the host judged here is the host it would connect to.
bool IsLoopback(const std::string& url) {
    CURLU* parsed = curl_url();
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
        curl_url_get(parsed, CURLUPART_HOST, &part, 0);
    }
    const std::string host = part ? part : "";
    curl_free(part);
    curl_url_cleanup(parsed);

    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) {
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    }
    return host == "localhost" || host == "[::1]";
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest toSend) : request(std::move(toSend)) {
    response.url = request.url;
    const bool local = IsLoopback(request.url);
    if (!request.url.starts_with("https://") && !(local && request.url.starts_with("http://"))) {
        Fail("The address must be https, or http on this machine");
        return;
    }

    curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeoutSeconds * 1000));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
    // Requests are rare, and an idle connection would hold up the local server's shutdown.
    curl_easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // An empty proxy overrides the proxy environment variables, so local requests go direct.
    if (local) curl_easy_setopt(handle, CURLOPT_PROXY, "");

    for (const auto& [name, value] : request.headers) {
        headers = curl_slist_append(headers, fmt::format("{}: {}", name, value).c_str());
    }
    if (request.method == HttpRequest::Method::Post) {
        headers = curl_slist_append(headers, "Transfer-Encoding: chunked");
        // An empty Expect drops that header, so curl does not wait for a 100 Continue before the
        // body.
        headers = curl_slist_append(headers, "Expect:");
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.data());
    }
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
}

HttpTransfer::~HttpTransfer() {
    // The handle still refers to the header list, so it goes first.
    curl_easy_cleanup(handle);
    curl_slist_free_all(headers);
}

void HttpTransfer::Finish(CURLcode result) {
    if (result == CURLE_OPERATION_TIMEDOUT) return Fail(Http::kTimeoutError);
    // Receive refusing a block shows up as this code.
    if (result == CURLE_WRITE_ERROR) return Fail("The reply is too large");
    if (result != CURLE_OK) return Fail(curl_easy_strerror(result));

    long status = 0;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    // An error status keeps the body that came with it; a redirect such as 302 counts as no error.
    if (status >= kFirstErrorStatus) response.error = fmt::format("HTTP {}", status);
    finished = true;
}

void HttpTransfer::Fail(const char* reason) {
    // Replacing the whole response also drops any part of the body that had arrived.
    response = {.url = request.url, .error = reason};
    finished = true;
}

std::size_t HttpTransfer::Receive(char* bytes, std::size_t, std::size_t count, void* self) {
    std::string& text = static_cast<HttpTransfer*>(self)->response.text;
    // Returning less than count makes curl abort. The cap is 2097152 bytes, so a text of 2097000
    // refuses a block of 200.
    if (text.size() + count > kMaxReplyBytes) return 0;
    text.append(bytes, count);
    return count;
}
