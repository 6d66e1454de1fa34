/*
 * Runs the modal check-box grids in which a setup page edits flag arrays directly in the edit
 * copy. A subclass sets the OK and CANCEL ids before init() builds the buttons, and supplies each
 * row's flags and column count. On show, the boxes are loaded from the record, the focus table is
 * rebuilt and a backup is taken; from then on a press changes the record at once. OK therefore
 * only hides the window, while CANCEL first puts the backup back. The account layer at the end
 * picks the user record and backs up the entire user group.
 */
#include "tsetupusergrid.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include <cstring>

#include "propgroups.h"
#include "tbutton.h"
#include "tconfig.h"
#include "texthelpers.h"
#include "tres.h"
#include "tsetuppage.h"
#include "tstring.h"

TSetupGridWnd::TSetupGridWnd(QWidget *parent, int id, int width, int height, int rows)
    : TDefWnd(parent, id, QSize(width, height)), m_rows(qBound(1, rows, 3))
{
    setWindowModality(Qt::ApplicationModal);
    m_pixBack = g_res ? g_res->pixmap(PIX_SUBDLG_BG) : nullptr;
}

TSetupGridWnd::~TSetupGridWnd()
{
    delete m_checkIcon;
    delete m_btnIcon;
}

unsigned TSetupGridWnd::titleColor() const
{
    return CLR_LIGHT;
}

void TSetupGridWnd::init()
{
    // The button array is sized from the OK, CANCEL and single ids alone, so one of them must lie
    // above the last grid id, m_rows * 17 - 1. With three rows the grid ends at 50, and an OK id
    // of 51 and CANCEL id of 52 give 53 slots.
    int count = qMax(m_okId, m_cancelId) + 1;
    for (const Single &s : m_singles)
        count = qMax(count, s.id + 1);
    m_btn.fill(nullptr, count);

    m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    m_checkIcon = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
    g_res->addIconPixmaps(m_checkIcon, g_res->pixmap(PIX_CHECK_OFF), 4, 0);

    const QColor btnText = g_res->color(CLR_BUTTON_TEXT);
    m_btn[m_okId] = new TButton(this, m_btnIcon, QString(), m_okId, btnText, 4);
    m_btn[m_cancelId] = new TButton(this, m_btnIcon, QString(), m_cancelId, btnText, 4);
    const QColor text = g_res->color(CLR_SUBDLG_TEXT);
    for (int r = 0; r < m_rows; ++r)
        for (int c = 0; c <= 16; ++c)
            m_btn[r * 17 + c] = new TButton(this, m_checkIcon, QString(), r * 17 + c, text, 5);
    for (const Single &s : m_singles)
        m_btn[s.id] = new TButton(this, m_checkIcon, QString(), s.id, text, 5);
    evtResize();
}

// ---- the record ----

void TSetupGridWnd::setCtrl()
{
    // Only the first n boxes of a row are made visible here; the rest stay hidden because
    // evtResize() hides all sixteen. A null flag array shows the row unchecked.
    for (int r = 0; r < m_rows; ++r) {
        const unsigned char *flags = rowFlags(r);
        const int n = qBound(0, rowCount(r), int(PROP_MAX_CH));
        for (int c = 0; c < n; ++c) {
            TButton *b = box(r, c);
            b->setVisible(true);
            b->setChecked(flags && flags[c]);
        }
    }
}

void TSetupGridWnd::clickAll(int row)
{
    int *state = rowState(row);
    unsigned char *flags = rowFlags(row);
    if (!state || !flags)
        return;
    // Flags beyond the shown columns keep their values. With a count of 4 and a state of 1, flags
    // 0 to 3 become 1 and the state turns 0, so the next press clears them.
    const int n = qBound(0, rowCount(row), int(PROP_MAX_CH));
    for (int c = 0; c < n; ++c) {
        flags[c] = static_cast<unsigned char>(*state ? 1 : 0);
        box(row, c)->setChecked(*state != 0);
    }
    *state = *state ? 0 : 1;
}

void TSetupGridWnd::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    // Nothing has to be stored on OK, since each press has already changed the edit copy.
    if (id == m_okId) {
        hideWnd();
        return;
    }
    if (id == m_cancelId) {
        restoreBackup();
        hideWnd();
        return;
    }
    if (id >= 0 && id < m_rows * 17) {
        // Id 20, for example, is row 1, column 3. Column 16 is the "All" box, and columns the unit
        // lacks are ignored.
        const int row = id / 17, col = id % 17;
        if (col == 16) {
            clickAll(row);
        } else if (col < rowCount(row)) {
            // The record byte is flipped without consulting the state argument. Any nonzero byte
            // turns to 0, which agrees with setCtrl() showing any nonzero byte as checked.
            if (unsigned char *flags = rowFlags(row))
                toggle(flags[col]);
        }
        return;
    }
    for (const Single &s : m_singles)
        if (s.id == id)
            clickSingle(id);
}

// ---- window hooks ----

void TSetupGridWnd::connectTo()
{
    // The unique connection matters when this runs twice without a disconnect: a doubled slot call
    // would flip a flag and flip it straight back.
    for (TButton *b : m_btn)
        if (b)
            connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
}

void TSetupGridWnd::disconnectFrom()
{
    for (TButton *b : m_btn)
        if (b)
            disconnect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)));
}

void TSetupGridWnd::evtShow()
{
    setCtrl();
    // loadSingles() comes before layoutSingles() so that a subclass can decide there which single
    // boxes are shown before they are placed.
    loadSingles();
    layoutSingles();
    keyMatch();
    evtLanguage();
    if (TButton *first = box(0, 0)) {
        first->setFocus(Qt::OtherFocusReason);
        m_pressWidget = first;
    }
    // The backup is taken before any press can be handled, so CANCEL returns to the state at
    // opening.
    takeBackup();
}

// OK and CANCEL centred at the bottom; the title line; the column headings
// above the grid; the grid rows with their labels; the single boxes below.
void TSetupGridWnd::evtResize()
{
    // A resize can arrive before init() has created the buttons; init() calls this again once they
    // exist.
    if (m_btn.isEmpty())
        return;
    const int W = width(), H = height();
    const QSize B = g_res->getSize(PIX_BUTTON);
    const QSize K = g_res->getSize(PIX_CHECK_ON);
    auto s = [](int n) { return g_res->scaled(n); };
    auto m = [](int n) { return g_res->metric(n); };

    // OK, a gap of one button width and CANCEL make three widths. With W = 600 and buttons 100
    // wide, OK starts at 150 and CANCEL at 350, leaving 150 on both sides.
    const int okX = (W - 3 * B.width()) / 2;
    const int btnY = H - B.height() - B.height() / 2;
    m_btn[m_okId]->setGeometry(okX, btnY, B.width(), B.height());
    m_btn[m_cancelId]->setGeometry(okX + 2 * B.width(), btnY, B.width(), B.height());

    m_titleRect = QRect(0, m(148), W, s(30));
    // P is the column pitch and R the row pitch; the headings sit one R above the first row.
    const int P = K.height() + s(8);
    const int R = K.height() + s(4);
    const int x0 = m(47), y0 = m(48);
    const int allX = W - 2 * K.width() - s(12);

    m_headRects.clear();
    for (int c = 0; c < 16; ++c)
        m_headRects.append(QRect(x0 + c * P - s(4), y0 - R, K.width() + s(8), K.height()));
    m_headRects.append(QRect(QPoint(W - s(24) - 2 * K.width(), y0 - R), QPoint(W - K.width() - 1, y0 - R + K.height() - 1)));

    m_rowRects.clear();
    for (int r = 0; r < m_rows; ++r) {
        const int y = y0 + r * R;
        for (int c = 0; c < 16; ++c) {
            TButton *b = box(r, c);
            b->setGeometry(x0 + c * P, y, K.width(), K.height());
            // Hidden until setCtrl() shows the columns the unit has; the "All" box below is always
            // shown.
            b->setVisible(false);
        }
        TButton *all = box(r, 16);
        all->setGeometry(allX, y, K.width(), K.height());
        all->setVisible(true);
        m_rowRects.append(QRect(QPoint(12, y), QPoint(x0 - s(20) + 11, y + K.height() - 1)));
    }
    layoutSingles();
}

// The shown single boxes, one row pitch apart below the grid.
void TSetupGridWnd::layoutSingles()
{
    if (m_btn.isEmpty())
        return;
    const QSize K = g_res->getSize(PIX_CHECK_ON);
    const int R = K.height() + g_res->scaled(4);
    const int x0 = g_res->metric(47);
    int y = g_res->metric(48) + m_rows * R;
    m_singleRects.clear();
    for (const Single &sg : m_singles) {
        TButton *b = m_btn[sg.id];
        b->setVisible(sg.shown);
        if (!sg.shown) {
            // An empty rectangle keeps m_singleRects in step with m_singles, as evtPaint() uses
            // one index for both. Since y is not advanced, a hidden box leaves no gap.
            m_singleRects.append(QRect());
            continue;
        }
        b->setGeometry(x0, y, K.width(), K.height());
        const int lx = g_res->scaled(12);
        m_singleRects.append(QRect(QPoint(lx, y), QPoint(lx + x0 - g_res->scaled(20) - 1, y + K.height() - 1)));
        y += R;
    }
}

void TSetupGridWnd::evtPaint()
{
    QPainter p(this);
    if (m_pixBack && !m_pixBack->isNull()) {
        if (m_pixBack->size() == size())
            p.drawPixmap(0, 0, *m_pixBack);
        else
            p.drawPixmap(0, 0, m_pixBack->scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.setPen(g_res->color(titleColor()));
    drawFittedText(&p, m_titleRect, Qt::AlignHCenter | Qt::AlignVCenter, title());

    p.setPen(g_res->color(CLR_SUBDLG_TEXT));
    const int videos = TSetupPage::cameraCount();
    if (m_headRects.size() == 17) {
        // Two-digit numbers narrow their font to stay inside their column.
        for (int c = 0; c < videos; ++c)
            drawFittedText(&p, m_headRects[c].adjusted(g_res->scaled(3), 0, -g_res->scaled(3), 0),
                           Qt::AlignHCenter | Qt::AlignBottom, QString::number(c + 1));
        drawFittedText(&p, m_headRects[16], Qt::AlignHCenter | Qt::AlignBottom, TString::textById(Str_All));
    }
    for (int r = 0; r < m_rowRects.size(); ++r)
        drawFittedText(&p, m_rowRects[r], Qt::AlignRight | Qt::AlignVCenter, TString::textById(rowLabel(r)));
    for (int i = 0; i < m_singles.size() && i < m_singleRects.size(); ++i)
        if (m_singles[i].shown)
            drawFittedText(&p, m_singleRects[i], Qt::AlignRight | Qt::AlignVCenter,
                           TString::textById(m_singles[i].label));
}

void TSetupGridWnd::evtLanguage()
{
    if (m_btn.isEmpty())
        return;
    m_btn[m_okId]->setFitText(TString::textById(Str_Ok));
    m_btn[m_cancelId]->setFitText(TString::textById(Str_Cancel));
    update();
}

// ---- keys ----

// Each grid row is a ring of its boxes and its "All" box; down and up walk
// the rows, the single boxes and OK / CANCEL.  Hidden boxes are passed over
// in the same direction.  The grid boxes are numbered by their ids, then
// come the single boxes in screen order, OK and CANCEL.
void TSetupGridWnd::keyMatch()
{
    m_focus.clear();
    if (m_btn.isEmpty())
        return;
    // References here are positions in the focus table, not button ids. With two rows and no
    // single boxes, OK is position 34 even if its id is 35, so the lookup below translates them.
    // Also, grid then equals ok, so the grid rows' downward reference names OK itself.
    const int grid = m_rows * 17;
    const int singles = m_singles.size();
    const int ok = grid + singles, cancel = ok + 1;
    const int lastRowFirst = (m_rows - 1) * 17;
    // Up from OK or CANCEL goes to the last single box, or without any to the first box of the
    // last grid row, for example 17 with two rows.
    const int okUp = singles ? grid + singles - 1 : lastRowFirst;
    const TFocusRow rows[] = {
        // controlright      left       down             up
        {0,      FocusWrap, FocusWrap, focusStep(grid), focusStep(ok), grid, 17},
        {grid,   FocusSelf, FocusSelf, focusStep(ok),   focusStep(lastRowFirst), singles},
        {ok,     cancel,    cancel,    0,               okUp},
        {cancel, ok,        ok,        0,               okUp},
    };
    appendFocusRows(m_focus, rows, [=](int ref) -> QWidget * {
        if (ref >= 0 && ref < grid)
            return button(ref);
        if (ref >= grid && ref < ok)
            return button(m_singles[ref - grid].id);
        return ref == ok ? button(m_okId) : ref == cancel ? button(m_cancelId) : nullptr;
    });
}

void TSetupGridWnd::evtKeydown(int key)
{
    TFocusLink *table = m_focus.data();
    const int count = m_focus.size();
    const bool enter = key == Qt::Key_Enter || (key == Qt::Key_Return && returnIsEnter());
    if (enter) {
        // Enter is passed to the focused button as a Space press. The target is remembered because
        // evtKeyup() sends the matching release there; with no target, the release is dropped too.
        QWidget *w = findFocused(key, table, count);
        m_pressWidget = w;
        if (w)
            QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
        return;
    }
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        QWidget *w = (key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY) ? findNextFocusJog(key, table, count)
                                                                   : findNextFocus(key, table, count);
        // When the table yields no neighbour, the focus falls back to the first grid box.
        if (!w)
            w = box(0, 0);
        m_pressWidget = w;
        if (w)
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    case Qt::Key_Escape:
        // Escape goes through the CANCEL path, so the backup is restored before the window hides.
        sl_btnclicked(m_cancelId, 0);
        return;
    default:
        return;
    }
}

void TSetupGridWnd::evtKeyup(int key)
{
    const bool enter = key == Qt::Key_Enter || (key == Qt::Key_Return && returnIsEnter());
    if (enter && m_pressWidget)
        QCoreApplication::postEvent(m_pressWidget,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

// ---- the users page's sub-windows ----

TSetupUserSubWnd::TSetupUserSubWnd(QWidget *parent, int id, int width, int height, int rows)
    : TSetupGridWnd(parent, id, width, height, rows)
{
}

TSetupUserSubWnd::~TSetupUserSubWnd()
{
    m_userBackup.fill('\0');
}

void TSetupUserSubWnd::setTitle(const QString &title)
{
    m_title = title;
    update();
}

// Only stores the index, so it must be called before the window is shown: evtShow() loads the
// boxes from the account chosen by then. With 8 users, index 7 is kept and 8 becomes 0.
void TSetupUserSubWnd::setUser(int idx)
{
    const PropDevices *dev = static_cast<PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, 0));
    const int users = dev ? qBound(0, dev->users, int(PROP_MAX_USER)) : int(PROP_MAX_USER);
    m_userIdx = idx >= 0 && idx < users ? idx : 0;
}

UserRecord *TSetupUserSubWnd::record()
{
    // The group is looked up on each call instead of keeping a pointer. A null result reaches the
    // grid as null flags, for which presses change nothing.
    PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
    return users ? &users->users[qBound(0, m_userIdx, int(PROP_MAX_USER) - 1)] : nullptr;
}

void TSetupUserSubWnd::takeBackup()
{
    const PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
    // The former copy's bytes are zeroed before it is replaced, because they include passwords.
    m_userBackup.fill('\0');
    if (users)
        m_userBackup = QByteArray(reinterpret_cast<const char *>(users), int(sizeof(PropUser)));
}

void TSetupUserSubWnd::restoreBackup()
{
    PropUser *users = static_cast<PropUser *>(g_config->getgroup(IDX_PROP_USER, 0));
    // Before the first show the copy is empty, so the size test makes a cancel at that point leave
    // the group alone.
    if (!users || m_userBackup.size() != int(sizeof(PropUser)))
        return;
    PropUser *saved = reinterpret_cast<PropUser *>(m_userBackup.data());
    // A fingerprint enrolled while the window was open is kept.
    for (int i = 0; i < PROP_MAX_USER; ++i)
        memcpy(saved->users[i].fp, users->users[i].fp, sizeof saved->users[i].fp);
    // Overwrites every account, not just the one shown. The live templates must be merged into the
    // copy before this, or this write would undo them.
    memcpy(users, saved, sizeof(PropUser));
}
