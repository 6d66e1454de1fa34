#ifndef TLISTVIEW_H
#define TLISTVIEW_H

#include <QRect>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QIcon;
class QMouseEvent;
class TButton;

// A list of text lines shown a page at a time, with a scroll column at the
// right edge: first and previous page at the top, a track with a puck, next
// and last page at the bottom.
//
// Owner paging: the owner holds the data, puts one page of lines in and
// turns pages itself when sg_notify reports a button (ids 0..3), the puck or
// the track (4, page).  Self paging: the list holds every item and turns its
// own pages.  Selectable lines carry an integer each that the list reports
// when the user picks the line (-1 when the line has none).
class TListView : public QWidget
{
    Q_OBJECT
public:
    TListView(QWidget *parent, int id, QSize size, int selfPaging, int lineSelect);
    ~TListView() override;

    void init();

    int getMaxLine() const { return m_maxLine; }
    // N = n + 1 lines per page; the line values start again at zero.
    void setMaxLine(int n);
    // The value of line `line` of the page; ignored outside the page.
    void setItemData(int line, int value);
    void addItem(const QString &text);
    void removeItem(const QString &text);
    // Removes the text and returns 1 when held; appends it and returns 0
    // otherwise.
    int toggleItem(const QString &text);
    void clear();
    void reset() { clear(); }
    // The text on the selected line; empty when there is none.
    QString selectedText() const;

    // The page count that sizes the puck, from the owner; the puck stays.
    void renewalSliderPuck(int allpages);
    void setPages(int n);
    void movePuck(int page);
    void refresh();
    // The key entry of the owning screen: 1 when the list used the key.
    int isLock(int key);

    // State, in this order.
    TButton *m_btn[5];    // 0 first, 1 previous, 2 next, 3 last, 4 puck
    QStringList m_items;
    QRect m_selRect;      // highlight of the selected line; null when none
    QRect m_trackRect;
    int m_maxLine;        // N, lines per page
    int m_textRight;
    int m_lineH;
    int m_sel;            // selected line of the page; -1 none
    QVector<int> m_itemData;
    int m_enter;
    int m_pages;          // ceil(items / N)
    int m_pageCur;
    int m_puckW, m_puckH;
    int m_travel;
    int m_trackTop;
    int m_puckX;
    int m_AllPages;
    int m_puckPage;
    int m_drag;
    int m_btnIdx;         // scroll button under key control; -1 none
    int m_area;           // 1 the lines, 2 the scroll buttons
    int m_selfPaging;
    int m_lineSelect;
    int m_width, m_listH;
    double m_step;        // puck pixels per page

signals:
    void sg_notify(int id, int page);
    void sg_clicked(int val);
    void sg_oneclicked(int val);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_slidermoved(QMouseEvent *e);
    void sl_sliderPressed();
    void sl_sliderReleased();
    void sl_timeoutEnter();
    void sl_timeoutLeave();
    void sl_timeoutHidden();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void enterEvent(QEvent *) override;
    void leaveEvent(QEvent *) override;
    void hideEvent(QHideEvent *e) override;
    void focusInEvent(QFocusEvent *) override { update(); }
    void focusOutEvent(QFocusEvent *) override { update(); }
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *) override {}
    void resizeEvent(QResizeEvent *) override;
    void paintEvent(QPaintEvent *) override;

private:
    void createControls();
    void layout(QSize size);
    void updatePuck();
    void movePuckSelf(int page);
    void pageFromPuck();
    void selectLine(int line);
    void focusButton(int idx);
    int pageCount() const;
    int linesOnPage() const;
    int lineValue(int line) const;
    int lineAt(const QPoint &p) const;
    int puckTopLimit() const;

    QIcon *m_icons[4] = {};
};

#endif
