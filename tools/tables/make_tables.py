#!/usr/bin/env python3
"""Writes the tables in assets/tables whose numbers follow a curve, and reports the story's pace."""

import json
import pathlib
import sys

sys.dont_write_bytecode = True

import cards
import curves
import fights
import heroes

FOLDER = pathlib.Path(__file__).resolve().parents[2] / "assets" / "tables"


def write(name, rows):
    lines = ",\n".join("  " + json.dumps(row) for row in rows)
    (FOLDER / f"{name}.json").write_text(f"[\n{lines}\n]\n")


def damage_against_par(roster, levels, stride):
    """Follows a player who wins each level once, earns nothing else, trains one hero to its last
    level and then buys one `stride` ranks higher. Yields its best damage over par for each level."""
    hero, trained, coins, best = roster[0], 0, 600, 0
    for level in levels:
        while True:
            best = max(best, hero["damage"] + trained * hero["factorIncDame"])
            rank = min(curves.RANKS.index(hero["rank"]) + stride, curves.TOP_RANK)
            better = next(other for other in roster
                          if other["rank"] == curves.RANKS[rank] and other["typeUnlock"] == "Coin")
            if trained < hero["levelMax"] and coins >= hero["coinUpgrade"]:
                coins, trained = coins - hero["coinUpgrade"], trained + 1
            elif trained == hero["levelMax"] and better is not hero and coins >= better["coinUnlock"]:
                coins, hero, trained = coins - better["coinUnlock"], better, 0
            else:
                break
        yield best / curves.par_damage(level["idLevel"])
        coins += 2 * level["coinAdd"]


def unreachable(roster):
    """What no player can get: a hero with no way to it, or a league whose conditions no roster
    meets. Battle power is counted without the rank's factor, which only adds to it."""
    stars = 3 * curves.LEVELS
    pass_heroes = {step["giftGlory"].get("indexHero"): step["valueCondition"]
                   for step in json.loads((FOLDER / "star_pass.json").read_text())}
    soul_kinds = {row["soulId"] for row in heroes.souls()}
    for hero in roster:
        kind = hero["typeUnlock"]
        if kind == "VipMember" and not pass_heroes.get(hero["id"], stars + 1) <= stars:
            yield f"{hero['charId']} is on no star pass step within {stars} stars"
        if kind == "Souls" and hero["idSoulUnlock"] not in soul_kinds:
            yield f"{hero['charId']} asks for souls that are never sold"
        if kind not in ("Coin", "CoinPvp", "Souls", "VipMember"):
            yield f"{hero['charId']} is obtained in no known way"

    def power(hero):
        level = hero["levelMax"]
        health = hero["maxHp"] + level * hero["factorIncHealth"]
        return 3 * health + 50 * (hero["damage"] + level * hero["factorIncDame"])

    ranks = {hero["rank"] for hero in roster}
    for league in json.loads((FOLDER / "leagues.json").read_text()):
        for condition in league["condition"]:
            kind, value = condition["conditionType"], condition["value"]
            if (kind == "PassLevel" and int(value) >= curves.LEVELS
                    or kind == "NeedHaveHero" and int(value) > len(roster)
                    or kind.startswith("HaveHeroByRank")
                    and not {value, condition.get("value2")} & ranks
                    or kind == "StrongestHeroBP" and int(value) > max(map(power, roster))):
                yield f"league {league['luagueType']}: {kind} {value} cannot be met"


def main():
    forms = json.loads((FOLDER / "forms.json").read_text())
    roster = heroes.heroes(forms)
    levels = fights.levels(forms, roster)
    write("heroes", roster)
    write("Game/DataRank", heroes.ranks())
    write("breakthroughs", heroes.breakthroughs())
    write("souls", heroes.souls())
    write("soul_offers", heroes.soul_offers())
    write("levels", levels)
    write("chapters", fights.chapters())
    write("tower_floors", fights.tower_floors(roster))
    write("daily_tiers", fights.daily_tiers())
    write("daily_opponents", [level["charId"] for level in levels])
    write("Game/DataItem", cards.cards())
    write("card_passive_draw", cards.passive_draw())

    problems = list(unreachable(roster))
    for problem in problems:
        print(problem)
    if problems:
        sys.exit(1)
    print("every hero can be obtained and every league reached")

    for stride in range(1, 5):
        pace = list(damage_against_par(roster, levels, stride))
        print(f"buying every {stride} rank(s): damage is {min(pace):.2f} to {max(pace):.2f} of par")


if __name__ == "__main__":
    main()
