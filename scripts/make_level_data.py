#!/usr/bin/env python3
"""Writes the shipped level records and the template catalogue under Assets/_Data/Levels/.

The JSON files are committed; run this again after changing a layout below:
    python3 scripts/make_level_data.py
"""
import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVELS = os.path.join(ROOT, "Assets", "_Data", "Levels")
ENUMS = os.path.join(ROOT, "levelgen", "LevelEnums.h")

Y = 0.5  # the track's top surface
LANES = {"L": -1.6, "R": 1.6, "l": -2.4, "c": 0.0, "r": 2.4}

# Each row: (z, [(lane, member, value), ...]); ("cash", lane) puts three Cash at z, z+2, z+4.
# Lanes: L/R are the two halves of a full-width pair, l/c/r single lanes.
# The finale stands at `finish`; the track runs 40 beyond it.


def cash(lane):
    return ("cash", lane)


LEVEL_DESIGNS = [
    {
        "number": 1, "name": "First Date", "type": "Dating", "finish": 200,
        "rows": [
            (15, [("L", "GoodDatingDress", 15), ("R", "BadDatingDress", -15)]),
            (24, [cash("c")]),
            (35, [("L", "GoodDatingHair", 10), ("R", "BadDatingHair", -10)]),
            (47, [("l", "TrashBin", -10), cash("r")]),
            (59, [("L", "BadDatingShoes", -10), ("R", "GoodDatingShoes", 10)]),
            (71, [("c", "Mud", -12), cash("l"), cash("r")]),
            (83, [("l", "Perfume", 10), ("r", "Shower", 10)]),
            (95, [("L", "GoodFlower", 10), ("R", "BadFlower", -10)]),
            (107, [("c", "PrincessCrown", 20), cash("l")]),
            (119, [("c", "MovingCash", 0)]),
            (131, [("L", "BadDatingDress", -15), ("R", "GoodDatingDress", 15)]),
            (143, [cash("c")]),
            (155, [("L", "GoodDatingShoes", 10), ("R", "BadDatingShoes", -10)]),
            (167, [("c", "BabyAngel", 20)]),
            (179, [("L", "BadDatingHair", -10), ("R", "GoodDatingHair", 10)]),
            (185, [cash("c")]),
        ],
        "props": [("Level01Final", (0, Y, 200), (1, 1, 1))],
    },
    {
        "number": 2, "name": "Wedding Day", "type": "Wedding", "finish": 200,
        "rows": [
            (15, [("L", "GoodWeddingDress", 15), ("R", "BadWeddingDress", -15)]),
            (20, [cash("c")]),
            (27, [("L", "GoodChair", 12), ("R", "BadChair", -12)]),
            (39, [("L", "GoodWeddingHair", 10), ("R", "BadWeddingHair", -10)]),
            (44, [cash("c")]),
            (51, [("L", "GoodRug", 12), ("R", "BadRug", -12)]),
            (63, [("L", "GoodWeedingHeadPiece", 0), ("R", "BadWeddingHeadPiece", 0)]),
            (75, [("L", "SunnyWeather", 12), ("R", "RainyWeather", -12)]),
            (87, [("L", "GoodWeddingShoes", 10), ("R", "BadWeddingShoes", -10)]),
            (99, [("c", "MovingCash", 0), cash("l"), cash("r")]),
            (111, [("c", "Fireworks", 20)]),
            (123, [("L", "NightDay", 12), ("R", "WindGate", -12)]),
            (128, [cash("c")]),
            (135, [("L", "GoodWeddingDecor", 12), ("R", "BadWeddingDecor", -12)]),
            (147, [("L", "BadWeddingDress", -15), ("R", "GoodWeddingDress", 15)]),
            (159, [cash("c")]),
            (171, [("L", "BadWeddingShoes", -10), ("R", "GoodWeddingShoes", 10)]),
            (183, [cash("c")]),
        ],
        "props": (
            [("Level02Final", (0, Y, 200), (1, 1, 1)), ("Level02Ramp", (0, Y, 206), (1, 1, 1))]
            # Guest chairs along the aisle, alternating sides; both sets stand at the same places.
            + [("GoodChairs", (-5.5 if i % 2 == 0 else 5.5, Y, 178 + 3 * i), (0, 0, 0)) for i in range(6)]
            + [("BadChairs", (-5.5 if i % 2 == 0 else 5.5, Y, 178 + 3 * i), (0, 0, 0)) for i in range(6)]
            # Rug segments nearest first: the roll-out runs from the first one's z - 3 to the last one's z.
            + [("GoodRug01", (0, Y, 60), (0, 0, 0)), ("GoodRug02", (0, Y, 100), (0, 0, 0))]
            + [("BadRug0%d" % (i + 1), (0, Y, 60 + 15 * i), (0, 0, 0)) for i in range(4)]
            + [("Fireworks01", (-7, Y, 192), (0, 0, 0)), ("Fireworks02", (7, Y, 192), (0, 0, 0)),
               ("Fireworks03", (0, Y, 215), (0, 0, 0))]
            # Stage decor of each gate, the flower stands last so the last reveal sets the stage's status.
            + [(side + kind, pos, (0, 0, 0))
               for side in ("Good", "Bad")
               for kind, pos in (("StageCurtain", (0, Y, 216)), ("StageFlowerDecor", (0, Y, 212)),
                                 ("FlowerDecor", (-3, Y, 208)), ("FlowerDecor", (3, Y, 208)))]
        ),
    },
    {
        "number": 3, "name": "Baby on the Way", "type": "Maternity", "finish": 240,
        "rows": [
            (15, [("l", "JunkFoods", -10), ("r", "Salad", 10)]),
            (20, [cash("c")]),
            (27, [cash("c")]),
            (39, [("l", "Party", -12), ("r", "Yoga", 12)]),
            (51, [("l", "Vodka", -10), ("r", "Juice", 10)]),
            (56, [cash("c")]),
            (63, [("l", "Smoking", -10), ("r", "Meat", 10)]),
            (75, [("c", "MovingCash", 0)]),
            (87, [cash("c")]),
            # The honeymoon: nothing else from 100 to 118.
            (110, [("c", "HoneymoonBed", 0)]),
            (130, [("c", "Seagways", 10)]),
            (142, [("L", "GoodMaternityDress", 15), ("R", "BadMaternityDress", -15)]),
            (154, [("l", "JunkFoods", -10), ("r", "Juice", 10)]),
            (166, [cash("c")]),
            (178, [("c", "BabyAngel", 20)]),
            (190, [("L", "BadMaternityDress", -15), ("R", "GoodMaternityDress", 15)]),
            (195, [cash("c")]),
            (202, [("l", "Vodka", -10), ("r", "Salad", 10)]),
            (214, [cash("c")]),
            (226, [("l", "Party", -12), ("r", "Yoga", 12)]),
        ],
        "props": [("Level03Final", (0, Y, 240), (1, 1, 1))],
    },
    {
        "number": 4, "name": "Baby Steps", "type": "Baby", "finish": 200,
        "rows": [
            (15, [("L", "GoodBabyClothes", 15), ("R", "BadBabyClothes", -15)]),
            (20, [cash("c")]),
            (27, [("l", "Feeder", 10), ("r", "Coffee", -10)]),
            (39, [("c", "BabyCart", 10)]),
            (44, [cash("c")]),
            (51, [("L", "GoodBabyMotherClothes", 15), ("R", "BadBabyMotherClothes", -15)]),
            (63, [("l", "StuffToy", 10), ("r", "Weed", -10)]),
            (75, [cash("c")]),
            (87, [("l", "BabyCereal", 10), ("r", "Vine", -10)]),
            (92, [cash("c")]),
            (99, [("c", "MovingCash", 0)]),
            (111, [("L", "BadBabyClothes", -15), ("R", "GoodBabyClothes", 15)]),
            (123, [("l", "Coffee", -10), ("r", "Feeder", 10)]),
            (128, [cash("c")]),
            (135, [("L", "BadBabyMotherClothes", -15), ("R", "GoodBabyMotherClothes", 15)]),
            (147, [cash("c")]),
            (159, [("l", "Weed", -10), ("r", "StuffToy", 10)]),
            (171, [("c", "BabyAngel", 20)]),
            (183, [cash("c")]),
        ],
        "props": [("Level04Final", (0, Y, 200), (1, 1, 1))],
    },
    {
        "number": 5, "name": "Toddler Time", "type": "Toddler", "finish": 200,
        "rows": [
            (15, [("L", "GoodToddlerClothes", 15), ("R", "BadToddlerClothes", -15)]),
            (20, [cash("c")]),
            (27, [("l", "FruitBasket", 10), ("r", "ColdDrink", -10)]),
            (39, [("c", "RacingCar", 10)]),
            (44, [cash("c")]),
            (51, [("L", "GoodToddlerMotherClothes", 15), ("R", "BadToddlerMotherClothes", -15)]),
            (63, [("l", "ColorBox", 10), ("r", "StinkySocks", -10)]),
            (75, [cash("c")]),
            (87, [("l", "PuzzleBox", 10), ("r", "ElectricSockets", -10)]),
            (92, [cash("c")]),
            (99, [("c", "MovingCash", 0)]),
            (111, [("L", "BadToddlerClothes", -15), ("R", "GoodToddlerClothes", 15)]),
            (123, [("l", "ColdDrink", -10), ("r", "FruitBasket", 10)]),
            (128, [cash("c")]),
            (135, [("L", "BadToddlerMotherClothes", -15), ("R", "GoodToddlerMotherClothes", 15)]),
            (147, [cash("c")]),
            (159, [("l", "ElectricSockets", -10), ("r", "PuzzleBox", 10)]),
            (171, [("c", "BabyAngel", 20)]),
            (183, [cash("c")]),
        ],
        "props": [("Level05Final", (0, Y, 200), (1, 1, 1))],
    },
    {
        "number": 6, "name": "School Days", "type": "Kid", "finish": 200,
        "rows": [
            (15, [("L", "KidGoodDress", 15), ("R", "KidBadDress", -15)]),
            (20, [cash("c")]),
            (27, [("l", "MartialArtsBand", 10), ("r", "Redbull", -10)]),
            (39, [("c", "Scooter", 10)]),
            (44, [cash("c")]),
            (51, [("L", "KidMomGoodDress", 15), ("R", "KidMomBadDress", -15)]),
            (63, [("l", "Kareoke", 10), ("r", "Donut", -10)]),
            (68, [cash("c")]),
            (75, [("l", "GoodTeeth", 10), ("r", "BadTeeth", -10)]),
            (87, [("l", "Telescope", 10), ("r", "FireCracker", -10)]),
            (92, [cash("c")]),
            (99, [("c", "MovingCash", 0)]),
            (111, [("l", "NoLittering", 10), ("r", "Littering", -10)]),
            (116, [cash("c")]),
            (123, [("L", "KidBadDress", -15), ("R", "KidGoodDress", 15)]),
            (135, [("l", "HealthyFood", 10), ("r", "UnHealthyFood", -10)]),
            (147, [("L", "KidMomBadDress", -15), ("R", "KidMomGoodDress", 15)]),
            (159, [cash("c")]),
            (171, [("c", "BabyAngel", 20)]),
            (183, [cash("c")]),
        ],
        "props": [("Level06Final", (0, Y, 200), (1, 1, 1))],
    },
    {
        "number": 7, "name": "Teen Years", "type": "EarlyTeen", "finish": 200,
        "rows": [
            (15, [("L", "EarlyTeenGoodDress", 15), ("R", "EarlyTeenBadDress", -15)]),
            (20, [cash("c")]),
            (27, [("l", "Baseball", 10), ("r", "CasinoCards", -10)]),
            (39, [("L", "MathProblemRight", 12), ("R", "MathProblemWrong", -12)]),
            (44, [cash("c")]),
            (51, [("c", "RollerSkates", 10)]),
            (63, [("L", "EarlyTeenMomGoodDress", 15), ("R", "EarlyTeenMomBadDress", -15)]),
            (68, [cash("c")]),
            (75, [("l", "ScienceLab", 10), ("r", "Guns", -10)]),
            (87, [("L", "HealthyFoodWrong", -12), ("R", "HealthyFoodRight", 12)]),
            (92, [cash("c")]),
            (99, [("c", "MovingCash", 0)]),
            (111, [("l", "ExtinctAnimal", 10), ("r", "DrugsInjection", -10)]),
            (116, [cash("c")]),
            (123, [("L", "MoreApplesRight", 12), ("R", "MoreApplesWrong", -12)]),
            (135, [("L", "EarlyTeenBadDress", -15), ("R", "EarlyTeenGoodDress", 15)]),
            (147, [("L", "MuscularArmWrong", -12), ("R", "MuscularArmRight", 12)]),
            (159, [cash("c")]),
            (171, [("L", "EarlyTeenMomBadDress", -15), ("R", "EarlyTeenMomGoodDress", 15)]),
            (183, [cash("c")]),
        ],
        "props": [("Level07Final", (0, Y, 200), (1, 1, 1))],
    },
    {
        "number": 8, "name": "Career Choice", "type": "Adult", "finish": 200,
        "rows": [
            # The career choice first and full width: one of the two is always taken.
            (15, [("L", "ScientistCareer", 5), ("R", "InfluencerCareer", 5)]),
            (20, [cash("c")]),
            # Career-dependent items carry a positive magnitude; the choice sets their sign.
            (27, [("L", "AdultScientistDress", 15), ("R", "AdultInfluencerDress", 15)]),
            (39, [("c", "Skateboard", 10)]),
            (44, [cash("c")]),
            (51, [("l", "PhysicsEquation", 10), ("r", "Iphone", 10)]),
            (56, [cash("c")]),
            (63, [("L", "AdultMomGoodDress", 15), ("R", "AdultMomBadDress", -15)]),
            (75, [("l", "Microscope", 10), ("r", "RingLight", 10)]),
            (81, [("c", "MovingCash", 0)]),
            (87, [("l", "TestTubeRack", 10), ("r", "GoPro", 10)]),
            (99, [("l", "MagnifyingGlass", 10), ("r", "Tripod", 10), cash("c")]),
            (111, [("l", "LabGlasses", 10), ("r", "Mic", 10)]),
            (123, [("l", "Linkedin", 10), ("r", "Tiktok", 10)]),
            (128, [cash("c")]),
            (135, [("l", "SubmittingJournals", 10), ("r", "PostingReels", 10)]),
            (147, [("L", "AdultInfluencerDress", 15), ("R", "AdultScientistDress", 15)]),
            (159, [("l", "ScienceJob", 10), ("r", "PaidPromotions", 10)]),
            (171, [("l", "NoblePrize", 10), ("r", "TiktokStarAward", 10)]),
            (176, [cash("c")]),
            (183, [("L", "AdultMomBadDress", -15), ("R", "AdultMomGoodDress", 15)]),
        ],
        "props": [("Level08Final", (0, Y, 200), (1, 1, 1))],
    },
]


def enum_members(list_macro):
    """Member names of one enum list of levelgen/LevelEnums.h, in value order."""
    text = open(ENUMS).read()
    start = text.index("#define KZ_LEVELGEN_%s(X)" % list_macro)
    end = text.index("\n\n", start)
    return re.findall(r"X\((\w+), \d+\)", text[start:end])


def vec(v):
    return [float(x) if isinstance(x, float) else x for x in v]


def level_record(design):
    obstacles = []
    for z, items in design["rows"]:
        for item in items:
            if item[0] == "cash":
                for k in range(3):
                    obstacles.append((z + 2 * k, LANES[item[1]], "Cash", 0))
            else:
                lane, member, value = item
                obstacles.append((z, LANES[lane], member, value))
    obstacles.sort(key=lambda o: (o[0], o[1]))
    finish = design["finish"]
    return {
        "playerPos": [1, 7, 0],
        "tracks": {"position": [0, 0, 0], "eularAngle": [0, 0, 0], "scale": [1, 1, finish + 40],
                   "type": "DoubleBlock"},
        "collectable": [],
        "obstacles": [{"position": vec([x, Y, z]), "eularAngle": [0, 0, 0], "scale": [0, 0, 0],
                       "name": name, "value": value} for z, x, name, value in obstacles],
        "interactions": [],
        "splinePoints": [],
        "enviornment": [{"position": vec(list(pos)), "eularAngle": [0, 0, 0], "scale": list(scale), "name": name}
                        for name, pos, scale in design["props"]],
        "LevelName": design["name"],
        "levelType": design["type"],
    }


def catalogue():
    base = "Assets/_Data/Templates/"
    return {
        "trackWithSplineDatas": [],
        "trackOnlyDatas": [{"type": "DoubleBlock", "assetPrefab": base + "Tracks/DoubleBlock"}],
        "collectableDatas": [],
        "obstaclesDatas": [{"name": m, "assetPrefab": base + "Obstacles/" + m}
                           for m in enum_members("OBSTACLE_NAME") if m != "None"],
        "interactionsDatas": [],
        "enviornmentPropDatas": [{"name": m, "assetPrefab": base + "Props/" + m}
                                 for m in enum_members("ENVIORNMENT_TYPES") if m != "None"],
    }


def dump(value):
    """Two-space JSON with one record per line, so a diff shows which record moved."""
    if isinstance(value, dict) and any(isinstance(v, list) for v in value.values()):
        lines = []
        for k, v in value.items():
            if isinstance(v, list) and v and isinstance(v[0], dict):
                inner = ",\n".join("    " + json.dumps(e) for e in v)
                lines.append('  %s: [\n%s\n  ]' % (json.dumps(k), inner))
            else:
                lines.append("  %s: %s" % (json.dumps(k), json.dumps(v)))
        return "{\n" + ",\n".join(lines) + "\n}\n"
    return json.dumps(value, indent=2) + "\n"


def main():
    os.makedirs(LEVELS, exist_ok=True)
    for design in LEVEL_DESIGNS:
        path = os.path.join(LEVELS, "Level 0%d.asset" % design["number"])
        with open(path, "w") as f:
            f.write(dump(level_record(design)))
    with open(os.path.join(LEVELS, "PrefabsInfo.asset"), "w") as f:
        f.write(dump(catalogue()))
    return 0


if __name__ == "__main__":
    sys.exit(main())
