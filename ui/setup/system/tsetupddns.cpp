/*
 * Edits the single dynamic-DNS record of the settings. setCtrl fills the controls from that record
 * and then applies the rules of the stored provider; a new provider choice is stored by
 * sl_changeIndex, which runs setCtrl again. For providers with a generated host name setCtrl also
 * writes to the record, so merely loading the page can change the stored domain or server.
 * Requests for the status and for a test leave through sg_action, and the result text arrives in
 * initSet.
 */
#include "tsetupddns.h"

#include <QDebug>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QTimer>

#include <cstddef>
#include <cstring>

#include "ddnsprovider.h"
#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tedit.h"
#include "tres.h"
#include "tsetupaddrtext.h"
#include "tstring.h"
#include "texthelpers.h"

using namespace DdnsProvider;

namespace {

// Reads a record field that may fill its array with no terminator: qstrnlen stops at N, so nothing
// behind the field is read.
template <size_t N>
QByteArray field(const char (&f)[N])
{
    return QByteArray(f, int(qstrnlen(f, N)));
}

// A text into a record field of N bytes, cut on a character boundary.
template <size_t N>
void put(char (&f)[N], const QByteArray &text)
{
    storeText(f, int(N), QString::fromUtf8(text));
}

// Clears every byte, so no tail of a longer old text stays behind the terminator.
template <size_t N>
void zero(char (&f)[N])
{
    memset(f, 0, N);
}

// Pads the split MAC text to six entries, so that callers can index 0 to 5 without a check.
// "00:1a:2b" gives three octets and three empty ones.
QList<QByteArray> octets(const QByteArray &mac)
{
    QList<QByteArray> o = mac.split(':');
    while (o.size() < 6)
        o.append(QByteArray());
    return o;
}

// Limits a text to 99 bytes by way of a 100-byte buffer. That is also the size given for the
// domain field in createControls, so a host name built here fits the record.
QByteArray cut99(const QByteArray &s)
{
    char buf[100];
    storeText(buf, QString::fromUtf8(s));
    return QByteArray(buf);
}

} // namespace

TSetupDdns::TSetupDdns(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_groups = {IDX_PROP_NETDDNS};
    m_idDefault = BtnDefault;
    m_idApply = BtnApply;
    m_idMenu = BtnMenu;
}

// Null when the configuration has no such group, so callers test it before use. They also write
// through this pointer, and the next setCtrl shows what they wrote.
PropNetDdns *TSetupDdns::record()
{
    return static_cast<PropNetDdns *>(g_config->getgroup(IDX_PROP_NETDDNS, 0));
}

// The form depends on the server text, not on the provider name. With the MAC 00:1a:2b:3c:4d:5e a
// short-host domain gets "3c4d5e.server", Zorma gets "001A2B3C4D5E." before its name, and other
// servers get "001a2b3c4d5e.server" in the case the MAC text has. Twelve digits and the dot leave
// 86 bytes for the server before the cut.
QByteArray TSetupDdns::hostFromMac(const QByteArray &mac, const QByteArray &server)
{
    if (server.isEmpty())
        return QByteArray();
    const QList<QByteArray> o = octets(mac);
    QByteArray host;
    if (isShortHostDomain(server)) {
        host = o[3] + o[4] + o[5];
    } else if (server == Zorma) {
        for (int i = 0; i < 6; ++i)
            host += o[i].toUpper();
    } else {
        for (int i = 0; i < 6; ++i)
            host += o[i];
    }
    return cut99(host + '.' + server);
}

void TSetupDdns::createControls()
{
    m_cbType = new TCombo(this, ComboType);
    m_cbDur = new TCombo(this, ComboDur);
    addCombo(m_cbType);
    addCombo(m_cbDur);
    m_edServer = new TEdit(this, EdServer, 1);
    m_edPort = new TEdit(this, EdPort, 1);
    m_edDomain = new TEdit(this, EdDomain, 1);
    m_edId = new TEdit(this, EdId, 1);
    m_edPw = new TEdit(this, EdPw, 1);
    m_edPw->setType(1);
    m_btnTest = new TButton(this, nullptr, QString(), BtnTest, QColor(255, 255, 255), -1);
    m_status = new QLabel(this);
    m_status->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);

    const int g = IDX_PROP_NETDDNS;
    // The server and the port are checked and stored by sl_reply itself.
    addTextField(m_edServer, Field_Text, Str_TypeServer, 99, g, 0, 0);
    addTextField(m_edPort, Field_Number, Str_TypePort, 0, g, 0, 0);
    // In these three text fields the input limit is one less than the field size, which leaves a
    // byte for the terminator.
    addTextField(m_edDomain, Field_Text, Str_TypeDomain, 99, g, offsetof(PropNetDdns, domain), 100);
    addTextField(m_edId, Field_Text, Str_TypeId, 31, g, offsetof(PropNetDdns, id), 32);
    addTextField(m_edPw, Field_Password, Str_TypePassword, 31, g, offsetof(PropNetDdns, pw), 32);

    // The label numbers follow the row numbers used in layoutControls; row 7, the test button, has
    // no label.
    const unsigned labels[7] = {Str_DdnsType, Str_DdnsServer, Str_Port, Str_DomainName,
                                Str_Id, Str_DdnsPassword, Str_Duration};
    for (int k = 0; k < 7; ++k)
        addLabel(k, labels[k]);
    // The order must match the F_ numbers, not the edit ids: EdPort is 1 and EdServer is 2, but
    // the server comes before the port in the focus order.
    QWidget *const focus[] = {m_cbType, m_edServer, m_edPort, m_edDomain, m_edId, m_edPw, m_cbDur, m_btnTest};
    setFocusControls(F_Type, focus, 8);
}

// One column; the provider's rules hide or disable fields.
QVector<TFocusRow> TSetupDdns::focusRows() const
{
    return columnRows(F_Type, F_Test);
}

QWidget *TSetupDdns::defaultJogFocus()
{
    return m_btnTest;
}

void TSetupDdns::layoutControls()
{
    // The status label is the last control that createControls makes, so once it is set all the
    // others exist too.
    if (!m_status)
        return;
    const int wide = g_res->metric(22);
    auto at = [&](QWidget *w, int row, bool isWide) {
        QRect r = ctrlRect(row);
        if (isWide)
            r.setWidth(wide);
        w->setGeometry(r);
    };
    at(m_cbType, 0, true);
    at(m_edServer, 1, true);
    at(m_edPort, 2, true);
    at(m_edDomain, 3, true);
    at(m_edId, 4, false);
    at(m_edPw, 5, false);
    at(m_cbDur, 6, true);
    at(m_btnTest, 7, false);
    const int y = g_res->metric(65);
    const int h = g_res->metric(MET_ROW_H);
    m_status->setGeometry(g_res->metric(MET_CTRL_X), y, g_res->metric(64), h);
    // The caption of the status line is not in the label table; evtPaint draws it into this
    // rectangle.
    m_rcStatus = QRect(g_res->metric(MET_LABEL_X), y, g_res->metric(MET_LABEL_W), h);
}

void TSetupDdns::evtLanguage()
{
    TSetupPage::evtLanguage();
    if (!m_cbType)
        return;
    m_btnTest->setFitText(TString::textById(Str_DdnsTest));
    for (TCombo *c : {m_cbType, m_cbDur}) {
        // Clearing and refilling moves the current index. Unblocked, that could reach
        // sl_changeIndex and be stored as if the user had chosen it.
        const QSignalBlocker block(c);
        c->clear();
        c->addItems(g_config->getdata(c == m_cbType ? IDX_DATA_DDNS_TYPE : IDX_DATA_DDNS_DUR));
    }
}

int TSetupDdns::typeIndex() const
{
    const PropNetDdns *d = record();
    if (!d)
        return 0;
    const QByteArray type = field(d->type);
    const int idx = g_config->getindexfromvalue(IDX_DATA_DDNS_TYPE, type.constData());
    if (idx > 0)
        return idx;
    // A provider whose name is longer than the field was stored cut.
    const QStringList names = g_config->getdata(IDX_DATA_DDNS_TYPE);
    // Entry 0 stands for no provider and is not compared.
    for (int i = 1; i < names.size(); ++i) {
        char cut[sizeof d->type];
        storeText(cut, names.at(i));
        // Only names that do not fit are candidates here. If the field had 16 bytes, a 20-byte
        // name would be stored as its first 15 bytes and recognised by them.
        if (!type.isEmpty() && type == QByteArray(cut) && names.at(i).toUtf8() != type)
            return i;
    }
    return 0;
}

// An empty server gives an empty host name, so the stored domain is emptied as well instead of
// keeping the old one.
void TSetupDdns::rebuildDomain(PropNetDdns *d)
{
    put(d->domain, hostFromMac(field(d->mac), field(d->server)));
    m_edDomain->setText(deviceText(d->domain));
}

// Works in layers: first every control gets the record's value, then all are switched on or off by
// whether a provider is chosen, then the provider's branch overrides single controls. The branches
// rely on the earlier layers and set only what differs, so the order matters.
void TSetupDdns::setCtrl()
{
    PropNetDdns *d = record();
    if (!d || !m_cbType)
        return;
    const QByteArray type = field(d->type);
    qDebug("TSetupDdns::setCtrl.. sztype:%s", type.constData());
    const int idx = typeIndex();
    {
        // sl_changeIndex calls this method, so an unblocked index change here could run it again
        // from within itself.
        const QSignalBlocker b0(m_cbType), b1(m_cbDur);
        m_cbType->setCurrentIndex(idx);
        m_cbDur->setCurrentIndex(d->dur);
    }
    m_edServer->setText(deviceText(d->server));
    m_edPort->setText(QString::asprintf("%d", d->serverport));
    m_edDomain->setText(deviceText(d->domain));
    m_edId->setText(deviceText(d->id));
    m_edPw->setText(deviceText(d->pw));

    const bool on = idx != 0;
    for (QWidget *w : {static_cast<QWidget *>(m_edServer), static_cast<QWidget *>(m_edPort),
                       static_cast<QWidget *>(m_edDomain), static_cast<QWidget *>(m_edId),
                       static_cast<QWidget *>(m_edPw), static_cast<QWidget *>(m_cbDur),
                       static_cast<QWidget *>(m_btnTest)})
        w->setEnabled(on);

    // Empties the control only; the record keeps its value, which shows again under a provider
    // that uses the field.
    auto blank = [](TEdit *e) {
        e->clear();
        e->setEnabled(false);
    };
    const QList<QByteArray> o = octets(field(d->mac));
    if (type == Z8) {
        blank(m_edServer);
        blank(m_edPort);
        put(d->domain, cut99("http://" + o[3] + o[4] + o[5] + '.' + Z8Domain));
        m_edDomain->setText(deviceText(d->domain));
        m_edDomain->setEnabled(false);
        m_edId->setEnabled(false);
        m_edPw->setEnabled(false);
        m_cbDur->setEnabled(true);
    } else if (type == DynDns || type == NoIp) {
        blank(m_edServer);
        blank(m_edPort);
        // A domain left over from the branch above is dropped, because these providers take a name
        // the user enters.
        if (field(d->domain).contains(Z8Domain)) {
            zero(d->domain);
            m_edDomain->clear();
        }
        m_edDomain->setEnabled(true);
        m_edId->setEnabled(true);
        m_edPw->setEnabled(true);
        // Of these two providers only NoIp lets the user change the interval.
        m_cbDur->setEnabled(type == NoIp);
    } else if (type == Ddns) {
        blank(m_edServer);
        m_edPort->setEnabled(true);
        // The port is the only value left to edit for this provider; the interval and the test are
        // off too.
        blank(m_edDomain);
        m_edId->setEnabled(false);
        blank(m_edPw);
        m_cbDur->setEnabled(false);
        m_btnTest->setEnabled(false);
    } else if (type == Tolva) {
        blank(m_edServer);
        // The fixed host is only shown; the domain in the record is not changed.
        m_edDomain->setText(QString::fromLatin1(TolvaHost));
        m_edDomain->setEnabled(false);
        blank(m_edId);
        blank(m_edPw);
        m_cbDur->setEnabled(true);
        m_btnTest->setEnabled(true);
    } else if (isServerProvider(type)) {
        m_edPort->setEnabled(false);
        // A null result means that the provider has no fixed server, and the user may enter one.
        if (const char *fixed = fixedServer(type)) {
            zero(d->server);
            put(d->server, fixed);
            m_edServer->setText(QString::fromLatin1(fixed));
            m_edServer->setEnabled(false);
            if (type == Zorma)
                m_edPort->setText(QStringLiteral("7100"));
        } else {
            m_edServer->setEnabled(true);
        }
        // Must follow the storing of a fixed server, since the host name is built from the
        // record's server field.
        rebuildDomain(d);
        m_edDomain->setEnabled(false);
        m_edId->setEnabled(false);
        m_edPw->setEnabled(false);
        m_cbDur->setEnabled(true);
        m_edId->clear();
        m_edPw->clear();
        if (isOwnService(type))
            m_btnTest->setEnabled(true);
    } else if (type == Pelv) {
        // Uses all six octets in the case they are stored in. The domain is a constant here, so
        // rebuildDomain, which reads the server field, does not fit.
        QByteArray host;
        for (int i = 0; i < 6; ++i)
            host += o[i];
        put(d->domain, cut99(host + '.' + PelvDomain));
        m_edDomain->setText(deviceText(d->domain));
        m_edDomain->setEnabled(false);
        m_cbDur->setEnabled(true);
    }

    // Without a listed provider the texts are blanked, but the name of an own service that is
    // missing from the list keeps them.
    if (idx == 0 && !isOwnService(type)) {
        m_edServer->clear();
        m_edDomain->clear();
        m_edId->clear();
        m_edPw->clear();
        m_status->clear();
    }
}

void TSetupDdns::loadControls()
{
    setCtrl();
}

void TSetupDdns::evtShow()
{
    TSetupPage::evtShow();
    // The request for the last result waits 100 ms; sl_show sends it only if the page is still
    // visible by then.
    QTimer::singleShot(100, this, SLOT(sl_show()));
}

void TSetupDdns::sl_show()
{
    if (isVisible())
        emit sg_action(Act_InfoDdns, 0, 0);
}

// The parameter must point to a QString, as the cast cannot check it. Without a provider that
// reports a result, the label is cleared so that no older text stays.
void TSetupDdns::initSet(void *param)
{
    const PropNetDdns *d = record();
    if (!param || !d || !m_status)
        return;
    const QString &text = *static_cast<const QString *>(param);
    const QByteArray type = field(d->type);
    if (typeIndex() != 0 || (isOwnService(type) && type != Zorma))
        m_status->setText(text);
    else
        m_status->clear();
}

void TSetupDdns::sl_changeIndex(int id, int idx)
{
    PropNetDdns *d = record();
    // A negative index, as an emptied combo reports, is no choice and leaves the record alone.
    if (!d || idx < 0)
        return;
    if (id == ComboDur) {
        d->dur = idx;
        return;
    }
    if (id != ComboType)
        return;
    const QStringList names = g_config->getdata(IDX_DATA_DDNS_TYPE);
    // An index past the list falls back to the first entry, or to an empty name when the list is
    // empty.
    const QString name = idx < names.size() ? names.at(idx) : names.value(0);
    storeText(d->type, name);
    if (name.toUtf8() != field(d->type))
        qDebug("TSetupDdns: provider name cut to the field: %s", field(d->type).constData());
    const QByteArray type = field(d->type);
    if (type == DynDns || type == NoIp) {
        // The account and the domain belong to the service they were entered for, so they do not
        // carry over to the newly chosen one. This must come before setCtrl, which shows the
        // fields.
        zero(d->pw);
        zero(d->domain);
        zero(d->id);
    }
    setCtrl();
}

void TSetupDdns::sl_edclicked(int id)
{
    qDebug("============ TSetupDdns::sl_edclicked(%d) ===========", id);
    TSetupPage::sl_edclicked(id);
}

void TSetupDdns::sl_reply(int id, QString str)
{
    // Taken before the base class call, so that the edited field is still known here even if that
    // call ends the edit.
    const int field_ = m_editIdx;
    TSetupPage::sl_reply(id, str);
    PropNetDdns *d = record();
    if (field_ < 0 || id != 0 || !d)
        return;
    if (field_ == EdServer) {
        if (!isServerProvider(field(d->type)))
            return;
        zero(d->server);
        storeText(d->server, str);
        m_edServer->setText(deviceText(d->server));
        // The host name ends in the server, so a new server makes the stored domain out of date.
        rebuildDomain(d);
    } else if (field_ == EdPort) {
        bool ok = false;
        const int v = str.trimmed().toInt(&ok);
        // Text that is not a whole number leaves the old port in place; " 8080 " is accepted as
        // 8080.
        if (!ok)
            return;
        d->serverport = v;
        m_edPort->setText(QString::number(v));
    }
}

void TSetupDdns::sl_btnclicked(int id, int state)
{
    PropNetDdns *d = record();
    if (!d)
        return;
    switch (id) {
    case BtnTest:
        // Stays until initSet delivers a result or setCtrl clears the label.
        m_status->setText(TString::textById(Str_PleaseWait));
        emit sg_action(Act_TestDdns, 0, 0);
        break;
    case BtnDefault: {
        // The MAC text is the unit's own, not a setting: it stays.
        char mac[sizeof d->mac];
        memcpy(mac, d->mac, sizeof mac);
        g_config->setdefault(IDX_PROP_NETDDNS);
        // Must come before setCtrl, which builds host names from the MAC text.
        memcpy(d->mac, mac, sizeof mac);
        setCtrl();
        break;
    }
    default:
        TSetupPage::sl_btnclicked(id, state);
        break;
    }
}

void TSetupDdns::evtPaint()
{
    TSetupPage::evtPaint();
    QPainter p(this);
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    drawFittedText(&p, m_rcStatus, Qt::AlignRight | Qt::AlignVCenter, TString::textById(Str_Status));
}
