// The search window's arrow-key focus table: fixed links of the left
// column and links of the bottom band that depend on the search mode.
#include "tsearchwnd.h"

#include "tdvrapi.h"

namespace {

// Sets the four directions of one entry in the order right, left, down, up and leaves its widget
// alone. A null argument clears that direction, which linkModeEntries later turns into a link to
// the entry's own widget.
void link(TFocusLink &e, QWidget *right, QWidget *left, QWidget *down, QWidget *up)
{
    e.right = right;
    e.left = left;
    e.down = down;
    e.up = up;
}

} // namespace

void TSearchWnd::keyMatch()
{
    // Without the mode combo there are no controls to link yet. The widget pointers in m_focus
    // must be filled before this runs, because the links are read out of the same table.
    if (!m_cbMode)
        return;
    auto W = [this](int entry) { return m_focus[entry].widget; };
    const int cams = cameraButtons();
    const int videos = videoCount();

    link(m_focus[F_Mode], W(F_Mode), W(F_Mode), W(F_Cmd0), W(F_Calendar));
    // Refresh, Option / Backup, Import / Exit, Full Screen.
    link(m_focus[F_Cmd0 + 0], W(F_Cmd0 + 1), W(F_Cmd0 + 1), W(F_Cmd0 + 2), W(F_Mode));
    link(m_focus[F_Cmd0 + 1], W(F_Cmd0 + 0), W(F_Cmd0 + 0), W(F_Cmd0 + 3), W(F_Mode));
    link(m_focus[F_Cmd0 + 2], W(F_Cmd0 + 3), W(F_Cmd0 + 3), W(F_Cmd0 + 4), W(F_Cmd0 + 0));
    link(m_focus[F_Cmd0 + 3], W(F_Cmd0 + 2), W(F_Cmd0 + 2), W(F_Cmd0 + 5), W(F_Cmd0 + 1));
    link(m_focus[F_Cmd0 + 4], W(F_Cmd0 + 5), W(F_Cmd0 + 5), W(F_Cam0), W(F_Cmd0 + 2));
    link(m_focus[F_Cmd0 + 5], W(F_Cmd0 + 4), W(F_Cmd0 + 4), W(F_Cam0), W(F_Cmd0 + 3));

    // Camera buttons in navigation rows.
    const int cols = videos >= 32 ? 6 : videos >= 20 ? 5 : 4;
    // Rounds up, so a short last row counts as a row: 16 cameras in 6 columns give (16 + 5) / 6 =
    // 3.
    const int camRows = cams > 0 ? (cams + cols - 1) / cols : 0;
    for (int i = 0; i < 16; ++i) {
        if (i >= cams) {
            // Entries past the camera count lead back to themselves in all four directions, which
            // also overwrites links from a time when more cameras were shown.
            link(m_focus[F_Cam0 + i], W(F_Cam0 + i), W(F_Cam0 + i), W(F_Cam0 + i), W(F_Cam0 + i));
            continue;
        }
        const int row = i / cols, col = i % cols;
        const int rowFirst = row * cols;
        // The last row may be short, so the wrap needs its real end. With 16 cameras in 6 columns
        // the third row runs from 12 to 15: Right on 15 goes to 12 and Left on 12 goes to 15.
        const int rowLast = qMin(cams, rowFirst + cols) - 1;
        const int right = i == rowLast ? rowFirst : i + 1;
        const int left = i == rowFirst ? rowLast : i - 1;
        const int below = i + cols;
        // A button with nothing right beneath it leaves the camera block for the first layout
        // button, even from a row that is not the last. With 16 cameras in 6 columns, button 9
        // goes down to 15 but button 10 goes to the layouts.
        QWidget *down = below < cams ? W(F_Cam0 + below) : W(F_Layout0);
        QWidget *up = row == 0 ? W(F_Cmd0 + 4) : W(F_Cam0 + i - cols);
        link(m_focus[F_Cam0 + i], W(F_Cam0 + right), W(F_Cam0 + left), down, up);
        (void)col;
    }

    // Layout buttons: three rows of four.
    const int lays = layoutButtons();
    // Rounds up like the camera rows: 9 layouts use three rows. A negative count is taken as 0.
    const int usedRows = (qMax(0, g_api.m_numLayout) + 3) / 4;
    QWidget *lastCamRowFirst = camRows > 0 ? W(F_Cam0 + (camRows - 1) * cols) : W(F_Cmd0 + 4);
    for (int i = 0; i < 12; ++i) {
        const int row = i / 4, col = i % 4;
        const int right = row * 4 + (col + 1) % 4;
        // Adding 3 modulo 4 steps one to the left without going below zero: column 0 becomes 3,
        // column 2 becomes 1.
        const int left = row * 4 + (col + 3) % 4;
        QWidget *down;
        // Down stays inside the layout block while another used row follows. With no used rows at
        // all, the first row goes straight to the playback buttons.
        if (row + 1 < qMax(1, usedRows)) {
            const int below = i + 4;
            // Where the row below is short, Down lands on its last button: with 6 buttons, number
            // 3 would go to 7 and gets 5 instead. The qMax keeps the index at 0 when there are no
            // buttons.
            down = below < lays ? W(F_Layout0 + below) : W(F_Layout0 + qMax(0, lays - 1));
        } else {
            down = W(F_Pb0 + 3);
        }
        QWidget *up = row == 0 ? lastCamRowFirst : W(F_Layout0 + i - 4);
        link(m_focus[F_Layout0 + i], W(F_Layout0 + right), W(F_Layout0 + left), down, up);
    }
    // Playback buttons: one row, wrapping.
    for (int i = 0; i < 6; ++i)
        link(m_focus[F_Pb0 + i], W(F_Pb0 + (i + 1) % 6), W(F_Pb0 + (i + 5) % 6), W(F_Calendar),
             W(F_Layout0 + 8));

    // The calendar's Down and Up.
    m_focus[F_Calendar].down = W(F_Mode);
    // The calendar closes the vertical ring between the playback row and the mode combo. Its Right
    // and Left depend on the mode and are set by the call that follows.
    m_focus[F_Calendar].up = W(F_Pb0 + 3);
    linkModeEntries();
}

// Links the calendar, the mode's fields and the time line or list into a horizontal ring, with the
// fields forming a vertical ring of their own. Links of other modes are not cleared. They do no
// harm to the arrow path, as the entries linked here lead only to the calendar and to fields of
// the same mode. The order of the fields matches the rows that layoutCtrl gives them, so a change
// in one place needs the same change in the other.
void TSearchWnd::linkModeEntries()
{
    auto W = [this](int entry) { return m_focus[entry].widget; };
    TFocusLink *f = m_focus;
    switch (m_mode) {
    case Mode_Time:
        f[F_Calendar].right = W(F_EventChk);
        f[F_Calendar].left = W(F_Graph);
        link(f[F_EventChk], W(F_Graph), W(F_Calendar), W(F_Time), W(F_Goto));
        link(f[F_Time], W(F_Graph), W(F_Calendar), W(F_Goto), W(F_EventChk));
        link(f[F_Goto], W(F_Graph), W(F_Calendar), W(F_EventChk), W(F_Time));
        link(f[F_Graph], W(F_Calendar), W(F_EventChk), W(F_Graph), W(F_Graph));
        break;
    case Mode_Event:
        f[F_Calendar].right = W(F_Type);
        f[F_Calendar].left = W(F_List);
        // With just two fields in the ring, Up and Down both lead to the other one.
        link(f[F_Type], W(F_List), W(F_Calendar), W(F_Channel), W(F_Channel));
        link(f[F_Channel], W(F_List), W(F_Calendar), W(F_Type), W(F_Type));
        link(f[F_List], W(F_Calendar), W(F_Type), W(F_List), W(F_List));
        break;
    case Mode_Pos:
        f[F_Calendar].right = W(F_PosText);
        f[F_Calendar].left = W(F_List);
        link(f[F_PosText], W(F_List), W(F_Calendar), W(F_DateChk), W(F_PosSearch));
        link(f[F_DateChk], W(F_List), W(F_Calendar), W(F_From), W(F_PosText));
        link(f[F_From], W(F_List), W(F_Calendar), W(F_To), W(F_DateChk));
        link(f[F_To], W(F_List), W(F_Calendar), W(F_PosSearch), W(F_From));
        link(f[F_PosSearch], W(F_List), W(F_Calendar), W(F_PosText), W(F_To));
        link(f[F_List], W(F_Calendar), W(F_PosText), W(F_List), W(F_List));
        break;
    case Mode_Thumbnail:
        f[F_Calendar].right = W(F_Channel);
        f[F_Calendar].left = W(F_Graph);
        link(f[F_Channel], W(F_Graph), W(F_Calendar), W(F_Interval), W(F_Goto));
        link(f[F_Interval], W(F_Graph), W(F_Calendar), W(F_Time), W(F_Channel));
        link(f[F_Time], W(F_Graph), W(F_Calendar), W(F_Goto), W(F_Interval));
        link(f[F_Goto], W(F_Graph), W(F_Calendar), W(F_Channel), W(F_Time));
        link(f[F_Graph], W(F_Calendar), W(F_Channel), W(F_Graph), W(F_Graph));
        break;
    case Mode_Panorama:
        f[F_Calendar].right = W(F_Channel);
        f[F_Calendar].left = W(F_Graph);
        link(f[F_Channel], W(F_Graph), W(F_Calendar), W(F_Time), W(F_Goto));
        link(f[F_Time], W(F_Graph), W(F_Calendar), W(F_Goto), W(F_Channel));
        link(f[F_Goto], W(F_Graph), W(F_Calendar), W(F_Channel), W(F_Time));
        link(f[F_Graph], W(F_Calendar), W(F_Channel), W(F_Graph), W(F_Graph));
        break;
    default:
        // Before the first mode: the calendar leads back to the column.
        f[F_Calendar].right = W(F_Mode);
        f[F_Calendar].left = W(F_Mode);
        break;
    }
    // Entries not linked yet point at themselves; the POS view never gets
    // links.
    for (int i = 0; i < FocusCount; ++i) {
        TFocusLink &e = f[i];
        if (i == F_PosView) {
            e.right = e.left = e.down = e.up = nullptr;
            continue;
        }
        // Runs after the switch and fills empty directions only, so the links made above are kept.
        for (QWidget **p : {&e.right, &e.left, &e.down, &e.up}) {
            if (!*p)
                *p = e.widget;
        }
    }
}
