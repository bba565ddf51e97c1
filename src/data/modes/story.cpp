/*
 * Answers lookups over the chapter, talk and tag tables and sets up the star missions level by
 * level. Talks and tags are searched from the front, so the first matching row wins.
 */
#include "data/modes/story.h"

#include <algorithm>

#include "core/text/key.h"
#include "data/data_cache.h"
#include "data/tables/resource_asset.h"

BOOST_DESCRIBE_STRUCT(SagaInfor, (), (levelMin, levelMax))
BOOST_DESCRIBE_STRUCT(SagaChoose, (), (type, name, sagaInfors))
BOOST_DESCRIBE_STRUCT(TalkData, (), (charId, keyTextFirstGame, keyTextEndGame))

namespace {

struct DataTagName {
    TagList tag = TagList::None;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(DataTagName, (), (tag, name))

const Table<SagaChoose> kChapters{"chapters"};
const Table<TalkData> kTalks{"talks"};
const Table<DataTagName> dataTagNames{"tags"};

}  // namespace

bool MisionData::CheckIsSkillType() const {
    return typeMission == TypeMissionStar::SkillType1 || typeMission == TypeMissionStar::SkillType2;
}

bool MisionData::CheckIsHpType() const {
    return typeMission == TypeMissionStar::HPType1 || typeMission == TypeMissionStar::HPType2;
}

const std::vector<SagaChoose>& SagaChoose::All() {
    return kChapters.Value();
}

std::optional<TalkData> TalkData::Of(CharacterID form) {
    const auto found = std::ranges::find(kTalks.Value(), form, &TalkData::charId);
    return found != kTalks->end() ? std::optional(*found) : std::nullopt;
}

DataStarStoryMode::DataStarStoryMode() {
    for (const LevelData& level : DataCache::LevelTable()) {
        // The missions are copied, so marking them leaves the level table as it is.
        arrDataLevel.push_back({level.idLevel, level.missions});
    }
}

const std::string& DataStarStoryMode::TagName(TagList tag) {
    const auto found = std::ranges::find(dataTagNames.Value(), tag, &DataTagName::tag);
    // A tag without a row gives an index equal to the table's size, and at throws.
    return dataTagNames->at(found - dataTagNames->begin()).name;
}

int SagaChoose::IndexOfLevel(int level) {
    // Chapters must be in rising order of levels. If they end at 10 and 20, level 11 gives index
    // 1, and so does level 25, as the search stops at the last.
    int index = 0;
    while (index + 1 < std::ssize(All()) && level > All()[index].sagaInfors.levelMax) ++index;
    return index;
}
