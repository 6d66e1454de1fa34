/*
 * Draws a paged list of text lines and keeps the current page, the selected row and the puck of
 * the scroll column in step. init has to follow the constructor, because the buttons are null
 * before it and the geometry code skips them. Page counts pass through setPages or
 * renewalSliderPuck to updatePuck, which derives the pixels per page that movePuck and
 * pageFromPuck use in opposite directions. Mouse, button and key input changes the row or page and
 * leaves as a signal. While m_enter is set, isLock steers the rows or the buttons, as m_area and
 * m_btnIdx say.
 */
#include "tlistview.h"

#include <QApplication>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include "tbutton.h"
#include "tpointermove.h"
#include "tres.h"
#include "texthelpers.h"

namespace {
// Key codes that isLock takes as one step back or forward through the rows and the buttons.
enum { JogLeft = 14, JogRight = 15 };
// Indexes into m_btn, also given to the buttons as their ids. Loops from BtnFirst to BtnLast rely
// on the puck coming last.
enum { BtnFirst = 0, BtnPrev = 1, BtnNext = 2, BtnLast = 3, BtnPuck = 4 };

// Works a button through the space bar. The events are posted, so they arrive in this order after
// the calling key handler has returned to the event loop. Qt's queue owns posted events, which is
// why they are on the heap and not deleted here.
void postSpaceClick(QWidget *w)
{
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier));
}

// Lines of the application font's height and 2 pixels, as high as the
// font's marks above and below its letters reach.
int linesFor(int height)
{
    // A height of 205 with text 18 high gives 205 / 20 = 10 lines. The result is at least 1
    // because layout divides by it.
    const int n = height / (textLineHeight(QApplication::font()) + 2);
    return n < 1 ? 1 : n;
}
}

TListView::TListView(QWidget *parent, int, QSize size, int selfPaging, int lineSelect)
    : QWidget(parent, Qt::FramelessWindowHint),
      m_btn(), m_maxLine(linesFor(size.height())), m_textRight(0), m_lineH(0), m_sel(-1),
      m_enter(0), m_pages(0), m_pageCur(0), m_puckW(0), m_puckH(0), m_travel(0),
      m_trackTop(0), m_puckX(0), m_AllPages(0), m_puckPage(0), m_drag(0),
      m_btnIdx(-1), m_area(lineSelect ? 1 : 2), m_selfPaging(selfPaging),
      m_lineSelect(lineSelect), m_width(size.width()), m_listH(0), m_step(0)
{
    m_itemData.fill(0, m_maxLine);
    resize(size);
    // Qt holds back the resize event of a hidden widget until it is shown, so the geometry is
    // worked out here already. No buttons exist yet, and layout stops before placing them.
    layout(size);
}

TListView::~TListView()
{
    // The buttons are child widgets and go with the base class; a QIcon has no parent and must be
    // freed here.
    for (QIcon *icon : m_icons)
        delete icon;
}

void TListView::init()
{
    m_sel = -1;
    // The controls come first, since the connections need them. A second init would build a second
    // set.
    createControls();
    for (int i = BtnFirst; i <= BtnLast; ++i)
        connect(m_btn[i], SIGNAL(sg_clicked(int, int)), this, SLOT(sl_btnclicked(int, int)));
    connect(m_btn[BtnPuck], SIGNAL(pressed()), this, SLOT(sl_sliderPressed()));
    connect(m_btn[BtnPuck], SIGNAL(released()), this, SLOT(sl_sliderReleased()));
    connect(m_btn[BtnPuck], SIGNAL(sg_moved(QMouseEvent *)), this, SLOT(sl_slidermoved(QMouseEvent *)));
}

void TListView::createControls()
{
    // first, previous, next, last
    static const int pix[4] = {PIX_LIST_ARROW_0, PIX_LIST_ARROW_0 + 2, PIX_LIST_ARROW_0 + 3,
                               PIX_LIST_ARROW_0 + 1};
    for (int i = BtnFirst; i <= BtnLast; ++i) {
        m_icons[i] = g_res->makeIcon(g_res->pixmap(pix[i]), 4, 0);
        m_btn[i] = new TButton(this, m_icons[i], QString(), i, Qt::black, 4);
    }
    m_btn[BtnPuck] = new TButton(this, nullptr, QString(), BtnPuck, Qt::white, -1);
    // Stays hidden until updatePuck sees more than one page.
    m_btn[BtnPuck]->hide();
    layout(size());
}

// Works out the geometry that paintEvent, lineAt and the puck code share. With width 300, a = 23
// and b = 12, the text ends at x 276, the column covers 275 to 297, and the track starts at y 26,
// below two buttons of 12 pixels.
void TListView::layout(QSize size)
{
    const int a = g_res->scaled(23);
    const int b = g_res->scaled(12);
    const int w = size.width();
    const int n = linesFor(size.height());
    // A different line count sets all line values back to zero; with the same count they survive a
    // resize.
    if (n != m_maxLine || m_itemData.size() != n) {
        m_maxLine = n;
        m_itemData.fill(0, n);
    }
    m_width = w;
    m_lineH = size.height() / m_maxLine;
    // Whole rows only: height 205 with 10 lines gives rows of 20 and a list of 200 pixels. The
    // lower buttons hang on that edge, not on the widget's.
    m_listH = m_maxLine * m_lineH;
    m_textRight = w - 1 - a;
    m_puckX = w - 2 - a;
    m_trackTop = 2 * b + 2;
    m_trackRect = QRect(QPoint(m_puckX, m_trackTop), QPoint(w - 3, m_listH - 2 * b - 1));
    m_puckW = a;
    // Until updatePuck has found a height, the puck is as high as an arrow button.
    if (m_puckH <= 0)
        m_puckH = b;
    if (!m_btn[BtnFirst])
        return;
    const int ys[4] = {2, b + 2, m_listH - 2 * b - 1, m_listH - b - 1};
    for (int i = BtnFirst; i <= BtnLast; ++i)
        m_btn[i]->setGeometry(m_puckX, ys[i], a, b);
    m_btn[BtnPuck]->setGeometry(m_puckX, m_trackTop, a, m_puckH);
}

void TListView::resizeEvent(QResizeEvent *)
{
    layout(size());
    // setPages leaves the puck on the last page, so a self-paging list moves it back to the
    // current page afterwards.
    setPages(m_pages);
    if (m_selfPaging)
        movePuckSelf(m_pageCur);
}

void TListView::setMaxLine(int n)
{
    qDebug("TListView::setMaxLine:%d", n);
    m_maxLine = n + 1 < 1 ? 1 : n + 1;
    m_itemData.fill(0, m_maxLine);
}

void TListView::setItemData(int line, int value)
{
    if (line >= 0 && line < m_maxLine && line < m_itemData.size())
        m_itemData[line] = value;
}

int TListView::pageCount() const
{
    // Rounds up: 21 items at 10 a page give 30 / 10 = 3, and no items give 9 / 10 = 0.
    return (m_items.size() + m_maxLine - 1) / m_maxLine;
}

// Lines on the current page: N unless it is the last, partly filled page.
int TListView::linesOnPage() const
{
    const int count = m_items.size();
    // A full last page needs its own test, as 20 % 10 would give 0 lines instead of 10. With 23
    // items the last page has 3.
    if ((count > 0 && count % m_maxLine == 0) || m_pageCur != m_pages - 1)
        return m_maxLine;
    return count % m_maxLine;
}

int TListView::lineValue(int line) const
{
    return (line >= 0 && line < m_itemData.size()) ? m_itemData.at(line) : -1;
}

void TListView::addItem(const QString &text)
{
    if (m_items.contains(text))
        return;
    m_items.append(text);
    m_pages = pageCount();
    // Shows the page the new item landed on. The puck moves but keeps its size, which changes only
    // through updatePuck.
    m_pageCur = m_pages > 0 ? m_pages - 1 : 0;
    if (m_pages > 0)
        movePuck(m_pageCur);
}

void TListView::removeItem(const QString &text)
{
    m_items.removeAll(text);
    m_pages = pageCount();
    // An emptied list gets page -1 here. The item indexes then come out negative, and paintEvent
    // and selectedText skip those.
    m_pageCur = m_pages - 1;
    setPages(m_pages);
    if (m_selfPaging)
        movePuckSelf(m_pageCur);
    // Reads the page back from the puck just placed, so that sg_notify reports it. With one page
    // or none the step is 0 and nothing is sent.
    pageFromPuck();
}

int TListView::toggleItem(const QString &text)
{
    if (m_items.contains(text)) {
        removeItem(text);
        return 1;
    }
    m_items.append(text);
    m_pages = pageCount();
    m_pageCur = m_pages - 1;
    movePuck(m_pageCur);
    // An item that fills the last page leaves the page count as it was. At 10 lines the 11th item
    // gives 11 % 10 = 1 and resizes the puck for 2 pages; the 20th gives 0 and does not.
    if (m_items.size() % m_maxLine != 0) {
        setPages(m_pages);
        if (m_selfPaging)
            movePuckSelf(m_pageCur);
    }
    return 0;
}

void TListView::clear()
{
    m_items.clear();
    m_itemData.fill(0);
    m_selRect = QRect();
    m_pages = m_pageCur = 0;
    // Row 0 counts as selected, though without a highlight, so selectedText answers with the first
    // line of the page once items are added again.
    m_sel = 0;
}

QString TListView::selectedText() const
{
    // Rows count from the top of the page: row 3 of page 2 at 10 lines is item 23.
    const int idx = m_pageCur * m_maxLine + m_sel;
    if (m_sel < 0 || m_sel >= m_items.size() || idx < 0 || idx >= m_items.size())
        return QString();
    return m_items.at(idx);
}

void TListView::renewalSliderPuck(int allpages)
{
    qDebug("renewalSliderPuck.. allpages:%d m_AllPages:%d", allpages, m_AllPages);
    if (allpages == m_AllPages)
        return;
    m_AllPages = allpages;
    updatePuck();
}

void TListView::setPages(int n)
{
    m_AllPages = n;
    // Zero pages still reach updatePuck, which hides the puck; a negative count leaves its size
    // and step alone.
    if (n >= 0)
        updatePuck();
    movePuck(n - 1);
}

// Sizes the puck to one page's share of the track, but no lower than an arrow button. A track of
// 150 pixels and 5 pages give a share of 30, a puck of 31, a travel of 119 and a step of 119 / 4 =
// 29.75. At 50 pages the share is 3, so the puck stays at 12.
void TListView::updatePuck()
{
    TButton *puck = m_btn[BtnPuck];
    // The zero step tells pageFromPuck that there is nothing to scroll, and returning here keeps
    // the divisor m_AllPages - 1 above zero.
    if (m_AllPages <= 1) {
        m_step = 0;
        if (puck)
            puck->hide();
        return;
    }
    const int th = m_trackRect.height();
    const int b = g_res->scaled(12);
    const double e = th / (double)m_AllPages;
    m_puckH = b > e ? b : (int)e + 1;
    m_travel = th - m_puckH;
    m_step = m_travel / (double)(m_AllPages - 1);
    if (puck) {
        puck->resize(m_puckW, m_puckH);
        puck->show();
    }
}

void TListView::movePuck(int page)
{
    m_puckPage = page;
    if (m_btn[BtnPuck])
        m_btn[BtnPuck]->move(m_puckX, (int)(m_trackTop + m_step * page + 0.5));
}

void TListView::movePuckSelf(int page)
{
    // Spreads the travel over the list's own m_pages and cuts off the fraction, where movePuck
    // rounds. The travel comes from updatePuck, so setPages has to run before this when the page
    // count changes.
    m_puckPage = page;
    // With one page the puck is hidden and its place does not matter.
    const double per = m_pages > 1 ? m_travel / (double)(m_pages - 1) : 0;
    if (m_btn[BtnPuck])
        m_btn[BtnPuck]->move(m_puckX, (int)(m_trackTop + per * page));
}

void TListView::pageFromPuck()
{
    if (m_step == 0 || !m_btn[BtnPuck])
        return;
    const int rel = m_btn[BtnPuck]->y() - m_trackTop;
    // Rounding to the nearest page evens out the cut in movePuckSelf: page 3 at 29.75 a page
    // stands 89 pixels down, and 89 / 29.75 + 0.5 = 3.49 gives 3 again.
    int page = rel < 0 ? 0 : (int)(rel / m_step + 0.5);
    if (page > m_AllPages - 1)
        page = m_AllPages - 1;
    // Self paging repaints before the signal goes out. Otherwise m_pageCur stays, and the owner
    // acts on the page reported.
    if (m_selfPaging) {
        m_pageCur = page;
        repaint();
    }
    emit sg_notify(4, page);
}

void TListView::refresh()
{
    if (isVisible())
        update();
}

void TListView::sl_btnclicked(int id, int)
{
    if (id < BtnFirst || id > BtnLast)
        return;
    // Less than one page of items leaves nothing to turn. With exactly one full page m_pages is 1,
    // so the limits keep m_pageCur at 0 and the signal below lets an owner turn its own pages.
    if (m_items.size() >= m_maxLine) {
        switch (id) {
        case BtnFirst: m_pageCur = 0; break;
        case BtnPrev: m_pageCur = qMax(0, m_pageCur - 1); break;
        case BtnNext: m_pageCur = qMin(m_pages - 1, m_pageCur + 1); break;
        case BtnLast: m_pageCur = m_pages - 1; break;
        }
        if (m_selfPaging)
            movePuckSelf(m_pageCur);
    }
    update();
    emit sg_notify(id, 0);
}

void TListView::sl_sliderPressed()
{
    m_drag = 1;
}

int TListView::puckTopLimit() const
{
    // The lowest place for the puck's top, where its bottom edge meets the next-page button.
    return (m_btn[BtnNext] ? m_btn[BtnNext]->y() : m_trackRect.bottom()) - m_puckH;
}

void TListView::sl_slidermoved(QMouseEvent *e)
{
    if (!m_drag || !m_btn[BtnPuck])
        return;
    // The event's y is taken as relative to the puck, so the puck's top follows the pointer. The
    // inner qMax keeps the upper bound from falling below the lower one in a very short list.
    const int top = qBound(m_trackTop, m_btn[BtnPuck]->y() + e->y(), qMax(m_trackTop, puckTopLimit()));
    m_btn[BtnPuck]->move(m_puckX, top);
    pageFromPuck();
    update();
}

void TListView::sl_sliderReleased()
{
    m_drag = 0;
    // Snaps the puck from where it was dropped to the exact place of the page the drag reached.
    if (m_selfPaging)
        movePuckSelf(m_pageCur);
    pageFromPuck();
    update();
}

void TListView::sl_timeoutEnter()
{
    m_enter = 1;
    update();
}

void TListView::sl_timeoutLeave()
{
    PointerMove::left(this);
    // The focus has to go too, as either one alone keeps the frame lit in paintEvent.
    m_enter = 0;
    if (hasFocus())
        clearFocus();
    update();
}

void TListView::selectLine(int line)
{
    // The old mark is repainted with a pixel to spare, because its 2 pixel pen reaches beyond the
    // rectangle. When no mark is set, a line out of range leaves m_sel unchanged.
    if (!m_selRect.isNull()) {
        update(m_selRect.adjusted(-1, -1, 1, 1));
        m_selRect = QRect();
        m_sel = -1;
    }
    if (line >= 0 && line < m_items.size() && line < m_maxLine) {
        m_sel = line;
        m_selRect = QRect(QPoint(1, line * m_lineH + 1), QPoint(m_textRight - 2, line * m_lineH + m_lineH - 2));
    }
    update();
}

void TListView::focusButton(int idx)
{
    if (idx >= BtnFirst && idx <= BtnLast && m_btn[idx])
        m_btn[idx]->setFocus(Qt::OtherFocusReason);
}

int TListView::lineAt(const QPoint &p) const
{
    const int line = m_lineH > 0 ? p.y() / m_lineH : m_maxLine;
    // A negative y needs its own test, since -5 / 20 is 0 and would hit the first row.
    if (p.y() < 0 || line >= m_maxLine || p.x() > m_textRight)
        return -1;
    return line;
}

void TListView::mousePressEvent(QMouseEvent *e)
{
    m_enter = 1;
    const int line = lineAt(e->pos());
    if (line < 0)
        return;
    setFocus(Qt::MouseFocusReason);
    if (m_lineSelect) {
        selectLine(line);
        // selectLine can refuse the row, so m_sel is tested before it is reported.
        if (m_sel >= 0) {
            emit sg_notify(5, m_sel);
            update();
        }
    }
}

void TListView::mouseReleaseEvent(QMouseEvent *e)
{
    const QPoint p = e->pos();
    const QRect &t = m_trackRect;
    if (p.x() > t.left() && p.x() <= t.right() && p.y() > t.top() && p.y() <= t.bottom()) {
        if (m_AllPages < 2 || !m_btn[BtnPuck])
            return;
        // Long lists jump by a tenth: 35 pages move 3 at a time, 10 or fewer move 1.
        const int step = m_AllPages > 10 ? m_AllPages / 10 : 1;
        const int top = m_btn[BtnPuck]->y();
        if (p.y() < top)
            m_puckPage = qMax(0, m_puckPage - step);
        else if (p.y() > top)
            m_puckPage = qMin(m_AllPages - 1, m_puckPage + step);
        // With owner paging the puck stays put here; the owner moves it after the signal.
        if (m_selfPaging) {
            m_pageCur = m_puckPage;
            movePuckSelf(m_pageCur);
            pageFromPuck();
        }
        emit sg_notify(4, m_puckPage);
        return;
    }
    if (m_drag) {
        m_drag = 0;
        pageFromPuck();
        return;
    }
    if (m_sel >= 0)
        emit sg_oneclicked(lineValue(m_sel));
}

void TListView::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (lineAt(e->pos()) < 0)
        return;
    // Qt sends a double click between two releases, so a receiver normally gets sg_oneclicked both
    // before and after this signal.
    if (m_sel >= 0)
        emit sg_clicked(lineValue(m_sel));
}

// The pointer moving over the list enters it.
void TListView::enterEvent(QEvent *)
{
    PointerMove::entered(this, [this] { sl_timeoutEnter(); });
}

void TListView::leaveEvent(QEvent *)
{
    sl_timeoutLeave();
}

void TListView::hideEvent(QHideEvent *)
{
    QTimer::singleShot(200, this, SLOT(sl_timeoutHidden()));
}

// The hide's leave, 200 ms later.  A view shown again meanwhile (its window
// closed and opened again at once) leaves its entered state but keeps the
// focus it has been given since.
void TListView::sl_timeoutHidden()
{
    if (isVisible()) {
        m_enter = 0;
        update();
    } else {
        sl_timeoutLeave();
    }
}

// The first Enter only enters the list; after that Enter goes to isLock and acts. Arrow and jog
// keys have no case here and work only through isLock.
void TListView::keyPressEvent(QKeyEvent *e)
{
    switch (e->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        isLock(e->key());
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        if (m_enter) {
            isLock(e->key());
            break;
        }
        m_enter = 1;
        if (m_lineSelect) {
            m_btnIdx = -1;
            m_area = 1;
            selectLine(m_sel < 0 ? 0 : m_sel);
        } else {
            m_btnIdx = 0;
            m_area = 2;
            focusButton(0);
        }
        update();
        break;
    default:
        break;
    }
}

int TListView::isLock(int key)
{
    // Returning 0 leaves the key to the owning screen. Once the list is entered every key returns
    // 1, even one without a case below.
    if (!m_enter)
        return 0;
    const int lastidx = linesOnPage();
    qDebug("sidx:%d lastidx:%d maxline:%d m_pageCur:%d m_AllPages:%d",
           m_maxLine * m_pageCur, lastidx, m_maxLine, m_pageCur, m_AllPages);
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Backspace:
        // Only the mark goes; m_sel stays, so the next Enter returns to the same row. Taking the
        // focus back from a scroll button brings that Enter to keyPressEvent.
        m_selRect = QRect();
        m_enter = 0;
        setFocus(Qt::OtherFocusReason);
        update();
        break;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        m_enter = 1;
        if (m_area == 2) {
            if (m_btnIdx >= BtnFirst && m_btnIdx <= BtnLast)
                postSpaceClick(m_btn[m_btnIdx]);
        } else if (m_items.isEmpty()) {
            m_btnIdx = 0;
            m_area = 2;
            focusButton(0);
        } else if (m_sel >= 0) {
            emit sg_clicked(lineValue(m_sel));
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Down:
        // Rows wrap within the page: with 3 lines, Up from row 0 goes to row 2. The buttons stop
        // at either end.
        if (m_area == 1) {
            if (lastidx <= 0)
                break;
            if (key == Qt::Key_Up)
                selectLine(m_sel <= 0 ? lastidx - 1 : m_sel - 1);
            else
                selectLine(m_sel + 1 >= lastidx ? 0 : m_sel + 1);
        } else {
            m_btnIdx = key == Qt::Key_Up ? qMax(0, m_btnIdx - 1) : qMin(3, m_btnIdx + 1);
            focusButton(m_btnIdx);
        }
        break;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_area == 1) {
            m_area = 2;
            if (m_btnIdx < 0)
                m_btnIdx = 0;
            focusButton(m_btnIdx);
        } else {
            m_area = 1;
            setFocus(Qt::OtherFocusReason);
            if (m_lineSelect) {
                // The -1 makes the jog keys act on rows again. selectLine gets a copy of m_sel, so
                // its own reset to -1 does not lose the row.
                m_btnIdx = -1;
                selectLine(m_sel);
            }
        }
        update();
        break;
    // Below 0, m_btnIdx means the jog is on the rows. Back from row 0 leads to the last-page
    // button, and forward from the page's last row to the first-page button; among the buttons the
    // ends hold.
    case JogLeft:
        if (m_btnIdx < 0) {
            if (m_sel - 1 < 0) {
                selectLine(-1);
                m_btnIdx = BtnLast;
                m_area = 2;
                focusButton(m_btnIdx);
            } else {
                selectLine(m_sel - 1);
            }
        } else {
            m_btnIdx = qMax(0, m_btnIdx - 1);
            focusButton(m_btnIdx);
        }
        break;
    case JogRight:
        if (m_btnIdx < 0) {
            if (m_sel + 1 < lastidx) {
                selectLine(m_sel + 1);
            } else {
                selectLine(-1);
                m_btnIdx = BtnFirst;
                m_area = 2;
                focusButton(m_btnIdx);
            }
        } else {
            m_btnIdx = qMin(3, m_btnIdx + 1);
            focusButton(m_btnIdx);
        }
        break;
    default:
        break;
    }
    return 1;
}

void TListView::paintEvent(QPaintEvent *)
{
    const QColor base = g_res->color(CLR_CTRL_BASE);
    const QColor text = g_res->color(CLR_CTRL_TEXT);
    const QColor focus = g_res->color(CLR_CTRL_FOCUS);
    const int w = width();
    // One focus mark: the marked row while the list is entered, else the
    // frame.
    const bool rowMark = m_enter && m_area == 1 && !m_selRect.isNull();
    // m_enter counts beside the focus, because a scroll button under key control has taken the
    // focus from the list.
    const bool lit = (hasFocus() || m_enter) && !rowMark;
    QPainter p(this);
    p.fillRect(QRect(0, 0, w, m_listH), base);
    p.setPen(text);
    for (int i = 0; i < m_maxLine; ++i) {
        const QRect line(0, i * m_lineH, m_textRight, m_lineH);
        p.fillRect(line, (i % 2 == 0) ? base.darker(120) : base);
        const int idx = m_pageCur * m_maxLine + i;
        if (idx >= 0 && idx < m_items.size())
            drawFittedText(&p, line.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, m_items.at(idx));
    }
    p.drawLine(0, m_maxLine * m_lineH, m_textRight, m_maxLine * m_lineH);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(lit ? focus : g_res->color(CLR_CTRL_FRAME), 2));
    p.drawRect(QRect(QPoint(1, 1), QPoint(w - 2, m_listH - 1)));
    p.setPen(QPen(focus, 2));
    if (rowMark)
        p.drawRect(m_selRect);
    if (lit)
        p.drawRect(QRect(QPoint(0, 0), QPoint(w - 1, m_listH - 1)));
}
