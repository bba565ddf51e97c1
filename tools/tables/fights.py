"""The story, the tower and the daily challenge."""

import random

import curves
import roster
from curves import RANKS, tidy

FLOORS = 125

# Forms whose powers hit far harder than their numbers say, as the campaign sweep finds them; their
# story levels give them this share of the level's health and damage.
FIERCE = {"Madara": 0.6, "DarkNarutoNormal": 0.7, "DarkSasuke": 0.75, "DarkSasukeMaskV2": 0.8}


def mission(kind, **values):
    return {"typeMission": kind, **values}


def star_missions(level, health, heroes):
    """A win, something done in the fight, and something that may call for a second visit."""
    late = level / curves.LEVELS
    turn = level // 5
    feats = [
        mission("HPType1", percentHP=round(0.3 + 0.1 * int(late * 3), 1)),
        mission("TimeType", timeToWin=75 - 5 * int(late * 3)),
        mission("HitComboType", hitCombo=6 + int(late * 9)),
        mission("FirstAttackType"),
        mission("DpsType", dps=tidy(health / 60)),
    ]

    # A hero named here is sold for coins and strong enough for the level once it is trained.
    fitting = [hero for hero in heroes if hero["typeUnlock"] == "Coin"
               and RANKS.index(hero["rank"]) == curves.par_rank(level)]
    named = fitting[0] if level <= 20 else fitting[turn % len(fitting)]
    twists = [
        mission("SkillType1", idSkill=level // 7 % 4),
        mission("SkillType2", idSkill=4 - level // 7 % 4),
        mission("TagType", tag=named["lstTagLists"][turn % 2]),
        mission("SkillType1", idSkill=(level // 7 + 2) % 4),
        mission("CharType", charId=named["charId"]),
        mission("SpecialSkillType") if level > 30 else mission("SkillType2", idSkill=3),
        mission("TagType", tag=named["lstTagLists"][2]),
    ]
    feat, twist = feats[(level - 1) % len(feats)], twists[(level - 1) % len(twists)]
    if level % 20 == 13:
        feat, twist = feats[3], mission("HPType2", percentHP=0.5)
    return [mission("WinLevel"), feat, twist]


def levels(forms, heroes):
    rows = []
    for _, _, cast in roster.CHAPTERS:
        for place, number in enumerate(cast, 1):
            level = len(rows) + 1
            is_boss = place == len(cast)
            fierce = FIERCE.get(forms[number]["form"], 1)
            health = tidy(curves.foe_health(level) * (1.15 if is_boss else 1) * fierce, 3)
            rows.append({
                "idLevel": level,
                "charId": forms[number]["form"],
                "coinAdd": tidy(curves.level_coins(level) * (2 if is_boss else 1)),
                "hpMax": health,
                "kiMax": curves.foe_ki(level),
                "damesSkill": tidy(curves.foe_damage(level) * fierce, 3),
                "missions": star_missions(level, health, heroes),
            })
    return rows


def chapters():
    rows, last = [], 0
    for saga, name, cast in roster.CHAPTERS:
        span = {"levelMin": last + 1, "levelMax": last + len(cast)}
        rows.append({"type": saga, "name": name, "sagaInfors": span})
        last += len(cast)
    return rows


def tower_floors(heroes):
    """The heroes from weak to strong, shuffled within each ten floors."""
    ladder = sorted(heroes, key=lambda hero: RANKS.index(hero["rank"]))
    bosses = [ladder[floor * len(ladder) // FLOORS]["charId"] for floor in range(FLOORS)]
    shuffle = random.Random(1).sample
    tens = (bosses[first:first + 10] for first in range(0, FLOORS, 10))
    return [boss for ten in tens for boss in shuffle(ten, len(ten))]


def gifts(coins, gems):
    return [{"typeGift": "Coin", "valueAdd": tidy(coins)}, {"typeGift": "PvpCoin", "valueAdd": gems}]


def daily_tiers():
    """One tier a chapter; its opponents are those of that chapter."""
    rows = []
    for tier, chapter in enumerate(chapters()):
        first, last = chapter["sagaInfors"].values()
        coins, gems = 5 * curves.level_coins(last), 10 + 5 * tier
        rows.append({"rangerLevelGift": [first, last], "giftFree": gifts(coins, gems),
                     "giftPayer": gifts(2 * coins, 2 * gems), "rangerRdBot": [first, last]})
    return rows
