"""The hero table and the tables that follow the ranks."""

import curves
import roster
from curves import RANKS, tidy

# Health and damage against the rank's own; each build has about the same battle power.
BUILDS = {"even": (1, 1), "striker": (0.88, 1.12), "tank": (1.15, 0.92)}

# How the heroes of a rank are sold, in turn. Each rank has some for coins, so that coins alone
# carry a player through the story.
SALES = ["Coin", "Souls", "Coin", "CoinPvp", "Coin", "Souls"]


def families():
    lines = (line.split(": ") for line in roster.FAMILIES.strip().splitlines())
    return {family: fields.split(", ") for family, fields in lines}


def skill(text, icon=None):
    icon, name = (icon, text) if icon else text.split(":")
    return {"sprSkill": f"icons/skill_{icon}", "nameSkill": name}


def offer(row, rank, turn):
    """How the hero is obtained; `turn` counts the heroes of its rank that are simply for sale."""
    if row in roster.STARTERS:
        return {"isUnlock": row == 0, "typeUnlock": "Coin", "coinUnlock": 0}
    if row in roster.STAR_PASS:
        return {"typeUnlock": "VipMember", "coinUnlock": roster.STAR_PASS[row]}

    kind = "Coin" if rank < 2 or row in roster.SOLD_FOR_COINS else SALES[turn % len(SALES)]
    coins = curves.hero_price(rank) * (1 + 0.05 * turn)
    if kind == "CoinPvp" or row in roster.SOLD_FOR_GEMS:
        return {"typeUnlock": "CoinPvp", "coinUnlock": curves.in_gems(coins)}
    if kind == "Souls":
        tier = curves.soul_tier(rank)
        souls = round(0.8 * coins / curves.soul_price(tier))
        return {"typeUnlock": "Souls", "coinUnlock": souls, "idSoulUnlock": f"Soul{tier}"}
    return {"typeUnlock": "Coin", "coinUnlock": tidy(coins)}


def hero(row, rank, number, form, turn):
    universe, weapon, build, special, tags, melee, shot, power1, power2 = families()[form["family"]]
    health, damage = BUILDS[build]
    health *= curves.HEALTH_PER_DAMAGE
    height = rank / curves.TOP_RANK
    ki = 160 + 10 * rank
    return {
        "id": row,
        "charId": form["form"],
        "rank": RANKS[rank],
        "typeUniverse": "Manga" if number in roster.WANDERERS else universe,
        "typeWeapon": weapon,
        "lstTagLists": tags.split() + (["Lord"] if rank >= RANKS.index("SL") else []),
        **offer(row, rank, turn),
        "maxHp": tidy(curves.base_damage(rank) * health, 3),
        "damage": tidy(curves.base_damage(rank) * damage, 3),
        "ki": ki,
        "maxKi": 250 + 25 * rank,
        "moveSpeed": 12 + rank // 5 * 0.5,
        "maxSpeed": 14 + rank // 4,
        "factorIncHealth": tidy(curves.damage_per_level(rank) * health),
        "factorIncDame": round(curves.damage_per_level(rank) * damage),
        "factorIncKI": 3,
        "levelMax": curves.level_max(rank),
        "coinUpgrade": curves.upgrade_price(rank),
        "isHaveSpecialSkill": True,
        "skillId": special,
        "limitBreakthrough": round(curves.ramp(3, 10, height)),
        "idSoulBreak": f"Soul{curves.soul_tier(rank)}",
        "valueSoulsBreak": curves.breakthrough_souls(rank),
        "slotEquip": 3 + rank // 8,
        "idCharge": next((pose for pose, who in roster.CHARGE_POSES.items() if number in who), 0),
        "lstSkillData": [skill(melee, "melee"), skill(shot, "shot"), skill(power1), skill(power2)],
    }


def heroes(forms):
    rows = []
    reserved = roster.STARTERS | roster.SOLD_FOR_GEMS | set(roster.STAR_PASS)
    for rank_name, numbers in roster.HEROES:
        turn = 0
        for number in numbers:
            row = len(rows)
            rank = 0 if row in roster.STARTERS else RANKS.index(rank_name)
            rows.append(hero(row, rank, number, forms[number], turn))
            turn += row not in reserved
    return rows


def ranks():
    return [{"rankId": name, "idPercentDame": rank + 1, "idPercentRatio": rank}
            for rank, name in enumerate(RANKS)]


def breakthroughs():
    return [{"levelBreak": step + 1, "percentIncrease": 20 + 10 * step, "timeDuring": 10 + step,
             "timeCooldown": 25 + step, "limitUse": 1 + step // 4,
             "factorBP": round(1.05 + 0.05 * step, 2)} for step in range(11)]


def souls():
    return [{"soulId": f"Soul{tier}", "priceCoin": curves.soul_price(tier),
             "pricePvp": curves.in_gems(curves.soul_price(tier)), "limitBuy": 10 - (tier - 1) // 2}
            for tier in range(1, 11)]


def soul_offers():
    return [{"rankID": name, "soulsID": f"Soul{curves.soul_tier(rank)}",
             "value": curves.breakthrough_souls(rank), "limitBreakThrough": 10}
            for rank, name in enumerate(RANKS)]
