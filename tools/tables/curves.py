"""The numbers behind the game's pace. Everything is a multiple of one figure: a hero's damage."""

import math

LEVELS = 221
RANKS = "E E1 D D1 C C1 B B1 A A1 S S1 SS SS1 U L SL SL1 SSL SSL1 BE BE1".split()
TOP_RANK = RANKS.index("BE")
HEALTH_PER_DAMAGE = 30


def tidy(value, digits=2):
    """Rounds to a figure that looks chosen: 1234 becomes 1200."""
    step = 10 ** max(0, int(math.log10(value)) + 1 - digits)
    return int(round(value / step) * step)


def ramp(first, last, share):
    return first + (last - first) * min(1, max(0, share))


# Heroes, by the position of their rank in RANKS.


def base_damage(rank):
    return 100 * 1.23**rank


def level_max(rank):
    return 5 * round(ramp(30, 200, rank / TOP_RANK) / 5)


def damage_per_level(rank):
    """The last level multiplies a hero's damage by 2.5 at the bottom and by 4 at the top."""
    return base_damage(rank) * ramp(1.5, 3, rank / TOP_RANK) / level_max(rank)


def coins_per_damage(rank):
    return 30 * 1.06**rank


def upgrade_price(rank):
    return tidy(damage_per_level(rank) * coins_per_damage(rank))


def hero_price(rank):
    return base_damage(rank) * coins_per_damage(rank) * ramp(0.4, 1, rank / 8)


def in_gems(coins):
    return max(1, tidy(0.055 * coins**0.8))


def soul_tier(rank):
    """From 1."""
    return min(10, rank // 2 + 1)


def soul_price(tier):
    return tidy(500 * 1.55 ** (tier - 1))


def breakthrough_souls(rank):
    return 5 + rank // 4 * 2 + rank % 2


# The story, by level number.


def par_damage(level):
    """The damage with which a level is an even fight."""
    return 100 * (1 + (level - 1) / 60) ** 3.37


def par_rank(level):
    """The lowest rank whose heroes, fully levelled, are well above par."""
    for rank in range(TOP_RANK):
        if base_damage(rank) + damage_per_level(rank) * level_max(rank) > 1.3 * par_damage(level):
            return rank
    return TOP_RANK


def foe_edge(level):
    """A player outplays the computer, so a foe that is even on paper is an easy one. After the
    first levels, foes have this much more health and damage than par, and more as the player
    learns the game; the last chapters ease off again, where a day's gifts buy little."""
    learning = ramp(1, 1.5, (level - 4) / 12) * ramp(1, 1.15, (level - 16) / 60)
    return learning * ramp(1, 0.8, (level - 130) / 90)


def foe_health(level):
    """A hero deals about 1.4 times its damage each second."""
    return par_damage(level) * ramp(40, 56, (level - 1) / 40) * foe_edge(level)


def foe_damage(level):
    return par_damage(level) * ramp(0.35, 0.65, (level - 1) / 40) * foe_edge(level)


def foe_ki(level):
    return 10 * round(ramp(60, 250, (level - 1) / 150) / 10)


def level_coins(level):
    """The win screen doubles this."""
    return 200 * (par_damage(level) / 100) ** 0.96
