// A host for documents that are tested without a control.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/erdmodell.h"
#include "text/sprachen.h"

namespace velk::test {

class FakeHost : public DocumentHost {
public:
    std::optional<ElementId> RequestNewID() override {
        return answerId ? answerId() : std::nullopt;
    }
    void InvalidateArea(const Rect&) override {}
    const sprachen& GetLanguage() const override { return language_; }
    void ShowNotice(const std::string&, const std::string& text) override {
        notices.push_back(text);
    }

    std::function<std::optional<ElementId>()> answerId;  // without one, every request is refused
    std::vector<std::string> notices;

private:
    sprachen language_;  // has no file, so every text is empty
};

}  // namespace velk::test
