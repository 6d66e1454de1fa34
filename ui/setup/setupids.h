#ifndef SETUPIDS_H
#define SETUPIDS_H

// The setup menu's button and page ids, and the actions that pages, the
// menu and the main window exchange.  0..37 are shared: the menu's leaving
// actions (0..2), the tabs and a page's Apply (its page id).

enum SetupPageId {
    Btn_Shutdown = 0,
    Btn_Ok = 1,
    Btn_Cancel = 2,
    Btn_Display = 3,
    Btn_Display_Osd = 4,
    Btn_Display_Disp = 5,
    Btn_Display_SpotHd = 6,
    Btn_Display_Spot = 7,
    Btn_Display_Color = 8,
    Btn_Record = 9,
    Btn_Record_Record = 10,
    Btn_Record_Group = 11,
    Btn_Record_Schedule = 12,
    Btn_Record_Holiday = 13,
    Btn_Record_Eventin = 14,
    Btn_Device = 15,
    Btn_Device_Camera = 16,
    Btn_Device_Private = 17,
    Btn_Device_Audio = 18,
    Btn_Device_Motion = 19,
    Btn_Device_Alarm = 20,
    Btn_Device_Ptz = 21,
    Btn_Device_Ctrl = 22,
    Btn_Device_Pos = 23,
    Btn_Network = 24,
    Btn_Network_Addr = 25,
    Btn_Network_Port = 26,
    Btn_Network_Ddns = 27,
    Btn_Network_Email = 28,
    Btn_Network_NetCtrl = 29,
    Btn_Network_Status = 30,
    Btn_System = 31,
    Btn_System_Dt = 32,
    Btn_System_User = 33,
    Btn_System_Strg = 34,
    Btn_System_Smart = 35,
    Btn_System_Slog = 36,
    Btn_System_Config = 37,
    SETUP_BTN_COUNT = 38
};

enum SetupAction {
    Act_PowerOff = 0,
    Act_SetupOk = 1,
    Act_SetupCancel = 2,
    Act_OsdAlpha = 38,
    Act_ColorApply = 39,
    Act_ColorBright = 40,
    Act_ColorContrast = 41,
    Act_ColorSaturation = 42,
    Act_ColorHue = 43,
    Act_DispReso = 44,
    Act_DispColor = 45,
    Act_InfoCamera = 46,
    Act_PrvApply = 47,
    Act_AudioMon = 48,
    Act_MotionArea = 49,
    Act_MotionSens = 50,
    Act_InfoMotion = 51,
    Act_MotionView = 52,
    Act_PtzDevice = 53,
    Act_PtzTestUp = 54,
    Act_PtzTestDown = 55,
    Act_PtzTestLeft = 56,
    Act_PtzTestRight = 57,
    Act_InfoPos = 59,
    Act_InfoDhcp = 60,
    Act_TestUpnp = 61,
    Act_InfoUpnp = 62,
    Act_TestDdns = 63,
    Act_InfoDdns = 64,
    Act_TestEmail = 65,
    Act_InfoStatus = 66,
    Act_TestNtp = 67,
    Act_RegFinger = 68,
    Act_InfoStrg = 69,
    Act_FormatStrg = 70,
    Act_CheckStrg = 71,
    Act_InfoSmart = 72,
    Act_LoadSlog = 73,
    Act_RefreshSlog = 74,
    Act_PageSlog = 75,
    Act_ExportSlog = 76,
    Act_UsbDetect = 77,
    Act_UsbMount = 78,
    Act_ConfUpgrade = 79,
    Act_ConfExport = 80,
    Act_ConfImport = 81,
    Act_ConfDefault = 82,
    Act_PipShow = 83,
    Act_PipHide = 84,
    Act_PipChange = 85,
    Act_SvcBoardTest = 86,
    Act_SvcDelConfig = 87,
    Act_SvcDelLog = 88,
    Act_SvcFormat = 89
};

// The tabs in menu order and the pages each owns (first..last page id).
inline bool isSetupTab(int id)
{
    return id == Btn_Display || id == Btn_Record || id == Btn_Device || id == Btn_Network
        || id == Btn_System;
}
inline bool isSetupPage(int id)
{
    return id > Btn_Display && id < SETUP_BTN_COUNT && !isSetupTab(id);
}
// The tab a page belongs to (a tab answers itself); -1 for 0..2.
inline int setupTabOf(int id)
{
    if (id < Btn_Display || id >= SETUP_BTN_COUNT)
        return -1;
    if (id >= Btn_System)
        return Btn_System;
    if (id >= Btn_Network)
        return Btn_Network;
    if (id >= Btn_Device)
        return Btn_Device;
    if (id >= Btn_Record)
        return Btn_Record;
    return Btn_Display;
}
// The last page of a tab.
inline int setupTabLast(int tab)
{
    switch (tab) {
    case Btn_Display: return Btn_Display_Color;
    case Btn_Record: return Btn_Record_Eventin;
    case Btn_Device: return Btn_Device_Pos;
    case Btn_Network: return Btn_Network_Status;
    case Btn_System: return Btn_System_Config;
    default: return -1;
    }
}

#endif
