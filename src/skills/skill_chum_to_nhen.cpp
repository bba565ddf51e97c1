/*
 * Plays a row of pictures on the sprite beside it, one every `frequency` seconds, and ends on an
 * empty picture.
 */
#include "skills/skill_chum_to_nhen.h"

#include "engine/draw/sprite.h"
#include "engine/scene/binder.h"
#include "platform/dev_keys.h"

REGISTER_COMPONENT(SkillChumToNhen);

namespace {
constexpr size_t kBlankFrame = 7;
}  // namespace

void SkillChumToNhen::Bind(Binder& layout) {
    layout.Value("allSprite", allSprite);
    layout.Value("frequency", frequency);
    if (!GetComponent<Sprite>()) layout.Fail("a flip-book belongs on a sprite");
    if (allSprite.size() < kBlankFrame) layout.Fail("a flip-book has at least seven frames");
}

void SkillChumToNhen::SetSprite(size_t frame) const {
    // Frame 7 is blank even if the list holds an eighth picture; a frame past the list is blank
    // too.
    const bool isShown = frame != kBlankFrame && frame < allSprite.size();
    GetComponent<Sprite>()->SetArt(isShown ? allSprite[frame] : Art());
}

void SkillChumToNhen::Update() {
    if (DevKeys::Up("J")) Run();
}

// At 0.6 s a frame, the blank comes 4.2 s after the start.
Sequence SkillChumToNhen::Set() {
    for (size_t frame = 0; frame <= kBlankFrame; ++frame) {
        SetSprite(frame);
        co_await Seconds{frequency};
    }
}
