#ifndef TVKEYBOARD_H
#define TVKEYBOARD_H

#include <QString>

#include "tvkeybase.h"

class QTextCodec;
struct _HangulInputContext;

// The shared on-screen keyboard (window 2): a title, a line edit, 50 keys in
// four rows, OK and Cancel.  Shift cycles lower case, upper case and, when
// the display language is Korean, a two-set Korean layout whose jamo
// libhangul composes into syllables.  Keys, the jog dial and the pointer
// move a key cursor over six focus rows: 0 the line edit, 1..4 the key
// rows, 5 the buttons.  A caller sets it up, centres it over itself, shows
// it and receives the text with sg_reply after it has hidden itself.
class TVKeyboard : public TVKeyBase
{
    Q_OBJECT
public:
    // One key: geometry in pixels, an unused code, and its label.
    struct Key {
        int x, y, w, h;
        int code;
        char label[8];
    };

    TVKeyboard(QWidget *parent, int id, QSize size);
    ~TVKeyboard() override;

    // Creates the line edit, the buttons and the keys; once, after the constructor.
    void build();

    void setMaxLength(int n);
    // 0 normal, any other value password echo.
    void setEchoType(int type);
    // 1: a colon goes after every second hex digit of a MAC address.
    void setMacMode(int on);

    // State for the screens' tests and pictures.
    int mode() const { return m_mode; }
    const Key &key(int row, int col) const { return m_keys[row][col]; }
    // The label of a key as the keyboard shows it.
    QString keyText(int row, int col) const;
    bool koreanAvailable() const;
    using TVKeyBase::m_skipClick; // 1 for 100 ms after a pointer press on a key

    // sg_reply: 0 OK, 1 cancel, with the text typed; sg_keynotify carries
    // the index of the key (row * 14 + column) on a press.

public slots:
    void sl_btnclicked(int id, int state = 0) override;
    void sl_keynotify(int state, int key) override;

protected:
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
    void layoutAll();
    void loadLabels();
    QRect keyRect(int keyRow, int col) const override;
    bool secretEntry() const override { return m_echoType != 0; }
    int displayLanguageSlot() const;
    bool koreanDisplay() const;
    void typeKey(int keyRow, int keyCol, int ownChar);
    void typeKorean(int keyRow, int keyCol, const QString &label, int ownChar);

    static const int kRowSizes[6];

    int m_mode = 0;         // 0 lower case, 1 upper case, 2 Korean
    Key m_keys[4][14] = {};
    Key *m_pressed = nullptr;
    QString m_committed;    // text before the syllable being composed
    QTextCodec *codec_kor = nullptr;
    int m_macMode = 0;
    int m_echoType = 0;
    int m_maxLength = 32767;
    int m_ownChar = 0;      // a remote digit typed as itself in Korean mode
    _HangulInputContext *m_hic = nullptr;
};

// The one virtual keyboard: the main window's, or the board test's.
extern TVKeyboard *g_vkeyboard;

#endif
