#pragma once

#include <curl/curl.h>

#include <cstddef>

#include "platform/http.h"

/// One request as curl carries it out. curl keeps pointers into it, so it stays where it was made.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest toSend);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    CURL* Handle() const { return handle; }

    /// Ends the transfer with curl's verdict.
    void Finish(CURLcode result);
    /// Ends it as a network failure, whatever has been received.
    void Fail(const char* reason);

    HttpRequest request;
    HttpResponse response;
    /// True from the start when the address is refused.
    bool finished = false;

private:
    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* self);

    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
};
