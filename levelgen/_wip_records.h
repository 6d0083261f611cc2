/*
 * Holds the data a level is made of: placement records that pair a transform with an enum key, and
 * a catalogue that pairs the same keys with asset templates. A Level gathers the placements of one
 * level, and PrefabsInfo has one list for each of the five placement kinds, so the enum type of a
 * record's key decides which list it belongs to. NameOf turns a key into text by using its number
 * as an index into a table, which ties the order of each table to the order of its enum. The
 * structs hold their vectors and strings by value, so copying a Level copies its whole contents.
 */
#pragma once
// Stand-in for the level records and enums until they land; removed then.
#include <memory>
#include <string>
#include <vector>
#include "platform/assets/assets.h"
#include "platform/core/math.h"
namespace KZ::Hypercasual::LevelGenerator {
// The numbers follow the order written here, from Dating = 1 to Adult = 8. EarlyTeen (6) comes
// before Kid (7), so comparing two values with < does not compare ages.
enum class LevelType { None = 0, Dating, Wedding, Maternity, Baby, Toddler, EarlyTeen, Kid, Adult };
enum class TrackTypes { None = 0, DoubleBlock = 1 };
enum class CollectionTypes { None = 0 };
enum class InteractionTypes { None = 0 };
// The dress members are not one unbroken range: Enviornment (6) stands between BabyDress (5) and
// ToddlerDress (7). Test for them by name, not by a lower and an upper bound.
enum class ObstacleCategory { None = 0, Dress, Hair, Shoes, Makeover, BabyDress, Enviornment, ToddlerDress, PregnantMotherDress, BabyMotherDress, ToddlerMotherDress, KidMotherDress, KidDress, EarlyTeenDress, EarlyTeenMotherDress, AdultDress, AdultMomDress, ScientistCareer, InfluencerCareer };
// Numbers come from position alone, and the members of a family are not always neighbours:
// Level03Final is 5, Level04Final is 15 and Level08Final is 26, after Level02Ramp. A level's final
// piece therefore cannot be computed by adding to Level01Final.
enum class EnviornmentTypes { None = 0, BadChairs, GoodChairs, Level01Final, Level02Final, Level03Final, GoodRug01, GoodRug02, BadRug01, BadRug02, BadRug03, BadRug04, Fireworks01, Fireworks02, Fireworks03, Level04Final, Level05Final, Level06Final, Level07Final, GoodFlowerDecor, BadFlowerDecor, GoodStageFlowerDecor, BadStageFlowerDecor, GoodStageCurtain, BadStageCurtain, Level02Ramp, Level08Final };
// Good and bad variants follow no fixed order: BadDatingDress is 1 and GoodDatingDress 2, but
// GoodDatingShoes is 5 and BadDatingShoes 6. Neither odd or even numbers nor the next number tells
// which variant a value is. A member added anywhere but at the end renumbers those after it, and
// the name table below must get the same insertion.
enum class ObstacleName { None = 0, BadDatingDress, GoodDatingDress, BadDatingHair, GoodDatingHair, GoodDatingShoes, BadDatingShoes, TrashBin, Perfume, Shower, GoodFlower, BadFlower, Cash, MovingCash, PrincessCrown, Mud, BadWeddingDress, GoodWeddingDress, BadWeddingHair, GoodWeddingHair, GoodWeedingHeadPiece, BadWeddingHeadPiece, GoodWeddingShoes, BadWeddingShoes, GoodChair, BadChair, GoodRug, BadRug, RainyWeather, SunnyWeather, Fireworks, NightDay, WindGate, JunkFoods, Vodka, Smoking, Party, Yoga, Meat, Juice, Salad, HoneymoonBed, GoodMaternityDress, BadMaternityDress, BadWeddingDecor, GoodWeddingDecor, Seagways, GoodBabyClothes, BadBabyClothes, GoodBabyMotherClothes, BadBabyMotherClothes, Feeder, StuffToy, BabyCereal, Weed, Vine, Coffee, BabyCart, GoodToddlerClothes, BadToddlerClothes, FruitBasket, ColorBox, PuzzleBox, ColdDrink, StinkySocks, ElectricSockets, RacingCar, GoodToddlerMotherClothes, BadToddlerMotherClothes, MartialArtsBand, Kareoke, Telescope, Redbull, Donut, FireCracker, Scooter, KidBadDress, KidGoodDress, KidMomBadDress, KidMomGoodDress, GoodTeeth, BadTeeth, Littering, NoLittering, HealthyFood, UnHealthyFood, EarlyTeenGoodDress, EarlyTeenBadDress, EarlyTeenMomGoodDress, EarlyTeenMomBadDress, Baseball, ScienceLab, ExtinctAnimal, CasinoCards, Guns, DrugsInjection, RollerSkates, MathProblemRight, MathProblemWrong, HealthyFoodRight, HealthyFoodWrong, MoreApplesRight, MoreApplesWrong, MuscularArmRight, MuscularArmWrong, AdultScientistDress, AdultInfluencerDress, AdultMomGoodDress, AdultMomBadDress, ScientistCareer, InfluencerCareer, PhysicsEquation, TestTubeRack, Microscope, MagnifyingGlass, LabGlasses, Iphone, GoPro, RingLight, Tripod, Mic, Skateboard, Tiktok, Linkedin, PostingReels, SubmittingJournals, PaidPromotions, ScienceJob, TiktokStarAward, NoblePrize, BabyAngel };
}
#include <optional>
#include <string_view>
namespace KZ::Hypercasual::LevelGenerator {
// As a base, its fields are reached directly, as in track.position. In brace initialization it
// takes the first inner braces: ObstacleData{{position, angle, scale}, ObstacleName::Cash, 5}.
struct BasicTransform { plat::Vec3 position, eularAngle, scale; };
struct TrackData : BasicTransform { TrackTypes type = TrackTypes::None; };
struct CollectionData : BasicTransform { CollectionTypes type = CollectionTypes::None; };
struct ObstacleData : BasicTransform { ObstacleName name = ObstacleName::None; float value = 0; };
struct InteractionData : BasicTransform { InteractionTypes type = InteractionTypes::None; };
struct EnviornmentData : BasicTransform { EnviornmentTypes name = EnviornmentTypes::None; };
struct CurvePoints { plat::Vec3 position, precedingPoint, followingPoint; };
struct Level {
  // This start position holds only for a Level whose creator sets no other.
  plat::Vec3 playerPos{1, 7, 0};
  // A new Level already holds a track record, with type None. That differs from an empty optional,
  // so has_value() alone does not tell that a real track type was set.
  std::optional<TrackData> tracks = TrackData{};
  std::vector<CollectionData> collectable;
  std::vector<ObstacleData> obstacles;
  std::vector<InteractionData> interactions;
  std::vector<CurvePoints> splinePoints;
  std::vector<EnviornmentData> enviornment;
  std::string LevelName;
  LevelType levelType = LevelType::None;
};
// The key has no initializer in these five entry types, so build them with braces:
// TracksOnlyData{} gives type None, while a plain local declaration leaves the key unset.
struct TracksOnlyData { TrackTypes type; plat::TemplateRef assetPrefab; };
struct CollectableData { CollectionTypes type; plat::TemplateRef assetPrefab; };
struct ObstaclesData { ObstacleName name; plat::TemplateRef assetPrefab; };
struct InteractionsData { InteractionTypes type; plat::TemplateRef assetPrefab; };
struct EnviornmentPropData { EnviornmentTypes name; plat::TemplateRef assetPrefab; };
// Each list is keyed by its own enum, so equal numbers in two lists are unrelated: 1 is
// DoubleBlock among the tracks but BadDatingDress among the obstacles.
struct PrefabsInfo {
  std::vector<TracksOnlyData> trackOnlyDatas;
  std::vector<CollectableData> collectableDatas;
  std::vector<ObstaclesData> obstaclesDatas;
  std::vector<InteractionsData> interactionsDatas;
  std::vector<EnviornmentPropData> enviornmentPropDatas;
};
}
namespace KZ::Hypercasual::LevelGenerator {
// The number indexes the table without a range check, so the value must be a declared member. The
// result views a string literal, which lives as long as the program, so callers may keep it.
inline std::string_view NameOf(TrackTypes v) { static const char* n[] = {"None","DoubleBlock"}; return n[static_cast<int>(v)]; }
inline std::string_view NameOf(CollectionTypes v) { static const char* n[] = {"None"}; return n[static_cast<int>(v)]; }
inline std::string_view NameOf(InteractionTypes v) { static const char* n[] = {"None"}; return n[static_cast<int>(v)]; }
// Member k must stand at position k: TrashBin is 7 and n[7] is "TrashBin". If a member is added to
// the enum but not here, the members after it get the name of a neighbour, and the last one reads
// past the end.
inline std::string_view NameOf(ObstacleName v) { static const char* n[] = {"None","BadDatingDress","GoodDatingDress","BadDatingHair","GoodDatingHair","GoodDatingShoes","BadDatingShoes","TrashBin","Perfume","Shower","GoodFlower","BadFlower","Cash","MovingCash","PrincessCrown","Mud","BadWeddingDress","GoodWeddingDress","BadWeddingHair","GoodWeddingHair","GoodWeedingHeadPiece","BadWeddingHeadPiece","GoodWeddingShoes","BadWeddingShoes","GoodChair","BadChair","GoodRug","BadRug","RainyWeather","SunnyWeather","Fireworks","NightDay","WindGate","JunkFoods","Vodka","Smoking","Party","Yoga","Meat","Juice","Salad","HoneymoonBed","GoodMaternityDress","BadMaternityDress","BadWeddingDecor","GoodWeddingDecor","Seagways","GoodBabyClothes","BadBabyClothes","GoodBabyMotherClothes","BadBabyMotherClothes","Feeder","StuffToy","BabyCereal","Weed","Vine","Coffee","BabyCart","GoodToddlerClothes","BadToddlerClothes","FruitBasket","ColorBox","PuzzleBox","ColdDrink","StinkySocks","ElectricSockets","RacingCar","GoodToddlerMotherClothes","BadToddlerMotherClothes","MartialArtsBand","Kareoke","Telescope","Redbull","Donut","FireCracker","Scooter","KidBadDress","KidGoodDress","KidMomBadDress","KidMomGoodDress","GoodTeeth","BadTeeth","Littering","NoLittering","HealthyFood","UnHealthyFood","EarlyTeenGoodDress","EarlyTeenBadDress","EarlyTeenMomGoodDress","EarlyTeenMomBadDress","Baseball","ScienceLab","ExtinctAnimal","CasinoCards","Guns","DrugsInjection","RollerSkates","MathProblemRight","MathProblemWrong","HealthyFoodRight","HealthyFoodWrong","MoreApplesRight","MoreApplesWrong","MuscularArmRight","MuscularArmWrong","AdultScientistDress","AdultInfluencerDress","AdultMomGoodDress","AdultMomBadDress","ScientistCareer","InfluencerCareer","PhysicsEquation","TestTubeRack","Microscope","MagnifyingGlass","LabGlasses","Iphone","GoPro","RingLight","Tripod","Mic","Skateboard","Tiktok","Linkedin","PostingReels","SubmittingJournals","PaidPromotions","ScienceJob","TiktokStarAward","NoblePrize","BabyAngel"}; return n[static_cast<int>(v)]; }
// The same position rule holds here, even where names look out of sequence: "Level08Final" has to
// follow "Level02Ramp", because its number is 26.
inline std::string_view NameOf(EnviornmentTypes v) { static const char* n[] = {"None","BadChairs","GoodChairs","Level01Final","Level02Final","Level03Final","GoodRug01","GoodRug02","BadRug01","BadRug02","BadRug03","BadRug04","Fireworks01","Fireworks02","Fireworks03","Level04Final","Level05Final","Level06Final","Level07Final","GoodFlowerDecor","BadFlowerDecor","GoodStageFlowerDecor","BadStageFlowerDecor","GoodStageCurtain","BadStageCurtain","Level02Ramp","Level08Final"}; return n[static_cast<int>(v)]; }
}
