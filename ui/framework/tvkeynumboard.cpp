/*
 * Takes a number or a dotted address typed by pointer, remote digits or Enter on the key cursor,
 * and hands it back on OK or Cancel. The three inputs meet in press(), which stores the key in
 * m_pressed and emits sg_keynotify with state 1; sl_keynotify edits the text from the label of
 * that stored key. State 0 ends the press and clears m_pressed. build() has to run before the pad
 * is used, since it makes the controls and fills the key table.
 */
#include "tvkeynumboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "tbutton.h"
#include "tedit.h"
#include "tmsgwnd.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

TVKeyNumboard *g_vkeynumboard = nullptr;

// Stops per focus row from top to bottom: the line edit, four rows of three keys, then the two
// buttons. Row r of m_keys is therefore focus row r + 1.
const int TVKeyNumboard::kRowSizes[6] = {1, 3, 3, 3, 3, 2};

namespace {

const char kLabels[4][3][4] = {
    {"1", "2", "3"},
    {"4", "5", "6"},
    {"7", "8", "9"},
    {".", "0", "<-"},
};

} // namespace

TVKeyNumboard::TVKeyNumboard(QWidget *parent, int id, QSize size)
    : TVKeyBase(parent, id, size, kRowSizes)
{
    // A vertical move keeps the column where the new row has it: the three
    // key columns stand over OK and Cancel.
}

TVKeyNumboard::~TVKeyNumboard() = default;

void TVKeyNumboard::build()
{
    buildControls();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            Key &k = m_keys[r][c];
            qstrncpy(k.label, kLabels[r][c], sizeof k.label);
            // A plain key uses its character as code, so "7" gives 55; the arrow label is
            // recognised by its first character.
            k.code = k.label[0] == '<' ? int(Qt::Key_Backspace) : int(k.label[0]);
        }
    layoutAll();
    evtLanguage();
}

void TVKeyNumboard::setIpMode(int on)
{
    m_ipMode = on;
}

void TVKeyNumboard::layoutAll()
{
    auto s = [](int n) { return g_res->scaled(n); };
    // At an odd global x the keys sit one pixel further right. The offset is worked out during
    // layout, so a mere move of the window leaves it unchanged until the next resize.
    const int a = mapToGlobal(QPoint(0, 0)).x() & 1;
    static const int xs[3] = {13, 81, 147};
    static const int ws[3] = {58, 56, 58};
    static const int ys[4] = {78, 109, 140, 171};
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            Key &k = m_keys[r][c];
            k.x = s(xs[c]) + a;
            k.y = s(ys[r]);
            k.w = s(ws[c]);
            k.h = s(25);
        }
    if (m_edit)
        m_edit->setGeometry(s(13), s(43), s(192), s(24));
    if (m_btn[0]) {
        const QSize bs = g_res->getSize(PIX_BUTTON);
        // Each button is centred in its half: with a width of 218 and a button 80 wide, half is
        // 109, OK starts at 14 and Cancel at 123.
        const int half = width() / 2;
        const int y = height() - bs.height() - s(12);
        m_btn[0]->setGeometry((half - bs.width()) / 2, y, bs.width(), bs.height());
        m_btn[1]->setGeometry(half + (half - bs.width()) / 2, y, bs.width(), bs.height());
    }
}

// ---- key cursor ----

QRect TVKeyNumboard::keyRect(int keyRow, int col) const
{
    const Key &k = m_keys[keyRow][col];
    return QRect(k.x, k.y, k.w, k.h);
}

// ---- typing ----

void TVKeyNumboard::press(Key *k)
{
    // Must be set before the signal goes out: sl_keynotify ignores the code it is given and reads
    // the label through m_pressed.
    m_pressed = k;
    emit sg_keynotify(1, k->code);
}

void TVKeyNumboard::sl_keynotify(int state, int)
{
    if (state == 0) {
        m_pressed = nullptr;
        return;
    }
    if (m_skipClick == 1) {
        // A press of a secret entry, even an ignored one, stays unlogged.
        if (!secretEntry())
            qDebug("TVKeyNumboard::sl_keynotify m_skipClick is 1");
        return;
    }
    if (!m_pressed || !m_edit)
        return;
    const QString label = QString::fromLatin1(m_pressed->label);
    if (label == QLatin1String("<-")) {
        m_edit->backspace();
        return;
    }
    if (m_ipMode) {
        m_edit->insert(label);
        const QStringList parts = m_edit->text().split(QLatin1Char('.'));
        // The first three parts get their dot with the third digit: "192" becomes "192." and
        // "192.168" becomes "192.168.". A shorter part such as "10" needs the dot key, and the
        // fourth part gets no dot.
        if (parts.size() <= 3 && parts.last().length() == 3)
            m_edit->insert(QStringLiteral("."));
    } else if (label != QLatin1String(".")) {
        m_edit->insert(label);
    }
}

// ---- OK and Cancel ----

bool TVKeyNumboard::entryValid() const
{
    const QString text = m_edit ? m_edit->text() : QString();
    bool ok = false;
    if (!m_ipMode) {
        // Empty text and values beyond the int range fail the conversion.
        text.toInt(&ok, 10);
        return ok;
    }
    // Empty parts are kept so that a stray dot counts: "1.2.3.4." yields five parts and is
    // refused, while skipping the empty one would leave four valid numbers.
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        const int v = p.toInt(&ok, 10);
        if (!ok || v < 0 || v > 255)
            return false;
    }
    return true;
}

void TVKeyNumboard::warnInvalid()
{
    // Without a message window the entry is still refused, just silently.
    if (!g_msgWnd)
        return;
    g_msgWnd->setType(MsgType_Ok);
    g_msgWnd->setTitle(TString::textById(Str_Warning));
    g_msgWnd->setText(TString::textById(Str_InvalidData) + QStringLiteral("!!"));
    g_msgWnd->moveCenter(this);
    g_msgWnd->show();
}

void TVKeyNumboard::sl_btnclicked(int id, int)
{
    const QString text = m_edit ? m_edit->text() : QString();
    if (id == 0) {
        if (!entryValid()) {
            warnInvalid();
            return;
        }
        // A refused entry leaves the pad open for correction. An accepted one hides the pad first,
        // so a receiver that opens another window from its slot finds this one already closed.
        hideWnd();
        emit sg_reply(0, text);
    } else if (id == 1) {
        hideWnd();
        emit sg_reply(1, text);
    }
}

// ---- window hooks ----

void TVKeyNumboard::evtResize()
{
    layoutAll();
}

void TVKeyNumboard::evtKeydown(int key)
{
    if (recoverCursor() || moveKey(key))
        return;
    const int d = remoteDigit(key);
    if (d >= 0) {
        // Digits 1 to 9 fill the table row by row: 5 gives row 4 / 3 = 1 and column 4 % 3 = 1.
        // Zero sits apart, in the middle of the last row.
        Key *k = d == 0 ? &m_keys[3][1] : &m_keys[(d - 1) / 3][(d - 1) % 3];
        press(k);
        // The release follows at once, because evtKeyup reacts to Enter alone and would leave the
        // digit key pressed.
        emit sg_keynotify(0, k->code);
        afterRemoteKey();
        return;
    }
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_row == 0 || m_row == 5)
            enterPress(cursorWidget());
        else
            press(&m_keys[m_row - 1][m_col]);
        break;
    default:
        break;
    }
}

void TVKeyNumboard::evtKeyup(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (m_row == 0 || m_row == 5)
        enterRelease();
    else if (m_pressed)
        emit sg_keynotify(0, m_pressed->code);
}

// ---- pointer ----

void TVKeyNumboard::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            Key &k = m_keys[r][c];
            const QRect rect(k.x, k.y, k.w, k.h);
            if (!rect.contains(e->pos()))
                continue;
            const QRect old = m_frame;
            m_row = r + 1;
            m_col = c;
            applyCursor(old);
            update(rect);
            press(&k);
            QCoreApplication::processEvents();
            // Started after press(), because sl_keynotify drops presses while m_skipClick is 1 and
            // would otherwise lose this one too.
            startClickGuard();
            return;
        }
}

void TVKeyNumboard::mouseReleaseEvent(QMouseEvent *)
{
    if (!m_pressed)
        return;
    // Copied before the signal, since sl_keynotify clears m_pressed on state 0 and the area is
    // still needed for the repaint.
    const QRect area(m_pressed->x, m_pressed->y, m_pressed->w, m_pressed->h);
    emit sg_keynotify(0, m_pressed->code);
    m_pressed = nullptr;
    update(area.adjusted(-3, -3, 3, 3));
}

// ---- painting ----

void TVKeyNumboard::evtPaint()
{
    QPainter p(this);
    paintBackground(p, PIX_NUMPAD_BG);
    const int s8 = g_res->scaled(8), s32 = g_res->scaled(32);
    p.setPen(g_res->color(CLR_NUMPAD_TITLE));
    drawFittedText(&p, QRect(QPoint(s8, 0), QPoint(width() - 1, s32 - 1)), Qt::AlignLeft | Qt::AlignVCenter, m_title);

    p.setPen(g_res->color(CLR_NUMPAD_TEXT));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c) {
            const Key &k = m_keys[r][c];
            QRect box(k.x, k.y, k.w, k.h);
            // Labels are unique within the table, so comparing them finds the pressed key; it is
            // drawn one pixel down and right.
            if (m_pressed && qstrcmp(m_pressed->label, k.label) == 0)
                box.translate(1, 1);
            drawFittedText(&p, box, Qt::AlignCenter, QString::fromLatin1(k.label));
        }
    paintFocusFrame(p);
}
