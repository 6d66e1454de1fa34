/*
 * Places and paints the storage page for up to four slot rows, while the base class owns the
 * controls, the jobs and the handling of the summary. layoutControls works downwards from the
 * first disk row and keeps the label rectangles, which evtPaint later draws into. Both depend on
 * m_hddNum, so the rows are laid out again on each show before the summary is requested.
 */
#include "tsetupstrg.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>

#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tres.h"
#include "tsetupwnd.h"
#include "tstring.h"
#include "texthelpers.h"

namespace {

int met(int id)
{
    return g_res->metric(id);
}

int s(int n)
{
    return g_res->scaled(n);
}

const int kRightV = Qt::AlignRight | Qt::AlignVCenter;

} // namespace

TSetupStrg::TSetupStrg(QWidget *parent, int id, int width, int height)
    : TSetupStrgBase(parent, id, width, height, 4)
{
}

// The layout must come before the request: the reply fits its texts to the current width of the
// labels, which is set there.
void TSetupStrg::evtShow()
{
    // The rows follow the device description, which an import may rebuild.
    layoutControls();
    // Answered before the emit returns: the rows are filled below.
    emit sg_action(Act_InfoStrg, 0, 0);
    qDebug("========== TSetupStrg::sg_action ===========");
    // This leaves the state labels and "Format" buttons of existing slots as the reply set them;
    // it clears and disables those past the model's slots.
    loadControls();
    keyMatch();
}

void TSetupStrg::layoutControls()
{
    if (!m_overwrite)
        return;
    m_hddNum = storageSlots();
    const int R = met(MET_ROW_H);
    const int X0 = met(125);
    const int W = met(105);
    // Left edge of the value column, one scaled gap right of the captions.
    const int D = X0 + W + s(20);
    const int B = met(127);
    const int L = met(126);
    const int F = met(128);
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const int Y0 = met(124) + R;

    for (int i = 0; i < 4; ++i) {
        const int y = Y0 + i * R;
        const bool shown = i < m_hddNum;
        // A rectangle made from two points includes both corners, hence the -1 and -2: the box is
        // B wide and R - 2 high, one pixel inside the row at top and bottom.
        m_rcNumber[i] = QRect(QPoint(D, y + 1), QPoint(D + B - 1, y + R - 2));
        m_state[i]->setGeometry(D + B, y, L, R);
        m_format[i]->setGeometry(D + B + L, y, F, R);
        m_state[i]->setVisible(shown);
        m_format[i]->setVisible(shown);
    }
    m_rcDvr = QRect(X0, Y0, W, R);

    // Leaves one empty row under the disks: with two slots they take rows 0 and 1, and the total
    // stands in row 3.
    int y = Y0 + (m_hddNum + 1) * R;
    m_rcTotal = QRect(X0, y, W, R);
    m_total->setGeometry(D, y, L, R);
    m_formatAll->setGeometry(D + L + s(10), y, F, R);

    y += R + s(5);
    m_rcCheck = QRect(X0, y, W, R);
    m_run->setGeometry(D, y, F, R);

    y += 2 * R;
    m_rcOverwrite = QRect(X0, y, W, check.height());
    m_overwrite->setGeometry(QRect(QPoint(D, y), check));

    // With fewer than two slots y does not advance, so the rows below move up and leave no gap.
    if (m_hddNum > 1) {
        y += R + s(5);
        m_rcMirror = QRect(X0, y, W, check.height());
        m_mirrorBox->setGeometry(QRect(QPoint(D, y), check));
        m_mirrorBox->setVisible(true);
    } else {
        // The empty rectangle is what tells evtPaint to leave the mirroring caption out.
        m_rcMirror = QRect();
        m_mirrorBox->setVisible(false);
    }

    y += R + s(5);
    m_rcAutoDel = QRect(X0, y, W, R);
    m_autoDel->setGeometry(D, y, L, R);

    y += 2 * R + s(5);
    m_rcAlarm = QRect(X0, y, W, R);
    for (int k = 0; k < 4; ++k) {
        // Each box is moved right by s(20) to leave room for its slot number, which evtPaint draws
        // there.
        m_alarm[k]->setGeometry(QRect(QPoint(D + s(20) + k * s(50), y), check));
        m_alarm[k]->setVisible(k < m_hddNum);
    }

    y += R + s(5);
    m_rcAlarmOut = QRect(X0, y, W, R);
    m_alarmOut->setGeometry(D, y, L, R);
}

void TSetupStrg::evtPaint()
{
    TSetupStrgBase::evtPaint();
    QPainter p(this);
    const QColor color = g_res->color(CLR_PAGE_TEXT);
    p.setPen(color);
    drawFittedText(&p, m_rcDvr, kRightV, TString::textById(Str_Dvr));
    drawFittedText(&p, m_rcTotal, kRightV, TString::textById(Str_Total));
    drawFittedText(&p, m_rcCheck, kRightV, TString::textById(Str_HddCheck));
    drawFittedText(&p, m_rcAutoDel, kRightV, TString::textById(Str_AutoDeletion));
    drawFittedText(&p, m_rcAlarm, kRightV, TString::textById(Str_AlarmCheckHdd));
    drawFittedText(&p, m_rcAlarmOut, kRightV, TString::textById(Str_AlarmOut));
    drawFittedText(&p, m_rcOverwrite, kRightV, TString::textById(Str_HddOverwrite));
    if (m_rcMirror.isValid())
        drawFittedText(&p, m_rcMirror, kRightV, TString::textById(Str_DiskMirroring));

    p.setPen(QPen(color, 2));
    // Slots are numbered from 1 on screen and from 0 in the arrays.
    for (int k = 1; k <= m_hddNum; ++k) {
        p.drawRect(m_rcNumber[k - 1]);
        drawFittedText(&p, m_rcNumber[k - 1], Qt::AlignCenter, QString::number(k));
    }
    for (int k = 0; k < m_hddNum; ++k) {
        const QRect box = m_alarm[k]->geometry();
        // The number ends one pixel before the box, in the space layoutControls left free.
        const QRect num(QPoint(box.x() - s(20), m_rcAlarm.top() - 6), QPoint(box.x() - 1, m_rcAlarm.bottom()));
        drawFittedText(&p, num, Qt::AlignCenter, QString::number(k + 1));
    }
}

// The column from the slots' "Format" buttons to "Auto Deletion", the row
// of alarm boxes, "Alarm out"; sideways to the Storage page button.
QVector<TFocusRow> TSetupStrg::focusRows() const
{
    // The second row covers five controls in a column, from "Format" all to "Auto Deletion". The
    // alarm boxes form one row of four, so left and right move between them.
    static const TFocusRow rows[] = {
        // control    right                 left                  down                    up
        {F_Format,    F_OwnPage,            F_OwnPage,            focusStep(F_FormatAll), focusStep(F_OwnTab), 4},
        {F_FormatAll, F_OwnPage,            F_OwnPage,            focusStep(F_Alarm),     focusStep(F_Format + 3), 5},
        {F_Alarm,     focusStep(F_OwnPage), focusStep(F_OwnPage), F_AlarmOut,             F_AutoDel, 4, 4},
        {F_AlarmOut,  F_OwnPage,            F_OwnPage,            F_Apply,                F_Alarm},
        {F_Apply,     F_Default,            F_Ok,                 F_OwnTab,               F_AlarmOut},
        {F_Default,   F_Ok,                 F_Apply,              F_OwnTab,               F_AlarmOut},
    };
    return rowsOf(rows);
}
