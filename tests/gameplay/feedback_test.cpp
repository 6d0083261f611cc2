// The badges health changes raise on the interface: one per change from a
// fixed pool, pictures of each kind in turn, and no badge (nor picture used up)
// when every slot is busy.
#include <set>

#include "gameplay/FeedbackHandler.h"
#include "platform/ui/image.h"
#include "tests/gameplay/run_fixture.h"

namespace runtest {
namespace {

class FeedbackTest : public RunGame {
protected:
    FeedbackHandler& Badges() { return FeedbackHandler::Instance().checked(); }
    // A gate's health change: a badge of its kind.
    void Change(float value) { Stats().UpdateHealthValue(value, true); }
    // The pictures of the badges shown now, in slot order.
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (auto& slot : Badges().feedbackHolders)
            if (slot.feedbacks->active_self()) out.push_back(slot.feedbackImage->sprite);
        return out;
    }
};

TEST_F(FeedbackTest, AFullPoolDropsTheBadgeAndUsesUpNoPicture) {
    Boot(LevelType::Dating);
    ASSERT_EQ(Badges().feedbackHolders.size(), 4u);
    for (float v : {5.0f, 5.0f, -5.0f, 5.0f, 5.0f}) Change(v);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Wow", "Great", "Oops", "Lovely"}));
    EXPECT_EQ(Badges().posIndex, 3) << "the dropped fifth used no picture";
    // Each badge pops in, rises and pops out; then its slot is free again.
    h.advance_game(1.3);
    EXPECT_TRUE(Shown().empty());
    for (float v : {5.0f, 5.0f, -5.0f}) Change(v);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"Perfect", "Wow", "Ugh"})) << "each kind goes on and wraps";
}

TEST_F(FeedbackTest, TheTiltIsDrawnFromMinus15To14) {
    Boot(LevelType::Dating);
    std::set<int> tilts;
    for (int round = 0; round < 150; ++round) {
        Change(1);
        for (auto& slot : Badges().feedbackHolders)
            if (slot.isAvailable) {
                float z = slot.feedbacks->local_euler().z;
                tilts.insert(static_cast<int>(std::lround(z > 180 ? z - 360 : z)));
            }
        h.advance_game(1.3);
    }
    ASSERT_FALSE(tilts.empty());
    EXPECT_GE(*tilts.begin(), -15);
    EXPECT_LE(*tilts.rbegin(), 14);
    EXPECT_GT(tilts.size(), 15u) << "tilts spread over the range";
}

}  // namespace
}  // namespace runtest
