/*
 * Types a preset number and turns it into requests to run, set or clear that preset. Digits from
 * the keyboard, the jog keys and the mouse leave as sg_keynotify, which connectTo ties back to
 * sl_keynotify, where the number in m_number grows. The buttons and their shortcut keys meet in
 * sl_btnclicked, which reads that number and emits sg_request with one less. Set on a stored
 * preset goes through the shared virtual keyboard and is finished in sl_reply.
 */
#include "tptzpreset.h"

#include <QIcon>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <cstring>

#include "tbutton.h"
#include "tconfig.h"
#include "tdefault.h"
#include "texthelpers.h"
#include "tfocuslink.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstatuswnd.h"
#include "tstring.h"
#include "tvkeyboard.h"

namespace {

// Higher numbers have no entry in presets[] and must not index it; they go out as requests alone.
const int kStoredPresets = 32;

int s(int n)
{
    return g_res->scaled(n);
}

// Clamps the channel, so -1 gives channel 0. The result refers into the group itself: a change
// through it changes the record.
PropPresetItem &presetItem(int ch)
{
    PropPreset *g = static_cast<PropPreset *>(g_config->getgroup(IDX_PROP_PRESET, 0));
    return g->data[qBound(0, ch, PROP_MAX_CH - 1)];
}

} // namespace

TPtzpreset::TPtzpreset(QWidget *parent, int id, QSize size)
    : TDefWnd(parent, id, size), m_hoverRect()
{
    setMouseTracking(true);
    if (g_default && g_default->getOem() == 4) {
        QFont f = font();
        f.setPointSize(s(17));
        setFont(f);
    }
    m_selKey = nullptr;
    m_fresh = 0;
    m_ch = 0;
    createControls();
    layoutControls();
}

TPtzpreset::~TPtzpreset()
{
    delete m_icon;
}

void TPtzpreset::createControls()
{
    m_icon = g_res->makeIcon(g_res->pixmap(PIX_PTZBAR_BTN), 4, 0);
    const QColor colour = g_res->color(CLR_PTZBAR);
    for (int i = 0; i < 4; ++i)
        m_btn[i] = new TButton(this, m_icon, QString(), i, colour, 4);
    m_number = new QLabel(this);
    m_number->setFrameStyle(QFrame::Panel | QFrame::Plain);
    m_number->setAlignment(Qt::AlignCenter);
    m_number->setAutoFillBackground(true);
    m_number->setEnabled(false);
    m_number->setFocusPolicy(Qt::NoFocus);
    // Keys 0 to 8 carry 1 to 9, and key 9 keeps the 0 from memset. Keys 10 and 11 have an empty
    // text, the mark by which keyAt and evtPaint pass over them.
    for (int i = 0; i < KeyCount; ++i) {
        PadKey &k = m_keys[i];
        memset(&k, 0, sizeof k);
        if (i < 9)
            k.value = i + 1;
        if (i < 10)
            qsnprintf(k.text, sizeof k.text, "%d", k.value);
    }
}

void TPtzpreset::layoutControls()
{
    const QSize b = g_res->getSize(PIX_PTZBAR_BTN);
    m_number->setGeometry(s(9), s(43), s(126), s(24));
    // Columns are 44 units apart and rows 31. Key 5, the digit 6, is in column 2 of row 1, so x is
    // s(97) and y is s(110).
    for (int i = 0; i < 9; ++i) {
        PadKey &k = m_keys[i];
        k.x = s(9 + (i % 3) * (7 + 37));
        k.y = s(79 + (i / 3) * (7 + 24));
        k.w = s(38);
        k.h = s(24);
    }
    m_keys[9].x = s(9);
    m_keys[9].y = s(172);
    m_keys[9].w = s(126);
    m_keys[9].h = s(24);
    const int y = s(200);
    for (int i = 0; i < 4; ++i)
        m_btn[i]->setGeometry(s(7), y + i * (b.height() + 2), b.width(), b.height());
}

// Lists the same keys that evtKeydown handles. A key added there has to be added here too, or it
// is not passed on.
bool TPtzpreset::acceptsKey(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return true;
    switch (key) {
    case Qt::Key_Return: case Qt::Key_Enter:
    case JOG_LEFT_KEY: case JOG_RIGHT_KEY:
    case Qt::Key_Escape: case Qt::Key_F20: case Qt::Key_F21: case Qt::Key_F30: case Qt::Key_F33:
    case Qt::Key_Stop: case Qt::Key_Search: case Qt::Key_Play:
        return true;
    default:
        return false;
    }
}

QString TPtzpreset::number() const
{
    return m_number ? m_number->text() : QString();
}

// ---- actions ----

void TPtzpreset::sl_btnclicked(int id, int)
{
    const QString text = number();
    if (id == 3) {
        hideWnd();
        emit sg_request(3, 0);
        return;
    }
    if (id < 0 || id > 2 || text.isEmpty())
        return;
    const int n = text.toInt();
    // The number stays in the field after an action, so Run can follow Set on the same preset;
    // this mark makes the next digit start a new number.
    m_fresh = 1;
    // An entry such as 000 also comes out as 0. Past this point it would be requested as preset
    // -1.
    if (n == 0) {
        warnOutOfRange();
        return;
    }
    switch (id) {
    case 0:
        emit sg_request(0, n - 1);
        break;
    case 1:
        if (n > kStoredPresets) {
            // No name is kept beyond the stored presets: the camera alone
            // remembers the place.
            emit sg_request(1, n - 1);
            break;
        }
        if (TVKeyboard *vk = g_vkeyboard) {
            // The keyboard opens with the present name; qstrnlen stops at the end of the array if
            // no closing zero is found. Nothing is stored or requested until sl_reply.
            const PropPresetEntry &e = presetItem(m_ch).presets[n - 1];
            vk->setTitle(TString::textById(Str_TypeName));
            vk->setMaxLength(31);
            vk->setText(QString::fromUtf8(e.name, int(qstrnlen(e.name, sizeof e.name))));
            vk->setEchoType(0);
            m_naming = 1;
            vk->show();
        }
        break;
    case 2:
        // Preset 12 is wiped in entry 11 and sent as 11. Preset 40 has no entry, so sending 39 is
        // all that happens.
        if (n <= kStoredPresets) {
            PropPresetEntry &e = presetItem(m_ch).presets[n - 1];
            e.on = 0;
            memset(e.name, 0, sizeof e.name);
        }
        emit sg_request(2, n - 1);
        break;
    }
}

void TPtzpreset::sl_reply(int idx, QString text)
{
    // The keyboard is shared and its reply reaches every connected slot, so a reply this pad did
    // not ask for is dropped here.
    if (!m_naming)
        return;
    m_naming = 0;
    if (idx != 0 || number().isEmpty())
        return;
    const int n = number().toInt();
    if (n < 1)
        return;
    if (n <= kStoredPresets) {
        PropPresetEntry &e = presetItem(m_ch).presets[n - 1];
        e.on = 1;
        toUtf8Buf(e.name, text, sizeof e.name);
    }
    emit sg_request(1, n - 1);
}

void TPtzpreset::sl_keynotify(int state, int digit)
{
    if (state == 0) {
        m_selKey = nullptr;
        return;
    }
    if (m_fresh) {
        m_fresh = 0;
        m_number->clear();
    }
    const QString cur = number();
    // Leading zeros count as well: after 0012 a fifth digit is refused.
    if (cur.length() > 3)
        return;
    // The new number is tried before it is kept: 25 and 5 give 255, which is accepted, while 25
    // and 6 give 256 and leave 25 in the field.
    const QString next = cur + QString::asprintf("%d", digit);
    if (next.toInt() <= 255)
        m_number->setText(next);
}

void TPtzpreset::warnOutOfRange()
{
    if (TMsgWnd *msg = g_msgWnd) {
        msg->setType(MsgType_Ok);
        msg->setTitle(TString::textById(Str_Warning));
        msg->setText(TString::textById(Str_OutOfRange));
        msg->moveCenter(parentWidget());
        msg->show();
    }
    m_number->clear();
}

void TPtzpreset::sl_showed(int, int, QRegion)
{
    for (TButton *b : m_btn)
        b->clearFocus();
}

// ---- show, hide, language ----

void TPtzpreset::connectTo()
{
    for (TButton *b : m_btn)
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    // The pad listens to its own signal: without this link a pressed digit would be framed but not
    // typed.
    connect(this, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_keynotify(int,int)));
    if (g_vkeyboard) {
        connect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
        connect(g_vkeyboard, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    }
    if (g_msgWnd)
        connect(g_msgWnd, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    if (g_statusWnd)
        connect(g_statusWnd, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
}

// Has to undo the same pairs as connectTo. Qt keeps repeated connections side by side, so one left
// over would run its slot twice after the next connectTo.
void TPtzpreset::disconnectFrom()
{
    for (TButton *b : m_btn)
        disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
    disconnect(this, SIGNAL(sg_keynotify(int,int)), this, SLOT(sl_keynotify(int,int)));
    if (g_vkeyboard) {
        disconnect(g_vkeyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
        disconnect(g_vkeyboard, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    }
    if (g_msgWnd)
        disconnect(g_msgWnd, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
    if (g_statusWnd)
        disconnect(g_statusWnd, SIGNAL(sg_showed(int,int,QRegion)), this, SLOT(sl_showed(int,int,QRegion)));
}

void TPtzpreset::evtShow()
{
    evtLanguage();
    for (TButton *b : m_btn)
        b->clearFocus();
}

void TPtzpreset::evtHide()
{
    m_number->clear();
    m_fresh = 0;
    // A keyboard reply that arrives after hiding is then ignored by sl_reply.
    m_naming = 0;
}

void TPtzpreset::evtResize()
{
    layoutControls();
    for (TButton *b : m_btn)
        b->clearFocus();
}

void TPtzpreset::evtLanguage()
{
    m_btn[0]->setFitText(TString::textById(Str_Run) + "[SEL]");
    m_btn[1]->setFitText(TString::textById(Str_Set) + "[Play]");
    m_btn[2]->setFitText(TString::textById(Str_Clear) + "[Stop/BACKUP]");
    m_btn[3]->setFitText(TString::textById(Str_Exit));
}

void TPtzpreset::evtPaint()
{
    QPainter p(this);
    const QSize size = g_res->getSize(PIX_PTZPRESET_BG);
    if (QPixmap *bg = g_res->pixmap(PIX_PTZPRESET_BG)) {
        if (bg->size() == size)
            p.drawPixmap(0, 0, *bg);
        else
            p.drawPixmap(0, 0, bg->scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.setPen(g_res->color(CLR_PTZPRESET_TITLE));
    drawFittedText(&p, QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter,
               TString::textById(Str_Preset));
    p.setPen(g_res->color(CLR_PTZPRESET_TEXT));
    for (int g = 0; g < KeyCount / 3; ++g) {
        for (int i = g * 3; i < g * 3 + 3; ++i) {
            // An empty text ends this row, not the painting. In the last row key 9 is drawn and
            // key 10 stops it.
            if (!m_keys[i].text[0])
                break;
            drawFittedText(&p, keyRect(&m_keys[i]), Qt::AlignCenter, QString::fromLatin1(m_keys[i].text));
        }
    }
    // The pen is 2 wide and reaches one pixel outside the rectangle, so the mouse code grows its
    // update areas by 1.
    if (m_hoverRect.isValid()) {
        p.setPen(QPen(g_res->color(CLR_CTRL_FOCUS), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(m_hoverRect);
    }
}

// ---- keys and mouse ----

TPtzpreset::PadKey *TPtzpreset::keyAt(const QPoint &pt)
{
    for (PadKey &k : m_keys)
        if (k.text[0] && keyRect(&k).contains(pt))
            return &k;
    return nullptr;
}

TPtzpreset::PadKey *TPtzpreset::keyOfValue(int value)
{
    for (int i = 0; i < 10; ++i)
        if (m_keys[i].value == value)
            return &m_keys[i];
    return nullptr;
}

// Types a digit and leaves its key selected, as no release signal follows; Return can then repeat
// it. A negative digit types nothing and drops the selection, as the action keys do before they
// act.
void TPtzpreset::pressKey(int digit)
{
    if (digit < 0) {
        m_selKey = nullptr;
        m_hoverRect = QRect();
        update();
        return;
    }
    PadKey *k = keyOfValue(digit);
    if (!k)
        return;
    m_selKey = k;
    m_hoverRect = keyRect(k);
    emit sg_keynotify(1, digit);
    update();
}

void TPtzpreset::selectKey(PadKey *k)
{
    m_selKey = k;
    m_hoverRect = k ? keyRect(k) : QRect();
    update();
}

void TPtzpreset::focusButton(int id)
{
    // Return looks at m_selKey first, so a key left selected would type its digit instead of
    // pressing the button.
    m_selKey = nullptr;
    m_hoverRect = QRect();
    m_btn[id]->setFocus();
    update();
}

// Walks a ring: 1 to 9, 0, Run, Set, Clear, Exit and back to 1. A focused button sets the starting
// place; otherwise the selected key does.
void TPtzpreset::jogFocus(int step)
{
    int focused = -1;
    QWidget *fw = focusWidget();
    for (int i = 0; i < 4; ++i)
        if (fw == m_btn[i])
            focused = i;
    if (fw)
        fw->clearFocus();
    for (TButton *b : m_btn)
        b->clearFocus();

    switch (focused) {
    case 0:
        if (step > 0)
            focusButton(1);
        else
            selectKey(keyOfValue(0));
        return;
    case 1:
        focusButton(step > 0 ? 2 : 0);
        return;
    case 2:
        focusButton(step > 0 ? 3 : 1);
        return;
    case 3:
        if (step > 0)
            selectKey(keyOfValue(1));
        else
            focusButton(2);
        return;
    default:
        break;
    }
    // With no key selected the walk starts at 1, so a step right selects 2 and a step left goes to
    // Exit. In the last branch 9 and +1 give 20 % 10 = 0, and 5 and -1 give 14 % 10 = 4.
    const int v = m_selKey ? m_selKey->value : 1;
    if (v == 1 && step < 0)
        focusButton(3);
    else if (v == 0 && step > 0)
        focusButton(0);
    else if (v == 0)
        selectKey(keyOfValue(9));
    else
        selectKey(keyOfValue((v + step + 10) % 10));
}

void TPtzpreset::evtKeydown(int key)
{
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        pressKey(key - Qt::Key_0);
        return;
    }
    switch (key) {
    case Qt::Key_F30:
        pressKey(0);
        break;
    case Qt::Key_Return:
        if (m_selKey) {
            // No button is held down in this case, so evtKeyup must find no widget to release.
            m_pressWidget = nullptr;
            pressKey(m_selKey->value);
        } else {
            enterPress(focusWidget());
        }
        break;
    // Unlike Return, Enter runs the typed preset whatever is selected.
    case Qt::Key_Enter:
        pressKey(-1);
        sl_btnclicked(0, 0);
        break;
    case Qt::Key_F21: case Qt::Key_Search: case Qt::Key_Play:
        pressKey(-1);
        sl_btnclicked(1, 0);
        break;
    case Qt::Key_Stop: case Qt::Key_F20:
        pressKey(-1);
        sl_btnclicked(2, 0);
        break;
    case Qt::Key_Escape: case Qt::Key_F33:
        pressKey(-1);
        sl_btnclicked(3, 0);
        break;
    case JOG_RIGHT_KEY:
        jogFocus(+1);
        break;
    case JOG_LEFT_KEY:
        jogFocus(-1);
        break;
    default:
        break;
    }
}

void TPtzpreset::evtKeyup(int key)
{
    if (key == Qt::Key_Return && m_pressWidget)
        enterRelease();
}

void TPtzpreset::mousePressEvent(QMouseEvent *e)
{
    if (e->buttons() != Qt::LeftButton)
        return;
    PadKey *k = keyAt(e->pos());
    if (!k)
        return;
    m_selKey = k;
    update(keyRect(k).adjusted(-1, -1, 1, 1));
    emit sg_keynotify(1, k->value);
}

void TPtzpreset::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_selKey)
        return;
    // The pointer is kept because the signal runs sl_keynotify at once, and state 0 sets m_selKey
    // to null there.
    PadKey *k = m_selKey;
    emit sg_keynotify(0, k->value);
    m_selKey = nullptr;
    update(keyRect(k).adjusted(-1, -1, 1, 1));
}

void TPtzpreset::mouseMoveEvent(QMouseEvent *e)
{
    PadKey *k = keyAt(e->pos());
    const QRect r = k ? keyRect(k) : QRect();
    if (r == m_hoverRect)
        return;
    // The old place and the new one are both repainted. An empty rectangle merely grows to 2 by 2
    // pixels at the corner.
    update(m_hoverRect.adjusted(-1, -1, 1, 1));
    m_hoverRect = r;
    update(r.adjusted(-1, -1, 1, 1));
}
