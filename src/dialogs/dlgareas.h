// The dialog in which storage areas and their extents are created, changed and deleted.
#pragma once

#include <optional>
#include <vector>

#include "dialogs/area_rules.h"
#include "dialogs/dialog_frame.h"
#include "model/erdmodell.h"
#include "resources/dialogs/area.h"

namespace velk {

// Save, Delete and the extent buttons change the document at once; OK stores nothing.
class dlgareas : public DialogFrame {
public:
    // The document is held by reference and has to outlive the dialog.
    dlgareas(DialogContext context, erdmodell& document);

private:
    void OnInitDialog() override;
    void OnOK() override;
    void OnSelchangeArea();
    void OnSaveArea();
    void OnNewArea();
    void OnDeleteArea();
    void OnApplicationData();
    void OnAfterImage();
    void OnBeforeImage();

    // Takes its selection from shown_, not from the row selected before, so shown_ has to be right
    // before the call.
    void FillAreaCombo() const;
    void SelectShownArea() const;
    void ResetAreaForm();
    void ShowArea(area& storage);
    void ShowForm(const AreaForm& form) const;
    void ShowType(AreaType type) const;
    void ShowBlockSize(bool show) const;
    // Reads the controls afresh at each call; no copy of the form is kept as a member that could
    // fall behind them.
    AreaForm ReadForm() const;
    bool IsAreaModified() const;
    bool ValidateIdentity() const;
    bool ValidateSizes() const;

    void OnNewExtent();
    void OnExtentProperties();
    void OnDeleteExtent();
    void ShowExtentControls(bool show) const;
    // Not const, unlike the other fill and show helpers for the lists, because it also rebuilds
    // listed_.
    void FillExtentList();
    // last tells the check whether the extent closes its area. It is true for a new extent, which
    // goes behind the others.
    std::optional<areaextent> EditExtent(areaextent extent, bool last) const;

    erdmodell& document_;
    // Not owned: the area belongs to document_, and the pointer has to be given up when that area
    // is deleted.
    area* shown_ = nullptr;            // none while a new area is typed
    // Not owned, and in ascending order of extent number. Empty while shown_ is null.
    std::vector<areaextent*> listed_;  // the extent of each row

    ComboBox list_{this, IDC_AREA_LIST};
    Button new_{this, IDC_AREA_NEW};
    Button delete_{this, IDC_AREA_DELETE};
    Button applicationData_{this, IDC_AREA_APPLICATION_DATA};
    Button afterImage_{this, IDC_AREA_AFTER_IMAGE};
    Button beforeImage_{this, IDC_AREA_BEFORE_IMAGE};
    Edit name_{this, IDC_AREA_NAME};
    Edit number_{this, IDC_AREA_NUMBER};
    ComboBox clusterSize_{this, IDC_AREA_CLUSTER_SIZE};
    DialogItem blockSizeLabel_{this, IDC_AREA_BLOCK_SIZE_LABEL};
    ComboBox blockSize_{this, IDC_AREA_BLOCK_SIZE};
    Button save_{this, IDC_AREA_SAVE};
    DialogItem extentsLabel_{this, IDC_AREA_EXTENTS_LABEL};
    ListBox extents_{this, IDC_AREA_EXTENTS};
    Button newExtent_{this, IDC_AREA_NEW_EXTENT};
    Button extentProperties_{this, IDC_AREA_EXTENT_PROPERTIES};
    Button deleteExtent_{this, IDC_AREA_DELETE_EXTENT};
};

}  // namespace velk
