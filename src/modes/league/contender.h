#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

class Image;
class Portrait;
class Text;
struct BoardRow;
struct LeagueMatch;

/// Who stands on one side of a league match. The country and the avatar are always within their
/// lists.
struct Contender {
    std::string name;
    int country = 0;
    /// A row of the hero table.
    int avatar = 0;
    bool isVip = false;

    static Contender ThePlayer();
    static Contender BotOf(const LeagueMatch& match);
    /// Borrows a real player's name, unless it is the player's own.
    static Contender Like(const BoardRow& row);
    static Contender MadeUp(int avatar);
    static int RandomAvatar();
};

/// A contender's framed avatar, flag and name.
class ContenderCard : public Component {
public:
    void Show(const Contender& contender);

private:
    void Bind(Binder& layout) override;

    Ref<Portrait> imgAvt;
    Ref<Image> imgFrame, imgFlag;
    Ref<Text> txtName;
    Ref<GameObject> objVip, objSuper;
    /// The avatar's frame in the ordinary edition, and in the super edition.
    Color frame, superFrame;
};
