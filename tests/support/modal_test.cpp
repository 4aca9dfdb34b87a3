/*
 * Tests the modal scripts themselves on real message boxes: the order in which scripts are served,
 * and that each kind of mismatch gives one failure and still lets the box return.
 */
#include <gtest/gtest-spi.h>

#include "support/fixture.h"

namespace velk::test {
namespace {

// Every test of a dialog trusts that a wrong, missing or unexpected window makes it fail.
class ModalScripts : public WindowTest {
protected:
    // Words the box as ExpectMessage looks for it: entry 0 as the caption, entry 1 as the text.
    static int Show(Message message, UINT style = MB_YESNO) {
        return MessageBoxA(nullptr, KeyText(message, 1).c_str(), KeyText(message, 0).c_str(),
                           style);
    }
};

TEST_F(ModalScripts, NestedWindowsComeBeforeLaterOnes) {
    ExpectDialog([](ModalWindow& box) {
        EXPECT_EQ(box.MessageIcon(), UINT{MB_ICONQUESTION});
        EXPECT_EQ(box.DefaultButton(), IDNO);
        ExpectMessage(Message::AreaInUse);
        EXPECT_EQ(Show(Message::AreaInUse, MB_OK), IDOK);
        // Return presses the default button, which is No here, hence IDNO below.
        TapKey(VK_RETURN);
    });
    ExpectMessage(Message::ConfirmNewArea, IDYES);

    EXPECT_EQ(Show(Message::ConfirmDeleteArea, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(Show(Message::ConfirmNewArea), IDYES);
}

TEST_F(ModalScripts, EveryMismatchFailsAndNoneHangs) {
    EXPECT_NONFATAL_FAILURE(Show(Message::AreaInUse), "Nothing expected");

    ExpectMessage(Message::NothingFound);
    // The key named is that of the expected message, not of the box shown.
    EXPECT_NONFATAL_FAILURE(Show(Message::AreaInUse), "Expected the message 2.71.0");

    ExpectDialog([](ModalWindow&) {});
    EXPECT_NONFATAL_FAILURE(Show(Message::AreaInUse), "left open");

    ExpectDialog([](ModalWindow& box) {
        EnableWindow(box.Item(IDYES), FALSE);
        box.Click(IDYES);
    });
    EXPECT_NONFATAL_FAILURE(Show(Message::AreaInUse), "is disabled");

    ExpectMessage(Message::AreaInUse);
    // Forgets the script as well, so the fixture's watch does not report it again.
    EXPECT_NONFATAL_FAILURE(VerifyModals(), "never came");
}

}  // namespace
}  // namespace velk::test
