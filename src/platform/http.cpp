/*
 * Keeps the requests in flight in one list and moves them on from Poll. Send queues a call and
 * either adds it to curl's multi handle or, with pacing set, runs it at once and holds the answer
 * back. Poll lets curl work, takes the ended calls out and runs their callbacks. The list, the
 * multi handle and the pacing are shared without a lock, so all calls belong on one thread.
 */
#include "platform/http.h"

#include <list>
#include <memory>

#include "engine/base/log.h"
#include "engine/time/time.h"
#include "platform/http_transfer.h"

namespace {

struct Call {
    std::unique_ptr<HttpTransfer> transfer;
    Lifetime owner;
    Http::Callback done;
    /// A paced call has its answer from the start and holds it back this long.
    int stepsLeft = 0;
};

std::list<Call> calls;
CURLM* multi = nullptr;
std::function<int(const HttpRequest&)> pacing;

void StartPaced(Call& call) {
    HttpTransfer& transfer = *call.transfer;
    call.stepsLeft = pacing(transfer.request);
    if (call.stepsLeft < 0) return transfer.Fail("No network");

    transfer.Finish(curl_easy_perform(transfer.Handle()));
    // At 60 steps a second, 5 seconds would give a limit of 300, so a pace of 400 would end after
    // 300 steps as a time-out, even though an answer came.
    const int limit = static_cast<int>(transfer.request.timeoutSeconds * Time::kStepsPerSecond);
    if (call.stepsLeft > limit) {
        call.stepsLeft = limit;
        transfer.Fail(Http::kTimeoutError);
    }
}

void Start(Call& call) {
    if (!multi) multi = curl_multi_init();
    curl_easy_setopt(call.transfer->Handle(), CURLOPT_PRIVATE, call.transfer.get());
    curl_multi_add_handle(multi, call.transfer->Handle());
}

void Transfer() {
    int count = 0;
    curl_multi_perform(multi, &count);
    while (const CURLMsg* message = curl_multi_info_read(multi, &count)) {
        char* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        reinterpret_cast<HttpTransfer*>(transfer)->Finish(message->data.result);
        // Removing the handle invalidates message, so its result is read first.
        curl_multi_remove_handle(multi, message->easy_handle);
    }
}

}  // namespace

void Http::Send(HttpRequest request, const Tracked& owner, Callback done) {
    Call& call = calls.emplace_back(std::make_unique<HttpTransfer>(std::move(request)),
                                    owner.Life(), std::move(done));
    // A refused address is finished already and still reports through Poll, not from inside Send.
    if (call.transfer->finished) return;
    pacing ? StartPaced(call) : Start(call);
}

void Http::Send(HttpRequest request, Callback done) {
    Send(std::move(request), Tracked::Forever(), std::move(done));
}

void Http::Poll() {
    if (calls.empty()) return;
    if (multi) Transfer();

    // Taken out first, because a callback may start the next request.
    std::list<Call> ended;
    for (auto next = calls.begin(); next != calls.end();) {
        const auto call = next++;
        // An unpaced call starts at 0 and ends in the first Poll that finds it finished; a pace of
        // 3 ends in the third.
        if (call->transfer->finished && --call->stepsLeft <= 0)
            ended.splice(ended.end(), calls, call);
    }
    for (const Call& call : ended) {
        // Tested just before each callback, since an earlier one may destroy the owner.
        if (!call.owner.Alive() || !call.done) continue;
        Guarded("request callback", [&] { call.done(call.transfer->response); });
    }
}

int Http::Pending() {
    return static_cast<int>(calls.size());
}

void Http::CancelAll() {
    if (multi) {
        // The easy handles must leave the multi handle before either is freed.
        for (const Call& call : calls) curl_multi_remove_handle(multi, call.transfer->Handle());
        curl_multi_cleanup(std::exchange(multi, nullptr));
    }
    calls.clear();
}

void Http::SetPacing(std::function<int(const HttpRequest&)> pace) {
    pacing = std::move(pace);
}

std::string Http::Escape(std::string_view value) {
    // curl takes a length of 0 as a request to measure the text itself, and a view need not end in
    // a zero byte.
    if (value.empty()) return {};
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, value.data(), static_cast<int>(value.size())), curl_free);
    return escaped.get();
}

std::string Http::WithoutQuery(std::string_view url) {
    return std::string(url.substr(0, url.find('?')));
}
