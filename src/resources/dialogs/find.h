// The ids of the search dialog.
#pragma once

#include "resources/dialogs/common.h"

#define IDD_FIND 246
#define IDC_FIND_TEXT_LABEL 201
#define IDC_FIND_TEXT 340
#define IDC_FIND_SCOPE_LABEL 202
#define IDC_FIND_TABLES 341
#define IDC_FIND_FIELDS 342
