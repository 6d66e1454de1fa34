#ifndef TPOSVIEW_H
#define TPOSVIEW_H

#include <QStringList>
#include <QWidget>

// A short block of text lines on striped rows inside a frame (the
// point-of-sale text of a search entry).  No scrolling, selection or input:
// the owner replaces m_textLines, sets the painted row count and repaints.
class TPosView : public QWidget
{
    Q_OBJECT
public:
    TPosView(QWidget *parent, int id, QSize size);

    QStringList m_textLines; // the lines; the owner assigns them directly
    int m_maxLine;           // rows painted
    int m_lineH;             // height of one row

    // Paints n + 1 rows.
    void setMaxLine(int n) { m_maxLine = n + 1; }
    // Removes the lines; the painted rows stay.
    void clear() { m_textLines.clear(); }
    // When visible, repaints before returning.
    void refresh();

protected:
    void paintEvent(QPaintEvent *) override;
};

#endif
