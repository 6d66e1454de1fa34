/*
 * Runs an on-screen keyboard with three label sets: lower case, upper case and Korean. Pointer
 * presses, Enter on a key and remote digits set m_pressed and then emit sg_keynotify, whose slot
 * sl_keynotify() turns that pointer into a row and column for typeKey(). Latin keys insert their
 * label into the line edit; Korean keys go through libhangul, and the whole text is rebuilt as
 * m_committed plus the syllable in progress. m_committed must therefore match the edit's text
 * whenever Korean mode starts. OK or Cancel ends a showing with sg_reply.
 */
#include "tvkeyboard.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTextCodec>

#include <hangul.h>

#include <cstring>

#include "propgroups.h"
#include "tbutton.h"
#include "tconfig.h"
#include "tedit.h"
#include "tres.h"
#include "tstring.h"
#include "texthelpers.h"

TVKeyboard *g_vkeyboard = nullptr;

// Indexed by focus row, one ahead of the key rows: m_keys[r] uses kRowSizes[r + 1] entries, so 14
// for r = 0 and 11 for r = 3.
const int TVKeyboard::kRowSizes[6] = {1, 14, 13, 12, 11, 2};

namespace {

// Labels by mode and key row; a row ends at its first empty cell.  The
// Korean labels are compatibility jamo in EUC-KR.
const char kLabels[3][4][14][6] = {
    {
        {"`", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "-", "=", "\\"},
        {"<-", "q", "w", "e", "r", "t", "y", "u", "i", "o", "p", "[", "]"},
        {"Shift", "a", "s", "d", "f", "g", "h", "j", "k", "l", ";", "'"},
        {"Space", "z", "x", "c", "v", "b", "n", "m", ",", ".", "/"},
    },
    {
        {"~", "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "_", "+", "|"},
        {"<-", "Q", "W", "E", "R", "T", "Y", "U", "I", "O", "P", "{", "}"},
        {"Shift", "A", "S", "D", "F", "G", "H", "J", "K", "L", ":", "\""},
        {"Space", "Z", "X", "C", "V", "B", "N", "M", "<", ">", "?"},
    },
    {
        {"`", "\xa4\xb3", "\xa4\xb9", "\xa4\xa8", "\xa4\xa2", "\xa4\xb6", " ", " ", " ",
         "\xa4\xc2", "\xa4\xc6", "-", "=", "\\"},
        {"<-", "\xa4\xb2", "\xa4\xb8", "\xa4\xa7", "\xa4\xa1", "\xa4\xb5", "\xa4\xcb", "\xa4\xc5",
         "\xa4\xc1", "\xa4\xc0", "\xa4\xc4", "[", "]"},
        {"Shift", "\xa4\xb1", "\xa4\xa4", "\xa4\xb7", "\xa4\xa9", "\xa4\xbe", "\xa4\xc7", "\xa4\xc3",
         "\xa4\xbf", "\xa4\xd3", ";", "'"},
        {"Space", "\xa4\xbb", "\xa4\xbc", "\xa4\xba", "\xa4\xbd", "\xa4\xd0", "\xa4\xcc", "\xa4\xd1",
         ",", ".", "/"},
    },
};

// What Korean mode hands the composer for each key (the two-set layout's
// Latin keys); 0 for the Backspace and Shift keys.
const char kKoreanInput[4][15] = {
    "`QWERT   OP-=\\",
    "\0qwertyuiop[]",
    "\0asdfghjkl;'",
    " zxcvbnm,./",
};

// Codec of the Korean labels, under the names Qt knows it by.
QTextCodec *koreanCodec()
{
    // Which of these names resolves depends on the Qt build, so the first hit wins; with none,
    // koreanAvailable() stays false and Shift skips Korean mode.
    for (const char *name : {"eucKR", "EUC-KR", "windows-949", "cp949"})
        if (QTextCodec *c = QTextCodec::codecForName(name))
            return c;
    return nullptr;
}

QString fromUcs4(const ucschar *s)
{
    QString out;
    if (!s)
        return out;
    for (; *s; ++s)
        out += QString::fromUcs4(reinterpret_cast<const char32_t *>(s), 1);
    return out;
}

} // namespace

TVKeyboard::TVKeyboard(QWidget *parent, int id, QSize size) : TVKeyBase(parent, id, size, kRowSizes)
{
    // Down from the last key row then lands on OK; otherwise a key in column 1 would lead to
    // Cancel.
    m_downToOk = true;
    codec_kor = koreanCodec();
    m_hic = hangul_ic_new("2");
    qDebug("TVKeyboard.. hic:%p", static_cast<void *>(m_hic));
}

TVKeyboard::~TVKeyboard()
{
    if (m_hic)
        hangul_ic_delete(m_hic);
}

// The order counts: layoutAll() places the edit and buttons that buildControls() made and wipes
// the labels, loadLabels() fills them again, and evtLanguage() needs the buttons to caption.
void TVKeyboard::build()
{
    buildControls();
    layoutAll();
    loadLabels();
    evtLanguage();
}

void TVKeyboard::setMaxLength(int n)
{
    m_maxLength = n;
    if (m_edit)
        m_edit->setMaxLength(n);
}

void TVKeyboard::setEchoType(int type)
{
    m_echoType = type;
    if (m_edit)
        m_edit->setType(type == 0 ? 0 : 1);
}

void TVKeyboard::setMacMode(int on)
{
    m_macMode = on;
}

// ---- layout and labels ----

void TVKeyboard::layoutAll()
{
    // 1 when the window sits at an odd screen x; all keys but Shift and Space then move one pixel
    // right.
    const int a = mapToGlobal(QPoint(0, 0)).x() & 1;
    auto s = [](int n) { return g_res->scaled(n); };
    // x arrives in pixels, already scaled, so that the odd pixel can be added unscaled; y, w and h
    // arrive in design units and are scaled here.
    auto place = [&](Key &k, int x, int y, int w, int h) {
        k.x = x;
        k.y = s(y);
        k.w = s(w);
        k.h = s(h);
    };
    // Only the first row uses all 14 entries; the spare ones in the others stay zero-sized. The
    // labels are wiped too, so loadLabels() has to follow.
    for (auto &row : m_keys)
        for (Key &k : row)
            k = Key{0, 0, 0, 0, 0, {0}};
    for (int k = 0; k < 14; ++k)
        place(m_keys[0][k], s(13 + 26 * k) + a, 76, 22, 26);
    for (int k = 0; k < 13; ++k)
        place(m_keys[1][k], s(25 + 26 * k) + a, 104, 24, 26);
    place(m_keys[2][0], s(25), 132, 37, 26);
    for (int k = 1; k < 12; ++k)
        place(m_keys[2][k], s(65 + 26 * (k - 1)) + a, 132, 22, 26);
    place(m_keys[3][0], s(25), 160, 50, 26);
    for (int k = 1; k < 11; ++k)
        place(m_keys[3][k], s(77 + 26 * (k - 1)) + a, 160, 24, 26);

    if (m_edit)
        m_edit->setGeometry(s(13), s(43), s(360), s(24));
    if (m_btn[0]) {
        const QSize bs = g_res->getSize(PIX_BUTTON);
        const int y = height() - bs.height() - s(12);
        // OK ends and Cancel starts s(12) from the middle: with s(12) = 12, a window 400 wide and
        // buttons 80 wide, they start at x 108 and 212.
        m_btn[0]->setGeometry(width() / 2 - bs.width() - s(12), y, bs.width(), bs.height());
        m_btn[1]->setGeometry(width() / 2 + s(12), y, bs.width(), bs.height());
    }
}

void TVKeyboard::loadLabels()
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 14; ++c) {
            const char *src = c < kRowSizes[r + 1] ? kLabels[m_mode][r][c] : "";
            qstrncpy(m_keys[r][c].label, src, sizeof m_keys[r][c].label);
        }
}

QString TVKeyboard::keyText(int row, int col) const
{
    // The codec follows the display language, not m_mode. Read as Latin-1, the two bytes of a jamo
    // would show as two unrelated signs.
    const char *label = m_keys[row][col].label;
    if (codec_kor && koreanDisplay())
        return codec_kor->toUnicode(label);
    return QString::fromLatin1(label);
}

// ---- language ----

int TVKeyboard::displayLanguageSlot() const
{
    if (!g_config || !g_string)
        return -1;
    const auto *osd = static_cast<const PropOsd *>(g_config->getgroup(IDX_PROP_OSD, 0));
    if (!osd)
        return -1;
    // strnlen() keeps the read inside the field even when the name fills it without a terminator.
    return g_string->languageSlot(QString::fromUtf8(osd->lang, int(strnlen(osd->lang, sizeof osd->lang))));
}

bool TVKeyboard::koreanDisplay() const
{
    return displayLanguageSlot() == LANG_KOR;
}

bool TVKeyboard::koreanAvailable() const
{
    return codec_kor && m_hic && koreanDisplay();
}

// ---- key cursor ----

QRect TVKeyboard::keyRect(int keyRow, int col) const
{
    // keyRow counts from 0, one less than the cursor's m_row.
    const Key &k = m_keys[keyRow][col];
    return QRect(k.x, k.y, k.w, k.h);
}

// ---- typing ----

void TVKeyboard::sl_keynotify(int state, int)
{
    if (state == 0) {
        m_pressed = nullptr;
        return;
    }
    if (!m_pressed || !m_edit)
        return;
    // The key's place in the 4 by 14 array: index 17 is row 1, column 3, the "e" key in lower
    // case.
    const int index = int(m_pressed - &m_keys[0][0]);
    // Taken and cleared before typing, so that it serves one key press only.
    const int ownChar = m_ownChar;
    m_ownChar = 0;
    typeKey(index / 14, index % 14, ownChar);
}

void TVKeyboard::typeKey(int keyRow, int keyCol, int ownChar)
{
    // Keys are told apart by label, not position. "<-", "Shift" and "Space" are the same in each
    // label set, so these tests also hold while the other labels are EUC-KR bytes.
    const QString label = QString::fromLatin1(m_keys[keyRow][keyCol].label);
    if (label == QLatin1String("<-")) {
        if (m_mode == 2 && m_hic) {
            // Takes back one step of the syllable in progress and returns false when there is
            // none; then the edit deletes a finished character and m_committed is copied from it.
            const bool res = hangul_ic_backspace(m_hic);
            if (!secretEntry())
                qDebug("Mode_Hangul.. res:%d", int(res));
            if (res) {
                m_edit->setText(m_committed + fromUcs4(hangul_ic_get_preedit_string(m_hic)));
            } else {
                m_edit->backspace();
                m_committed = m_edit->text();
            }
        } else {
            m_edit->backspace();
        }
        return;
    }
    if (label == QLatin1String("Shift")) {
        const int slot = displayLanguageSlot();
        // The case changes of a password are part of it.
        if (!secretEntry())
            qDebug("SHIFT  m_mode:%d codec_kor:%p lnag:%d", m_mode, static_cast<void *>(codec_kor),
                   slot < 0 ? 3 : slot);
        const bool korean = koreanAvailable();
        // Goes 0, 1, 2, 0 when Korean is available, else 0, 1, 0.
        if (m_mode == 0)
            m_mode = 1;
        else if (m_mode == 1)
            m_mode = korean ? 2 : 0;
        else
            m_mode = 0;
        if (korean) {
            // The edit already shows the syllable in progress, so copying its text keeps that
            // syllable as finished while the composer forgets it. The copy also picks up what the
            // Latin modes inserted, which m_committed does not follow.
            hangul_ic_reset(m_hic);
            m_committed = m_edit->text();
        }
        loadLabels();
        update();
        return;
    }

    const bool space = label == QLatin1String("Space");
    if (m_mode == 2 && m_hic)
        typeKorean(keyRow, keyCol, label, ownChar);
    else
        m_edit->insert(space ? QStringLiteral(" ") : label);

    // Closes each of the first five groups after two characters: "00" becomes "00:", while a sixth
    // group gets no colon. Backspace has returned earlier, so a deleted colon does not come
    // straight back.
    if (m_macMode) {
        const QStringList parts = m_edit->text().split(QLatin1Char(':'));
        if (parts.size() <= 5 && parts.last().length() == 2)
            m_edit->insert(QStringLiteral(":"));
    }
}

// A key the composer does not take (digits, punctuation, space) ends the
// syllable in progress and is written as itself.
void TVKeyboard::typeKorean(int keyRow, int keyCol, const QString &label, int ownChar)
{
    const bool space = label == QLatin1String("Space");
    const int ch = ownChar ? ownChar : kKoreanInput[keyRow][keyCol];
    if (!ch)
        return;
    const bool used = hangul_ic_process(m_hic, ch);
    // Read whether or not the key was used, since a refused key can still finish a syllable. "r"
    // then "k" make one syllable in progress; Space then commits it and adds a single blank.
    m_committed += fromUcs4(hangul_ic_get_commit_string(m_hic));
    if (space)
        m_committed += QLatin1Char(' ');
    else if (!used)
        m_committed += QLatin1Char(char(ch));
    QString full = m_committed + fromUcs4(hangul_ic_get_preedit_string(m_hic));
    const int max = m_edit->maxLength();
    // With a limit of 3 and three finished characters, a new syllable makes 4. The composer has to
    // drop it too, or it would come back with the next key.
    if (full.length() > max) {
        // No room for the syllable in progress: the text ends at the limit.
        hangul_ic_reset(m_hic);
        m_committed = full.left(max);
        full = m_committed;
    }
    // Replaces the whole text, so Korean typing adds at the end wherever the text cursor stood.
    m_edit->setText(full);
}

// ---- buttons and keys ----

void TVKeyboard::sl_btnclicked(int id, int)
{
    if (id != 0 && id != 1)
        return;
    // Read before hiding and sent after it. Cancel carries the text as well, so a receiver must go
    // by the id.
    const QString text = m_edit ? m_edit->text() : QString();
    hideWnd();
    emit sg_reply(id, text);
}

void TVKeyboard::evtShow()
{
    qDebug("TVKeyboard::evtShow!!");
    m_mode = 0;
    loadLabels();
    TVKeyBase::evtShow();
    // setText() changes the edit but not m_committed, so text given before the showing is picked
    // up here.
    if (m_edit)
        m_committed = m_edit->text();
    if (m_hic)
        hangul_ic_reset(m_hic);
}

void TVKeyboard::evtHide()
{
    // Lasts for one showing; setMacMode(1) is needed again before the next one that wants the
    // colons.
    m_macMode = 0;
    TVKeyBase::evtHide();
}

// A new layout starts in lower case.
void TVKeyboard::evtResize()
{
    layoutAll();
    m_mode = 0;
    loadLabels();
}

void TVKeyboard::evtKeydown(int key)
{
    if (m_edit && m_edit->isLock(key))
        return;
    // A key that finds the cursor invalid only puts it back on OK and is used up by that.
    if (recoverCursor())
        return;
    const int d = remoteDigit(key);
    if (d >= 0) {
        // In the top row "1" to "9" sit in columns 1 to 9 and "0" in column 10.
        m_pressed = &m_keys[0][d == 0 ? 10 : d];
        // In Korean mode the remote's digits stay digits.
        if (m_mode == 2)
            m_ownChar = '0' + d;
        // Press and release go out together, because evtKeyup() answers to Enter alone.
        emit sg_keynotify(1, int(m_pressed - &m_keys[0][0]));
        emit sg_keynotify(0, 0);
        // Cleared here as well, for a press that sl_keynotify() turned away before using it.
        m_ownChar = 0;
        afterRemoteKey();
        return;
    }
    if (moveKey(key))
        return;
    switch (key) {
    case Qt::Key_Escape:
        sl_btnclicked(1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (m_row == 0) {
            QCoreApplication::postEvent(m_edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Enter, Qt::NoModifier));
        } else if (m_row == 5) {
            enterPress(cursorWidget());
        } else {
            // The character is typed on this press; evtKeyup() sends the matching release.
            m_pressed = &m_keys[m_row - 1][m_col];
            emit sg_keynotify(1, int(m_pressed - &m_keys[0][0]));
        }
        break;
    default:
        break;
    }
}

void TVKeyboard::evtKeyup(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter)
        return;
    if (m_row == 0 || m_row == 5) {
        m_pressWidget = m_row == 0 ? static_cast<QWidget *>(m_edit) : m_pressWidget;
        enterRelease();
    } else if (m_pressed) {
        emit sg_keynotify(0, 0);
    }
}

// ---- pointer ----

void TVKeyboard::mousePressEvent(QMouseEvent *e)
{
    // Each press and release of a password would count its characters.
    if (!secretEntry())
        qDebug("TVKeyboard::mousePressEvent");
    if (e->button() != Qt::LeftButton || m_skipClick)
        return;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kRowSizes[r + 1]; ++c) {
            Key &k = m_keys[r][c];
            const QRect rect(k.x, k.y, k.w, k.h);
            if (!rect.contains(e->pos()))
                continue;
            // applyCursor() overwrites m_frame and needs the old one to repaint the key the cursor
            // leaves.
            const QRect old = m_frame;
            m_pressed = &k;
            m_row = r + 1;
            m_col = c;
            // Nothing of a password leaves the keyboard, positions included.
            if (m_echoType == 0) {
                const QPoint g = mapToGlobal(rect.topLeft());
                qDebug("============= virtual key pos x:%d y:%d =====================", g.x(), g.y());
            }
            applyCursor(old);
            // m_pressed must be set by now: the slot types that key and ignores the number sent
            // along.
            emit sg_keynotify(1, r * 14 + c);
            startClickGuard();
            return;
        }
}

void TVKeyboard::mouseReleaseEvent(QMouseEvent *)
{
    if (!secretEntry())
        qDebug("TVKeyboard::mouseReleaseEvent");
    // Worked out before the signal, whose slot sets m_pressed to null.
    const QRect area = m_pressed ? QRect(m_pressed->x, m_pressed->y, m_pressed->w, m_pressed->h) : QRect();
    emit sg_keynotify(0, 0);
    m_pressed = nullptr;
    if (!area.isEmpty())
        update(area.adjusted(-3, -3, 3, 3));
}

// Empty, so moving over the keys changes neither the key cursor nor the pressed key.
void TVKeyboard::mouseMoveEvent(QMouseEvent *)
{
}

// ---- painting ----

void TVKeyboard::evtPaint()
{
    QPainter p(this);
    paintBackground(p, PIX_KEYBOARD_BG);
    p.setPen(g_res->color(CLR_KEYBOARD_TITLE));
    drawFittedText(&p, QRect(QPoint(8, 0), QPoint(width() - 1, 31)), Qt::AlignLeft | Qt::AlignVCenter, m_title);

    p.setPen(g_res->color(CLR_KEYBOARD_TEXT));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < kRowSizes[r + 1]; ++c) {
            const Key &k = m_keys[r][c];
            const QString label = keyText(r, c);
            const QRect box(k.x, k.y, k.w, k.h);
            // A word label ("Shift", "Space") wider than its key is
            // narrowed rather than cut at the key's edges.
            drawFittedText(&p, box, Qt::AlignCenter, label);
        }
    // Drawn last, so that the frame lies over the background and the labels.
    paintFocusFrame(p);
}
