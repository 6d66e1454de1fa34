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
    buildFocus();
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
    // With no disk to format the page buttons lead to the first setting
    // until the next show.
    if (usable == 0)
        setPageButtonLinks(m_overwrite);
}

void TSetupStrgEsata::buildFocus()
{
    m_table.clear();
    addMenuFocus(m_format[0]);
    TSetupWnd *menu = qobject_cast<TSetupWnd *>(parentWidget());
    QWidget *ownTab = ownTabButton();
    QWidget *ownBtn = ownPageButton();
    QWidget *ok = menu ? menu->button(Btn_Ok) : nullptr;
    TButton *apply = applyButton();
    TButton *def = defaultButton();

    for (int i = 0; i < 16; ++i) {
        const int j = columnOf(i);
        const int r = rowOf(i);
        QWidget *down = r + 1 < kCount[j] ? m_format[i + 1] : m_formatAll;
        QWidget *up = r > 0 ? m_format[i - 1] : ownTab;
        QWidget *right = j == 0 ? m_format[4 + r] : j == 1 ? m_format[10 + r] : ownBtn;
        QWidget *left = j == 0 ? ownBtn : j == 1 ? m_format[qMin(r, 3)] : m_format[4 + r];
        addEntry(m_format[i], FocusKind_Button, right, left, down, up);
    }
    const QVector<QWidget *> column = {m_formatAll, m_run, m_overwrite, m_mirrorBox, m_autoDel};
    for (int i = 0; i < column.size(); ++i)
        addEntry(column[i], column[i] == m_autoDel ? FocusKind_Combo : FocusKind_Button, ownBtn, ownBtn,
                 i + 1 < column.size() ? column[i + 1] : m_alarm[0], i > 0 ? column[i - 1] : m_format[15]);
    for (int j = 0; j < 3; ++j)
        for (int k = 0; k < kCount[j]; ++k) {
            const int slot = kFirst[j] + k;
            QWidget *right = k + 1 < kCount[j] ? m_alarm[slot + 1] : ownBtn;
            QWidget *left = k > 0 ? m_alarm[slot - 1] : ownBtn;
            QWidget *down = j == 0 ? m_alarm[4 + k] : j == 1 ? m_alarm[10 + k] : static_cast<QWidget *>(m_alarmOut);
            QWidget *up = j == 0 ? static_cast<QWidget *>(m_autoDel) : j == 1 ? m_alarm[qMin(k, 3)] : m_alarm[4 + k];
            addEntry(m_alarm[slot], FocusKind_Button, right, left, down, up);
        }
    addEntry(m_alarmOut, FocusKind_Combo, ownBtn, ownBtn, apply, m_alarm[10]);
    addEntry(apply, FocusKind_Button, def, ok, ownTab, m_alarmOut);
    addEntry(def, FocusKind_Button, ok, apply, ownTab, m_alarmOut);
}
