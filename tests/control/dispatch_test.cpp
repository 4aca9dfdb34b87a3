/*
 * Invokes a method through a dispatch table with arguments packed as an automation client packs
 * them, and checks what reaches it. The fixture's Take builds the call for InvokeMember, and
 * Target keeps the record it receives. Each test then reads the HRESULT, the result, that record
 * or the index of the bad argument.
 */
#include "win/dispatch.h"

#include <gtest/gtest.h>

#include "support/callback.h"

namespace velk {
namespace {

enum class Shade : std::int16_t { Dark = 7 };

struct Place {
    float x;
    Shade shade;
};

struct Item {
    std::string name;
    Place place;
    bool flag;
};

struct Target : test::Callback<> {
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                        UINT*) override {
        return E_NOTIMPL;
    }

    std::int32_t Take(std::int32_t id, const Item& item) {
        taken = item;
        return id;
    }

    Item taken = {};
};

class Dispatching : public testing::Test {
protected:
    // The arguments are the last first, with the named ones before them.
    template <typename... Values>
    HRESULT Take(std::vector<DISPID> names, const Values&... values) {
        static constexpr DispatchMember kTable[] = {
            DispatchEntries<Target>::Method<&Target::Take>(1)};
        Variant arguments[] = {Variant(values)...};
        const DISPPARAMS call = {arguments, names.data(), sizeof...(values),
                                 static_cast<UINT>(names.size())};
        return InvokeMember(target, kTable, 1, DISPATCH_METHOD, call, &result, &badArgument);
    }

    Target target;
    Variant result;
    // Starts at an index that no call here has, so a reported one shows.
    UINT badArgument = 99;
};

TEST_F(Dispatching, ARecordTakesARunOfArguments) {
    // Read from the right, 42 is the id, and the record's fields follow with nested ones in place:
    // name, x from "3", shade 7, and flag from 2.
    ASSERT_EQ(Take({}, 2, 7, "3", "name", 42), S_OK);
    EXPECT_EQ(result.As<std::int32_t>(), 42);
    EXPECT_EQ(target.taken.name, "name");
    EXPECT_EQ(target.taken.place.x, 3);
    EXPECT_EQ(target.taken.place.shade, Shade::Dark);
    EXPECT_TRUE(target.taken.flag);
}

TEST_F(Dispatching, NamedArgumentsComeInAnyOrder) {
    ASSERT_EQ(Take({2, 4, 3}, 3.0f, true, 7, "name", 42), S_OK);
    EXPECT_EQ(target.taken.place.x, 3);
    EXPECT_EQ(target.taken.place.shade, Shade::Dark);
    // Position 2 is given twice, which leaves position 4, the flag, without a value.
    EXPECT_EQ(Take({2, 2, 3}, 3.0f, true, 7, "name", 42), DISP_E_PARAMNOTFOUND);
}

TEST_F(Dispatching, ABadArgumentIsNamedAndNothingRuns) {
    // 70000 does not fit the 16 bits under Shade; its index counts from the left of the reversed
    // array.
    EXPECT_EQ(Take({}, true, 70000, 3.0f, "name", 42), DISP_E_OVERFLOW);
    EXPECT_EQ(badArgument, 1u);
    EXPECT_EQ(target.taken.name, "");
}

}  // namespace
}  // namespace velk
