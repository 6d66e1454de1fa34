#include "tsetupconfig.h"

#include <QDebug>
#include <QFrame>
#include <QLabel>

#include "setupids.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "tfilewnd.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstring.h"
#include "tvkeyboard.h"

namespace {

// The service actions in the order of their codes' functions.
const int kSvcActions[4] = {Act_SvcBoardTest, Act_SvcDelConfig, Act_SvcDelLog, Act_SvcFormat};
// The order in which the typed digits are searched for the codes.
const int kSvcSearch[4] = {3, 2, 0, 1};

unsigned svcTitle(int action)
{
    switch (action) {
    case Act_SvcFormat: return Str_Format;
    case Act_SvcDelLog: return Str_SystemLog;
    case Act_SvcBoardTest: return Str_FactorySetup;
    default: return Str_Configuration;
    }
}

QByteArray svcCode(int fn)
{
    if (g_default)
        return g_default->serviceCode(fn);
    static const char *const builtin[4] = {Builtin::SvcBoardTest, Builtin::SvcDelConfig, Builtin::SvcDelLog,
                                           Builtin::SvcFormat};
    return QByteArray(builtin[fn]);
}

} // namespace

TSetupConfig::TSetupConfig(QWidget *parent, int id, int width, int height)
    : TSetupPage(parent, id, width, height)
{
    m_idApply = -1;
    m_idDefault = -1;
    m_idMenu = Btn_Menu;
}

void TSetupConfig::init(QPixmap *background)
{
    TSetupPage::init(background);
    m_reqId = -1;
}

void TSetupConfig::createControls()
{
    m_version = new QLabel(this);
    m_version->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
    const QColor white(255, 255, 255);
    for (int i = 0; i < 3; ++i)
        m_btn[i] = new TButton(this, nullptr, QString(), i, white, -1);
    m_btn[Btn_Default] = makeButton(Btn_Default);
    m_btn[Btn_Default]->m_textColor = white;
    addLabel(0, Str_FirmwareVersion);
    addLabel(2, Str_Configuration);
    setFocusControls(F_Upgrade, m_btn, 4);
}

// One column; sideways to the Configuration page button, and from either
// end to the System tab.
QVector<TFocusRow> TSetupConfig::focusRows() const
{
    static const TFocusRow rows[] = {
        // control  right      left       down                 up
        {F_Upgrade, F_OwnPage, F_OwnPage, focusStep(F_OwnTab), focusStep(F_OwnTab), 4},
    };
    return rowsOf(rows);
}

void TSetupConfig::layoutControls()
{
    if (!m_version)
        return;
    m_version->setGeometry(ctrlRect(0));
    const QSize s = g_res->getSize(PIX_BUTTON);
    for (int i = 0; i < 4; ++i) {
        const QRect r = ctrlRect(i + 1);
        m_btn[i]->setGeometry(r.x(), r.y(), s.width(), s.height());
    }
}

QString TSetupConfig::versionText() const
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    const int v = dev ? dev->version : 0;
    return QString::asprintf("%d.%d.%d.%d", v / 1000, (v % 1000) / 100, (v % 100) / 10, v % 10);
}

void TSetupConfig::loadControls()
{
    if (m_version)
        m_version->setText(versionText());
}

void TSetupConfig::evtLanguage()
{
    TSetupPage::evtLanguage();
    const unsigned ids[4] = {Str_Upgrade, Str_Export, Str_Import, Str_Default};
    for (int i = 0; i < 4; ++i)
        if (m_btn[i])
            m_btn[i]->setFitText(TString::textById(ids[i]));
}

void TSetupConfig::connectTo()
{
    TSetupPage::connectTo();
    if (g_fileWnd)
        connect(g_fileWnd, SIGNAL(sg_reply(QString)), this, SLOT(sl_replyFile(QString)), Qt::UniqueConnection);
}

void TSetupConfig::disconnectFrom()
{
    if (g_fileWnd)
        disconnect(g_fileWnd, SIGNAL(sg_reply(QString)), this, SLOT(sl_replyFile(QString)));
    if (g_vkeyboard && m_keyboardOpen)
        disconnect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_replyVk(int,QString)));
    m_keyboardOpen = false;
    dropQuestion();
    TSetupPage::disconnectFrom();
}

// ---- jobs ----

void TSetupConfig::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    if (id < 0 || id > Btn_Menu)
        return;
    m_reqId = id;
    switch (id) {
    case Btn_Upgrade:
    case Btn_Export:
    case Btn_Import:
        emit sg_action(Act_UsbDetect, 0, 0);
        break;
    case Btn_Default:
        m_svcAction = 0;
        ask(Str_DefaultConfiguration);
        break;
    case Btn_Menu:
        hideWnd();
        break;
    default:
        break;
    }
}

void TSetupConfig::detectExtSd(void *param)
{
    Q_UNUSED(param);
    if (m_reqId >= Btn_Upgrade && m_reqId <= Btn_Import)
        emit sg_action(Act_UsbMount, 0, 0);
}

void TSetupConfig::mountExtSd(void *param)
{
    Q_UNUSED(param);
    switch (m_reqId) {
    case Btn_Upgrade:
        openFileChooser(Str_FirmwareFileImport, QStringLiteral("*.fwr"));
        break;
    case Btn_Export:
        openKeyboard();
        break;
    case Btn_Import:
        openFileChooser(Str_ConfigurationFileImport, QStringLiteral("*.conf"));
        break;
    default:
        break;
    }
}

void TSetupConfig::openKeyboard()
{
    if (!g_vkeyboard)
        return;
    g_vkeyboard->setTitle(TString::textById(Str_ConfigurationFileExport));
    g_vkeyboard->setMaxLength(255);
    g_vkeyboard->setText(QStringLiteral("dvr.conf"));
    g_vkeyboard->setEchoType(0);
    connect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_replyVk(int,QString)), Qt::UniqueConnection);
    m_keyboardOpen = true;
    g_vkeyboard->moveCenter(this);
    g_vkeyboard->show();
    g_vkeyboard->raise();
}

void TSetupConfig::openFileChooser(unsigned titleId, const QString &filter)
{
    if (!g_fileWnd)
        return;
    g_fileWnd->setTitle(TString::textById(titleId));
    g_fileWnd->setPath(QStringLiteral("/backup"), filter);
    g_fileWnd->moveCenter(this);
    g_fileWnd->show();
    g_fileWnd->raise();
}

void TSetupConfig::sl_replyVk(int idx, QString str)
{
    // The name is shown; it is no secret.
    qDebug("TSetupConfig::sl_replyVk.. m_reqId:%d str:%s", m_reqId, qPrintable(str));
    if (g_vkeyboard)
        disconnect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_replyVk(int,QString)));
    m_keyboardOpen = false;
    if (idx != 0 || m_reqId != Btn_Export)
        return;
    toUtf8Buf(m_fileName, str, sizeof m_fileName);
    emit sg_actionText(Act_ConfExport, fromUtf8Str(m_fileName));
}

void TSetupConfig::sl_replyFile(QString str)
{
    qDebug("TSetupConfig::sl_replyFile.. m_reqId:%d str:%s", m_reqId, qPrintable(str));
    if (m_reqId == Btn_Upgrade) {
        toUtf8Buf(m_fileName, str, sizeof m_fileName);
        m_svcAction = 0;
        ask(Str_Upgrade);
    } else if (m_reqId == Btn_Import) {
        toUtf8Buf(m_fileName, str, sizeof m_fileName);
        emit sg_actionText(Act_ConfImport, fromUtf8Str(m_fileName));
    }
}

// ---- questions ----

void TSetupConfig::ask(unsigned titleId)
{
    if (!g_msgWnd)
        return;
    connect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)), Qt::UniqueConnection);
    m_asking = true;
    g_msgWnd->setType(MsgType_OkCancel);
    g_msgWnd->setTitle(TString::textById(titleId));
    g_msgWnd->setText(TString::textById(Str_AreYouSure) + QLatin1Char('?'));
    g_msgWnd->moveCenter(this);
    g_msgWnd->show();
    g_msgWnd->raise();
}

void TSetupConfig::dropQuestion()
{
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_request(int)), this, SLOT(sl_fromMsg(int)));
    m_asking = false;
}

void TSetupConfig::sl_fromMsg(int button)
{
    if (!m_asking)
        return;
    const int svc = m_svcAction;
    m_svcAction = 0;
    dropQuestion();
    if (button != MsgBtn_Ok)
        return;
    if (svc) {
        emit sg_action(svc, 0, 0);
        return;
    }
    if (m_reqId == Btn_Upgrade)
        emit sg_actionText(Act_ConfUpgrade, fromUtf8Str(m_fileName));
    else if (m_reqId == Btn_Default)
        emit sg_action(Act_ConfDefault, 0, 0);
}

// ---- keys ----

int TSetupConfig::serviceKeySequence(int key)
{
    int digit;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        digit = key - Qt::Key_0;
    else if (key == Qt::Key_F30)
        digit = 0;
    else {
        m_svcKeys.clear();
        return 0;
    }
    m_svcKeys += QChar(QLatin1Char(char('0' + digit)));
    int found = 0;
    for (int fn : kSvcSearch) {
        const QByteArray code = svcCode(fn);
        if (code.isEmpty() || !m_svcKeys.contains(QLatin1String(code)))
            continue;
        found = kSvcActions[fn];
        break;
    }
    if (found || m_svcKeys.size() >= 9)
        m_svcKeys.clear();
    if (found && !m_asking) {
        m_svcAction = found;
        ask(svcTitle(found));
    }
    return 1;
}

void TSetupConfig::evtKeydown(int key)
{
    if (serviceKeySequence(key))
        return;
    TSetupPage::evtKeydown(key);
}
