/*
 * Puts the texts of the language file on a dialog's title and controls. Each dialog has a table
 * that pairs the number of a text with the control that shows it. TranslateDialog picks the table
 * through LabelsOf, leaves out rows meant for the other variant, and sets the remaining texts one
 * by one. It needs a dialog whose controls already exist. A new control gets its text by a new
 * row, without any change to the code.
 */
#include "dialogs/translation.h"

#include <span>

#include "resources/dialogs/area.h"
#include "resources/dialogs/association.h"
#include "resources/dialogs/details.h"
#include "resources/dialogs/field.h"
#include "resources/dialogs/find.h"
#include "resources/dialogs/index.h"
#include "resources/dialogs/sequence.h"
#include "resources/dialogs/table.h"

namespace velk {
namespace {

// Some dialogs come in two forms with different wording. Variant rows apply when the caller passes
// true, NoVariant rows when it passes false.
enum class When { Always, Variant, NoVariant };

// The entry is the number of the text within its dialog, not the row's place in the table, so rows
// may be moved but not renumbered on their own.
struct Label {
    int entry;
    int control;
    When when = When::Always;
};

// Stands for the dialog's own title.
constexpr int kCaption = 0;

// The entries 13, 17 to 23 and 31 have no row here, which is why the numbers are written out
// rather than counted.
constexpr Label kTableLabels[] = {
    {0, kCaption},
    {1, IDC_TABLE_NAME_LABEL},
    {2, IDC_TABLE_FIELDS_LABEL},
    {3, IDC_TABLE_INDEXES_LABEL},
    {4, IDC_TABLE_CREATE_FIELD},
    {5, IDC_TABLE_FIELD_PROPERTIES},
    {6, IDC_TABLE_DELETE_FIELD},
    {7, IDC_TABLE_CREATE_INDEX},
    {8, IDC_TABLE_INDEX_PROPERTIES},
    {9, IDC_TABLE_DELETE_INDEX},
    {10, IDC_TABLE_OPTIONAL_GROUP},
    {11, IDC_TABLE_DUMP_NAME_LABEL},
    {12, IDC_TABLE_LABEL_LABEL},
    {14, IDC_TABLE_REPLICATION_LABEL},
    {15, IDC_TABLE_HIDDEN},
    {16, IDC_TABLE_FROZEN},
    {24, IDC_TABLE_TYPE_LABEL},
    {25, IDC_TABLE_LINK_LABEL},
    {26, IDC_TABLE_TRIGGERS},
    {27, IDC_TABLE_VALIDATION},
    {28, IDC_TABLE_STRING_ATTRS},
    {29, IDOK},
    {30, IDCANCEL},
    {32, IDC_TABLE_LINKED},
};

// The two sides of the association have separate controls and separate texts: 5 to 8 serve the
// first, 9 to 12 the second. Entries 21 to 24 have no row.
constexpr Label kAssociationLabels[] = {
    {0, kCaption},
    {1, IDC_ASSO_TABLES_LABEL},
    {2, IDC_ASSO_TABLE1_LABEL},
    {3, IDC_ASSO_TABLE2_LABEL},
    {4, IDC_ASSO_CARDINALITY_LABEL},
    {5, IDC_ASSO_ONE1},
    {6, IDC_ASSO_ZERO_OR_ONE1},
    {7, IDC_ASSO_ZERO_OR_MANY1},
    {8, IDC_ASSO_MANY1},
    {9, IDC_ASSO_ONE2},
    {10, IDC_ASSO_ZERO_OR_ONE2},
    {11, IDC_ASSO_ZERO_OR_MANY2},
    {12, IDC_ASSO_MANY2},
    {13, IDC_ASSO_PAIRS_LABEL},
    {14, IDC_ASSO_ADD_FIELDS},
    {15, IDC_ASSO_REMOVE_FIELDS},
    {16, IDC_ASSO_MOVE_UP},
    {17, IDC_ASSO_MOVE_DOWN},
    {18, IDC_ASSO_NAMES_LABEL},
    {19, IDOK},
    {20, IDCANCEL},
    {25, IDC_ASSO_CHANGE_PARENT},
    {26, IDC_ASSO_ACTIVE},
};

// Entries 5 and 6 share one control. Their conditions exclude each other, so exactly one is set:
// with variant true it is 6, otherwise 5.
constexpr Label kSequenceLabels[] = {
    {0, kCaption},
    {1, IDC_SEQUENCE_LIST_LABEL},
    {2, IDC_SEQUENCE_NAME_LABEL},
    {3, IDC_SEQUENCE_INITIAL_LABEL},
    {4, IDC_SEQUENCE_INCREMENT_LABEL},
    {5, IDC_SEQUENCE_LIMIT_LABEL, When::NoVariant},
    {6, IDC_SEQUENCE_LIMIT_LABEL, When::Variant},
    {7, IDC_SEQUENCE_SERVER_LABEL},
    {8, IDC_SEQUENCE_DB_LINK_LABEL},
    {9, IDC_SEQUENCE_OWNER_LABEL},
    {10, IDC_SEQUENCE_SERVER},
    {11, IDC_SEQUENCE_DB_LINK},
    {12, IDC_SEQUENCE_OWNER},
    {13, IDC_SEQUENCE_NEW},
    {14, IDC_SEQUENCE_SAVE},
    {15, IDC_SEQUENCE_DELETE},
    {16, IDC_SEQUENCE_CYCLE},
    {17, IDC_SEQUENCE_LIMIT_ACTIVE},
    {18, IDOK},
    {19, IDCANCEL},
};

// The gaps at 9, 12 to 14 and 24 are entries without a row. Closing them would give the controls
// that follow the wrong texts.
constexpr Label kFieldLabels[] = {
    {0, kCaption},
    {1, IDC_FIELD_NAME_LABEL},
    {2, IDC_FIELD_TYPE_LABEL},
    {3, IDC_FIELD_FORMAT_LABEL},
    {4, IDC_FIELD_LABEL_LABEL},
    {5, IDC_FIELD_COLUMN_LABEL_LABEL},
    {6, IDC_FIELD_INITIAL_LABEL},
    {7, IDC_FIELD_ORDER_LABEL},
    {8, IDC_FIELD_DECIMALS_LABEL},
    {10, IDC_FIELD_HELP_TEXT_LABEL},
    {11, IDC_FIELD_OPTIONAL_GROUP},
    {15, IDC_FIELD_MANDATORY},
    {16, IDC_FIELD_CASE_SENSITIVE},
    {17, IDC_FIELD_EXTENT},
    {18, IDC_FIELD_TRIGGERS},
    {19, IDC_FIELD_VALIDATION},
    {20, IDC_FIELD_VIEW_AS},
    {21, IDC_FIELD_STRING_ATTRS},
    {22, IDOK},
    {23, IDCANCEL},
    {25, IDC_FIELD_POSITION_LABEL},
    {26, IDC_FIELD_LINK_LABEL},
    {27, IDC_FIELD_LINKED},
};

// No row has a condition, so the variant flag makes no difference for this dialog.
constexpr Label kIndexLabels[] = {
    {0, kCaption},
    {1, IDC_INDEX_NAME_LABEL},
    {2, IDC_INDEX_TABLE_FIELDS_LABEL},
    {3, IDC_INDEX_FIELDS_LABEL},
    {4, IDC_INDEX_DESCRIPTION_LABEL},
    {5, IDC_INDEX_PRIMARY},
    {6, IDC_INDEX_ACTIVE},
    {7, IDC_INDEX_UNIQUE},
    {8, IDC_INDEX_WORD_INDEX},
    {9, IDC_INDEX_ABBREVIATED},
    {10, IDC_INDEX_ASCENDING},
    {11, IDC_INDEX_DESCENDING},
    {12, IDC_INDEX_ADD},
    {13, IDC_INDEX_REMOVE},
    {14, IDC_INDEX_MOVE_UP},
    {15, IDC_INDEX_MOVE_DOWN},
    {16, IDOK},
    {17, IDCANCEL},
};

// Here the title itself depends on the variant: entry 0 for true, entry 1 for false. The controls
// are labelled alike in both forms.
constexpr Label kTriggerLabels[] = {
    {0, kCaption, When::Variant},
    {1, kCaption, When::NoVariant},
    {2, IDC_TRIGGER_EVENT_LABEL},
    {3, IDC_TRIGGER_OPTIONS_LABEL},
    {4, IDC_TRIGGER_CODE_LABEL},
    {5, IDC_TRIGGER_FILE_LABEL},
    {6, IDC_TRIGGER_CHECK_CRC},
    {7, IDC_TRIGGER_OVERRIDABLE},
    {8, IDC_TRIGGER_DELETE},
    {9, IDC_TRIGGER_REVERT},
    {10, IDC_TRIGGER_STORE},
    {11, IDOK},
    {12, IDCANCEL},
};

// The title, the expression and the message each have a pair of texts, the even entry for the
// variant and the odd one for the other form. A pair needs both rows, or one form would keep the
// text from its resource.
constexpr Label kValidationLabels[] = {
    {0, kCaption, When::Variant},
    {1, kCaption, When::NoVariant},
    {2, IDC_VALIDATION_EXPRESSION_LABEL, When::Variant},
    {3, IDC_VALIDATION_EXPRESSION_LABEL, When::NoVariant},
    {4, IDC_VALIDATION_MESSAGE_LABEL, When::Variant},
    {5, IDC_VALIDATION_MESSAGE_LABEL, When::NoVariant},
    {6, IDOK},
    {7, IDCANCEL},
};

// IDOK and IDCANCEL are the same in all dialogs, but their entries are not: OK is 5 here and 9 in
// the dialog for fields. The texts cannot be shared between the tables.
constexpr Label kTableStringAttrsLabels[] = {
    {0, kCaption},
    {1, IDC_TABLE_ATTRS_HEADING},
    {2, IDC_TABLE_ATTRS_OPTIONS},
    {3, IDC_TABLE_ATTRS_LABEL_LABEL},
    {4, IDC_TABLE_ATTRS_MESSAGE_LABEL},
    {5, IDOK},
    {6, IDCANCEL},
};

// Rows 3 to 8 label the six edits that dlgfieldstringattrs binds, in the same order. An attribute
// added there needs a label here.
constexpr Label kFieldStringAttrsLabels[] = {
    {0, kCaption},
    {1, IDC_FIELD_ATTRS_HEADING},
    {2, IDC_FIELD_ATTRS_OPTIONS},
    {3, IDC_FIELD_ATTRS_LABEL_LABEL},
    {4, IDC_FIELD_ATTRS_COLUMN_LABEL_LABEL},
    {5, IDC_FIELD_ATTRS_FORMAT_LABEL},
    {6, IDC_FIELD_ATTRS_INITIAL_LABEL},
    {7, IDC_FIELD_ATTRS_HELP_LABEL},
    {8, IDC_FIELD_ATTRS_MESSAGE_LABEL},
    {9, IDOK},
    {10, IDCANCEL},
};

// A row names the control that carries the text, so an edit or a list appears through its separate
// label, while a button such as Copy is named directly.
constexpr Label kViewAsLabels[] = {
    {0, kCaption},
    {1, IDC_VIEW_AS_PHRASE_LABEL},
    {2, IDC_VIEW_AS_WIDGETS_LABEL},
    {3, IDC_VIEW_AS_COPY},
    {4, IDOK},
    {5, IDCANCEL},
};

// The group for the area and the one for its extents have their own buttons, so New and Delete
// occur twice, as 10 and 11 for the area and as 13 and 15 for an extent.
constexpr Label kAreaLabels[] = {
    {0, kCaption},
    {1, IDC_AREA_LIST_LABEL},
    {2, IDC_AREA_TYPE_LABEL},
    {3, IDC_AREA_NAME_LABEL},
    {4, IDC_AREA_NUMBER_LABEL},
    {5, IDC_AREA_BLOCK_SIZE_LABEL},
    {6, IDC_AREA_EXTENTS_LABEL},
    {7, IDC_AREA_APPLICATION_DATA},
    {8, IDC_AREA_AFTER_IMAGE},
    {9, IDC_AREA_BEFORE_IMAGE},
    {10, IDC_AREA_NEW},
    {11, IDC_AREA_DELETE},
    {12, IDC_AREA_SAVE},
    {13, IDC_AREA_NEW_EXTENT},
    {14, IDC_AREA_EXTENT_PROPERTIES},
    {15, IDC_AREA_DELETE_EXTENT},
    {16, IDOK},
    {17, IDCANCEL},
};

// The extent has a dialog number of its own, so its entries start again at 0 and do not continue
// those of the area.
constexpr Label kExtentLabels[] = {
    {0, kCaption},
    {1, IDC_EXTENT_PATH_LABEL},
    {2, IDC_EXTENT_TYPE_LABEL},
    {3, IDC_EXTENT_SIZE_LABEL},
    {4, IDC_EXTENT_FIXED_LENGTH},
    {5, IDC_EXTENT_RAW_PARTITION},
    {6, IDOK},
    {7, IDCANCEL},
};

// The numbers run on across the columns: read each line from left to right before adding the next
// entry.
constexpr Label kFindLabels[] = {
    {0, kCaption},        {1, IDC_FIND_TEXT_LABEL}, {2, IDC_FIND_SCOPE_LABEL},
    {3, IDC_FIND_TABLES}, {4, IDC_FIND_FIELDS},     {5, IDOK},
    {6, IDCANCEL},
};

// The span only points at a table, which works because the tables have static lifetime. A table
// built inside this function would be gone on return.
std::span<const Label> LabelsOf(LanguageDialog number) {
    switch (number) {
        case LanguageDialog::Table: return kTableLabels;
        case LanguageDialog::Association: return kAssociationLabels;
        case LanguageDialog::Sequence: return kSequenceLabels;
        case LanguageDialog::Field: return kFieldLabels;
        case LanguageDialog::Index: return kIndexLabels;
        case LanguageDialog::Trigger: return kTriggerLabels;
        case LanguageDialog::Validation: return kValidationLabels;
        case LanguageDialog::TableStringAttrs: return kTableStringAttrsLabels;
        case LanguageDialog::FieldStringAttrs: return kFieldStringAttrsLabels;
        case LanguageDialog::ViewAs: return kViewAsLabels;
        case LanguageDialog::Area: return kAreaLabels;
        case LanguageDialog::Extent: return kExtentLabels;
        case LanguageDialog::Find: return kFindLabels;
    }
    // Reached for a number without a case. The empty span makes TranslateDialog do nothing, so a
    // dialog that was forgotten above keeps the texts of its resource.
    return {};
}

}  // namespace

void TranslateDialog(const sprachen& language, HWND dialog, LanguageDialog number, bool variant) {
    // Naming the one condition to leave out lets Always pass in both forms without a test of its
    // own.
    const When skipped = variant ? When::NoVariant : When::Variant;
    for (const auto [entry, control, when] : LabelsOf(number)) {
        // The value 0 selects the dialog window, whose text is its title. No control with the id 0
        // can therefore be labelled through these tables.
        const HWND target = control == kCaption ? dialog : GetDlgItem(dialog, control);
        // GetDlgItem returns null for a control that the dialog lacks. Such a row is passed over
        // and the rest are still translated.
        if (!target || when == skipped) continue;
        // The enumerator's value is used as the dialog's number in the language file, so
        // reordering LanguageDialog would fetch the texts of other dialogs.
        const std::string text =
            language.GetText(Section::Dialogs, static_cast<int>(number), entry);
        SetWindowTextA(target, text.c_str());
    }
}

}  // namespace velk
