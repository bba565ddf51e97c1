/*
 * Gives online tests a world, a local server and settings that point at it. Requests are polled
 * from the world's input event, so replies come only while a test steps the world, which Settle
 * does until none is pending.
 */
#pragma once

#include <nlohmann/json.hpp>

#include "platform/device.h"
#include "platform/http.h"
#include "platform/prefs.h"
#include "server/local_server.h"
#include "support/temp_folder.h"
#include "support/world_test.h"

/// A world whose clients talk to the real local server over loopback.
class OnlineTest : public WorldTest {
protected:
    using Json = nlohmann::ordered_json;

    OnlineTest() {
        server.FillIn(settings);
        Http::SetPacing([this](const HttpRequest&) { return replySteps; });
        world.onInput.Connect(host, Http::Poll);
    }
    // Requests go first, so that no reply calls into a test that is being torn down. The settings
    // are the shared current ones and would otherwise reach the next test.
    ~OnlineTest() override {
        Http::CancelAll();
        Http::SetPacing({});
        settings = {};
        SaveStore::Close();
    }

    void Settle() {
        // Steps at least once, and goes on for requests that a reply's callback sends in turn.
        do {
            world.Step();
        } while (Http::Pending() > 0);
    }

    ServerRequest Sent(const std::string& path) const { return server.LastRequest(path).value(); }

    Settings& settings = Settings::Current();
    const std::string deviceId = Device::Facts().uniqueId;
    TempFolder folder;
    LocalServer server{folder.path, deviceId, settings.syncSeparator};
    Component& host = GameObject::Create().AddComponent<Component>();
    int replySteps = 2;
};

/// Replies that no client may take for a good one.
inline std::vector<ServerReply> BadReplies() {
    // Some are well-formed and fail on one point only: 300,000 nested brackets, a padding of three
    // million characters, or a good body under status 404.
    return {
        {200, ""},
        {200, "\"data\""},
        {200, "<html>code data</html>"},
        {200, R"({"msg":"no data"})"},
        {200, R"({"data":7})"},
        {200, R"({"data":null})"},
        {200, R"({"data":{"x":)"},
        {200, R"({"data":{"x":)" + std::string(300'000, '[') + std::string(300'000, ']') + "}}"},
        {200, R"({"data":{},"pad":")" + std::string(3'000'000, 'x') + "\"}"},
        {404, R"({"code":200,"data":{"new_sync_hash":"h"}})"},
        {500, R"({"data":[]})"},
    };
}
