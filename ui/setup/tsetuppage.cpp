/*
 * Runs the common life of a setup page: controls are built once, reloaded from the settings record
 * when the page is shown, and driven by keys through a focus table that also covers the
 * surrounding menu. init calls the page's own createControls and layoutControls, connectTo wires
 * the child controls to the virtual slots, and evtShow loads the values before keyMatch rebuilds
 * the table. evtKeydown offers a key to combos and lockable controls first and only then consults
 * the table; Enter is split into a press and a release, paired through m_spacePosted. Text typed
 * on a shared on-screen keyboard returns through sl_reply, which writes it straight into the
 * record. Apply itself stores nothing: it only emits an action carrying the page's id.
 */
#include "tsetuppage.h"

#include <QCoreApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>

#include "propgroups.h"
#include "setupids.h"
#include "tbutton.h"
#include "tcombo.h"
#include "tconfig.h"
#include "tdate.h"
#include "ttime.h"
#include "tedit.h"
#include "tres.h"
#include "tsetupwnd.h"
#include "tslider.h"
#include "tstring.h"
#include "tvkeyboard.h"
#include "tvkeynumboard.h"
#include "texthelpers.h"

TSetupPage::TSetupPage(QWidget *parent, int id, int width, int height)
    : TDefWnd(parent, id, QSize(width, height))
{
}

TSetupPage::~TSetupPage()
{
    // A QIcon has no Qt parent, so the page frees the three it made itself; one that was never
    // needed is still null, and deleting null does nothing.
    delete m_btnIcon;
    delete m_checkIcon;
    delete m_tabIcon;
}

// Kept apart from the constructor because createControls, layoutControls and evtLanguage are
// virtual and would not reach the derived page while the base is still being constructed.
void TSetupPage::init(QPixmap *background)
{
    m_pixBack = background;
    m_editIdx = -1;
    createControls();
    // createControls may already have made this icon through makeButton; making another here would
    // leak the first.
    if (!m_btnIcon)
        m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    const QColor text = g_res->color(CLR_BUTTON_TEXT);
    if (m_idApply >= 0)
        m_btnApply = new TButton(this, m_btnIcon, QString(), m_idApply, text, 4);
    if (m_idDefault >= 0)
        m_btnDefault = new TButton(this, m_btnIcon, QString(), m_idDefault, text, 4);
    if (m_idMenu >= 0) {
        m_btnMenu = new TButton(this, m_btnIcon, QString(), m_idMenu, text, 4);
        m_btnMenu->setVisible(false);
    }
    // Placing and naming come last because both need the buttons to exist: they are created
    // without geometry and with empty texts.
    evtResize();
    evtLanguage();
}

// ---- helpers ----

int TSetupPage::cameraCount(int copy)
{
    // The bound keeps a bad count in the record from running past the tab arrays: -1 gives 0, and
    // anything above PROP_MAX_CH gives PROP_MAX_CH.
    const PropDevices *dev = static_cast<const PropDevices *>(g_config->getgroup(IDX_PROP_DEVICES, copy));
    return dev ? qBound(0, dev->videos, int(PROP_MAX_CH)) : 0;
}

// Rows are spaced by height plus gap. With the first row at 50, a height of 30 and a gap of 10,
// row 2 starts at 50 + 2 * 40 = 130. labelRect uses the same formula, so the two must change
// together or labels and controls drift apart.
QRect TSetupPage::ctrlRect(int row)
{
    const int h = g_res->metric(MET_ROW_H);
    const int y = g_res->metric(MET_ROW_Y) + row * (h + g_res->metric(MET_ROW_GAP));
    return QRect(g_res->metric(MET_CTRL_X), y, g_res->metric(MET_CTRL_W), h);
}

QRect TSetupPage::labelRect(int row)
{
    const int h = g_res->metric(MET_ROW_H);
    const int y = g_res->metric(MET_ROW_Y) + row * (h + g_res->metric(MET_ROW_GAP));
    return QRect(g_res->metric(MET_LABEL_X), y, g_res->metric(MET_LABEL_W), h);
}

void TSetupPage::addLabel(int row, unsigned textId, QWidget *ctrl)
{
    addLabel([row] { return labelRect(row); }, textId, ctrl);
}

void TSetupPage::addLabel(std::function<QRect()> rect, unsigned textId, QWidget *ctrl)
{
    m_labels.append({std::move(rect), textId, ctrl});
}

void TSetupPage::setFocusControl(int ref, QWidget *w)
{
    // Negative numbers belong to FocusRef and would never be looked up in this vector.
    if (ref < 0)
        return;
    // Controls may be numbered in any order. Numbering 3 first grows the vector to 4 entries, and
    // 0 to 2 stay null, which focusControl hands on as "no widget".
    if (ref >= m_focusCtrl.size())
        m_focusCtrl.resize(ref + 1);
    m_focusCtrl[ref] = w;
}

void TSetupPage::addCombo(TCombo *c)
{
    if (c)
        m_combos.append(c);
}

void TSetupPage::addLockable(QWidget *w)
{
    if (w)
        m_lockables.append(w);
}

// The offset and size must describe a field inside the group's record, because sl_reply writes the
// typed text there as given. The edit's control id must be unique among the page's text fields,
// since fieldById returns the first match.
void TSetupPage::addTextField(TEdit *edit, int kind, unsigned titleId, int maxLen, int group,
                              int offset, int size)
{
    if (edit)
        m_fields.append({edit, kind, titleId, maxLen, group, offset, size});
}

// Each tab's control id is its index, so the click slot can use the id directly as the tab number.
// State 1 is the pressed tab and 2 a released one; the other tab helpers rely on the same two
// values. The array must have room for `count` pointers.
void TSetupPage::makeTabs(TButton **tabs, int count, int selected)
{
    if (!m_tabIcon) {
        m_tabIcon = g_res->makeIcon(g_res->pixmap(PIX_TAB_ON), 4, 1);
        g_res->addIconPixmaps(m_tabIcon, g_res->pixmap(PIX_TAB_OFF), 4, 0);
    }
    for (int k = 0; k < count; ++k) {
        tabs[k] = new TButton(this, m_tabIcon, QString(), k, g_res->color(CLR_TAB_TEXT), 1);
        tabs[k]->setAlign(Qt::AlignCenter, 0);
        tabs[k]->setState(k == selected ? 1 : 2);
    }
}

// All PROP_MAX_CH entries must be valid buttons, as hidden tabs are placed too. The first tab has
// the full pixmap width and the others are `step` wide with two pixels between them. With tabX 10,
// width 80 and step 30, tab 1 starts at 10 + 80 - 30 + 32 = 92 and ends at 122, and tab 2 starts
// at 124.
void TSetupPage::layoutCameraTabs(TButton *const *tabs)
{
    const int n = cameraCount();
    const QSize tabSize = g_res->getSize(PIX_TAB_ON);
    const int tabY = g_res->metric(MET_CHTAB_Y);
    const int tabX = g_res->metric(MET_CHTAB_X);
    const int step = g_res->metric(MET_CHTAB_STEP);
    for (int k = 0; k < PROP_MAX_CH; ++k) {
        if (k == 0)
            tabs[k]->setGeometry(tabX, tabY, tabSize.width(), tabSize.height());
        else
            tabs[k]->setGeometry(tabX + tabSize.width() - step + k * (step + 2), tabY, step, tabSize.height());
        tabs[k]->setVisible(k < n);
    }
}

// Only tabs within the current camera count get a text, so this has to run again when the count
// grows.
void TSetupPage::setCameraTabTexts(TButton *const *tabs)
{
    const int n = cameraCount();
    for (int k = 0; k < PROP_MAX_CH && k < n; ++k)
        tabs[k]->setFitText(k == 0 ? TString::textById(Str_Camera) + QStringLiteral("1")
                                   : QString::asprintf("%d", k + 1));
}

// The caller must keep the returned value: with 4 cameras a selection of 5 comes back as 0. With
// no cameras the result is also 0 although no tab is shown, so it does not prove that a camera
// exists.
int TSetupPage::showCameraTabs(TButton *const *tabs, int selected)
{
    const int n = cameraCount();
    for (int k = 0; k < PROP_MAX_CH; ++k)
        tabs[k]->setVisible(k < n);
    if (selected >= n)
        selected = 0;
    for (int k = 0; k < PROP_MAX_CH; ++k)
        tabs[k]->setState(k == selected ? 1 : 2);
    return selected;
}

bool TSetupPage::selectCameraTab(TButton *const *tabs, int *selected, int id)
{
    // cameraCount never exceeds PROP_MAX_CH, so an id that passes here is also a valid index into
    // the tabs.
    if (id < 0 || id >= cameraCount())
        return false;
    // The old selection may be out of range, such as -1 for none; then there is no tab to release.
    // Releasing before pressing also keeps a click on the selected tab right, as it ends pressed.
    if (*selected >= 0 && *selected < PROP_MAX_CH)
        tabs[*selected]->setState(2);
    tabs[id]->setState(1);
    *selected = id;
    return true;
}

void TSetupPage::focusSelectedTab(int key, TButton *const *tabs, int selected)
{
    // A selection of 0 needs no move, since the focus is already on that tab. This must run after
    // evtKeydown has moved the focus, otherwise focusWidget still names the control being left.
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && focusWidget() == tabs[0] && selected > 0
        && selected < PROP_MAX_CH && tabs[selected]->isVisible()) {
        // Kept equal to the focused widget, as evtKeydown does for its own moves.
        m_pressWidget = tabs[selected];
        tabs[selected]->setFocus(Qt::OtherFocusReason);
    }
}

TButton *TSetupPage::makeCheck(int id)
{
    if (!m_checkIcon) {
        m_checkIcon = g_res->makeIcon(g_res->pixmap(PIX_CHECK_ON), 4, 1);
        g_res->addIconPixmaps(m_checkIcon, g_res->pixmap(PIX_CHECK_OFF), 4, 0);
    }
    return new TButton(this, m_checkIcon, QString(), id, g_res->color(CLR_PAGE_TEXT), 5);
}

TButton *TSetupPage::makeButton(int id)
{
    // Pages call this from createControls, before init makes the icon, so whichever comes first
    // creates it and the other shares it.
    if (!m_btnIcon)
        m_btnIcon = g_res->makeIcon(g_res->pixmap(PIX_BUTTON), 4, 0);
    return new TButton(this, m_btnIcon, QString(), id, g_res->color(CLR_BUTTON_TEXT), 4);
}

// Gives null when the parent is not a TSetupWnd; keyMatch and focusControl treat that as a missing
// neighbour.
QWidget *TSetupPage::ownPageButton() const
{
    TSetupWnd *menu = qobject_cast<TSetupWnd *>(parentWidget());
    return menu ? menu->button(m_id) : nullptr;
}

QWidget *TSetupPage::ownTabButton() const
{
    TSetupWnd *menu = qobject_cast<TSetupWnd *>(parentWidget());
    return menu ? menu->button(setupTabOf(m_id)) : nullptr;
}

QWidget *TSetupPage::focusControl(int ref) const
{
    TSetupWnd *menu = qobject_cast<TSetupWnd *>(parentWidget());
    switch (ref) {
    case F_OwnTab:
        return ownTabButton();
    case F_OwnPage:
        return ownPageButton();
    case F_Ok:
        return menu ? menu->button(Btn_Ok) : nullptr;
    case F_Cancel:
        return menu ? menu->button(Btn_Cancel) : nullptr;
    case F_SystemTab:
        return menu ? menu->button(Btn_System) : nullptr;
    case F_Apply:
        return m_btnApply;
    case F_Default:
        return m_btnDefault;
    default:
        // A page's own numbers land here. Numbers beyond the vector and negative values without a
        // case give null instead of reading outside it.
        return ref >= 0 && ref < m_focusCtrl.size() ? m_focusCtrl[ref] : nullptr;
    }
}

// The controls must be numbered without gaps, because one row stands for the whole run: first 0
// and last 6 give a count of 7, and Up from Apply or Default returns to 6.
QVector<TFocusRow> TSetupPage::columnRows(int first, int last)
{
    return {
        // control  right      left       down                up
        {first,     F_OwnPage, F_OwnPage, focusStep(F_Apply), focusStep(F_OwnTab), last - first + 1},
        {F_Apply,   F_Default, F_Ok,      F_OwnTab,           last},
        {F_Default, F_Ok,      F_Apply,   F_OwnTab,           last},
    };
}

TSetupPage::MenuLinks TSetupPage::menuLinks() const
{
    const QVector<TFocusRow> rows = focusRows();
    // A page without rows sends the menu's page buttons to Apply, so they still lead somewhere.
    const int first = rows.isEmpty() ? int(F_Apply) : rows.first().ctrl;
    return {first, first, F_Apply, F_Default};
}

QWidget *TSetupPage::defaultFocus()
{
    QWidget *w = focusControl(menuLinks().pageRight);
    // isVisible is also false while a parent is hidden, so this finds a control only once the page
    // itself is on screen.
    if (w && w->isVisible() && w->isEnabled())
        return w;
    for (TButton *b : {m_btnApply, m_btnDefault})
        if (b && b->isVisible())
            return b;
    return nullptr;
}

QWidget *TSetupPage::fallbackFocus(bool jog)
{
    if (jog) {
        QWidget *w = defaultJogFocus();
        if (w && w->isVisible() && w->isEnabled())
            return w;
    }
    return defaultFocus();
}

// ---- focus table ----

// The menu part (tabs, the page buttons of this page's tab, Shutdown on the
// System tab, OK, CANCEL), linked alike on every page: tabs in a ring with
// CANCEL above and the first page button below; the page buttons and the
// column below them walk down to the tab and up to it again.  Then the
// page's own rows.  Every entry names all four neighbours; a missing one is
// the entry itself.
void TSetupPage::keyMatch()
{
    // The table is rebuilt from nothing, so calling this repeatedly does not add duplicate
    // entries.
    m_focus.clear();
    TSetupWnd *menu = qobject_cast<TSetupWnd *>(parentWidget());
    // The menu's buttons are read as a grid of five columns: row 0 holds the tabs, and column 0 of
    // rows 1 to 8 the page buttons, of row 9 Shutdown, and of rows 10 and 11 OK and CANCEL. The
    // highest index used is 11 * 5 = 55, so a change of the menu's grid must be matched here.
    QWidget **grid = menu ? menu->menuButtons() : nullptr;
    const int tab = setupTabOf(m_id);

    QVector<QWidget *> tabs, pages, column;
    if (grid) {
        for (int c = 0; c < 5; ++c)
            tabs.append(grid[c]);
        // The grid holds page buttons of several tabs; only those of this page's tab are linked,
        // so the arrows do not stop on another tab's buttons.
        for (int r = 1; r <= 8; ++r)
            if (grid[r * 5] && setupTabOf(qobject_cast<TButton *>(grid[r * 5])
                                              ? static_cast<TButton *>(grid[r * 5])->m_id : -1) == tab)
                pages.append(grid[r * 5]);
        if (tab == Btn_System && grid[9 * 5])
            column.append(grid[9 * 5]);
        for (int r : {10, 11})
            if (grid[r * 5])
                column.append(grid[r * 5]);
    }
    const MenuLinks links = menuLinks();
    QWidget *ownTab = ownTabButton();
    QWidget *cancelBtn = menu ? menu->button(Btn_Cancel) : nullptr;
    auto add = [this](QWidget *w, QWidget *r, QWidget *l, QWidget *d, QWidget *u) {
        if (w)
            m_focus.append({FocusKind_Button, w, r ? r : w, l ? l : w, d ? d : w, u ? u : w});
    };
    const int nt = tabs.size();
    // Adding nt - 1 before the modulo avoids a negative index: with 5 tabs, left of tab 0 is (0 +
    // 4) % 5 = 4, and right of tab 4 is 0.
    for (int i = 0; i < nt; ++i)
        add(tabs[i], tabs[(i + 1) % nt], tabs[(i + nt - 1) % nt], pages.isEmpty() ? nullptr : pages.first(),
            cancelBtn);
    const int np = pages.size();
    // Down from the last page button enters the column below, and Up from the first returns to the
    // page's own tab.
    for (int i = 0; i < np; ++i)
        add(pages[i], focusControl(links.pageRight), focusControl(links.pageLeft),
            i + 1 < np ? pages[i + 1] : (column.isEmpty() ? nullptr : column.first()),
            i > 0 ? pages[i - 1] : ownTab);
    for (int i = 0; i < column.size(); ++i)
        add(column[i], focusControl(links.columnRight), focusControl(links.columnLeft),
            i + 1 < column.size() ? column[i + 1] : ownTab,
            i > 0 ? column[i - 1] : (pages.isEmpty() ? ownTab : pages.last()));

    const QVector<TFocusRow> rows = focusRows();
    // References are turned into widget pointers now, so a later setFocusControl has no effect on
    // the table until keyMatch runs again.
    appendFocusRows(m_focus, rows.constData(), rows.size(), [this](int ref) { return focusControl(ref); });
}

// ---- the frame's hooks ----

void TSetupPage::connectTo()
{
    // Only direct children are wired, so controls inside a nested window do not reach the page's
    // slots. The unique connection keeps a repeated call from delivering one click twice. A
    // control created later stays unconnected until this runs again.
    for (TButton *b : findChildren<TButton *>(QString(), Qt::FindDirectChildrenOnly))
        connect(b, SIGNAL(sg_clicked(int,int)), this, SLOT(sl_btnclicked(int,int)), Qt::UniqueConnection);
    for (TCombo *c : findChildren<TCombo *>(QString(), Qt::FindDirectChildrenOnly))
        connect(c, SIGNAL(sg_changeIndex(int,int)), this, SLOT(sl_changeIndex(int,int)),
                Qt::UniqueConnection);
    for (TSlider *s : findChildren<TSlider *>(QString(), Qt::FindDirectChildrenOnly))
        connect(s, SIGNAL(sg_valueChanged(int,int)), this, SLOT(sl_valueChanged(int,int)),
                Qt::UniqueConnection);
    for (TEdit *e : findChildren<TEdit *>(QString(), Qt::FindDirectChildrenOnly))
        connect(e, SIGNAL(sg_clicked(int)), this, SLOT(sl_edclicked(int)), Qt::UniqueConnection);
}

// Drops all connections from these controls to the page, including ones a page made itself;
// connectTo restores only the four signals it names.
void TSetupPage::disconnectFrom()
{
    for (QObject *o : children())
        if (qobject_cast<TButton *>(o) || qobject_cast<TCombo *>(o) || qobject_cast<TSlider *>(o)
            || qobject_cast<TEdit *>(o))
            disconnect(o, nullptr, this, nullptr);
    closeKeyboard();
}

void TSetupPage::evtShow()
{
    // Loading comes first because it may show, hide or enable controls, and the focus choice below
    // tests exactly that.
    loadControls();
    keyMatch();
    if (m_focusOnShow) {
        // Into the page where the menu's page buttons lead.
        QWidget *w = focusControl(menuLinks().pageRight);
        // A page may override defaultFocus, so it is asked separately when the linked control
        // cannot take the focus.
        if (!w || !w->isVisible() || !w->isEnabled())
            w = defaultFocus();
        if (w)
            w->setFocus(Qt::OtherFocusReason);
    }
}

void TSetupPage::evtHide()
{
}

void TSetupPage::layoutBottom()
{
    const QSize s = g_res->getSize(PIX_BUTTON);
    const int y = g_res->metric(MET_BTN_Y);
    const int x = g_res->metric(MET_BTN_X);
    const int step = g_res->metric(MET_BTN_STEP);
    TButton *order[3] = {m_btnApply, m_btnDefault, m_btnMenu};
    int k = 0;
    for (TButton *b : order) {
        // A button left out leaves no gap: without Default, Menu moves to x + step. The hidden
        // Menu button still gets its place, ready to be shown.
        if (!b)
            continue;
        b->setGeometry(x + k * step, y, s.width(), s.height());
        ++k;
    }
}

void TSetupPage::evtResize()
{
    layoutBottom();
    layoutControls();
}

void TSetupPage::evtPaint()
{
    QPainter p(this);
    const QSize bg = g_res->getSize(PIX_PAGE_BG);
    g_res->prepare(m_pixBack);
    if (m_pixBack && !m_pixBack->isNull()) {
        // The scaled copy is not kept, so a background of another size is scaled again at each
        // paint.
        if (m_pixBack->size() == bg)
            p.drawPixmap(0, 0, *m_pixBack);
        else
            p.drawPixmap(0, 0, m_pixBack->scaled(bg, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    p.setPen(g_res->color(CLR_PAGE_TEXT));
    for (const Label &l : m_labels) {
        // isHidden tells whether the control itself was hidden, whatever the state of its parents.
        // A label without a control is always painted.
        if (l.ctrl && l.ctrl->isHidden())
            continue;
        // Rectangle and text are fetched at each paint, so a new language or resolution needs only
        // a repaint for the labels.
        drawFittedText(&p, l.rect(), Qt::AlignRight | Qt::AlignVCenter, TString::textById(l.textId));
    }
}

// A page that overrides this must call it as well, since the bottom buttons are created with empty
// texts and get them only here.
void TSetupPage::evtLanguage()
{
    if (m_btnApply)
        m_btnApply->setFitText(TString::textById(Str_Apply));
    if (m_btnDefault)
        m_btnDefault->setFitText(TString::textById(Str_Default));
    if (m_btnMenu)
        m_btnMenu->setFitText(TString::textById(Str_Menu));
}

int TSetupPage::fieldIndex(QWidget *w) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].edit == w)
            return i;
    return -1;
}

void TSetupPage::evtKeydown(int key)
{
    qDebug("============ %s::evtKeydown(%d) ===========", metaObject()->className(), key);
    // An open list must see the keys before the table does, otherwise an arrow would move the
    // focus away from it. The first taker ends the handling.
    for (TCombo *c : m_combos)
        if (c->isVisible() && c->popupKey(key))
            return;
    for (QWidget *w : m_lockables) {
        if (!w->isVisible())
            continue;
        // Only these four classes are asked; a lockable of another class is accepted by
        // addLockable but never gets a key here.
        if (TSlider *s = qobject_cast<TSlider *>(w)) {
            if (s->isLock(key))
                return;
        } else if (TEdit *e = qobject_cast<TEdit *>(w)) {
            if (e->isLock(key))
                return;
        } else if (TDate *d = qobject_cast<TDate *>(w)) {
            if (d->isLock(key))
                return;
        } else if (TTime *t = qobject_cast<TTime *>(w)) {
            if (t->isLock(key))
                return;
        }
    }
    TFocusLink *table = m_focus.data();
    const int count = m_focus.size();
    switch (key) {
    case Qt::Key_Escape:
        emit sg_action(Act_SetupCancel, 0, 0);
        return;
    // Only Key_Enter is handled; Key_Return is a different Qt code and falls to the default case.
    case Qt::Key_Enter: {
        QWidget *w = findFocused(key, table, count);
        m_pressWidget = w;
        // Cleared before the text field case, so that releasing Enter after it has opened a
        // keyboard does not send a release without a press.
        m_spacePosted = false;
        if (!w)
            return;
        const int f = fieldIndex(w);
        if (f >= 0) {
            sl_edclicked(m_fields[f].edit->m_id);
            return;
        }
        m_spacePosted = true;
        enterPress(w);
        return;
    }
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case JOG_LEFT_KEY:
    case JOG_RIGHT_KEY: {
        const bool jog = key == JOG_LEFT_KEY || key == JOG_RIGHT_KEY;
        QWidget *w = jog ? findNextFocusJog(key, table, count) : findNextFocus(key, table, count);
        // The table gave no target, for instance because nothing was focused. If the fallback is
        // null too, the focus stays as it is.
        if (!w)
            w = fallbackFocus(jog);
        m_pressWidget = w;
        if (w)
            w->setFocus(Qt::OtherFocusReason);
        return;
    }
    default:
        return;
    }
}

void TSetupPage::evtKeyup(int key)
{
    if (key == Qt::Key_Enter && m_pressWidget && m_spacePosted) {
        // Cleared before the release, so a second key-up cannot release twice.
        m_spacePosted = false;
        enterRelease();
    }
}

// ---- bottom buttons ----

void TSetupPage::sl_btnclicked(int id, int state)
{
    Q_UNUSED(state);
    if (id == m_idApply) {
        // The action type is the page's own id, not the button's, which tells the receiver which
        // page to apply.
        emit sg_action(m_id, 0, 0);
    } else if (id == m_idDefault) {
        // The order matters: the groups are reset first, then the controls are reloaded from them,
        // then the previews are sent, so that screen and previews both show the defaults.
        for (int g : m_groups)
            g_config->setdefault(g);
        loadControls();
        sendPreviews();
    } else if (id == m_idMenu) {
        hideWnd();
    }
}

// ---- keyboards ----

int TSetupPage::fieldById(int id) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields[i].edit->m_id == id)
            return i;
    return -1;
}

// `id` is the text field's control id.
void TSetupPage::sl_edclicked(int id)
{
    const int idx = fieldById(id);
    if (idx < 0)
        return;
    // Despite its name this holds the control id, not the index in m_fields; sl_reply turns it
    // back with fieldById.
    m_editIdx = id;
    openKeyboard(idx);
}

// Number and IPv4 fields share the numeric keyboard, which is not given maxLen; the limit applies
// to text and password fields only.
void TSetupPage::openKeyboard(int idx)
{
    const Field &f = m_fields[idx];
    // Ends a previous keyboard's connection first, so its late reply cannot be stored into the
    // field being opened now.
    closeKeyboard();
    TDefWnd *kb = nullptr;
    if (f.kind == Field_Number || f.kind == Field_Ip) {
        if (!g_vkeynumboard)
            return;
        g_vkeynumboard->setTitle(TString::textById(f.titleId));
        g_vkeynumboard->setText(f.edit->text());
        g_vkeynumboard->setIpMode(f.kind == Field_Ip ? 1 : 0);
        kb = g_vkeynumboard;
    } else {
        if (!g_vkeyboard)
            return;
        g_vkeyboard->setTitle(TString::textById(f.titleId));
        if (f.maxLen > 0)
            g_vkeyboard->setMaxLength(f.maxLen);
        g_vkeyboard->setText(f.edit->text());
        g_vkeyboard->setEchoType(f.kind == Field_Password ? 1 : 0);
        kb = g_vkeyboard;
    }
    m_keyboard = kb;
    connect(kb, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)), Qt::UniqueConnection);
    // Centred over the page's parent, not over the page, and raised last so that it lies above its
    // siblings.
    kb->moveCenter(parentWidget());
    kb->setVisible(true);
    kb->raise();
}

void TSetupPage::cancelKeyboard()
{
    // A local copy is needed because the emit below runs sl_reply at once, and that clears
    // m_keyboard.
    QWidget *kb = m_keyboard;
    if (!kb)
        return;
    kb->hide();
    // Sent in the keyboard's name with a nonzero id, which sl_reply takes as cancelled, so the
    // field keeps its text. The closeKeyboard after it normally finds nothing left to do and
    // covers an override of sl_reply that does not close.
    if (kb == g_vkeyboard)
        emit g_vkeyboard->sg_reply(1, QString());
    else if (kb == g_vkeynumboard)
        emit g_vkeynumboard->sg_reply(1, QString());
    closeKeyboard();
}

// Only ends the connection; it neither hides the keyboard nor clears m_editIdx. Calling it with no
// keyboard open does nothing.
void TSetupPage::closeKeyboard()
{
    if (m_keyboard)
        disconnect(m_keyboard, SIGNAL(sg_reply(int,QString)), this, SLOT(sl_reply(int,QString)));
    m_keyboard = nullptr;
}

void TSetupPage::sl_reply(int id, QString str)
{
    closeKeyboard();
    // The field is taken and cleared before the checks, so a cancelled reply also leaves no field
    // marked as being edited.
    const int editIdx = m_editIdx;
    m_editIdx = -1;
    if (editIdx < 0 || id != 0)
        return;
    const int idx = fieldById(editIdx);
    if (idx < 0) {
        loadControls();
        return;
    }
    const Field &f = m_fields[idx];
    char *record = static_cast<char *>(g_config->getgroup(f.group, 0));
    // A field registered with size 0 or less is not stored here, nor is its edit changed.
    if (!record || f.size <= 0)
        return;
    toUtf8Buf(record + f.offset, str, f.size);
    // The text is read back from the record rather than taken from `str`, so the edit shows what
    // was really stored in the field's `size` bytes.
    f.edit->setText(fromUtf8Str(record + f.offset));
}
