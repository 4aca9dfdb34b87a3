// A host for loads that are tested without a control.
#pragma once

#include <functional>
#include <vector>

#include "exchange/loader.h"
#include "model/fake_host.h"

namespace velk::test {

// Refuses the empty name, and gives a table that is called "a" the name "a0".
class FakeLoadHost : public FakeHost, public LoadHost {
public:
    bool RequestKeywordCheck(const std::string& name, NameRule) override {
        meanwhile();
        return !name.empty();
    }
    std::optional<std::string> MakeUniqueName(std::string name, NameKind) override {
        meanwhile();
        if (name.empty()) return std::nullopt;
        return name == "a" ? "a0" : name;
    }
    void MarkModified() override {
        ++modifications;
        meanwhile();
    }
    void ShowWarning(Message message) override {
        warnings.push_back(message);
        meanwhile();
    }
    void LayOutAllTables() override { layOut(); }

    std::function<void()> meanwhile = [] {};  // what the container does from inside each call
    std::function<void()> layOut = [] {};
    int modifications = 0;
    std::vector<Message> warnings;
};

}  // namespace velk::test
