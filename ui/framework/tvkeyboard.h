#ifndef TVKEYBOARD_H
#define TVKEYBOARD_H

#include <QRect>
#include <QString>

#include "tdefwnd.h"

class QIcon;
class QTextCodec;
class QTimer;
class TButton;
class TEdit;
struct _HangulInputContext;

// The shared on-screen keyboard (window 2): a title, a line edit, 50 keys in
// four rows, OK and Cancel.  Shift cycles lower case, upper case and, when
// the display language is Korean, a two-set Korean layout whose jamo
// libhangul composes into syllables.  Keys, the jog dial and the pointer
// move a key cursor over six focus rows: 0 the line edit, 1..4 the key
// rows, 5 the buttons.  A caller sets it up, centres it over itself, shows
// it and receives the text with sg_reply after it has hidden itself.
class TVKeyboard : public TDefWnd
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

    void setTitle(const QString &title);
    void setText(const QString &text);
    void setMaxLength(int n);
    // 0 normal, any other value password echo.
    void setEchoType(int type);
    // 1: a colon goes after every second hex digit of a MAC address.
    void setMacMode(int on);

    // State for the screens' tests and pictures.
    TEdit *lineEdit() const { return m_edit; }
    TButton *button(int id) const { return id >= 0 && id < 2 ? m_btn[id] : nullptr; }
    int mode() const { return m_mode; }
    int cursorRow() const { return m_row; }
    int cursorCol() const { return m_col; }
    QRect focusFrame() const { return m_frame; }
    const Key &key(int row, int col) const { return m_keys[row][col]; }
    // The label of a key as the keyboard shows it.
    QString keyText(int row, int col) const;
    bool koreanAvailable() const;

signals:
    // idx 0 OK, 1 cancel; strtxt is the text typed.
    void sg_reply(int idx, QString strtxt);
    // A key pressed (state 1) or released (0).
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
    void mouseMoveEvent(QMouseEvent *e) override;

private:
    void layoutAll();
    void loadLabels();
    void moveFocus(int dcol, int drow, int wrap);
    void applyCursor(const QRect &oldFrame);
    bool validCursor() const;
    int rowSize(int row) const { return kRowSizes[row]; }
    int displayLanguageSlot() const;
    bool koreanDisplay() const;
    void typeKey(int keyRow, int keyCol, int ownChar);
    void typeKorean(int keyRow, int keyCol, const QString &label, int ownChar);
    void afterRemoteKey();
    QWidget *cursorWidget() const;

    static const int kRowSizes[6];

    TEdit *m_edit = nullptr;
    TButton *m_btn[2] = {};
    QIcon *m_icon = nullptr;
    QRect m_frame;          // the key under the cursor; empty off the keys
    QString m_title;
    int m_mode = 0;         // 0 lower case, 1 upper case, 2 Korean
    Key m_keys[4][14] = {};
    Key *m_pressed = nullptr;
    int m_col = 0;
    int m_row = 5;
    QString m_committed;    // text before the syllable being composed
    QTextCodec *codec_kor = nullptr;
    int m_macMode = 0;
    int m_echoType = 0;
    int m_maxLength = 32767;
    QTimer *m_clickTimer = nullptr;
    int m_clickPending = 0;
    int m_ownChar = 0;      // a remote digit typed as itself in Korean mode
    _HangulInputContext *m_hic = nullptr;
};

// The one virtual keyboard: the main window's, or the board test's.
extern TVKeyboard *g_vkeyboard;

#endif
