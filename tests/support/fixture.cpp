/*
 * Routes the helpers' failures into GoogleTest, and gives control tests their loading, their
 * picture comparisons and a check for leaked objects at the end.
 */
#include "support/fixture.h"

namespace velk::test {

WindowTest::WindowTest() {
    SetFailureReporter([](const std::string& what, Where where) {
        ADD_FAILURE_AT(where.file_name(), where.line()) << what;
    });
}

ControlTest::~ControlTest() {
    ForgetHandlers();
    Release();
    // Asked only after Release, because what the container still holds would count as alive.
    EXPECT_TRUE(Server::Get().CanUnloadNow()) << "An object of the module is still alive";
}

Events ControlTest::Load(const Schema& schema, LoadMode mode) {
    EXPECT_TRUE(test::Load(*this, schema, mode)) << "A loader refused a part of the schema";
    Call("SetNotModified");
    // Taken last, so that whatever SetNotModified may record is handed out too and not left for
    // the test to find.
    return TakeEvents();
}

testing::AssertionResult ControlTest::ScreenIsUpToDate() const {
    // The screen is read before the repaint, which could paint over the very pixels this looks
    // for.
    const Picture before = Screen();
    return SamePictures(before, Picture::Repainted(Window()));
}

testing::AssertionResult SamePictures(const Picture& a, const Picture& b) {
    if (a == b) return testing::AssertionSuccess();
    SaveScreenshot("difference_a", a);
    SaveScreenshot("difference_b", b);
    if (a.Width() != b.Width() || a.Height() != b.Height()) {
        return testing::AssertionFailure() << a << " against " << b;
    }
    const auto [left, top, right, bottom] = a.Differences(b);
    return testing::AssertionFailure() << "The pictures differ from (" << left << ", " << top
                                       << ") to (" << right << ", " << bottom << ")";
}

}  // namespace velk::test
