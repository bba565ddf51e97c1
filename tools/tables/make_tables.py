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

    for stride in range(1, 5):
        pace = list(damage_against_par(roster, levels, stride))
        print(f"buying every {stride} rank(s): damage is {min(pace):.2f} to {max(pace):.2f} of par")


if __name__ == "__main__":
    main()
