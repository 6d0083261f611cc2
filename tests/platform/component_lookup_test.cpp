// Finding components by type: the per-class table behind Object::get must give
// exactly what a dynamic_cast gives, for every shape of class a game writes.
#include <gtest/gtest.h>

#include "platform/testing/harness.h"

namespace {

using plat::Object;

// A capability a component may carry beside being a component.
struct Named {
    virtual ~Named() = default;
    virtual const char* label() const = 0;
};

// Component first, the capability second: the capability sits past the component.
class Plain : public plat::Component {};
class Labelled : public plat::Component, public Named {
public:
    const char* label() const override { return "labelled"; }
};
// The capability first: it sits before the component, at a negative distance.
class LabelFirst : public Named, public plat::Component {
public:
    const char* label() const override { return "label-first"; }
};
// Behind a virtual base the capability's place depends on the whole class, so
// the two classes below must each get their own answer.
struct Shared {
    virtual ~Shared() = default;
    int id = 0;
};
class Left : public plat::Component, public virtual Shared {};
class Wider : public Left, public virtual Shared {
public:
    double padding[3] = {};
};
// Two capabilities of one type: the look-up is ambiguous and finds nothing.
struct NameA : Named {
    const char* label() const override { return "a"; }
};
struct NameB : Named {
    const char* label() const override { return "b"; }
};
class TwoNames : public plat::Component, public NameA, public NameB {};

TEST(ComponentLookup, FindsWhatADynamicCastFindsThroughEveryShapeOfClass) {
    plat::testing::Harness h;
    h.boot();
    auto& e = h.engine();
    Object& plain = e.create_object("plain");
    plain.add<Plain>();
    Object& a = e.create_object("a");
    auto& la = a.add<Labelled>();
    Object& b = e.create_object("b");
    auto& lb = b.add<Labelled>();  // the second of a class reads the table the first filled
    Object& f = e.create_object("f");
    auto& lf = f.add<LabelFirst>();
    Object& two = e.create_object("two");
    two.add<TwoNames>();

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "first look" : "from the table");
        EXPECT_EQ(plain.get<Named>(), nullptr);
        EXPECT_EQ(a.get<Named>(), static_cast<Named*>(&la));
        EXPECT_EQ(b.get<Named>(), static_cast<Named*>(&lb));
        ASSERT_NE(f.get<Named>(), nullptr);
        EXPECT_STREQ(f.get<Named>()->label(), "label-first");
        EXPECT_EQ(f.get<LabelFirst>(), &lf);
        EXPECT_EQ(two.get<Named>(), nullptr);
        EXPECT_NE(two.get<NameB>(), nullptr);
        EXPECT_STREQ(two.get<NameB>()->label(), "b");
        EXPECT_EQ(a.get<Plain>(), nullptr);
        EXPECT_EQ(plain.get<Labelled>(), nullptr);
    }
}

TEST(ComponentLookup, AVirtualBaseIsFoundWhereEachClassKeepsIt) {
    plat::testing::Harness h;
    h.boot();
    auto& e = h.engine();
    Object& root = e.create_object("root");
    Object& left = e.create_object("left", &root);
    Object& wider = e.create_object("wider", &root);
    left.add<Left>().id = 1;
    wider.add<Wider>().id = 2;
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(left.get<Shared>(), nullptr);
        ASSERT_NE(wider.get<Shared>(), nullptr);
        EXPECT_EQ(left.get<Shared>()->id, 1);
        EXPECT_EQ(wider.get<Shared>()->id, 2);
        EXPECT_EQ(wider.get<Left>(), wider.get<Wider>());
        EXPECT_EQ(left.get<Wider>(), nullptr);
        auto all = root.get_all_in_children<Shared>();
        ASSERT_EQ(all.size(), 2u);
        EXPECT_EQ(all[0]->id + all[1]->id, 3);
    }
}

TEST(ComponentLookup, ADestroyedComponentIsNoLongerFound) {
    plat::testing::Harness h;
    h.boot();
    auto& e = h.engine();
    Object& o = e.create_object("o");
    auto& first = o.add<Labelled>();
    auto& second = o.add<Labelled>();
    EXPECT_EQ(o.get<Named>(), static_cast<Named*>(&first));
    e.destroy(first);
    EXPECT_EQ(o.get<Named>(), static_cast<Named*>(&second));
}

}  // namespace
