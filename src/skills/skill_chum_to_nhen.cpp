#include "skills/skill_chum_to_nhen.h"

#include "engine/draw/sprite.h"
#include "engine/scene/binder.h"
#include "platform/dev_keys.h"

REGISTER_COMPONENT(SkillChumToNhen);

void SkillChumToNhen::Bind(Binder& layout) {
    layout.Value("allSprite", allSprite);
    layout.Value("frequency", frequency);
    if (!GetComponent<Sprite>()) layout.Fail("a flip-book belongs on a sprite");
}

void SkillChumToNhen::SetSprite(size_t frame) const {
    GetComponent<Sprite>()->SetArt(frame < allSprite.size() ? allSprite[frame] : Art());
}

void SkillChumToNhen::Update() {
    if (DevKeys::Up("J")) Run();
}

Sequence SkillChumToNhen::Set() {
    for (size_t frame = 0; frame <= allSprite.size(); ++frame) {
        SetSprite(frame);
        co_await Seconds{frequency};
    }
}
