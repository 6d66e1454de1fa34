/*
 * Presents one PropNetEmail record as a settings page: check boxes, text fields and an interval
 * list, with a separate event window. createControls() builds the widgets once, loadControls()
 * copies the record into them, and the sl_ slots write changes straight back into it. Text fields
 * are registered with the base class by offset and size inside the record, while the port takes
 * its own path through sl_reply(). While the event window is visible, key events go to it instead
 * of the page.
 */
#include "tsetupemail.h"

#include <QKeyEvent>
#include <QSignalBlocker>

#include <cstddef>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tedit.h"
#include "tres.h"
#include "tsetupemailevt.h"
#include "tstring.h"

namespace {

// Copy 0 is the edit copy. The callers fetch it anew for each operation and test it for null.
PropNetEmail *emailRecord()
{
    return static_cast<PropNetEmail *>(g_config->getgroup(IDX_PROP_NETEMAIL, 0));
}

// qstrnlen() stops at the first zero byte or at size, so a 64-byte field filled to its last byte,
// with no terminator, is still read within its bounds.
QString fieldText(const char *field, size_t size)
{
    return QString::fromUtf8(field, int(qstrnlen(field, uint(size))));
}

// Rows of the page: y = 35 + 35 x row design pixels.
QRect rowRect(int row, int x, int w)
{
    // With the design values above, row 3 starts at 35 + 3 x 35 = 140.
    const int y = g_res->metric(66) + row * g_res->metric(67);
    return QRect(x, y, w, g_res->metric(MET_ROW_H));
}

} // namespace

TSetupEmail::TSetupEmail(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_NETEMAIL};
    // These three ids have no case in sl_btnclicked() here; their clicks fall through to the base
    // class.
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

TSetupEmail::~TSetupEmail()
{
    // The event window is created without a parent, so Qt does not delete it with the page. The
    // pointer is still null if createControls() never ran, and deleting null does nothing.
    delete m_evtWnd;
}

void TSetupEmail::createControls()
{
    m_editIdx = -1;
    for (int id : {int(BtnOn), int(BtnAuth), int(BtnSsl)})
        m_btn[id] = makeCheck(id);
    const QColor white(255, 255, 255);
    for (int id : {int(BtnTest), int(BtnEvent)})
        m_btn[id] = new TButton(this, nullptr, QString(), id, white, 0);
    // The index is also the edit's id. Edit ids and button ids overlap (EditPort and BtnTest are
    // both 3), which is why they live in separate arrays.
    for (int i = 0; i < 6; ++i)
        m_ed[i] = new TEdit(this, i, 1);
    m_ed[EditPassword]->setType(1);
    m_ed[EditPort]->setType(3);
    // Id 0 is the one sl_changeIndex() accepts; the choices are put in by evtLanguage().
    m_cbDur = new TCombo(this, 0);
    addCombo(m_cbDur);

    const int grp = IDX_PROP_NETEMAIL;
    // Offset and size locate the member inside the record. The sizes are literals here, so
    // changing an array length in PropNetEmail means changing them too; 63 is one less than 64,
    // for the terminating zero.
    addTextField(m_ed[EditTo], Field_Text, Str_TypeReceiptor, 63, grp, offsetof(PropNetEmail, to), 64);
    addTextField(m_ed[EditFrom], Field_Text, Str_TypeSender, 63, grp, offsetof(PropNetEmail, from), 64);
    addTextField(m_ed[EditServer], Field_Text, Str_TypeServer, 63, grp, offsetof(PropNetEmail, server), 64);
    // The port is stored as a number (sl_reply), never as text.
    addTextField(m_ed[EditPort], Field_Number, Str_TypePort, 0, grp, 0, 0);
    addTextField(m_ed[EditAccount], Field_Text, Str_TypeAccount, 63, grp, offsetof(PropNetEmail, id), 64);
    addTextField(m_ed[EditPassword], Field_Password, Str_TypePassword, 63, grp, offsetof(PropNetEmail, pw), 64);

    // The order must match the F_ numbers: the first entry gets F_On, the next F_To, and so on up
    // to F_Event.
    QWidget *rows[12] = {m_btn[BtnOn], m_ed[EditTo], m_ed[EditFrom], m_ed[EditServer], m_ed[EditPort],
                         m_btn[BtnAuth], m_btn[BtnSsl], m_ed[EditAccount], m_ed[EditPassword], m_cbDur,
                         m_btn[BtnTest], m_btn[BtnEvent]};
    // Ten labels for twelve rows: the last two rows are buttons that carry their own text.
    static const unsigned labels[10] = {Str_EMailOn, Str_Receiptor, Str_Sender, Str_SmtpServer, Str_Port,
                                        Str_Authentication, Str_Ssl, Str_Account, Str_Password,
                                        Str_Interval};
    setFocusControls(F_On, rows, 12);
    for (int r = 0; r < 10; ++r)
        addLabel([r] { return rowRect(r, g_res->metric(MET_LABEL_X), g_res->metric(MET_LABEL_W)); }, labels[r]);

    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    m_evtWnd = new TSetupEmailEvt(nullptr, -1, sub.width(), sub.height());
    m_evtWnd->init();
}

// One column; with e-mail off the disabled rows are passed over.
QVector<TFocusRow> TSetupEmail::focusRows() const
{
    return columnRows(F_On, F_Event);
}

void TSetupEmail::layoutControls()
{
    // m_cbDur is created after the buttons and edits, so it serves as the sign that the controls
    // exist.
    if (!m_cbDur)
        return;
    const int x = g_res->metric(MET_CTRL_X);
    const int ctrlW = g_res->metric(MET_CTRL_W);
    const int wide = g_res->metric(22);
    const int rowH = g_res->metric(MET_ROW_H);
    const QSize K = g_res->getSize(PIX_CHECK_ON);
    auto check = [&](int row, TButton *b) {
        const QRect r = rowRect(row, x, ctrlW);
        // Centres the box image on its row: a row at y 100 and 30 high has its centre at 114, so
        // an image 20 high starts at 104.
        b->setGeometry(x, r.center().y() - K.height() / 2, K.width(), K.height());
    };
    check(0, m_btn[BtnOn]);
    m_ed[EditTo]->setGeometry(rowRect(1, x, wide));
    m_ed[EditFrom]->setGeometry(rowRect(2, x, wide));
    m_ed[EditServer]->setGeometry(rowRect(3, x, wide));
    m_ed[EditPort]->setGeometry(rowRect(4, x, ctrlW));
    check(5, m_btn[BtnAuth]);
    check(6, m_btn[BtnSsl]);
    m_ed[EditAccount]->setGeometry(rowRect(7, x, wide));
    m_ed[EditPassword]->setGeometry(rowRect(8, x, wide));
    m_cbDur->setGeometry(rowRect(9, x, ctrlW));
    m_btn[BtnTest]->setGeometry(rowRect(10, x, ctrlW));
    m_btn[BtnEvent]->setGeometry(rowRect(11, x, ctrlW));
    Q_UNUSED(rowH);

    const QSize sub = g_res->getSize(PIX_SUBDLG_BG);
    const QSize screen = g_res->getSize(SZ_SCREEN);
    m_evtWnd->resize(sub);
    // Centred on the screen for now; sl_btnclicked() places the window again over the parent when
    // it is opened.
    m_evtWnd->move((screen.width() - sub.width()) / 2, (screen.height() - sub.height()) / 2);
    m_evtWnd->hideWnd();
}

void TSetupEmail::loadControls()
{
    PropNetEmail *e = emailRecord();
    if (!e || !m_cbDur)
        return;
    m_btn[BtnOn]->setChecked(e->on != 0);
    m_btn[BtnAuth]->setChecked(e->authOn != 0);
    m_btn[BtnSsl]->setChecked(e->sslOn != 0);
    m_ed[EditTo]->setText(fieldText(e->to, sizeof e->to));
    m_ed[EditFrom]->setText(fieldText(e->from, sizeof e->from));
    m_ed[EditServer]->setText(fieldText(e->server, sizeof e->server));
    m_ed[EditAccount]->setText(fieldText(e->id, sizeof e->id));
    m_ed[EditPassword]->setText(fieldText(e->pw, sizeof e->pw));
    m_ed[EditPort]->setText(QString::asprintf("%d", e->port));
    {
        // Blocked so that showing the stored value is not taken for a user's choice. An index
        // beyond the list shows the last entry (9 with five choices shows 4), and the record keeps
        // its 9.
        QSignalBlocker block(m_cbDur);
        m_cbDur->setCurrentIndex(qBound(0, e->dur, m_cbDur->count() - 1));
    }
    const bool on = e->on != 0;
    // BtnOn is left out of the list, or the user could not switch e-mail on again.
    for (QWidget *w : {static_cast<QWidget *>(m_btn[BtnAuth]), static_cast<QWidget *>(m_btn[BtnSsl]),
                       static_cast<QWidget *>(m_btn[BtnTest]), static_cast<QWidget *>(m_btn[BtnEvent]),
                       static_cast<QWidget *>(m_cbDur)})
        w->setEnabled(on);
    for (TEdit *ed : m_ed)
        ed->setEnabled(on);
}

void TSetupEmail::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_cbDur)
        return;
    m_btn[BtnTest]->setFitText(TString::textById(Str_EMailTest));
    m_btn[BtnEvent]->setFitText(TString::textById(Str_EventSet));
    // clear() loses the selection, so the index is kept and set again. Unblocked, the refill would
    // report index changes that sl_changeIndex() writes into the record. An empty list has index
    // -1, which becomes 0.
    QSignalBlocker block(m_cbDur);
    const int idx = m_cbDur->currentIndex();
    m_cbDur->clear();
    m_cbDur->addItems(g_config->getdata(IDX_DATA_EMAIL_DUR));
    m_cbDur->setCurrentIndex(qMax(0, idx));
}

void TSetupEmail::sl_btnclicked(int id, int state)
{
    PropNetEmail *e = emailRecord();
    switch (id) {
    case BtnOn:
        if (e) {
            e->on = e->on == 0 ? 1 : 0;
            // Reloads the page because the other controls are enabled or disabled by this flag.
            loadControls();
        }
        return;
    case BtnAuth:
        if (e)
            e->authOn = e->authOn == 0 ? 1 : 0;
        return;
    case BtnSsl:
        if (e)
            e->sslOn = e->sslOn == 0 ? 1 : 0;
        return;
    case BtnTest:
        emit sg_action(Act_TestEmail, 0, 0);
        return;
    case BtnEvent:
        m_evtWnd->moveCenter(parentWidget());
        m_evtWnd->show();
        m_evtWnd->raise();
        m_evtWnd->activateWindow();
        return;
    default:
        TSetupPage::sl_btnclicked(id, state);
        return;
    }
}

void TSetupEmail::sl_changeIndex(int id, int idx)
{
    if (id != 0)
        return;
    if (PropNetEmail *e = emailRecord())
        e->dur = idx;
}

void TSetupEmail::sl_reply(int id, QString str)
{
    if (m_editIdx != EditPort) {
        TSetupPage::sl_reply(id, str);
        return;
    }
    TSetupPage::sl_reply(1, QString());   // closes the pad; stores nothing
    if (id != 0)
        return;
    PropNetEmail *e = emailRecord();
    if (!e)
        return;
    bool ok = false;
    // Text that is no number, the empty string included, leaves the stored port alone, and the
    // field then shows the old value again. "587" is stored as 587.
    const int port = str.toInt(&ok, 10);
    if (ok)
        e->port = port;
    m_ed[EditPort]->setText(QString::asprintf("%d", e->port));
}

void TSetupEmail::closeSubWindows()
{
    // Goes through the window's own Cancel handling instead of just hiding it, so that edits not
    // confirmed with OK are undone.
    if (m_evtWnd && m_evtWnd->isVisible())
        m_evtWnd->sl_btnclicked(TSetupEmailEvt::BtnCancel, 0);
}

void TSetupEmail::evtHide()
{
    // The event window is not a child of the page, so hiding the page would leave it on the
    // screen.
    closeSubWindows();
    TSetupPage::evtHide();
}

void TSetupEmail::evtKeydown(int key)
{
    if (m_evtWnd && m_evtWnd->isVisible()) {
        // postEvent() takes ownership of the event, which must therefore come from the heap.
        // Returning here keeps the same key from also moving the focus on the page underneath.
        QCoreApplication::postEvent(m_evtWnd, new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier));
        return;
    }
    TSetupPage::evtKeydown(key);
}

void TSetupEmail::evtKeyup(int key)
{
    if (m_evtWnd && m_evtWnd->isVisible()) {
        QCoreApplication::postEvent(m_evtWnd, new QKeyEvent(QEvent::KeyRelease, key, Qt::NoModifier));
        return;
    }
    TSetupPage::evtKeyup(key);
}
