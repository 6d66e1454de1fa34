#ifndef SKINIDS_H
#define SKINIDS_H

// Numbers of the skin: the pixmaps cut from the skin image, the colours
// sampled from its swatches, the size ids of TRes::getSize and the shared
// layout metrics of TRes::metric.  Plain C++ so that the skin-image generator
// compiles it too.

// Pixmaps 21..220.  A four-frame strip holds the frames normal, active
// (hover), selected (pressed) and disabled from left to right.  The ids
// without a name are the colour swatches (see skinColorSwatch) and the 1x1
// pixmap 63.
enum PixId {
    PIX_FIRST = 21,
    PIX_BUTTON = 21,
    PIX_ARROW_LEFT = 23,
    PIX_ARROW_RIGHT = 24,
    PIX_INFOBAR_BG = 25,
    PIX_INFO_ICON_0 = 27,   // .. PIX_INFO_ICON_12 = 39
    PIX_INFO_ICON_12 = 39,
    PIX_SMALL_BTN_0 = 40,   // .. 47
    PIX_SMALL_BTN_7 = 47,
    PIX_MENU_ICON_0 = 48,   // .. 57
    PIX_MENU_ICON_9 = 57,
    PIX_MENU_TAB_0 = 59,
    PIX_MENU_TAB_1 = 60,
    PIX_SETUP_BG = 62,
    PIX_PAGE_BG = 64,
    PIX_SUB_BTN_0 = 67,
    PIX_SUB_BTN_1 = 68,
    PIX_CHECK_OFF = 70,
    PIX_CHECK_ON = 71,
    PIX_CHECK_2 = 72,
    PIX_CHECK_3 = 73,
    PIX_PTZPAD_0 = 74,      // .. 82
    PIX_PTZPAD_8 = 82,
    PIX_BACKUP_BG = 83,
    PIX_TAB_OFF = 86,
    PIX_TAB_ON = 87,
    PIX_MSGWND_BG = 88,
    PIX_STATUSWND_BG = 91,
    PIX_LOGIN_BG = 94,
    PIX_KEYBOARD_BG = 97,
    PIX_NUMPAD_BG = 100,
    PIX_PTZPRESET_BG = 103,
    PIX_PTZBAR_BTN = 106,
    PIX_PTZ_ICON_0 = 108,   // .. 111
    PIX_PTZ_ICON_3 = 111,
    PIX_PTZ_KEY_0 = 112,    // .. 121
    PIX_PTZ_KEY_9 = 121,
    PIX_SUBDLG_BG = 122,
    PIX_POPUP_BG = 125,
    PIX_UPGRADE_BG = 128,
    PIX_OSD_ICON_0 = 131,   // .. 142
    PIX_OSD_ICON_11 = 142,
    PIX_PTZSETUP_BG = 143,
    PIX_SEARCH_BG = 146,
    PIX_SPLITBAR_BG = 147,
    PIX_AUDIOBAR_BG = 149,
    PIX_INFO_ICON_13 = 155,
    PIX_INFO_ICON_14 = 156,
    PIX_LAYOUT_BTN_0 = 157, // .. PIX_LAYOUT_BTN_23 = 180
    PIX_LAYOUT_BTN_23 = 180,
    PIX_CHECK_4 = 181,
    PIX_OUTPUT_PICTURE = 182,
    PIX_LIST_ARROW_0 = 183, // .. 186
    PIX_LIST_ARROW_3 = 186,
    PIX_LAYOUT_BTN_24 = 187, // .. PIX_LAYOUT_BTN_29 = 192
    PIX_LAYOUT_BTN_29 = 192,
    PIX_MENU_ICON28_0 = 193, // .. PIX_MENU_ICON28_21 = 214
    PIX_MENU_ICON28_21 = 214,
    PIX_LAYOUT_BTN_30 = 215, // .. PIX_LAYOUT_BTN_33 = 218
    PIX_LAYOUT_BTN_33 = 218,
    PIX_MENU_ICON28_22 = 219,
    PIX_MENU_ICON28_23 = 220,
    PIX_LAST = 220,
    PIX_COUNT = 221
};

// Colours 0..38; 0..37 come from swatches of the skin image, 38 is fixed.
enum ClrId {
    CLR_BUTTON_TEXT = 0,
    CLR_INFOBAR_TEXT = 1,
    CLR_MENU_TITLE = 2,
    CLR_MENU_TEXT = 3,
    CLR_PAGE_TITLE = 4,
    CLR_PAGE_TEXT = 5,
    CLR_SUBDLG_TITLE = 6,
    CLR_SUBDLG_TEXT = 7,
    CLR_TAB_TEXT = 8,
    CLR_SEARCH_TITLE = 9,
    CLR_SEARCH_TEXT = 10,
    CLR_BACKUP_TITLE = 11,
    CLR_BACKUP_TEXT = 12,
    CLR_MSGWND_TITLE = 13,
    CLR_MSGWND_TEXT = 14,
    CLR_STATUSWND_TITLE = 15,
    CLR_STATUSWND_TEXT = 16,
    CLR_LOGIN_TITLE = 17,
    CLR_LOGIN_TEXT = 18,
    CLR_KEYBOARD_TITLE = 19,
    CLR_KEYBOARD_TEXT = 20,
    CLR_NUMPAD_TITLE = 21,
    CLR_NUMPAD_TEXT = 22,
    CLR_PTZSETUP_TITLE = 23,
    CLR_PTZSETUP_TEXT = 24,
    CLR_PTZPRESET_TITLE = 25,
    CLR_PTZPRESET_TEXT = 26,
    CLR_PTZBAR = 27,
    CLR_POPUP_TITLE = 28,
    CLR_POPUP_TEXT = 29,
    CLR_UPGRADE_TITLE = 30,
    CLR_UPGRADE_TEXT = 31,
    CLR_BAR = 32,
    CLR_CTRL_BASE = 33,
    CLR_CTRL_TEXT = 34,
    CLR_CTRL_FRAME = 35,
    CLR_CTRL_DISABLED = 36,
    CLR_CTRL_FOCUS = 37,
    CLR_LIGHT = 38,
    CLR_COUNT = 39,
    CLR_SAMPLED = 38        // colours 0..37 are sampled
};

// Size ids of TRes::getSize besides the window ids 0..15 and the pixmap ids.
enum SizeId {
    SZ_SCREEN = 16,
    SZ_PAGE = 19,
    SZ_WND20 = 20
};

// Layout metrics of TRes::metric shared by the setup pages; the other ids
// 0..233 are used by number by the screens that own them.
enum MetricId {
    MET_PREVIEW_X = 11,
    MET_PREVIEW_Y = 12,
    MET_PREVIEW_W = 13,
    MET_PREVIEW_H = 14,
    MET_CTRL_X = 15,
    MET_ROW_Y = 16,
    MET_ROW_GAP = 17,
    MET_CTRL_W = 18,
    MET_ROW_H = 19,
    MET_LABEL_X = 20,
    MET_LABEL_W = 21,
    MET_CHTAB_X = 23,
    MET_CHTAB_Y = 24,
    MET_CHTAB_GAP = 25,
    MET_CHTAB_STEP = 27,
    MET_BTN_Y = 28,
    MET_BTN_X = 29,
    MET_BTN_STEP = 30,
    MET_PANEL_X = 38,
    MET_PANEL_Y = 39,
    MET_PANEL_W = 40,
    MET_PANEL_H = 41,
    MET_LAST = 233
};

#endif
