"""The card table."""

from curves import HEALTH_PER_DAMAGE, tidy

# kind, name, set, the tags that may wear it, the line it rolls most often
CARDS = """
SpiritOfTheDragon, Spirit of the Dragon, DRAGON, Leaf Liu, Energy
WrathOfTheDragon, Wrath of the Dragon, DRAGON, Fog Sasaki, Atk
ImmortalDragon, Undying Dragon, DRAGON, Cloud Jaara, Hp
PowerOfWin, Fair Wind, PIRATE, Sand Liu, Speed
LegendOfPirates, Black Sails, PIRATE, Rain Sasaki, Atk
PirateTreasures, Sunken Hoard, PIRATE, Stone Orochi, Hp
BreathOfDeath, Cold Breath, THEDEATH, Rain Sasaki, Atk
TheWorldOfTheShinigami, The Quiet Shore, THEDEATH, Fog Itaki, Energy
ImmortalSoul, Lantern Soul, THEDEATH, Sand Jaara, Hp
ShadowOfTheNinja, Long Shadow, ULTIMATENINJA, Cloud Sasaki, Speed
Ninjutsu, Smoke and Mirrors, ULTIMATENINJA, Leaf Orochi, Energy
PowerOfGreatBeast, Beast Within, ULTIMATENINJA, Stone Itaki, Atk
SpeedOSound, Thunderclap, ONEPUNCH, Cloud Orochi, Speed
OnePunch, Knockout, ONEPUNCH, Sand Liu, Atk
Disaters, Calamity, ONEPUNCH, Stone Villain, Hp
TheGuardianOfEarth, Keeper of the Land, EARTH, Stone Jaara, Hp
LendMeYourPower, Many Hands, EARTH, Leaf Team7, Energy
MotherEarth, Deep Roots, EARTH, Rain Liu, Hp
TimeRewind, Turned Hourglass, GOD, Itaki DawnClan, Speed
TheSupreme, High Seat, GOD, Lord Cloud, Atk
RulersOfTheUniverse, Crown of Stars, GOD, Lord Sage, Energy
Hopeless, No Way Out, RIVAL, Villain Fog, Atk
Invincible, Unbroken, RIVAL, GreatOpponent Jaara, Hp
TheLastToDie, Last One Standing, RIVAL, Sasaki Modoro, Hp
MainCharactersAreTheBest, Born to Lead, MANGA, Leaf Liu, Atk
MainCharactersNeverDie, Second Wind, MANGA, Sasaki Orochi, Hp
WhenWeUnite, Shoulder to Shoulder, COMIC, Jaara Liu, Hp
ThePowerOfScience, Bright Idea, COMIC, Itaki Orochi, Energy
OneFasterThanTwo, In Step, FUSION, Cloud Sasaki, Speed
WeAreOne, Alloy, FUSION, Leaf Jaara, Hp
StrongerThanEver, Twice Tempered, FUSION, Taijutsu Lord, Atk
"""

# The least that a line adds, for one to five stars.
ATTACK = [8, 25, 80, 250, 800]
LEAST = {
    "Hp": [tidy(attack * HEALTH_PER_DAMAGE) for attack in ATTACK],
    "Atk": ATTACK,
    "Energy": [5, 10, 20, 30, 50],
    "Speed": [0.1, 0.2, 0.3, 0.5, 0.8],
}


# The old roll of a card row draws its passive over six even shares, each as large as the card
# roll's share of one passive. Five go to the passives in turn; the sixth brings no passive, which a
# row holds as Angry, as a card below three stars does.
PASSIVE_DRAW = ["Angry", "PerfectForm", "ComboOfGod", "HurryUp", "Hakai", "Angry"]


def passive_draw():
    return [{"weight": 16.667, "passive": passive} for passive in PASSIVE_DRAW]


def lines(star, favourite):
    return [{"attType": kind, "line": line, "percent": 40 if kind == favourite else 20,
             "minValRandom": least[star], "maxValRandom": round(least[star] * 1.8, 2)}
            for line, (kind, least) in enumerate(LEAST.items())]


def cards():
    rows = []
    for row, text in enumerate(CARDS.strip().splitlines()):
        kind, name, card_set, tags, favourite = text.split(", ")
        rows.append({"CardType": kind, "Name": name, "SprItem": f"icons/card_{row}",
                     "SprItemSmall": f"icons/card_{row}",
                     "setType": card_set, "tagCanUse": tags.split(),
                     "lstAttStars": [lines(star, favourite) for star in range(5)]})
    return rows
