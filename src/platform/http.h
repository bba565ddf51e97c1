#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/ref.h"

struct HttpRequest {
    enum class Method { Get, Post };

    std::string url;
    Method method = Method::Get;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;  ///< posted in chunks
    float timeoutSeconds = 5;
};

struct HttpResponse {
    std::string url;
    int status = 0;     ///< 0 when no answer came
    std::string text;   ///< the body; may be binary
    std::string error;  ///< empty unless the network failed or the status is 400 or above

    bool Ok() const { return error.empty(); }
};

/// Requests that never block a step. TLS is verified, plain http is accepted for this machine
/// only, redirects are not followed and a reply's size is capped.
namespace Http {

using Callback = std::function<void(const HttpResponse&)>;

inline constexpr const char* kTimeoutError = "Request timeout";

/// Starts a request. `done` runs once, on the main thread, in a later step; it is dropped if
/// `owner` has been destroyed by then.
void Send(HttpRequest request, const Tracked& owner, Callback done);

/// The same for callers that live as long as the process.
void Send(HttpRequest request, Callback done);

/// Moves the transfers on and runs the callbacks of those that ended. Called once a step.
void Poll();

/// How many requests have not called back yet.
int Pending();

/// Drops every request without calling back.
void CancelAll();

/// For runs that must repeat: `pace` is asked as each request starts and says how many steps later
/// it ends, whatever the real clock does. A time-out is then counted in steps too, and a negative
/// answer means that there is no network.
void SetPacing(std::function<int(const HttpRequest&)> pace);

/// Percent-encodes a query value.
std::string Escape(std::string_view value);

/// An address as it may be logged: the query can hold keys.
std::string WithoutQuery(std::string_view url);

}  // namespace Http
