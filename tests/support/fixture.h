// The fixtures for tests of windows and of the whole control, with all that such tests use.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/container.h"
#include "support/input.h"
#include "support/language.h"
#include "support/modal.h"
#include "support/picture.h"
#include "support/schema.h"

namespace velk::test {

// Watches for modal windows, and leaves no key or button down for the next test.
class WindowTest : public testing::Test {
protected:
    WindowTest();
    ~WindowTest() override { ReleaseInput(); }

private:
    ModalWatch watch_;
};

// The test is the container. It fails when the control outlives it.
class ControlTest : public WindowTest, public Container {
public:
    using Container::Run;  // GoogleTest has a private one

protected:
    explicit ControlTest(const ContainerOptions& options = {}) : Container(options) {}
    ~ControlTest() override;

    // Loads the schema and starts afresh: nothing is recorded, and the control is not modified.
    // Gives the events that were recorded until then.
    Events Load(const Schema& schema, LoadMode mode = LoadMode::Fresh);
    Events Export() { return test::Export(*this); }

    Picture Screen() const { return Picture::Of(Window()); }
    // Holds when the screen shows what a full repaint shows.
    testing::AssertionResult ScreenIsUpToDate() const;
};

testing::AssertionResult SamePictures(const Picture& a, const Picture& b);

}  // namespace velk::test
