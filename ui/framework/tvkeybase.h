#ifndef TVKEYBASE_H
#define TVKEYBASE_H

#include <QRect>
#include <QString>

#include "tdefwnd.h"

class QIcon;
class QPainter;
class QTimer;
class TButton;
class TEdit;

// What the on-screen keyboard and the numeric pad share: a title, a line
// edit, OK and Cancel, and a key cursor over six focus rows (0 the line
// edit, 1..4 the key rows, 5 the buttons), the pointer's 100 ms debounce
// and the reply.  A pad names the keys of its rows and what they type.
class TVKeyBase : public TDefWnd
{
    Q_OBJECT
public:
    ~TVKeyBase() override;

    void setTitle(const QString &title);
    void setText(const QString &text);

    // State for the screens' tests and pictures.
    TEdit *lineEdit() const { return m_edit; }
    TButton *button(int id) const { return id >= 0 && id < 2 ? m_btn[id] : nullptr; }
    int cursorRow() const { return m_row; }
    int cursorCol() const { return m_col; }
    QRect focusFrame() const { return m_frame; }

signals:
    // id 0 OK, 1 cancel; strtxt is the text typed.
    void sg_reply(int id, QString strtxt);
    // A key pressed (state 1) or released (0).
    void sg_keynotify(int state, int key);

public slots:
    virtual void sl_btnclicked(int id, int state = 0) = 0;
    virtual void sl_keynotify(int state, int key) = 0;
    void sl_timeoutClick();

protected:
    // rowSizes: the number of places in each of the six focus rows.
    TVKeyBase(QWidget *parent, int id, QSize size, const int *rowSizes);

    // Creates the line edit and the two buttons.
    void buildControls();

    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtLanguage() override;

    // The key at (key row, column) in pixels.
    virtual QRect keyRect(int keyRow, int col) const = 0;
    // True while the entry is secret: the cursor's way is not logged.
    virtual bool secretEntry() const { return false; }

    int rowSize(int row) const { return m_rowSizes[row]; }
    bool validCursor() const;
    QWidget *cursorWidget() const;
    void moveFocus(int dcol, int drow, int wrap);
    void applyCursor(const QRect &oldFrame);
    // An invalid cursor goes back to OK; true when it had to.
    bool recoverCursor();
    // Arrows and the jog dial move the cursor; true when key was one.
    bool moveKey(int key);
    // The digit of a remote's number key, or -1.
    static int remoteDigit(int key);
    // After a remote digit: the text cursor at the end, the focus back
    // where the key cursor is.
    void afterRemoteKey();
    // Starts the 100 ms in which m_skipClick is 1.
    void startClickGuard();
    void paintBackground(QPainter &p, int pixId);
    void paintFocusFrame(QPainter &p);
    // A button that takes the focus by itself (the pointer moved over it)
    // takes the key cursor: the key loses its frame.  The pointer leaving
    // the button under the cursor leaves it its mark.
    bool eventFilter(QObject *watched, QEvent *e) override;

    TEdit *m_edit = nullptr;
    TButton *m_btn[2] = {};
    QIcon *m_icon = nullptr;
    QRect m_frame;          // the key under the cursor; empty off the keys
    QString m_title;
    int m_col = 0;
    int m_row = 5;
    // A vertical move onto the buttons lands on OK (else it keeps the column).
    bool m_downToOk = false;
    int m_skipClick = 0;    // 1 for 100 ms after a pointer press on a key

private:
    const int *m_rowSizes;
    QTimer *m_clickTimer = nullptr;
};

#endif
