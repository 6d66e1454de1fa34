#ifndef TPTZPRESET_H
#define TPTZPRESET_H

#include <QRect>

#include "tdefwnd.h"

class QLabel;
class TButton;
class QIcon;

// The preset keypad of the PTZ window (its window 2): digit keys that type
// a preset number (1..255), and Run, Set (with a name typed on the virtual
// keyboard), Clear and Exit.  Names and on flags of presets 1..32 live in
// the edit copy of the PRESET group; each action goes to the PTZ window as
// sg_request(type, 0-based preset).
class TPtzpreset : public TDefWnd
{
    Q_OBJECT
public:
    struct PadKey {
        int x, y, w, h;
        int value;
        char text[8];
    };
    enum { KeyCount = 12 };

    TPtzpreset(QWidget *parent, int id, QSize size);
    ~TPtzpreset() override;

    void setChannel(int ch) { m_ch = ch; }
    // The keys the PTZ window passes on while the grid is open.
    static bool acceptsKey(int key);

    void createControls();
    void layoutControls();
    void pressKey(int digit);
    void jogFocus(int step);
    void warnOutOfRange();

    TButton *m_btn[4] = {};
    QLabel *m_number = nullptr;
    int m_ch = 0;
    PadKey m_keys[KeyCount] = {};
    PadKey *m_selKey = nullptr;
    QRect m_hoverRect;
    int m_fresh = 0;

    QString number() const;

    void evtLanguage() override;

signals:
    // 0 run, 1 set, 2 clear with the 0-based preset; 3 with 0 when closed.
    void sg_request(int type, int preset);
    void sg_keynotify(int state, int digit);

public slots:
    void sl_btnclicked(int id, int state);
    void sl_reply(int idx, QString text);
    void sl_keynotify(int state, int digit);
    void sl_showed(int id, int bshow, QRegion rgn);

protected:
    void connectTo() override;
    void disconnectFrom() override;
    void evtShow() override;
    void evtHide() override;
    void evtResize() override;
    void evtPaint() override;
    void evtKeydown(int key) override;
    void evtKeyup(int key) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    PadKey *keyAt(const QPoint &p);
    PadKey *keyOfValue(int value);
    QRect keyRect(const PadKey *k) const { return QRect(k->x, k->y, k->w, k->h); }
    void selectKey(PadKey *k);
    void focusButton(int id);

    QIcon *m_icon = nullptr;
    int m_naming = 0;   // 1 while the keyboard asks for a name for us
};

#endif
