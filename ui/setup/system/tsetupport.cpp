/*
 * Edits the four port numbers and the UPnP flag through the pointer that record() gets from the
 * configuration, so an accepted change is in the record before Apply is pressed and refresh() only
 * copies the record back into the widgets. A typed port goes from the keyboard to sl_reply() and
 * portAccepted(), then either into the record or back to the old number with a warning. The UPnP
 * result and test are asked for by signal, and the answer comes later through initSet(). The
 * record and the factory defaults can be null, so the methods that use them check first.
 */
#include "tsetupport.h"

#include <QLabel>
#include <QPainter>
#include <QTimer>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tedit.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstring.h"
#include "tvkeynumboard.h"
#include "texthelpers.h"

namespace {

const PropDefault *factory()
{
    return static_cast<const PropDefault *>(g_config->getgroup(IDX_PROP_DEFAULT, 0));
}

// The four port fields of the record, by field id.
unsigned short *portField(PropNetPort *p, int field)
{
    // The pointer lets sl_reply() read the old number and write the new one through one variable;
    // an id outside the four yields null, which the caller must test.
    switch (field) {
    case TSetupPort::EdWatch: return &p->watch;
    case TSetupPort::EdSearch: return &p->search;
    case TSetupPort::EdSetup: return &p->setup;
    case TSetupPort::EdWeb: return &p->web;
    default: return nullptr;
    }
}

} // namespace

TSetupPort::TSetupPort(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_NETPORT};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

PropNetPort *TSetupPort::record()
{
    return static_cast<PropNetPort *>(g_config->getgroup(IDX_PROP_NETPORT, 0));
}

void TSetupPort::createControls()
{
    // The index is at once the row, the focus number and the field id that portField() switches
    // on, so EdWatch to EdWeb must stay 0 to 3 in the order of the labels below.
    for (int i = 0; i < EditCount; ++i) {
        m_edit[i] = new TEdit(this, i, 1);
        // The typed number is checked and stored by sl_reply itself.
        addTextField(m_edit[i], Field_Number, Str_TypePort, 0, IDX_PROP_NETPORT, 0, 0);
    }
    m_chkUpnp = makeCheck(BtnUpnp);
    m_btnTest = new TButton(this, nullptr, QString(), BtnTest, QColor(255, 255, 255), 0);
    m_result = new QLabel(this);
    m_result->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    addLabel(0, Str_Watch);
    addLabel(1, Str_Search);
    addLabel(2, Str_Setup);
    addLabel(3, Str_Web);
    setFocusControls(F_Edit, m_edit, EditCount);
    setFocusControl(F_Upnp, m_chkUpnp);
    setFocusControl(F_Test, m_btnTest);
}

// One column; the test is passed over while disabled.
QVector<TFocusRow> TSetupPort::focusRows() const
{
    return columnRows(F_Edit, F_Test);
}

QWidget *TSetupPort::defaultJogFocus()
{
    return m_chkUpnp;
}

void TSetupPort::layoutControls()
{
    // The result label is the last widget createControls() makes, so once it is set the others
    // exist too.
    if (!m_result)
        return;
    for (int i = 0; i < EditCount; ++i)
        m_edit[i]->setGeometry(ctrlRect(i));
    const QSize check = g_res->getSize(PIX_CHECK_ON);
    const QRect r4 = ctrlRect(4), r5 = ctrlRect(5);
    m_chkUpnp->setGeometry(r4.x(), r4.y() + (r4.height() - check.height()) / 2, check.width(), check.height());
    const QSize btn = g_res->getSize(PIX_BUTTON);
    m_btnTest->setGeometry(r5.x(), r5.y() + (r5.height() - btn.height()) / 2, btn.width(), btn.height());
    const int y = g_res->metric(91);
    const int h = g_res->metric(MET_ROW_H);
    m_result->setGeometry(g_res->metric(MET_CTRL_X), y, g_res->metric(90), h);
    m_rcStatus = QRect(g_res->metric(MET_LABEL_X), y, g_res->metric(MET_LABEL_W), h);
}

void TSetupPort::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (m_btnTest)
        m_btnTest->setFitText(TString::textById(Str_UpnpTest2));
}

void TSetupPort::refresh()
{
    const PropNetPort *p = record();
    if (!p)
        return;
    // The order must follow EdWatch, EdSearch, EdSetup, EdWeb, as the index picks the edit.
    const int values[EditCount] = {p->watch, p->search, p->setup, p->web};
    for (int i = 0; i < EditCount; ++i)
        m_edit[i]->setText(QString::number(values[i]));
    m_chkUpnp->setChecked(p->upnp != 0);
    m_btnTest->setEnabled(p->upnp != 0);
    if (!p->upnp)
        m_result->clear();
}

void TSetupPort::loadControls()
{
    refresh();
}

void TSetupPort::evtShow()
{
    TSetupPage::evtShow();
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupPort::sl_show()
{
    // The page may have been hidden again during the 100 ms delay; then no request is sent.
    if (isVisible())
        emit sg_action(Act_InfoUpnp, 0, 0);
}

void TSetupPort::initSet(void *param)
{
    const PropNetPort *p = record();
    if (!param || !p)
        return;
    // The flag is read again because UPnP may have been switched off between the request and this
    // answer.
    if (p->upnp)
        m_result->setText(*static_cast<const QString *>(param));
    else
        m_result->clear();
}

bool TSetupPort::portAccepted(int field, int value, const PropNetPort &p, int portMin, int portMax, int portWeb)
{
    // Whatever the factory range says, a port is 1..65535.
    if (value < 1 || value > 65535)
        return false;
    // The factory web port counts as valid even outside the range. With a range of 1024-65535 and
    // a factory web port of 80, EdWeb takes 80 while EdWatch refuses it. The watch, search and
    // setup ports may equal one another; only a clash with the web port is refused.
    const bool inRange = value >= portMin && value <= portMax;
    switch (field) {
    case EdWatch:
    case EdSearch:
    case EdSetup:
        return inRange && value != p.web;
    case EdWeb:
        return (inRange || value == portWeb) && value != p.watch && value != p.search && value != p.setup;
    default:
        return false;
    }
}

void TSetupPort::sl_reply(int id, QString str)
{
    // Read before the base class call, so the field is known whatever that call does to m_editIdx.
    const int field = m_editIdx;
    TSetupPage::sl_reply(id, str);
    PropNetPort *p = record();
    const PropDefault *def = factory();
    if (field < 0 || id != 0 || !p || !def)
        return;
    unsigned short *target = portField(p, field);
    if (!target)
        return;
    bool ok = false;
    // Empty or non-numeric text leaves ok false and takes the same path as a port out of range.
    const int v = str.trimmed().toInt(&ok);
    if (ok && portAccepted(field, v, *p, def->port_min, def->port_max, def->port_web)) {
        *target = static_cast<unsigned short>(v);
        // Shows the parsed number, so "0080" turns into "80".
        m_edit[field]->setText(QString::number(v));
        return;
    }
    // The record is untouched here; the field returns to the stored port even when there is no
    // message window.
    m_edit[field]->setText(QString::number(*target));
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(Str_OutOfRange));
    g_msgWnd->moveCenter(parentWidget());
    g_msgWnd->show();
    g_msgWnd->raise();
}

void TSetupPort::sl_btnclicked(int id, int state)
{
    PropNetPort *p = record();
    if (!p)
        return;
    switch (id) {
    case BtnUpnp:
        p->upnp = m_chkUpnp->isChecked() ? 1 : 0;
        refresh();
        break;
    case BtnDefault:
        g_config->setdefault(IDX_PROP_NETPORT);
        refresh();
        break;
    case BtnApply:
        m_result->clear();
        emit sg_action(m_id, 0, 0);
        break;
    case BtnTest:
        // Set before the signal, since an answer delivered during the emit would otherwise be
        // overwritten by the waiting text.
        m_result->setText(TString::textById(Str_PleaseWait));
        emit sg_action(Act_TestUpnp, 0, 0);
        break;
    default:
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupPort::evtPaint()
{
    TSetupPage::evtPaint();
    const PropDefault *def = factory();
    if (!def || !m_edit[0])
        return;
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    drawFittedText(&p, m_rcStatus, Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_Status));
    drawFittedText(&p, labelRect(4), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("uPNP"));
    const QString range = QString::asprintf("(%d-%d)", def->port_min, def->port_max);
    const QString web = QString::asprintf("(%d,%d-%d)", def->port_web, def->port_min, def->port_max);
    const int w = g_res->metric(MET_LABEL_W);
    for (int i = 0; i < EditCount; ++i) {
        const QRect f = m_edit[i]->geometry();
        // QRect::right() is x + width - 1, hence the + 1 before the gap of 12: a field at x 100
        // and 80 wide has its hint start at 192.
        drawFittedText(&p, QRect(f.right() + 1 + 12, f.y(), w, f.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   i == EdWeb ? web : range);
    }
}
