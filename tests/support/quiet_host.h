// The host of a document that has no control: it hands out no ids and shows nothing.
#pragma once

#include "model/erdmodell.h"
#include "text/sprachen.h"

namespace velk {

class QuietHost final : public DocumentHost {
    std::optional<ElementId> RequestNewID() override { return std::nullopt; }
    void InvalidateArea(const Rect&) override {}
    const sprachen& GetLanguage() const override { return language_; }
    void ShowNotice(const std::string&, const std::string&) override {}

    sprachen language_;
};

}  // namespace velk
