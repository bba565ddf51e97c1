#pragma once

#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

class Image;
class Text;

/// The base of every screen and pop-up: `<screen class="FormFoo" overlay="dim">`. It shows and
/// hides its object, plays the layout's show and hide motions, and offers the layout the handlers
/// `Open` and `Close`.
///
/// With an overlay, `Close` fades it and hides the screen 0.6 s of game time later; until then the
/// screen counts as open and swallows touches unused. Another `Close` meanwhile fades the overlay
/// over again, and the first one still hides the screen. `isDelayClose="false"` hides it at once,
/// which a screen that can be closed while game time stands still must ask for.
class FormBase : public Component {
public:
    /// Also calls off a close that is under way.
    virtual void Open();
    virtual void Close();
    bool IsClosing() const { return pendingHide.IsRunning(); }

    /// The button click of whichever scene is running.
    static void PlaySoundClick() { onSoundClick.Emit(); }
    /// The scene's sound player listens here.
    static inline Signal<> onSoundClick;

    /// Writes the player's balance into the text.
    static void GetCoin(const Ref<Text>& text);
    static void GetGems(const Ref<Text>& text);

    void LoadAsync(std::string sceneName, float delay);

    /// Hides the screen, overlay and all, while another one lies over it and says the same, so
    /// that one title shows; `false` brings back what it hid. Opening does not undo it.
    void SetCovered(bool covered);

    /// An override of either calls the base first.
    void Bind(Binder& layout) override;
    void OnDisable() override;

    /// From `Open` until the screen is hidden by `Close`.
    bool isOpened = false;
    bool isDelayClose = true;

protected:
    /// The overlay, if there is one. A layout may also give its own image this id.
    Ref<Image> imgFrameBlack;

private:
    Sequence IEDelayHide();
    void CancelClose();
    void SetTakesTouches(bool value);

    SequenceHandle overlayFade;
    SequenceHandle pendingHide;
    bool isCovered = false;
    std::vector<Ref<GameObject>> hiddenByCover;
};
