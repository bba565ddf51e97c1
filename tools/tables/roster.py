"""Who is playable, how each fights, and who stands where in the story. Forms go by number."""

# The hero table in order, cut into ranks. The code knows some rows by number, so a hero keeps its
# row: see docs/data.md.
HEROES = [
    ("E", [0, 24, 233, 241]),
    ("E1", [18, 7, 137, 32, 217, 68, 40]),
    ("D", [1, 25, 87, 215, 16, 172, 222]),
    ("D1", [8, 19, 89, 21, 211, 109, 17]),
    ("C", [2, 100, 112, 91, 208, 30, 232]),
    ("C1", [9, 33, 129, 138, 41, 212, 99, 213]),
    ("B", [3, 107, 93, 22, 105, 219, 207, 181]),
    ("B1", [26, 113, 111, 31, 95, 221, 209]),
    ("A", [15, 101, 210, 132, 34, 52, 238]),
    ("A1", [11, 63, 139, 106, 85, 90, 226]),
    ("S", [4, 23, 220, 174, 73, 130, 224]),
    ("S1", [12, 47, 102, 114, 96, 229, 134]),
    ("SS", [5, 14, 36, 214, 88, 110, 173]),
    ("SS1", [28, 74, 140, 131, 237, 228, 39]),
    ("U", [56, 48, 133, 92, 240, 223, 167]),
    ("L", [13, 103, 115, 94, 171, 175, 157]),
    ("SL", [6, 43, 135, 182, 86, 168, 180]),
    ("SL1", [29, 166, 117, 104, 141, 98, 65]),
    ("SSL", [176, 57, 169, 147, 122, 59]),
    ("SSL1", [54, 170, 136, 150, 152, 197]),
    ("BE", [82, 149, 156, 178, 179]),
]

# By row. The starters are won in the first levels and have the first rank, wherever they stand.
STARTERS = {0, 38, 44, 50}
STAR_PASS = {4: 12, 7: 24, 27: 54, 35: 75, 37: 90, 41: 108, 49: 132, 72: 195,
             86: 255, 88: 285, 99: 330, 116: 405, 120: 450, 125: 495, 133: 555, 138: 620}
SOLD_FOR_GEMS = {22, 55, 56, 57, 58, 59, 64, 65, 68, 84}
SOLD_FOR_COINS = {5, 60, 61}

CHARGE_POSES = {
    1: [19, 112, 114, 139, 167, 228],
    2: [43, 101, 115, 131, 132, 140, 197],
}

# family: universe, weapon, build, special form, tags, melee, quick shot, icon:power 1, icon:power 2
FAMILIES = """
Goku: Dragonball, Melee, even, Kaioken, Leaf Liu Taijutsu, Anvil Fists, Spark, beam:Furnace Ray, orb:Molten Sun
Vegeta: Dragonball, Melee, striker, Ozaru, Fog Sasaki GreatOpponent, Frost Knuckles, Hailstone, beam:Glacier Lance, burst:Whiteout
Gohan: Dragonball, Melee, even, Bersek, Cloud Jaara Team7, Talon Strike, Quill, beam:Gale Ray, meteor:Falling Sky
Hit: Dragonball, Melee, striker, OtherDimension, Sand Orochi Villain, Rough House, Firecracker, dash:Gatecrash, orb:Big Racket
Jiren: Dragonball, Melee, tank, SuperStrength, Rain Jaara GreatOpponent, Ballast Blow, Bubble, wave:Undertow, orb:Abyssal Pressure
Gotenk: Dragonball, Melee, even, FriendPower, Cloud Orochi Team3, Slapstick, Wisecrack, beam:Punchline, serpent:Paper Parade
Krillin: Dragonball, Melee, even, FriendPower, Sand Liu Team7, Drum Roll, Rimshot, disc:Flying Cymbal, beam:Crescendo
Picolo: Dragonball, Melee, tank, GodlyAura, Fog Itaki Sage, Dusk Palm, Wisp, beam:Evenfall Ray, orb:Midnight Bell
Kefla: Dragonball, Melee, striker, Bersek, Leaf Sasaki Team3, Thorn Lash, Burr, rain:Petal Storm, beam:Wild Growth
Vegito: Dragonball, Melee, tank, Kaioken, Stone Jaara Taijutsu, Shield Bash, Sling Stone, beam:Siege Ray, blade:Portcullis
BlackGoku: Dragonball, Melee, striker, Villanious, Rain Sasaki Villain, Boarding Party, Grapeshot, beam:Broadside, orb:Powder Keg
KidBuu: Dragonball, Melee, tank, Villanious, Leaf Orochi Taruno, Cap Butt, Spore, orb:Puffball, rain:Fairy Ring
Cell: Dragonball, Melee, even, SuperEnergy, Stone Itaki DawnClan, Piston Punch, Hot Bolt, beam:Welding Arc, burst:Overload
Broly: Dragonball, Melee, tank, Ozaru, Fog Liu Modoro, Timber Blow, Flint, beam:War Cry, meteor:Avalanche
Beerus: Dragonball, Melee, striker, GodlyAura, Cloud Itaki MagicEye, Velvet Slap, Sequin, orb:Chandelier, meteor:Final Curtain
Trunks: Dragonball, Sword, striker, SuperEnergy, Leaf Sasaki Team7, Leaf Cut, Green Edge, beam:Sunlit Glade, blade:Autumn Reaping
Frieza: Dragonball, Melee, striker, Villanious, Fog Itaki Villain, Low Note, Knell, orb:Sombre Chord, meteor:Requiem
Toppo: Dragonball, Melee, tank, SuperStrength, Sand Jaara LegendTrio, Heavy Paw, Snarl, rain:Pack Hunt, orb:Harvest Howl
Zeno: Dragonball, Melee, even, UniversalForce, Cloud Itaki Sage, Daybreak Touch, Sunbeam, orb:Corona Burst, meteor:High Noon
Superman: MarvelDC, Melee, tank, SuperStrength, Sand Jaara Team7, Wax Fist, Flicker, beam:Candle Ray, fire:Vigil Blaze
Spiderman: MarvelDC, Melee, even, SpeedPower, Leaf Orochi Team3, Cross Stitch, Thimble, web:Tangle, chain:Loose Threads
Batman: MarvelDC, Melee, even, SuperEnergy, Cloud Orochi Sesuka, Live Wire, Static, bolt:Short Circuit, disc:Blackout
Ironman: MarvelDC, Gun, even, SuperEnergy, Stone Itaki DawnClan, Boiler Punch, Steam Jet, beam:Full Boil, missile:Pressure Valve
Thor: MarvelDC, Sword, tank, GodlyAura, Cloud Liu LegendTrio, Clapper Swing, Chime, hammer:Great Peal, bolt:Belfry Storm
Hulk: MarvelDC, Melee, tank, Bersek, Stone Liu Modoro, Rock Fist, Pebble, dash:Rockslide, quake:Standing Stone
Thanos: MarvelDC, Melee, tank, UniversalForce, Stone Itaki DawnClan, Gear Grind, Moonlet, rain:Alignment, meteor:Planetfall
Venom: MarvelDC, Melee, striker, DeathAura, Rain Orochi Villain, Ink Lash, Blot, web:Ink Net, chain:Black Spill
CaptainAmerican: MarvelDC, Melee, tank, FriendPower, Rain Jaara Team7, Ladder Jab, Splash, dash:Alarm Run, orb:Cloudburst
Wonderwoman: MarvelDC, Sword, even, GodlyAura, Rain Sasaki Sage, Reed Cut, Dewdrop, dash:Pond Skimmer, blade:Full Bloom
TheFlash: MarvelDC, Melee, striker, SpeedPower, Sand Orochi Team3, Dig In, Clod, dash:Tunnel Rush, bolt:Cave-In
Naruto: NarutoComic, Melee, even, Kurama, Leaf Orochi Taruno, Wing Beat, Chirp, summon:Brood Call, orb:Summer Drone
Sasuke: NarutoComic, Sword, striker, Sasunoo, Cloud Sasaki Sesuka, Silent Talon, Feather Dart, dash:Night Swoop, blade:Owl Light
Madara: NarutoComic, Sword, striker, Sasunoo, Sand Sasaki Modoro, Sickle Sweep, Chaff, fire:Stubble Fire, meteor:Bitter Crop
Kaguya: NarutoComic, Melee, even, OtherDimension, Rain Itaki MagicEye, Shell Touch, Seed Pearl, portal:Tide Pools, orb:Black Pearl
Hagoromo: NarutoComic, Sword, even, GedoMazo, Cloud Itaki Sage, Cloud Staff, Raindrop, wind:Squall Line, blade:Thunderhead
RockLee: NarutoComic, Melee, striker, SpeedPower, Leaf Liu Team3, Spur Kick, Peck, dash:Barnyard Blitz, fist:Dawn Crow
Kakashi: NarutoComic, Melee, even, OtherDimension, Stone Sasaki MagicEye, Iron Pull, Filing, wave:Repel, dash:True North
GaraThieuNien: NarutoComic, Melee, tank, GedoMazo, Rain Jaara Team10, Coral Fist, Sea Spray, wave:Reef Break, meteor:Sunken Isle
HokageDeTu: NarutoComic, Melee, striker, SpeedPower, Cloud Sasaki Sesuka, Crescent Jab, Moon Sliver, dash:Half Moon, rain:Eclipse
NinjaLangCat: NarutoComic, Melee, even, GedoMazo, Sand Orochi Team10, Straw Punch, Splinter, wind:Field Gust, orb:Hay Bale
NinjaLangSuongMu: NarutoComic, Sword, tank, Bersek, Fog Liu Team10, Horn Hook, Scree, blade:Hurled Horn, wave:Mountain Charge
Deidara: NarutoComic, Melee, striker, SuperEnergy, Stone Orochi DawnClan, Button Mash, Blip, missile:Glitch Bomb, burst:Screen Wipe
Jiraiya: NarutoComic, Melee, tank, FriendPower, Leaf Itaki LegendTrio, Tankard Swing, Honey Drop, summon:Drinking Friend, fire:Last Round
Kabuto: NarutoComic, Melee, even, DeathAura, Fog Itaki Team10, Cold Hand, Snowflake, dash:Snow Blind, blade:Icicle
NinjaLangMua: NarutoComic, Melee, even, SuperEnergy, Rain Jaara DawnClan, Ratchet, Loose Nut, rain:Spare Parts, burst:Wind-Up
OrichimaruWhiteSnake: NarutoComic, Melee, tank, DragonForm, Fog Jaara LegendTrio, Lamp Swing, Glint, serpent:Searchlights, orb:Harbour Light
Tsunade: NarutoComic, Melee, tank, SuperStrength, Rain Liu LegendTrio, Shell Crack, Brine, summon:Call of the Sea, orb:Spring Tide
Itachi: NarutoComic, Melee, striker, Sasunoo, Leaf Itaki MagicEye, Plume Strike, Eyespot, fire:Dazzle, blade:Hundred Eyes
ItachiAtkasuki: NarutoComic, Melee, striker, Sasunoo, Sand Itaki DawnClan, Second Hand, Tick, fire:Stolen Hour, portal:Stroke of Twelve
Orochimaru: NarutoComic, Melee, even, DragonForm, Leaf Orochi Villain, Nettle Sting, Thistledown, serpent:Creepers, orb:Seed Head
NinjaLangLa: NarutoComic, Melee, even, FriendPower, Leaf Sasaki Team10, Bow Strike, Dart, arrow:Long Shot, orb:Bullseye
Luffy: OnePiece, Melee, tank, Haki, Sand Liu Taijutsu, One-Two, Shadow Jab, fist:Haymaker, dash:Twelfth Round
Zoro: OnePiece, Sword, striker, Haki, Stone Sasaki GreatOpponent, Lunge, Flick, blade:Counter Thrust, dash:Final Touch
Kaido: OnePiece, Sword, tank, DragonForm, Stone Liu Modoro, Hammer Fall, Slag, hammer:Drop Forge, beam:Blast Furnace
Doflamingo: OnePiece, Melee, striker, Haki, Rain Orochi Villain, Nip, Shell Shard, claw:Vice Grip, dash:Sidelong Rush
Ichigo: Bleach, Sword, striker, DeathAura, Rain Sasaki Team7, Bill Slash, Fin Cutter, blade:Breach, wave:Open Water
Aizen: Bleach, Sword, even, OtherDimension, Fog Itaki Team10, Opening Move, Pawn, blade:Gambit, portal:Checkmate
KisuleUrahara: Bleach, Sword, even, DeathAura, Sand Orochi Sage, Spice Cut, Peppercorn, blade:Red Thread, beam:Caravan Fire
Yhwach: Bleach, Sword, tank, UniversalForce, Fog Jaara MagicEye, Sceptre Blow, Edict, arrow:Royal Guard, meteor:Coronation
OnePuchMan: Saitama, Melee, striker, SeriousMode, Sand Liu GreatOpponent, Spine Jab, Needle, fist:Dry Spell, beam:Desert Wind
Gouketsu: Saitama, Melee, tank, SuperStrength, Stone Liu Villain, Hoof Stamp, Snort, roar:Bellow, dash:Stampede
"""

# Forms that belong to no school of their family.
WANDERERS = [147, 149, 156, 178]

# The opponents of each chapter in order; the last is its boss.
CHAPTERS = [
    ("SpacePortal", "The First Spark",
     [137, 105, 99, 111, 24, 233, 117, 241, 217, 18, 35, 68, 76, 215, 222, 32, 77, 40, 236, 7]),
    ("TheRiseOfEvils", "Smoke on the Road",
     [25, 87, 234, 218, 16, 172, 216, 227, 78, 17, 89, 80, 19, 242, 211, 109, 232, 8, 46, 41]),
    ("Awakening", "The Waking Anvil",
     [1, 70, 91, 208, 235, 79, 100, 112, 30, 81, 225, 21, 129, 213, 33, 44, 138, 212, 9, 34]),
    ("SpacePortal2", "Beyond the Rift",
     [72, 71, 58, 61, 67, 84, 62, 60, 37, 38, 69, 181, 93, 22, 219, 207, 26, 199, 83, 64]),
    ("TheDivineHero", "Trial of the Sun",
     [2, 107, 113, 31, 95, 221, 209, 20, 27, 198, 163, 52, 10, 55, 3, 165, 164, 73, 49, 4]),
    ("RiseOfTheEvilOmniKing", "The Hollow Throne",
     [15, 142, 42, 143, 153, 145, 154, 162, 144, 146, 148, 36, 147, 65, 43, 14, 149, 152, 166, 155]),
    ("DarkYokuSaga", "Ash and Shadow",
     [118, 124, 128, 185, 190, 161, 119, 125, 186, 191, 195, 183, 120, 126, 187, 192, 196, 121, 127, 122]),
    ("BrylEvilWhiteSaga", "The Pale March",
     [238, 220, 239, 224, 229, 226, 214, 230, 237, 240, 231, 223, 228, 63, 151, 180, 54, 59, 82, 150]),
    ("ManagaAndComicConflict", "Iron and Ink",
     [85, 101, 90, 106, 96, 114, 88, 174, 94, 102, 92, 130, 210, 132, 97, 173, 86, 171, 168, 98]),
    ("Hopeless", "The Long Night",
     [244, 188, 193, 197, 160, 158, 159, 245, 189, 194, 184, 243, 246, 167, 133, 135, 169, 136, 170, 123]),
    ("HeroesTournament", "The Last Forge",
     [5, 12, 28, 48, 74, 56, 103, 115, 140, 182, 175, 176, 141, 104, 6, 29, 57, 157, 178, 156, 179]),
]
