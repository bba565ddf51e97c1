#pragma once

#include "core/form_base.h"

/// A challenge to a league match, which the player has half a minute to accept.
class FormInvitePvp : public FormBase {
public:
    void Init(int idLeague);
    /// Runs the countdown on from the time left.
    void StartShow();

private:
    void Bind(Binder& layout) override;
    Sequence IEShowInvite();
    void CheckerFormOpened();
    void OnClickAccept();

    int IdLeague = 0;
    /// Seconds left to accept.
    int time = 0;
    SequenceHandle countdown;
    Ref<Text> txtTime, txtLeague;
    Ref<Image> imgLeague, imgTimeLeft;
};
