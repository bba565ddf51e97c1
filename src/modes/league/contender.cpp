/*
 * Builds the name, country and avatar shown for a side of a league match, and draws them on a
 * card. The player, a bot and a board row come from stored or received data, so they go through
 * Checked; MadeUp draws its country within the list and takes its avatar from the caller.
 * ContenderCard::Show relies on those ranges, since it looks the avatar up with at() and has no
 * fallback.
 */
#include "modes/league/contender.h"

#include "core/util/random_tools.h"
#include "data/countries.h"
#include "data/data_cache.h"
#include "data/variable_system.h"
#include "engine/anim/portrait.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "online/net_controller.h"
#include "online/qx_interface.h"

REGISTER_COMPONENT(ContenderCard);

namespace {

int AvatarCount() {
    return static_cast<int>(DataCache::HeroTable().size());
}

Contender Checked(Contender contender) {
    contender.country = Countries::Known(contender.country);
    // With 100 heroes, rows 0 to 99 are kept, while -1 and 100 both become row 0.
    if (contender.avatar < 0 || contender.avatar >= AvatarCount()) contender.avatar = 0;
    return contender;
}

std::string NumberedName() {
    return "Stick" + std::to_string(Random::Range(100'000, 999'999));
}

/// The countries in which the given and family names of `Utils::RandomName` are at home.
bool HasPersonalNames(int country) {
    return country == 5 || country == 6;
}

}  // namespace

Contender Contender::ThePlayer() {
    return Checked({.name = ObscuredPrefs::Get<std::string>(KeyData::keyNamePlayer, {}),
                    .country = ObscuredPrefs::GetInt(KeyData::keyIDNational),
                    .avatar = ObscuredPrefs::GetInt(KeyData::keyIdAvtSelected),
                    .isVip = true});
}

Contender Contender::BotOf(const LeagueMatch& match) {
    return Checked({match.NameBot, match.IdNationalBot, match.IdAvtBot, match.IsComVip});
}

Contender Contender::Like(const BoardRow& row) {
    // Compared with the saved name on each call, so a rename counts at once. On a match only the
    // name is replaced, by one such as Stick123456; the country and avatar still come from the
    // row.
    const bool isOwnName = row.Name == ThePlayer().name;
    return Checked({isOwnName ? NumberedName() : row.Name, row.IdNational, row.IdAvt});
}

// The avatar is used as given and must already be a row of the hero table, such as RandomAvatar
// yields.
Contender Contender::MadeUp(int avatar) {
    const int country = Random::Range(0, static_cast<int>(Countries::All().size()));
    return {HasPersonalNames(country) ? Utils::RandomName() : NumberedName(), country, avatar};
}

int Contender::RandomAvatar() {
    return Random::Range(0, AvatarCount());
}

void ContenderCard::Bind(Binder& layout) {
    layout.Value("frame", frame);
    layout.Value("superFrame", superFrame);
    layout.Field("imgAvt", imgAvt);
    layout.Field("imgFrame", imgFrame);
    layout.Field("imgFlag", imgFlag);
    layout.Field("txtName", txtName);
    layout.Field("objVip", objVip);
    layout.Field("objSuper", objSuper);
}

void ContenderCard::Show(const Contender& contender) {
    const bool isSuper = QX_Interface::current->IsSuperEdition;
    imgAvt->SetLook(ToIndex(DataCache::HeroTable().at(contender.avatar).charId));
    imgFrame->SetMain(isSuper ? superFrame : frame);
    imgFlag->SetSprite(Countries::Flag(contender.country));
    txtName->SetText(contender.name);
    objVip->SetActive(contender.isVip);
    objSuper->SetActive(isSuper);
}
