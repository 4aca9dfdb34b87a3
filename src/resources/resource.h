// The ids of the control's own resources.
#pragma once

// Numbers the strings, dialogs, images, menu and commands; Windows looks resources up by type, so
// a string, a dialog and a bitmap can share 1.
#define IDS_CONTROL_NAME 1
#define IDS_PAGE_NAME 2
#define IDS_PAGE_CAPTION 100

#define IDD_ABOUT 1
#define IDD_PROPERTY_PAGE 100

#define IDB_TOOLBOX 1
#define IDI_ABOUT 252

#define IDR_POPUP 201
#define ID_NEW_TABLE 32768
#define ID_NEW_ASSOCIATION 32769
#define ID_DELETE_TABLE 32770
#define ID_DELETE_ASSOCIATION 32771
#define ID_SEQUENCES 32776
#define ID_AREAS 32777
#define ID_ADD_TABLE 32778
#define ID_REMOVE_TABLE 32779
