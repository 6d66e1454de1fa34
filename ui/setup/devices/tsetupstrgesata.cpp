#include "tsetupstrgesata.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QTimer>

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

// Slot -> column (0 internal, 1 and 2 the ports) and row in the column.
int columnOf(int slot)
{
    return slot < 4 ? 0 : slot < 10 ? 1 : 2;
}

int rowOf(int slot)
{
    return slot < 4 ? slot : slot < 10 ? slot - 4 : slot - 10;
}

const int kFirst[3] = {0, 4, 10};
const int kCount[3] = {4, 6, 6};

} // namespace

TSetupStrgEsata::TSetupStrgEsata(QWidget *parent, int id, int width, int height)
    : TSetupStrgBase(parent, id, width, height, 16)
{
}

TSetupStrgEsata::~TSetupStrgEsata()
{
    qDebug("======= ~TSetupStrgEsata ========");
}

void TSetupStrgEsata::evtShow()
{
    qDebug("========== TSetupStrgEsata::sg_action ===========");
    m_hddNum = storageSlots();
    loadControls();
    m_noDisk = false;
    keyMatch();
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupStrgEsata::sl_show()
{
    // A late timer of a page already left asks nothing.
    if (isVisible())
        emit sg_action(Act_InfoStrg, 0, 0);
}

void TSetupStrgEsata::layoutControls()
{
    if (!m_overwrite)
        return;
    m_hddNum = storageSlots();
    const int H = met(103);
    const int G = met(101);
    const int B = met(127);
    const int L = met(126);
    const int F = met(128);
    const int P = L + B + F + met(119);
    const int X0 = met(125);
    const QSize check = g_res->getSize(PIX_CHECK_ON);

    for (int j = 0; j < 3; ++j)
        m_rcTitle[j] = QRect(X0 + j * P, met(121), L + B + F, H);
    for (int i = 0; i < 16; ++i) {
        const int x = X0 + columnOf(i) * P;
        const int y = met(122) + rowOf(i) * H;
        m_rcNumber[i] = QRect(QPoint(x, y + 1), QPoint(x + B - 1, y + H - 2));
        m_state[i]->setGeometry(x + B, y, L, H);
        m_format[i]->setGeometry(x + B + L, y, F, H);
    }

    const int lx = met(123);
    const int lw = L + F;
    const int X = L + lx + F + 20;
    const int wide = met(102);
    int y = met(122) + 6 * H + 10;
    m_rcTotal = QRect(lx, y, lw, H);
    m_total->setGeometry(X, y, wide, H);
    m_formatAll->setGeometry(X + wide + 10, y, F, H);
    y += H + G;
    m_rcCheck = QRect(lx, y, lw, H);
    m_run->setGeometry(X, y, F, H);
    y += H + G;
    m_rcOverwrite = QRect(lx, y, lw, check.height());
    m_overwrite->setGeometry(QRect(QPoint(X, y), check));
    y += H + G;
    m_rcMirror = QRect(lx, y, lw, check.height());
    m_mirrorBox->setGeometry(QRect(QPoint(X, y), check));
    y += H + G;
    m_rcAutoDel = QRect(lx, y, lw, H);
    m_autoDel->setGeometry(X, y, wide, H);
    for (int j = 0; j < 3; ++j) {
        y += H + G;
        m_rcAlarm[j] = QRect(lx, y, lw, H);
        for (int k = 0; k < kCount[j]; ++k)
            m_alarm[kFirst[j] + k]->setGeometry(QRect(QPoint(X + s(30) + k * s(50), y), check));
    }
    y += H + G;
    m_rcAlarmOut = QRect(lx, y, lw, H);
    m_alarmOut->setGeometry(X, y, wide, H);
}

void TSetupStrgEsata::evtPaint()
{
    TSetupStrgBase::evtPaint();
    QPainter p(this);
    const QColor color = g_res->color(CLR_PAGE_TEXT);
    p.setPen(color);
    const unsigned titles[3] = {Str_Dvr, Str_Esata1, Str_Esata2};
    for (int j = 0; j < 3; ++j)
        drawFittedText(&p, m_rcTitle[j], Qt::AlignCenter, TString::textById(titles[j]));
    drawFittedText(&p, m_rcTotal, kRightV, TString::textById(Str_Total));
    drawFittedText(&p, m_rcCheck, kRightV, TString::textById(Str_HddCheck));
    const QString alarm = TString::textById(Str_AlarmCheckHdd);
    const QString alarmRows[3] = {alarm, alarm + QStringLiteral(" (eSATA1)"), alarm + QStringLiteral(" (eSATA2)")};
    for (int j = 0; j < 3; ++j)
        drawFittedText(&p, m_rcAlarm[j], kRightV, alarmRows[j]);
    drawFittedText(&p, m_rcAlarmOut, kRightV, TString::textById(Str_AlarmOut));
    drawFittedText(&p, m_rcOverwrite, kRightV, TString::textById(Str_HddOverwrite));
    drawFittedText(&p, m_rcMirror, kRightV, TString::textById(Str_DiskMirroring));
    drawFittedText(&p, m_rcAutoDel, kRightV, TString::textById(Str_AutoDeletion));

    const int x0 = m_autoDel->x();
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < kCount[j]; ++k) {
            const QRect num(QPoint(x0 + k * s(50), m_rcAlarm[j].top() - s(6)),
                            QPoint(x0 + k * s(50) + s(25) - 1, m_rcAlarm[j].bottom()));
            drawFittedText(&p, num, kRightV, QString::number(k + 1));
        }

    p.setPen(QPen(color, 2));
    for (int i = 0; i < 16; ++i) {
        p.drawRect(m_rcNumber[i]);
        drawFittedText(&p, m_rcNumber[i], Qt::AlignCenter, QString::number(rowOf(i) + 1));
    }
}

void TSetupStrgEsata::showTotal(const TDVRAPI::StrgRow &sum)
{
    const QString state = stateText(sum);
    if (state == TString::textById(Str_Hdd)) {
        setFitLabel(m_total, state + QLatin1Char(' ') + sizeText(sum.usedMb, sum.capMb));
        m_formatAll->setEnabled(true);
        m_run->setEnabled(true);
    } else if (state == TString::textById(Str_NotFormat)) {
        setFitLabel(m_total, state + QLatin1Char(' ') + formatDecimal(sum.capMb / 1024.0, 1) + QStringLiteral(" GB"));
        m_formatAll->setEnabled(true);
        m_run->setEnabled(false);
    } else {
        setFitLabel(m_total, state);
        m_formatAll->setEnabled(false);
        m_run->setEnabled(false);
    }
}

void TSetupStrgEsata::afterReply(int usable)
{
    if (usable == 0) {
        m_noDisk = true;
        keyMatch();
    }
}

TSetupPage::MenuLinks TSetupStrgEsata::menuLinks() const
{
    const int in = m_noDisk ? F_Overwrite : F_Format;
    return {in, in, F_Apply, F_Default};
}

// Three columns of "Format" buttons (slots 0-3, 4-9, 10-15) side by side,
// the column from "Format" all to "Auto Deletion", three rows of alarm
// boxes (the same slots), "Alarm out"; the outer ends lead to the Storage
// page button.
QVector<TFocusRow> TSetupStrgEsata::focusRows() const
{
    enum { Own = F_OwnPage, Tab = F_OwnTab, All = F_FormatAll, F = F_Format, A = F_Alarm };
    static const TFocusRow rows[] = {
        // control   right      left     down          up
        {F + 0,      F + 4,     Own,     F + 1,        Tab},
        {F + 1,      F + 5,     Own,     F + 2,        F + 0},
        {F + 2,      F + 6,     Own,     F + 3,        F + 1},
        {F + 3,      F + 7,     Own,     All,          F + 2},
        {F + 4,      F + 10,    F + 0,   F + 5,        Tab},
        {F + 5,      F + 11,    F + 1,   F + 6,        F + 4},
        {F + 6,      F + 12,    F + 2,   F + 7,        F + 5},
        {F + 7,      F + 13,    F + 3,   F + 8,        F + 6},
        {F + 8,      F + 14,    F + 3,   F + 9,        F + 7},
        {F + 9,      F + 15,    F + 3,   All,          F + 8},
        {F + 10,     Own,       F + 4,   F + 11,       Tab},
        {F + 11,     Own,       F + 5,   F + 12,       F + 10},
        {F + 12,     Own,       F + 6,   F + 13,       F + 11},
        {F + 13,     Own,       F + 7,   F + 14,       F + 12},
        {F + 14,     Own,       F + 8,   F + 15,       F + 13},
        {F + 15,     Own,       F + 9,   All,          F + 14},
        {All,        Own,       Own,     focusStep(A), focusStep(F + 15), 5},
        {A + 0,      A + 1,     Own,     A + 4,        F_AutoDel},
        {A + 1,      A + 2,     A + 0,   A + 5,        F_AutoDel},
        {A + 2,      A + 3,     A + 1,   A + 6,        F_AutoDel},
        {A + 3,      Own,       A + 2,   A + 7,        F_AutoDel},
        {A + 4,      A + 5,     Own,     A + 10,       A + 0},
        {A + 5,      A + 6,     A + 4,   A + 11,       A + 1},
        {A + 6,      A + 7,     A + 5,   A + 12,       A + 2},
        {A + 7,      A + 8,     A + 6,   A + 13,       A + 3},
        {A + 8,      A + 9,     A + 7,   A + 14,       A + 3},
        {A + 9,      Own,       A + 8,   A + 15,       A + 3},
        {A + 10,     A + 11,    Own,     F_AlarmOut,   A + 4},
        {A + 11,     A + 12,    A + 10,  F_AlarmOut,   A + 5},
        {A + 12,     A + 13,    A + 11,  F_AlarmOut,   A + 6},
        {A + 13,     A + 14,    A + 12,  F_AlarmOut,   A + 7},
        {A + 14,     A + 15,    A + 13,  F_AlarmOut,   A + 8},
        {A + 15,     Own,       A + 14,  F_AlarmOut,   A + 9},
        {F_AlarmOut, Own,       Own,     F_Apply,      A + 10},
        {F_Apply,    F_Default, F_Ok,    Tab,          F_AlarmOut},
        {F_Default,  F_Ok,      F_Apply, Tab,          F_AlarmOut},
    };
    return rowsOf(rows);
}
