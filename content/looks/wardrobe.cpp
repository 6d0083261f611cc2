/*
 * Tables say which garment, hairstyle or shoes belong to which gate, and small linear searches
 * read them. G::None marks what is worn at the start, so it recurs from rack to rack and can't
 * serve as a search key. A gate's sign is drawn from the same rows: the gate is looked up among
 * the garments, then the hair, then the shoes, and the piece found is built, scaled to the sign
 * and posed. The tables are built once and never change, so references and pointers into them stay
 * good until the program ends.
 */
#include "content/looks/wardrobe.h"

namespace content::looks {

namespace c = colours;
using G = Gate;
using c::hex;

// Each wearer has one rack, and its first outfit is the G::None one. A gate should appear in one
// row only, since piece_on_sign stops at the first match. The heroine's rack must stay in front
// because rack_of falls back to it.
const std::vector<Rack>& racks() {
    // Only the Teen rows go on to name shoes. The others stop after the garment, which leaves
    // shoes_title null and the shoe fields at their defaults, so test the title before using it.
    static const std::vector<Rack> table = {
        {Wearer::Heroine,
         Build::Woman,
         {{G::None,
           "Summer Dress",
           {Top::Bodice, Bottom::Skirt, 0.23f, 0.35f, Detail::Belt, hex(0x8EC5F5), hex(0x8EC5F5), c::white}},
          // A date dress flares from the waist to the knee; a frumpy one is shapeless and dull.
          {G::GoodDatingDress,
           "Date Dress",
           {Top::Bodice, Bottom::Skirt, 0.25f, 0.65f, Detail::Bow, hex(0xE8324F), hex(0xE8324F), hex(0xFFD1DC)}},
          {G::BadDatingDress,
           "Frumpy Dress",
           {Top::Sleeved, Bottom::Skirt, 0.1f, 0.02f, Detail::Patches, hex(0x8C7A5B), hex(0x8C7A5B), hex(0x6E6048)}},
          // A gown reaches the ground.
          {G::GoodWeddingDress,
           "Bridal Gown",
           {Top::Bodice, Bottom::Skirt, 0.012f, 0.7f, Detail::Train, hex(0xFFFDF8), hex(0xFFFDF8), hex(0xF2D38A)}},
          {G::BadWeddingDress,
           "Plain Gown",
           {Top::Sleeved, Bottom::Skirt, 0.02f, 0.12f, Detail::None, hex(0xA9A6A0), hex(0xA9A6A0), hex(0xA9A6A0)}}}},
        // A maternity dress is loose over the belly.
        {Wearer::Pregnant,
         Build::Pregnant,
         {{G::None,
           "Loose Tunic",
           {Top::Tee, Bottom::Skirt, 0.2f, 0.3f, Detail::None, hex(0xC9B3E6), hex(0xC9B3E6), c::white}},
          {G::GoodMaternityDress,
           "Comfy Dress",
           {Top::Bodice, Bottom::Skirt, 0.14f, 0.45f, Detail::Bow, hex(0x9ED8A8), hex(0x9ED8A8), c::white}},
          {G::BadMaternityDress,
           "Tight Jeans",
           {Top::Tee, Bottom::Trousers, 0, 0, Detail::None, hex(0xE0B8C0), hex(0x34508A), c::white}}}},
        {Wearer::BabyMother,
         Build::Woman,
         {{G::None,
           "Knit Cardigan",
           {Top::Sleeved, Bottom::Skirt, 0.2f, 0.2f, Detail::Buttons, hex(0xD9A87E), hex(0x8A6A5A), hex(0xF5E6D0)}},
          {G::GoodBabyMotherClothes,
           "Smart Outfit",
           {Top::Jacket, Bottom::Trousers, 0, 0, Detail::Buttons, hex(0x4E7FD9), hex(0x2E3A5A), c::gold}},
          {G::BadBabyMotherClothes,
           "Old Pyjamas",
           {Top::Sleeved, Bottom::Baggy, 0, 0, Detail::Stripes, hex(0x9A9A80), hex(0x8A8A70), hex(0xC8C8A8)}}}},
        {Wearer::Baby,
         Build::Baby,
         {{G::None,
           "Plain Romper",
           {Top::Romper, Bottom::None, 0, 0, Detail::None, hex(0xF5F0DC), hex(0xF5F0DC), c::white}},
          {G::GoodBabyClothes,
           "Cosy Onesie",
           {Top::Romper, Bottom::None, 0, 0, Detail::Buttons, hex(0xFFD45C), hex(0xFFD45C), c::white}},
          {G::BadBabyClothes,
           "Itchy Wool",
           {Top::Romper, Bottom::None, 0, 0, Detail::Patches, hex(0x8C8070), hex(0x8C8070), hex(0x6E6048)}}}},
        {Wearer::ToddlerMother,
         Build::Woman,
         {{G::None,
           "Jeans and Tee",
           {Top::Tee, Bottom::Trousers, 0, 0, Detail::None, hex(0xEDE6DA), hex(0x4A63A8), c::white}},
          {G::GoodToddlerMotherClothes,
           "Chic Outfit",
           {Top::Bodice, Bottom::Skirt, 0.2f, 0.4f, Detail::Belt, hex(0xE8557A), hex(0xE8557A), c::gold}},
          {G::BadToddlerMotherClothes,
           "Stained Shirt",
           {Top::Tee, Bottom::Trousers, 0, 0, Detail::Stains, hex(0xC9BE8E), hex(0x6E6A5A), c::white}}}},
        {Wearer::Toddler,
         Build::Toddler,
         {{G::None,
           "Striped Tee",
           {Top::Tee, Bottom::Shorts, 0, 0, Detail::Stripes, hex(0xFF9F43), hex(0x3C5A99), c::white}},
          {G::GoodToddlerClothes,
           "Cute Dungarees",
           {Top::Bib, Bottom::Trousers, 0, 0, Detail::Buttons, hex(0x5A8CFF), hex(0xFFE08A), c::gold}},
          {G::BadToddlerClothes,
           "Torn Clothes",
           {Top::Tee, Bottom::Shorts, 0, 0, Detail::Patches, hex(0x8A7A66), hex(0x5E5A4E), hex(0xB89A6A)}}}},
        {Wearer::KidMother,
         Build::Woman,
         {{G::None,
           "Wool Sweater",
           {Top::Sleeved, Bottom::Skirt, 0.15f, 0.2f, Detail::Stripes, hex(0xB84A4A), hex(0x5A4A6A), hex(0xE8C8A0)}},
          {G::KidMomGoodDress,
           "Smart Blazer",
           {Top::Jacket, Bottom::Skirt, 0.2f, 0.1f, Detail::Buttons, hex(0x27356B), hex(0x27356B), c::gold}},
          {G::KidMomBadDress,
           "Baggy Tracksuit",
           {Top::Sleeved, Bottom::Baggy, 0, 0, Detail::Stripes, hex(0x8C8C8C), hex(0x7A7A7A), c::white}}}},
        {Wearer::Kid,
         Build::Kid,
         {{G::None,
           "Play Clothes",
           {Top::Tee, Bottom::Shorts, 0, 0, Detail::None, hex(0x4CC38A), hex(0x3C5A99), c::white}},
          {G::KidGoodDress,
           "School Uniform",
           {Top::Jacket, Bottom::Skirt, 0.19f, 0.25f, Detail::Tie, hex(0x1F3A8A), hex(0x5A5A7A), hex(0xD62F4B)}},
          {G::KidBadDress,
           "Scruffy Clothes",
           {Top::Tee, Bottom::Baggy, 0, 0, Detail::Patches, hex(0x8C7350), hex(0x6E6048), hex(0xB89A6A)}}}},
        {Wearer::TeenMother,
         Build::Woman,
         {{G::None,
           "Silk Blouse",
           {Top::Sleeved, Bottom::Skirt, 0.18f, 0.2f, Detail::Collar, hex(0xF3DCC4), hex(0x6E5A8A), c::white}},
          {G::EarlyTeenMomGoodDress,
           "Elegant Suit",
           {Top::Jacket, Bottom::Trousers, 0, 0, Detail::Buttons, hex(0x3A3A48), hex(0x3A3A48), c::gold}},
          {G::EarlyTeenMomBadDress,
           "Worn Cardigan",
           {Top::Sleeved, Bottom::Skirt, 0.12f, 0.05f, Detail::Patches, hex(0x8C8066), hex(0x7A6E58), hex(0x6E6048)}}}},
        {Wearer::Teen,
         Build::Teen,
         {{G::None,
           "Denim Jacket",
           {Top::Jacket, Bottom::Trousers, 0, 0, Detail::Buttons, hex(0x4A6FB3), hex(0x2E3A5A), c::white},
           "Canvas Shoes",
           Shoe::Sneakers,
           hex(0xEDE6DA)},
          {G::EarlyTeenGoodDress,
           "Trendy Outfit",
           {Top::Tee, Bottom::Skirt, 0.24f, 0.5f, Detail::Sparkles, hex(0xFF6FA8), hex(0xB47CFF), c::white},
           "White Trainers",
           Shoe::Trainers,
           c::white},
          {G::EarlyTeenBadDress,
           "Sloppy Hoodie",
           {Top::Hoodie, Bottom::Baggy, 0, 0, Detail::Stains, hex(0x7A7A70), hex(0x5E5A50), c::white},
           "Muddy Sneakers",
           Shoe::Sneakers,
           hex(0x6E5030)}}},
        {Wearer::AdultMother,
         Build::Woman,
         {{G::None,
           "House Dress",
           {Top::Sleeved, Bottom::Skirt, 0.12f, 0.2f, Detail::Buttons, hex(0xB8A4CC), hex(0xB8A4CC), c::white}},
          {G::AdultMomGoodDress,
           "Graceful Dress",
           {Top::Bodice, Bottom::Skirt, 0.05f, 0.5f, Detail::Belt, hex(0x7A3A8A), hex(0x7A3A8A), c::gold}},
          {G::AdultMomBadDress,
           "Shabby Dress",
           {Top::Sleeved, Bottom::Skirt, 0.1f, 0.05f, Detail::Stains, hex(0x8C8066), hex(0x8C8066), c::white}}}},
        // The adult daughter wears the outfit of her career.
        {Wearer::Daughter,
         Build::Woman,
         {{G::None,
           "Casual Wear",
           {Top::Tee, Bottom::Trousers, 0, 0, Detail::None, hex(0x7FC4D9), hex(0x3C5A99), c::white}},
          {G::AdultScientistDress,
           "Lab Coat",
           {Top::Coat, Bottom::Trousers, 0.2f, 0.1f, Detail::Buttons, c::white, hex(0x3C4A66), hex(0x6C8CFF)}},
          {G::AdultInfluencerDress,
           "Glam Outfit",
           {Top::Bodice, Bottom::Skirt, 0.3f, 0.55f, Detail::Sparkles, hex(0xFF4FA0), hex(0xFF4FA0), c::gold}}}},
    };
    return table;
}

// Returns a reference into the static table, which is why the loop takes each rack by reference: a
// copy would die with the loop.
const Rack& rack_of(Wearer w) {
    for (const Rack& r : racks())
        if (r.wearer == w) return r;
    // Each Wearer has a rack at present. One added without a rack would silently get the heroine's
    // outfits and the Woman build, and an empty table would make front() undefined.
    return racks().front();
}

// The gates here must differ from those in racks(), which piece_on_sign searches first; a gate in
// both would show a garment on its sign and never the hair.
const std::vector<Hairdo>& hairdos() {
    // A ponytail, a neat glossy salon style, lumpy messy hair; the wedding's updo and its bad hair day.
    static const std::vector<Hairdo> table = {
        {G::None, "Ponytail", Hair::Ponytail, hex(0x6B4226)},
        {G::GoodDatingHair, "Salon Hair", Hair::Salon, hex(0xC98A3A)},
        {G::BadDatingHair, "Messy Hair", Hair::Messy, hex(0x5A4A3A)},
        {G::GoodWeddingHair, "Bridal Updo", Hair::Updo, hex(0x8A5A2B)},
        {G::BadWeddingHair, "Bad Hair Day", Hair::Frizz, hex(0x6E6A60)},
    };
    return table;
}

// The heels flag is kept apart from the style, and nothing ties the two together: here it is true
// in just the two Shoe::Heels rows, so change both at once. The colour can carry alpha, as the
// glass heels do with 0.8.
const std::vector<Footwear>& footwear() {
    // Heels raise the heel, trainers and boots are chunky, flats are flat.
    static const std::vector<Footwear> table = {
        {G::None, "Ballet Flats", Shoe::Flats, hex(0xF7B6C8), false},
        {G::GoodDatingShoes, "High Heels", Shoe::Heels, hex(0xD62F4B), true},
        {G::BadDatingShoes, "Flat Shoes", Shoe::Sneakers, hex(0x7A5A3A), false},
        {G::GoodWeddingShoes, "Glass Heels", Shoe::Heels, hex(0xCDEBFF, 0.8f), true},
        {G::BadWeddingShoes, "Rubber Boots", Shoe::Boots, hex(0x3E8E4A), false},
    };
    return table;
}

const Basics* basics_of(Wearer w) {
    // Each stage's mother has her own hair, greying by the Adult stage; the children grow theirs.
    static const Basics table[] = {
        {Wearer::Pregnant, Hair::Long, hex(0x7A4A2A), Shoe::Flats, c::white},
        {Wearer::BabyMother, Hair::Bun, hex(0x6B4226), Shoe::Flats, hex(0xE8B0C0)},
        {Wearer::Baby, Hair::Tuft, hex(0xC98A3A), Shoe::Flats, hex(0xFFF3C4)},
        {Wearer::ToddlerMother, Hair::Ponytail, hex(0x5A3A22), Shoe::Trainers, hex(0xFF8FB1)},
        {Wearer::Toddler, Hair::Curly, hex(0xC98A3A), Shoe::Trainers, hex(0xFF6B6B)},
        {Wearer::KidMother, Hair::Bob, hex(0x6B4226), Shoe::Smart, hex(0x3A2A2A)},
        {Wearer::Kid, Hair::Ponytail, hex(0x8A5A2B), Shoe::Trainers, c::white},
        {Wearer::TeenMother, Hair::Bun, hex(0x6B4A32), Shoe::Smart, hex(0x2E2530)},
        {Wearer::Teen, Hair::Long, hex(0x8A5A2B), Shoe::Sneakers, c::white},
        {Wearer::AdultMother, Hair::Bun, hex(0xA59A90), Shoe::Smart, hex(0x5A3A4A)},
        {Wearer::Daughter, Hair::Salon, hex(0x4A3028), Shoe::Smart, hex(0xFF8FB1)},
    };
    // The reference matters here, since the address returned must be that of the table's row and
    // not of a loop copy.
    for (const Basics& b : table)
        if (b.wearer == w) return &b;
    // The heroine has no row and ends up here, so callers must be ready for null.
    return nullptr;
}

// Parts are built afresh on each call and returned by value, centred near the origin at roughly
// the size of a sign. The test against G::None in each search keeps the starting pieces off signs;
// without it, G::None would match the heroine's first dress.
LookParts piece_on_sign(Gate gate) {
    for (const Rack& r : racks())
        for (const Outfit& o : r.outfits)
            if (o.gate == gate && gate != G::None) {
                // The garment on a hanger, as tall as the sign's panel.
                const Frame& f = frame_of(r.build);
                // Scaling by the build's own shoulder height makes a baby's romper fill the sign
                // as fully as a gown. With shoulders at 0.635, k is 1 / 0.685, about 1.46, and the
                // 0.05 leaves room above them.
                const float k = 1.0f / (f.shoulder_y + 0.05f);
                // The figure's ground level, y 0, drops to the panel's lower edge at -0.5; in the
                // same example the shoulders land at about 0.43.
                LookParts p = placed(garment(r.build, o.garment), k, {0, -0.5f, 0});
                // The hook and the bar below are added after the scaling, so they are in the
                // sign's own units and come out the same size for each build. The bar at 0.47 lies
                // just above the scaled shoulders.
                p += ring({0, 0.52f, 0}, {0.24f, 0.04f, 0.05f}, c::gold).turned({90, 0, 0});
                p += box({0, 0.47f, 0}, {0.5f, 0.03f, 0.03f}, c::gold);
                return p;
            }
    for (const Hairdo& h : hairdos())
        if (h.gate == gate && gate != G::None) {
            // The style on a head, turned a little so that its shape shows.
            const Frame& f = frame_of(Build::Woman);
            // Brings the head's radius to 0.34 whatever the frame says, so the ball below ends up
            // 0.68 wide.
            const float k = 0.34f / f.head_r;
            // Hair is shaped to sit on a head, so it gets a bare one in skin colour. The ball's
            // size is given as diameters, hence the factors near 2.
            LookParts p = {ball({0, f.head_y, 0}, Vec3{2, 1.96f, 1.92f} * f.head_r, c::skin)};
            p += hair(Build::Woman, h.style, h.colour);
            // placed() does not scale its move, so the head's height is multiplied by k here to
            // bring its centre exactly to the origin. After 150 degrees, what faced +z points to
            // about x 0.5, z -0.87.
            return turned_y(placed(p, k, {0, -f.head_y * k, 0}), 150);
        }
    for (const Footwear& s : footwear())
        if (s.gate == gate && gate != G::None) {
            // A pair seen from the side.
            const float k = 4.5f;
            // The quarter turn lays the shoes' z axis along x and puts one shoe behind the other:
            // a part at x 0.04 is scaled to 0.18 and ends at z -0.18. The scale can be a fixed
            // number because only the Woman build is used.
            return turned_y(placed(shoes(Build::Woman, s.style, s.colour), k, {0, -0.15f, 0}), 90);
        }
    // G::None and any gate without a row in the three tables give an empty list.
    return {};
}

}  // namespace content::looks
