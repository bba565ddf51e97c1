#pragma once

#include "engine/base/ref.h"
#include "platform/video_service.h"

class VideoCard;

/// The video service of a machine with no advertising network: each "video" is a `VideoCard`. As on
/// a phone, the game's time stands still behind it.
class HouseVideos : public VideoService {
public:
    /// Lets a test see how the game takes a service that fails.
    enum class Fault { None, NothingToShow, ShowFails };
    static inline Fault fault = Fault::None;

    /// The card on the screen, if there is one.
    static const Ref<VideoCard>& Card() { return card; }

    void Load() override { loading = true; }
    bool IsReady() const override { return hasVideo && fault != Fault::NothingToShow; }
    void Show() override;
    void Step() override;

private:
    void OpenCard();
    void CloseCard();

    bool loading = false;
    bool hasVideo = false;
    bool opening = false;
    bool showing = false;
    static inline Ref<VideoCard> card;
};
