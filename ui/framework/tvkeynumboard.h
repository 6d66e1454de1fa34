#ifndef TVKEYNUMBOARD_H
#define TVKEYNUMBOARD_H

#include <QRect>
#include <QString>

#include "tdefwnd.h"

class QIcon;
class QTimer;
class TButton;
class TEdit;

// The shared numeric pad (window 3) for a number or a dotted IPv4
// address: a title, a line edit, twelve keys ("1".."9", ".", "0", "<-"),
// OK and Cancel.  Focus rows: 0 the line edit, 1..4 the key rows, 5 the
// buttons.  In address mode dots come by themselves after three digits; OK
// replies only for a valid entry and warns otherwise.
class TVKeyNumboard : public TDefWnd
{
    Q_OBJECT
public:
    // One key: geometry in pixels, its key code and its label.
    struct Key {
        int x, y, w, h;
        int code;
        char label[4];
    };

    TVKeyNumboard(QWidget *parent, int id, QSize size);
    ~TVKeyNumboard() override;

    // Creates the line edit, the buttons and the keys; once, after the constructor.
    void build();

    void setTitle(const QString &title);
    void setText(const QString &text);
    // 1 for IPv4 address fields, 0 for numbers such as ports.
    void setIpMode(int on);

    // State for the screens' tests and pictures.
    TEdit *lineEdit() const { return m_edit; }
    TButton *button(int id) const { return id >= 0 && id < 2 ? m_btn[id] : nullptr; }
    int cursorRow() const { return m_row; }
    int cursorCol() const { return m_col; }
    QRect focusFrame() const { return m_frame; }
    const Key &key(int row, int col) const { return m_keys[row][col]; }

    int m_skipClick = 0; // 1 for 100 ms after a pointer press on a key

signals:
    // id 0 OK (a valid entry), 1 cancel; strtxt is the text typed.
    void sg_reply(int id, QString strtxt);
    // A key pressed (state 1) or released (0), by its key code.
    void sg_keynotify(int state, int key);

public slots:
    void sl_btnclicked(int id, int state = 0);
    void sl_keynotify(int state, int key);
    void sl_timeoutClick();

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void evtLanguage() override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void layoutAll();
    void moveFocus(int dcol, int drow, int wrap);
    void applyCursor(const QRect &oldFrame);
    bool validCursor() const;
    QWidget *cursorWidget() const;
    bool entryValid() const;
    void warnInvalid();
    void press(Key *k);

    static const int kRowSizes[6];

    TEdit *m_edit = nullptr;
    TButton *m_btn[2] = {};
    QIcon *m_icon = nullptr;
    QRect m_frame;
    QString m_title;
    Key m_keys[4][3] = {};
    Key *m_pressed = nullptr;
    int m_ipMode = 0;
    int m_col = 0;
    int m_row = 5;
    QTimer *m_clickTimer = nullptr;
};

// The one numeric pad, created by the main window.
extern TVKeyNumboard *g_vkeynumboard;

#endif
