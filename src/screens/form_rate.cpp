/*
 * Lights stars as the player picks and, on confirmation, stores that he has rated. Five stars ask
 * for the in-app rating and show thanks for a moment; fewer close at once.
 */
#include "screens/form_rate.h"

#include "data/save/saved.h"
#include "engine/scene/binder.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(FormRate);

namespace {

constexpr int kWinsBetween = 4;
constexpr int kBestRate = 5;
constexpr float kThanksSeconds = 0.4f;
constexpr SavedFlag kHasRated{"rated"};

}  // namespace

bool FormRate::IsDue(int wins) {
    // Due at 4, 8, 12 wins; zero needs its own test because 0 % 4 is 0 too.
    return !kHasRated && wins > 0 && wins % kWinsBetween == 0;
}

void FormRate::Bind(Binder& layout) {
    FormBase::Bind(layout);
    layout.Field("objStars", objStars);
    layout.Field("objThankRate", objThankRate);
    layout.Handler("CheckRate", &FormRate::CheckRate);
    layout.Handler("OnClickRate", &FormRate::OnClickRate);
}

void FormRate::CheckRate(int id) {
    rate = id + 1;
    for (int star = 0; star < std::ssize(objStars); ++star) objStars[star]->SetActive(star < rate);
}

void FormRate::OnClickRate() {
    const bool isBest = rate == kBestRate;
    // Tests the flag before the next line sets it; the other way round the request would never go
    // out.
    if (isBest && !kHasRated) QX_Interface::current->RateInApp();
    kHasRated = true;
    if (!isBest) return Close();

    objThankRate->SetActive(true);
    DelayedTask(kThanksSeconds, [this] {
        objThankRate->SetActive(false);
        Close();
    });
}
