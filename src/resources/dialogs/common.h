// The ids that mean the same in every dialog that has them.
#pragma once

#define IDC_HELP_BUTTON 354
#define IDC_ATTRIBUTE_LIST 356
#define IDC_ATTRIBUTE_VALUE 363
