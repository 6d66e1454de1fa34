#ifndef TVKEYNUMBOARD_H
#define TVKEYNUMBOARD_H

#include <QString>

#include "tvkeybase.h"

// The shared numeric pad (window 3) for a number or a dotted IPv4
// address: a title, a line edit, twelve keys ("1".."9", ".", "0", "<-"),
// OK and Cancel.  Focus rows: 0 the line edit, 1..4 the key rows, 5 the
// buttons.  In address mode dots come by themselves after three digits; OK
// replies only for a valid entry and warns otherwise.
class TVKeyNumboard : public TVKeyBase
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

    // 1 for IPv4 address fields, 0 for numbers such as ports.
    void setIpMode(int on);

    // State for the screens' tests and pictures.
    const Key &key(int row, int col) const { return m_keys[row][col]; }

    using TVKeyBase::m_skipClick; // 1 for 100 ms after a pointer press on a key

    // sg_reply: 0 OK (a valid entry), 1 cancel, with the text typed;
    // sg_keynotify carries the key code.

public slots:
    void sl_btnclicked(int id, int state = 0) override;
    void sl_keynotify(int state, int key) override;

protected:
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    void layoutAll();
    QRect keyRect(int keyRow, int col) const override;
    // Whatever the pad takes stays out of the debug output, as the key
    // router keeps every key for it out.
    bool secretEntry() const override { return true; }
    bool entryValid() const;
    void warnInvalid();
    void press(Key *k);

    static const int kRowSizes[6];

    Key m_keys[4][3] = {};
    Key *m_pressed = nullptr;
    int m_ipMode = 0;
};

// The one numeric pad, created by the main window.
extern TVKeyNumboard *g_vkeynumboard;

#endif
