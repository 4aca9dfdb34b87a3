// The dialog for the path and the size of one extent.
#pragma once

#include "dialogs/dialog_frame.h"
#include "model/area.h"
#include "resources/dialogs/area.h"

namespace velk {

// Changes the extent only when it ends with OK; its opener tests the result.
class dlgareaextent : public DialogFrame {
public:
    dlgareaextent(DialogContext context, areaextent& extent);

private:
    void OnInitDialog() override;
    void OnOK() override;

    areaextent& extent_;
    Edit path_{this, IDC_EXTENT_PATH};
    Edit size_{this, IDC_EXTENT_SIZE};
};

}  // namespace velk
