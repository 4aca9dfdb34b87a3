// The control's property page, which says that there is nothing to set.
#pragma once

#include "resources/resource.h"
#include "win/property_page.h"

namespace velk {

class CVelkPropPage final : public PropertyPage {
public:
    CVelkPropPage()
        : PropertyPage({.dialog = IDD_PROPERTY_PAGE,
                        .caption = IDS_PAGE_CAPTION,
                        .documentation = "Namen, die im Steuerelement angezeigt werden",
                        .helpFile = "Velk.HLP"}) {}
};

}  // namespace velk
