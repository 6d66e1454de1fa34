#ifndef WNDID_H
#define WNDID_H

// Window ids: each window passes its id in sg_showed, and the skin sizes
// the windows by the same numbers.  The main window uses 16; a window that
// owns pop-ups of its own reports them with ids of its own numbering.
enum WndId {
    ID_WND_INFO = 0,
    ID_WND_MSG = 1,
    ID_WND_VK = 2,
    ID_WND_VKN = 3,
    ID_WND_FILE = 4,
    ID_WND_BACKUP = 5,
    ID_WND_SEARCH = 6,
    ID_WND_SETUP = 7,
    ID_WND_LOGIN = 8,
    ID_WND_STATUS = 9,
    ID_WND_PTZ = 10,
    ID_WND_ZOOM = 11,
    ID_WND_SYSINFO = 12,
    ID_WND_ALARMCTRL = 13,
    ID_WND_SPLIT = 14,
    ID_WND_AUDIO = 15
};

#endif
